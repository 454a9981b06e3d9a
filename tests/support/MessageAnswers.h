// Answers the program's message boxes, through the next-answer seam of
// Messages, and records what they said. Every box is answered with the button
// given (a box without that button is dismissed), so an unexpected box never
// leaves a test waiting.
#pragma once

#include <QList>
#include <QMessageBox>

#include "ui/Messages.h"

struct SeenMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QString reason; // the secondary text
    QMessageBox::StandardButtons buttons;
    const QWidget* over; // the window the box belongs to
};

class MessageAnswers {
public:
    explicit MessageAnswers(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : messageAnswer(answer)
    {
        for (Messages::Kind kind : {Messages::Kind::Refusal, Messages::Kind::Notice, Messages::Kind::Question})
            answerNext(kind);
    }
    ~MessageAnswers() { Messages::clearNextAnswers(); }
    MessageAnswers(const MessageAnswers&) = delete;
    MessageAnswers& operator=(const MessageAnswers&) = delete;

    const QMessageBox::StandardButton messageAnswer;
    QList<SeenMessage> messages;

protected:
    void record(const QMessageBox& box)
    {
        messages.append({box.icon(), box.windowTitle(), box.text(), box.informativeText(), box.standardButtons(),
                         box.parentWidget()});
    }

private:
    // One answer serves one box: each box seen arms the next of its kind.
    void answerNext(Messages::Kind kind)
    {
        Messages::setNextAnswer(kind, messageAnswer, [this, kind](const QMessageBox& box) {
            record(box);
            answerNext(kind);
        });
    }
};

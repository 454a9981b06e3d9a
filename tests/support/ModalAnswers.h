// Answers the file dialogs and message boxes that a test's action opens, and
// records what they said. A file dialog without a prepared answer is
// cancelled, a message box is answered with `messageAnswer`, so an unexpected
// dialog never leaves a test waiting.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

struct SeenMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QString reason; // the secondary text
    QWidget* over;  // the window it belongs to
};

struct SeenFileDialog {
    QString title;
    QStringList nameFilters;
    QFileDialog::FileMode fileMode;
    QFileDialog::AcceptMode acceptMode;
    QString defaultSuffix;
    QString typedName;    // the file name field as the dialog opened
    QString selectedType; // the name filter chosen as the dialog opened
};

class ModalAnswers : public QObject {
public:
    ModalAnswers()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::answerActiveModal);
        m_poll.start(10);
    }

    // In the next file dialog, goes to the folder, chooses the file type
    // `type` unless it is empty, types the name there and presses Enter; then
    // runs `afterChoosing`, before the program goes on.
    void typeFileName(const QString& folder, const QString& name, std::function<void()> afterChoosing = {},
                      const QString& type = {})
    {
        m_fileAnswer = [folder, name, afterChoosing, type](QFileDialog* dialog) {
            dialog->setDirectory(folder);
            if (!type.isEmpty())
                chooseFileType(dialog, type);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            QTest::keyClicks(edit, name);
            // The completion list would take the Enter meant for the dialog.
            if (edit->completer())
                edit->completer()->popup()->hide();
            QTest::keyClick(edit, Qt::Key_Return);
            if (afterChoosing)
                afterChoosing();
        };
    }

    // Chooses a type in the dialog's list of types with the arrow keys, as a
    // person does.
    static void chooseFileType(QFileDialog* dialog, const QString& type)
    {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        const int wanted = types->findText(type);
        QVERIFY2(wanted >= 0, qPrintable(type));
        while (types->currentIndex() != wanted)
            QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }

    // Hands the next modal window of type Modal to `answer`, before any other
    // answer. Should the answer leave it open (a failed check returns early),
    // it is rejected so the test goes on instead of hanging.
    template <typename Modal>
    void answerNext(std::function<void(Modal*)> answer)
    {
        m_nextAnswer = [answer](QWidget* widget) -> std::function<void()> {
            QPointer<Modal> target = qobject_cast<Modal*>(widget);
            if (!target)
                return {};
            return [target, answer] {
                if (target)
                    answer(target);
                if (target && target->isVisible())
                    target->reject();
            };
        };
    }
    bool answeredNext() const { return m_answeredNext; }

    QMessageBox::StandardButton messageAnswer = QMessageBox::Ok;
    QList<SeenMessage> messages;
    QList<SeenFileDialog> fileDialogs;

private:
    // The answer is given from a queued call, not from the polling timer, so
    // that a dialog it opens in turn is answered as well.
    void answerActiveModal()
    {
        if (m_answering)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        std::function<void()> answer = m_nextAnswer ? m_nextAnswer(modal) : nullptr;
        if (answer) {
            m_nextAnswer = {};
            m_answeredNext = true;
        } else if (auto* box = qobject_cast<QMessageBox*>(modal))
            answer = answerMessage(box);
        else if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            answer = answerFileDialog(dialog);
        else
            return;
        m_answering = true;
        QTimer::singleShot(0, this, [this, answer] {
            m_answering = false;
            answer();
        });
    }

    std::function<void()> answerMessage(QMessageBox* box)
    {
        messages.append({box->icon(), box->windowTitle(), box->text(), box->informativeText(), box->parentWidget()});
        QPointer<QMessageBox> target = box;
        const QMessageBox::StandardButton choice = messageAnswer;
        return [target, choice] {
            if (!target)
                return;
            if (QAbstractButton* button = target->button(choice))
                button->click();
            else
                target->reject();
        };
    }

    std::function<void()> answerFileDialog(QFileDialog* dialog)
    {
        const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        fileDialogs.append({dialog->windowTitle(), dialog->nameFilters(), dialog->fileMode(), dialog->acceptMode(),
                            dialog->defaultSuffix(), edit ? edit->text() : QString(),
                            dialog->selectedNameFilter()});
        QPointer<QFileDialog> target = dialog;
        auto fileAnswer = std::exchange(m_fileAnswer, {});
        return [target, fileAnswer] {
            if (!target)
                return;
            if (fileAnswer)
                fileAnswer(target);
            else
                target->reject();
        };
    }

    QTimer m_poll;
    bool m_answering = false;
    std::function<void(QFileDialog*)> m_fileAnswer;
    std::function<std::function<void()>(QWidget*)> m_nextAnswer;
    bool m_answeredNext = false;
};

// Answers the next modal window of one type with `answer`, and any other
// message box or file dialog as ModalAnswers does.
template <typename Modal>
class ModalAnswer : public ModalAnswers {
public:
    explicit ModalAnswer(std::function<void(Modal*)> answer) { answerNext<Modal>(std::move(answer)); }
    bool answered() const { return answeredNext(); }
};

// The program's message boxes: modal, captioned "Quillora", with an OK button,
// or Yes and No for a question.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace Messages {

// What a box tells the person, which gives it its icon and buttons.
enum class Kind { Refusal, Notice, Question };

// A refusal of the person's action (error icon); `reason`, when given, is the
// box's secondary text.
void refuse(QWidget* parent, const QString& text, const QString& reason = {});

// A notice (information icon).
void notify(QWidget* parent, const QString& text);

// A question (information icon, Yes and No); true for Yes.
bool ask(QWidget* parent, const QString& text);

// Answers the next box of a kind in place of the person: it opens as usual and
// is answered with `answer` at once, as if that button had been pressed the
// moment it appeared; `told`, when given, sees the box just before. One
// answer serves one box; a box without one waits for the person.
using Told = std::function<void(const QMessageBox& box)>;
void setNextAnswer(Kind kind, QMessageBox::StandardButton answer, Told told = {});

// Forgets the answers no box has taken.
void clearNextAnswers();

} // namespace Messages

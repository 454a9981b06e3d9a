// The program's message boxes: modal, captioned "Quillora", with an OK button.
#pragma once

#include <QString>

class QWidget;

namespace Messages {

// A refusal of the person's action (error icon); `reason`, when given, is the
// box's secondary text.
void refuse(QWidget* parent, const QString& text, const QString& reason = {});

// A notice (information icon).
void notify(QWidget* parent, const QString& text);

} // namespace Messages

#include "ui/Messages.h"

#include <QAbstractButton>
#include <array>
#include <optional>
#include <utility>

#include "ui/FocusReturn.h"
#include "ui/Look.h"

namespace Messages {

namespace {

struct NextAnswer {
    QMessageBox::StandardButton answer;
    Told told;
};
std::array<std::optional<NextAnswer>, 3> s_nextAnswers;

std::optional<NextAnswer>& nextAnswer(Kind kind)
{
    return s_nextAnswers[std::size_t(kind)];
}

// Pressed from the box's own event loop, once the box is up.
void answerOnceShown(QMessageBox& box, const NextAnswer& next)
{
    if (next.told)
        next.told(box);
    QMetaObject::invokeMethod(
        &box,
        [&box, answer = next.answer] {
            if (QAbstractButton* button = box.button(answer))
                button->click();
            else
                box.reject();
        },
        Qt::QueuedConnection);
}

QMessageBox::StandardButton show(QWidget* parent, Kind kind, const QString& text, const QString& reason = {})
{
    const FocusReturn focusReturn(parent);
    const QMessageBox::Icon icon = kind == Kind::Refusal ? QMessageBox::Critical : QMessageBox::Information;
    const QMessageBox::StandardButtons buttons
        = kind == Kind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(icon, Look::programTitle(), text, buttons, parent);
    box.setInformativeText(reason);
    if (const std::optional<NextAnswer> next = std::exchange(nextAnswer(kind), std::nullopt))
        answerOnceShown(box, *next);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

void refuse(QWidget* parent, const QString& text, const QString& reason)
{
    show(parent, Kind::Refusal, text, reason);
}

void notify(QWidget* parent, const QString& text)
{
    show(parent, Kind::Notice, text);
}

bool ask(QWidget* parent, const QString& text)
{
    return show(parent, Kind::Question, text) == QMessageBox::Yes;
}

void setNextAnswer(Kind kind, QMessageBox::StandardButton answer, Told told)
{
    nextAnswer(kind) = NextAnswer{answer, std::move(told)};
}

void clearNextAnswers()
{
    s_nextAnswers.fill(std::nullopt);
}

} // namespace Messages

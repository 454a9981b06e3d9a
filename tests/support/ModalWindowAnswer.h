// Answers the next modal window of one type as it opens: `answer` gets it from
// the window's own event loop, once it is up. Should the answer leave it open
// (a failed check returns early), it is rejected, so the test goes on instead
// of hanging.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <utility>

template<typename Modal>
class ModalWindowAnswer : public QObject {
public:
    explicit ModalWindowAnswer(std::function<void(Modal*)> answer)
        : m_answer(std::move(answer))
    {
        qApp->installEventFilter(this);
    }

    bool answered() const { return m_answered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || m_answered)
            return false;
        auto* window = qobject_cast<Modal*>(watched);
        if (!window || !window->isModal())
            return false;
        m_answered = true;
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [answer = m_answer, target = QPointer<Modal>(window)] {
                if (target)
                    answer(target);
                if (target && target->isVisible())
                    target->reject();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(Modal*)> m_answer;
    bool m_answered = false;
};

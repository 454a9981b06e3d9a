#include "ui/AfterPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Waits for the window's paint, then hands the work to the next turn of the
// event loop, after whatever else the paint itself set going.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(m_work));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

void idleStep(QWidget* context, const std::function<bool(int)>& step, int index)
{
    // A step posted from a step waits for the next turn: events that came
    // meanwhile, a click among them, go first.
    QTimer::singleShot(0, context, [context, step, index] {
        if (step(index))
            idleStep(context, step, index + 1);
    });
}

} // namespace

void AfterNextPaint(QWidget* window, std::function<void()> work)
{
    new PaintWatch(window, std::move(work));
}

void InIdleSteps(QWidget* context, std::function<bool(int)> step)
{
    idleStep(context, step, 0);
}

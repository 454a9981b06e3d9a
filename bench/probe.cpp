// The probe: a small library the benchmark preloads into the program it
// measures (Quillora as shipped, or the plain window), so that the program
// itself carries nothing of the benchmark. It starts with the application
// object, waits for the first window to be painted, then plays a person:
// types a name, picks a date and a card set, presses Calculate, brings each
// page of the first result window to the front, opens the report, goes Back,
// and so on through a fixed list of readings. Every step is timed from the
// press to the first paint of the window it opens (or, for a page, of the
// window it is in); the figures go to the file named by QUILLORA_BENCH_OUT,
// one "name value" a line. Between steps it pauses a little, as a person
// does, so that what a program leaves for just after a paint is not counted
// in the next step. A step whose window is not painted within
// QUILLORA_BENCH_STEP_TIMEOUT seconds (60 unless set) fails the run.
// With QUILLORA_BENCH_CAPTURE naming a folder, it also describes the input,
// result and report windows of the first reading there, as first painted,
// and the result window again with each of its other pages in front, for the
// same-content baseline to rebuild them.
//
// Both programs are driven by the same object names, so each figure means the
// same thing in both: "txtName" and "cmdCalculate" in the input window,
// "cmdSave" and "cmdBack" in the result window (buttons, or actions where the
// plain window has no buttons).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "window_capture.h"
#include "window_description.h"

namespace {

qint64 nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double msBetween(qint64 fromNs, qint64 toNs)
{
    return double(toNs - fromNs) / 1e6;
}

// Proportional set size of the whole process, in kB.
long pssKb()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    // A file of /proc has no size: read it whole rather than up to its end.
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QByteArray fields = line.simplified();
        if (fields.startsWith("Pss:"))
            return fields.split(' ').value(1).toLong();
    }
    return -1;
}

// One reading a person asks for: indexes into the input window's lists.
struct Reading {
    int month; // 0 = January
    int cardSet;
};

// The first reading twice (pictures new, then already drawn), then every sign
// with every card set. The fifteenth of each month falls in a different sign.
std::vector<Reading> readingPlan(int rounds)
{
    std::vector<Reading> plan = {{0, 2}, {0, 2}};
    for (int round = 0; round < rounds; ++round)
        for (int month = 0; month < 12; ++month)
            for (int cardSet = 0; cardSet < 3; ++cardSet)
                plan.push_back({month, cardSet});
    return plan;
}

QWidget* visibleWindowWith(const QString& objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->findChild<QObject*>(objectName))
            return window;
    }
    return nullptr;
}

// Presses the button, or triggers the action, of that name in a visible window.
bool press(const QString& objectName)
{
    QWidget* window = visibleWindowWith(objectName);
    if (!window)
        return false;
    const auto candidates = window->findChildren<QObject*>(objectName);
    for (QObject* candidate : candidates) {
        if (auto* button = qobject_cast<QAbstractButton*>(candidate)) {
            button->click();
            return true;
        }
        if (auto* action = qobject_cast<QAction*>(candidate)) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void choose(QWidget* window, const char* listName, int index)
{
    if (auto* list = window->findChild<QComboBox*>(QLatin1String(listName)))
        list->setCurrentIndex(index);
}

class Probe : public QObject {
public:
    Probe()
    {
        m_startNs = qEnvironmentVariable("QUILLORA_BENCH_T0").toLongLong();
        m_plan = readingPlan(std::max(1, qEnvironmentVariableIntValue("QUILLORA_BENCH_ROUNDS")));
        qApp->installEventFilter(this);
        bool isSet = false;
        const int timeout = qEnvironmentVariableIntValue("QUILLORA_BENCH_STEP_TIMEOUT", &isSet);
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(std::chrono::seconds(isSet && timeout > 0 ? timeout : 60));
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            fail(QStringLiteral("nothing painted %1 s after %2").arg(m_watchdog.interval() / 1000).arg(m_step));
        });
        // The first window is the input window; start-up is timed from the
        // moment the process was started.
        m_step = QStringLiteral("start-up");
        awaitWindow(m_startNs, [this](double ms) {
            record("start_ms", ms);
            record("start_pss_kb", pssKb());
            capture(QLatin1String(WindowDescription::Input));
            pauseThen([this] { nextReading(); });
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !m_waiting || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (m_repaintOf) {
            // A page brought to the front: the first paint in its window.
            if (widget->window() != m_repaintOf)
                return false;
        } else if (!widget->isWindow() || m_windowsBefore.contains(widget)) {
            return false;
        }
        // The window's own paint comes first and its children are painted and
        // shown in the same pass: the window is seen once control is back in
        // the event loop.
        m_waiting = false;
        m_watchdog.stop();
        m_shown = widget->window();
        if (qEnvironmentVariableIsSet("QUILLORA_BENCH_DEBUG"))
            std::fprintf(stderr, "paint %s %s %.3f\n", widget->metaObject()->className(),
                         qPrintable(widget->objectName()), msBetween(m_sinceNs, nowNs()));
        QTimer::singleShot(0, this, [this] { seen(); });
        return false;
    }

private:
    void awaitWindow(qint64 sinceNs, std::function<void(double)> onShown)
    {
        m_repaintOf = nullptr;
        m_windowsBefore.clear();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                m_windowsBefore.append(window);
        m_sinceNs = sinceNs;
        m_onShown = std::move(onShown);
        m_waiting = true;
        m_watchdog.start();
    }

    // The start and the end of a step. Not inlined: a profile is cut at
    // these (see docs/performance.md).
    [[gnu::noinline]] void stepStarts() { m_sinceNs = nowNs(); }

    [[gnu::noinline]] void seen()
    {
        const qint64 seenNs = nowNs();
        auto done = std::move(m_onShown);
        done(msBetween(m_sinceNs, seenNs));
    }

    // A person takes far longer between two clicks than this; what a program
    // does just after a paint is done before the next step starts.
    void pauseThen(const std::function<void()>& next)
    {
        static const int pauseMs = qEnvironmentVariableIsSet("QUILLORA_BENCH_PAUSE_MS")
            ? qEnvironmentVariableIntValue("QUILLORA_BENCH_PAUSE_MS")
            : 10;
        QTimer::singleShot(pauseMs, this, next);
    }

    // Presses a command and waits for the window it opens.
    void pressAndAwait(const QString& command, std::function<void(double)> onShown)
    {
        m_step = QStringLiteral("pressing ") + command;
        awaitWindow(nowNs(), std::move(onShown));
        stepStarts();
        if (!press(command))
            fail(QStringLiteral("nothing named %1 to press").arg(command));
    }

    void nextReading()
    {
        if (m_next == m_plan.size()) {
            finish();
            return;
        }
        const Reading reading = m_plan[m_next];
        QWidget* input = visibleWindowWith(QStringLiteral("cmdCalculate"));
        if (!input)
            return fail(QStringLiteral("no input window"));
        if (auto* name = input->findChild<QLineEdit*>(QStringLiteral("txtName")))
            name->setText(QStringLiteral("Bench"));
        choose(input, "cboMonth", reading.month);
        choose(input, "cboDate", 14);
        choose(input, "cboYear", 90);
        choose(input, "cboTarotCards", reading.cardSet);
        pressAndAwait(QStringLiteral("cmdCalculate"), [this](double ms) {
            m_calculate.push_back(ms);
            if (m_next == 0) {
                record("calc_first_ms", ms);
                record("result_pss_kb", pssKb());
                capture(QLatin1String(WindowDescription::Result));
                pauseThen([this] { bringPageToFront(1); });
                return;
            }
            if (m_next == 1)
                record("calc_repeat_ms", ms);
            pauseThen([this] { goBack(); });
        });
    }

    // Each page of the first result window behind the first, brought to the
    // front through its tab, as a person chooses it; then the report window.
    // A window without tabs has no pages to time.
    void bringPageToFront(int page)
    {
        QWidget* result = m_shown;
        auto* tabs = result ? result->findChild<QTabBar*>() : nullptr;
        if (!tabs || page >= tabs->count()) {
            openReport();
            return;
        }
        m_step = QStringLiteral("bringing page %1 to the front").arg(page + 1);
        awaitWindow(nowNs(), [this, result, page](double ms) {
            record(QStringLiteral("page_%1_ms").arg(page + 1).toUtf8(), ms);
            capture(WindowDescription::resultWithPageInFront(page));
            pauseThen([this, page] { bringPageToFront(page + 1); });
        });
        m_repaintOf = result;
        stepStarts();
        tabs->setCurrentIndex(page);
    }

    // The report window is modal: its first paint arrives inside its own
    // event loop, which closing it ends.
    void openReport()
    {
        pressAndAwait(QStringLiteral("cmdSave"), [this](double ms) {
            record("report_ms", ms);
            capture(QLatin1String(WindowDescription::Report));
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            else
                return fail(QStringLiteral("the report window is not modal"));
            pauseThen([this] { goBack(); });
        });
    }

    void goBack()
    {
        pressAndAwait(QStringLiteral("cmdBack"), [this](double ms) {
            m_back.push_back(ms);
            ++m_next;
            if (m_next == 2)
                record("pss_after_two_kb", pssKb());
            // Every reading of a round of all signs and card sets done.
            if (m_next > 2 && (m_next - 2) % 36 == 0)
                record(QStringLiteral("pss_round_%1_kb").arg((m_next - 2) / 36).toUtf8(), pssKb());
            pauseThen([this] { nextReading(); });
        });
    }

    // Taken after the step's time, so that describing costs no step anything.
    void capture(const QString& role)
    {
        const QString folder = qEnvironmentVariable("QUILLORA_BENCH_CAPTURE");
        if (folder.isEmpty())
            return;
        if (!m_shown || !captureWindow(m_shown, role, folder))
            fail(QStringLiteral("could not describe the %1 window").arg(role));
    }

    void finish()
    {
        // Later readings: every one after the first two.
        std::vector<double> later(m_calculate.begin() + 2, m_calculate.end());
        std::sort(later.begin(), later.end());
        record("calc_later_median_ms", later[later.size() / 2]);
        for (std::size_t i = 0; i < m_calculate.size(); ++i)
            record(QStringLiteral("calc_%1_ms").arg(i + 1).toUtf8(), m_calculate[i]);
        std::sort(m_back.begin(), m_back.end());
        record("back_median_ms", m_back[m_back.size() / 2]);
        record("pss_kb", pssKb());
        write();
        QCoreApplication::exit(0);
    }

    void fail(const QString& why)
    {
        m_watchdog.stop();
        record("error " + why.toUtf8(), 1);
        write();
        QCoreApplication::exit(3);
    }

    void record(const QByteArray& name, double value)
    {
        m_lines += name + ' ' + QByteArray::number(value, 'f', 3) + '\n';
    }

    void write()
    {
        QFile out(qEnvironmentVariable("QUILLORA_BENCH_OUT"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(m_lines);
    }

    qint64 m_startNs = 0;
    qint64 m_sinceNs = 0;
    bool m_waiting = false;
    QList<QPointer<QWidget>> m_windowsBefore;
    QPointer<QWidget> m_shown;
    // The window a page was brought to the front in, while its repaint is awaited.
    QPointer<QWidget> m_repaintOf;
    std::function<void(double)> m_onShown;
    QString m_step;
    QTimer m_watchdog;

    std::vector<Reading> m_plan;
    std::size_t m_next = 0;
    std::vector<double> m_calculate;
    std::vector<double> m_back;
    QByteArray m_lines;
};

void startProbe()
{
    // Only in the process the benchmark started, not in anything it starts.
    if (qEnvironmentVariableIsEmpty("QUILLORA_BENCH_OUT"))
        return;
    qunsetenv("LD_PRELOAD");
    new Probe;
}

} // namespace

// Runs as the application object is made, before the program's own start-up.
Q_COREAPP_STARTUP_FUNCTION(startProbe)

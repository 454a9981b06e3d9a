// The probe: a small library the benchmark preloads into the program it
// measures (Quillora as shipped, or the plain window), so that the program
// itself carries nothing of the benchmark. It starts with the application
// object, waits for the first window to be painted, then plays a person:
// types a name, picks a date and a card set, presses Calculate, brings each
// page of the first result window to the front, opens the report, goes Back,
// and so on through a fixed list of readings. The figures go to the file
// named by QUILLORA_BENCH_OUT, one "name value" a line.
//
// A person pauses between two steps (QUILLORA_BENCH_PAUSE_MS, 10 ms unless
// set; 0 is a person who clicks the moment a window shows). A step is due
// that long after the window of the step before was painted, and is timed
// from then to the first paint of the window it opens (or, for a page, of
// the window it is in): a press that had to wait for work the program left
// for just after a paint pays for that wait. Each step also reports its
// paint-to-ready, from the paint to the moment the event loop is first free
// with nothing left to do (or to the next press, when a person is quicker),
// and its due-to-ready, the two together.
// A step whose window is not painted within QUILLORA_BENCH_STEP_TIMEOUT
// seconds (60 unless set) fails the run. QUILLORA_BENCH_READINGS cuts the
// list of readings short; QUILLORA_BENCH_PREFIX goes before every figure's
// name.
//
// Under callgrind the probe cuts the profile at every step's press, paint and
// ready (a dump named for the step, and for its after-paint work with
// "+after"), and starts the pause only when the program is ready, so that a
// step's instructions are its own; scripts/bench --instructions reads them.
//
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
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyleHints>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <valgrind/callgrind.h>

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

// Whether the event loop has anything left to do as it is about to wait. The
// plain Unix loop says it is about to wait only with no posted event left;
// the glib loop says so on every turn, so glib itself is asked.
bool eventLoopHasWork()
{
    using Pending = int (*)(void*);
    static const Pending glibPending = [] {
        const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
        const bool glib = loop && QByteArray(loop->metaObject()->className()).contains("Glib");
        return glib ? reinterpret_cast<Pending>(dlsym(RTLD_DEFAULT, "g_main_context_pending")) : nullptr;
    }();
    return glibPending && glibPending(nullptr);
}

// Ends the profile's current part under callgrind, naming what it counted;
// nothing otherwise.
void endProfilePart(const QByteArray& name)
{
    CALLGRIND_DUMP_STATS_AT(name.constData());
}

// The time a baseline spent reading its first window's description, which
// start-up leaves out; 0 for a program that carries its windows in its code.
qint64 descriptionReadingNs()
{
    return qApp->property(WindowDescription::ReadingNsProperty).toLongLong();
}

// A step's times: due to painted, painted to ready.
struct StepTimes {
    double toPaint;
    double paintToReady;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class Probe : public QObject {
public:
    Probe()
    {
        m_prefix = qEnvironmentVariable("QUILLORA_BENCH_PREFIX").toUtf8();
        m_counting = RUNNING_ON_VALGRIND;
        // A blinking text cursor repaints on the clock, some fifty times as
        // often in a step under callgrind as at full speed: counted, it would
        // make the count follow the machine's speed.
        if (m_counting)
            QGuiApplication::styleHints()->setCursorFlashTime(0);
        m_plan = readingPlan(std::max(1, qEnvironmentVariableIntValue("QUILLORA_BENCH_ROUNDS")));
        bool isSet = false;
        const int readings = qEnvironmentVariableIntValue("QUILLORA_BENCH_READINGS", &isSet);
        if (isSet && readings >= 2 && std::size_t(readings) < m_plan.size())
            m_plan.resize(readings);
        qApp->installEventFilter(this);
        const int timeout = qEnvironmentVariableIntValue("QUILLORA_BENCH_STEP_TIMEOUT", &isSet);
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(std::chrono::seconds(isSet && timeout > 0 ? timeout : 60));
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            fail(QStringLiteral("nothing painted %1 s after %2").arg(m_watchdog.interval() / 1000).arg(m_step));
        });
        m_pause.setSingleShot(true);
        // A step's clock starts when the pause ends: no room for a coarse timer's slack.
        m_pause.setTimerType(Qt::PreciseTimer);
        m_pause.setInterval(qEnvironmentVariableIsSet("QUILLORA_BENCH_PAUSE_MS")
                                ? qEnvironmentVariableIntValue("QUILLORA_BENCH_PAUSE_MS")
                                : 10);
        connect(&m_pause, &QTimer::timeout, this, [this] { std::exchange(m_afterPause, nullptr)(); });
        // The first window is the input window; start-up is timed from the
        // moment the process was started, less a baseline's reading of its
        // description.
        m_step = QStringLiteral("start-up");
        awaitWindow("start", qEnvironmentVariable("QUILLORA_BENCH_T0").toLongLong(), [this](double ms) {
            record("start_ms", ms);
            if (const qint64 reading = descriptionReadingNs())
                record("description_reading_ms", msBetween(0, reading));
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
    // Waits for the window of the step named `key`, due at `dueNs`.
    void awaitWindow(const QByteArray& key, qint64 dueNs, std::function<void(double)> onShown)
    {
        m_repaintOf = nullptr;
        m_windowsBefore.clear();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                m_windowsBefore.append(window);
        m_key = key;
        m_sinceNs = dueNs;
        m_onShown = std::move(onShown);
        m_waiting = true;
        m_watchdog.start();
    }

    // The start and the end of a step. Not inlined: a profile is cut at
    // these (see docs/performance.md).
    [[gnu::noinline]] void stepStarts()
    {
        // A person who presses before the program is ready cuts its
        // after-paint work short: the step before is ready as far as it got.
        if (m_awaitingReady)
            ready();
        endProfilePart("pause");
    }

    [[gnu::noinline]] void seen()
    {
        const qint64 seenNs = nowNs();
        endProfilePart(m_key);
        m_readyKey = m_key;
        m_seenNs = seenNs;
        m_dueNs = seenNs + qint64(m_pause.interval()) * 1000000;
        if (m_key == "start")
            m_sinceNs += descriptionReadingNs();
        m_awaitingReady = true;
        m_toPaint = msBetween(m_sinceNs, seenNs);
        auto done = std::move(m_onShown);
        done(m_toPaint);
        watchForReady();
    }

    // The event loop is ready once it is about to wait with nothing left to
    // do: whatever the program left for just after the paint is done.
    void watchForReady()
    {
        if (m_readyWatch)
            return;
        const auto* loop = QAbstractEventDispatcher::instance();
        m_readyWatch = connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_awaitingReady && !eventLoopHasWork())
                ready();
        });
    }

    void ready()
    {
        m_awaitingReady = false;
        const double paintToReady = msBetween(m_seenNs, nowNs());
        endProfilePart(m_readyKey + "+after");
        m_times[m_readyKey].push_back({m_toPaint, paintToReady});
        // Under callgrind the program's after-paint work, some fifty times
        // slower, would run into the next step: the pause starts here instead.
        if (m_counting && m_afterPause)
            m_pause.start();
    }

    // A person takes far longer between two clicks than the pause; the next
    // step is due the pause after the paint, whatever the program does then.
    void pauseThen(std::function<void()> next)
    {
        m_afterPause = std::move(next);
        if (!m_counting)
            m_pause.start();
    }

    // Presses a command and waits for the window it opens.
    void pressAndAwait(const QByteArray& key, const QString& command, std::function<void(double)> onShown)
    {
        m_step = QStringLiteral("pressing ") + command;
        awaitWindow(key, dueNow(), std::move(onShown));
        stepStarts();
        if (!press(command))
            fail(QStringLiteral("nothing named %1 to press").arg(command));
    }

    // When the step starting now was due: under callgrind, where only
    // instructions count, now.
    qint64 dueNow() const { return m_counting ? nowNs() : m_dueNs; }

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
        pressAndAwait("calc_" + QByteArray::number(m_next + 1), QStringLiteral("cmdCalculate"), [this](double ms) {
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
        const QByteArray key = "page_" + QByteArray::number(page + 1);
        awaitWindow(key, dueNow(), [this, key, page](double ms) {
            record(key + "_ms", ms);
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
        pressAndAwait("report", QStringLiteral("cmdSave"), [this](double ms) {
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
        pressAndAwait("back_" + QByteArray::number(m_next + 1), QStringLiteral("cmdBack"), [this](double ms) {
            m_back.push_back(ms);
            ++m_next;
            if (m_next == 2)
                record("pss_after_two_kb", pssKb());
            // Every reading of a round of all signs and card sets done.
            if (m_next > 2 && (m_next - 2) % 36 == 0)
                record("pss_round_" + QByteArray::number((m_next - 2) / 36) + "_kb", pssKb());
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

    // Paint-to-ready and due-to-ready of every step, under the step's name;
    // later readings and Backs by their medians.
    void recordReadyTimes()
    {
        std::map<QByteArray, std::vector<StepTimes>> byFigure;
        for (const auto& [key, times] : m_times) {
            QByteArray figure = key;
            if (key == "calc_1")
                figure = "calc_first";
            else if (key == "calc_2")
                figure = "calc_repeat";
            else if (key.startsWith("calc_"))
                figure = "calc_later";
            else if (key.startsWith("back_"))
                figure = "back";
            byFigure[figure].insert(byFigure[figure].end(), times.begin(), times.end());
        }
        for (const auto& [figure, times] : byFigure) {
            std::vector<double> paintToReady;
            std::vector<double> dueToReady;
            for (const StepTimes& step : times) {
                paintToReady.push_back(step.paintToReady);
                dueToReady.push_back(step.toPaint + step.paintToReady);
            }
            const QByteArray kind = times.size() > 1 ? "_median_ms" : "_ms";
            record(figure + "_paint_to_ready" + kind, median(paintToReady));
            record(figure + "_to_ready" + kind, median(dueToReady));
        }
    }

    void finish()
    {
        if (m_awaitingReady)
            ready();
        // Later readings: every one after the first two.
        if (m_calculate.size() > 2)
            record("calc_later_median_ms", median({m_calculate.begin() + 2, m_calculate.end()}));
        for (std::size_t i = 0; i < m_calculate.size(); ++i)
            record("calc_" + QByteArray::number(qulonglong(i + 1)) + "_ms", m_calculate[i]);
        record("back_median_ms", median(m_back));
        recordReadyTimes();
        record("pss_kb", pssKb());
        write();
        QCoreApplication::exit(0);
    }

    void fail(const QString& why)
    {
        m_watchdog.stop();
        m_lines += "error " + why.toUtf8() + " 1\n";
        write();
        QCoreApplication::exit(3);
    }

    void record(const QByteArray& name, double value)
    {
        m_lines += m_prefix + name + ' ' + QByteArray::number(value, 'f', 3) + '\n';
    }

    void write()
    {
        QFile out(qEnvironmentVariable("QUILLORA_BENCH_OUT"));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(m_lines);
    }

    QByteArray m_prefix;
    bool m_counting = false;
    // The step awaited or last seen, as its figures and profile parts name it.
    QByteArray m_key;
    QByteArray m_readyKey;
    qint64 m_sinceNs = 0;
    qint64 m_seenNs = 0;
    qint64 m_dueNs = 0;
    double m_toPaint = 0;
    bool m_waiting = false;
    bool m_awaitingReady = false;
    QMetaObject::Connection m_readyWatch;
    QList<QPointer<QWidget>> m_windowsBefore;
    QPointer<QWidget> m_shown;
    // The window a page was brought to the front in, while its repaint is awaited.
    QPointer<QWidget> m_repaintOf;
    std::function<void(double)> m_onShown;
    QString m_step;
    QTimer m_watchdog;
    QTimer m_pause;
    std::function<void()> m_afterPause;

    std::vector<Reading> m_plan;
    std::size_t m_next = 0;
    std::vector<double> m_calculate;
    std::vector<double> m_back;
    std::map<QByteArray, std::vector<StepTimes>> m_times;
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

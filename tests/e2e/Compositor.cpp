/*
 * Drives a sway session from outside by running command-line tools through one helper, run. run
 * waits up to kDeadlineMs and returns the tool's standard output. swaymsg supplies the window tree
 * and outputs, wtype sends keys and text, grim takes screenshots, and convert with tesseract reads
 * text from pictures. Window queries parse swaymsg's JSON, walk it for nodes carrying a pid, and
 * turn each into a ShownWindow; find, waitForFocused and waitUntilGone build on windows by polling
 * through waitUntil. WaylandCopy starts the program with the environment from
 * Compositor::environment, gathers its standard error, and kills it on destruction if it still
 * runs.
 */
#include "Compositor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Every client window in sway's tree, tiled or floating, at any depth.
void collectWindows(const QJsonObject& node, QList<QJsonObject>& found)
{
    // Only nodes with a pid are taken as client windows; every other node is walked only for its
    // children.
    if (node.contains(QStringLiteral("pid")))
        found.append(node);
    // Tiled windows hang under "nodes" and floating ones under "floating_nodes", so both lists are
    // searched.
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            collectWindows(child.toObject(), found);
    }
}

// Missing keys read as 0, so a node without a rect gives an empty rectangle at the origin.
QRect rectOf(const QJsonObject& node)
{
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    return {rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
            rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt()};
}

} // namespace

Compositor::Compositor(const QString& outputFolder)
    : m_output(outputFolder)
{}

QProcessEnvironment Compositor::environment(const Home& home) const
{
    // Starts from the test's own environment, so PATH and WAYLAND_DISPLAY carry over, then moves
    // home, config and runtime into the test home.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path + QStringLiteral("/config"));
    // WAYLAND_DISPLAY is an absolute path, so the program's own runtime
    // folder (where its one-copy lock lives) need not hold the socket.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path + QStringLiteral("/runtime"));
    // Unset so the copy picks up none of the running desktop's theme, session bus, X display,
    // caches, state or logging rules.
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DBUS_SESSION_BUS_ADDRESS",
                             "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "DISPLAY", "QT_LOGGING_RULES"})
        env.remove(QString::fromLatin1(name));
    return env;
}

QByteArray Compositor::run(const QString& program, const QStringList& arguments, bool* ok,
                           const QProcessEnvironment& environment) const
{
    QProcess process;
    dieWithTest(process);
    // With the default empty environment the child inherits the test's own.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // ok is false on a timeout, a crash or a nonzero exit code; whatever output was read is
    // returned in every case.
    const bool finished = process.waitForFinished(kDeadlineMs);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

QList<ShownWindow> Compositor::windows(qint64 pid) const
{
    const QJsonObject tree
        = QJsonDocument::fromJson(
              run(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")}))
              .object();
    QList<QJsonObject> nodes;
    collectWindows(tree, nodes);
    QList<ShownWindow> found;
    for (const QJsonObject& node : nodes) {
        // Keeps only the windows of the one process asked about.
        if (node.value(QStringLiteral("pid")).toInteger() != pid)
            continue;
        ShownWindow shown;
        shown.window.id = QString::number(node.value(QStringLiteral("id")).toInteger());
        shown.window.title = node.value(QStringLiteral("name")).toString();
        shown.window.geometry = rectOf(node);
        shown.window.kind = kindOf(shown.window.title, shown.window.geometry.size());
        shown.shell = node.value(QStringLiteral("shell")).toString();
        shown.focused = node.value(QStringLiteral("focused")).toBool();
        found.append(shown);
    }
    return found;
}

std::optional<ShownWindow> Compositor::find(qint64 pid, WindowKind kind) const
{
    // Returns the first window of that kind in the tree's order.
    for (const ShownWindow& shown : windows(pid)) {
        if (shown.window.kind == kind)
            return shown;
    }
    return std::nullopt;
}

std::optional<ShownWindow> Compositor::waitForFocused(qint64 pid, WindowKind kind) const
{
    std::optional<ShownWindow> shown;
    waitUntil([&] {
        shown = find(pid, kind);
        // Polling continues until the window both exists and has focus.
        return shown && shown->focused;
    });
    // Checked again because the wait may end with the window found but unfocused; that case also
    // gives nullopt.
    return shown && shown->focused ? shown : std::nullopt;
}

bool Compositor::waitUntilGone(qint64 pid, WindowKind kind) const
{
    // True once no window of that kind is left for the process.
    return waitUntil([&] { return !find(pid, kind); });
}

QSize Compositor::outputSize() const
{
    const QJsonArray outputs
        = QJsonDocument::fromJson(run(QStringLiteral("swaymsg"),
                                      {QStringLiteral("-t"), QStringLiteral("get_outputs"), QStringLiteral("-r")}))
              .array();
    // Only the first output counts; with no outputs the size is invalid.
    return outputs.isEmpty() ? QSize() : rectOf(outputs.first().toObject()).size();
}

// A letter given with a modifier must go as a key name: as text wtype types
// the letter alone.
bool Compositor::key(const QString& keys) const
{
    // For example, "shift+Tab" becomes "-M shift -k Tab -m shift": the modifier is pressed, the
    // key sent and the modifier released. "Tab" alone becomes "-k Tab".
    QStringList parts = keys.split(QLatin1Char('+'));
    const QString name = parts.takeLast();
    QStringList arguments;
    for (const QString& modifier : parts)
        arguments << QStringLiteral("-M") << modifier;
    arguments << QStringLiteral("-k") << name;
    for (const QString& modifier : parts)
        arguments << QStringLiteral("-m") << modifier;
    bool ok = false;
    run(QStringLiteral("wtype"), arguments, &ok);
    return ok;
}

bool Compositor::type(const QString& text) const
{
    bool ok = false;
    // "--" keeps a text that starts with a dash from being read as an option.
    run(QStringLiteral("wtype"), {QStringLiteral("--"), text}, &ok);
    return ok;
}

QImage Compositor::grab() const
{
    bool ok = false;
    const QByteArray png = run(QStringLiteral("grim"), {QStringLiteral("-")}, &ok);
    // Converted to one pixel format so that grabs can be compared pixel by pixel; a failed grab
    // gives a null image.
    return ok ? QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32) : QImage();
}

// Work the program does after a window's first paint may come a moment
// later on a busy machine: two agreeing grabs in a row are not enough.
QImage Compositor::settledPicture(const Window& window) const
{
    constexpr int kAgreeingGrabs = 3;
    QImage current;
    int agreeing = 0;
    waitUntil([&] {
        const QImage next = grab().copy(window.geometry);
        // Counts equal, non-null grabs in a row. Grabs A, A, A give 1, 2, 3 and stop; A, A, B give
        // 1, 2, 1. A null grab keeps the count at 1, so failed grabs never settle.
        agreeing = !next.isNull() && next == current ? agreeing + 1 : 1;
        current = next;
        return agreeing >= kAgreeingGrabs;
    });
    // If the wait gives up, the last grab is returned as it stands.
    return current;
}

QString Compositor::read(const QImage& picture) const
{
    // Both pictures live in a temporary folder that is removed on return.
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.png"));
    const QString enlarged = folder.filePath(QStringLiteral("enlarged.png"));
    // A picture that cannot be saved reads as no text.
    if (!picture.save(plain))
        return {};
    run(QStringLiteral("convert"),
        {plain, QStringLiteral("-resize"), QStringLiteral("200%"), QStringLiteral("-colorspace"),
         QStringLiteral("Gray"), enlarged});
    // One thread: tesseract's threads fight each other on a busy machine and
    // take four times as long. A window is one block of text lines.
    QProcessEnvironment oneThread = QProcessEnvironment::systemEnvironment();
    oneThread.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    const QString text = QString::fromUtf8(
        run(QStringLiteral("tesseract"),
            {enlarged, QStringLiteral("stdout"), QStringLiteral("--psm"), QStringLiteral("6")}, nullptr, oneThread));
    // Line breaks and runs of spaces become single spaces, so the window's lines come back as one
    // string.
    return text.simplified();
}

void Compositor::keep(const QImage& picture, const QString& name)
{
    // m_shots is raised first, so the first picture is "01-name.png"; the third, named "start", is
    // "03-start.png". Past 99 the number grows to three digits.
    const QString file = QStringLiteral("%1/%2-%3.png").arg(m_output).arg(++m_shots, 2, 10, QLatin1Char('0')).arg(name);
    // A picture that is null or cannot be saved only gives a warning, and the test goes on.
    if (picture.isNull() || !picture.save(file))
        qWarning("could not keep the screenshot %s", qPrintable(file));
}

WaylandCopy::WaylandCopy(const Compositor& compositor, const Home& home, const QStringList& arguments)
{
    dieWithTest(m_process);
    m_process.setProcessEnvironment(compositor.environment(home));
    m_process.setWorkingDirectory(home.path);
    // Standard error is appended as it arrives, so m_errors holds it even after the process is
    // gone.
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_errors += m_process.readAllStandardError(); });
    m_process.start(QStringLiteral(QUILLORA_EXECUTABLE), arguments);
    m_process.waitForStarted();
    // processId is 0 when the program did not start.
    m_pid = m_process.processId();
}

WaylandCopy::~WaylandCopy()
{
    // The program is killed and waited for only if it still runs, so the QProcess is never
    // destroyed while its program runs.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool WaylandCopy::endsNormally()
{
    // Checked again after the wait, which may give up while the program still runs.
    waitUntil([this] { return m_process.state() == QProcess::NotRunning; });
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
        && m_process.exitCode() == 0;
}

QString WaylandCopy::howItEnded()
{
    if (m_process.state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    // right(2000) keeps the last 2000 bytes of standard error, where the end of an error report
    // lies.
    return QStringLiteral("exit status %1; standard error ends:\n%2")
        .arg(m_process.exitCode())
        .arg(QString::fromLocal8Bit(standardError().right(2000)));
}

QByteArray WaylandCopy::standardError()
{
    // Picks up bytes that the readyRead signal has not yet delivered, such as when no event loop
    // has run since they arrived.
    m_errors += m_process.readAllStandardError();
    return m_errors;
}

#include "Desktop.h"

#include <QDir>
#include <QFile>
#include <sys/prctl.h>
#include <csignal>

#include "QuilloraIdentity.h"

namespace {

const QString kMainTitle = QStringLiteral("Quillora v" QUILLORA_VERSION);
const QString kBoxTitle = QStringLiteral("Quillora");
const QString kOpenTitle = QStringLiteral("Select the source file");

// Window sizes follow from the designed twip sizes at 96 dpi; the main
// windows add their menu bar to the height.
constexpr int kInputWidth = 395;
constexpr int kResultWidth = 777;
const QSize kReportSize(515, 520);
const QSize kAboutSize(489, 212);

} // namespace

WindowKind kindOf(const QString& title, const QSize& size)
{
    if (title == kMainTitle) {
        if (size == kReportSize)
            return WindowKind::Report;
        if (size == kAboutSize)
            return WindowKind::About;
        if (size.width() == kInputWidth)
            return WindowKind::Input;
        if (size.width() == kResultWidth)
            return WindowKind::Result;
    }
    if (title == kOpenTitle)
        return WindowKind::OpenDialog;
    if (title == kBoxTitle) {
        // Menus and the file name completion list are popups of the same
        // title, thinner than any message box.
        if (size.height() >= 300)
            return WindowKind::SaveDialog;
        return size.height() >= 60 ? WindowKind::MessageBox : WindowKind::Menu;
    }
    return WindowKind::Other;
}

void dieWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

Home Home::create(const QString& path)
{
    QDir().mkpath(path + QStringLiteral("/config"));
    QDir().mkpath(path + QStringLiteral("/runtime"));
    // Qt ignores a runtime folder that others may enter.
    QFile::setPermissions(path + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return {path};
}

QString Home::writeReadingBeyondAscii(const QByteArray& reading) const
{
    const QString folder = path + QStringLiteral("/Lecturas de Zoë");
    const QString file = folder + QStringLiteral("/Março 1990 — Ωμέγα.atr");
    QFile saved(file);
    const bool written
        = QDir().mkpath(folder) && saved.open(QIODevice::WriteOnly) && saved.write(reading) == reading.size();
    return written ? file : QString();
}

Desktop::Desktop(const QString& outputFolder)
    : m_output(outputFolder)
{}

QProcessEnvironment Desktop::environment(const Home& home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path + QStringLiteral("/runtime"));
    // A desktop's platform theme would bring its native file dialog, and a
    // session bus would reach the desktop of whoever runs the tests.
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DBUS_SESSION_BUS_ADDRESS",
                             "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    return env;
}

QByteArray Desktop::run(const QString& program, const QStringList& arguments, bool* ok) const
{
    QProcess process;
    dieWithTest(process);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kDeadlineMs);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

QByteArray Desktop::xdotool(const QStringList& arguments, bool* ok) const
{
    return run(QStringLiteral("xdotool"), arguments, ok);
}

QList<Window> Desktop::windows(qint64 pid) const
{
    QList<Window> found;
    // No name pattern: popups such as menus have no WM_NAME to match.
    const QByteArray ids = xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(pid)});
    for (const QByteArray& id : ids.split('\n')) {
        if (id.isEmpty())
            continue;
        Window window;
        window.id = QString::fromLatin1(id);
        bool named = false;
        bool placed = false;
        window.title = QString::fromUtf8(xdotool({QStringLiteral("getwindowname"), window.id}, &named).trimmed());
        const QByteArray shell
            = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window.id}, &placed);
        if (!named || !placed)
            continue; // gone in between
        QMap<QByteArray, int> values;
        for (const QByteArray& line : shell.split('\n')) {
            const QList<QByteArray> pair = line.split('=');
            if (pair.size() == 2)
                values[pair[0]] = pair[1].toInt();
        }
        window.geometry = QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
        window.kind = kindOf(window.title, window.geometry.size());
        found.append(window);
    }
    return found;
}

bool Desktop::carriesIcon(const Window& window) const
{
    bool ok = false;
    // xprop (x11-utils) prints the property's pixels, or "not found".
    const QByteArray icon
        = run(QStringLiteral("xprop"), {QStringLiteral("-id"), window.id, QStringLiteral("_NET_WM_ICON")}, &ok);
    return ok && icon.contains("_NET_WM_ICON(CARDINAL) = ");
}

std::optional<Window> Desktop::find(qint64 pid, WindowKind kind) const
{
    for (const Window& window : windows(pid)) {
        if (window.kind == kind)
            return window;
    }
    return std::nullopt;
}

std::optional<Window> Desktop::waitFor(qint64 pid, WindowKind kind, int deadlineMs) const
{
    std::optional<Window> window;
    waitUntil([&] { return (window = find(pid, kind)).has_value(); }, deadlineMs);
    return window;
}

bool Desktop::waitUntilGone(qint64 pid, WindowKind kind) const
{
    return waitUntil([&] { return !find(pid, kind); });
}

// Without a window manager nothing activates a window; keys go where the X
// input focus is, so it is put there and checked before anything is typed.
bool Desktop::focus(const Window& window) const
{
    xdotool({QStringLiteral("windowfocus"), window.id});
    return waitUntil([&] { return xdotool({QStringLiteral("getwindowfocus")}).trimmed() == window.id.toLatin1(); });
}

bool Desktop::key(const QString& keys) const
{
    bool ok = false;
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys.split(QLatin1Char(' ')), &ok);
    return ok;
}

bool Desktop::type(const QString& text) const
{
    bool ok = false;
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}, &ok);
    return ok;
}

bool Desktop::click(const Window& window, const QPoint& at) const
{
    bool ok = false;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window.id, QString::number(at.x()),
             QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")},
            &ok);
    return ok;
}

QImage Desktop::grab(const Window* window) const
{
    bool ok = false;
    const QByteArray png = run(QStringLiteral(GRAB_EXECUTABLE), window ? QStringList{window->id} : QStringList{}, &ok);
    return ok ? QImage::fromData(png, "PNG") : QImage();
}

void Desktop::screenshot(const QString& name)
{
    keep(grab(), name);
}

void Desktop::keep(const QImage& picture, const QString& name)
{
    const QString file = QStringLiteral("%1/%2-%3.png").arg(m_output).arg(++m_shots, 2, 10, QLatin1Char('0')).arg(name);
    if (picture.isNull() || !picture.save(file))
        qWarning("could not keep the screenshot %s", qPrintable(file));
}

Copy::Copy(const Desktop& desktop, const Home& home, const QStringList& arguments)
{
    dieWithTest(m_process);
    m_process.setProcessEnvironment(desktop.environment(home));
    m_process.setWorkingDirectory(home.path);
    // Sanitizer reports and Qt warnings belong in the test's own output.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(QUILLORA_EXECUTABLE), arguments);
    m_process.waitForStarted();
}

Copy::~Copy()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool Copy::endsNormally()
{
    waitUntil([this] { return m_process.state() == QProcess::NotRunning; });
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
        && m_process.exitCode() == 0;
}

QString Copy::howItEnded() const
{
    if (m_process.state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (m_process.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    return QStringLiteral("exit status %1").arg(m_process.exitCode());
}

void Copy::killHard()
{
    m_process.kill();
    m_process.waitForFinished();
}

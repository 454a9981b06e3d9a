// The program's copies on an X server, driven from outside as a person would: xdotool for keys, clicks and finding
// windows, our own grab tool for pictures of the screen.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <memory>
#include <optional>

// How long anything may take to show up; a sanitizer build starts slowly.
constexpr int kDeadlineMs = 45000;

// Polls `condition` until it holds or the deadline passes.
template<typename Condition>
bool waitUntil(Condition condition, int deadlineMs = kDeadlineMs)
{
    QDeadlineTimer deadline(deadlineMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

// Every window has the same title, so the kind is told by title and size.
enum class WindowKind { Input, Result, Report, About, SaveDialog, OpenDialog, MessageBox, Menu, Other };

struct Window {
    QString id;
    QString title;
    QRect geometry;
    WindowKind kind = WindowKind::Other;
};

// The kind of a window of the program, by its title and its client size.
WindowKind kindOf(const QString& title, const QSize& size);

// A person's own home, settings and runtime folders; the runtime folder holds
// the one-copy lock, so two homes are two users.
struct Home {
    QString path;
    static Home create(const QString& path);

    // The March 1990 reading saved in the home under a folder and file named
    // in letters beyond ASCII, as a file manager hands them over; its path,
    // or nothing when it could not be written.
    QString writeReadingBeyondAscii(const QByteArray& reading) const;
};

// The X server the test runs on (tests/support/on-x-server gives each test
// one of its own), as the copies of the program see it.
class Desktop {
public:
    explicit Desktop(const QString& outputFolder);

    QList<Window> windows(qint64 pid) const;
    std::optional<Window> find(qint64 pid, WindowKind kind) const;
    std::optional<Window> waitFor(qint64 pid, WindowKind kind, int deadlineMs = kDeadlineMs) const;
    bool waitUntilGone(qint64 pid, WindowKind kind) const;

    // True when the window hands the window manager an icon to show.
    bool carriesIcon(const Window& window) const;

    bool focus(const Window& window) const;
    bool key(const QString& keys) const;
    bool type(const QString& text) const;
    bool click(const Window& window, const QPoint& at) const;

    // The whole screen, or the window's part of it; null when the grab failed.
    QImage grab(const Window* window = nullptr) const;
    // Keeps a numbered picture of the whole screen in the output folder.
    void screenshot(const QString& name);
    void keep(const QImage& picture, const QString& name);

    QProcessEnvironment environment(const Home& home) const;

private:
    QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr) const;
    QByteArray xdotool(const QStringList& arguments, bool* ok = nullptr) const;

    QString m_output;
    int m_shots = 0;
};

// One running copy of the shipped program, with the command line given.
class Copy {
public:
    Copy(const Desktop& desktop, const Home& home, const QStringList& arguments = {});
    ~Copy();

    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // Waits for the end; true when it ended by itself with status 0.
    bool endsNormally();
    QString howItEnded() const;
    void killHard();

private:
    QProcess m_process;
};

// Children die with the test, even when the test itself is killed.
void dieWithTest(QProcess& process);

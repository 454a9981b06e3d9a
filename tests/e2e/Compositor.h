// The program's copies on a Wayland compositor (sway), driven from outside as
// a person would: wtype for keys, swaymsg for the windows, grim for pictures
// of the screen and tesseract to read them.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <optional>

#include "Desktop.h"

struct ShownWindow {
    Window window;
    QString shell; // "xdg_shell" for a native Wayland window
    bool focused = false;
};

// The compositor the test runs on (tests/support/on-wayland gives each test
// one of its own), as the copies of the program see it.
class Compositor {
public:
    explicit Compositor(const QString& outputFolder);

    QList<ShownWindow> windows(qint64 pid) const;
    std::optional<ShownWindow> find(qint64 pid, WindowKind kind) const;
    // Waits until a window of that kind has the keyboard focus.
    std::optional<ShownWindow> waitForFocused(qint64 pid, WindowKind kind) const;
    bool waitUntilGone(qint64 pid, WindowKind kind) const;
    QSize outputSize() const;

    // Keys as "Tab", "alt+a" or "shift+Tab".
    bool key(const QString& keys) const;
    bool type(const QString& text) const;

    // The whole output; null when the grab failed.
    QImage grab() const;
    // The window's part of the output, once grabs in a row agree.
    QImage settledPicture(const Window& window) const;
    // The words tesseract reads in a picture, enlarged and grey first.
    QString read(const QImage& picture) const;
    // Keeps a numbered picture in the output folder.
    void keep(const QImage& picture, const QString& name);

    QProcessEnvironment environment(const Home& home) const;

private:
    QByteArray run(const QString& program, const QStringList& arguments, bool* ok = nullptr,
                   const QProcessEnvironment& environment = {}) const;

    QString m_output;
    int m_shots = 0;
};

// One running copy of the shipped program whose standard error is kept.
class WaylandCopy {
public:
    WaylandCopy(const Compositor& compositor, const Home& home, const QStringList& arguments = {});
    ~WaylandCopy();

    qint64 pid() const { return m_pid; }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    bool endsNormally();
    // How it ended, with what it wrote to standard error last: a sanitizer
    // says there why it ended with an error.
    QString howItEnded();
    QByteArray standardError();

private:
    QProcess m_process;
    qint64 m_pid = 0;
    QByteArray m_errors;
};

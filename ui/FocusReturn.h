// Gives the focus back to the control the person was on when the scope ends:
// a dialog or message box shown in between never leaves the keyboard user
// somewhere else.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

class FocusReturn {
public:
    // `within`: the window to ask when no window of the program is active
    // (a bare X server activates none by itself).
    explicit FocusReturn(QWidget* within = nullptr)
        : m_window(QApplication::activeWindow())
        , m_control(QApplication::focusWidget())
    {
        if (!m_window && within)
            m_window = within->window();
        if (!m_control && m_window)
            m_control = m_window->focusWidget();
    }
    ~FocusReturn()
    {
        if (m_window && m_window->isVisible())
            m_window->activateWindow();
        if (m_control && m_control->isVisible())
            m_control->setFocus(Qt::OtherFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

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
        : m_control(QApplication::focusWidget())
    {
        if (!m_control && within)
            m_control = within->window()->focusWidget();
    }
    ~FocusReturn()
    {
        if (!m_control || !m_control->isVisible())
            return;
        m_control->activateWindow();
        m_control->setFocus(Qt::OtherFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_control;
};

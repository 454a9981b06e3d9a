// One program-wide instance of a window class, created on first use. A window
// that deletes itself when closed is created afresh by the next use.
#pragma once

#include <QPointer>

template<typename Form>
class FormInstance {
public:
    static Form* get()
    {
        if (!s_form)
            s_form = new Form;
        return s_form;
    }
    static Form* ifLoaded() { return s_form; }

    // Called by a window that is being closed for good: its deletion waits
    // for the event loop, but the next use must already get a fresh window.
    static void unload(Form* form)
    {
        if (s_form == form)
            s_form = nullptr;
    }

private:
    static inline QPointer<Form> s_form;
};

// One program-wide instance of a window class, created on first use. A window
// that deletes itself when closed is created afresh by the next use.
#pragma once

#include <QPointer>
#include <utility>

template<typename Form>
class FormInstance {
public:
    static Form* get()
    {
        if (!s_form)
            s_form = s_builtAhead ? std::exchange(s_builtAhead, nullptr).data() : new Form;
        return s_form;
    }
    static Form* ifLoaded() { return s_form; }
    static Form* ifBuiltAhead() { return s_builtAhead; }

    // Builds and polishes the next instance now, while the program has
    // nothing else to do: it waits, hidden and apart from ifLoaded(), until
    // get() takes it.
    static void buildAhead()
    {
        if (s_form || s_builtAhead)
            return;
        s_builtAhead = new Form;
        s_builtAhead->ensurePolished();
    }

    // Lets an instance built ahead go, as when its texts are in a language
    // no longer spoken.
    static void dropBuiltAhead() { delete std::exchange(s_builtAhead, nullptr).data(); }

    // Called by a window that is being closed for good: its deletion waits
    // for the event loop, but the next use must already get a fresh window.
    static void unload(Form* form)
    {
        if (s_form == form)
            s_form = nullptr;
    }

private:
    static inline QPointer<Form> s_form;
    static inline QPointer<Form> s_builtAhead;
};

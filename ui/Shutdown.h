// Ending the program: every path that ends Quillora goes through
// QuitApplication().
#pragma once

#include <QObject>

namespace modHelp {

// Closes every window as part of the shutdown, then tells ProgramEnd().
void QuitApplication();

// Where the shutdown ends: whoever runs the program's event loop ends it on
// finished() (main does).
class ProgramEnd : public QObject {
    Q_OBJECT

public:
    static ProgramEnd* instance();

signals:
    // Every window is closed.
    void finished();
};

} // namespace modHelp

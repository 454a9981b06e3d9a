// Ending the program: every path that ends Quillora goes through
// QuitApplication().
#pragma once

#include <functional>

namespace modHelp {

// Closes every window as part of the shutdown, then ends the program.
void QuitApplication();

// True from the moment QuitApplication() starts: a window closed then must not
// start a second shutdown.
bool IsQuitting();

// What ending the program means; tests replace it so the test process lives on.
void SetProgramEnd(std::function<void()> endProgram);

// Lets a test start over after a shutdown it provoked.
void ResetShutdown();

} // namespace modHelp

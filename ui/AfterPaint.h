// Work a person will soon want but need not wait for, done just after a
// window is painted: the window shows first, and the work is done long before
// a person can ask for it, a step at a time so that a click meanwhile waits
// for one step at most.
#pragma once

#include <functional>

class QWidget;

// Runs `work` once, on the event loop's turn after `window`'s next paint;
// never if the window goes first.
void AfterNextPaint(QWidget* window, std::function<void()> work);

// Runs `step(0)`, `step(1)` ... one a turn of the event loop, until a step
// returns false; never after `context` goes.
void InIdleSteps(QWidget* context, std::function<bool(int)> step);

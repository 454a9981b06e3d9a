// Where the program's windows open: in the middle of a screen, and on a
// screen too small for a fixed-size window, as large as the screen's free
// area allows, its controls, laid out as designed, scrolling inside it.
#pragma once

class QDialog;
class QRect;
class QScreen;
class QWidget;

// The screen a window opens on: that of the window that opens it, else, for
// the first window, the primary screen.
QScreen* OpeningScreen(const QWidget* opener);

// Centres a window, frame included, in the screen's free area.
void CentreOnScreen(QWidget* window, const QScreen* screen);

// Shows a window in the middle of the screen it opens on, fitted to it.
void ShowCentred(QWidget* window, const QWidget* opener);

// Runs a dialog modally, placed and fitted as ShowCentred places a window.
int ExecCentred(QDialog* dialog, const QWidget* opener);

// Fits a window, about to be shown at its laid-out size, into `area`, frame
// included: a window that fits is left exactly as it is; one that does not
// gets its client area in a scroll area, is clamped to the area in each
// direction that overflows, and is centred in it.
void FitToScreen(QWidget* window, const QRect& area);

// A fixed-size window on a screen too small for it: the window opens as large
// as the screen's free area allows, and its controls, laid out as designed,
// scroll inside it.
#pragma once

class QRect;
class QWidget;

// Fits a window, about to be shown at its laid-out size, into `area`, frame
// included: a window that fits is left exactly as it is; one that does not
// gets its client area in a scroll area, is clamped to the area in each
// direction that overflows, and is centred in it.
void FitToScreen(QWidget* window, const QRect& area);

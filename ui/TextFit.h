// The one rule for a text that does not fit its box as designed, as a
// translation longer than the English may not: its font steps down a quarter
// point at a time until it fits, and never below 6.5 pt, the smallest size
// that still reads well; a text still too long then takes the room beside
// it. Labels, lists, buttons and the result window's tabs all follow it.
#pragma once

#include <QFont>
#include <functional>

class QPushButton;

namespace TextFit {

inline constexpr qreal SmallestPointSize = 6.5;

// Tries `font`, then each size a step smaller, until `fits` says the font it
// was given fits or `smallest` is reached; gives the font tried last. `fits`
// applies the font it is given to whatever it measures.
QFont steppedDown(QFont font, const std::function<bool(const QFont&)>& fits, qreal smallest = SmallestPointSize);

// Steps a button's font down until its caption stands inside the button with
// the style's margins on both sides; where the smallest size is still too
// wide, widens the button by what is missing, half on each side.
void fitButtonToCaption(QPushButton* button);

} // namespace TextFit

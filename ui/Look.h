// The look all Quillora windows share: colours, fonts and positions given in
// twips (15 twips are one pixel at 96 dots per inch).
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

class QWidget;

namespace Look {

inline const QColor Background(210, 94, 49);
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor LightGreen(0, 255, 0);
inline const QColor LightCyan(0, 255, 255);
inline const QColor Blue(0, 0, 255);
inline const QColor FocusMark(0, 0, 128);      // navy: shows on light control faces
inline const QColor ButtonFace(240, 240, 240); // the light face of a classic desktop's buttons

constexpr int twips(int value)
{
    return value / 15;
}
inline QRect twipRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

enum FontStyle { Regular = 0, Bold = 1, Underlined = 2 };

// Verdana at the given size; machines without it get a close sans font.
QFont verdana(double pointSize, int style = Regular);

// The platform's default dialog font, regular.
QFont dialogFont();

// Once per program: makes Verdana resolve to a free look-alike where it is not
// installed, sets the style's caches to suit windows that come and go, has
// the style mark the focused control plainly, and gives the program its icon.
void installLook();

// The program's icon, which every window and message box carries.
const QIcon& programIcon();

// A fixed-size program window: title, icon, background, default font, and the
// client area given in twips. A main window needs its central widget first.
void setUpWindow(QWidget* window, const QString& objectName, int widthTwips, int heightTwips);

// A band in the light button face, with dark text and shades of its own:
// the blue links on it read on a dark desktop scheme as on a light one.
void paintAsButtonFace(QWidget* band);

// A text box as a page of paper, white with black text whatever the desktop's
// scheme, as a document is shown before it is printed.
void paintAsPaper(QWidget* box);

// Text colour of a label or frame, through its palette.
void setTextColor(QWidget* widget, const QColor& color);
QColor textColor(const QWidget* widget);

// The program's name and version as the program handed them to Qt
// (ui/ProgramIdentity.h).
QString programTitle(); // "Quillora"
QString windowTitle();  // "Quillora v1.75"

} // namespace Look

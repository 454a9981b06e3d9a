// Building the controls of a window at their places, in their look.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class CaptionLabel;
class LinkLabel;

// A label at `box`; a box of zero width sizes itself to its caption.
CaptionLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                       const QFont& font, const QColor& color);

// A link at `box`; a box of zero width sizes itself to its caption.
LinkLabel* AddLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                   const QFont& font, const QColor& color);

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, const QRect& box);

// A picture box.
QLabel* AddPicture(QWidget* parent, const QString& name, const QRect& box);

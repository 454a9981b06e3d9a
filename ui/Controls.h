// Building the controls of a window at their places, in their look.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
#include "ui/CaptionLabel.h"

class LinkLabel;

// A label at its place (see CaptionPlace).
CaptionLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                       const QFont& font, const QColor& color);

// A link at its place (see CaptionPlace).
LinkLabel* AddLink(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                   const QFont& font, const QColor& color);

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, const QRect& box);

// Makes a drop-down list show its longest entry whole, as a longer
// translation may need: it widens into `room` (in its parent's coordinates),
// then steps its font down, not below a readable size. A list whose entries
// fit keeps its box and font.
void FitListToEntries(QComboBox* list, const QRect& room);

// A picture box.
QLabel* AddPicture(QWidget* parent, const QString& name, const QRect& box);

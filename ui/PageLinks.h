// Links that open one of the maker's pages.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/OpenWebPage.h"

class QWidget;
class LinkLabel;

// A link at `box` that opens the page; a box of zero width sizes itself to
// its caption.
LinkLabel* AddPageLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                       const QFont& font, const QColor& color, modHelp::WebPage page);

// The same, with its caption centred in the box.
LinkLabel* AddCentredPageLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                              const QFont& font, const QColor& color, modHelp::WebPage page);

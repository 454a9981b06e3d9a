// Links that open one of the maker's pages.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "ui/CaptionLabel.h"
#include "ui/OpenWebPage.h"

class QWidget;
class LinkLabel;

// A link at its place (see CaptionPlace) that opens the page.
LinkLabel* AddPageLink(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                       const QFont& font, const QColor& color, modHelp::WebPage page);

// The same, with its caption centred in its box, and in its room when it
// grows.
LinkLabel* AddCentredPageLink(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                              const QFont& font, const QColor& color, modHelp::WebPage page);

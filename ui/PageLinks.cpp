#include "ui/PageLinks.h"

#include "ui/Controls.h"
#include "ui/LinkLabel.h"

LinkLabel* AddPageLink(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                       const QFont& font, const QColor& color, modHelp::WebPage page)
{
    LinkLabel* link = AddLink(parent, name, caption, place, font, color);
    QObject::connect(link, &LinkLabel::clicked, link, [page] { modHelp::OpenWebPage(page); });
    return link;
}

LinkLabel* AddCentredPageLink(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                              const QFont& font, const QColor& color, modHelp::WebPage page)
{
    // Centred before it takes its room: the centring is part of its design.
    LinkLabel* link = AddPageLink(parent, name, caption, place.box, font, color, page);
    link->setAlignment(Qt::AlignCenter);
    link->setPlace(place);
    return link;
}

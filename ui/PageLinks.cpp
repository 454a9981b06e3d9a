#include "ui/PageLinks.h"

#include "ui/Controls.h"
#include "ui/LinkLabel.h"

LinkLabel* AddPageLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                       const QFont& font, const QColor& color, modHelp::WebPage page)
{
    LinkLabel* link = AddLink(parent, name, caption, box, font, color);
    QObject::connect(link, &LinkLabel::clicked, link, [page] { modHelp::OpenWebPage(page); });
    return link;
}

LinkLabel* AddCentredPageLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                              const QFont& font, const QColor& color, modHelp::WebPage page)
{
    LinkLabel* link = AddPageLink(parent, name, caption, box, font, color, page);
    link->setAlignment(Qt::AlignCenter);
    return link;
}

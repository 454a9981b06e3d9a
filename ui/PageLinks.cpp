#include "ui/PageLinks.h"

#include "ui/Controls.h"
#include "ui/LinkLabel.h"
#include "ui/OpenWebPage.h"

LinkLabel* AddPageLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                       const QFont& font, const QColor& color, const QString& pageKey)
{
    LinkLabel* link = AddLink(parent, name, caption, box, font, color);
    QObject::connect(link, &LinkLabel::clicked, [pageKey] { modHelp::OpenWebPage(pageKey); });
    return link;
}

LinkLabel* AddCentredPageLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                              const QFont& font, const QColor& color, const QString& pageKey)
{
    LinkLabel* link = AddPageLink(parent, name, caption, box, font, color, pageKey);
    link->setAlignment(Qt::AlignCenter);
    return link;
}

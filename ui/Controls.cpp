#include "ui/Controls.h"

#include <QPushButton>

#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/PictureBox.h"

namespace {

void place(CaptionLabel* label, const QRect& box, const QFont& font, const QColor& color)
{
    label->setFont(font);
    Look::setTextColor(label, color);
    label->move(box.topLeft());
    if (box.width() == 0)
        label->setSizing(CaptionLabel::Sizing::ToText);
    else
        label->resize(box.size());
}

} // namespace

CaptionLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                       const QFont& font, const QColor& color)
{
    auto* label = new CaptionLabel(name, caption, parent);
    place(label, box, font, color);
    return label;
}

LinkLabel* AddLink(QWidget* parent, const QString& name, const QString& caption, const QRect& box,
                   const QFont& font, const QColor& color)
{
    auto* link = new LinkLabel(name, caption, parent);
    place(link, box, font, color);
    return link;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, const QRect& box)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(box);
    return button;
}

QLabel* AddPicture(QWidget* parent, const QString& name, const QRect& box)
{
    auto* picture = new PictureBox(parent);
    picture->setObjectName(name);
    picture->setGeometry(box);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

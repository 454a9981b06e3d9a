#include "ui/Controls.h"

#include <QComboBox>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "ui/LinkLabel.h"
#include "ui/Look.h"
#include "ui/PictureBox.h"
#include "ui/TextFit.h"

namespace {

void setUp(CaptionLabel* label, const CaptionPlace& place, const QFont& font, const QColor& color)
{
    label->setFont(font);
    Look::setTextColor(label, color);
    label->setPlace(place);
}

} // namespace

CaptionLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                       const QFont& font, const QColor& color)
{
    auto* label = new CaptionLabel(name, caption, parent);
    setUp(label, place, font, color);
    return label;
}

LinkLabel* AddLink(QWidget* parent, const QString& name, const QString& caption, const CaptionPlace& place,
                   const QFont& font, const QColor& color)
{
    auto* link = new LinkLabel(name, caption, parent);
    setUp(link, place, font, color);
    return link;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, const QRect& box)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(box);
    TextFit::fitButtonToCaption(button);
    return button;
}

namespace {

// How much wider the list's text field must be for its longest entry.
int entriesShortBy(const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const int field
        = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    int longest = 0;
    for (int i = 0; i < list->count(); ++i)
        longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    return longest - field;
}

} // namespace

void FitListToEntries(QComboBox* list, const QRect& room)
{
    const int short_ = entriesShortBy(list);
    if (short_ <= 0)
        return;
    QRect box = list->geometry();
    box.setWidth(std::min(box.width() + short_, room.width()));
    box.moveLeft(std::clamp(box.left(), room.left(), room.right() + 1 - box.width()));
    list->setGeometry(box);
    TextFit::steppedDown(list->font(), [list](const QFont& font) {
        list->setFont(font);
        return entriesShortBy(list) <= 0;
    });
}

QLabel* AddPicture(QWidget* parent, const QString& name, const QRect& box)
{
    auto* picture = new PictureBox(parent);
    picture->setObjectName(name);
    picture->setGeometry(box);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

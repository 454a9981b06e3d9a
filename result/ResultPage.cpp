#include "result/ResultPage.h"

#include <QGroupBox>
#include <QPushButton>

#include "result/ImageList.h"
#include "result/PictureNames.h"
#include "ui/CaptionLabel.h"
#include "ui/Controls.h"
#include "ui/LinkLabel.h"
#include "ui/ScrollingCaption.h"
#include "ui/Text.h"

ResultPage::ResultPage(const QString& name, std::size_t index, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(Look::twipRect(0, 650, 11650, 5975));
    setAutoFillBackground(true);

    const std::string_view title = modAstroTarot::PageTitles[index].frame;
    auto* frame = new QGroupBox(toQString(modAstroTarot::ShownText(title)), this);
    frame->setObjectName(QStringLiteral("fraContainer_%1").arg(index));
    frame->setGeometry(Look::twipRect(127, 60, 11400, 5800));
    frame->setFont(pageFont(Look::Bold));
    Look::setTextColor(frame, Look::Yellow);
    m_frame = frame;
}

void ResultPage::setInFront(bool inFront)
{
    m_inFront = inFront;
    if (inFront) {
        raise();
        showPictures();
    }
    const auto controls = findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QPushButton*>(control) || qobject_cast<LinkLabel*>(control)
            || qobject_cast<ScrollingCaption*>(control))
            control->setFocusPolicy(inFront ? Qt::StrongFocus : Qt::NoFocus);
        // Texts behind the front page are sized when they come to the front,
        // as their pictures are shown.
        if (auto* caption = qobject_cast<CaptionLabel*>(control))
            caption->holdSizing(!inFront);
    }
}

void ResultPage::prepareBehind()
{
    showPictures();
    const auto captions = findChildren<CaptionLabel*>();
    for (CaptionLabel* caption : captions) {
        caption->holdSizing(false);
        caption->holdSizing(!m_inFront);
    }
}

QFont ResultPage::pageFont(int style)
{
    return Look::verdana(9, style);
}

QRect ResultPage::pictureBox()
{
    return Look::twipRect(240, 360, 2160, 3780);
}

QRect ResultPage::rowRoom(int left, int top, int right, int height)
{
    return Look::twipRect(left, top, right - left, height);
}

CaptionLabel* ResultPage::addParagraph(const QString& name, const CaptionPlace& place, const QFont& font,
                                       const QColor& color)
{
    CaptionLabel* label = AddLabel(m_frame, name, QString(), place, font, color);
    label->setSizing(CaptionLabel::Sizing::FitFontToBox);
    return label;
}

void ResultPage::showPicture(QLabel* box, const ImageList* list, int position)
{
    // Named for what it shows, on every page; without a name a screen reader
    // would call it after its page's frame.
    box->setAccessibleName(PictureName(list->pictures(), list->key(position)));
    // Reading a picture not shown before, into memory not touched before, is
    // the dearest part of filling a page, and nobody sees the pages behind
    // the front one: theirs wait until the page is prepared.
    std::erase_if(m_picturesToShow, [box](const Picture& picture) { return picture.box == box; });
    m_picturesToShow.push_back({box, list, position});
    if (m_inFront)
        showPictures();
}

void ResultPage::showPictures()
{
    for (const Picture& picture : m_picturesToShow)
        picture.box->setPixmap(picture.list->picture(picture.position, devicePixelRatioF()));
    m_picturesToShow.clear();
}

// The heading labels the value for clients that follow relations; the value's
// own name says both for those that read the controls one by one.
void ResultPage::relateHeading(CaptionLabel* heading, CaptionLabel* value)
{
    heading->setBuddy(value);
    m_headedValues.emplace_back(heading, value);
}

void ResultPage::nameValuesByHeadings()
{
    for (const auto& [heading, value] : m_headedValues) {
        QString title = CaptionLabel::shownText(heading->caption()).simplified();
        if (title.endsWith(QLatin1Char(':')))
            title.chop(1);
        const QString shown = CaptionLabel::shownText(value->caption()).simplified();
        value->setAccessibleName(shown.isEmpty() ? QString() : tr("%1: %2").arg(title, shown));
    }
}

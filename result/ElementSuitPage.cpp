#include "result/ElementSuitPage.h"

#include "result/ImageList.h"
#include "ui/CaptionLabel.h"
#include "ui/Controls.h"
#include "ui/Text.h"

using namespace modAstroTarot;

ElementSuitPage::ElementSuitPage(QWidget* parent)
    : ResultPage(QStringLiteral("picTarotCardToElement"), 2, parent)
{
    imgElement = new ImageList(ImageList::Pictures::Element, this);

    picTarotElement = AddPicture(frame(), QStringLiteral("picTarotElement"), pictureBox());
    lblTarotElementName = AddLabel(frame(), QStringLiteral("lblTarotElementName"), QString(),
                                   {Look::twipRect(2520, 360, 0, 0), rowRoom(2520, 360, FrameInnerRight, OneLine)},
                                   pageFont(Look::Bold), Look::White);
    lblElementDesc = addParagraph(QStringLiteral("lblElementDesc"),
                                  {Look::twipRect(2520, 570, 8745, 975), Look::twipRect(2520, 570, 8745, 990)},
                                  Look::dialogFont(), Look::Yellow);
    addFacts();
    lblTarotElementSuit = AddLabel(frame(), QStringLiteral("lblTarotElementSuit"), QString(),
                                   {Look::twipRect(2520, 2520, 0, 0), rowRoom(2520, 2520, FrameInnerRight, OneLine)},
                                   pageFont(Look::Bold), Look::White);
    lblTarotElementDesc = addParagraph(QStringLiteral("lblTarotElementDesc"), Look::twipRect(2520, 2730, 8745, 3015),
                                       pageFont(), Look::Yellow);
}

// The suit's keywords, direction and season, each beside its heading.
void ElementSuitPage::addFacts()
{
    struct Fact {
        const char* heading;
        const char* valueName;
        CaptionLabel** value;
    };
    const Fact facts[] = {
        {QT_TR_NOOP("Keywords: "), "lblTarotElementKeywords", &lblTarotElementKeywords},
        {QT_TR_NOOP("Direction: "), "lblTarotElementDirection", &lblTarotElementDirection},
        {QT_TR_NOOP("Season: "), "lblTarotElementSeason", &lblTarotElementSeason},
    };
    for (int i = 0; i < int(std::size(facts)); ++i) {
        const int top = 1560 + i * FactPitch;
        CaptionLabel* heading = AddLabel(frame(), QStringLiteral("Label5_%1").arg(i), tr(facts[i].heading),
                                         {Look::twipRect(2520, top, 0, 0), rowRoom(2520, top, 4020, FactPitch)},
                                         pageFont(Look::Bold), Look::White);
        *facts[i].value = AddLabel(frame(), QString::fromLatin1(facts[i].valueName), QString(),
                                   {Look::twipRect(4080, top, 0, 0), rowRoom(4080, top, FrameInnerRight, FactPitch)},
                                   pageFont(), Look::Yellow);
        relateHeading(heading, *facts[i].value);
    }
}

void ElementSuitPage::DisplayReading(const Reading& reading)
{
    const std::optional<ElementPage> element = ElementPageOf(reading);
    if (element) {
        lblTarotElementName->setCaption(toQString(element->name));
        lblTarotElementSuit->setCaption(toQString(element->suit));
        lblTarotElementKeywords->setCaption(toQString(element->keywords));
        lblTarotElementDirection->setCaption(toQString(element->direction));
        lblTarotElementSeason->setCaption(toQString(element->season));
        lblElementDesc->setCaption(toQString(element->elementDescription));
        lblTarotElementDesc->setCaption(toQString(element->suitDescription));
        showPicture(picTarotElement, imgElement, element->row + 1);
    }
    nameValuesByHeadings();
}

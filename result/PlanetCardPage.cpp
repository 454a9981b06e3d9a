#include "result/PlanetCardPage.h"

#include "result/ImageList.h"
#include "ui/CaptionLabel.h"
#include "ui/Controls.h"
#include "ui/Text.h"

using namespace modAstroTarot;

PlanetCardPage::PlanetCardPage(QWidget* parent)
    : ResultPage(QStringLiteral("picTarotCardToPlanet"), 3, parent)
{
    imgPlanet = new ImageList(ImageList::Pictures::Planet, this);

    picTarotPlanet = AddPicture(frame(), QStringLiteral("picTarotPlanet"), pictureBox());
    lblTarotPlanetName
        = AddLabel(frame(), QStringLiteral("lblTarotPlanetName"), QString(),
                   {Look::twipRect(2520, 360, 0, 0), rowRoom(2520, 360)}, pageFont(Look::Bold), Look::White);
    lblTarotPlanetKeywords = addParagraph(QStringLiteral("lblTarotPlanetKeywords"),
                                          Look::twipRect(2520, 720, 8775, 570), pageFont(Look::Bold), Look::White);
    lblTarotPlanetDescription = addParagraph(QStringLiteral("lblTarotPlanetDescription"),
                                             Look::twipRect(2520, 1455, 8775, 3600), pageFont(), Look::Yellow);
}

void PlanetCardPage::DisplayReading(const Reading& reading)
{
    const std::optional<PlanetPage> planet = PlanetPageOf(reading);
    if (!planet)
        return;
    lblTarotPlanetName->setCaption(toQString(planet->name));
    lblTarotPlanetKeywords->setCaption(toQString(planet->keywords));
    lblTarotPlanetDescription->setCaption(toQString(planet->description));
    showPicture(picTarotPlanet, imgPlanet, planet->row + 1);
}

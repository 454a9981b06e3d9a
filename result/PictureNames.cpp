#include "result/PictureNames.h"

#include <QCoreApplication>

#include "assets/Lettering.h"
#include "assets/PictureList.h"
#include "knowledge/ShownText.h"
#include "knowledge/modAstroTarot.h"
#include "ui/Text.h"

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PictureNames)
};

QString tarotCard(std::string_view card)
{
    return Texts::tr("%1, tarot card").arg(toQString(modAstroTarot::ShownContent(card)));
}

// The planet page shows the major card each planet rules.
QString planetCard(const QString& planet)
{
    const std::optional<int> row = modAstroTarot::PlanetRow(planet.toStdString());
    if (!row)
        return {};
    return tarotCard(modAstroTarot::PlanetTable[std::size_t(*row)].Card);
}

// The element page shows the ace of the element's suit, named as its picture
// is lettered.
QString elementAce(const QString& element)
{
    const PictureList aces(PictureManifest::Set::Element);
    return Lettering::of(aces.file(aces.position(element))).title.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

QString PictureName(ImageList::Pictures list, const QString& key)
{
    if (key.isEmpty())
        return {};
    switch (list) {
    case ImageList::Pictures::Major:
    case ImageList::Pictures::Minor:
        return tarotCard(key.toStdString());
    case ImageList::Pictures::SunSign:
        return Texts::tr("%1, sun sign emblem").arg(LetteredName(list, key));
    case ImageList::Pictures::Element:
        return elementAce(key);
    case ImageList::Pictures::Planet:
        return planetCard(key);
    case ImageList::Pictures::Icon:
        break;
    }
    return {};
}

QString LetteredName(ImageList::Pictures list, const QString& key)
{
    switch (list) {
    case ImageList::Pictures::SunSign:
        return toQString(modAstroTarot::ShownText(key.toStdString()));
    case ImageList::Pictures::Element:
        return toQString(modAstroTarot::ShownContent(key.toStdString()));
    default:
        return {};
    }
}

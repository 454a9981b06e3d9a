#include "result/PictureNames.h"

#include <QCoreApplication>

#include "knowledge/modAstroTarot.h"
#include "ui/Text.h"

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PictureNames)
};

QString tarotCard(const QString& card)
{
    return Texts::tr("%1, tarot card").arg(card);
}

// The planet page shows the major card each planet rules.
QString planetCard(const QString& planet)
{
    const std::optional<int> row = modAstroTarot::PlanetRow(planet.toStdString());
    if (!row)
        return {};
    return tarotCard(toQString(modAstroTarot::PlanetTable[std::size_t(*row)].Card));
}

// The element page shows the ace of the element's suit ("Suit of Wands").
QString elementAce(const QString& element)
{
    const std::optional<int> row = modAstroTarot::ElementRow(element.toStdString());
    if (!row)
        return {};
    QString suit = toQString(modAstroTarot::ElementTable[std::size_t(*row)].Suit);
    suit.remove(QStringLiteral("Suit of "));
    return Texts::tr("Ace of %1").arg(suit);
}

} // namespace

QString PictureName(ImageList::Pictures list, const QString& key)
{
    if (key.isEmpty())
        return {};
    switch (list) {
    case ImageList::Pictures::Major:
    case ImageList::Pictures::Minor:
        return tarotCard(key);
    case ImageList::Pictures::SunSign:
        return Texts::tr("%1, sun sign emblem").arg(key);
    case ImageList::Pictures::Element:
        return elementAce(key);
    case ImageList::Pictures::Planet:
        return planetCard(key);
    }
    return {};
}

// The built-in rows behind the tarot tables; LoadTarotTables() publishes them.
#pragma once

#include "modAstroTarot.h"

namespace modAstroTarot::data {

extern const std::array<MajorCard, 16> MajorArcana;
extern const std::array<MinorCard, 12> MinorArcana;
extern const std::array<ElementSuit, 4> Elements;
extern const std::array<PlanetCard, 7> Planets;

} // namespace modAstroTarot::data

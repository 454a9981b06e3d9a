#include "modAstroTarot.h"

namespace modAstroTarot {

namespace {

// For each month, in calendar order: the last day of the first sign, the first
// sign and the sign that follows it.
struct MonthBoundary {
    std::string_view month;
    std::int16_t threshold;
    std::string_view upToThreshold;
    std::string_view afterThreshold;
};

constexpr std::array<MonthBoundary, 12> kBoundaries = {{
    {"January", 19, "Capricorn", "Aquarius"},
    {"February", 19, "Aquarius", "Pisces"},
    {"March", 20, "Pisces", "Aries"},
    {"April", 20, "Aries", "Taurus"},
    {"May", 20, "Taurus", "Gemini"},
    {"June", 20, "Gemini", "Cancer"},
    {"July", 20, "Cancer", "Leo"},
    {"August", 21, "Leo", "Virgo"},
    {"September", 22, "Virgo", "Libra"},
    {"October", 22, "Libra", "Scorpio"},
    {"November", 22, "Scorpio", "Sagittarius"},
    {"December", 20, "Sagittarius", "Capricorn"},
}};

} // namespace

std::string GetSunSign(const std::int16_t& day, const std::string& month)
{
    for (const MonthBoundary& boundary : kBoundaries) {
        if (boundary.month == month) {
            SunSign = day > boundary.threshold ? boundary.afterThreshold : boundary.upToThreshold;
            break;
        }
    }
    SelectSignCards(SunSign);
    return SunSign;
}

} // namespace modAstroTarot

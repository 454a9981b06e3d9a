#include "knowledge/modAstroTarot.h"

#include <algorithm>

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

std::optional<std::string_view> GetSunSign(std::int16_t day, std::string_view month)
{
    for (const MonthBoundary& boundary : kBoundaries) {
        if (boundary.month == month)
            return day > boundary.threshold ? boundary.afterThreshold : boundary.upToThreshold;
    }
    return std::nullopt;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

DateCheck CheckBirthDate(int day, int monthIndex, int year)
{
    constexpr int february = 1;
    if (monthIndex == february && day > (IsLeapYear(year) ? 29 : 28))
        return DateCheck::BeyondFebruary;
    constexpr int thirtyDayMonths[] = {3, 5, 8, 10}; // April, June, September, November
    if (day == 31 && std::ranges::find(thirtyDayMonths, monthIndex) != std::end(thirtyDayMonths))
        return DateCheck::ThirtyFirstOfShort;
    return DateCheck::Valid;
}

} // namespace modAstroTarot

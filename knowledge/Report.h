// The reading as a formatted report: a sequence of styled text runs that the
// report window renders and prints.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace modAstroTarot {

struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ReportRun {
    bool bold;
    Rgb color;
    std::string text; // line breaks are CR LF
    friend bool operator==(const ReportRun&, const ReportRun&) = default;
};

// What the report copies from the result window, as its captions read when the
// reading has just been filled in (stored captions, "&&" and prefixes included).
struct ReportSource {
    std::array<std::string, 4> tabCaptions;
    std::string cardName, cardDescription, cardKeywords;
    std::string elementName, elementSuit, elementKeywords, elementDirection, elementSeason;
    std::string elementDescription, suitDescription;
    std::string planetName, planetKeywords, planetDescription;
    std::string homePageAddress; // named by every footer
};

// The report of the current reading: SunSign and CurrentSignProfile for the
// sun-sign section, the captions of `source` for the three tarot sections.
std::vector<ReportRun> ComposeReport(const ReportSource& source);

} // namespace modAstroTarot

// The reading as a formatted report: a sequence of styled text runs that the
// report window renders and prints.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "knowledge/Presentation.h"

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

// What the report shows: the sign and its profile, and the three tarot pages
// as their captions read when the reading has just been shown (stored
// captions, "&&" and prefixes included).
struct ReportSource {
    std::array<std::string, 4> tabCaptions;
    std::string sunSign;
    SignProfile profile;
    std::string cardName, cardDescription, cardKeywords;
    ElementPage element; // every caption empty without an element
    PlanetPage planet;   // every caption empty without a planet
    std::string homePageAddress; // named by every footer
};

// The source of a reading's report: the result window's designed tab
// captions, the first card of the reading, its element and planet pages.
ReportSource ReportSourceOf(const Reading& reading, std::string homePageAddress);

std::vector<ReportRun> ComposeReport(const ReportSource& source);

// The report of a reading.
std::vector<ReportRun> ComposeReport(const Reading& reading, std::string homePageAddress);

} // namespace modAstroTarot

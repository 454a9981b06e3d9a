// How the benchmark describes a window it captured from Quillora and the
// same-content baseline rebuilds: one JSON file a window, a tree of widgets
// with each one's kind, place, font, colours and content, and its pictures as
// PNG files beside it. Both sides share these names so that they cannot drift.
#pragma once

#include <QPalette>
#include <QString>
#include <array>

namespace WindowDescription {

// The application property in which a baseline leaves the nanoseconds it
// spent reading its first window's description before it could build it:
// work a program that carries its windows in its code never does, which the
// probe takes out of start-up and shows on its own.
inline constexpr const char* ReadingNsProperty = "quilloraBenchDescriptionReadingNs";

// The windows of a reading, by the step that first shows each.
inline constexpr const char* Input = "input";
inline constexpr const char* Result = "result";
inline constexpr const char* Report = "report";

// The result window again with the page at `page` of its tab bar in front
// (0 is the first), as the benchmark captures it for each page behind the
// first.
inline QString resultWithPageInFront(int page)
{
    return QStringLiteral("result-page%1").arg(page + 1);
}

// The colours a widget may carry of its own: what labels, frames, buttons,
// lists and text boxes are drawn with, and the shades a frame derives.
inline constexpr std::array<QPalette::ColorRole, 12> ColourRoles = {
    QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText,
    QPalette::Light,  QPalette::Midlight,   QPalette::Dark, QPalette::Mid,  QPalette::Shadow, QPalette::Highlight,
};

} // namespace WindowDescription

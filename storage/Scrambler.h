// The light disguise of the reading file's lines: every character moved by a
// fixed distance, so that the file does not read as plain text.
#pragma once

#include <string>

namespace modHelp {

// Files already written depend on this distance: it must never change.
constexpr int ScrambleShift = 17;

// Single-byte characters (codes 0-255). A character whose moved code would
// leave 0-255 is left out.
std::string ScrambleText(const std::string& text);
std::string UnscrambleText(const std::string& text);

} // namespace modHelp

#include "storage/Scrambler.h"

namespace modHelp {

namespace {

std::string shifted(const std::string& text, int shift)
{
    std::string result;
    result.reserve(text.size());
    for (const unsigned char c : text) {
        const int code = c + shift;
        if (code >= 0 && code <= 255)
            result += char(code);
    }
    return result;
}

} // namespace

std::string ScrambleText(const std::string& text)
{
    return shifted(text, ScrambleShift);
}

std::string UnscrambleText(const std::string& text)
{
    return shifted(text, -ScrambleShift);
}

} // namespace modHelp

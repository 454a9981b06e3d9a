// The knowledge's texts, UTF-8, as the windows show them.
#pragma once

#include <QString>
#include <concepts>
#include <string_view>

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A text that hands out its UTF-8 itself, as the knowledge's shown texts do.
template<typename Text>
    requires requires(const Text& text) {
        { text.utf8() } -> std::convertible_to<std::string_view>;
    }
inline QString toQString(const Text& text)
{
    return toQString(std::string_view(text.utf8()));
}

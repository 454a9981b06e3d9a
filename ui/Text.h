// The knowledge's texts, UTF-8 string views, as the windows show them.
#pragma once

#include <QString>
#include <string_view>

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

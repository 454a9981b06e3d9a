#include "knowledge/ShownText.h"

namespace modAstroTarot {

namespace {

Translator installedTranslator = nullptr;

std::string shown(const char* context, std::string_view english)
{
    const std::string text(english);
    return installedTranslator && !text.empty() ? installedTranslator(context, text) : text;
}

} // namespace

void SetTranslator(Translator translator)
{
    installedTranslator = translator;
}

std::string ShownText(std::string_view english)
{
    return shown(CaptionContext, english);
}

std::string ShownContent(std::string_view english)
{
    return shown(ContentContext, english);
}

std::string ShownDateText(std::string_view english)
{
    return shown(DateContext, english);
}

std::string WithArguments(std::string_view pattern, std::initializer_list<std::string> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= arguments.size()) {
            result += arguments.begin()[number - 1];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace modAstroTarot

#include "knowledge/ShownText.h"

namespace modAstroTarot {

namespace {

Translator installedTranslator = nullptr;

ShownString shown(const char* context, std::string_view english)
{
    std::string text(english);
    return ShownString(installedTranslator && !text.empty() ? installedTranslator(context, text) : std::move(text));
}

} // namespace

void SetTranslator(Translator translator)
{
    installedTranslator = translator;
}

ShownString ShownText(std::string_view english)
{
    return shown(CaptionContext, english);
}

ShownString ShownContent(std::string_view english)
{
    return shown(ContentContext, english);
}

ShownString ShownDateText(std::string_view english)
{
    return shown(DateContext, english);
}

ShownString WithArguments(const ShownString& shownPattern, std::initializer_list<ShownString> arguments)
{
    const std::string& pattern = shownPattern.utf8();
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= arguments.size()) {
            result += arguments.begin()[number - 1].utf8();
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return ShownString(std::move(result));
}

} // namespace modAstroTarot

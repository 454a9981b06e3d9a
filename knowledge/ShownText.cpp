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

} // namespace modAstroTarot

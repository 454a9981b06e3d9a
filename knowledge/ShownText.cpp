#include "knowledge/ShownText.h"

namespace modAstroTarot {

namespace {

Translator installedTranslator = nullptr;

} // namespace

void SetTranslator(Translator translator)
{
    installedTranslator = translator;
}

std::string ShownText(std::string_view english)
{
    const std::string text(english);
    return installedTranslator ? installedTranslator(text) : text;
}

} // namespace modAstroTarot

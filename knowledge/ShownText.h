// The words the windows show, as the knowledge writes them: in English. A
// program that shows another language hands the knowledge its translator; the
// knowledge's captions, and the words it composes around the tables' values,
// go through it as they are shown. The tables' data (signs, months, cards,
// elements, planets) is the reading's content and stays as written.
#pragma once

#include <string>
#include <string_view>

// Marks a caption for the translators' template, which the build's lupdate
// reads as it reads Qt's QT_TR_NOOP; the caption stays the English text.
#define SHOWN_TEXT(text) text

namespace modAstroTarot {

// The text to show for an English caption.
using Translator = std::string (*)(const std::string& english);

// Hands over the translator; without one the English is shown.
void SetTranslator(Translator translator);

// A caption as it is shown.
std::string ShownText(std::string_view english);

} // namespace modAstroTarot

// The words the windows show, as the knowledge writes them: in English. A
// program that shows another language hands the knowledge its translator; the
// knowledge's captions, the words it composes around the tables' values and
// the tables' values themselves go through it as they are shown. The tables
// keep their English, by which the reading is joined and its pictures found.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translators' template, which the build's lupdate reads
// as it reads Qt's QT_TR_NOOP; the text stays the English. Its context is the
// namespace it is written in: "modAstroTarot" for the captions and the names
// the program lists (signs, months), "modAstroTarot::data" for the tables'
// content.
#define SHOWN_TEXT(text) text

// Marks a text of a context named explicitly, as Qt's QT_TRANSLATE_NOOP does:
// for texts that read differently where they stand (a month's name in a date
// is declined in some languages, not in the month list).
#define SHOWN_TEXT_IN(context, text) text

namespace modAstroTarot {

// The contexts of the translators' template.
inline constexpr const char* CaptionContext = "modAstroTarot";
inline constexpr const char* ContentContext = "modAstroTarot::data";
inline constexpr const char* DateContext = "modAstroTarot::date";

// The text to show for an English text of a context.
using Translator = std::string (*)(const char* context, const std::string& english);

// Hands over the translator; without one the English is shown.
void SetTranslator(Translator translator);

// A caption, a sign's or a month's name, as it is shown.
std::string ShownText(std::string_view english);

// A value of the tables (a profile's, a card's, an element's, a planet's), as
// it is shown.
std::string ShownContent(std::string_view english);

// A text of the date of birth (its patterns, a month's name in a date), as it
// is shown.
std::string ShownDateText(std::string_view english);

// A shown pattern with %1, %2 ... replaced by the arguments, each once, in one
// pass: an argument that itself holds a "%2" stays as it is. Sentences are
// patterns, not glued fragments, so that a language can put the words around
// them in its own order.
std::string WithArguments(std::string_view pattern, std::initializer_list<std::string> arguments);

} // namespace modAstroTarot

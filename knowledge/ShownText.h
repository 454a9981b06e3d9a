// The words the windows show, as the knowledge writes them: in English. A
// program that shows another language hands the knowledge its translator; the
// knowledge's captions, the words it composes around the tables' values and
// the tables' values themselves go through it as they are shown. The tables
// keep their English, by which the reading is joined and its pictures found.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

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

// A text as the person reads it, in the language spoken: what the functions
// below give. The English the tables are joined by (sign and month names,
// the tables' values) are plain strings and string views; a shown text is of
// this type, so that showing a key untranslated, or looking a key up by a
// text as shown, does not compile.
class ShownString {
public:
    ShownString() = default;
    explicit ShownString(std::string text)
        : m_text(std::move(text))
    {}

    // UTF-8.
    const std::string& utf8() const { return m_text; }
    bool empty() const { return m_text.empty(); }

    friend bool operator==(const ShownString&, const ShownString&) = default;

private:
    std::string m_text;
};

// The text to show for an English text of a context.
using Translator = std::string (*)(const char* context, const std::string& english);

// Hands over the translator; without one the English is shown.
void SetTranslator(Translator translator);

// A caption, a sign's or a month's name, as it is shown.
ShownString ShownText(std::string_view english);

// A value of the tables (a profile's, a card's, an element's, a planet's), as
// it is shown.
ShownString ShownContent(std::string_view english);

// A text of the date of birth (its patterns, a month's name in a date), as it
// is shown.
ShownString ShownDateText(std::string_view english);

// A shown pattern with %1, %2 ... replaced by the arguments, each once, in one
// pass: an argument that itself holds a "%2" stays as it is. Sentences are
// patterns, not glued fragments, so that a language can put the words around
// them in its own order.
ShownString WithArguments(const ShownString& pattern, std::initializer_list<ShownString> arguments);

} // namespace modAstroTarot

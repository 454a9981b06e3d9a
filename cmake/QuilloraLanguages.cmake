# Reads the languages Quillora speaks from translations/languages.csv, the one
# list of them, and gives the build:
#   QUILLORA_LANGUAGES          the codes of those with catalogs (all but English)
#   QUILLORA_ALL_LANGUAGES      every code, English first
#   QUILLORA_LANGUAGE_ENTRIES   the list as C++ initialisers {code, name, tag}
#   QUILLORA_MANUAL_LANGUAGES   the list as the manual page's roff
include(QuilloraLists)
quillora_read_list(${PROJECT_SOURCE_DIR}/translations/languages.csv "code,name,tag" lines)
set(QUILLORA_LANGUAGES)
set(QUILLORA_ALL_LANGUAGES)
set(QUILLORA_LANGUAGE_ENTRIES)
set(manual)
foreach(line IN LISTS lines)
    string(REPLACE "," ";" fields "${line}")
    list(GET fields 0 code)
    list(GET fields 1 name)
    list(GET fields 2 tag)
    list(APPEND QUILLORA_ALL_LANGUAGES ${code})
    if(NOT code STREQUAL "en")
        list(APPEND QUILLORA_LANGUAGES ${code})
    endif()
    string(APPEND QUILLORA_LANGUAGE_ENTRIES "    {QStringLiteral(\"${code}\"), QStringLiteral(\"${name}\"), QStringLiteral(\"${tag}\")},\n")
    list(APPEND manual ".B ${code}\n(${name})")
endforeach()
list(JOIN manual ",\n" QUILLORA_MANUAL_LANGUAGES)
list(GET QUILLORA_ALL_LANGUAGES 0 first)
if(NOT first STREQUAL "en")
    message(FATAL_ERROR "translations/languages.csv: English comes first")
endif()

# Writes OUT, a C++ file that lists the texts of the catalogue CATALOGUE's "platform" context: the
# texts of the platform layer and of the capture helper that the window may show, as they were
# written, so that the window can find them again in what it is given (client/app/platform_text.cpp).
# The catalogue is the one of the language the texts are written in; the translation check keeps its
# texts those the code marks.
file(READ "${CATALOGUE}" catalogue)
string(FIND "${catalogue}" "<name>platform</name>" start)
set(texts "")
if(start GREATER_EQUAL 0)
    string(SUBSTRING "${catalogue}" ${start} -1 context)
    string(FIND "${context}" "</context>" end)
    string(SUBSTRING "${context}" 0 ${end} context)
    # A list splits at semicolons, which the catalogue's entities hold.
    string(REPLACE ";" "@semicolon@" context "${context}")
    string(REGEX MATCHALL "<source>[^<]*</source>" sources "${context}")
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "^<source>(.*)</source>$" "\\1" text "${source}")
        string(REPLACE "@semicolon@" ";" text "${text}")
        string(REPLACE "&apos;" "'" text "${text}")
        string(REPLACE "&quot;" "\"" text "${text}")
        string(REPLACE "&lt;" "<" text "${text}")
        string(REPLACE "&gt;" ">" text "${text}")
        string(REPLACE "&amp;" "&" text "${text}")
        string(APPEND texts "    R\"quorvel(${text})quorvel\",\n")
    endforeach()
endif()
set(content "// Made by cmake/platform_texts.cmake from ${CATALOGUE}; do not edit.
#include \"client/app/platform_text.h\"

namespace quorvel {

std::span<const char* const> platform_texts() {
    static constexpr const char* texts[] = {
${texts}        nullptr,
    };
    return {texts, std::size(texts) - 1};
}

} // namespace quorvel
")
# Rewritten only when it changes, so that a catalogue's new locations rebuild nothing.
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL content)
    file(WRITE "${OUT}" "${content}")
endif()

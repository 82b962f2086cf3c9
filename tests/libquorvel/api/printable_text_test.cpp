#include "libquorvel/api/printable_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libquorvel {
namespace {

TEST(PrintableText, TextIsEscapedIntoOneUnambiguousLine) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"plain text: ok", "plain text: ok"},
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7f"},
        // Escapes stay unambiguous: a backslash in the text doubles.
        {"\\n is not a newline", "\\\\n is not a newline"},
        // UTF-8 text passes; C1 controls and the line separators do not.
        {"Grüße, 東京", "Grüße, 東京"},
        {"csi\xc2\x9b"
         "2J",
         "csi\\u{009b}2J"},
        {"next\xc2\x85line", "next\\u{0085}line"},
        {"sep\xe2\x80\xa8"
         "ara\xe2\x80\xa9tor",
         "sep\\u{2028}ara\\u{2029}tor"},
        // Bytes that are not UTF-8, overlong forms and surrogates included, one escape each.
        {"bad\xff\xc0\xaf", "bad\\xff\\xc0\\xaf"},
        {"sur\xed\xa0\x80", "sur\\xed\\xa0\\x80"},
        {"cut\xe6\x9d", "cut\\xe6\\x9d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printable_text(c.text), c.printed) << c.text;
    }
}

TEST(PrintableText, LongTextIsCutBetweenCharactersWithItsLength) {
    // Three-byte characters and four-byte escapes never fit the limit exactly.
    for (const std::string unit : {"東", "\n", "ab"}) {
        std::string text;
        while (text.size() < 1000) {
            text += unit;
        }
        const auto printed = printable_text(text);
        const auto mark = "... (" + std::to_string(text.size()) + " bytes)";
        ASSERT_TRUE(printed.ends_with(mark)) << printed;
        const auto kept = printed.substr(0, printed.size() - mark.size());
        EXPECT_LE(kept.size(), printable_text_limit);
        EXPECT_GT(kept.size(), printable_text_limit - 4);
        const auto whole = printable_text(unit);
        EXPECT_EQ(kept.size() % whole.size(), 0u) << "cut within a character or an escape: " << kept;
    }
    const std::string fits(printable_text_limit, 'x');
    EXPECT_EQ(printable_text(fits), fits);
}

} // namespace
} // namespace libquorvel

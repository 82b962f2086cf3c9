#include "libquorvel/bridgepool/relay_error_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libquorvel {
namespace {

using namespace std::chrono_literals;

TEST(RelayErrorLines, TextIsEscapedIntoOneUnambiguousLine) {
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
        EXPECT_EQ(printable_relay_text(c.text), c.printed) << c.text;
    }
}

TEST(RelayErrorLines, LongTextIsCutBetweenCharactersWithItsLength) {
    // Three-byte characters and four-byte escapes never fit the limit exactly.
    for (const std::string unit : {"東", "\n", "ab"}) {
        std::string text;
        while (text.size() < 1000) {
            text += unit;
        }
        const auto printed = printable_relay_text(text);
        const auto mark = "... (" + std::to_string(text.size()) + " bytes)";
        ASSERT_TRUE(printed.ends_with(mark)) << printed;
        const auto kept = printed.substr(0, printed.size() - mark.size());
        EXPECT_LE(kept.size(), relay_error_text_limit);
        EXPECT_GT(kept.size(), relay_error_text_limit - 4);
        const auto whole = printable_relay_text(unit);
        EXPECT_EQ(kept.size() % whole.size(), 0u) << "cut within a character or an escape: " << kept;
    }
    const std::string fits(relay_error_text_limit, 'x');
    EXPECT_EQ(printable_relay_text(fits), fits);
}

TEST(RelayErrorLines, AShareOfLinesPerWindowAndOneWordAboutTheRest) {
    RelayErrorLines lines;
    const RelayErrorLines::Clock::time_point start{1h};
    for (std::size_t i = 0; i < relay_error_lines_per_window; ++i) {
        EXPECT_EQ(lines.admit(start + i * 1ms), RelayErrorLines::Verdict::write);
    }
    EXPECT_EQ(lines.admit(start + 1s), RelayErrorLines::Verdict::drop_and_say_so);
    EXPECT_EQ(lines.admit(start + 2s), RelayErrorLines::Verdict::drop);
    EXPECT_EQ(lines.admit(start + relay_error_window - 1ms), RelayErrorLines::Verdict::drop);
    // The next window opens with the first line after the previous one ended.
    EXPECT_EQ(lines.admit(start + relay_error_window), RelayErrorLines::Verdict::write);
    EXPECT_EQ(lines.take_dropped(), 3u);
    EXPECT_EQ(lines.take_dropped(), 0u);
}

} // namespace
} // namespace libquorvel

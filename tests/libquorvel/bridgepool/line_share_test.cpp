#include "libquorvel/bridgepool/line_share.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libquorvel {
namespace {

using namespace std::chrono_literals;

TEST(LineShare, AShareOfLinesPerWindowAndOneWordAboutTheRest) {
    LineShare lines;
    // The share of relay error reports, the default.
    const LineShare::Clock::time_point start{1h};
    for (std::size_t i = 0; i < relay_error_lines_per_window; ++i) {
        EXPECT_EQ(lines.admit(start + i * 1ms), LineShare::Verdict::write);
    }
    EXPECT_EQ(lines.admit(start + 1s), LineShare::Verdict::drop_and_say_so);
    EXPECT_EQ(lines.admit(start + 2s), LineShare::Verdict::drop);
    EXPECT_EQ(lines.admit(start + relay_error_window - 1ms), LineShare::Verdict::drop);
    // The next window opens with the first line after the previous one ended.
    EXPECT_EQ(lines.admit(start + relay_error_window), LineShare::Verdict::write);
    EXPECT_EQ(lines.take_dropped(), 3u);
    EXPECT_EQ(lines.take_dropped(), 0u);
}

} // namespace
} // namespace libquorvel

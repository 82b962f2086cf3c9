#include "libquorvel/api/log.h"
#include "testing/log_capture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace libquorvel {
namespace {

using testing_support::LogCapture;

int silent_before_setter() {
    // Runs in a fresh process: nothing has installed a handler yet.
    log_debug_printf("debug %d", 1);
    log_warning("warning {}", 2);
    log_error_printf("error");
    log_coroutine_exception("prefix: ", std::make_exception_ptr(std::runtime_error("x")));
    return is_logging_enabled() ? 1 : 0;
}

TEST(LibraryLog, NothingIsDeliveredBeforeASetter) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(silent_before_setter()), ::testing::ExitedWithCode(0), "");
}

TEST(LibraryLog, OnlyInstalledLevelsReceiveLines) {
    const LogCapture capture("E");
    log_debug("debug {}", 1);
    log_warning_printf("warning %d", 2);
    log_error("error {}", 3);
    log_error_printf("error %s", "four");
    EXPECT_EQ(capture.lines(), (std::vector<LogCapture::Line>{{'E', "error 3"}, {'E', "error four"}}));
    EXPECT_FALSE(is_log_level_active(LogLevel::debug));
    EXPECT_TRUE(is_log_level_active(LogLevel::error));
}

TEST(LibraryLog, PrintfLinesAreCutAt199Characters) {
    const LogCapture capture;
    const std::string long_text(250, 'x');
    log_debug_printf("%s", long_text.c_str());
    log_warning_printf("%s", long_text.c_str());
    log_error_printf("%s", long_text.c_str());
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.text, std::string(199, 'x'));
    }
}

TEST(LibraryLog, FmtLinesHaveNoLengthLimit) {
    const LogCapture capture;
    log_debug("[Tag] {}", std::string(5000, 'y'));
    ASSERT_EQ(capture.texts('D').size(), 1u);
    EXPECT_EQ(capture.texts('D')[0].size(), 5006u);
}

TEST(LibraryLog, CoroutineExceptionsAreLoggedWithTheirPrefix) {
    const LogCapture capture;
    log_coroutine_exception("[WebService] Cannot get server events due to exception: ", nullptr);
    log_coroutine_exception("[WebService] Cannot get server events due to exception: ",
                            std::make_exception_ptr(std::runtime_error("broken pipe")));
    log_coroutine_exception("x: ", std::make_exception_ptr(42));
    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{"[WebService] Cannot get server events due to exception: broken pipe",
                                        "x: unknown exception"}));
}

std::atomic<int> swapped_handler_lines{0};

TEST(LibraryLog, HandlersMayBeSwappedWhileOtherThreadsLog) {
    const LogCapture capture;
    std::atomic<int> written{0};
    std::atomic<bool> done{false};
    std::thread writer([&] {
        while (!done) {
            log_debug("line");
            ++written;
        }
    });
    // Swap until the writer's lines have gone through the handler, however the threads are
    // scheduled; the last swap removes it.
    for (int i = 0; i < 1000 || swapped_handler_lines == 0; ++i) {
        quorvel_log_set_debug_handler(i % 2 ? nullptr : +[](const char* text) {
            if (std::string_view(text) == "line") {
                ++swapped_handler_lines;
            }
        });
    }
    quorvel_log_set_debug_handler(nullptr);
    // A line that loaded the handler before the removal may still arrive; none after the writer
    // has written two more.
    const int after_removal = written + 2;
    while (written < after_removal) {
        std::this_thread::yield();
    }
    const int received = swapped_handler_lines;
    const int more = written + 100;
    while (written < more) {
        std::this_thread::yield();
    }
    done = true;
    writer.join();
    EXPECT_GT(received, 0);
    EXPECT_EQ(swapped_handler_lines, received);
}

TEST(SteadyClock, ElapsedMillisecondsTruncateTowardZero) {
    using namespace std::chrono;
    const std::int64_t now = quorvel_steady_clock_now();
    // What a reading may be is bracketed by the clock before and after it (C++ division truncates
    // toward zero too), however long the machine keeps the test from running between them.
    const auto bracket = [](std::int64_t point, std::int64_t& elapsed) {
        const std::int64_t before = quorvel_steady_clock_now();
        elapsed = quorvel_steady_clock_elapsed_ms(point);
        const std::int64_t after = quorvel_steady_clock_now();
        return std::pair{(before - point) / 1'000'000, (after - point) / 1'000'000};
    };
    // A point 1.9999 ms ago reads at least 1.
    std::int64_t elapsed = 0;
    const auto [least, most] = bracket(quorvel_steady_clock_now() - 1'999'900, elapsed);
    EXPECT_GE(least, 1);
    EXPECT_GE(elapsed, least);
    EXPECT_LE(elapsed, most);
    // A point 5 ms ahead reads -4 until a whole millisecond has passed, where rounding down would
    // read -5.
    std::int64_t ahead = 0;
    const auto [nearest, farthest] = bracket(quorvel_steady_clock_now() + 5'000'000, ahead);
    EXPECT_GE(ahead, nearest);
    EXPECT_LE(ahead, farthest);
    EXPECT_GE(quorvel_steady_clock_now(), now);
}

TEST(FormatIpv6, WritesEightFullGroups) {
    const struct {
        std::uint8_t bytes[16];
        const char* text;
    } cases[] = {
        {{}, "0000:0000:0000:0000:0000:0000:0000:0000"},
        {{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "2001:0db8:0000:0000:0000:0000:0000:0001"},
        {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
         "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
    };
    for (const auto& c : cases) {
        char out[ipv6_text_capacity];
        format_ipv6(c.bytes, out);
        EXPECT_STREQ(out, c.text);
        EXPECT_EQ(std::strlen(out), 39u);
    }
}

} // namespace
} // namespace libquorvel

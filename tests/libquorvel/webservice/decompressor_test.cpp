#include "libquorvel/webservice/decompressor.h"
#include "testing/gzip.h"
#include "testing/log_capture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace libquorvel {
namespace {

using testing_support::gzip;

// `plain` in the zlib format (a zlib header instead of gzip's), which downloads never use.
std::string zlib_wrap(const std::string& plain) {
    uLongf length = compressBound(static_cast<uLong>(plain.size()));
    std::string out(length, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &length,
                       reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size())),
              Z_OK);
    out.resize(length);
    return out;
}

// Bytes that compress to about a third of their size.
std::string sample_text(std::size_t size, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text) {
        c = static_cast<char>('a' + random() % 8);
    }
    return text;
}

BufferView view(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// The gzip member of `plain` followed by junk up to `size` bytes, which inflation ignores.
std::string padded_gzip(const std::string& plain, std::size_t size) {
    std::string bytes = gzip(plain);
    EXPECT_LE(bytes.size(), size);
    bytes.resize(size, '\x5A');
    return bytes;
}

struct Inflated {
    std::int32_t code;
    std::string plain;
};

Inflated inflate_all(const std::string& input, const InflateLimits& limits = {}) {
    void* buffer = reinterpret_cast<void*>(0x1);
    std::uint64_t length = 12345;
    const std::int32_t code = Decompressor::inflate_all(input.data(), input.size(), &buffer, &length, limits);
    if (code != success) {
        // Failures leave the out-values alone.
        EXPECT_EQ(buffer, reinterpret_cast<void*>(0x1));
        EXPECT_EQ(length, 12345u);
        return {code, {}};
    }
    std::string plain(static_cast<const char*>(buffer), length);
    std::free(buffer);
    return {code, plain};
}

std::vector<std::string> reallocations(const testing_support::LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& line : capture.texts('D')) {
        if (line.starts_with("[Decompressor] Reallocate: ")) {
            out.push_back(line);
        }
    }
    return out;
}

TEST(Decompressor, Failures) {
    const std::string plain = sample_text(50000);
    const std::string whole = gzip(plain);
    std::string raw_deflate = zlib_wrap(plain);
    raw_deflate = raw_deflate.substr(2, raw_deflate.size() - 6);
    struct Case {
        const char* name;
        std::string input;
        std::int32_t code;
        const char* error_line;
    };
    const std::vector<Case> cases = {
        {"empty", "", no_data, nullptr},
        {"zlib-wrapped", zlib_wrap(plain), zlib_inflate_error,
         "[Decompressor] Cannot decompress block: zlib error -3"},
        {"raw deflate", raw_deflate, zlib_inflate_error,
         "[Decompressor] Cannot decompress block: zlib error -3"},
        {"truncated", whole.substr(0, whole.size() / 2), zlib_expected_stream_end,
         "[Decompressor] Expected Z_STREAM_END, but have 0"},
        {"not compressed", "plain text, not gzip", zlib_inflate_error,
         "[Decompressor] Cannot decompress block: zlib error -3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture capture;
        EXPECT_EQ(inflate_all(c.input).code, c.code);
        const auto errors = capture.texts('E');
        if (c.error_line == nullptr) {
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_EQ(errors, std::vector<std::string>{c.error_line});
        }
    }
}

TEST(Decompressor, ABodyCutShortFailsAlikeWhereverTheBufferEnds) {
    // Bodies cut just before their trailer, after all their plain bytes: with plain sizes around
    // the first buffer's, one of them stops exactly where that buffer is full. Where the cut falls
    // against the buffer is chance of the buffer sizes, which differ between the two ways of
    // inflating; the failure must not. A small limit, since the last bytes of a cut body state a
    // random size that is reserved.
    const InflateLimits limits{64 * 1024, {}};
    for (std::size_t size = 16000; size < 17000; ++size) {
        SCOPED_TRACE(size);
        std::string input = gzip(std::string(size, 'q'));
        input.resize(input.size() - 8);
        const auto all = inflate_all(input, limits);
        EXPECT_EQ(all.code, zlib_expected_stream_end);
        const auto text = Decompressor::decompress_or_error(view(input), limits);
        ASSERT_TRUE(std::holds_alternative<Error>(text));
        EXPECT_EQ(std::get<Error>(text).text(),
                  std::string_view(quorvel_error_to_string(zlib_expected_stream_end)));
    }
    // Nothing at all came out of a body cut within its header.
    EXPECT_EQ(inflate_all(gzip("plain").substr(0, 9)).code, zlib_no_bytes);
}

TEST(Decompressor, DecompressLogsTheCodeTextAndReturnsNothing) {
    testing_support::LogCapture capture;
    EXPECT_EQ(Decompressor::decompress(BufferView()), "");
    EXPECT_EQ(capture.texts('E'), std::vector<std::string>{"[Decompressor] Cannot decompress: No data"});

    const auto result = Decompressor::decompress_or_error(view(zlib_wrap("abc")));
    ASSERT_TRUE(std::holds_alternative<Error>(result));
    EXPECT_EQ(std::get<Error>(result).text(), "zlib's inflate() returned error");
}

TEST(Decompressor, FirstReservationOfOneAndAHalfTimesTheInputIsEnough) {
    // 20,000 bytes in, exactly 30,000 out: the first reservation holds it all.
    const std::string plain = sample_text(30000);
    testing_support::LogCapture capture;
    const auto inflated = inflate_all(padded_gzip(plain, 20000));
    EXPECT_EQ(inflated.code, success);
    EXPECT_EQ(inflated.plain, plain);
    EXPECT_TRUE(reallocations(capture).empty());
}

TEST(Decompressor, SmallInputGrowsBeforeTheFirstCall) {
    const std::string plain(2000, 'q');
    testing_support::LogCapture capture;
    const auto inflated = inflate_all(padded_gzip(plain, 1000));
    EXPECT_EQ(inflated.code, success);
    EXPECT_EQ(inflated.plain, plain);
    EXPECT_EQ(reallocations(capture), std::vector<std::string>{"[Decompressor] Reallocate: 1500 -> 17884"});
}

TEST(Decompressor, GrowsForHighlyCompressedInput) {
    // A hundred times the input and more: several reallocations, each logged, bytes intact.
    const std::string plain = sample_text(1000) + std::string(3'000'000, 'x') + sample_text(1000, 8);
    const std::string input = gzip(plain);
    ASSERT_GT(plain.size(), 100 * input.size());
    testing_support::LogCapture capture;
    const auto inflated = inflate_all(input);
    EXPECT_EQ(inflated.code, success);
    EXPECT_EQ(inflated.plain, plain);
    EXPECT_GE(reallocations(capture).size(), 3u);
    EXPECT_EQ(Decompressor::decompress(view(input)), plain);
}

TEST(Decompressor, BodyOverTheSizeLimitEndsWithAClearErrorAndNeverOutgrowsIt) {
    constexpr std::uint64_t limit = 1 << 20;
    const InflateLimits limits{limit, {}};
    // 8 MiB of zeros in about 8 KiB.
    const std::string bomb = testing_support::gzip_zeros(8 << 20);
    const char* const limit_line = "[Decompressor] Inflated data exceeds the limit of 1048576 bytes";

    testing_support::LogCapture capture;
    EXPECT_EQ(inflate_all(bomb, limits).code, message_too_long);
    EXPECT_EQ(capture.texts('E'), std::vector<std::string>{limit_line});
    // The buffer is never made larger than the limit allows.
    const auto grown = reallocations(capture);
    ASSERT_FALSE(grown.empty());
    for (const auto& line : grown) {
        EXPECT_LE(std::stoull(line.substr(line.find("-> ") + 3)), limit + 1) << line;
    }

    capture.clear();
    const auto result = Decompressor::decompress_or_error(view(bomb), limits);
    ASSERT_TRUE(std::holds_alternative<Error>(result));
    EXPECT_EQ(std::get<Error>(result).text(),
              std::string("Inflated data exceeds the limit of 1048576 bytes"));
    EXPECT_EQ(capture.texts('E'), (std::vector<std::string>{
                                      limit_line, "[Decompressor] Cannot decompress: Message is too long"}));

    // A body of exactly the limit is still a download.
    const auto at_limit = Decompressor::decompress_or_error(view(testing_support::gzip_zeros(limit)), limits);
    ASSERT_TRUE(std::holds_alternative<std::string>(at_limit));
    EXPECT_EQ(std::get<std::string>(at_limit), std::string(limit, '\0'));
}

// The peak resident memory, in KiB, of a child process that runs `work` and ends.
long child_peak_kib(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    EXPECT_EQ(::wait4(child, &status, 0, &usage), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return usage.ru_maxrss;
}

// 31 bytes whose gzip trailer claims 512 MiB: the claim must not be what the buffer is made of.
// Measured in a child of its own, on the memory the system gave it.
TEST(Decompressor, TheSizeATrailerClaimsIsNeverReserved) {
    std::string body = gzip("eleven byte");
    ASSERT_EQ(body.size(), 31u);
    const std::uint32_t claimed = 512u << 20;
    for (int i = 0; i < 4; ++i) {
        body[body.size() - 4 + i] = static_cast<char>((claimed >> (8 * i)) & 0xFF);
    }
    ASSERT_TRUE(std::holds_alternative<Error>(Decompressor::decompress_or_error(view(body))));

    const long baseline = child_peak_kib([] {});
    const long inflating = child_peak_kib([&] { (void)Decompressor::decompress_or_error(view(body)); });
    EXPECT_LT(inflating - baseline, 32 * 1024)
        << inflating << " KiB at the peak, " << baseline << " KiB for a child that does nothing";
}

TEST(Decompressor, StopFlagEndsInflation) {
    const auto flag = std::make_shared<std::atomic<bool>>(true);
    InflateLimits limits;
    limits.stop = BorrowedStopFlag(flag);
    const std::string bomb = testing_support::gzip_zeros(8 << 20);

    testing_support::LogCapture capture;
    EXPECT_EQ(inflate_all(bomb, limits).code, operation_cancelled);
    EXPECT_TRUE(reallocations(capture).empty()) << "nothing inflated once the flag is up";
    const auto result = Decompressor::decompress_or_error(view(bomb), limits);
    ASSERT_TRUE(std::holds_alternative<Error>(result));
    EXPECT_EQ(std::get<Error>(result).text(), std::string("Stopped."));
    EXPECT_TRUE(capture.texts('E').empty()) << "a stop is no failure";

    flag->store(false);
    const auto plain = "the flag down again";
    EXPECT_EQ(Decompressor::decompress(view(gzip(plain)), limits), plain);
}

TEST(Decompressor, TwoMembersYieldOnlyTheFirst) {
    const auto inflated = inflate_all(gzip("first member") + gzip("second member"));
    EXPECT_EQ(inflated.code, success);
    EXPECT_EQ(inflated.plain, "first member");
}

TEST(Decompressor, WhatFollowsTheMemberChangesNothing) {
    // The last four bytes are the size a lone member states; after a second member or junk they
    // state something else, and the bytes must come out the same, in a buffer of about their size.
    const std::string small = "first member";
    const std::string large = sample_text(200000);
    struct Case {
        const char* name;
        std::string input;
        std::string plain;
    };
    const std::vector<Case> cases = {
        {"one member", gzip(large), large},
        {"a larger member after it", gzip(small) + gzip(large), small},
        {"a smaller member after it", gzip(large) + gzip(small), large},
        {"junk after it", padded_gzip(large, gzip(large).size() + 3), large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plain = Decompressor::decompress(view(c.input));
        EXPECT_TRUE(plain == c.plain) << plain.size() << " bytes";
        EXPECT_LE(plain.capacity(), 2 * plain.size() + 16) << "a mostly unused buffer is given back";
    }
}

} // namespace
} // namespace libquorvel

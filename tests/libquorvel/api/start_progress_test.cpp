#include "libquorvel/api/start_progress.h"

#include <gtest/gtest.h>

namespace libquorvel {
namespace {

TEST(StartProgress, PhasesOnlyMoveForward) {
    StartProgress progress;
    progress.advance_to(StartProgress::authentication);
    progress.advance_to(StartProgress::request_authentication_environment);
    EXPECT_EQ(progress.get().percent, 10);
    EXPECT_EQ(progress.get().text, "Authentication");
}

TEST(StartProgress, DownloadPercentStaysBelowTheNextPhase) {
    StartProgress progress;
    progress.advance_to(StartProgress::loading_magic_routes);
    EXPECT_EQ(progress.get().text, "Loading magic routes");
    EXPECT_EQ(progress.get().percent, 17);
    progress.set_download_total(1024 * 1024);
    progress.set_download_done(512 * 1024);
    EXPECT_EQ(progress.get().text, "Loading magic routes: 512 KB of 1 MB");
    EXPECT_EQ(progress.get().percent, 17 + (79 - 17) * 50 / 100);
    progress.set_download_done(1024 * 1024);
    EXPECT_EQ(progress.get().percent, 79);
}

TEST(StartProgress, SmallDownloadsShowBytesAndKilobytes) {
    StartProgress progress;
    progress.advance_to(StartProgress::loading_magic_routes);
    progress.set_download_total(2048);
    progress.set_download_done(512);
    EXPECT_EQ(progress.get().text, "Loading magic routes: 512 B of 2 KB");
    EXPECT_EQ(progress.get().percent, 17 + 62 * 25 / 100);
    // A new length notification starts the count again; counts beyond 32 bits saturate.
    progress.set_download_total(1ull << 40);
    EXPECT_EQ(progress.get().text, "Loading magic routes: 0 B of 4 GB");
    progress.advance_to(StartProgress::decompress_initial_data);
    EXPECT_EQ(progress.get().text, "Decompress initial data");
    EXPECT_EQ(progress.get().percent, 80);
}

TEST(ByteSize, Forms) {
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {1048575, "1023 KB"}, // 1023.999 would print as 1.02e+03
        {5 * 1048576 + 300000, "5.29 MB"},
        {5000000, "4.77 MB"},
        {3ull << 30, "3 GB"},
        {3ull << 40, "3 TB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_byte_size(c.bytes), c.text) << c.bytes;
    }
}

} // namespace
} // namespace libquorvel

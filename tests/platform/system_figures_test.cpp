#include "platform/desktop_windows.h"
#include "platform/processes.h"
#include "platform/system_figures.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

using testing_support::TempDir;
using namespace std::string_literals;

using testing_support::write_file;

TEST(SystemFigures, ReadsTheProcessorsNameTimesAndClock) {
    const TempDir root;
    EXPECT_EQ(cpu_model_name(root.path()), "") << "no cpuinfo";
    EXPECT_FALSE(cpu_times(root.path()));
    EXPECT_FALSE(cpu_frequency_mhz(root.path()));

    write_file(root.path() / "cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                        "model name\t:  Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz \n"
                                        "processor\t: 1\nmodel name\t: second\n");
    EXPECT_EQ(cpu_model_name(root.path()), "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz");

    // user nice system idle iowait irq softirq steal guest guest_nice
    write_file(root.path() / "stat", "cpu  300 10 90 500 100 0 0 0 40 0\ncpu0 1 1 1 1 1 1 1 1\n");
    const auto before = cpu_times(root.path());
    ASSERT_TRUE(before);
    EXPECT_EQ(before->total, 1000U);
    EXPECT_EQ(before->busy, 400U) << "idle and I/O wait are not busy; guest time is in user time";
    write_file(root.path() / "stat", "cpu  450 10 140 800 100 0 0 0 0 0\n");
    const auto after = cpu_times(root.path());
    ASSERT_TRUE(after);
    EXPECT_EQ(cpu_usage_percent(*before, *after), 40);
    EXPECT_FALSE(cpu_usage_percent(*after, *after)) << "no time passed";
    write_file(root.path() / "stat", "intr 1 2 3\n");
    EXPECT_FALSE(cpu_times(root.path()));

    write_file(root.path() / "devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3600000\n");
    write_file(root.path() / "devices/system/cpu/cpu1/cpufreq/scaling_cur_freq", "800000\n");
    write_file(root.path() / "devices/system/cpu/cpu2/cpufreq/scaling_cur_freq", "garbage\n");
    write_file(root.path() / "devices/system/cpu/cpufreq/policy0/scaling_cur_freq", "1\n");
    EXPECT_EQ(cpu_frequency_mhz(root.path()), 2200);
}

TEST(SystemFigures, NamesTheGraphicsAdaptersFromThePciIdList) {
    const TempDir root;
    const auto sys = root.path() / "sys";
    const auto list = root.path() / "pci.ids";
    write_file(list, "# comment\n"
                     "10de  NVIDIA Corporation\n"
                     "\t1b80  GP104 [GeForce GTX 1080]\n"
                     "\t\t1043 8591  subsystem line\n"
                     "\t2484  GA104 [GeForce RTX 3070]\n"
                     "8086  Intel Corporation\n"
                     "\t2484  not the NVIDIA one\n");
    const auto card = [&](const char* name, const char* vendor, const char* device) {
        write_file(sys / "class/drm" / name / "device/vendor", vendor);
        write_file(sys / "class/drm" / name / "device/device", device);
    };
    card("card1", "0x8086\n", "0x4680\n");
    card("card0", "0x10de\n", "0x2484\n");
    card("card0-HDMI-A-1", "0x10de\n", "0x2484\n");
    std::filesystem::create_directories(sys / "class/drm/renderD128");
    std::filesystem::create_directories(sys / "class/drm/card2"); // not on PCI

    const auto adapters = graphics_adapters(sys, {root.path() / "missing", list});
    ASSERT_EQ(adapters.size(), 3U);
    EXPECT_EQ(adapters[0].id, 0U);
    EXPECT_EQ(adapters[0].vendor, 0x10deU);
    EXPECT_EQ(adapters[0].name, "NVIDIA Corporation GA104 [GeForce RTX 3070]");
    EXPECT_EQ(adapters[1].name, "GPU") << "a device the list does not name";
    EXPECT_EQ(adapters[1].vendor, 0x8086U);
    EXPECT_EQ(adapters[2].vendor, 0U);
    EXPECT_EQ(adapters[2].name, "GPU");
    EXPECT_EQ(graphics_adapters(sys, {})[0].name, "GPU") << "no list installed";
    EXPECT_TRUE(graphics_adapters(root.path() / "none").empty());
}

// A type 17 structure of 0x28 bytes with the given size word, manufacturer string 1 and part
// number string 2.
std::string memory_device(unsigned size, const std::string& manufacturer, const std::string& part) {
    std::string raw(0x28, '\0');
    raw[0] = 17;
    raw[1] = 0x28;
    raw[0x0C] = static_cast<char>(size & 0xFFU);
    raw[0x0D] = static_cast<char>(size >> 8U);
    raw[0x17] = 1;
    raw[0x1A] = 2;
    return raw + manufacturer + '\0' + part + '\0' + '\0';
}

TEST(SystemFigures, NamesTheFirstFittedMemoryModule) {
    const TempDir root;
    const auto entries = root.path() / "firmware/dmi/entries";
    EXPECT_FALSE(memory_module_name(root.path())) << "the table is not readable";
    write_file(entries / "17-0/raw", memory_device(0, "Empty", "slot"));
    write_file(entries / "17-1/raw", memory_device(16384, "Kingston", "KF432C16BB/16 "));
    write_file(entries / "17-2/raw", memory_device(16384, "Other", "module"));
    write_file(entries / "16-0/raw", memory_device(16384, "Not", "a module"));
    EXPECT_EQ(memory_module_name(root.path()), "Kingston KF432C16BB/16 ");

    write_file(entries / "17-1/raw", std::string("\x11\x05", 2)); // cut short
    write_file(entries / "17-2/raw", memory_device(8192, "Other", "module").substr(0, 0x20));
    EXPECT_FALSE(memory_module_name(root.path()));
}

TEST(ProcessTable, NamesAWindowsProgramUnderWineByItsWindowsPath) {
    const TempDir proc;
    const auto process = [&](const char* pid, const std::string& command_line, const char* exe) {
        write_file(proc.path() / pid / "cmdline", command_line);
        if (exe != nullptr) {
            std::filesystem::create_symlink(exe, proc.path() / pid / "exe");
        }
    };
    process("20", "C:\\Games\\TL\\Binaries\\TL.exe\0-windowed\0"s, "/usr/bin/wine64-preloader");
    process("21", "/opt/game/game.bin\0"s, "/opt/game/game.bin");
    process("22", "relative\\looking.exe\0"s, "/usr/bin/tool");
    process("23", "", nullptr);
    const ProcessTable table(proc.path());
    EXPECT_EQ(table.program_image_name(20), "TL.exe");
    EXPECT_EQ(table.program_image_name(21), "game.bin");
    EXPECT_EQ(table.program_image_name(22), "tool") << "only a path with a drive letter is a Windows path";
    EXPECT_EQ(table.program_image_name(23), "");
    EXPECT_EQ(table.program_image_name(99), "");
}

TEST(DesktopMonitors, AWindowBelongsToTheMonitorHoldingMostOfIt) {
    const std::vector<Monitor> monitors{{{0, 0, 1920, 1080}, false}, {{1920, 0, 4480, 1440}, true}};
    struct Case {
        const char* what;
        ScreenRect window;
        ScreenRect monitor;
    };
    const Case cases[] = {
        {"inside the left one", {100, 100, 900, 700}, monitors[0].rect},
        {"covering the right one", monitors[1].rect, monitors[1].rect},
        {"mostly on the right one", {1800, 0, 2600, 600}, monitors[1].rect},
        {"on none: the primary", {-5000, -5000, -4000, -4000}, monitors[1].rect},
        {"no window: the primary", {}, monitors[1].rect},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monitor_of(c.window, monitors), c.monitor) << c.what;
    }
    EXPECT_EQ(monitor_of({0, 0, 10, 10}, {{{0, 0, 800, 600}, false}, {{800, 0, 1600, 600}, false}})->left, 0);
    EXPECT_EQ(monitor_of({-10, -10, -5, -5}, {{{800, 0, 1600, 600}, false}, {{0, 0, 800, 600}, false}})->left,
              800)
        << "without a primary, the first";
    EXPECT_FALSE(monitor_of({0, 0, 10, 10}, {}));
}

} // namespace
} // namespace platform

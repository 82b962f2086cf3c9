/*
 * Checks the functions that read processor, graphics, memory and process figures, and the one that
 * picks a window's monitor. The readers take their root folder as an argument, so the tests lay
 * out small files in a temporary directory in the shape of /proc and /sys and compare the results
 * with known numbers. The monitor test needs only rectangles. The graphics clock is tested first
 * for one card at a time, then with two cards where a game's DRM usage decides which one counts.
 */
#include "platform/desktop_windows.h"
#include "platform/gpu_clock.h"
#include "platform/processes.h"
#include "platform/system_figures.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace platform {
namespace {

using testing_support::TempDir;
using namespace std::string_literals;

using testing_support::write_file;

TEST(SystemFigures, ReadsTheProcessorsNameTimesAndClock) {
    const TempDir root;
    // With nothing to read, the name is an empty string, while the figures have no value at all
    // and so cannot be taken for a real 0.
    EXPECT_EQ(cpu_model_name(root.path()), "") << "no cpuinfo";
    EXPECT_FALSE(cpu_times(root.path()));
    EXPECT_FALSE(cpu_frequency_mhz(root.path()));

    // The name is repeated for each processor. The first one counts, without the spaces around it.
    write_file(root.path() / "cpuinfo", "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                        "model name\t:  Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz \n"
                                        "processor\t: 1\nmodel name\t: second\n");
    EXPECT_EQ(cpu_model_name(root.path()), "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz");

    // user nice system idle iowait irq softirq steal guest guest_nice
    write_file(root.path() / "stat", "cpu  300 10 90 500 100 0 0 0 40 0\ncpu0 1 1 1 1 1 1 1 1\n");
    const auto before = cpu_times(root.path());
    ASSERT_TRUE(before);
    // The total is 300 + 10 + 90 + 500 + 100. The 40 of guest time is left out because the kernel
    // already counts it in user time, and adding it would count it twice. Busy is the total less
    // 500 idle and 100 I/O wait.
    EXPECT_EQ(before->total, 1000U);
    EXPECT_EQ(before->busy, 400U) << "idle and I/O wait are not busy; guest time is in user time";
    write_file(root.path() / "stat", "cpu  450 10 140 800 100 0 0 0 0 0\n");
    const auto after = cpu_times(root.path());
    ASSERT_TRUE(after);
    // The second reading has a total of 1500 and 600 busy, so 200 of the 500 units passed were
    // busy, which is 40 percent.
    EXPECT_EQ(cpu_usage_percent(*before, *after), 40);
    // Two equal readings would mean dividing by zero, so there is no value.
    EXPECT_FALSE(cpu_usage_percent(*after, *after)) << "no time passed";
    write_file(root.path() / "stat", "intr 1 2 3\n");
    EXPECT_FALSE(cpu_times(root.path()));

    write_file(root.path() / "devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "3600000\n");
    write_file(root.path() / "devices/system/cpu/cpu1/cpufreq/scaling_cur_freq", "800000\n");
    write_file(root.path() / "devices/system/cpu/cpu2/cpufreq/scaling_cur_freq", "garbage\n");
    write_file(root.path() / "devices/system/cpu/cpufreq/policy0/scaling_cur_freq", "1\n");
    // The mean of the processors that could be read: (3600000 + 800000) / 2 kHz is 2200 MHz. The
    // garbage of cpu2 is not counted as 0, and the policy0 folder is not a processor.
    EXPECT_EQ(cpu_frequency_mhz(root.path()), 2200);
}

TEST(SystemFigures, NamesTheGraphicsAdaptersFromThePciIdList) {
    const TempDir root;
    const auto sys = root.path() / "sys";
    const auto list = root.path() / "pci.ids";
    // Vendors start at the margin, devices after one tab and subsystems after two. Device 2484 is
    // listed under both vendors, so a device has to be looked up inside its vendor's block.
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
    // A connector and a render node sit beside the cards. Neither is an adapter, so three are
    // expected: card0, card1 and card2.
    card("card0-HDMI-A-1", "0x10de\n", "0x2484\n");
    std::filesystem::create_directories(sys / "class/drm/renderD128");
    std::filesystem::create_directories(sys / "class/drm/card2"); // not on PCI

    // The first list does not exist and is passed over for the next one.
    const auto adapters = graphics_adapters(sys, {root.path() / "missing", list});
    ASSERT_EQ(adapters.size(), 3U);
    EXPECT_EQ(adapters[0].id, 0U);
    EXPECT_EQ(adapters[0].vendor, 0x10deU);
    EXPECT_EQ(adapters[0].name, "NVIDIA Corporation GA104 [GeForce RTX 3070]");
    EXPECT_EQ(adapters[1].name, "GPU") << "a device the list does not name";
    EXPECT_EQ(adapters[1].vendor, 0x8086U);
    // A card without ID files is still listed, with vendor 0 and the general name.
    EXPECT_EQ(adapters[2].vendor, 0U);
    EXPECT_EQ(adapters[2].name, "GPU");
    EXPECT_EQ(graphics_adapters(sys, {})[0].name, "GPU") << "no list installed";
    EXPECT_TRUE(graphics_adapters(root.path() / "none").empty());
}

// A type 17 structure of 0x28 bytes with the given size word, manufacturer string 1 and part
// number string 2.
std::string memory_device(unsigned size, const std::string& manufacturer, const std::string& part) {
    // The fixed part is filled by offset and the strings follow it. Fields not set here stay zero.
    std::string raw(0x28, '\0');
    raw[0] = 17;
    raw[1] = 0x28;
    // The size word is little-endian: 16384 is 0x4000, stored as 00 and then 40.
    raw[0x0C] = static_cast<char>(size & 0xFFU);
    raw[0x0D] = static_cast<char>(size >> 8U);
    // Strings are referred to by their position after the fixed part, counted from 1.
    raw[0x17] = 1;
    raw[0x1A] = 2;
    // Each string ends with a null, and one more null ends the whole set.
    return raw + manufacturer + '\0' + part + '\0' + '\0';
}

TEST(SystemFigures, NamesTheFirstFittedMemoryModule) {
    const TempDir root;
    const auto entries = root.path() / "firmware/dmi/entries";
    EXPECT_FALSE(memory_module_name(root.path())) << "the table is not readable";
    // Size 0 means an empty slot, so this entry is passed over despite its strings.
    write_file(entries / "17-0/raw", memory_device(0, "Empty", "slot"));
    write_file(entries / "17-1/raw", memory_device(16384, "Kingston", "KF432C16BB/16 "));
    write_file(entries / "17-2/raw", memory_device(16384, "Other", "module"));
    // The folder name marks another type of structure. The last check, where no usable module is
    // left, shows that this entry is not picked up.
    write_file(entries / "16-0/raw", memory_device(16384, "Not", "a module"));
    EXPECT_EQ(memory_module_name(root.path()), "Kingston KF432C16BB/16 ");

    // Only a type and a length byte, without the fields they announce. The explicit count of 2
    // sets how much is written.
    write_file(entries / "17-1/raw", std::string("\x11\x05", 2)); // cut short
    // Cut to 32 bytes although the structure gives its length as 40, so its strings are missing.
    write_file(entries / "17-2/raw", memory_device(8192, "Other", "module").substr(0, 0x20));
    EXPECT_FALSE(memory_module_name(root.path()));
}

TEST(ProcessTable, NamesAWindowsProgramUnderWineByItsWindowsPath) {
    const TempDir proc;
    // The exe link may point to a program that this machine does not have. Creating a symlink does
    // not need its target, so the name has to come from the link's text.
    const auto process = [&](const char* pid, const std::string& command_line, const char* exe) {
        write_file(proc.path() / pid / "cmdline", command_line);
        if (exe != nullptr) {
            std::filesystem::create_symlink(exe, proc.path() / pid / "exe");
        }
    };
    // Arguments are separated by nulls. The s suffix keeps them, where a plain literal would end
    // at the first one.
    process("20", "C:\\Games\\TL\\Binaries\\TL.exe\0-windowed\0"s, "/usr/bin/wine64-preloader");
    process("21", "/opt/game/game.bin\0"s, "/opt/game/game.bin");
    process("22", "relative\\looking.exe\0"s, "/usr/bin/tool");
    process("23", "", nullptr);
    const ProcessTable table(proc.path());
    EXPECT_EQ(table.program_image_name(20), "TL.exe");
    EXPECT_EQ(table.program_image_name(21), "game.bin");
    EXPECT_EQ(table.program_image_name(22), "tool") << "only a path with a drive letter is a Windows path";
    // A process with neither a command line nor an exe link gives an empty name, just as one that
    // does not exist.
    EXPECT_EQ(table.program_image_name(23), "");
    EXPECT_EQ(table.program_image_name(99), "");
}

TEST(DesktopMonitors, AWindowBelongsToTheMonitorHoldingMostOfIt) {
    // The right-hand monitor is the primary one, so a fallback to the primary cannot be confused
    // with a fallback to the first.
    const std::vector<Monitor> monitors{{{0, 0, 1920, 1080}, false}, {{1920, 0, 4480, 1440}, true}};
    struct Case {
        const char* what;
        ScreenRect window;
        ScreenRect monitor;
    };
    // The window across the edge runs from 1800 to 2600 and is 600 high: 120 x 600 = 72,000 pixels
    // lie on the left monitor and 680 x 600 = 408,000 on the right. It goes to the right one
    // although its left corner is on the other.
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
    // The first in the list is meant, not the leftmost: the monitor at 800 comes before the one at
    // 0.
    EXPECT_EQ(monitor_of({-10, -10, -5, -5}, {{{800, 0, 1600, 600}, false}, {{0, 0, 800, 600}, false}})->left,
              800)
        << "without a primary, the first";
    EXPECT_FALSE(monitor_of({0, 0, 10, 10}, {}));
}

// One card's folder as each driver lays it out, and the clock the kernel names there.
struct DriverShape {
    const char* name;
    std::function<void(const std::filesystem::path& card)> lay_out;
    // A number is the clock in MHz, 0 means the card is asleep, and no value means that the clock
    // cannot be told.
    std::optional<int> clock;
};

TEST(GpuClock, ReadsTheClockEachDriverNames) {
    const std::vector<DriverShape> shapes = {
        {"i915", [](const auto& card) { write_file(card / "gt_act_freq_mhz", "1150\n"); }, 1150},
        {"xe", [](const auto& card) { write_file(card / "device/tile0/gt0/freq0/act_freq", "1300\n"); },
         1300},
        {"amdgpu's marked level",
         [](const auto& card) {
             // The star marks the level in use. It is preferred to the hwmon reading beside it,
             // which would give 1795.
             write_file(card / "device/pp_dpm_sclk", "0: 500Mhz \n1: 1800Mhz *\n2: 2500Mhz \n");
             write_file(card / "device/hwmon/hwmon3/freq1_input", "1795000000\n");
         },
         1800},
        {"amdgpu in deep sleep",
         [](const auto& card) { write_file(card / "device/pp_dpm_sclk", "S: 19Mhz *\n0: 500Mhz \n"); }, 19},
        {"amdgpu's hwmon alone",
         [](const auto& card) { write_file(card / "device/hwmon/hwmon3/freq1_input", "2345678901\n"); },
         2345},
        {"amdgpu's levels unmarked, its hwmon",
         [](const auto& card) {
             // Without a star no level is the current one, so the hwmon file decides: 500000000 Hz
             // is 500 MHz.
             write_file(card / "device/pp_dpm_sclk", "0: 500Mhz \n1: 2500Mhz \n");
             write_file(card / "device/hwmon/hwmon0/freq1_input", "500000000\n");
         },
         500},
        {"asleep: not read",
         [](const auto& card) {
             // The clock file would give 900, so the expected 0 shows that the power status takes
             // precedence.
             write_file(card / "gt_act_freq_mhz", "900\n");
             write_file(card / "device/power/runtime_status", "suspended\n");
         },
         0},
        {"awake",
         [](const auto& card) {
             write_file(card / "gt_act_freq_mhz", "900\n");
             write_file(card / "device/power/runtime_status", "active\n");
         },
         900},
        {"no driver that names it", [](const auto& card) { write_file(card / "device/vendor", "0x10de\n"); },
         std::nullopt},
        // A directory where the file should be cannot be read, whoever runs the test.
        {"unreadable",
         [](const auto& card) { std::filesystem::create_directories(card / "gt_act_freq_mhz"); },
         std::nullopt},
        {"not a number", [](const auto& card) { write_file(card / "gt_act_freq_mhz", "fast\n"); },
         std::nullopt},
        {"amdgpu's level without its unit",
         [](const auto& card) { write_file(card / "device/pp_dpm_sclk", "0: 500 *\n"); }, std::nullopt},
    };
    for (const auto& shape : shapes) {
        // Each shape gets a fresh folder, so files of one driver cannot answer for the next.
        const TempDir sys;
        shape.lay_out(sys.path() / "class/drm/card1");
        EXPECT_EQ(gpu_clock_mhz(1, sys.path()), shape.clock) << shape.name;
        EXPECT_EQ(gpu_clock_mhz(0, sys.path()), std::nullopt) << shape.name << ": a card that is not there";
    }
}

// An integrated i915 card0 and an amdgpu card1; a game whose busiest DRM client is on the second.
struct TwoAdapters {
    // The root has to be declared before the two paths, because members are initialised in order
    // of declaration and both paths are made from it.
    TempDir root;
    std::filesystem::path proc = root.path() / "proc";
    std::filesystem::path sys = root.path() / "sys";

    TwoAdapters() {
        write_file(sys / "class/drm/card0/gt_act_freq_mhz", "350\n");
        write_file(sys / "class/drm/card0/device/uevent", "DRIVER=i915\nPCI_SLOT_NAME=0000:00:02.0\n");
        write_file(sys / "class/drm/card1/device/pp_dpm_sclk", "0: 700Mhz *\n1: 2400Mhz \n");
        write_file(sys / "class/drm/card1/device/uevent", "DRIVER=amdgpu\nPCI_SLOT_NAME=0000:03:00.0\n");
        // The client's engine time is what makes an adapter busy: 900,000 ns for the i915 here.
        write_file(proc / "4242/fdinfo/5", "pos:\t0\ndrm-driver:\ti915\ndrm-pdev:\t0000:00:02.0\n"
                                           "drm-client-id:\t7\ndrm-engine-render:\t900000 ns\n");
        // Two descriptors of one client count once: 2 x 600,000 would outweigh the i915 adapter.
        for (const char* fd : {"6", "7"}) {
            write_file(proc / "4242/fdinfo" / fd, "drm-driver:\tamdgpu\ndrm-pdev:\t0000:03:00.0\n"
                                                  "drm-client-id:\t9\ndrm-engine-gfx:\t600000 ns\n");
        }
    }
};

TEST(GpuClock, FindsTheAdapterAGameDrawsOn) {
    const TwoAdapters machine;
    EXPECT_EQ(adapter_address(0, machine.sys), "0000:00:02.0");
    EXPECT_EQ(adapter_address(2, machine.sys), std::nullopt);
    // 900,000 ns on the i915 against 600,000 on the amdgpu, whose two descriptors share client 9.
    EXPECT_EQ(drawing_adapter_address(4242, machine.proc), "0000:00:02.0")
        << "the busiest adapter, each client once";
    EXPECT_EQ(drawing_adapter_address(1, machine.proc), std::nullopt) << "no such process";

    // A second client on the amdgpu brings it to 600,000 + 5,000,000 ns, so the drawing adapter
    // changes.
    write_file(machine.proc / "4242/fdinfo/8", "drm-driver:\tamdgpu\ndrm-pdev:\t0000:03:00.0\n"
                                               "drm-client-id:\t10\ndrm-engine-gfx:\t5000000 ns\n");
    EXPECT_EQ(drawing_adapter_address(4242, machine.proc), "0000:03:00.0");
    // Card 0 is listed first, but the game draws on card 1, whose starred level is 700.
    EXPECT_EQ(shown_gpu_clock_mhz({0, 1}, 4242, machine.proc, machine.sys), 700) << "the game's adapter";
    EXPECT_EQ(shown_gpu_clock_mhz({0, 1}, 0, machine.proc, machine.sys), 350) << "no game: the first listed";
    EXPECT_EQ(shown_gpu_clock_mhz({0, 1}, 77, machine.proc, machine.sys), 350)
        << "a game without DRM clients";
    EXPECT_EQ(shown_gpu_clock_mhz({0}, 4242, machine.proc, machine.sys), 350) << "its adapter not listed";
    EXPECT_EQ(shown_gpu_clock_mhz({}, 0, machine.proc, machine.sys), std::nullopt);

    // The game's adapter names no clock: another adapter's would not be the game's.
    std::filesystem::remove(machine.sys / "class/drm/card1/device/pp_dpm_sclk");
    EXPECT_EQ(shown_gpu_clock_mhz({0, 1}, 4242, machine.proc, machine.sys), std::nullopt);
    // Without a game the list is tried in order: card 1 no longer names a clock, so card 0 answers
    // with 350.
    EXPECT_EQ(shown_gpu_clock_mhz({1, 0}, 0, machine.proc, machine.sys), 350) << "the first that names one";
}

} // namespace
} // namespace platform

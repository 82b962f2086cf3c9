#include "platform/autostart.h"
#include "platform/loaded_symbols.h"
#include "platform/machine_info.h"
#include "platform/network_adapters.h"
#include "testing/gtest_capability.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using testing_support::TempDir;

using testing_support::write_file;

TEST(LoadedSymbols, FindsOnlyWhatIsAlreadyLoaded) {
    EXPECT_NE(find_loaded_symbol("libc.so.6", "getpid"), nullptr);
    EXPECT_EQ(find_loaded_symbol("libc.so.6", "no_such_function_here"), nullptr);
    EXPECT_EQ(find_loaded_symbol("ntdll", "NtQuerySystemInformation"), nullptr);
    // On the system but never loaded by this program: the look-up must not load it.
    if (std::filesystem::exists("/lib/x86_64-linux-gnu/libBrokenLocale.so.1")) {
        EXPECT_EQ(find_loaded_symbol("libBrokenLocale.so.1", "__ctype_get_mb_cur_max"), nullptr);
        std::ifstream maps("/proc/self/maps");
        const std::string mapped((std::istreambuf_iterator<char>(maps)), {});
        EXPECT_EQ(mapped.find("libBrokenLocale"), std::string::npos);
    }
}

TEST(MachineInfo, ReadsTheFirmwareNamesAndLibraryVersions) {
    const TempDir dir;
    write_file(dir.path() / "dmi" / "product_name", "VirtualBox\n");
    write_file(dir.path() / "dmi" / "sys_vendor", "innotek GmbH\n");
    const auto identity = machine_identity(dir.path() / "dmi");
    EXPECT_EQ(identity.model, "VirtualBox");
    EXPECT_EQ(identity.manufacturer, "innotek GmbH");
    EXPECT_TRUE(machine_identity(dir.path() / "none").model.empty());

    write_file(dir.path() / "libquorvel.so.5.19.1", "");
    std::filesystem::create_symlink("libquorvel.so.5.19.1", dir.path() / "libquorvel.so");
    using Version = std::array<unsigned, 4>;
    EXPECT_EQ(shared_library_version(dir.path() / "libquorvel.so"), (Version{5, 19, 1, 0}));
    for (const char* name : {"libplain.so", "libodd.so.1.x", "libmany.so.1.2.3.4.5", "libtrail.so.1."}) {
        write_file(dir.path() / name, "");
        EXPECT_FALSE(shared_library_version(dir.path() / name).has_value()) << name;
    }
    write_file(dir.path() / "libfour.so.1.2.3.4", "");
    EXPECT_EQ(shared_library_version(dir.path() / "libfour.so.1.2.3.4"), (Version{1, 2, 3, 4}));
    EXPECT_FALSE(shared_library_version(dir.path() / "libmissing.so.1").has_value());

    const auto vendor = hypervisor_vendor();
    EXPECT_TRUE(vendor.empty() || vendor.size() == 12) << vendor;
}

class AdapterTree : public ::testing::Test {
protected:
    // In the tree and among the namespace's links.
    void adapter(const std::string& name, const std::string& address, int index, bool device,
                 const char* driver = nullptr) {
        links.push_back({index, name, address});
        const auto dir = tree.path() / "net" / name;
        write_file(dir / "address", address + "\n");
        write_file(dir / "ifindex", std::to_string(index) + "\n");
        if (device) {
            std::filesystem::create_directories(tree.path() / "devices" / name);
            std::filesystem::create_directory_symlink(tree.path() / "devices" / name, dir / "device");
            if (driver != nullptr) {
                std::filesystem::create_directories(tree.path() / "drivers" / driver);
                std::filesystem::create_directory_symlink(tree.path() / "drivers" / driver,
                                                          tree.path() / "devices" / name / "driver");
            }
        }
    }
    [[nodiscard]] AdapterDirectory directory() const {
        return AdapterDirectory(tree.path() / "net", tree.path() / "udev", [this] { return links; });
    }
    TempDir tree;
    std::vector<NamespaceLink> links;
};

TEST_F(AdapterTree, ListsInterfacesWithADeviceAndNamesTheirProducts) {
    adapter("lo", "00:00:00:00:00:00", 1, false);
    adapter("enp3s0", "3c:7c:3f:1a:2b:0c", 2, true, "r8169");
    adapter("wlp4s0", "a0:b1:c2:d3:e4:f5", 3, true, "iwlwifi");
    adapter("wwan0", "00:00:00:00:00:00", 4, true);
    adapter("br0", "3c:7c:3f:1a:2b:0d", 5, false);
    write_file(tree.path() / "udev" / "n2",
               "I:123\nE:ID_MODEL_ID=0x8168\nE:ID_MODEL_FROM_DATABASE=RTL8111/8168 PCI Express Gigabit\n");
    write_file(tree.path() / "udev" / "n4", "E:ID_MODEL=Modem_Model\n");

    const AdapterDirectory directory = this->directory();
    std::string error;
    const auto names = directory.physical_names(error);
    ASSERT_TRUE(names.has_value()) << error;
    EXPECT_EQ(*names, (std::vector<std::string>{"enp3s0", "wlp4s0", "wwan0"}));
    const std::vector<PhysicalAdapter> expected{
        {"enp3s0", "RTL8111/8168 PCI Express Gigabit", "3C:7C:3F:1A:2B:0C"},
        {"wlp4s0", "iwlwifi", "A0:B1:C2:D3:E4:F5"},
        {"wwan0", "Modem_Model", ""},
    };
    for (const auto& adapter : expected) {
        EXPECT_EQ(directory.read(adapter.name, error), adapter) << error;
    }
    EXPECT_FALSE(directory.read("gone0", error).has_value());
    EXPECT_NE(error.find("gone0"), std::string::npos);
    EXPECT_FALSE(AdapterDirectory(tree.path() / "missing").physical_names(error).has_value());
}

// A development run's closed world: its own network namespace under the machine's /sys, which
// shows the machine's devices. Only what our namespace has, under the same index, counts.
TEST_F(AdapterTree, LeavesOutTheDevicesOfAnotherNamespacesDirectory) {
    adapter("enp3s0", "3c:7c:3f:1a:2b:0c", 2, true, "r8169");
    adapter("eth0", "52:54:00:12:34:56", 3, true, "virtio_net");
    write_file(tree.path() / "net" / "uplink" / "ifindex", "7\n");
    // Ours: loopback, a veth end the directory does not show, and an eth0 of another index.
    links = {{1, "lo", ""},
             {2, "enp3s0", "3C:7C:3F:1A:2B:0C"},
             {9, "uplink", "02:00:00:00:00:01"},
             {5, "eth0", "02:00:00:00:00:02"}};
    std::string error;
    const auto names = directory().physical_names(error);
    ASSERT_TRUE(names.has_value()) << error;
    EXPECT_EQ(*names, (std::vector<std::string>{"enp3s0"}));
    EXPECT_FALSE(directory().read("eth0", error).has_value());
    EXPECT_NE(error.find("another network namespace"), std::string::npos) << error;
    EXPECT_FALSE(directory().read("wlan9", error).has_value());
    EXPECT_NE(error.find("no network device of this network namespace"), std::string::npos) << error;
    // The namespace's own figures, not the directory's.
    EXPECT_EQ(directory().read("enp3s0", error), (PhysicalAdapter{"enp3s0", "r8169", "3C:7C:3F:1A:2B:0C"}))
        << error;
}

TEST(SetInterfaceUp, SwitchesAnInterfaceInANamespaceOfItsOwn) {
    EXPECT_EQ(set_interface_up("no-such-if0", false), ENODEV);
    EXPECT_EQ(set_interface_up(std::string(IFNAMSIZ, 'x'), true), ENODEV);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A network namespace of its own: its loopback is not the machine's.
        if (::unshare(CLONE_NEWNET) != 0) {
            ::_exit(77);
        }
        const auto flags = [] {
            ifreq request{};
            std::strcpy(request.ifr_name, "lo");
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            ::ioctl(fd, SIOCGIFFLAGS, &request);
            ::close(fd);
            return request.ifr_flags;
        };
        if (set_interface_up("lo", true) != 0 || (flags() & IFF_UP) == 0) {
            ::_exit(1);
        }
        if (set_interface_up("lo", false) != 0 || (flags() & IFF_UP) != 0) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no right to make a network namespace";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(AutostartDirectory, WritesReadsBackAndRemovesAnEntry) {
    const TempDir config;
    const AutostartDirectory autostart(config.path());
    const AutostartEntry entry{"Quorvel",
                               "/opt/Quorvel Games/bin/Quorvel",
                               {"--minimized", "100%", "a \"quoted\" $HOME `x` \\ path", ""},
                               "/opt/Quorvel Games/bin"};
    EXPECT_FALSE(autostart.exists("Quorvel-1000"));
    ASSERT_EQ(autostart.write("Quorvel-1000", entry), 0);
    EXPECT_TRUE(autostart.exists("Quorvel-1000"));

    const auto file = config.path() / "autostart" / "Quorvel-1000.desktop";
    std::ifstream stream(file);
    const std::string text((std::istreambuf_iterator<char>(stream)), {});
    EXPECT_EQ(text.rfind("[Desktop Entry]\nType=Application\n", 0), 0U) << text;
    EXPECT_NE(text.find("\nExec=\"/opt/Quorvel Games/bin/Quorvel\" --minimized 100%% "), std::string::npos)
        << text;
    EXPECT_EQ(std::filesystem::status(config.path() / "autostart").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    AutostartEntry read;
    ASSERT_EQ(autostart.read("Quorvel-1000", read), 0);
    EXPECT_EQ(read, entry);

    ASSERT_EQ(autostart.write("Quorvel-1000", {"Quorvel", "/usr/bin/quorvel", {}, ""}), 0) << "replaces";
    ASSERT_EQ(autostart.read("Quorvel-1000", read), 0);
    EXPECT_EQ(read, (AutostartEntry{"Quorvel", "/usr/bin/quorvel", {}, ""}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config.path() / "autostart"), {}), 1);

    EXPECT_EQ(autostart.remove("Quorvel-1000"), 0);
    EXPECT_FALSE(autostart.exists("Quorvel-1000"));
    EXPECT_EQ(autostart.remove("Quorvel-1000"), 0) << "removing a missing entry is no error";
    EXPECT_EQ(autostart.read("Quorvel-1000", read), ENOENT);
}

TEST(AutostartDirectory, RefusesBadIdentifiersDamagedEntriesAndReportsWriteFailures) {
    const TempDir config;
    const AutostartDirectory autostart(config.path());
    const AutostartEntry entry{"Quorvel", "/usr/bin/quorvel", {}, ""};
    for (const char* id : {"", ".", "..", "../escape", "a/b"}) {
        EXPECT_EQ(autostart.write(id, entry), EINVAL) << id;
        EXPECT_EQ(autostart.remove(id), EINVAL) << id;
        EXPECT_FALSE(autostart.exists(id)) << id;
    }
    EXPECT_EQ(autostart.write("x", {"Quorvel", "", {}, ""}), EINVAL) << "no program";

    for (const char* damaged : {"[Desktop Entry]\nName=x\n", "[Desktop Entry]\nExec=\"/bin/unterminated\n",
                                "[Desktop Entry]\nExec=/bin/x %u\n", "[Desktop Entry]\nExec=/bin/x \\q\n",
                                "[Other]\nExec=/bin/x\n"}) {
        write_file(config.path() / "autostart" / "damaged.desktop", damaged);
        AutostartEntry read;
        EXPECT_EQ(autostart.read("damaged", read), EBADMSG) << damaged;
    }

    const TempDir blocked;
    write_file(blocked.path() / "autostart", "a file where the directory should be");
    EXPECT_NE(AutostartDirectory(blocked.path()).write("Quorvel-1000", entry), 0);
}

} // namespace
} // namespace platform

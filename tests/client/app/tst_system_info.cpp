#include "client/app/network_adapters.h"
#include "client/app/system_info.h"
#include "platform/fakes/fake_wmi.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

using client_test::CapturedLog;
using client_test::thrown_text;
using quorvel::LogLevel;

namespace {

void system_info_write_file(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace

class SystemInfoTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void virtualMachineTestsRunInOrder_data() {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<uint>("code");
        QTest::newRow("Hyper-V signature") << "Microsoft Hv"
                                           << "VirtualBox"
                                           << "" << 2U;
        QTest::newRow("VMware signature") << "VMwareVMware"
                                          << ""
                                          << "" << 2U;
        QTest::newRow("Xen signature") << "XenVMMXenVMM"
                                       << ""
                                       << "" << 2U;
        QTest::newRow("KVM is not in the list") << "KVMKVMKVM\0\0\0"
                                                << "Standard PC"
                                                << "QEMU" << 0U;
        QTest::newRow("VirtualBox guest") << ""
                                          << "VirtualBox"
                                          << "innotek GmbH" << 3U;
        QTest::newRow("Hyper-V guest") << ""
                                       << "Virtual Machine"
                                       << "Microsoft Corporation" << 4U;
        QTest::newRow("Surface") << ""
                                 << "Surface Pro"
                                 << "Microsoft Corporation" << 0U;
        QTest::newRow("VMware guest") << ""
                                      << "VMware7,1"
                                      << "VMware, Inc." << 4U;
        QTest::newRow("ordinary computer") << ""
                                           << "OptiPlex 7090"
                                           << "Dell Inc." << 0U;
    }

    void virtualMachineTestsRunInOrder() {
        QFETCH(QString, vendor);
        QFETCH(QString, model);
        QFETCH(QString, manufacturer);
        QFETCH(uint, code);
        QCOMPARE(quorvel::virtual_machine_test(vendor.toStdString(), model.toStdString(),
                                               manufacturer.toStdString()),
                 code);
        const auto own = quorvel::is_virtual_machine();
        QVERIFY(own == 0 || own == 2 || own == 3 || own == 4);
    }

    void fileVersionsComeFromVersionedLibraryNames() {
        QTemporaryDir dir;
        const std::filesystem::path root = dir.path().toStdString();
        system_info_write_file(root / "libquorvel.so.5.19.1", "");
        std::filesystem::create_symlink("libquorvel.so.5.19.1", root / "libquorvel.so");
        QCOMPARE(quorvel::file_version((root / "libquorvel.so").u16string()), std::string("5.19.1.0"));
        system_info_write_file(root / "Quorvel", "");
        QVERIFY(quorvel::file_version((root / "Quorvel").u16string()).empty());
        QVERIFY(quorvel::file_product_name((root / "Quorvel").u16string()).isEmpty());
        QCOMPARE(quorvel::system_drive_letter(), u'\0');
        QVERIFY(quorvel::is_64bit_os());
    }

    void securityProductsComeFromTheSecurityCentre() {
        platform::wmi::FakeWmi wmi;
        wmi.answers[u"SELECT displayName FROM AntiVirusProduct"] = {
            0, {platform::wmi::Object{{{u"displayName", std::u16string(u"Defender")}}}}};
        wmi.answers[u"SELECT displayName FROM FirewallProduct"] = {};
        QCOMPARE(quorvel::antivirus_product_name(wmi.connector()), QStringLiteral("Defender"));
        QVERIFY(quorvel::firewall_product_name(wmi.connector()).isEmpty());
        QVERIFY(wmi.namespaces ==
                (std::vector<std::u16string>{u"ROOT\\SecurityCenter2", u"ROOT\\SecurityCenter2"}));
        QCOMPARE(thrown_text([] { static_cast<void>(quorvel::antivirus_product_name()); }),
                 std::string("WMI is not available on this platform"));
        QCOMPARE(thrown_text([] { static_cast<void>(quorvel::firewall_product_name()); }),
                 std::string("WMI is not available on this platform"));
    }

    void physicalAdaptersAreListedAndUnreadableOnesSkipped() {
        QTemporaryDir dir;
        const std::filesystem::path root = dir.path().toStdString();
        const auto adapter = [&](const std::string& name, const std::string& address, bool readable) {
            system_info_write_file(root / "net" / name / "ifindex", "2\n");
            if (readable) {
                system_info_write_file(root / "net" / name / "address", address + "\n");
            }
            std::filesystem::create_directories(root / "devices" / name);
            std::filesystem::create_directory_symlink(root / "devices" / name,
                                                      root / "net" / name / "device");
        };
        adapter("eth0", "3c:7c:3f:1a:2b:0c", true);
        adapter("eth1", "", false);
        system_info_write_file(root / "udev" / "n2", "E:ID_MODEL_FROM_DATABASE=Ethernet Controller I225-V\n");
        // eth1's entry has another index than the namespace's link of that name.
        const auto links = [] {
            return std::vector<platform::NamespaceLink>{{2, "eth0", "3C:7C:3F:1A:2B:0C"}, {3, "eth1", ""}};
        };
        const platform::AdapterDirectory directory(root / "net", root / "udev", links);
        const auto adapters = quorvel::physical_network_adapters(directory);
        QVERIFY((adapters == std::vector<quorvel::NetworkAdapterInfo>{
                                 {u"eth0", u"Ethernet Controller I225-V", u"3C:7C:3F:1A:2B:0C"}}));
        // Not a device of this namespace: left out, as nothing to complain of.
        QVERIFY(log->texts(LogLevel::error).empty());

        log->clear();
        QVERIFY(quorvel::physical_network_adapters(platform::AdapterDirectory(root / "none")).empty());
        QCOMPARE(log->texts(LogLevel::error).size(), std::size_t{1});
        QVERIFY(log->texts(LogLevel::error)[0].starts_with("Cannot list the network adapters: "));

        log->clear();
        system_info_write_file(root / "empty" / ".keep", "");
        QVERIFY(quorvel::physical_network_adapters(platform::AdapterDirectory(root / "empty")).empty());
        QVERIFY(log->lines().empty());
    }

    void switchingAnUnknownAdapterRaises() {
        QCOMPARE(thrown_text([] { quorvel::set_network_adapter_enabled(u"no-such-if0", true); }),
                 std::string("Cannot execute method: 0x00000013"));
    }
};

QTEST_GUILESS_MAIN(SystemInfoTest)
#include "tst_system_info.moc"

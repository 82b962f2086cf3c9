/*
 * Checks how the program reads and switches Energy-Efficient Ethernet, on made-up adapters.
 * Machine turns a list of adapters into a temporary directory tree plus a fake driver switch, and
 * the functions under test take both. The log is captured as well, because it is the only place
 * that shows which adapters were visited and which failures were passed over. The query for the
 * state and the switch skip virtual adapters, while the query for support asks those too.
 */
#include "client/pcboost/energy_efficient_ethernet.h"
#include "platform/fakes/fake_energy_efficient_ethernet.h"
#include "platform/network_adapters.h"
#include "tests/client/app/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

using platform::EeeState;
using quorvel::LogLevel;
using Texts = std::vector<std::string>;

namespace {

enum class Driver { off, on, without_feature, failing };

// One adapter of the machine: its interface, hardware address (empty: none), product name and
// what its driver answers.
struct Adapter {
    std::string name;
    std::string mac;
    std::string product;
    Driver driver = Driver::off;
};
using Adapters = QList<Adapter>;

// Every adapter that has an address shares this one; the tests tell adapters apart by interface
// name.
const std::string adapter_mac = "3C:7C:3F:1A:2B:0C";

void write_file(const std::filesystem::path& path, const std::string& text) {
    // An output stream does not create missing directories, so the parents are made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The adapters as the kernel's network class directory and the device database list them, and
// their drivers.
class Machine {
public:
    // Adapters get the indexes 2, 3 and so on in list order, leaving out 1, which Linux gives to
    // the loopback. The first one, eth0 say, gets net/eth0/ifindex holding 2 and its product name
    // in udev/n2, so the index is what joins the two.
    explicit Machine(const Adapters& adapters) {
        int index = 2;
        for (const auto& adapter : adapters) {
            const auto dir = root / "net" / adapter.name;
            // A link of this program's namespace, which the tree shows under the same index.
            links.push_back({index, adapter.name, adapter.mac});
            write_file(dir / "ifindex", std::to_string(index) + "\n");
            // An adapter without an address still has the file, filled with zeros as the kernel
            // does for the loopback, while its entry in links stays empty.
            write_file(dir / "address", (adapter.mac.empty() ? "00:00:00:00:00:00" : adapter.mac) + "\n");
            std::filesystem::create_directories(root / "devices" / adapter.name);
            // In sysfs an interface backed by hardware has such a device link. Its target is made
            // just before, so the link does not dangle.
            std::filesystem::create_directory_symlink(root / "devices" / adapter.name, dir / "device");
            // The index moves on only here, after its last use in this round, so the link, the
            // ifindex file and this record agree.
            write_file(root / "udev" / ("n" + std::to_string(index++)),
                       "E:ID_MODEL_FROM_DATABASE=" + adapter.product + "\n");
            // In each state the first flag says whether the driver offers the feature and the
            // second whether it is on.
            switch (adapter.driver) {
            case Driver::off:
                eee.states[adapter.name] = {true, false};
                break;
            case Driver::on:
                eee.states[adapter.name] = {true, true};
                break;
            case Driver::without_feature:
                eee.states[adapter.name] = {false, false};
                // The missing feature is also set as a failure with this particular code, which
                // the queries and the switch must tell from a real fault such as the io_error
                // below.
                eee.failures[adapter.name] = std::make_error_code(std::errc::operation_not_supported);
                break;
            case Driver::failing:
                eee.failures[adapter.name] = std::make_error_code(std::errc::io_error);
                break;
            }
        }
        // With an empty list the loop creates nothing, and a missing directory counts as a failed
        // listing, not as a machine without adapters.
        std::filesystem::create_directories(root / "net");
    }

    [[nodiscard]] platform::AdapterDirectory directory() const {
        // The callback holds this, and the paths lie in the temporary directory, so the result
        // must not be used after its Machine is gone.
        return platform::AdapterDirectory(root / "net", root / "udev", [this] { return links; });
    }

    platform::FakeEeeSwitch eee;

private:
    // Declared before root, which is built from its path; the constructor body then needs both.
    // The tree is deleted together with the Machine.
    QTemporaryDir temp;
    std::filesystem::path root = temp.path().toStdString();
    std::vector<platform::NamespaceLink> links;
};

// The lines of one level that start so.
Texts starting(const Texts& lines, std::string_view prefix) {
    Texts found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.starts_with(prefix); });
    return found;
}

} // namespace

// Makes the type usable as a test data column. It has to stand outside the unnamed namespace, at
// global scope; Qt then knows the QList of it by itself.
Q_DECLARE_METATYPE(Adapter)
Q_DECLARE_METATYPE(Texts)

class EnergyEfficientEthernetTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    // QtTest runs this before each data row too, so the exact log comparisons see the lines of a
    // single row.
    void init() { log->clear(); }

    void virtualAdapters_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("isVirtual");
        QTest::newRow("wired card") << QString::fromStdString(adapter_mac) << "Ethernet Controller I225-V"
                                    << false;
        QTest::newRow("no hardware address") << ""
                                             << "Ethernet Controller I225-V" << true;
        // Each word is enough by itself, even though the adapter has a proper hardware address.
        for (const char* word : {"Virtual", "VPN", "Hyper-V", "Loopback", "Tunnel", "Bluetooth", "TAP"}) {
            QTest::addRow("marked by %s", word)
                << QString::fromStdString(adapter_mac) << QStringLiteral("Some %1 Adapter").arg(word) << true;
        }
        QTest::newRow("words in other case")
            << QString::fromStdString(adapter_mac) << "hyper-v virtual vpn tap adapter" << false;
        // The match ignores word boundaries, so a product name with TAP in capitals anywhere
        // inside it counts as virtual.
        QTest::newRow("word inside a word") << QString::fromStdString(adapter_mac) << "WinTAPx" << true;
    }

    void virtualAdapters() {
        QFETCH(QString, address);
        QFETCH(QString, product);
        QFETCH(bool, isVirtual);
        QCOMPARE(quorvel::is_virtual_adapter(address.toStdString(), product.toStdString()), isVirtual);
    }

    void enabledState_data() {
        // The walked column separates an adapter that was skipped from one that was asked and
        // found off, which the result alone cannot do.
        QTest::addColumn<Adapters>("adapters");
        QTest::addColumn<QString>("named"); // the product it is found on; empty: it is off
        QTest::addColumn<Texts>("walked");  // the adapters the walk logged, in order
        QTest::addColumn<Texts>("errors");  // at level Error
        const Adapter i225{"eth0", adapter_mac, "Ethernet Controller I225-V", Driver::off};
        const Adapter rtl{"eth1", adapter_mac, "RTL8111/8168 PCI Express Gigabit", Driver::on};
        QTest::newRow("no adapter") << Adapters{} << "" << Texts{} << Texts{};
        QTest::newRow("first off, second on")
            << Adapters{i225, rtl} << "RTL8111/8168 PCI Express Gigabit" << Texts{"eth0", "eth1"} << Texts{};
        QTest::newRow("all off") << Adapters{i225, {"eth1", adapter_mac, "RTL8111", Driver::off}} << ""
                                 << Texts{"eth0", "eth1"} << Texts{};
        // The virtual adapter is on, yet it is missing from the walked list: the filter comes
        // before the log line and before its state can count.
        QTest::newRow("virtual one on is ignored")
            << Adapters{i225, {"eth1", adapter_mac, "Hyper-V Virtual Ethernet Adapter", Driver::on}} << ""
            << Texts{"eth0"} << Texts{};
        QTest::newRow("words compared with exact case")
            << Adapters{{"eth1", adapter_mac, "hyper-v adapter", Driver::on}} << "hyper-v adapter"
            << Texts{"eth1"} << Texts{};
        QTest::newRow("no hardware address is ignored")
            << Adapters{{"eth0", "", "Ethernet Controller I225-V", Driver::on}} << "" << Texts{} << Texts{};
        // The failing adapter is in the walked list, so its line is logged even though its driver
        // then fails. The walk goes on to eth1, whose state decides the result.
        QTest::newRow("a failing adapter does not stop the walk")
            << Adapters{{"eth0", adapter_mac, "Ethernet Controller I225-V", Driver::failing}, rtl}
            << "RTL8111/8168 PCI Express Gigabit" << Texts{"eth0", "eth1"}
            << Texts{"[EEE] Cannot process network adapter: eth0: Input/output error"};
        // No error is expected here, unlike in the row above: a driver that lacks the feature is
        // an ordinary case.
        QTest::newRow("a driver without the feature is off, silently")
            << Adapters{i225, {"wlan0", adapter_mac, "Wireless AX200", Driver::without_feature}} << ""
            << Texts{"eth0", "wlan0"} << Texts{};
    }

    void enabledState() {
        QFETCH(Adapters, adapters);
        QFETCH(QString, named);
        QFETCH(Texts, walked);
        QFETCH(Texts, errors);
        Machine machine(adapters);
        QCOMPARE(quorvel::is_eee_enabled(machine.directory(), machine.eee), !named.isEmpty());
        const auto debug = log->texts(LogLevel::debug);
        Texts logged;
        const std::string_view found = "[EEE] Found physical network adapter: DeviceID: ";
        for (const auto& line : starting(debug, found)) {
            // Cuts out the text between the prefix and the product name. The prefix has 48
            // characters, so for eth0 the marker stands at 52 and 52 - 48 = 4 characters are
            // taken.
            logged.push_back(line.substr(found.size(), line.find(" | ProductName: ") - found.size()));
        }
        QCOMPARE(logged, walked);
        // The line names the product and not the interface, so it shows which adapter gave the
        // answer.
        QCOMPARE(starting(debug, "[EEE] Enabled at least for "),
                 named.isEmpty() ? Texts{}
                                 : Texts{"[EEE] Enabled at least for \"" + named.toStdString() + "\""});
        QCOMPARE(log->texts(LogLevel::error), errors);
    }

    void supportIsAskedOfEveryAdapter_data() {
        QTest::addColumn<Adapters>("adapters");
        QTest::addColumn<QString>("outcome"); // true, false or what is thrown
        QTest::addColumn<QString>("logged");  // at level Debug
        const Adapter wireless{"wlan0", adapter_mac, "Wireless AX200", Driver::without_feature};
        const Adapter failing{"eth0", adapter_mac, "Ethernet Controller I225-V", Driver::failing};
        // The adapter without the feature comes first, so the query has to go on past it to find
        // eth1.
        QTest::newRow("one offers it")
            << Adapters{wireless, {"eth1", adapter_mac, "RTL8111", Driver::off}} << "true"
            << "[EEE] Supported at least by eth1";
        // Here the virtual adapter counts, whereas enabledState ignores the same one.
        QTest::newRow("a virtual one counts")
            << Adapters{{"eth1", adapter_mac, "Hyper-V Virtual Ethernet Adapter", Driver::on}} << "true"
            << "[EEE] Supported at least by eth1";
        QTest::newRow("none offers it") << Adapters{wireless} << "false"
                                        << "[EEE] Not supported by any adapter";
        QTest::newRow("no adapter") << Adapters{} << "false"
                                    << "[EEE] Not supported by any adapter";
        QTest::newRow("a failing one does not hide another")
            << Adapters{failing, {"eth1", adapter_mac, "RTL8111", Driver::on}} << "true"
            << "[EEE] Supported at least by eth1";
        // The failure is raised only when no other adapter offers the feature, because the
        // question then stays open: eth0 might have offered it. In the row above, eth1 settles it.
        QTest::newRow("a failing one and none offering it")
            << Adapters{failing, wireless}
            << "Cannot read Energy-Efficient Ethernet of network adapter eth0: Input/output error"
            << "";
    }

    void supportIsAskedOfEveryAdapter() {
        QFETCH(Adapters, adapters);
        QFETCH(QString, outcome);
        QFETCH(QString, logged);
        Machine machine(adapters);
        // Stays empty when the call throws, which is how the comparison below chooses between the
        // answer and the text of the exception.
        QString answer;
        const auto thrown = client_test::thrown_text(
            [&] { answer = quorvel::is_eee_supported(machine.directory(), machine.eee) ? "true" : "false"; });
        QCOMPARE(answer.isEmpty() ? QString::fromStdString(thrown) : answer, outcome);
        QCOMPARE(log->texts(LogLevel::debug), logged.isEmpty() ? Texts{} : Texts{logged.toStdString()});
        // No error is logged even in the rows with a failing adapter: the failure is either passed
        // over or thrown to the caller.
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    // A listing that fails differs from an empty one: without adapters the query answers false,
    // here it throws. Switching, by contrast, returns false in both cases.
    void supportWithoutAnAdapterListRaises() {
        platform::FakeEeeSwitch eee;
        const auto thrown = client_test::thrown_text([&] {
            static_cast<void>(quorvel::is_eee_supported(platform::AdapterDirectory("/nonexistent"), eee));
        });
        QVERIFY2(thrown.starts_with("Cannot list the network adapters: /nonexistent"), thrown.c_str());
    }

    // Only the adapters the state query looks at are switched, each by its driver at once; the
    // others keep their setting, and one that fails is reported without stopping the rest.
    void switchingWritesEveryPhysicalAdapterThatIsNotVirtual() {
        // Four of the six must stay unwritten, each for its own reason: eth1 has a virtual product
        // name, eth2 no address, eth3 a failing driver and eth4 no such feature.
        Machine machine({{"eth0", adapter_mac, "Ethernet Controller I225-V", Driver::on},
                         {"eth1", adapter_mac, "Hyper-V Virtual Ethernet Adapter", Driver::on},
                         {"eth2", "", "Ethernet Controller I225-V", Driver::on},
                         {"eth3", adapter_mac, "RTL8111", Driver::failing},
                         {"eth4", adapter_mac, "Wireless AX200", Driver::without_feature},
                         {"eth5", adapter_mac, "RTL8111", Driver::on}});
        // Returns true although eth3 fails, so the result does not promise that every adapter was
        // switched; the log tells which one was not.
        QVERIFY(quorvel::set_eee_enabled(machine.directory(), machine.eee, false));
        using Writes = std::vector<std::pair<std::string, bool>>;
        QCOMPARE(machine.eee.writes, (Writes{{"eth0", false}, {"eth5", false}}));
        QVERIFY(machine.eee.states["eth1"].enabled && machine.eee.states["eth2"].enabled);
        // Only eth3 is reported. Having no such feature is no error when switching either, so eth4
        // leaves no line.
        QCOMPARE(log->texts(LogLevel::error),
                 Texts{"[EEE] Cannot process network adapter: eth3: Input/output error"});
        QCOMPARE(starting(log->texts(LogLevel::debug), "[EEE] Switched network adapter "),
                 (Texts{"[EEE] Switched network adapter eth0 off; its driver applies it without a restart",
                        "[EEE] Switched network adapter eth5 off; its driver applies it without a restart"}));

        log->clear();
        QVERIFY(quorvel::set_eee_enabled(machine.directory(), machine.eee, true));
        QCOMPARE(machine.eee.writes.back(), std::make_pair(std::string("eth5"), true));
        // The fake keeps what was written, so this reads back the effect of the switch and not
        // just the record of the calls.
        QVERIFY(quorvel::is_eee_enabled(machine.directory(), machine.eee));
    }

    void switchingWithoutAdaptersWritesNothing() {
        // With an empty list as with an unreadable one, false means that there was nothing to
        // switch, and no exception reaches the caller.
        for (const bool listable : {true, false}) {
            Machine machine({});
            const auto directory =
                listable ? machine.directory() : platform::AdapterDirectory("/nonexistent");
            QVERIFY(!quorvel::set_eee_enabled(directory, machine.eee, false));
            QVERIFY(machine.eee.writes.empty());
        }
    }

    // Every adapter then fails alike, and the switch still reports having run: the reason is what
    // tells the program to offer no switch.
    void withoutTheRightTheSwitchIsUnavailable() {
        Machine machine({{"eth0", adapter_mac, "RTL8111", Driver::on}});
        // An empty text means that the switch can be offered.
        QVERIFY(quorvel::eee_switch_unavailable_reason(machine.eee).empty());
        // From here on the fake turns down writes, and the same text has to come back unchanged as
        // the reason.
        machine.eee.refusal = "switching Energy-Efficient Ethernet needs the CAP_NET_ADMIN capability";
        QCOMPARE(quorvel::eee_switch_unavailable_reason(machine.eee), machine.eee.refusal);
        // Still true, as with the failing adapter above, so a caller cannot learn from this result
        // that the right is missing and has to ask for the reason first.
        QVERIFY(quorvel::set_eee_enabled(machine.directory(), machine.eee, false));
        QVERIFY(machine.eee.writes.empty());
        // The log carries the system's text for the error code, not the refusal text, so it does
        // not name the capability.
        QCOMPARE(log->texts(LogLevel::error),
                 Texts{"[EEE] Cannot process network adapter: eth0: Operation not permitted"});
    }
};

QTEST_GUILESS_MAIN(EnergyEfficientEthernetTest)
#include "tst_energy_efficient_ethernet.moc"

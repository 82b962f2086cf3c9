#include "client/proxy/winpk_filter.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using client_test::CapturedLog;
using platform::AdapterHandle;
using platform::SimPacketDriver;
using quorvel::LogLevel;
using quorvel::WinpkFilter;
using quorvel::WinpkFilterAdapter;

namespace {

constexpr platform::MacAddress ethernet_mac{0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x01};
constexpr platform::MacAddress wifi_mac{0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x02};
constexpr platform::MacAddress vpn_mac{0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x03};
constexpr platform::MacAddress no_mac{};

// The calls of one kind the driver saw for an adapter, with their values.
std::vector<std::uint32_t> calls_of(const SimPacketDriver& driver, SimPacketDriver::CallKind kind,
                                    AdapterHandle adapter) {
    std::vector<std::uint32_t> values;
    for (const auto& call : driver.calls()) {
        if (call.kind == kind && call.adapter == adapter) {
            values.push_back(call.value);
        }
    }
    return values;
}

// A frame the driver diverts (no filter table: everything of a capturing adapter is).
const std::vector<std::uint8_t> some_frame(60, 0x02);

} // namespace

class WinpkFilterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() {
        log->clear();
        driver = std::make_shared<SimPacketDriver>();
    }

    void anAdapterWithoutMacIsLoggedAndSkipped() {
        const AdapterHandle ethernet = driver->add_adapter("Ethernet", ethernet_mac, 1500);
        const AdapterHandle tunnel = driver->add_adapter("Loopback Pseudo-Interface", no_mac, 65535);
        WinpkFilter filter(driver);
        const QList<WinpkFilterAdapter*> adapters = filter.adapters();

        QCOMPARE(adapters.size(), 1);
        QCOMPARE(adapters[0]->handle(), ethernet);
        QCOMPARE(adapters[0]->mac(), ethernet_mac);
        QVERIFY(adapters[0]->packet_event() >= 0);
        QCOMPARE(driver->adapter_mode(ethernet), std::uint32_t(platform::adapter_mode_divert_both));
        QCOMPARE(driver->packet_event(ethernet), adapters[0]->packet_event());
        const auto calls = driver->calls();
        QVERIFY(std::none_of(calls.begin(), calls.end(),
                             [tunnel](const auto& call) { return call.adapter == tunnel; }));
        QVERIFY(filter.error().isEmpty());
        const std::vector<std::string> expected{
            "[Proxy] Found 2 network adapters",
            "[Proxy] Network adapter 0: [Ethernet] [02:1A:2B:3C:4D:01] [MTU=1500]",
            "[Proxy] Network adapter 1: [Loopback Pseudo-Interface] [00:00:00:00:00:00] [MTU=65535]",
            "[Proxy] Network adapter 1 won't be processed because MAC is not configured",
        };
        QCOMPARE(log->texts(LogLevel::debug), expected);
    }

    void aFailingAdapterLeavesTheOthersInTheList() {
        const AdapterHandle ethernet = driver->add_adapter("Ethernet", ethernet_mac);
        const AdapterHandle wifi = driver->add_adapter("Wi-Fi", wifi_mac);
        const AdapterHandle vpn = driver->add_adapter("VPN", vpn_mac);
        driver->fail(SimPacketDriver::Failure::set_adapter_mode, wifi);
        WinpkFilter filter(driver);
        const QList<WinpkFilterAdapter*> adapters = filter.adapters();

        QCOMPARE(adapters.size(), 2);
        QCOMPARE(adapters[0]->handle(), ethernet);
        QCOMPARE(adapters[1]->handle(), vpn);
        QCOMPARE(driver->adapter_mode(ethernet), std::uint32_t(platform::adapter_mode_divert_both));
        QCOMPARE(driver->adapter_mode(vpn), std::uint32_t(platform::adapter_mode_divert_both));
        QCOMPARE(driver->adapter_mode(wifi), std::uint32_t(platform::adapter_mode_normal));
        const std::vector<std::string> expected{
            "Cannot initialize adapter 02:1A:2B:3C:4D:02 : Cannot set mode adapter mode"};
        QCOMPARE(log->texts(LogLevel::error), expected);
        // The failed adapter stays a child of the filter and is released with it.
        QCOMPARE(filter.findChildren<WinpkFilterAdapter*>().size(), 3);
    }

    void initFailures_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("driverGone");
        QTest::addColumn<QString>("error");
        QTest::newRow("packet event refused")
            << int(SimPacketDriver::Failure::set_packet_event) << false << "Cannot set notification event";
        QTest::newRow("mode refused")
            << int(SimPacketDriver::Failure::set_adapter_mode) << false << "Cannot set mode adapter mode";
        QTest::newRow("driver gone") << -1 << true << "WinpkFilter API is not available";
    }

    void initFailures() {
        QFETCH(int, failure);
        QFETCH(bool, driverGone);
        QFETCH(QString, error);
        const AdapterHandle ethernet = driver->add_adapter("Ethernet", ethernet_mac);
        if (failure >= 0) {
            driver->fail(SimPacketDriver::Failure(failure), ethernet);
        }
        // The adapter sees the driver through a pointer of its own, so the test can let go of it
        // while the simulator lives on to tell what was called.
        auto token = std::make_shared<int>();
        std::shared_ptr<platform::PacketDriver> api(token, driver.get());
        if (driverGone) {
            token.reset();
            api.reset();
        }
        WinpkFilterAdapter adapter(api, nullptr);
        QVERIFY(!adapter.init(ethernet_mac, ethernet, platform::adapter_mode_divert_both));
        QCOMPARE(adapter.error(), error);
        QCOMPARE(driver->adapter_mode(ethernet), std::uint32_t(platform::adapter_mode_normal));
    }

    void anAdapterOutlivingTheDriverOnlyClosesItsEvent() {
        const AdapterHandle ethernet = driver->add_adapter("Ethernet", ethernet_mac);
        auto token = std::make_shared<int>();
        std::shared_ptr<platform::PacketDriver> api(token, driver.get());
        auto adapter = std::make_unique<WinpkFilterAdapter>(api, nullptr);
        QVERIFY(adapter->init(ethernet_mac, ethernet, platform::adapter_mode_divert_both));
        const std::size_t calls_before = driver->calls().size();

        token.reset();
        api.reset();
        adapter->release();
        QCOMPARE(adapter->packet_event(), -1);
        adapter.reset();
        QCOMPARE(driver->calls().size(), calls_before);
        QCOMPARE(driver->adapter_mode(ethernet), std::uint32_t(platform::adapter_mode_divert_both));
    }

    void enumerationFailureGivesAnEmptyList() {
        driver->add_adapter("Ethernet", ethernet_mac);
        driver->fail(SimPacketDriver::Failure::list_adapters);
        WinpkFilter filter(driver);
        QVERIFY(filter.adapters().isEmpty());
        QCOMPARE(filter.error(), QStringLiteral("Cannot enumerate network adapters"));
        QVERIFY(driver->calls().empty());
        QVERIFY(log->lines().empty());
    }

    void destructionPutsAdaptersBackAndFlushes() {
        const AdapterHandle ethernet = driver->add_adapter("Ethernet", ethernet_mac);
        const AdapterHandle wifi = driver->add_adapter("Wi-Fi", wifi_mac);
        auto filter = std::make_unique<WinpkFilter>(driver);
        const QList<WinpkFilterAdapter*> adapters = filter->adapters();
        QCOMPARE(adapters.size(), 2);
        QCOMPARE(driver->send_from_stack(ethernet, some_frame), SimPacketDriver::Fate::diverted);
        QCOMPARE(driver->send_from_stack(wifi, some_frame), SimPacketDriver::Fate::diverted);

        // The capture loop destroys the adapters of a list before it asks for a new one.
        delete adapters[1];
        QCOMPARE(driver->adapter_mode(wifi), std::uint32_t(platform::adapter_mode_normal));
        QCOMPARE(driver->flushed(wifi), std::size_t(1));
        QCOMPARE(driver->packet_event(wifi), -1);
        QCOMPARE(driver->adapter_mode(ethernet), std::uint32_t(platform::adapter_mode_divert_both));

        // The filter goes while the test still holds the driver, and also when it is the last
        // owner: its adapters go first either way.
        filter.reset();
        QCOMPARE(driver->adapter_mode(ethernet), std::uint32_t(platform::adapter_mode_normal));
        QCOMPARE(driver->flushed(ethernet), std::size_t(1));
        QCOMPARE(driver->packet_event(ethernet), -1);
        const std::vector<std::uint32_t> modes{platform::adapter_mode_divert_both,
                                               platform::adapter_mode_normal};
        QCOMPARE(calls_of(*driver, SimPacketDriver::CallKind::set_adapter_mode, ethernet), modes);
        QCOMPARE(calls_of(*driver, SimPacketDriver::CallKind::flush_adapter_queue, ethernet).size(),
                 std::size_t(1));

        // The filter as the driver's last owner: the adapters still reach the driver on the way
        // out, before the filter's own reference goes.
        const AdapterHandle again = driver->add_adapter("Ethernet 2", vpn_mac);
        auto token = std::make_shared<int>();
        auto last =
            std::make_unique<WinpkFilter>(std::shared_ptr<platform::PacketDriver>(token, driver.get()));
        token.reset();
        QCOMPARE(last->adapters().size(), 3);
        last.reset();
        QCOMPARE(driver->adapter_mode(again), std::uint32_t(platform::adapter_mode_normal));
        QCOMPARE(driver->packet_event(again), -1);
    }

private:
    std::shared_ptr<CapturedLog> log;
    std::shared_ptr<SimPacketDriver> driver;
};

QTEST_GUILESS_MAIN(WinpkFilterTest)
#include "tst_winpk_filter.moc"

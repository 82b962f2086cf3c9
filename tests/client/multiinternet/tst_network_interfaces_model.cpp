#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/multiinternet/network_interfaces_model.h"
#include "tests/client/multiinternet/model_fixture.h"

#include <memory>
#include <vector>

using multiinternet_test::ModelFixture;
using quorvel::NetworkInterfacesModel;
using quorvel::RoutesOptimizationReason;

namespace {

namespace asio_ip = boost::asio::ip;

constexpr const char* eth0_mac = "02:00:00:00:00:01";
constexpr const char* wlan0_mac = "02:00:00:00:00:02";
constexpr const char* eth1_mac = "02:00:00:00:00:03";

platform::ListedInterface network_interfaces_model_listed(int index, const char* name, const char* mac,
                                                          std::vector<const char*> addresses,
                                                          unsigned flags = platform::interface_up |
                                                                           platform::interface_running) {
    platform::ListedInterface iface{index, name, name, mac, flags, {}};
    for (const char* address : addresses) {
        iface.addresses.push_back({asio_ip::make_address(address), true});
    }
    return iface;
}

// Loopback, an interface without index, eth0 (IPv4 and link-local), wlan0 (IPv6 with a
// temporary one beside it) and eth1 (IPv4 only; its lookups are answered only when a case says so).
void list_usual_interfaces(ModelFixture& fixture) {
    fixture.list->listed = {
        network_interfaces_model_listed(1, "lo", "00:00:00:00:00:00", {"127.0.0.1", "::1"},
                                        platform::interface_up | platform::interface_loopback),
        network_interfaces_model_listed(0, "ghost", "02:00:00:00:00:09", {"10.9.0.2"}),
        network_interfaces_model_listed(2, "eth0", eth0_mac, {"fe80::1%2", "10.1.0.2"}),
        network_interfaces_model_listed(3, "wlan0", wlan0_mac, {"2001:db8::3", "2001:db8::ffff"}),
        network_interfaces_model_listed(4, "eth1", eth1_mac, {"10.3.0.2"}),
    };
    fixture.list->temporary = {asio_ip::make_address_v6("2001:db8::ffff")};
}

// One discovery in which eth0 and wlan0 answer; returns once it finished.
bool discover(ModelFixture& fixture, bool defer, bool enable_all,
              const QStringList& answering = {QStringLiteral("10.1.0.2"), QStringLiteral("2001:db8::3")}) {
    QSignalSpy finished(fixture.model.get(), &NetworkInterfacesModel::finished);
    if (!fixture.model->startDiscovery(defer, enable_all)) {
        return false;
    }
    fixture.answer(answering);
    fixture.finishWindow();
    return finished.count() == 1;
}

QStringList names_of(const NetworkInterfacesModel& model) {
    QStringList names;
    for (const auto& record : model.interfaces()) {
        names << record->name;
    }
    return names;
}

} // namespace

class NetworkInterfacesModelTest : public QObject {
    Q_OBJECT

private slots:
    void discoveryAcceptsProvenInterfacesAndHandsThemOver() {
        ModelFixture fixture;
        QVERIFY(fixture.opened);
        list_usual_interfaces(fixture);
        QSignalSpy found(fixture.model.get(), &NetworkInterfacesModel::interfaceFound);
        QVERIFY(discover(fixture, false, true));

        // Probed: each usable address once; the temporary, link-local and loopback ones never.
        QCOMPARE(fixture.lookups.size(), std::size_t{3});
        QCOMPARE(fixture.logged("Ignore temporary IPv6 address 2001:db8::ffff for network interface #3"), 1U);
        QCOMPARE(fixture.loggedPrefix("Ignore link-local IP address fe80::1%"), 1U);
        QCOMPARE(fixture.logged("... skip network interface because index is not defined"), 1U);

        // eth1 proved nothing in the window and is dropped.
        QCOMPARE(names_of(*fixture.model), (QStringList{"eth0", "wlan0"}));
        QCOMPARE(found.count(), 2);
        const auto eth0 = fixture.model->findInterface(eth0_mac);
        QVERIFY(eth0);
        QCOMPARE(eth0->index, 2);
        QCOMPARE(eth0->publicIPv4, QStringLiteral("198.51.100.1"));
        QCOMPARE(eth0->isp, QStringLiteral("ISP-1"));
        QVERIFY(eth0->useInMultiInternet());
        QVERIFY(eth0->routesPinged);
        QVERIFY(!eth0->hasInternet());
        QCOMPARE(fixture.model->findInterface(wlan0_mac)->isp, QStringLiteral("ISP-2"));
        QCOMPARE(fixture.storedSelection(), QStringLiteral("02:00:00:00:00:01,02:00:00:00:00:02"));
        QCOMPARE(fixture.model->enabledInterfaceNames(), (QStringList{"eth0", "wlan0"}));

        // The library got both, with their addresses, on its own thread.
        const auto lists = fixture.host->map.lists();
        QCOMPARE(lists.size(), std::size_t{1});
        QCOMPARE(lists[0].size(), std::size_t{2});
        QCOMPARE(lists[0][0].id.value, 2);
        QCOMPARE(lists[0][0].ipv4_address().to_string(), std::string("10.1.0.2"));
        QVERIFY(!lists[0][0].has_ipv6());
        QCOMPARE(lists[0][1].id.value, 3);
        QVERIFY(!lists[0][1].has_ipv4());
        QCOMPARE(lists[0][1].ipv6_address().to_string(), std::string("2001:db8::3"));
        QVERIFY(fixture.host->map.onOwnThread());
        QCOMPARE(fixture.host->pings, (std::vector{RoutesOptimizationReason::MultiInternetChanged}));

        // The unanswered lookup went with the discovery's end: an answer now reaches nobody.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(fixture.lookupsOf(QStringLiteral("10.3.0.2")).empty());
        QVERIFY(fixture.model->findInterface(eth1_mac) == nullptr);
    }

    // Loopback, even with an address that answers (as a private network's stand-in host may put
    // there), and the shaper's own download device are no Internet connection: neither is looked
    // at, probed or offered.
    void loopbackAndTheShapersDeviceAreNoInternetConnection() {
        ModelFixture fixture;
        QVERIFY(fixture.opened);
        fixture.list->listed = {
            network_interfaces_model_listed(1, "lo", "00:00:00:00:00:00", {"127.0.0.1", "192.0.2.1"},
                                            platform::interface_up | platform::interface_loopback),
            network_interfaces_model_listed(2, "eth0", eth0_mac, {"10.1.0.2"}),
            network_interfaces_model_listed(7, "qvifb2", "02:00:00:00:00:0a", {"10.7.0.2"}),
            // Only the shaper's exact names are left out.
            network_interfaces_model_listed(8, "qvifbx", eth1_mac, {"10.3.0.2"}),
        };
        QVERIFY(discover(fixture, false, true,
                         {QStringLiteral("10.1.0.2"), QStringLiteral("192.0.2.1"), QStringLiteral("10.7.0.2"),
                          QStringLiteral("10.3.0.2")}));
        QCOMPARE(names_of(*fixture.model), (QStringList{"eth0", "qvifbx"}));
        QCOMPARE(fixture.lookups.size(), std::size_t{2});
        QCOMPARE(fixture.loggedPrefix("Multi-internet: checking network interface: #1 "), 0U);
        QCOMPARE(fixture.loggedPrefix("Multi-internet: checking network interface: #7 "), 0U);
    }

    void storedSelectionDecidesUnlessItNamesNone_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("names wlan0") << "02:00:00:00:00:02" << QStringList{"wlan0"} << "02:00:00:00:00:02";
        QTest::newRow("names none found")
            << "AA:AA:AA:AA:AA:AA,," << QStringList{"eth0", "wlan0"} << "02:00:00:00:00:01,02:00:00:00:00:02";
        QTest::newRow("empty") << "" << QStringList{"eth0", "wlan0"} << "02:00:00:00:00:01,02:00:00:00:00:02";
    }
    void storedSelectionDecidesUnlessItNamesNone() {
        QFETCH(QString, stored);
        QFETCH(QStringList, enabled);
        QFETCH(QString, storedAfter);
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        fixture.storage.replication.mac_addrs.set(stored);
        QVERIFY(discover(fixture, false, false));
        QCOMPARE(fixture.model->enabledInterfaceNames(), enabled);
        QCOMPARE(fixture.storedSelection(), storedAfter);
        QCOMPARE(fixture.logged("No multi-internet interface was enabled, enabling all"),
                 enabled.size() == 2 ? 1U : 0U);
        QCOMPARE(fixture.lastHandOverIds().size(), static_cast<std::size_t>(enabled.size()));
    }

    void unchangedDiscoveryHandsNothingOverAndPingsNothing() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        QVERIFY(discover(fixture, false, true));
        QCOMPARE(fixture.handOvers(), std::size_t{1});
        QVERIFY(discover(fixture, false, false));
        QCOMPARE(fixture.handOvers(), std::size_t{1});
        QCOMPARE(fixture.host->pings.size(), std::size_t{1});
        QCOMPARE(fixture.logged("Multi-internet interfaces not changed, avoid pinging routes"), 1U);
        // New records each time.
        QCOMPARE(names_of(*fixture.model), (QStringList{"eth0", "wlan0"}));
    }

    void secondStartWhileCollectingIsIgnored() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        QSignalSpy finished(fixture.model.get(), &NetworkInterfacesModel::finished);
        QVERIFY(fixture.model->startDiscovery(false, true));
        fixture.clock.advanceTo(std::chrono::milliseconds(3000));
        QVERIFY(fixture.model->startDiscovery(true, false));
        QCOMPARE(fixture.logged("Multi-internet discovery is already in progress"), 1U);
        QCOMPARE(fixture.lookups.size(), std::size_t{3});
        fixture.answer({QStringLiteral("10.1.0.2")});
        // The first start's window, not the second's.
        fixture.clock.advanceTo(std::chrono::milliseconds(5000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(fixture.model->stopDiscovery(false));
        fixture.clock.advanceTo(std::chrono::milliseconds(20000));
        QCOMPARE(finished.count(), 1);
    }

    void deferredDiscoveryStopsOnlyByForce() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        QSignalSpy finished(fixture.model.get(), &NetworkInterfacesModel::finished);
        QVERIFY(fixture.model->startDiscovery(true, true));
        QVERIFY(!fixture.model->stopDiscovery(false));
        QVERIFY(fixture.model->isDiscoveryRunning());
        QVERIFY(fixture.model->stopDiscovery(true));
        QVERIFY(!fixture.model->isDiscoveryRunning());
        fixture.answer({QStringLiteral("10.1.0.2")});
        fixture.clock.advanceTo(std::chrono::milliseconds(20000));
        QCOMPARE(finished.count(), 0);
        QVERIFY(fixture.model->interfaces().empty());
        QCOMPARE(fixture.handOvers(), std::size_t{0});
    }

    void deferredDiscoveryHandsOverButLeavesThePing() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        QVERIFY(discover(fixture, false, true));
        QVERIFY(discover(fixture, true, false));
        QCOMPARE(fixture.handOvers(), std::size_t{2});
        QCOMPARE(fixture.host->pings.size(), std::size_t{1});
        QCOMPARE(fixture.logged("Omit pinging routes after discover, because it must be done later."), 1U);
    }

    void packetFilterRefusesDiscovery() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        fixture.host->driver = quorvel::DivertDriver::packet_filter;
        QVERIFY(!fixture.model->startDiscovery(false, true));
        QVERIFY(!fixture.model->isDiscoveryRunning());
        QVERIFY(fixture.lookups.empty());
    }

    void resetHandsOverAnEmptyList() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        QVERIFY(discover(fixture, false, true));
        fixture.model->reset();
        QVERIFY(fixture.model->interfaces().empty());
        const auto lists = fixture.host->map.lists();
        QCOMPARE(lists.size(), std::size_t{2});
        QVERIFY(lists.back().empty());
    }

    void selectionChangesHandOverStoreAndPingOncePerRun() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        QVERIFY(discover(fixture, false, true));
        fixture.host->pings.clear();
        QVERIFY(!fixture.model->setInterfaceEnabled(QStringLiteral("AA:AA:AA:AA:AA:AA"), false));
        QVERIFY(fixture.model->setInterfaceEnabled(eth0_mac, true));
        QCOMPARE(fixture.handOvers(), std::size_t{1});

        QVERIFY(fixture.model->setInterfaceEnabled(eth0_mac, false));
        QCOMPARE(fixture.lastHandOverIds(), (std::vector<int>{3}));
        QCOMPARE(fixture.storedSelection(), QStringLiteral("02:00:00:00:00:02"));
        QVERIFY(fixture.host->pings.empty());
        QVERIFY(!fixture.model->isInterfaceEnabled(eth0_mac));

        // The last one off: one ping for the run, however often it happens again.
        QVERIFY(fixture.model->setInterfaceEnabled(wlan0_mac, false));
        QVERIFY(fixture.lastHandOverIds().empty());
        QCOMPARE(fixture.storedSelection(), QString());
        QVERIFY(fixture.model->setInterfaceEnabled(eth0_mac, true));
        QVERIFY(fixture.model->setInterfaceEnabled(eth0_mac, false));
        QCOMPARE(fixture.host->pings, (std::vector{RoutesOptimizationReason::MultiInternetInterfaceChanged}));
    }

    void selectionWithoutPingerKeepsTheChange() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        fixture.host->pinger = false;
        QVERIFY(discover(fixture, false, true));
        QCOMPARE(fixture.logged("Network map controller is not defined."), 1U);
        QVERIFY(!fixture.model->findInterface(eth0_mac)->routesPinged);
        QVERIFY(fixture.model->setInterfaceEnabled(eth0_mac, false));
        // Enabling wants a ping of the routes that cannot be asked for.
        QVERIFY(!fixture.model->setInterfaceEnabled(eth0_mac, true));
        QVERIFY(fixture.model->isInterfaceEnabled(eth0_mac));
        QCOMPARE(fixture.storedSelection(), QStringLiteral("02:00:00:00:00:01,02:00:00:00:00:02"));
        QCOMPARE(fixture.lastHandOverIds(), (std::vector<int>{2, 3}));
    }

    // The library refusing the list must not end the program from a slot: the refusal is logged,
    // the selection and its setting stay, and the next hand-over goes through.
    void refusedHandOverIsLoggedAndSurvived() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        QVERIFY(discover(fixture, false, true));
        fixture.host->map.setRefusing(true);
        QVERIFY(fixture.model->setInterfaceEnabled(eth0_mac, false));
        QCOMPARE(
            fixture.logged(
                "Multi-internet: the routing library refused the interfaces: the interface list is in use"),
            1U);
        QCOMPARE(fixture.storedSelection(), QStringLiteral("02:00:00:00:00:02"));
        QCOMPARE(fixture.handOvers(), std::size_t{1});
        fixture.host->map.setRefusing(false);
        fixture.model->applyActiveInterfaces();
        QCOMPARE(fixture.lastHandOverIds(), (std::vector<int>{3}));
    }

    void perInterfaceProbeNeedsABindableIpv4() {
        ModelFixture fixture({{QHostAddress::LocalHost, 1}});
        list_usual_interfaces(fixture);
        QVERIFY(discover(fixture, false, true));
        const auto wlan0 = fixture.model->findInterface(wlan0_mac);
        wlan0->setHasInternet(true);
        fixture.model->probeAllInterfaces();
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Interface wlan0 has no valid IPv4 for probe"), 1U);
        // 10.1.0.2 is not this machine's: no probe at all, neither success nor failure.
        QCOMPARE(
            fixture.logged("[NetworkInterfacesModel] Bind failed on socket in 10.1.0.2 for interface eth0"),
            1U);
        QVERIFY(wlan0->hasInternet());
        QVERIFY(!fixture.model->findInterface(eth0_mac)->hasInternet());
    }

    // The global check over loopback targets that accept ("+") or refuse ("-"): the flag after
    // each probe.
    void globalCheck_data() {
        QTest::addColumn<QString>("targets");
        QTest::addColumn<QString>("flags");
        QTest::newRow("one failure keeps it") << "-+-"
                                              << "111";
        QTest::newRow("two failures clear it, a success sets it") << "--+-"
                                                                  << "1011";
        QTest::newRow("failures beyond two") << "---+"
                                             << "1001";
    }
    void globalCheck() {
        QFETCH(QString, targets);
        QFETCH(QString, flags);
        QTcpServer open;
        QVERIFY(open.listen(QHostAddress::LocalHost));
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 refused = closed.serverPort();
        closed.close();
        std::vector<NetworkInterfacesModel::ProbeTarget> list;
        for (const QChar target : targets) {
            list.emplace_back(QHostAddress::LocalHost,
                              target == QLatin1Char('+') ? open.serverPort() : refused);
        }
        ModelFixture fixture(list);
        QVERIFY(fixture.model->hasInternetConnection());
        for (int i = 0; i < targets.size(); ++i) {
            fixture.clock.advanceTo(std::chrono::milliseconds(2000 * (i + 1)));
            QTRY_COMPARE(fixture.logged("[NetworkInterfacesModel] Probe success") +
                             fixture.loggedPrefix("[NetworkInterfacesModel] Probe failure: "),
                         std::size_t(i + 1));
            QCOMPARE(fixture.model->hasInternetConnection(), flags[i] == QLatin1Char('1'));
        }
    }

    // The setting's text: what is no ADDRESS:PORT is left out, the rest kept in order.
    void probeTargetsFromTheSettingsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("default") << "1.1.1.1:443,8.8.8.8:443" << QStringList{"1.1.1.1 443", "8.8.8.8 443"};
        QTest::newRow("IPv6 and spaces")
            << " [2001:db8::1]:80 , 127.0.0.1:7" << QStringList{"2001:db8::1 80", "127.0.0.1 7"};
        QTest::newRow("bad entries left out")
            << "one.one.one.one:443,1.1.1.1,1.1.1.1:0,1.1.1.1:65536,1.1.1.1:x,:443,,9.9.9.9:53"
            << QStringList{"9.9.9.9 53"};
        QTest::newRow("empty checks nothing") << "" << QStringList{};
    }
    void probeTargetsFromTheSettingsText() {
        QFETCH(QString, text);
        QFETCH(QStringList, targets);
        QStringList parsed;
        for (const auto& [address, port] : NetworkInterfacesModel::parseProbeTargets(text)) {
            parsed.append(address.toString() + QLatin1Char(' ') + QString::number(port));
        }
        QCOMPARE(parsed, targets);
    }

    // Without targets of its own the model checks the ones the setting names.
    void globalCheckUsesTheSetting() {
        QTcpServer open;
        QVERIFY(open.listen(QHostAddress::LocalHost));
        const QString setting = QStringLiteral("127.0.0.1:%1").arg(open.serverPort());
        ModelFixture fixture({}, nullptr, [&](NetworkInterfacesModel::Environment& environment) {
            environment.probeTargets.reset();
            environment.host->storage()->replication.connectivity_targets.set(setting);
        });
        fixture.clock.advanceTo(std::chrono::milliseconds(2000));
        QTRY_COMPARE(fixture.logged("[NetworkInterfacesModel] Probe success"), std::size_t(1));
    }

    void probeThatTimesOutFails() {
        QTcpServer open;
        QVERIFY(open.listen(QHostAddress::LocalHost));
        ModelFixture fixture({{QHostAddress::LocalHost, open.serverPort()}});
        // The time limit runs out before the event loop could see the connection.
        fixture.clock.advanceTo(std::chrono::milliseconds(2000 + 1500));
        fixture.clock.advanceTo(std::chrono::milliseconds(4000 + 1500));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Probe failure: 2"), 1U);
        QVERIFY(!fixture.model->hasInternetConnection());
    }

    void backendChangeClearsUntilTheNextSuccess() {
        QTcpServer open;
        QVERIFY(open.listen(QHostAddress::LocalHost));
        ModelFixture fixture({{QHostAddress::LocalHost, open.serverPort()}});
        QSignalSpy changed(fixture.model.get(), &NetworkInterfacesModel::hasInternetConnectionChanged);
        fixture.reachability->set(QNetworkInformation::Reachability::Local);
        QVERIFY(!fixture.model->hasInternetConnection());
        fixture.clock.advanceTo(std::chrono::milliseconds(2000));
        QTRY_VERIFY(fixture.model->hasInternetConnection());
        QCOMPARE(changed.count(), 2);
    }

    void unknownBackendStartsWithoutConnection() {
        auto reachability = std::make_shared<multiinternet_test::FakeReachability>(
            QNetworkInformation::Reachability::Unknown);
        ModelFixture fixture;
        quorvel::NetworkInterfacesModel::Environment environment;
        environment.host = fixture.host;
        environment.interfaceList = fixture.list;
        environment.reachability = reachability;
        environment.probeTargets.emplace();
        environment.timers = fixture.clock.factory();
        const NetworkInterfacesModel model(std::move(environment), nullptr);
        QVERIFY(!model.hasInternetConnection());
    }

    // Pauses at 0 s and 6 s: nothing is checked or scanned until 16 s, and the resumption is
    // logged once.
    void pauseIsExtendedByALaterPause() {
        ModelFixture fixture({{QHostAddress::LocalHost, 1}});
        fixture.model->startWatcher();
        fixture.model->pauseConnectivityCheck(10000);
        fixture.clock.advanceTo(std::chrono::milliseconds(6000));
        fixture.model->pauseConnectivityCheck(10000);
        fixture.clock.advanceTo(std::chrono::milliseconds(15999));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Starting Reachability probe"), 0U);
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Scanning network interfaces..."), 0U);
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Connectivity check paused"), 1U);
        fixture.clock.advanceTo(std::chrono::milliseconds(16000));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Connectivity check resumed"), 1U);
        fixture.clock.advanceTo(std::chrono::milliseconds(18000));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Starting Reachability probe"), 1U);
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Scanning network interfaces..."), 1U);
        fixture.clock.advanceTo(std::chrono::milliseconds(40000));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Connectivity check resumed"), 1U);
    }

    void pauseOfNothingDoesNothing() {
        ModelFixture fixture({{QHostAddress::LocalHost, 1}});
        fixture.model->pauseConnectivityCheck(0);
        fixture.model->pauseConnectivityCheck(-5);
        fixture.clock.advanceTo(std::chrono::milliseconds(2000));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Connectivity check paused"), 0U);
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Starting Reachability probe"), 1U);
    }

    void watcherReactsToStableAddressesOnly() {
        ModelFixture fixture;
        list_usual_interfaces(fixture);
        fixture.host->enabled = false;
        QVERIFY(discover(fixture, false, true));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Interface watcher started successfully."), 1U);
        QSignalSpy active(fixture.model.get(), &NetworkInterfacesModel::multiInternetActiveInterfacesChanged);
        QSignalSpy disconnected(fixture.model.get(),
                                &NetworkInterfacesModel::multiInternetDisconnectedInterfaceChanged);
        const auto tick = [&] {
            fixture.clock.advanceTo(fixture.clock.now() + std::chrono::milliseconds(2000));
        };

        // Quiet while nothing changes, and not even counted yet.
        tick();
        QCOMPARE(fixture.model->multiInternetActiveInterfaces(), 0);
        QCOMPARE(fixture.handOvers(), std::size_t{1});

        // A temporary, a unique-local and a leased IPv6 address change nothing.
        fixture.list->listed[3].addresses.push_back({asio_ip::make_address("2001:db8::eeee"), true});
        fixture.list->temporary.push_back(asio_ip::make_address_v6("2001:db8::eeee"));
        fixture.list->listed[3].addresses.push_back({asio_ip::make_address("fd00::3"), true});
        fixture.list->listed[3].addresses.push_back({asio_ip::make_address("2001:db8::4"), false});
        tick();
        QCOMPARE(fixture.handOvers(), std::size_t{1});
        QCOMPARE(active.count(), 0);

        // A new IPv4 address is handed over again.
        fixture.list->listed[2].addresses.push_back({asio_ip::make_address("10.1.0.3"), true});
        tick();
        QCOMPARE(
            fixture.loggedPrefix(
                "[NetworkInterfacesModel] IP change detected for interface: 02:00:00:00:00:01 (old hash: "),
            1U);
        QCOMPARE(fixture.logged(
                     "[NetworkInterfacesModel] Reapplying active interfaces after IP or removal change."),
                 1U);
        QCOMPARE(fixture.handOvers(), std::size_t{2});
        // Every interface that is up with a stable address counts, accepted or not.
        QCOMPARE(fixture.model->multiInternetActiveInterfaces(), 4);

        // wlan0 loses its last stable address: reported by name, handed over again.
        fixture.list->listed[3].addresses = {{asio_ip::make_address("fe80::3%3"), true}};
        tick();
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.at(0).at(0).toString(), QStringLiteral("wlan0"));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Interface removed: 02:00:00:00:00:02"), 1U);
        QCOMPARE(fixture.handOvers(), std::size_t{3});
        QCOMPARE(fixture.model->multiInternetActiveInterfaces(), 3);

        // Multi-internet off: no per-interface pass however many ticks.
        for (int i = 0; i < 4; ++i) {
            tick();
        }
        QCOMPARE(
            fixture.logged("[NetworkInterfacesModel] Starting reachability probe on all network interfaces"),
            0U);
        fixture.host->enabled = true;
        for (int i = 0; i < 3; ++i) {
            tick();
        }
        QCOMPARE(
            fixture.logged("[NetworkInterfacesModel] Starting reachability probe on all network interfaces"),
            1U);

        // A new adapter restarts discovery, which switches everything on.
        fixture.list->listed.push_back(
            network_interfaces_model_listed(5, "usb0", "02:00:00:00:00:05", {"10.5.0.2"}));
        tick();
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] New interface detected: 02:00:00:00:00:05"), 1U);
        QVERIFY(fixture.model->isDiscoveryRunning());
        fixture.answer({QStringLiteral("10.1.0.2"), QStringLiteral("10.5.0.2")});
        fixture.finishWindow();
        QCOMPARE(names_of(*fixture.model), (QStringList{"eth0", "usb0"}));
        QCOMPARE(fixture.storedSelection(), QStringLiteral("02:00:00:00:00:01,02:00:00:00:00:05"));
        QCOMPARE(fixture.logged("[NetworkInterfacesModel] Starting interface watcher..."), 1U);
    }
};

QTEST_GUILESS_MAIN(NetworkInterfacesModelTest)

#include "tst_network_interfaces_model.moc"

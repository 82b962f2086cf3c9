#include <QtTest>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/diagnostics/firewall_detector.h"
#include "client/proxy/winpk_filter_adapter.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/diagnostics/detector_engine.h"
#include "tests/client/proxy/reference_checksum.h"

#include <QUdpSocket>

#include <memory>
#include <string>
#include <vector>

using client_test::CapturedLog;
using platform::AdapterHandle;
using platform::SimPacketDriver;
using quorvel::LogLevel;
using quorvel::MacAddress;
using quorvel::SynFirewallDetector;

namespace {

constexpr std::uint16_t local_port = 4000;
constexpr std::uint16_t test_port = 443;
constexpr MacAddress internet_mac{0x02, 0x00, 0x5E, 0x10, 0x20, 0x10};
constexpr MacAddress other_mac{0x02, 0x00, 0x5E, 0x10, 0x20, 0x40};

MacAddress with_last(std::uint8_t last) {
    MacAddress mac{0x02, 0x00, 0x5E, 0x10, 0x20, 0x00};
    mac.back() = last;
    return mac;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::uint8_t> bytes(const std::uint8_t* from, std::size_t length) {
    return {from, from + length};
}

std::uint32_t read32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

// The IPv4 pseudo header's words as the receiver adds them: both addresses, protocol, length.
std::uint32_t pseudo_header_words(const std::uint8_t* ipv4, std::uint16_t tcp_length) {
    std::uint32_t sum = 0;
    for (int i = 12; i < 20; i += 2) {
        sum += std::uint32_t(ipv4[i]) << 8 | ipv4[i + 1];
    }
    return sum + 6 + tcp_length;
}

} // namespace

class FirewallDetectorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }

    void init() {
        log->clear();
        sim = std::make_shared<SimPacketDriver>();
        adapters.clear();
        interfaces = {{QString::fromStdString(quorvel::format_mac_address(internet_mac)),
                       false,
                       {QHostAddress(QStringLiteral("127.0.0.1"))}}};
    }

    void cleanup() {
        detector.reset();
        adapters.clear();
    }

    void frameCarriesTheForgedSynWithValidChecksums() {
        quorvel::ProbeSegment segment;
        segment.destination_mac = internet_mac;
        segment.source_mac = with_last(0x11);
        segment.source_address = 0xC0000201;      // 192.0.2.1
        segment.destination_address = 0x0A000205; // 10.0.2.5
        segment.source_port = test_port;
        segment.destination_port = 0xBEEF;
        const auto frame = quorvel::build_probe_frame(segment);

        QCOMPARE(frame.size(), std::size_t(54));
        QCOMPARE(bytes(frame.data(), 6), bytes(internet_mac.data(), 6));
        QCOMPARE(bytes(frame.data() + 6, 6), bytes(segment.source_mac.data(), 6));
        const std::vector<std::uint8_t> ethertype{0x08, 0x00};
        QCOMPARE(bytes(frame.data() + 12, 2), ethertype);

        const std::uint8_t* ip = frame.data() + 14;
        const std::vector<std::uint8_t> ip_fixed{0x45, 0, 0, 40, 0, 0, 0, 0, 64, 6};
        QCOMPARE(bytes(ip, 10), ip_fixed);
        QCOMPARE(read32(ip + 12), 0xC0000201u);
        QCOMPARE(read32(ip + 16), 0x0A000205u);
        // A header summed with its own checksum sums to zero.
        QCOMPARE(proxy_test::reference_checksum(bytes(ip, 20)), std::uint16_t(0));
        std::vector<std::uint8_t> ip_header = bytes(ip, 20);
        ip_header[10] = ip_header[11] = 0;
        QCOMPARE(std::uint16_t(ip[10] << 8 | ip[11]), proxy_test::reference_checksum(ip_header));

        const std::uint8_t* tcp = ip + 20;
        const std::vector<std::uint8_t> tcp_expected{0x01, 0xBB, 0xBE, 0xEF, 0,    0,    0,    0,
                                                     0,    0,    0,    0,    0x50, 0x02, 0xFF, 0xFF};
        QCOMPARE(bytes(tcp, 16), tcp_expected);
        QCOMPARE(bytes(tcp + 18, 2), (std::vector<std::uint8_t>{0, 0}));
        std::vector<std::uint8_t> tcp_header = bytes(tcp, 20);
        tcp_header[16] = tcp_header[17] = 0;
        QCOMPARE(std::uint16_t(tcp[16] << 8 | tcp[17]),
                 proxy_test::reference_checksum(tcp_header, pseudo_header_words(ip, 20)));
    }

    void uniqueMac_data() {
        QTest::addColumn<QList<int>>("lastBytes"); // of the adapters, the first five bytes shared
        QTest::addColumn<int>("expected");         // -1: none; -2: the predefined address
        QTest::newRow("next free") << QList<int>{0x10, 0x11} << 0x12;
        QTest::newRow("255 wraps to 1, never 0") << QList<int>{0xFF, 0x01} << 0x02;
        QTest::newRow("first adapter alone") << QList<int>{0x10} << 0x11;
        QTest::newRow("empty list") << QList<int>{} << -2;
        QList<int> every;
        for (int last = 0x01; last <= 0xFF; ++last) {
            every.append(last);
        }
        QTest::newRow("every last byte taken") << every << -1;
    }

    void uniqueMac() {
        QFETCH(QList<int>, lastBytes);
        QFETCH(int, expected);
        std::vector<MacAddress> list;
        for (const int last : lastBytes) {
            list.push_back(with_last(std::uint8_t(last)));
        }
        const auto mac = quorvel::unique_probe_mac(list);
        if (expected == -1) {
            QVERIFY(!mac);
            QVERIFY(contains(log->texts(LogLevel::error),
                             "[FirewallDetector] Excedeed maximum number of attempts to generate an unique "
                             "MAC to detect firewall"));
        } else if (expected == -2) {
            QCOMPARE(mac, std::optional(quorvel::predefined_probe_mac));
            QVERIFY(contains(log->texts(LogLevel::warning),
                             "[FirewallDetector] No network adapters, use predefined unique MAC: "
                             "AC:22:0B:4F:57:89"));
        } else {
            QCOMPARE(mac, std::optional(with_last(std::uint8_t(expected))));
            QVERIFY(contains(log->texts(LogLevel::debug),
                             "[FirewallDetector] Generated new MAC: " + quorvel::format_mac_address(*mac)));
        }
    }

    void verdict_data() {
        QTest::addColumn<int>("answer"); // 0: none; 1: the capture flag; 2: the slot
        QTest::newRow("no answer") << 0;
        QTest::newRow("answered, seen by the capture") << 1;
        QTest::newRow("answered, through the slot") << 2;
    }

    void verdict() {
        QFETCH(int, answer);
        const AdapterHandle adapter = add_adapter(internet_mac);
        // An answer given once the test has seen the probe must come well within the verdict's
        // wait on a loaded machine.
        make_detector(answer == 0 ? std::chrono::milliseconds(50) : std::chrono::milliseconds(5000));
        QSignalSpy detected(detector.get(), &quorvel::FirewallDetector::firewall_detected);
        start();
        QTRY_COMPARE_WITH_TIMEOUT(sim->delivered_to_stack().size(), std::size_t(1), 20000);
        const auto delivery = sim->delivered_to_stack().front();
        QCOMPARE(delivery.adapter, adapter);
        QVERIFY(delivery.injected);
        // From the test server, to the route's local address and the local server's port, as
        // received on the Internet adapter.
        quorvel::ProbeSegment expected;
        expected.destination_mac = internet_mac;
        expected.source_mac = with_last(0x11);
        expected.source_address = 0x7F000001;
        expected.destination_address = 0x7F000001;
        expected.source_port = test_port;
        expected.destination_port = local_port;
        const auto frame = quorvel::build_probe_frame(expected);
        QCOMPARE(delivery.frame, bytes(frame.data(), frame.size()));
        QVERIFY(contains(log->texts(LogLevel::debug),
                         "[FirewallDetector] Send test packet via adapter 02:00:5E:10:20:10"));

        if (answer == 1) {
            detector->answered.store(true);
        } else if (answer == 2) {
            QMetaObject::invokeMethod(detector.get(), "on_local_server_replied");
        }
        const std::string line =
            answer == 0 ? "[FirewallDetector] Reply from LS has not been received. Perhaps "
                          "firewall is blocking us"
                        : "[FirewallDetector] Received reply from LS (firewall is not blocking us)";
        QTRY_VERIFY_WITH_TIMEOUT(
            contains(log->texts(answer == 0 ? LogLevel::warning : LogLevel::debug), line), 20000);
        QCOMPARE(detected.count(), answer == 0 ? 1 : 0);
    }

    void everyInternetAdapterGetsTheFrameUnderOneTimer() {
        const AdapterHandle first = add_adapter(internet_mac);
        add_adapter(other_mac);
        const AdapterHandle third = add_adapter(internet_mac);
        make_detector();
        QSignalSpy detected(detector.get(), &quorvel::FirewallDetector::firewall_detected);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(detected.count() == 1, 20000);
        const auto deliveries = sim->delivered_to_stack();
        QCOMPARE(deliveries.size(), std::size_t(2));
        QCOMPARE(deliveries[0].adapter, first);
        QCOMPARE(deliveries[1].adapter, third);
        QCOMPARE(deliveries[0].frame, deliveries[1].frame);
        QCOMPARE(detector->findChildren<QTimer*>().size(), 1);
        QVERIFY(contains(log->texts(LogLevel::debug),
                         "[FirewallDetector] Test packet will not be sent via adapter 02:00:5E:10:20:40 "
                         "because it has no access to Internet"));
    }

    // A TUN device has no hardware address: the driver's adapter of its name lends its own.
    void interfaceWithoutHardwareAddressUsesTheDriversAdapterOfItsName() {
        const AdapterHandle adapter = add_adapter(internet_mac);
        interfaces = {
            {QString(), false, {QHostAddress(QStringLiteral("127.0.0.1"))}, QStringLiteral("Adapter 0")}};
        make_detector();
        start();
        QTRY_COMPARE_WITH_TIMEOUT(sim->delivered_to_stack().size(), std::size_t(1), 20000);
        QCOMPARE(sim->delivered_to_stack().front().adapter, adapter);
    }

    void oneAdapterTakingTheFrameIsEnough() {
        const AdapterHandle refusing = add_adapter(internet_mac);
        const AdapterHandle taking = add_adapter(internet_mac);
        sim->fail(SimPacketDriver::Failure::send_to_stack, refusing);
        make_detector();
        QSignalSpy detected(detector.get(), &quorvel::FirewallDetector::firewall_detected);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(detected.count() == 1, 20000);
        QCOMPARE(sim->delivered_to_stack().size(), std::size_t(1));
        QCOMPARE(sim->delivered_to_stack().front().adapter, taking);
        QVERIFY(contains(log->texts(LogLevel::warning),
                         "[FirewallDetector] Driver refused the test packet on adapter 02:00:5E:10:20:10"));
    }

    // Each case ends with the probe socket's connect; nothing may be sent or decided after it.
    void nothingTested_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("adapterCount");
        QTest::addColumn<bool>("knownAddress");
        QTest::addColumn<bool>("driverKept");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("line"); // the level's first letter, then the text
        QTest::newRow("driver refuses every frame")
            << "127.0.0.1" << 2 << true << true << true
            << "W[FirewallDetector] No adapter took the test packet, firewall is not tested";
        QTest::newRow("no adapters") << "127.0.0.1" << 0 << true << true << false
                                     << "W[FirewallDetector] No network adapters, use predefined "
                                        "unique MAC: AC:22:0B:4F:57:89";
        QTest::newRow("driver gone") << "127.0.0.1" << 1 << true << false << false
                                     << "E[FirewallDetector] WinpkFilter API is not available";
        QTest::newRow("local address without hardware address")
            << "127.0.0.1" << 1 << false << true << false << "";
        QTest::newRow("IPv6 test host") << "::1" << 1 << true << true << false << "";
    }

    void nothingTested() {
        QFETCH(QString, host);
        QFETCH(int, adapterCount);
        QFETCH(bool, knownAddress);
        QFETCH(bool, driverKept);
        QFETCH(bool, refused);
        QFETCH(QString, line);
        for (int i = 0; i < adapterCount; ++i) {
            add_adapter(internet_mac);
        }
        if (!knownAddress) {
            interfaces.front().addresses = {QHostAddress(QStringLiteral("10.0.0.9"))};
        }
        if (refused) {
            sim->fail(SimPacketDriver::Failure::send_to_stack);
        }
        make_detector();
        QSignalSpy detected(detector.get(), &quorvel::FirewallDetector::firewall_detected);
        std::shared_ptr<platform::PacketDriver> driver = sim;
        detector->start(driverKept ? driver : std::make_shared<SimPacketDriver>(), host, test_port,
                        adapter_list());
        auto* socket = detector->findChild<QUdpSocket*>();
        QVERIFY(socket != nullptr);
        if (host == "::1") {
            QTRY_COMPARE_WITH_TIMEOUT(socket->error(), QAbstractSocket::HostNotFoundError, 20000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::ConnectedState, 20000);
        }
        // The connect's handler is queued: once a job posted after it ran, so has the handler.
        bool drained = false;
        QMetaObject::invokeMethod(
            detector.get(), [&drained] { drained = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(drained, 20000);
        QVERIFY(sim->delivered_to_stack().empty());
        QVERIFY(detector->findChildren<QTimer*>().isEmpty());
        QCOMPARE(detected.count(), 0);
        if (!line.isEmpty()) {
            const auto level = line.front() == 'W' ? LogLevel::warning : LogLevel::error;
            QVERIFY2(contains(log->texts(level), line.mid(1).toStdString()), qPrintable(line));
        }
        if (refused) {
            QCOMPARE(int(log->texts(LogLevel::warning).size()), adapterCount + 1);
        }
    }

    void startsOnce() {
        add_adapter(internet_mac);
        make_detector();
        start();
        start();
        QVERIFY(contains(log->texts(LogLevel::error), "[FirewallDetector] Has been already started"));
        QTRY_COMPARE_WITH_TIMEOUT(sim->delivered_to_stack().size(), std::size_t(1), 20000);
        QCOMPARE(detector->findChildren<QUdpSocket*>().size(), 1);
    }

    // The capture engine over the simulated driver, with the detector the application installs:
    // the local server's silence becomes the engine's firewall error, and any segment it sends
    // from its port counts as its answer.
    void engineReportsTheSilenceOfTheLocalServer_data() {
        QTest::addColumn<bool>("serverAnswers");
        QTest::newRow("silent") << false;
        QTest::newRow("answering") << true;
    }

    void engineReportsTheSilenceOfTheLocalServer() {
        QFETCH(bool, serverAnswers);
        const AdapterHandle adapter = sim->add_adapter("Ethernet", internet_mac);
        // The verdict waits for the reply only so long: an answering server's reply, sent once the
        // test has seen the probe, must come well within it on a loaded machine.
        const auto verdict_delay =
            serverAnswers ? std::chrono::milliseconds(5000) : std::chrono::milliseconds(50);
        firewall_test::DetectorEngine engine(sim, QStringLiteral("127.0.0.1"), local_port,
                                             options(verdict_delay));
        QVERIFY(engine.start());
        QTRY_COMPARE_WITH_TIMEOUT(sim->delivered_to_stack().size(), std::size_t(1), 20000);
        if (serverAnswers) {
            // Any segment from the local server's port counts, here one to a public address.
            quorvel::ProbeSegment reply;
            reply.destination_mac = with_last(0x11);
            reply.source_mac = internet_mac;
            reply.source_address = 0x7F000001;
            reply.destination_address = 0x2D0A141E; // 45.10.20.30
            reply.source_port = local_port;
            reply.destination_port = test_port;
            const auto frame = quorvel::build_probe_frame(reply);
            QCOMPARE(sim->send_from_stack(adapter, frame), SimPacketDriver::Fate::diverted);
        }
        const std::string line =
            serverAnswers ? "[FirewallDetector] Received reply from LS (firewall is not blocking us)"
                          : "[FirewallDetector] Reply from LS has not been received. Perhaps firewall is "
                            "blocking us";
        QTRY_VERIFY_WITH_TIMEOUT(
            contains(log->texts(serverAnswers ? LogLevel::debug : LogLevel::warning), line), 20000);
        QCoreApplication::processEvents();
        QCOMPARE(engine.reported(), serverAnswers ? std::vector<quorvel::ProxyErrorCode>{}
                                                  : std::vector<quorvel::ProxyErrorCode>{
                                                        quorvel::ProxyErrorCode::FirewallBlocked});
    }

private:
    SynFirewallDetector::Options
    options(std::chrono::milliseconds verdict_delay = std::chrono::milliseconds(50)) {
        SynFirewallDetector::Options result;
        result.interfaces = [this] { return interfaces; };
        result.verdict_delay = verdict_delay;
        return result;
    }

    AdapterHandle add_adapter(const MacAddress& mac) {
        const AdapterHandle handle = sim->add_adapter("Adapter " + std::to_string(adapters.size()), mac);
        auto adapter = std::make_unique<quorvel::WinpkFilterAdapter>(sim, nullptr);
        if (!adapter->init(mac, handle, platform::adapter_mode_normal)) {
            qFatal("adapter: %s", qPrintable(adapter->error()));
        }
        adapters.push_back(std::move(adapter));
        return handle;
    }

    QList<quorvel::WinpkFilterAdapter*> adapter_list() const {
        QList<quorvel::WinpkFilterAdapter*> list;
        for (const auto& adapter : adapters) {
            list.append(adapter.get());
        }
        return list;
    }

    void make_detector(std::chrono::milliseconds verdict_delay = std::chrono::milliseconds(50)) {
        detector.reset(quorvel::make_firewall_detector_factory(options(verdict_delay))(local_port));
        QVERIFY(detector->parent() == nullptr);
        QCOMPARE(detector->local_tcp_port(), local_port);
    }

    void start() { detector->start(sim, QStringLiteral("127.0.0.1"), test_port, adapter_list()); }

    std::shared_ptr<CapturedLog> log;
    std::shared_ptr<SimPacketDriver> sim;
    std::vector<std::unique_ptr<quorvel::WinpkFilterAdapter>> adapters;
    QList<quorvel::NeighborTable::Interface> interfaces;
    std::unique_ptr<quorvel::FirewallDetector> detector;
};

QTEST_GUILESS_MAIN(FirewallDetectorTest)
#include "tst_firewall_detector.moc"

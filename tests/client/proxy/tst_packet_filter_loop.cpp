#include "client/proxy/firewall_detector.h"
#include "client/proxy/packet_batch.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

using client_test::CapturedLog;
using platform::AdapterHandle;
using platform::SimPacketDriver;
using quorvel::LogLevel;
using quorvel::ProxyErrorCode;
using quorvel::WinpkFilterThread;

namespace {

using Frame = std::vector<std::uint8_t>;
using Address = std::array<std::uint8_t, 4>;

constexpr Address local_host{192, 0, 2, 10};
constexpr Address game_server{93, 184, 216, 34};
constexpr platform::MacAddress first_mac{0x02, 0, 0, 0, 0, 0x01};
constexpr platform::MacAddress second_mac{0x02, 0, 0, 0, 0, 0x02};

// An Ethernet frame with an IPv4 packet; `marker` is the one payload byte that tells frames apart.
Frame ipv4_frame(Address source, Address destination, std::uint8_t protocol, std::uint8_t marker = 0,
                 bool vlan = false) {
    Frame frame = {0x02, 0, 0, 0, 0, 0xAA, 0x02, 0, 0, 0, 0, 0xBB};
    if (vlan) {
        frame.insert(frame.end(), {0x81, 0x00, 0x00, 0x07});
    }
    frame.insert(frame.end(), {0x08, 0x00});
    const std::size_t transport = protocol == 6 ? 20 : 8;
    const std::size_t total = 20 + transport + 1;
    frame.insert(frame.end(),
                 {0x45, 0, std::uint8_t(total >> 8), std::uint8_t(total), 0, 1, 0x40, 0, 64, protocol, 0, 0});
    frame.insert(frame.end(), source.begin(), source.end());
    frame.insert(frame.end(), destination.begin(), destination.end());
    Frame header(transport, 0);
    if (protocol != 1) {
        header[0] = 0xC3; // 50000 -> 443
        header[1] = 0x50;
        header[2] = 0x01;
        header[3] = 0xBB;
    }
    if (protocol == 6) {
        header[12] = 0x50;
        header[13] = 0x18;
    }
    frame.insert(frame.end(), header.begin(), header.end());
    frame.push_back(marker);
    return frame;
}

Frame tcp_out(Address destination, std::uint8_t marker = 0) {
    return ipv4_frame(local_host, destination, 6, marker);
}
Frame tcp_in(Address source, std::uint8_t marker = 0) {
    return ipv4_frame(source, local_host, 6, marker);
}

std::vector<Frame> frames_of(const std::vector<SimPacketDriver::Delivery>& deliveries) {
    std::vector<Frame> frames;
    for (const auto& delivery : deliveries) {
        if (delivery.injected) {
            frames.push_back(delivery.frame);
        }
    }
    return frames;
}

bool packet_filter_loop_contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The simulator seen through the loop's eyes: every read and every re-injected batch is counted.
class RecordingDriver final : public platform::PacketDriver {
public:
    explicit RecordingDriver(std::shared_ptr<SimPacketDriver> sim) : sim(std::move(sim)) {}

    std::vector<std::size_t> reads() const {
        const std::lock_guard lock(mutex);
        return read_sizes;
    }
    std::vector<std::size_t> sends() const {
        const std::lock_guard lock(mutex);
        return send_sizes;
    }

    bool is_driver_loaded() const override { return sim->is_driver_loaded(); }
    std::uint32_t version() const override { return sim->version(); }
    std::optional<std::vector<platform::AdapterInfo>> adapters() override { return sim->adapters(); }
    bool set_packet_event(AdapterHandle a, int fd) override { return sim->set_packet_event(a, fd); }
    bool set_adapter_mode(AdapterHandle a, std::uint32_t mode) override {
        return sim->set_adapter_mode(a, mode);
    }
    bool flush_adapter_queue(AdapterHandle a) override { return sim->flush_adapter_queue(a); }
    bool set_adapter_list_change_event(int fd) override { return sim->set_adapter_list_change_event(fd); }
    bool set_filter_table(std::span<const platform::PacketFilter> f) override {
        return sim->set_filter_table(f);
    }
    std::size_t read_packets(AdapterHandle a, std::span<platform::IntermediateBuffer* const> b) override {
        const std::size_t count = sim->read_packets(a, b);
        if (count != 0) {
            const std::lock_guard lock(mutex);
            read_sizes.push_back(count);
        }
        return count;
    }
    bool send_packets_to_adapter(AdapterHandle a, std::span<platform::IntermediateBuffer* const> b) override {
        record_send(b.size());
        return sim->send_packets_to_adapter(a, b);
    }
    bool send_packets_to_stack(AdapterHandle a, std::span<platform::IntermediateBuffer* const> b) override {
        record_send(b.size());
        return sim->send_packets_to_stack(a, b);
    }
    bool send_packet_to_adapter(const platform::PacketRequest& r) override {
        return sim->send_packet_to_adapter(r);
    }
    bool send_packet_to_stack(const platform::PacketRequest& r) override {
        return sim->send_packet_to_stack(r);
    }
    platform::EventWait wait_for_events(std::span<const int> events) override {
        return sim->wait_for_events(events);
    }

private:
    void record_send(std::size_t size) {
        const std::lock_guard lock(mutex);
        send_sizes.push_back(size);
    }

    std::shared_ptr<SimPacketDriver> sim;
    mutable std::mutex mutex;
    std::vector<std::size_t> read_sizes;
    std::vector<std::size_t> send_sizes;
};

// Records what reached the handlers; can hold the first one back, or throw.
class RecordingEngine final : public WinpkFilterThread {
public:
    using WinpkFilterThread::WinpkFilterThread;

    struct Seen {
        bool outbound = false;
        Frame frame;
    };

    std::vector<Seen> seen() const {
        const std::lock_guard lock(mutex);
        return packets;
    }
    void hold_first() {
        const std::lock_guard lock(mutex);
        holding = true;
    }
    bool wait_until_held() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [this] { return held; });
    }
    void release() {
        const std::lock_guard lock(mutex);
        holding = false;
        changed.notify_all();
    }
    void throw_on_outbound(std::string text) {
        const std::lock_guard lock(mutex);
        failure = std::move(text);
    }

protected:
    bool handle_outbound_packet(platform::PacketDriver& api, const platform::PacketRequest& request,
                                quorvel::IpPacketView& packet, std::optional<std::uint64_t> batch_time,
                                quorvel::PacketBatch& stack_queue) override {
        std::string text;
        {
            std::unique_lock lock(mutex);
            record(true, request);
            if (holding && !held) {
                held = true;
                changed.notify_all();
                changed.wait(lock, [this] { return !holding; });
            }
            text = failure;
        }
        if (!text.empty()) {
            throw std::runtime_error(text);
        }
        return WinpkFilterThread::handle_outbound_packet(api, request, packet, batch_time, stack_queue);
    }
    bool handle_inbound_packet(platform::PacketDriver& api, const platform::PacketRequest& request,
                               quorvel::IpPacketView& packet) override {
        {
            const std::lock_guard lock(mutex);
            record(false, request);
        }
        return WinpkFilterThread::handle_inbound_packet(api, request, packet);
    }

private:
    void record(bool outbound, const platform::PacketRequest& request) {
        packets.push_back(
            {outbound, Frame(request.buffer->frame, request.buffer->frame + request.buffer->length)});
    }

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Seen> packets;
    bool holding = false;
    bool held = false;
    std::string failure;
};

class FakeDetector final : public quorvel::FirewallDetector {
public:
    using FirewallDetector::FirewallDetector;

    void start(std::shared_ptr<platform::PacketDriver> api, const QString& host, std::uint16_t port,
               const QList<quorvel::WinpkFilterAdapter*>& adapters) override {
        ++starts;
        had_api = api != nullptr;
        test_host = host;
        test_port = port;
        adapter_count = int(adapters.size());
    }
    void detect() { emit firewall_detected(); }

    int starts = 0;
    bool had_api = false;
    QString test_host;
    std::uint16_t test_port = 0;
    int adapter_count = 0;
};

// The engine's reports, from whichever thread they come.
struct Reports {
    std::mutex mutex;
    std::vector<QString> generic;
    std::vector<ProxyErrorCode> specific;
    int stopped = 0;

    void connect(WinpkFilterThread& engine) {
        QObject::connect(
            &engine, &WinpkFilterThread::generic_error_occurred, &engine,
            [this](const QString& text) { add([&] { generic.push_back(text); }); }, Qt::DirectConnection);
        QObject::connect(
            &engine, &WinpkFilterThread::specific_error_occurred, &engine,
            [this](ProxyErrorCode code) { add([&] { specific.push_back(code); }); }, Qt::DirectConnection);
        QObject::connect(
            &engine, &WinpkFilterThread::stopped, &engine, [this] { add([&] { ++stopped; }); },
            Qt::DirectConnection);
    }
    template <class Change>
    void add(Change change) {
        const std::lock_guard lock(mutex);
        change();
    }
    int stops() {
        const std::lock_guard lock(mutex);
        return stopped;
    }
};

} // namespace

class PacketFilterLoopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() {
        log->clear();
        sim = std::make_shared<SimPacketDriver>();
        driver = std::make_shared<RecordingDriver>(sim);
        detectors.clear();
        dialogs.clear();
        dont_ignore_192_168 = false;
        no_api = false;
    }
    void cleanup() {
        if (engine) {
            engine->stop(true);
            // An engine that stopped itself may still be released by its stop thread.
            const std::weak_ptr<RecordingEngine> weak = engine;
            engine.reset();
            QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), 20000);
        }
        // The engine hands its detector to the GUI thread for deletion; the others are ours.
        QCoreApplication::processEvents();
        for (const QPointer<FakeDetector>& detector : detectors) {
            delete detector.data();
        }
        detectors.clear();
    }

    void filterTables_data() {
        QTest::addColumn<bool>("dns_override");
        QTest::addColumn<bool>("dont_ignore");
        QTest::addColumn<int>("rules");
        QTest::newRow("plain") << false << false << 36;
        QTest::newRow("dns override") << true << false << 40;
        QTest::newRow("192.168 not ignored") << false << true << 35;
        QTest::newRow("both") << true << true << 39;
    }

    void filterTables() {
        QFETCH(bool, dns_override);
        QFETCH(bool, dont_ignore);
        QFETCH(int, rules);
        dont_ignore_192_168 = dont_ignore;
        const AdapterHandle adapter = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        if (dns_override) {
            engine->set_dns_override_server(0x08080808);
        }
        start_and_wait({adapter});
        const auto table = sim->filter_table();
        QCOMPARE(int(table.size()), rules);
        // Port-53 rules lead, so that DNS to special addresses is diverted too.
        const int dns_rules = dns_override ? 4 : 0;
        for (int i = 0; i < dns_rules; ++i) {
            QCOMPARE(table[std::size_t(i)].action, std::uint32_t(platform::filter_action_divert));
            const bool query = i % 2 == 0;
            const auto ports =
                query ? table[std::size_t(i)].destination_ports : table[std::size_t(i)].source_ports;
            QCOMPARE(ports.first, std::uint16_t(53));
            QCOMPARE(ports.last, std::uint16_t(53));
            QCOMPARE(table[std::size_t(i)].protocol, std::uint8_t(i < 2 ? 17 : 6));
        }
        QCOMPARE(table[std::size_t(dns_rules)].action, std::uint32_t(platform::filter_action_pass));
        QCOMPARE(table.back().valid_layers, std::uint32_t(platform::filter_layer_all));
        QCOMPARE(table.back().action, std::uint32_t(platform::filter_action_pass));

        const auto fate = sim->send_from_stack(adapter, tcp_out({192, 168, 1, 1}, 7));
        QCOMPARE(fate, dont_ignore ? SimPacketDriver::Fate::diverted : SimPacketDriver::Fate::passed);
        if (dont_ignore) {
            QTRY_COMPARE_WITH_TIMEOUT(int(engine->seen().size()), 1, 20000);
            QVERIFY(engine->seen()[0].outbound);
            QTRY_COMPARE_WITH_TIMEOUT(frames_of(sim->sent_to_network()).size(), std::size_t(1), 20000);
        }
    }

    void onlyRedirectableTrafficReachesTheHandlers() {
        const AdapterHandle adapter = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        start_and_wait({adapter});
        const Frame icmp = ipv4_frame(local_host, {8, 8, 8, 8}, 1);
        const Frame to_private = tcp_out({10, 0, 0, 5}, 1);
        const Frame reply = tcp_in({10, 0, 0, 5}, 2);
        const Frame tagged = ipv4_frame(game_server, local_host, 6, 3, true);
        QCOMPARE(sim->send_from_stack(adapter, icmp), SimPacketDriver::Fate::passed);
        QCOMPARE(sim->send_from_stack(adapter, to_private), SimPacketDriver::Fate::passed);
        QCOMPARE(sim->receive_from_network(adapter, reply), SimPacketDriver::Fate::diverted);
        QCOMPARE(sim->receive_from_network(adapter, tagged), SimPacketDriver::Fate::diverted);
        QTRY_COMPARE_WITH_TIMEOUT(frames_of(sim->delivered_to_stack()).size(), std::size_t(2), 20000);
        // Both leave exactly as they came; the tagged one never reached a handler.
        QCOMPARE(frames_of(sim->delivered_to_stack()), (std::vector<Frame>{reply, tagged}));
        const auto seen = engine->seen();
        QCOMPARE(int(seen.size()), 1);
        QVERIFY(!seen[0].outbound);
        QCOMPARE(seen[0].frame, reply);
    }

    void batchesOfTenLeaveInTheirOwnDirection() {
        const AdapterHandle adapter = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        start_and_wait({adapter});
        engine->hold_first();
        std::vector<Frame> out;
        std::vector<Frame> in;
        out.push_back(tcp_out(game_server, 0));
        QCOMPARE(sim->send_from_stack(adapter, out.back()), SimPacketDriver::Fate::diverted);
        QVERIFY(engine->wait_until_held());
        // While the loop is busy with the first, 24 more wait in the driver's queue.
        for (std::uint8_t i = 1; i < 25; ++i) {
            if (i % 3 == 0) {
                in.push_back(tcp_in(game_server, i));
                QCOMPARE(sim->receive_from_network(adapter, in.back()), SimPacketDriver::Fate::diverted);
            } else {
                out.push_back(tcp_out(game_server, i));
                QCOMPARE(sim->send_from_stack(adapter, out.back()), SimPacketDriver::Fate::diverted);
            }
        }
        engine->release();
        QTRY_COMPARE_WITH_TIMEOUT(frames_of(sim->sent_to_network()).size() +
                                      frames_of(sim->delivered_to_stack()).size(),
                                  std::size_t(25), 20000);
        QCOMPARE(frames_of(sim->sent_to_network()), out);
        QCOMPARE(frames_of(sim->delivered_to_stack()), in);
        const auto reads = driver->reads();
        QCOMPARE(reads, (std::vector<std::size_t>{1, 10, 10, 4}));
        for (const auto size : driver->sends()) {
            QVERIFY(size >= 1 && size <= 10);
        }
    }

    void dnsOverrideRebuildsTheTableAtTheNextWakeUp() {
        const AdapterHandle adapter = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        start_and_wait({adapter});
        QCOMPARE(sim->filter_table().size(), std::size_t(36));
        engine->set_dns_override_server(0x01010101);
        QCOMPARE(sim->send_from_stack(adapter, tcp_out(game_server)), SimPacketDriver::Fate::diverted);
        QTRY_COMPARE_WITH_TIMEOUT(sim->filter_table().size(), std::size_t(40), 20000);
        const auto table = sim->filter_table();
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY((table[i].valid_layers & platform::filter_layer_transport) != 0);
        }
        QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::info),
                                            "[Proxy] DnsOverride changed, updating rules"));
        QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::debug), "[Proxy] Enable DnsOverride rules"));
    }

    void newAdapterStartsANewCycleWithoutASecondDetector() {
        const AdapterHandle first = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        start_and_wait({first});
        QTRY_COMPARE_WITH_TIMEOUT(int(detectors.size()), 1, 20000);
        FakeDetector* detector = detectors[0].data();
        QTRY_COMPARE_WITH_TIMEOUT(detector->starts, 1, 20000);
        QCOMPARE(detector->local_tcp_port(), std::uint16_t(4000));
        QCOMPARE(detector->test_host, QStringLiteral("probe.test"));
        QCOMPARE(detector->test_port, std::uint16_t(443));
        QCOMPARE(detector->adapter_count, 1);
        QVERIFY(detector->had_api);

        const AdapterHandle second = sim->add_adapter("VPN", second_mac);
        QTRY_COMPARE_WITH_TIMEOUT(sim->adapter_mode(second),
                                  std::uint32_t(platform::adapter_mode_divert_both), 20000);
        const Frame frame = tcp_in(game_server, 9);
        QCOMPARE(sim->receive_from_network(second, frame), SimPacketDriver::Fate::diverted);
        QTRY_COMPARE_WITH_TIMEOUT(frames_of(sim->delivered_to_stack()), std::vector<Frame>{frame}, 20000);
        QVERIFY(packet_filter_loop_contains(
            log->texts(LogLevel::debug),
            "[Proxy] Received notification about network adapters list changing"));
        QCoreApplication::processEvents();
        QCOMPARE(int(detectors.size()), 1);
        QCOMPARE(detector->starts, 1);

        detector->detect();
        const std::lock_guard lock(reports.mutex);
        QCOMPARE(reports.specific, std::vector<ProxyErrorCode>{ProxyErrorCode::FirewallBlocked});
    }

    void startFailuresEndTheThread_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("generic");
        QTest::addColumn<int>("specific");
        QTest::newRow("no driver API") << 0 << QStringLiteral("WinpkFilter API is not available") << -1;
        QTest::newRow("driver not loaded") << 1 << QString() << int(ProxyErrorCode::DriverNotLoaded);
        QTest::newRow("list change refused")
            << 2 << QStringLiteral("Cannot subscribe to network adapter list changed event") << -1;
        QTest::newRow("table refused") << 3 << QStringLiteral("Cannot update filter rules") << -1;
    }

    void startFailuresEndTheThread() {
        QFETCH(int, failure);
        QFETCH(QString, generic);
        QFETCH(int, specific);
        sim->add_adapter("Ethernet", first_mac);
        no_api = failure == 0;
        if (failure == 1) {
            sim->set_loaded(false);
        } else if (failure == 2) {
            sim->fail(SimPacketDriver::Failure::set_adapter_list_change_event);
        } else if (failure == 3) {
            sim->fail(SimPacketDriver::Failure::set_filter_table);
        }
        make_engine();
        QVERIFY(engine->start());
        QTRY_COMPARE_WITH_TIMEOUT(reports.stops(), 1, 20000);
        // The thread has ended: a stop now returns at once and stops nothing more.
        engine->stop(true);
        QCOMPARE(reports.stops(), 1);
        QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::debug), "Capture engine stopped"));
        QVERIFY(!packet_filter_loop_contains(log->texts(LogLevel::debug), "[Proxy] Enter: capture thread"));
        const std::lock_guard lock(reports.mutex);
        QCOMPARE(reports.generic, generic.isEmpty() ? std::vector<QString>{} : std::vector<QString>{generic});
        QCOMPARE(reports.specific, specific < 0 ? std::vector<ProxyErrorCode>{}
                                                : std::vector<ProxyErrorCode>{ProxyErrorCode(specific)});
        if (failure == 3) {
            QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::error),
                                                "[Proxy] Cannot set packet filter table"));
        }
    }

    void handlerExceptionLeavesThePacketUnchanged() {
        const AdapterHandle adapter = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        engine->throw_on_outbound("bad frame");
        start_and_wait({adapter});
        const Frame frame = tcp_out(game_server, 4);
        QCOMPARE(sim->send_from_stack(adapter, frame), SimPacketDriver::Fate::diverted);
        QTRY_COMPARE_WITH_TIMEOUT(frames_of(sim->sent_to_network()), std::vector<Frame>{frame}, 20000);
        QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::error),
                                            "[Proxy] Cannot process frame: bad frame"));
    }

    void waitOutcomes() {
        sim->add_adapter("Ethernet", first_mac);
        using Outcome = platform::EventWait::Outcome;
        sim->script_waits(
            {{Outcome::abandoned, 0, 0}, {Outcome::abandoned, 2, 0}, {Outcome::failed, 0, EIO}});
        make_engine();
        // The failed wait ends capture at once: the adapters are back in normal mode by then.
        QVERIFY(engine->start());
        QTRY_COMPARE_WITH_TIMEOUT(reports.stops(), 1, 20000);
        QVERIFY(packet_filter_loop_contains(
            log->texts(LogLevel::error),
            "[Proxy] Event to detect changing of network adapters list was abandoned"));
        QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::warning),
                                            "[Proxy] Abandoned event for adapter 02:00:00:00:00:01"));
        QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::error),
                                            "Cannot wait for adapter events: error " + std::to_string(EIO)));
        QTRY_COMPARE_WITH_TIMEOUT(int(dialogs.size()), 1, 20000);
        QCOMPARE(dialogs[0],
                 QStringLiteral("Error: [winpkf_thread] Cannot wait for adapter events: error %1").arg(EIO));
    }

    // Running means capturing: started is not enough while no adapter diverts its traffic.
    void runningMeansCapturing() {
        make_engine();
        QVERIFY(engine->start());
        const auto no_adapters = [this] {
            const auto texts = log->texts(LogLevel::error);
            return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
                return text.starts_with("[Proxy] No adapters found");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(no_adapters(), 20000);
        QVERIFY(!engine->is_running());
        engine->stop(true);

        const AdapterHandle adapter = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        QVERIFY(engine->start());
        QTRY_VERIFY_WITH_TIMEOUT(engine->is_running(), 20000);
        QCOMPARE(sim->adapter_mode(adapter), std::uint32_t(platform::adapter_mode_divert_both));
        QVERIFY(!sim->filter_table().empty());
    }

    void reinjectionFailureStopsTheEngine() {
        const AdapterHandle adapter = sim->add_adapter("Ethernet", first_mac);
        make_engine();
        start_and_wait({adapter});
        sim->fail(SimPacketDriver::Failure::send_to_stack);
        QCOMPARE(sim->receive_from_network(adapter, tcp_in(game_server)), SimPacketDriver::Fate::diverted);
        QTRY_COMPARE_WITH_TIMEOUT(reports.stops(), 1, 20000);
        QVERIFY(packet_filter_loop_contains(log->texts(LogLevel::error),
                                            "[Proxy] Cannot re-inject packets to MSTCP"));
        QVERIFY(!engine->is_running());
    }

private:
    void make_engine() {
        auto env = capture_test::environment({}, &dialogs);
        env.traffic_shaper = &shaper;
        env.dont_ignore_192_168 = dont_ignore_192_168;
        env.packet_driver = [this]() -> std::shared_ptr<platform::PacketDriver> {
            if (no_api) {
                return nullptr;
            }
            return driver;
        };
        env.firewall_test_host = QStringLiteral("probe.test");
        env.firewall_detector = [this](std::uint16_t port) {
            auto* detector = new FakeDetector(port, nullptr);
            detectors.push_back(detector);
            return detector;
        };
        engine =
            std::make_shared<RecordingEngine>(WinpkFilterThread::mode_packet_filter, nullptr, std::move(env));
        engine->set_tcp_server_ports(4000, 4001);
        engine->set_udp_server_port(4002);
        reports.generic.clear();
        reports.specific.clear();
        reports.stopped = 0;
        reports.connect(*engine);
    }

    // Started, with every adapter capturing and the table in place.
    void start_and_wait(const std::vector<AdapterHandle>& adapters) {
        QVERIFY(engine->start());
        for (const auto adapter : adapters) {
            QTRY_COMPARE_WITH_TIMEOUT(sim->adapter_mode(adapter),
                                      std::uint32_t(platform::adapter_mode_divert_both), 20000);
        }
        QVERIFY(!sim->filter_table().empty());
    }

    std::shared_ptr<CapturedLog> log;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<SimPacketDriver> sim;
    std::shared_ptr<RecordingDriver> driver;
    std::shared_ptr<RecordingEngine> engine;
    std::vector<QPointer<FakeDetector>> detectors;
    std::vector<QString> dialogs;
    Reports reports;
    bool dont_ignore_192_168 = false;
    bool no_api = false;
};

QTEST_GUILESS_MAIN(PacketFilterLoopTest)
#include "tst_packet_filter_loop.moc"

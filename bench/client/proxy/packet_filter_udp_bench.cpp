// Per-packet cost of the packet-filter handlers on an established redirected UDP flow whose owner
// is cached, without a driver underneath (goal: at least 1,000,000 packets a second per core each
// way, and no heap allocation per packet).
#include "bench/libquorvel/allocation_count.h"
#include "client/apps/connection.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/packet_batch.h"
#include "client/proxy/protocol_control_blocks.h"
#include "platform/fakes/fake_connection_tables.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using quorvel::ProxyRule;

// Takes every frame and does nothing: the cost measured is the handlers' own.
class PacketFilterUdpNullDriver final : public platform::PacketDriver {
public:
    bool is_driver_loaded() const override { return true; }
    std::uint32_t version() const override { return 0; }
    std::optional<std::vector<platform::AdapterInfo>> adapters() override { return std::nullopt; }
    bool set_packet_event(platform::AdapterHandle, int) override { return true; }
    bool set_adapter_mode(platform::AdapterHandle, std::uint32_t) override { return true; }
    bool flush_adapter_queue(platform::AdapterHandle) override { return true; }
    bool set_adapter_list_change_event(int) override { return true; }
    bool set_filter_table(std::span<const platform::PacketFilter>) override { return true; }
    std::size_t read_packets(platform::AdapterHandle,
                             std::span<platform::IntermediateBuffer* const>) override {
        return 0;
    }
    bool send_packets_to_adapter(platform::AdapterHandle,
                                 std::span<platform::IntermediateBuffer* const>) override {
        return true;
    }
    bool send_packets_to_stack(platform::AdapterHandle,
                               std::span<platform::IntermediateBuffer* const>) override {
        return true;
    }
    bool send_packet_to_adapter(const platform::PacketRequest&) override { return true; }
    bool send_packet_to_stack(const platform::PacketRequest&) override { return true; }
};

class PacketFilterUdpEngine final : public quorvel::WinpkFilterThread {
public:
    using WinpkFilterThread::handle_outbound_packet;
    using WinpkFilterThread::WinpkFilterThread;
};

constexpr std::array<std::uint8_t, 4> packet_filter_udp_game{192, 0, 2, 10};
constexpr std::array<std::uint8_t, 4> packet_filter_udp_server{93, 184, 216, 34};
constexpr std::uint16_t packet_filter_udp_local_server_port = 4002;

// An IPv4 UDP datagram with 100 payload bytes.
std::vector<std::uint8_t> packet_filter_udp_frame(const std::array<std::uint8_t, 4>& source,
                                                  std::uint16_t source_port,
                                                  const std::array<std::uint8_t, 4>& destination,
                                                  std::uint16_t destination_port) {
    std::vector<std::uint8_t> bytes = {2,    0,    0, 0, 0,   0xBB, 2, 0,    0, 0,  0,  0xAA, 0x08,
                                       0x00, 0x45, 0, 0, 128, 0,    1, 0x40, 0, 64, 17, 0,    0};
    bytes.insert(bytes.end(), source.begin(), source.end());
    bytes.insert(bytes.end(), destination.begin(), destination.end());
    const std::array<std::uint8_t, 8> udp = {std::uint8_t(source_port >> 8),
                                             std::uint8_t(source_port),
                                             std::uint8_t(destination_port >> 8),
                                             std::uint8_t(destination_port),
                                             0,
                                             108,
                                             0,
                                             0};
    bytes.insert(bytes.end(), udp.begin(), udp.end());
    bytes.resize(bytes.size() + 100, 0x41);
    return bytes;
}

struct PacketFilterUdpRig {
    std::shared_ptr<platform::FakeConnectionTables> tables =
        std::make_shared<platform::FakeConnectionTables>();
    std::shared_ptr<quorvel::ProtocolControlBlocks> table =
        std::make_shared<quorvel::ProtocolControlBlocks>();
    std::unique_ptr<quorvel::App> app;
    std::shared_ptr<quorvel::Connection> carrier;
    std::shared_ptr<PacketFilterUdpEngine> engine;
    std::shared_ptr<PacketFilterUdpNullDriver> driver = std::make_shared<PacketFilterUdpNullDriver>();
    quorvel::PacketBufferPool buffers{1};
    quorvel::PacketBatch stack{10, driver, 1, quorvel::PacketBatch::Destination::stack};

    PacketFilterUdpRig() {
        platform::SocketRow row;
        row.local_address = boost::asio::ip::make_address("192.0.2.10");
        row.local_port = 50000;
        tables->add(platform::Transport::udp, row, 4242);
        tables->set_module(4242, {"game.exe", {}});
        app = capture_test::make_app(
            {.executables = {u"game.exe"}, .rules = {capture_test::rule(ProxyRule::Type::proxify)}});
        auto environment = capture_test::environment({app.get()});
        environment.connection_tables = tables;
        engine = std::make_shared<PacketFilterUdpEngine>(quorvel::WinpkFilterThread::mode_packet_filter,
                                                         table, std::move(environment));
        engine->set_udp_server_port(packet_filter_udp_local_server_port);
        libquorvel::CreateConnectionArgs args;
        args.target = libquorvel::AppID(1);
        args.protocol = libquorvel::connection_protocol_udp;
        carrier = std::make_shared<quorvel::Connection>(args, std::make_shared<proxy_test::InertRelayPool>(1),
                                                        nullptr, nullptr, false, false, std::nullopt);
        auto& entry = table->udp[{50000, boost::asio::ip::make_address("93.184.216.34")}];
        entry.app = app.get();
        entry.conn = capture_test::connection(17, "93.184.216.34", 27015);
        entry.connection = carrier;
    }

    // Runs the handler over a fresh copy of the frame each time.
    void run(benchmark::State& state, const std::vector<std::uint8_t>& original) {
        platform::IntermediateBuffer* buffer = buffers.buffer(0);
        buffer->device_flags = platform::packet_sent_by_stack;
        buffer->length = std::uint32_t(original.size());
        std::size_t allocations = 0;
        for (auto _ : state) {
            std::memcpy(buffer->frame, original.data(), original.size());
            auto view = quorvel::IpPacketView::from_ethernet_frame(buffer->frame, original.size());
            const std::size_t before = bench_allocations::allocation_count.load();
            bench_allocations::counting_allocations = true;
            const bool consumed = engine->handle_outbound_packet(*driver, platform::PacketRequest{1, buffer},
                                                                 view, std::nullopt, stack);
            bench_allocations::counting_allocations = false;
            allocations += bench_allocations::allocation_count.load() - before;
            if (!consumed) {
                state.SkipWithError("datagram not redirected");
                break;
            }
        }
        state.counters["packets_per_second"] =
            benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
        state.counters["allocations_per_packet"] =
            double(allocations) / double(std::max<std::int64_t>(state.iterations(), 1));
    }
};

PacketFilterUdpRig& packet_filter_udp_rig() {
    static PacketFilterUdpRig instance;
    return instance;
}

void UdpGameToLocalServer(benchmark::State& state) {
    packet_filter_udp_rig().run(
        state, packet_filter_udp_frame(packet_filter_udp_game, 50000, packet_filter_udp_server, 27015));
}
BENCHMARK(UdpGameToLocalServer);

void UdpLocalServerToGame(benchmark::State& state) {
    packet_filter_udp_rig().run(state, packet_filter_udp_frame(packet_filter_udp_game,
                                                               packet_filter_udp_local_server_port,
                                                               packet_filter_udp_server, 50000));
}
BENCHMARK(UdpLocalServerToGame);

} // namespace

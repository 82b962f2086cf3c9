#include "client/proxy/protocol_control_blocks.h"
#include "platform/fakes/sim_flow_driver.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/proxy/recording_traffic_shaper.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Outbound datagrams of a relayed UDP flow whose verdict, owner and shaping are already settled:
// the driver's send callback up to the upstream queue, which the loop empties again as the local
// relay server would.
void BM_FlowFilterUpstreamDatagram(benchmark::State& state) {
    auto game = capture_test::make_app({.id = 1,
                                        .executables = {u"game.exe"},
                                        .rules = {capture_test::rule(quorvel::ProxyRule::Type::proxify)}});
    auto driver = std::make_shared<platform::SimFlowDriver>();
    driver->set_process_path(100, u"C:\\Games\\Game.exe");
    proxy_test::RecordingTrafficShaper shaper;
    shaper.shaping_class.reset();
    auto table = std::make_shared<quorvel::ProtocolControlBlocks>();
    auto env = capture_test::environment({game.get()});
    env.traffic_shaper = &shaper;
    env.flow_driver = [driver] { return driver; };
    auto engine = std::make_shared<quorvel::WinpkFilterThread>(quorvel::WinpkFilterThread::mode_flow_filter,
                                                               table, std::move(env));
    engine->set_tcp_server_ports(4000, 4001);
    if (!engine->start()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    const platform::EndpointId socket = 77;
    engine->udp_created(socket, {100, platform::flow_family_ipv4,
                                 platform::flow_sockaddr(boost::asio::ip::make_address("192.0.2.10"), 5000)});
    const auto remote = platform::flow_sockaddr(boost::asio::ip::make_address("45.10.1.1"), 3074);
    const std::vector<std::uint8_t> payload(120, 7);
    const platform::FlowUdpOptions options{};
    bool more = false;
    for (auto _ : state) {
        engine->udp_send(socket, remote, payload, options);
        benchmark::DoNotOptimize(table->dequeue_upstream(more));
    }
    state.counters["datagrams"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine->stop(true);
}
BENCHMARK(BM_FlowFilterUpstreamDatagram);

} // namespace

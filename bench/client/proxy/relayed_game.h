#pragma once

#include "bench/client/bench_application.h"
#include "bench/client/proxy/shared_service_state.h"
#include "client/apps/app.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/requested_relay.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/proxy/relayed_test_game.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QScopeGuard>
#include <QStringList>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace client_bench {

using namespace std::chrono_literals;

// Runs the main thread's event loop until the job ends: the proxy and the engine report to this
// thread while the game sends, and are served as their events come rather than at the next turn
// of a polling loop.
template <class Job>
auto while_serving_events(Job job) {
    QEventLoop loop;
    auto outcome = std::async(std::launch::async, [&loop, job = std::move(job)]() mutable {
        // Queued: the loop ends when it takes the call, also when the job ended before it started.
        const auto end_loop = qScopeGuard(
            [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
        return job();
    });
    loop.exec();
    return outcome.get();
}

inline bool wait_serving_events(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// What tells the web-API stand-in that the relay stand-in is beyond the line
// (testing_support::start_capture_relay_beyond_line).
inline QStringList relay_beyond_line_arguments() {
    QStringList arguments;
    for (std::size_t i = 0; i < testing_support::beyond_line_bridge_ipv4.size(); ++i) {
        arguments << QStringLiteral("--bridge-address")
                  << QStringLiteral("%1=%2").arg(i + 1).arg(
                         QString::fromLatin1(testing_support::beyond_line_bridge_ipv4[i]));
    }
    return arguments;
}

// The program's own pieces on the stand-ins, set up as a logged-in session sets them up for a game
// whose connections each go through one bridge to final server 2: one TCP route for a TCP
// connection, one UDP route for a UDP one. Its service stand-in keeps its state in the program's
// shared folder (shared_service_state), which the benchmark makes before its private network.
class RelayedGame {
public:
    // The bridges' pings: set (bridge 2 the nearer), the same on IPv4 alone (for bridges that have
    // no IPv6 address, as beyond the line), or measured by the library all along.
    enum class Pings : std::uint8_t { set, set_ipv4, measured };

    RelayedGame() = default;
    RelayedGame(const RelayedGame&) = delete;
    RelayedGame& operator=(const RelayedGame&) = delete;
    ~RelayedGame() {
        if (proxy) {
            proxy->stop_for_destruction();
        }
    }

    // Empty once the capture runs on the driver, otherwise why not.
    std::string start(std::shared_ptr<platform::TunPairPacketDriver> packet_driver,
                      const QStringList& service_arguments = {}, Pings pings = Pings::set) {
        driver = std::move(packet_driver);
        return start_capture(quorvel::DivertDriver::packet_filter, service_arguments, pings);
    }
    // The same on the flow filter, over the driver the factory opens.
    std::string start_flow_filter(quorvel::FlowDriverFactory open_flow_driver,
                                  const QStringList& service_arguments = {}, Pings pings = Pings::set) {
        flow_driver = std::move(open_flow_driver);
        return start_capture(quorvel::DivertDriver::flow_filter, service_arguments, pings);
    }

    [[nodiscard]] const apps_test::LibrarySession& library() const { return *session; }

private:
    std::string start_capture(quorvel::DivertDriver mode, const QStringList& service_arguments, Pings pings) {
        QStringList arguments = service_arguments;
        if (const auto state = shared_service_state(); !state.empty()) {
            arguments << QStringLiteral("--state-dir") << QString::fromStdString(state.string());
        }
        try {
            service = std::make_unique<apps_test::ServiceStandIn>(arguments);
            session = std::make_unique<apps_test::LibrarySession>(*service);
        } catch (const std::exception& refused) {
            return refused.what();
        }
        if (pings != Pings::measured) {
            const auto ipv6 = [pings](libquorvel::Ping ping) {
                return pings == Pings::set ? std::optional(ping) : std::nullopt;
            };
            session->set_client_ping(1, 5, ipv6(5));
            session->set_client_ping(2, 3, ipv6(3));
        } else {
            (void)session->host->dispatch_and_wait(
                [this] { (void)session->host->api()->set_background_routes_update(true); });
        }

        game = proxy_test::relayed_test_game(map);
        if (!game) {
            return "the game's route could not be set";
        }

        proxy = std::make_unique<quorvel::Proxy>(
            nullptr,
            [this, mode](quorvel::DivertDriver, std::shared_ptr<quorvel::ProtocolControlBlocks> table)
                -> std::shared_ptr<quorvel::CaptureEngine> {
                quorvel::WinpkFilterThread::Environment environment;
                environment.client_base = session->host;
                environment.traffic_shaper = &shaper;
                environment.has_apps_registry = true;
                environment.apps = {game.get()};
                environment.packet_driver = [shared = driver]() -> std::shared_ptr<platform::PacketDriver> {
                    return shared;
                };
                environment.flow_driver = flow_driver;
                engine = std::make_shared<quorvel::WinpkFilterThread>(
                    mode == quorvel::DivertDriver::flow_filter
                        ? quorvel::WinpkFilterThread::mode_flow_filter
                        : quorvel::WinpkFilterThread::mode_packet_filter,
                    table, std::move(environment));
                return engine;
            },
            [this](quorvel::DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
                auto server = std::make_shared<quorvel::LocalServer>(mode, table, session->host, nullptr);
                proxy_test::ignore_connection_events(*server);
                return server;
            });
        if (!proxy->start(mode)) {
            return "the proxy did not start";
        }
        if (!wait_serving_events([this] { return engine && engine->is_running(); }, 20s)) {
            return "the capture engine did not start capturing";
        }
        return {};
    }

    std::shared_ptr<platform::TunPairPacketDriver> driver;
    quorvel::FlowDriverFactory flow_driver;
    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::unique_ptr<apps_test::LibrarySession> session;
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{1, 4}, {2, 4}});
    std::unique_ptr<quorvel::App> game;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<quorvel::WinpkFilterThread> engine;
    // Last: stopped first, before the pieces it runs on.
    std::unique_ptr<quorvel::Proxy> proxy;
};

} // namespace client_bench

#pragma once

#include <QObject>
#include <QString>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/app/client_base.h"
#include "client/proxy/capture_engine.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy.h"
#include "platform/command_runner.h"
#include "testing/capture_network.h"
#include "testing/child_process.h"
#include "testing/requested_relay.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/proxy/capture_run.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// What the capture end-to-end programs share around their engine: a network namespace of their
// own, its nf_tables ruleset, the stand-ins they relay through, and the proxy facade the program
// starts the engine and the local relay server under.
namespace client_test {

// The namespace's whole nf_tables ruleset as nft lists it, or why it could not be listed.
inline QString nft_ruleset() {
    const auto listing =
        platform::run_program({"/usr/sbin/nft", "list", "ruleset"}, std::chrono::seconds(10));
    return listing.ok() ? QString::fromStdString(listing.output)
                        : QStringLiteral("cannot list: ") + QString::fromStdString(listing.failure);
}

using CaptureEngineMaker =
    std::function<std::shared_ptr<quorvel::CaptureEngine>(std::shared_ptr<quorvel::ProtocolControlBlocks>)>;

// The proxy facade as the program builds it: `make_engine` makes the capture engine on the redirect
// table, the local relay server runs on the session's client base, and its connection events go
// nowhere (`receiver` holds that connection).
inline std::unique_ptr<quorvel::Proxy> capture_proxy(QObject* receiver, CaptureEngineMaker make_engine,
                                                     std::shared_ptr<quorvel::ClientBase> host) {
    auto proxy = std::make_unique<quorvel::Proxy>(
        nullptr,
        [make_engine = std::move(make_engine)](quorvel::DivertDriver,
                                               std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
            return make_engine(std::move(table));
        },
        [host = std::move(host)](quorvel::DivertDriver mode,
                                 std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
            return std::make_shared<quorvel::LocalServer>(mode, table, host, nullptr);
        });
    QObject::connect(proxy.get(), &quorvel::Proxy::local_server_is_about_to_start, receiver,
                     &install_quiet_handlers);
    return proxy;
}

// The stand-ins of the runs to the capture network's destination: the network itself (on a TUN pair
// or a veth pair), the relay stand-in on its stack side, the web-API stand-in and a library session
// on it, whose pings to the two bridges (5 and 3 ms) make every route go through bridge 2. A test
// class takes them as a base, after QObject.
struct CaptureStandIns {
    // Empty when all of them run on the network just built; otherwise what went wrong.
    std::string
    start_stand_ins(std::variant<std::unique_ptr<testing_support::CaptureNetwork>, std::string> built,
                    const std::string& relay_program, const std::string& stack_device) {
        if (auto* error = std::get_if<std::string>(&built)) {
            return *error;
        }
        network = std::move(std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built));
        auto started_relay = testing_support::start_requested_relay(
            testing_support::capture_relay(relay_program, stack_device, true));
        if (auto* failure = std::get_if<std::string>(&started_relay)) {
            return *failure;
        }
        relay = std::move(std::get<std::unique_ptr<testing_support::ChildProcess>>(started_relay));
        service = std::make_unique<apps_test::ServiceStandIn>();
        session = std::make_unique<apps_test::LibrarySession>(*service);
        session->set_client_ping(1, 5, 5);
        session->set_client_ping(2, 3, 3);
        return {};
    }

    // The destination's contacts of one kind since the last case.
    [[nodiscard]] std::vector<testing_support::PeerContact> contacts(const char* service_name) const {
        return contacts_of(*network, service_name);
    }

    // After each case: the log when it failed, then a clean log and no contacts for the next.
    void finish_case() {
        show_log_if_failed(*log, 80);
        log->clear();
        if (network) {
            network->clear_contacts();
        }
    }

    // Once the proxy run has stopped: the session before its service, the network last.
    void stop_stand_ins() {
        session.reset();
        service.reset();
        relay.reset();
        network.reset();
    }

    std::shared_ptr<CapturedLog> log = CapturedLog::install();
    std::unique_ptr<testing_support::CaptureNetwork> network;
    std::unique_ptr<testing_support::ChildProcess> relay;
    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::unique_ptr<apps_test::LibrarySession> session;
};

} // namespace client_test

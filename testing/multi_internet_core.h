#pragma once

#include "testing/echo_server.h"
#include "testing/io_thread.h"
#include "testing/login_service.h"
#include "testing/peer_namespace.h"
#include "testing/relay_server.h"
#include "testing/server_events_service.h"
#include "testing/temp_dir.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace testing_support {

class MultiInternetNetwork;

// The service behind the three providers of a MultiInternetNetwork: a "core" namespace linked to
// each provider ispN by a veth pair (172.16.N.1 on the provider's end, 172.16.N.2 on the core's),
// every provider forwarding between its client link and the core without address translation, so
// the core sees each client address as it left its link. The core's loopback holds the web API
// (HTTPS on `web_api_host`, signed by this object's own CA, with one account, the loopback network's
// initial data and its remote pings) and the two relay bridges (`bridge_ipv4(1)` and
// `bridge_ipv4(2)`, IPv4 only) of a RelayServer whose sessions all go to an echo server of the core.
// The stand-ins run on an I/O thread inside the core. The client's main table gets a default route
// through mi0, so that an unbound socket leaves by mi0 and a bound one by its per-source table.
// Build it inside a namespace of the test's own, after the network; it must go before the network.
class MultiInternetCore {
public:
    static constexpr const char* web_api_host = "198.18.0.1";
    static constexpr std::uint16_t web_api_port = 443;
    static constexpr const char* account_email = "multi@example.com";
    static constexpr const char* account_password = "several-lines";

    [[nodiscard]] static std::variant<std::unique_ptr<MultiInternetCore>, std::string>
    build(MultiInternetNetwork& network);
    ~MultiInternetCore();
    MultiInternetCore(const MultiInternetCore&) = delete;
    MultiInternetCore& operator=(const MultiInternetCore&) = delete;

    [[nodiscard]] static std::string bridge_ipv4(int bridge) {
        return "198.18.0." + std::to_string(1 + bridge);
    }

    [[nodiscard]] RelayServer& relay() noexcept { return *relay_server; }
    [[nodiscard]] EchoServer& echo() noexcept { return *echo_server; }
    // The CA the web API's certificate is signed by, as a PEM file for the client to trust.
    [[nodiscard]] const std::string& ca_file() const noexcept { return ca_path; }

private:
    MultiInternetCore() = default;
    std::string start_services();

    TestPki pki{std::string("IP:") + web_api_host};
    TempDir dir;
    std::string ca_path = (dir.path() / "ca.pem").string();
    PeerNamespace space;
    std::unique_ptr<IoThread> io;
    // Before the server, whose routes call them.
    std::unique_ptr<LoginService> login;
    std::unique_ptr<ServerEventsService> events;
    std::unique_ptr<WebApiServer> web_api;
    std::unique_ptr<EchoServer> echo_server;
    std::unique_ptr<RelayServer> relay_server;
};

} // namespace testing_support

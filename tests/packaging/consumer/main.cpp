// A program of someone else's, built against the installed development files alone: it checks the
// plain functions and the version, then runs one session of the routing library against the
// service's stand-ins on this machine. It logs in, waits for the network map to measure a bridge,
// and carries a UDP datagram through a bridge pool and the relay to the relay's echo server and
// back.
// Usage: consumer [HOST PORT CA_FILE EMAIL]   (without arguments: the plain checks only)
// The account's password comes in QUORVEL_CONSUMER_PASSWORD, out of other users' sight.
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <quorvel.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

using namespace std::chrono_literals;
using libquorvel::Error;

// Generous: a sanitizer build on a loaded machine logs in and measures slowly.
constexpr auto patience = 120s;

// What came back through the library's callback; it is a plain function pointer, so it needs a
// place outside the session.
std::string echoed;

void check_plain_functions() {
    const char* timeout = quorvel_error_to_string(13);
    if (timeout == nullptr || std::strcmp(timeout, "Timeout") != 0) {
        throw std::runtime_error(std::string("quorvel_error_to_string(13) gave \"") +
                                 (timeout != nullptr ? timeout : "(null)") + "\"");
    }
    if (std::strcmp(quorvel_version(), QUORVEL_VERSION_STRING) != 0) {
        throw std::runtime_error(std::string("the library is ") + quorvel_version() + ", its headers " +
                                 QUORVEL_VERSION_STRING);
    }
    std::printf("quorvel_error_to_string(13): %s; library %s\n", timeout, quorvel_version());
}

class Session {
public:
    Session(const std::string& host, std::uint16_t port, const std::string& ca_file) {
        const char* hosts[] = {host.c_str()};
        api->get_web_service()->set_trusted_ca_file__threadsafe(ca_file);
        api->get_web_service()->set_endpoints__threadsafe(hosts, &port, 1);
        // The relay stand-in answers UDP probes; it does not play the bridges' ICMP.
        libquorvel::UpperPingProtocols::m_user_protocols = libquorvel::UpperPingProtocols::udp;
        (void)api->set_background_routes_update(true);
        quorvel_callback_connection_payload_received = [](libquorvel::BridgePool&, const char* data,
                                                          std::size_t length) {
            echoed.append(data, length);
        };
    }

    ~Session() {
        quorvel_callback_connection_payload_received = nullptr;
        if (pool) {
            pool->close("consumer done");
        }
        api->stop();
        context->restart();
        context->poll();
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void log_in(const std::string& email, const std::string& password) {
        options.email = email;
        options.credentials = libquorvel::PlainPassword{password};
        options.language = "en";
        options.client_version = "1.0.0";
        options.os_version = "Linux";
        std::optional<std::string> outcome;
        boost::asio::co_spawn(*context, api->start(options),
                              [&outcome](std::exception_ptr thrown, Error error) {
                                  if (thrown) {
                                      outcome = "the start threw";
                                  } else {
                                      outcome = std::string(error.text());
                                  }
                              });
        if (!run_until([&] { return outcome.has_value(); })) {
            throw std::runtime_error("the start did not finish in time");
        }
        if (!outcome->empty()) {
            throw std::runtime_error("the start failed: " + *outcome);
        }
        map = api->get_nullable_network_map();
        if (!map) {
            throw std::runtime_error("the start succeeded without a network map");
        }
        std::printf("logged in as %s\n", api->get_user_email().c_str());
    }

    // The default interface's probe of the first bridge: routes exist only once it is measured.
    void wait_for_bridge(std::int32_t bridge) {
        const auto measured = [&] {
            const auto ping = map->get_ping_from_client_to_bridge(libquorvel::NetworkInterfaceID(0),
                                                                  libquorvel::BridgeServerID(bridge));
            const auto* dual = std::get_if<libquorvel::DualStackPing>(&ping);
            return dual != nullptr && dual->ipv4.has_value();
        };
        if (!run_until(measured)) {
            throw std::runtime_error("bridge " + std::to_string(bridge) + " was never measured");
        }
        std::printf("bridge %d measured\n", bridge);
    }

    // One UDP connection of the network's app to its first final server; the relay sends every
    // session to its echo server whatever it names.
    void echo_datagram(const std::string& datagram) {
        libquorvel::CreateConnectionArgs args;
        args.target = libquorvel::AppID{1};
        args.protocol = libquorvel::connection_protocol_udp;
        args.udp_routes = 1;
        args.fs_choice = libquorvel::FinalServerID{1};
        args.destination = QUORVEL_HOST_ADDRESS{4, {45, 10, 20, 30}};
        args.port = 27015;
        args.process =
            std::make_shared<libquorvel::ProcessInformation>(libquorvel::ProcessInformation{"consumer", 1});
        auto made = api->create_bridge_pool(args);
        if (auto* error = std::get_if<Error>(&made)) {
            throw std::runtime_error("create_bridge_pool: " + std::string(error->text()));
        }
        pool = std::get<std::shared_ptr<libquorvel::BridgePool>>(std::move(made));
        if (const int code = pool->start(nullptr, 0); code != 0) {
            throw std::runtime_error("the pool did not start: " + std::string(quorvel_error_to_string(code)));
        }
        // A datagram may be lost on the way, so it goes again each second until it is back.
        auto next_send = std::chrono::steady_clock::now();
        const bool back = run_until([&] {
            if (echoed.find(datagram) != std::string::npos) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= next_send) {
                if (const int code = pool->send_payload(datagram.data(), datagram.size()); code != 0) {
                    throw std::runtime_error("send_payload: " + std::string(quorvel_error_to_string(code)));
                }
                next_send += 1s;
            }
            return false;
        });
        if (!back) {
            throw std::runtime_error("the datagram did not come back through the relay (got \"" + echoed +
                                     "\")");
        }
        std::printf("UDP echo through bridge pool %u: %s\n", pool->get_id().value, datagram.c_str());
    }

private:
    bool run_until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        context->restart();
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            context->run_one_for(50ms);
        }
        return true;
    }

    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<libquorvel::API> api = std::make_shared<libquorvel::API>(context);
    std::shared_ptr<libquorvel::NetworkMap> map;
    std::shared_ptr<libquorvel::BridgePool> pool;
    // Read by the library while it starts.
    libquorvel::StartupOptions options;
};

std::uint16_t port_of(const char* text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || value == 0 || value > 65535) {
        throw std::runtime_error(std::string("not a port: ") + text);
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 1 && argc != 5) {
        std::fprintf(stderr,
                     "usage: %s [HOST PORT CA_FILE EMAIL], the password in QUORVEL_CONSUMER_PASSWORD\n",
                     argv[0]);
        return 2;
    }
    try {
        check_plain_functions();
        if (argc == 5) {
            const char* password = std::getenv("QUORVEL_CONSUMER_PASSWORD");
            if (password == nullptr) {
                throw std::runtime_error("QUORVEL_CONSUMER_PASSWORD holds no password");
            }
            Session session(argv[1], port_of(argv[2]), argv[3]);
            session.log_in(argv[4], password);
            session.wait_for_bridge(1);
            session.echo_datagram("consumer datagram");
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "consumer: %s\n", failure.what());
        return 1;
    }
    // The session is gone: the protocol runtime's global data can go too.
    quorvel_shutdown_protobuf_library();
    return 0;
}

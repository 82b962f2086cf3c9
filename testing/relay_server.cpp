#include "testing/relay_server.h"

#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/bridgepool/setup_request.h"
#include "testing/loopback.h"
#include "testing/relay_state.h"
#include "testing/run_on_context.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace testing_support {
namespace relay {
namespace {

namespace asio = boost::asio;
namespace pp = libquorvel::proxy_protocol;
using asio::ip::tcp;
using asio::ip::udp;

// Binds a socket of type Socket to `address` and `port` to learn whether the port is free.
template <typename Socket>
bool port_free(asio::io_context& context, const asio::ip::address& address, std::uint16_t port) {
    Socket socket(context);
    boost::system::error_code error;
    socket.open(address.is_v6() ? Socket::protocol_type::v6() : Socket::protocol_type::v4(), error);
    if (!error && address.is_v6()) {
        socket.set_option(asio::ip::v6_only(true), error);
    }
    if (!error) {
        socket.bind({address, port}, error);
    }
    return !error;
}

// A port number free for this socket type on every address given, picked by the system on the
// first address.
template <typename Socket>
std::uint16_t common_free_port(asio::io_context& context, const std::vector<asio::ip::address>& addresses) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        Socket first(context);
        const auto& address = addresses.front();
        first.open(address.is_v6() ? Socket::protocol_type::v6() : Socket::protocol_type::v4());
        first.bind({address, 0});
        const auto port = first.local_endpoint().port();
        first.close();
        if (std::all_of(addresses.begin(), addresses.end(),
                        [&](const auto& other) { return port_free<Socket>(context, other, port); })) {
            return port;
        }
    }
    throw std::runtime_error("no port free on every address of the bridge");
}

// The address's bytes, an IPv4 address in the last four of sixteen.
std::array<unsigned char, 16> address_bytes(const asio::ip::address& address) {
    if (address.is_v6()) {
        return address.to_v6().to_bytes();
    }
    std::array<unsigned char, 16> bytes{};
    const auto v4 = address.to_v4().to_bytes();
    std::copy(v4.begin(), v4.end(), bytes.begin() + 12);
    return bytes;
}

bool requested_prefix_holds(const std::vector<RelayServer::Options::Prefix>& prefixes,
                            const asio::ip::address& destination) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const RelayServer::Options::Prefix& prefix) {
        if (prefix.address.is_v4() != destination.is_v4()) {
            return false;
        }
        const auto want = address_bytes(prefix.address);
        const auto have = address_bytes(destination);
        const unsigned bits = std::min(128U, prefix.length + (prefix.address.is_v4() ? 96U : 0U));
        for (unsigned bit = 0; bit < bits; ++bit) {
            const unsigned mask = 0x80U >> (bit % 8);
            if ((want[bit / 8] & mask) != (have[bit / 8] & mask)) {
                return false;
            }
        }
        return true;
    });
}

} // namespace

std::shared_ptr<Bridge> State::find_bridge(std::uint32_t id) const {
    const auto found = std::find_if(bridges.begin(), bridges.end(),
                                    [id](const auto& bridge) { return bridge->info.id == id; });
    if (found == bridges.end()) {
        throw std::invalid_argument("the relay has no bridge #" + std::to_string(id));
    }
    return *found;
}

void State::on_packet(const std::shared_ptr<Link>& link, libquorvel::BufferView packet) {
    const auto bridge = link->bridge.lock();
    if (!bridge) {
        return;
    }
    if (packet.size > 0 && packet.data[0] != pp::field_packet_kind) {
        bridge->send(link, error_report("Unexpected packet kind"));
        return;
    }
    const auto message = message_of(packet);
    switch (message) {
    case pp::message::ping_request: {
        const auto number = pp::find_field(packet, pp::field::probe_number);
        auto& sources = probe_sources[bridge->info.id];
        if (std::find(sources.begin(), sources.end(), link->peer_address) == sources.end()) {
            sources.push_back(link->peer_address);
        }
        bridge->send(link, pong(number));
        return;
    }
    case pp::message::setup_request:
        on_setup(link, packet);
        return;
    case pp::message::routing_packet:
        // The client moved to the port we named; its address is all we need and we have it.
        return;
    default:
        break;
    }
    const auto session = link->session.lock();
    if (session && !link->joined && session->phase == Session::Phase::connecting) {
        // A pool may send data right behind its set-up request, as a relay must accept.
        session->hold(link, packet);
        return;
    }
    if (!session || !link->joined) {
        bridge->send(link, error_report("No session on this socket"));
        return;
    }
    session->on_packet(link, packet, message);
}

void State::on_setup(const std::shared_ptr<Link>& link, libquorvel::BufferView packet) {
    const auto bridge = link->bridge.lock();
    auto request = read_setup_request(packet, libquorvel::setup_request::credential_iv);
    const auto answer = [&](std::uint32_t status, std::string_view why) {
        log("bridge #{}: set-up refused with status {}: {}", bridge->info.id, status, why);
        bridge->send(link, setup_response(request.session, status));
    };
    if (link->session.lock()) {
        return answer(status::refused, "the socket already belongs to a session");
    }
    if (bridge->reject_status) {
        return answer(*bridge->reject_status, "the bridge is told to refuse");
    }
    if (request.status != status::accepted) {
        return answer(request.status, request.problem);
    }
    const auto& aliases = options.final_server_aliases;
    if (std::find(aliases.begin(), aliases.end(), request.alias) == aliases.end()) {
        return answer(status::final_server_offline, "unknown final server " + request.alias);
    }
    if (!options.user_email.empty() && request.email != options.user_email) {
        return answer(status::invalid_authentication, "unknown user " + request.email);
    }
    link->bridge_pair = request.bridge_pair;
    if (const auto existing = sessions.find(request.session); existing != sessions.end()) {
        const auto& session = existing->second;
        if (session->setup.alias != request.alias || session->setup.email != request.email) {
            return answer(status::refused, "the session belongs to another user or final server");
        }
        session->join(link);
        return;
    }
    auto destination = request.destination;
    auto port = request.destination_port;
    if (const auto& override = options.destination_override) {
        destination = override->address;
        port = request.udp_connection() ? override->udp_port : override->tcp_port;
    } else if (!destination.is_loopback() &&
               !requested_prefix_holds(options.requested_prefixes, destination)) {
        return answer(status::destination_offline, "destinations beyond loopback are not served");
    }
    log("bridge #{}: new {} session of {} to [{}]:{}", bridge->info.id,
        request.udp_connection() ? "UDP" : "TCP", request.email, destination.to_string(), port);
    // A long run forgets ended sessions now and then; tests stay far below this.
    if (sessions.size() >= 1024) {
        std::erase_if(sessions,
                      [](const auto& entry) { return entry.second->phase == Session::Phase::ended; });
    }
    auto session = std::make_shared<Session>(context, weak_from_this(), std::move(request));
    sessions.emplace(session->setup.session, session);
    session->join(link);
    session->connect(destination, port);
}

void State::send_after_batch(std::function<void()> flush) {
    if (serving_batch) {
        batch_flushes.push_back(std::move(flush));
    } else {
        asio::post(context, std::move(flush));
    }
}

void State::end_batch() {
    serving_batch = false;
    // Kept from batch to batch; a flush queues nothing new here, as no batch is being served.
    flushing.swap(batch_flushes);
    for (auto& flush : flushing) {
        flush();
    }
    flushing.clear();
}

void State::shutdown() {
    stopped = true;
    for (const auto& [id, session] : sessions) {
        session->end("relay stopped");
    }
    for (const auto& bridge : bridges) {
        bridge->close();
    }
    sessions.clear();
    bridges.clear();
}

} // namespace relay

struct RelayServer::State : relay::State {
    using relay::State::State;
};

RelayServer::RelayServer(boost::asio::io_context& context, Options options)
    : context(context)
    , state(std::make_shared<State>(context, std::move(options))) {
    const bool ipv6 = loopback_has_ipv6();
    run([&] {
        for (const auto& wanted : state->options.bridges) {
            BridgeInfo info;
            info.id = wanted.id;
            info.ipv4 = wanted.ipv4;
            std::vector<boost::asio::ip::address> addresses{wanted.ipv4};
            if (wanted.ipv6 && ipv6) {
                info.ipv6 = boost::asio::ip::address_v6::loopback();
                addresses.insert(addresses.begin(), *info.ipv6);
            }
            using boost::asio::ip::tcp;
            using boost::asio::ip::udp;
            const bool ports_chosen_by_caller =
                wanted.tcp_port != 0 || wanted.udp_port != 0 || wanted.high_udp_port_number != 0;
            std::shared_ptr<relay::Bridge> bridge;
            // Tests run in parallel processes: a port found free can be taken by another one
            // before the bridge binds it, so a clash means choosing again.
            for (int attempt = 1;; ++attempt) {
                info.tcp_port = wanted.tcp_port != 0
                                    ? wanted.tcp_port
                                    : relay::common_free_port<tcp::acceptor>(context, addresses);
                info.udp_port = wanted.udp_port != 0
                                    ? wanted.udp_port
                                    : relay::common_free_port<udp::socket>(context, addresses);
                if (wanted.high_udp_port) {
                    info.high_udp_port = wanted.high_udp_port_number != 0
                                             ? wanted.high_udp_port_number
                                             : relay::common_free_port<udp::socket>(context, addresses);
                }
                bridge = std::make_shared<relay::Bridge>(context, state, info, info.ipv6.has_value());
                try {
                    bridge->open();
                    break;
                } catch (const boost::system::system_error& error) {
                    bridge->close();
                    if (ports_chosen_by_caller || attempt == 20 ||
                        error.code() != boost::asio::error::address_in_use) {
                        throw;
                    }
                }
            }
            state->bridges.push_back(bridge);
            bridge_infos.push_back(info);
        }
    });
}

RelayServer::~RelayServer() {
    run([&] { state->shutdown(); });
}

void RelayServer::run(const std::function<void()>& task) const {
    run_on_context(context, task);
}

const std::vector<RelayServer::BridgeInfo>& RelayServer::bridges() const noexcept {
    return bridge_infos;
}

const RelayServer::BridgeInfo& RelayServer::bridge(std::uint32_t id) const {
    for (const auto& info : bridge_infos) {
        if (info.id == id) {
            return info;
        }
    }
    throw std::invalid_argument("the relay has no bridge #" + std::to_string(id));
}

void RelayServer::kill(std::uint32_t bridge) {
    run([&] { state->find_bridge(bridge)->close(); });
}

void RelayServer::revive(std::uint32_t bridge) {
    run([&] {
        const auto found = state->find_bridge(bridge);
        if (found->killed) {
            found->open();
        }
    });
}

void RelayServer::mute(std::uint32_t bridge, bool muted) {
    run([&] { state->find_bridge(bridge)->muted = muted; });
}

void RelayServer::reject(std::uint32_t bridge, std::optional<std::uint32_t> setup_status) {
    run([&] { state->find_bridge(bridge)->reject_status = setup_status; });
}

void RelayServer::impair(std::uint32_t bridge, const ImpairmentSettings& settings) {
    run([&] { state->find_bridge(bridge)->impair(settings); });
}

std::uint16_t RelayServer::change_udp_port(std::uint32_t bridge) {
    std::uint16_t port = 0;
    run([&] { port = state->find_bridge(bridge)->change_udp_port(); });
    return port;
}

void RelayServer::report_error(std::uint32_t bridge, const std::string& text) {
    run([&] {
        const auto found = state->find_bridge(bridge);
        const auto report = relay::error_report(text);
        for (const auto& link : found->tcp_links) {
            if (link->joined) {
                found->send(link, report);
            }
        }
        for (const auto& [key, link] : found->udp_links) {
            if (link->joined) {
                found->send(link, report);
            }
        }
    });
}

std::vector<boost::asio::ip::address> RelayServer::probe_sources(std::uint32_t bridge) const {
    std::vector<boost::asio::ip::address> result;
    run([&] {
        if (const auto found = state->probe_sources.find(bridge); found != state->probe_sources.end()) {
            result = found->second;
        }
    });
    return result;
}

std::vector<RelayServer::SessionInfo> RelayServer::sessions() const {
    std::vector<SessionInfo> result;
    run([&] {
        for (const auto& [id, session] : state->sessions) {
            result.push_back(session->snapshot());
        }
    });
    return result;
}

} // namespace testing_support

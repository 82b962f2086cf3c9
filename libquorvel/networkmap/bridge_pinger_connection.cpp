#include "libquorvel/networkmap/bridge_pinger_connection.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/bridgepool/proxy_protocol/fields.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/networkmap/host_address.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/webservice/timing.h"

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <exception>

namespace libquorvel {
namespace {

namespace asio = boost::asio;
namespace pp = proxy_protocol;
using asio::ip::tcp;
using asio::ip::udp;

std::atomic<std::uint32_t> packet_number_counter{0};

// Without a local endpoint to bind to the system chooses one: no failure worth a warning.
constexpr const char* no_local_endpoint = "Neither cache entry nor network interface specified.";

// The bridge ID as the printf-style lines print it (%hu).
unsigned short short_id(const BridgePinger& pinger) noexcept {
    return static_cast<unsigned short>(pinger.bridge ? pinger.bridge->id.value : 0);
}

} // namespace

BridgePingerConnection::BridgePingerConnection(std::shared_ptr<API> owner, std::shared_ptr<BridgePinger> by,
                                               int protocol, std::uint8_t ip_version)
    : api(std::move(owner))
    , pinger(std::move(by))
    , user_data(pinger->user_data)
    , timer(*api->get_io_context())
    , protocol(protocol)
    , ip_version(ip_version) {
    const auto via = interface_address();
    log_debug("[BridgePinger] Ping bridge #{} using {} via {}", pinger->bridge ? pinger->bridge->id.value : 0,
              ping_log_name(protocol, ip_version),
              via ? via->to_string() : (ip_version == 6 ? std::string("::") : std::string("0.0.0.0")));
}

std::uint32_t BridgePingerConnection::next_packet_number() noexcept {
    auto current = packet_number_counter.load(std::memory_order_relaxed);
    std::uint32_t next = 0;
    do {
        next = current + 1 == 0 ? 1 : current + 1;
    } while (!packet_number_counter.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}

void BridgePingerConnection::set_packet_number_counter(std::uint32_t value) noexcept {
    packet_number_counter.store(value, std::memory_order_relaxed);
}

std::optional<asio::ip::address> BridgePingerConnection::interface_address() const {
    const auto& source = *pinger->network_interface;
    if (ip_version == 4 && source.has_ipv4()) {
        return source.ipv4_address();
    }
    if (ip_version == 6 && source.has_ipv6()) {
        return source.ipv6_address();
    }
    return std::nullopt;
}

void BridgePingerConnection::arm_time_out() {
    timer.expires_after(pinger->time_out_unit * pinger->pings_per_connection);
    ++pinger->outstanding_operations;
    timer.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
        const BridgePinger::Completion completion(*self->pinger);
        if (error) {
            return;
        }
        // Closing ends every pending operation of the connection, each without a result.
        boost::system::error_code ignored;
        std::visit(
            [&](auto& s) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) {
                    s.close(ignored);
                }
            },
            self->socket);
    });
}

void BridgePingerConnection::end() noexcept {
    timer.cancel();
}

Error BridgePingerConnection::connect_tcp(const QUORVEL_HOST_ADDRESS& target, std::uint16_t port,
                                          const BorrowedStopFlag& stop) {
    if (ip_version != 4 && ip_version != 6) {
        return Error("Invalid IP-version");
    }
    auto& tcp_socket = socket.emplace<tcp::socket>(*api->get_io_context());
    if (const auto local = interface_address()) {
        boost::system::error_code error;
        tcp_socket.open(local->is_v4() ? tcp::v4() : tcp::v6(), error);
        if (error) {
            return ip_version == 4 ? make_error("Cannot open TCP/IPv4 socket: {}", error.message())
                                   : make_error("Cannot open TCP/IPv6 socket: {}", error.message());
        }
        tcp_socket.bind({*local, 0}, error);
        if (error) {
            return make_error("Cannot bind TCP socket to {}: {}", local->to_string(), error.message());
        }
    }
    stop_flag = stop;
    ++pinger->outstanding_operations;
    tcp_socket.async_connect(
        {to_ip_address(target), port}, [self = shared_from_this()](const boost::system::error_code& error) {
            const BridgePinger::Completion completion(*self->pinger);
            if (error) {
                self->end();
                return;
            }
            boost::system::error_code linger_error;
            // Closing resets the connection, so no probe leaves sockets lingering on either side.
            std::get<tcp::socket>(self->socket).set_option(tcp::socket::linger(true, 0), linger_error);
            if (linger_error) {
                log_error("Cannot set linger: {}", linger_error.message());
            }
            if (self->send_ping_packet(self->stop_flag).failed()) {
                self->end();
            }
        });
    return {};
}

Error BridgePingerConnection::bind_udp_locally(const LocalEndpoints& cache, udp::socket& udp_socket,
                                               bool& uses_cache) {
    udp::endpoint local;
    const auto by_interface = cache.find(pinger->network_interface->id);
    const CachedLocalEndpoint* entry = nullptr;
    if (by_interface != cache.end()) {
        const auto found = by_interface->second.find(pinger->bridge->id);
        if (found != by_interface->second.end()) {
            entry = &found->second;
        }
    }
    if (entry != nullptr) {
        const auto port = ip_version == 4 ? entry->ipv4_port : entry->ipv6_port;
        if (port == 0) {
            return Error(quorvel_error_to_string(not_found));
        }
        uses_cache = true;
        if (ip_version == 4) {
            local = {entry->ipv4_address, port};
        } else {
            local = {asio::ip::address_v6(entry->ipv6_address, entry->ipv6_scope_id), port};
        }
    } else if (ip_version != 4 && ip_version != 6) {
        return Error("Bad IP version");
    } else if (const auto address = interface_address()) {
        local = {*address, 0};
    } else {
        return Error(no_local_endpoint);
    }

    boost::system::error_code error;
    udp_socket.open(local.protocol(), error);
    if (error) {
        return make_error("Cannot open UDP socket: {}", error.message());
    }
    udp_socket.bind(local, error);
    if (error) {
        const auto id = pinger->bridge->id.value;
        if (error == asio::error::address_in_use) {
            log_debug("[BridgePinger] UDP socket for bridge #{} was not bound to [{}]:{} because endpoint "
                      "already in use",
                      id, local.address().to_string(), local.port());
        } else {
            log_error("[BridgePinger] Cannot bind UDP socket for bridge #{} to [{}]:{}: {}", id,
                      local.address().to_string(), local.port(), error.message());
        }
        // Reopened unbound below: the system then picks a fresh port.
        boost::system::error_code ignored;
        udp_socket.close(ignored);
        return make_error("Cannot bind socket: {}", error.message());
    }
    log_debug("[BridgePinger] Bound to {} local endpoint: bridge #{} -> local [{}]:{}",
              uses_cache ? "cached" : "new", pinger->bridge->id.value, local.address().to_string(),
              local.port());
    return {};
}

void BridgePingerConnection::remember_local_endpoint(LocalEndpoints& cache, const udp::socket& udp_socket) {
    boost::system::error_code error;
    const auto local = udp_socket.local_endpoint(error);
    if (error) {
        log_warning("[BridgePinger] Cannot save used local endpoint to the cache: {}",
                    make_error("Cannot get socket local endpoint: {}", error.message()).text());
        return;
    }
    auto& entry = cache[pinger->network_interface->id][pinger->bridge->id];
    if (ip_version == 4) {
        entry.ipv4_port = local.port();
        entry.ipv4_address = local.address().to_v4();
    } else {
        const auto address = local.address().to_v6();
        entry.ipv6_port = local.port();
        entry.ipv6_address = address.to_bytes();
        entry.ipv6_scope_id = address.scope_id();
    }
    log_debug("[BridgePinger] Added to local endpoint cache: bridge #{} -> local [{}]:{}",
              pinger->bridge->id.value, local.address().to_string(), local.port());
}

Error BridgePingerConnection::connect_udp(const QUORVEL_HOST_ADDRESS& target, std::uint16_t port,
                                          const BorrowedStopFlag& stop) {
    auto& udp_socket = socket.emplace<udp::socket>(*api->get_io_context());
    stop_flag = stop;
    // Held until the first request is on its way, so that overlapping use of the cache shows up.
    const auto cache = api->get_local_endpoint_cache().write();
    bool uses_cache = false;
    if (const auto bound = bind_udp_locally(*cache, udp_socket, uses_cache);
        bound.failed() && bound.text() != std::string_view(no_local_endpoint)) {
        log_warning("[BridgePinger] Cannot bind socket to endpoint from cache or to interface: {}",
                    bound.text());
    }
    const udp::endpoint remote(to_ip_address(target), port);
    boost::system::error_code error;
    if (!udp_socket.is_open()) {
        udp_socket.open(remote.protocol(), error);
        if (error) {
            return make_error("Cannot open UDP socket: {}", error.message());
        }
        // A new port, but on the interface's own address: unbound, the probe would take the
        // default route and its time would count for this interface.
        if (const auto address = interface_address()) {
            udp_socket.bind({*address, 0}, error);
            if (error) {
                return make_error("Cannot bind socket: {}", error.message());
            }
        }
    }
    udp_socket.connect(remote, error);
    if (error == asio::error::network_unreachable) {
        return Error("Network unreachable");
    }
    if (error) {
        return make_error("Cannot connect UDP-socket: {}", error.message());
    }
    if (!uses_cache) {
        remember_local_endpoint(*cache, udp_socket);
    }
    return send_ping_packet(stop);
}

Error BridgePingerConnection::send_ping_packet(const BorrowedStopFlag& stop) {
    if (stop.is_stop_requested()) {
        end();
        return Error("Stopped.");
    }
    std::size_t length = 0;
    if (protocol == udp_ping_protocol) {
        const auto number = next_packet_number();
        Buffer writer(packet_area);
        try {
            pp::append_uint_field(writer, pp::field::message_id, pp::message::ping_request);
        } catch (const std::exception&) {
            return Error("Cannot add message ID");
        }
        try {
            pp::append_uint_field(writer, pp::field::probe_number, number);
        } catch (const std::exception&) {
            return Error("Cannot add packet number");
        }
        expected_number = number;
        length = writer.size();
    } else {
        std::copy(pp::tcp_ping_request.begin(), pp::tcp_ping_request.end(), packet_area.begin());
        expected_number = 0;
        length = pp::tcp_ping_request.size();
    }

    auto on_sent = [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
        self->on_sent(error);
    };
    if (auto* tcp_socket = std::get_if<tcp::socket>(&socket)) {
        asio::async_write(*tcp_socket, asio::buffer(packet_area.data(), length), std::move(on_sent));
    } else if (auto* udp_socket = std::get_if<udp::socket>(&socket)) {
        udp_socket->async_send(asio::buffer(packet_area.data(), length), std::move(on_sent));
    } else {
        return Error("Protocol is not supported");
    }
    ++pinger->outstanding_operations;
    return {};
}

void BridgePingerConnection::on_sent(const boost::system::error_code& error) {
    const BridgePinger::Completion completion(*pinger);
    if (error) {
        end();
        return;
    }
    sent_at = std::chrono::steady_clock::now();
    auto on_received = [self = shared_from_this()](const boost::system::error_code& failure, std::size_t n) {
        self->on_received(failure, n);
    };
    ++pinger->outstanding_operations;
    if (auto* tcp_socket = std::get_if<tcp::socket>(&socket)) {
        // A byte stream may hand the 8-byte pong over in pieces: read until all 8 are there.
        asio::async_read(*tcp_socket, asio::buffer(packet_area.data(), pp::pong.size()),
                         std::move(on_received));
    } else {
        std::get<udp::socket>(socket).async_receive(asio::buffer(packet_area), std::move(on_received));
    }
}

bool BridgePingerConnection::is_pong(std::size_t received) const {
    if (expected_number == 0) {
        return received == pp::pong.size() &&
               std::equal(pp::pong.begin(), pp::pong.end(), packet_area.begin());
    }
    const BufferView reply(packet_area.data(), received);
    const auto message = pp::find_field(reply, pp::field::message_id);
    if (!message.present() || pp::read_uint<std::uint32_t>(message) != pp::message::pong) {
        log_warning_printf(
            ".. [Packet %u/%hhu] Response from bridge #%hu using %s is not a pong with optional "
            "number",
            requests_sent, pinger->pings_per_connection, short_id(*pinger),
            ping_log_name(protocol, ip_version));
        return false;
    }
    const auto number = pp::find_field(reply, pp::field::probe_number);
    if (!number.present()) {
        log_warning("[BridgePinger] Response does not contain a number (out-of-dated server?)");
        return false;
    }
    const auto received_number = pp::read_uint<std::uint32_t>(number);
    if (received_number != expected_number) {
        log_warning_printf(
            ".. [Packet %u/%hhu] ID of response from bridge #%hu using %s does not correspond to "
            "ID of request (%u != %u)",
            requests_sent, pinger->pings_per_connection, short_id(*pinger),
            ping_log_name(protocol, ip_version), received_number, expected_number);
        return false;
    }
    return true;
}

void BridgePingerConnection::on_received(const boost::system::error_code& error, std::size_t received) {
    const BridgePinger::Completion completion(*pinger);
    if (error) {
        end();
        return;
    }
    if (is_pong(received)) {
        pinger->report(protocol, ip_version, whole_ms(std::chrono::steady_clock::now() - sent_at));
    }
    if (requests_sent < pinger->pings_per_connection) {
        ++requests_sent;
        if (send_ping_packet(stop_flag).failed()) {
            end();
        }
    } else {
        end();
    }
}

} // namespace libquorvel

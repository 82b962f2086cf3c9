#include "testing/dns_responder.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <future>
#include <optional>

namespace testing_support {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;

constexpr std::size_t header_length = 12;
constexpr std::uint8_t rcode_refused = 5;

// The end of the query's single question, or nothing when it is not a query with one.
std::optional<std::size_t> question_end(const std::vector<std::uint8_t>& query) {
    if (query.size() < header_length || (query[2] & 0x80) != 0 || query[4] != 0 || query[5] != 1) {
        return std::nullopt;
    }
    std::size_t at = header_length;
    while (at < query.size() && query[at] != 0) {
        if ((query[at] & 0xC0) != 0) {
            return std::nullopt;
        }
        at += query[at] + 1U;
    }
    at += 5; // the root label, type and class
    return at <= query.size() ? std::optional(at) : std::nullopt;
}

std::vector<std::uint8_t> response(const std::vector<std::uint8_t>& query, std::size_t question_end,
                                   DnsResponder::Answer kind) {
    const bool with_record = kind == DnsResponder::Answer::address;
    std::vector<std::uint8_t> out(query.begin(), query.begin() + static_cast<std::ptrdiff_t>(question_end));
    out[2] = static_cast<std::uint8_t>(0x80 | (query[2] & 0x01)); // answer, recursion desired copied
    out[3] = static_cast<std::uint8_t>(0x80 | (kind == DnsResponder::Answer::refused ? rcode_refused : 0));
    const std::array<std::uint8_t, 8> counts{0, 1, 0, with_record ? std::uint8_t{1} : std::uint8_t{0},
                                             0, 0, 0, 0};
    std::copy(counts.begin(), counts.end(), out.begin() + 4);
    if (with_record) {
        const std::array<std::uint8_t, 12> record{0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
        out.insert(out.end(), record.begin(), record.end());
        out.insert(out.end(), std::begin(DnsResponder::answered_address),
                   std::end(DnsResponder::answered_address));
    }
    return out;
}

} // namespace

struct DnsResponder::Endpoint {
    Endpoint(asio::io_context& context, const udp::endpoint& local) : socket(context, local) {}
    udp::socket socket;
    std::array<std::uint8_t, 1500> buffer{};
    udp::endpoint sender;
};

DnsResponder::DnsResponder(const std::vector<asio::ip::address>& addresses, std::uint16_t port) {
    for (const auto& address : addresses) {
        endpoints.push_back(std::make_shared<Endpoint>(thread.io_context(), udp::endpoint(address, port)));
        behaviours[address] = {};
        counts[address] = 0;
    }
    for (const auto& endpoint : endpoints) {
        asio::post(thread.io_context(), [this, endpoint] { receive(endpoint); });
    }
}

DnsResponder::~DnsResponder() {
    // Close the sockets on their own thread, so no handler runs on them while they go.
    std::promise<void> closed;
    asio::post(thread.io_context(), [this, &closed] {
        for (const auto& endpoint : endpoints) {
            boost::system::error_code ignored;
            endpoint->socket.close(ignored);
        }
        closed.set_value();
    });
    closed.get_future().wait();
}

std::vector<asio::ip::address> DnsResponder::loopback_addresses(int first, int last) {
    std::vector<asio::ip::address> addresses;
    for (int last_byte = first; last_byte <= last; ++last_byte) {
        addresses.push_back(asio::ip::make_address_v4("127.0.0." + std::to_string(last_byte)));
    }
    return addresses;
}

void DnsResponder::set(const asio::ip::address& address, Behaviour behaviour) {
    const std::lock_guard lock(mutex);
    behaviours[address] = behaviour;
}

std::size_t DnsResponder::queries(const asio::ip::address& address) const {
    const std::lock_guard lock(mutex);
    const auto found = counts.find(address);
    return found == counts.end() ? 0 : found->second;
}

void DnsResponder::receive(const std::shared_ptr<Endpoint>& endpoint) {
    endpoint->socket.async_receive_from(
        asio::buffer(endpoint->buffer), endpoint->sender,
        [this, endpoint](const boost::system::error_code& error, std::size_t size) {
            if (error == asio::error::operation_aborted || !endpoint->socket.is_open()) {
                return;
            }
            if (!error) {
                answer(
                    endpoint,
                    {endpoint->buffer.begin(), endpoint->buffer.begin() + static_cast<std::ptrdiff_t>(size)},
                    endpoint->sender);
            }
            receive(endpoint);
        });
}

void DnsResponder::answer(const std::shared_ptr<Endpoint>& endpoint, std::vector<std::uint8_t> query,
                          const udp::endpoint& sender) {
    const auto local = endpoint->socket.local_endpoint().address();
    Behaviour behaviour;
    {
        const std::lock_guard lock(mutex);
        ++counts[local];
        behaviour = behaviours[local];
    }
    const auto end = question_end(query);
    if (!end || behaviour.answer == Answer::drop) {
        return;
    }
    auto reply = std::make_shared<std::vector<std::uint8_t>>(response(query, *end, behaviour.answer));
    auto send = [endpoint, reply, sender] {
        if (endpoint->socket.is_open()) {
            boost::system::error_code ignored;
            endpoint->socket.send_to(asio::buffer(*reply), sender, 0, ignored);
        }
    };
    if (behaviour.delay.count() <= 0) {
        send();
        return;
    }
    auto timer = std::make_shared<asio::steady_timer>(thread.io_context(), behaviour.delay);
    timer->async_wait([timer, send](const boost::system::error_code& error) {
        if (!error) {
            send();
        }
    });
}

} // namespace testing_support

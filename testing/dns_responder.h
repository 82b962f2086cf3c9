#pragma once

#include "testing/io_thread.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace testing_support {

// DNS servers on port 53 of several local addresses, answering from a thread of their own, each
// address as the test sets it: after a delay, with an address record, without one, with REFUSED,
// or not at all. Meant for 127.0.0.2 and up, which the loopback interface owns, inside a private
// network (see private_network.h).
class DnsResponder {
public:
    enum class Answer { address, no_address, refused, drop };
    struct Behaviour {
        std::chrono::milliseconds delay{0};
        Answer answer = Answer::address;
    };

    // Throws std::system_error when an address cannot be bound.
    explicit DnsResponder(const std::vector<boost::asio::ip::address>& addresses, std::uint16_t port = 53);
    ~DnsResponder();
    DnsResponder(const DnsResponder&) = delete;
    DnsResponder& operator=(const DnsResponder&) = delete;

    // 127.0.0.<first> to 127.0.0.<last>.
    [[nodiscard]] static std::vector<boost::asio::ip::address> loopback_addresses(int first, int last);

    void set(const boost::asio::ip::address& address, Behaviour behaviour);
    // Queries the address received since it was made, answered or not.
    [[nodiscard]] std::size_t queries(const boost::asio::ip::address& address) const;

    // The address record every answer of kind `address` carries.
    static constexpr std::uint8_t answered_address[4] = {192, 0, 2, 1};

private:
    struct Endpoint;

    // First, so it outlives the sockets made on its context.
    IoThread thread;

    void receive(const std::shared_ptr<Endpoint>& endpoint);
    void answer(const std::shared_ptr<Endpoint>& endpoint, std::vector<std::uint8_t> query,
                const boost::asio::ip::udp::endpoint& sender);

    mutable std::mutex mutex;
    std::map<boost::asio::ip::address, Behaviour> behaviours;
    std::map<boost::asio::ip::address, std::size_t> counts;
    std::vector<std::shared_ptr<Endpoint>> endpoints;
};

} // namespace testing_support

/*
 * Plays out ICMP echoes from scripts, without a network. Opening yields a channel that carries a
 * single echo; its send asks the owner for the scripted outcome, which also records the request,
 * and then posts the result to the executor. The mutex guards the owner's scripts, records and
 * counters. Channels keep a reference to their owner, so it must outlive them while they send.
 */
#include "platform/fakes/fake_icmp_echo.h"

#include <boost/asio/post.hpp>

namespace platform {

class FakeIcmpEcho::Channel final : public IcmpEchoChannel {
public:
    Channel(FakeIcmpEcho& owner, bool ipv6) : owner(owner), ipv6(ipv6) {}
    // Like a real channel, a destroyed one never calls its handler.
    ~Channel() override { *alive = false; }

    std::error_code send(const IcmpEchoRequest& request, IcmpEchoHandler handler) override {
        if (used) {
            return std::make_error_code(std::errc::operation_in_progress);
        }
        if (request.destination.is_v6() != ipv6) {
            return std::make_error_code(std::errc::address_family_not_supported);
        }
        // The request is recorded here, so a scripted send error still appears among the sent
        // echoes, while the two refusals above leave no trace.
        auto outcome = owner.outcome_for(request);
        if (outcome.send_error) {
            return outcome.send_error;
        }
        if (outcome.result.status == IcmpEchoStatus::reply && outcome.result.from.is_unspecified()) {
            outcome.result.from = request.destination;
        }
        // Set only once an echo is accepted: after a send error the channel can be tried again.
        // Nothing resets it, so a finished echo does not free the channel for another.
        used = true;
        // Posting keeps the handler from running inside send. The lambda shares ownership of the
        // flag, so it can still read it after the channel is gone.
        boost::asio::post(owner.executor,
                          [alive = alive, handler = std::move(handler), result = outcome.result] {
                              if (*alive) {
                                  handler(result);
                              }
                          });
        return {};
    }

private:
    FakeIcmpEcho& owner;
    bool ipv6;
    bool used = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

FakeIcmpEcho::FakeIcmpEcho(boost::asio::any_io_executor executor) : executor(std::move(executor)) {
}

void FakeIcmpEcho::fail_open(std::error_code error) {
    const std::lock_guard lock(mutex);
    open_error = error;
}

void FakeIcmpEcho::script(const boost::asio::ip::address& destination, Outcome outcome) {
    const std::lock_guard lock(mutex);
    outcomes[destination] = outcome;
}

void FakeIcmpEcho::script(const boost::asio::ip::address& destination, std::uint8_t hop_limit,
                          Outcome outcome) {
    const std::lock_guard lock(mutex);
    hop_outcomes[{destination, hop_limit}] = outcome;
}

std::vector<FakeIcmpEcho::SentEcho> FakeIcmpEcho::sent() const {
    const std::lock_guard lock(mutex);
    return requests;
}

int FakeIcmpEcho::opened() const {
    const std::lock_guard lock(mutex);
    return opened_total;
}

int FakeIcmpEcho::opened_ipv6() const {
    const std::lock_guard lock(mutex);
    return opened_v6;
}

std::unique_ptr<IcmpEchoChannel> FakeIcmpEcho::open(bool ipv6, std::error_code& error) {
    const std::lock_guard lock(mutex);
    // A failed open returns before the counters, so they count successful opens only.
    if (open_error) {
        error = open_error;
        return nullptr;
    }
    error.clear();
    ++opened_total;
    opened_v6 += ipv6 ? 1 : 0;
    return std::make_unique<Channel>(*this, ipv6);
}

FakeIcmpEcho::Outcome FakeIcmpEcho::outcome_for(const IcmpEchoRequest& request) {
    const std::lock_guard lock(mutex);
    requests.push_back({request.source,
                        request.destination,
                        {request.payload.begin(), request.payload.end()},
                        request.timeout,
                        request.hop_limit});
    // The script for the exact hop limit is tried first. With one for limit 2 and one for the
    // destination, an echo with limit 2 gets the first, while limit 3 or no limit gets the second.
    if (request.hop_limit) {
        if (const auto hop = hop_outcomes.find({request.destination, *request.hop_limit});
            hop != hop_outcomes.end()) {
            return hop->second;
        }
    }
    const auto found = outcomes.find(request.destination);
    return found != outcomes.end() ? found->second : Outcome{};
}

} // namespace platform

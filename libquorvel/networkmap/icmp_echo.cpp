#include "libquorvel/networkmap/icmp_echo.h"

#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/host_address.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <span>

namespace libquorvel {
namespace {

Ping to_ping(std::chrono::milliseconds time) noexcept {
    return static_cast<Ping>(
        std::clamp<std::chrono::milliseconds::rep>(time.count(), 0, std::numeric_limits<Ping>::max()));
}

struct Outcome {
    int code;
    Ping round_trip;
};

Outcome outcome_of(const platform::IcmpEchoResult& result) {
    using Status = platform::IcmpEchoStatus;
    const auto round_trip = to_ping(result.round_trip);
    switch (result.status) {
    case Status::reply:
        return {success, round_trip};
    case Status::network_unreachable:
        return {network_unreachable, round_trip};
    case Status::time_exceeded:
        return {timeout, round_trip};
    case Status::other_error:
        return {underlying_library_error, round_trip};
    case Status::no_reply:
        return {timeout, IcmpPinger::no_reply};
    case Status::failed:
        log_error("Cannot wait for ICMP-event: {}", result.error.message());
        break;
    }
    return {underlying_library_error, IcmpPinger::no_reply};
}

} // namespace

IcmpPinger::IcmpPinger(std::shared_ptr<platform::IcmpEcho> backend) noexcept : backend(std::move(backend)) {
}

IcmpPinger::IcmpPinger(boost::asio::io_context& io_context)
    : backend(platform::make_system_icmp_echo(io_context.get_executor())) {
}

int IcmpPinger::start(const std::shared_ptr<IcmpPinger>& self, const NetworkInterface& source,
                      const QUORVEL_HOST_ADDRESS& target, Completion completion) {
    if (self->channel) {
        log_error("ICMP-pinger has been already started");
        return already_in_progress;
    }
    const bool ipv6 = target.version != 4;
    std::error_code error;
    self->channel = self->backend->open(ipv6, error);
    if (!self->channel) {
        log_error_printf("Cannot create ICMP-ping: error %u", static_cast<unsigned>(error.value()));
        return underlying_library_error;
    }

    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size());
    platform::IcmpEchoRequest request{{}, to_ip_address(target), bytes, timeout};
    if (ipv6) {
        request.source = source.ipv6_address();
    } else {
        request.source = source.ipv4_address();
    }
    // The handler keeps the pinger, and with it the channel, alive until the echo has ended.
    error = self->channel->send(request, [self, completion = std::move(completion)](const auto& result) {
        const auto outcome = outcome_of(result);
        try {
            completion(outcome.code, outcome.round_trip);
        } catch (const std::exception& e) {
            log_error("Exception in ICMP-ping completion: {}", e.what());
        }
    });
    if (error == std::errc::network_unreachable) {
        return network_unreachable;
    }
    if (error) {
        log_error("Cannot send ICMP-echo: error {}", error.value());
        return underlying_library_error;
    }
    return success;
}

} // namespace libquorvel

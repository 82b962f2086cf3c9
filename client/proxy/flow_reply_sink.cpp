#include "client/proxy/flow_reply_sink.h"

#include "platform/flow_driver.h"

#include <cstring>
#include <span>
#include <utility>

namespace quorvel {

void FlowReplySink::attach(std::shared_ptr<platform::FlowDriver> opened) {
    const std::lock_guard lock(mutex);
    driver = std::move(opened);
}

void FlowReplySink::post_receive(std::uint64_t endpoint_id, const SockaddrBytes& remote, const char* data,
                                 std::size_t length, const char* options) {
    std::shared_ptr<platform::FlowDriver> target;
    {
        const std::lock_guard lock(mutex);
        target = driver;
    }
    if (!target) {
        return;
    }
    platform::FlowUdpOptions record;
    if (options != nullptr) {
        std::memcpy(&record.length, options, sizeof record.length);
        std::memcpy(record.data.data(), options + sizeof record.length, record.data.size());
        if (record.length > record.data.size()) {
            record.length = 0;
        }
    }
    static_assert(sizeof(SockaddrBytes) == sizeof(platform::FlowSockaddr));
    platform::FlowSockaddr sender;
    std::memcpy(sender.data(), remote.data(), sender.size());
    // A freed driver answers "not initialized": the run is over and so is the flow.
    (void)target->udp_post_receive(endpoint_id, sender,
                                   std::span(reinterpret_cast<const std::uint8_t*>(data), length), record);
}

void FlowReplySink::end_steer(std::uint64_t endpoint_id, const SockaddrBytes& remote) {
    std::shared_ptr<platform::FlowDriver> target;
    {
        const std::lock_guard lock(mutex);
        target = driver;
    }
    if (!target) {
        return; // the run is over, and its steers with it
    }
    platform::FlowSockaddr destination;
    std::memcpy(destination.data(), remote.data(), destination.size());
    (void)target->udp_end_steer(endpoint_id, destination);
}

} // namespace quorvel

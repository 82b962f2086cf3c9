#include "client/proxy/packet_batch.h"

#include <span>
#include <stdexcept>
#include <utility>

namespace quorvel {

PacketBufferPool::PacketBufferPool(std::size_t count) : buffers(count) {
}

PacketBatch::PacketBatch(std::size_t capacity) : frame_slots(capacity, nullptr) {
}

PacketBatch::PacketBatch(std::size_t capacity, std::shared_ptr<platform::PacketDriver> driver,
                         platform::AdapterHandle adapter, Destination destination)
    : PacketBatch(capacity) {
    set_up(std::move(driver), adapter, destination);
}

void PacketBatch::set_up(std::shared_ptr<platform::PacketDriver> api, platform::AdapterHandle handle,
                         Destination to) {
    driver = std::move(api);
    adapter = handle;
    destination = to;
}

void PacketBatch::add(platform::IntermediateBuffer* buffer) {
    if (count >= frame_slots.size()) {
        throw std::runtime_error("No free space in the buffer to enqueue packet");
    }
    frame_slots[count++] = buffer;
}

platform::IntermediateBuffer* PacketBatch::at(std::size_t index) const {
    if (index >= count) {
        throw std::logic_error("No such packet (out of range)");
    }
    return frame_slots[index];
}

bool PacketBatch::send() {
    if (!driver) {
        throw std::logic_error("Not initialized");
    }
    const std::span<platform::IntermediateBuffer* const> frames(frame_slots.data(), std::exchange(count, 0));
    if (frames.empty()) {
        return true;
    }
    return destination == Destination::stack ? driver->send_packets_to_stack(adapter, frames)
                                             : driver->send_packets_to_adapter(adapter, frames);
}

} // namespace quorvel

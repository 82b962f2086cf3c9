#pragma once

#include "platform/packet_driver.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quorvel {

// The frame buffers of one packet-filter capture thread, allocated once and zero-filled, so the
// packet path never allocates per frame.
class PacketBufferPool {
public:
    explicit PacketBufferPool(std::size_t count);

    [[nodiscard]] std::size_t size() const noexcept { return buffers.size(); }
    [[nodiscard]] platform::IntermediateBuffer* buffer(std::size_t index) noexcept { return &buffers[index]; }

private:
    std::vector<platform::IntermediateBuffer> buffers;
};

// Frames of one adapter on their way to one side (up to the protocol stack or down to the
// adapter), sent together.
class PacketBatch {
public:
    enum class Destination { stack, adapter };

    // Not set up: adding works, sending throws.
    explicit PacketBatch(std::size_t capacity);
    PacketBatch(std::size_t capacity, std::shared_ptr<platform::PacketDriver> driver,
                platform::AdapterHandle adapter, Destination destination);

    void set_up(std::shared_ptr<platform::PacketDriver> driver, platform::AdapterHandle adapter,
                Destination destination);

    // Throws std::runtime_error "No free space in the buffer to enqueue packet" when full.
    void add(platform::IntermediateBuffer* buffer);
    // Throws std::logic_error "No such packet (out of range)".
    [[nodiscard]] platform::IntermediateBuffer* at(std::size_t index) const;
    [[nodiscard]] std::size_t size() const noexcept { return count; }
    [[nodiscard]] std::size_t capacity() const noexcept { return frame_slots.size(); }

    // The driver's answer; true for an empty batch, which is not sent. The batch is empty
    // afterwards either way. Throws std::logic_error "Not initialized" when never set up.
    bool send();

private:
    // Not "slots": that is a Qt keyword wherever Qt headers come first.
    std::vector<platform::IntermediateBuffer*> frame_slots;
    std::size_t count = 0;
    std::shared_ptr<platform::PacketDriver> driver;
    platform::AdapterHandle adapter = 0;
    Destination destination = Destination::stack;
};

} // namespace quorvel

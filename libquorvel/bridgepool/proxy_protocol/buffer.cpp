#include "libquorvel/bridgepool/proxy_protocol/buffer.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace libquorvel {

Buffer::Buffer(Buffer&& other) noexcept
    : storage(std::move(other.storage))
    , bytes(std::exchange(other.bytes, nullptr))
    , used(std::exchange(other.used, 0))
    , allocated(std::exchange(other.allocated, 0))
    , owned(std::exchange(other.owned, true)) {
}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
    if (this != &other) {
        storage = std::move(other.storage);
        bytes = std::exchange(other.bytes, nullptr);
        used = std::exchange(other.used, 0);
        allocated = std::exchange(other.allocated, 0);
        owned = std::exchange(other.owned, true);
    }
    return *this;
}

void Buffer::reserve(std::uint64_t new_capacity) {
    if (new_capacity > allocated) {
        reallocate(new_capacity);
    }
}

void Buffer::reallocate(std::uint64_t new_capacity) {
    if (!owned) {
        throw std::logic_error("The buffer does not own data");
    }
    if (new_capacity > std::numeric_limits<std::size_t>::max()) {
        throw std::bad_alloc();
    }
    // Allocate before touching anything, so a failure leaves the buffer as it was.
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(new_capacity));
    if (used != 0) {
        std::memcpy(grown.get(), bytes, static_cast<std::size_t>(used));
    }
    storage = std::move(grown);
    bytes = storage.get();
    allocated = new_capacity;
}

} // namespace libquorvel

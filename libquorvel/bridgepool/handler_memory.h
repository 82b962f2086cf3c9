#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/bind_allocator.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <array>
#include <cstddef>
#include <utility>

namespace libquorvel {

// Room for the one pending operation of a kind that a relay socket starts again for every packet
// (its receive, the completion of a send), so that asio takes no heap memory for it. An operation
// that does not fit, or that comes while the room is taken, gets heap memory as usual.
class HandlerMemory {
public:
    HandlerMemory() = default;
    HandlerMemory(const HandlerMemory&) = delete;
    HandlerMemory& operator=(const HandlerMemory&) = delete;

    [[nodiscard]] void* allocate(std::size_t size, std::size_t alignment);
    void deallocate(void* pointer, std::size_t alignment) noexcept;

private:
    alignas(std::max_align_t) std::array<std::byte, 512> storage;
    bool taken = false;
};

// The allocator asio uses for a handler bound to a HandlerMemory.
template <typename T>
class HandlerAllocator {
public:
    using value_type = T;

    explicit HandlerAllocator(HandlerMemory& memory) noexcept : memory(&memory) {}
    template <typename U>
    HandlerAllocator(const HandlerAllocator<U>& other) noexcept : memory(other.memory) {}

    [[nodiscard]] T* allocate(std::size_t count) {
        return static_cast<T*>(memory->allocate(sizeof(T) * count, alignof(T)));
    }
    void deallocate(T* pointer, std::size_t /*count*/) noexcept { memory->deallocate(pointer, alignof(T)); }

    template <typename U>
    bool operator==(const HandlerAllocator<U>& other) const noexcept {
        return memory == other.memory;
    }

private:
    template <typename>
    friend class HandlerAllocator;

    HandlerMemory* memory;
};

// `handler` with its operation's memory taken from `memory`, which must outlive the operation:
// the handler should hold what owns it.
template <typename Handler>
auto in_memory(HandlerMemory& memory, Handler&& handler) {
    return boost::asio::bind_allocator(HandlerAllocator<std::byte>(memory), std::forward<Handler>(handler));
}

// Posts `handler` to the I/O context behind `executor`, its operation's memory in `memory`. A
// socket's executor is type-erased, and through it asio would not use the handler's allocator.
template <typename Handler>
void post_in_memory(const boost::asio::any_io_executor& executor, HandlerMemory& memory, Handler&& handler) {
    if (const auto* context = executor.target<boost::asio::io_context::executor_type>()) {
        boost::asio::post(*context, in_memory(memory, std::forward<Handler>(handler)));
    } else {
        boost::asio::post(executor, std::forward<Handler>(handler));
    }
}

} // namespace libquorvel

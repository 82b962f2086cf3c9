#include "libquorvel/bridgepool/handler_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace libquorvel {
namespace {

constexpr auto plain = alignof(std::max_align_t);

// The address of the memory's room, found by taking it and giving it back.
void* room_of(HandlerMemory& memory) {
    void* room = memory.allocate(1, 1);
    memory.deallocate(room, 1);
    return room;
}

TEST(HandlerMemory, LendsItsRoomToOneOperationAtATime) {
    HandlerMemory memory;
    void* const room = room_of(memory);
    void* first = memory.allocate(100, plain);
    void* second = memory.allocate(100, plain);
    EXPECT_EQ(first, room);
    EXPECT_NE(second, room) << "a second operation while the room is taken gets heap memory";
    memory.deallocate(second, plain);
    memory.deallocate(first, plain);
    EXPECT_EQ(room_of(memory), room) << "the room is free again";

    // What does not fit, or needs more alignment than the room has, comes from the heap.
    void* large = memory.allocate(4096, plain);
    void* aligned = memory.allocate(64, 64);
    EXPECT_NE(large, room);
    EXPECT_NE(aligned, room);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 64, 0u);
    memory.deallocate(aligned, 64);
    memory.deallocate(large, plain);
    EXPECT_EQ(room_of(memory), room);
}

TEST(HandlerMemory, HoldsAPostedHandlerUntilItRunsOrItsContextEnds) {
    HandlerMemory memory;
    void* const room = room_of(memory);
    int runs = 0;
    {
        boost::asio::io_context context;
        // A socket's executor is type-erased like this one.
        const boost::asio::any_io_executor executor = context.get_executor();
        post_in_memory(executor, memory, [&runs, owner = std::make_shared<int>(1)] { ++runs; });
        EXPECT_NE(room_of(memory), room) << "the pending handler holds the room";
        context.run();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(room_of(memory), room);

        post_in_memory(executor, memory, [&runs] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(room_of(memory), room) << "a handler that never ran gives its room back with its context";
}

} // namespace
} // namespace libquorvel

#include "libquorvel/networkmap/unpack_pool.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

namespace libquorvel {
namespace {

TEST(UnpackPool, AJobMayDropTheLastReferenceWhilePostIsStillReturning) {
    // The caller hands its only reference to the job, so the pool may end on its own thread while
    // post() has not returned yet on this one. Run under ThreadSanitizer, that shows whether post()
    // keeps what it touches alive; repeated, so that the interleavings vary.
    for (int i = 0; i < 200; ++i) {
        auto pool = make_unpack_pool();
        std::promise<void> done;
        auto finished = done.get_future();
        auto& target = *pool;
        target.post([held = std::move(pool), done = std::move(done)]() mutable {
            held.reset();
            done.set_value();
        });
        finished.wait();
    }
}

} // namespace
} // namespace libquorvel

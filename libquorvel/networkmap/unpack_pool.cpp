#include "libquorvel/networkmap/unpack_pool.h"

#include "libquorvel/api/log.h"
#include "platform/thread_priority.h"

#include <string>

namespace libquorvel {

UnpackPool::UnpackPool()
    : thread([held = queue] {
        // The thread's own reference: when a job drops the pool, the queue (and the jobs still in
        // it) goes with the thread, after run() has returned.
        held->context.run();
    }) {
}

UnpackPool::~UnpackPool() {
    queue->work.reset();
    queue->context.stop();
    if (!thread.joinable()) {
        return;
    }
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
    } else {
        thread.join();
    }
}

void UnpackPool::join() {
    queue->work.reset();
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) {
        thread.join();
    }
}

std::shared_ptr<UnpackPool> make_unpack_pool() {
    auto pool = std::make_shared<UnpackPool>();
    pool->post([] {
        // The lowest nice value a thread can take stands in for the lowest normal priority.
        std::string error;
        if (platform::set_current_thread_priority(platform::ThreadPriority::lowest, &error)) {
            log_debug("[NerworkMap] Reduced priority of the thread to unpack remote pings.");
        } else {
            log_error("[NerworkMap] Cannot reduce unpacker thread priority.");
            log_debug("[NetworkMap] The system refused the lower priority: {}", error);
        }
    });
    return pool;
}

} // namespace libquorvel

#include "libquorvel/networkmap/unpack_pool.h"

#include "libquorvel/api/log.h"
#include "platform/thread_priority.h"

#include <boost/asio/post.hpp>

#include <system_error>
#include <thread>

namespace libquorvel {
namespace {

// Destroying a pool joins its thread: from that very thread it would join itself.
void destroy_pool(boost::asio::thread_pool* raw) noexcept {
    std::unique_ptr<boost::asio::thread_pool> pool(raw);
    if (!pool->get_executor().running_in_this_thread()) {
        return;
    }
    pool->stop();
    // The new thread takes ownership only once it runs.
    boost::asio::thread_pool* const handed_over = pool.release();
    try {
        std::thread([handed_over] { std::unique_ptr<boost::asio::thread_pool> owned(handed_over); }).detach();
    } catch (const std::system_error& e) {
        // Without a thread to end it on, leaking the stopped pool is the only safe way out.
        log_error("[NetworkMap] Cannot release the unpacking pool: {}", e.what());
    }
}

} // namespace

std::shared_ptr<boost::asio::thread_pool> make_unpack_pool() {
    auto pool = std::shared_ptr<boost::asio::thread_pool>(
        std::make_unique<boost::asio::thread_pool>(1).release(), destroy_pool);
    boost::asio::post(*pool, [] {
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

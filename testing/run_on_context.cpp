/*
 * Hands a task to the context's thread and blocks on a promise until it has run.
 */
#include "testing/run_on_context.h"

#include <boost/asio/post.hpp>

#include <future>

namespace testing_support {

void run_on_context(boost::asio::io_context& context, const std::function<void()>& task) {
    // Waiting here for a posted task would block the very thread that must run it.
    if (context.get_executor().running_in_this_thread() || context.stopped()) {
        task();
        return;
    }
    std::promise<void> done;
    boost::asio::post(context, [&] {
        try {
            task();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    done.get_future().get();
}

} // namespace testing_support

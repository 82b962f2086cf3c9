#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>

namespace testing_support {

// Runs `task` on the thread that runs `context` and waits for it, rethrowing what it throws; runs
// it at once when called on that thread or when the context has stopped. The context must be run
// by some thread (an IoThread), or this waits for ever.
void run_on_context(boost::asio::io_context& context, const std::function<void()>& task);

} // namespace testing_support

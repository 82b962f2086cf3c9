#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace quorvel {

// A one-shot timer on the wall clock. Starting it again cancels the pending wait, whose handler
// then runs with boost::asio::error::operation_aborted. Its calls may come from several threads.
class DeadlineTimer {
public:
    using Clock = std::chrono::system_clock;
    using Handler = std::function<void(const boost::system::error_code&)>;

    virtual ~DeadlineTimer() = default;

    virtual void wait_until(Clock::time_point deadline, Handler handler) = 0;
    virtual void cancel() = 0;
};

// A timer on the context, whose handlers run on the context's thread; none runs once the timer
// is destroyed.
[[nodiscard]] std::unique_ptr<DeadlineTimer> make_deadline_timer(boost::asio::io_context& context);

} // namespace quorvel

/*
 * A wall-clock timer over Boost.Asio whose handlers are cut off once its object is destroyed. Each
 * wait carries a shared guard into its completion, which calls the user's handler under the
 * guard's mutex and only while the timer lives. A second mutex serialises the calls on the Asio
 * timer, which is not thread-safe by itself.
 */
#include "client/shaper/deadline_timer.h"

#include <boost/asio/system_timer.hpp>

#include <mutex>

namespace quorvel {

namespace {

class AsioDeadlineTimer final : public DeadlineTimer {
public:
    explicit AsioDeadlineTimer(boost::asio::io_context& context) : timer(context) {}

    ~AsioDeadlineTimer() override {
        {
            // Waits for a handler that runs now; later ones find the timer gone.
            const std::lock_guard lock(guard->mutex);
            guard->alive = false;
        }
        const std::lock_guard lock(timer_mutex);
        timer.cancel();
    }

    void wait_until(Clock::time_point deadline, Handler handler) override {
        const std::lock_guard lock(timer_mutex);
        timer.expires_at(deadline);
        timer.async_wait(
            [guard = guard, handler = std::move(handler)](const boost::system::error_code& error) {
                const std::lock_guard alive(guard->mutex);
                if (guard->alive) {
                    handler(error);
                }
            });
    }

    void cancel() override {
        const std::lock_guard lock(timer_mutex);
        timer.cancel();
    }

private:
    // Shared with each pending wait, so that a completion run after the destructor still finds a
    // mutex and a flag to look at. A handler must not destroy its own timer: the destructor would
    // wait for the mutex the handler's thread holds.
    struct Guard {
        std::mutex mutex;
        bool alive = true;
    };

    std::shared_ptr<Guard> guard = std::make_shared<Guard>();
    std::mutex timer_mutex;
    boost::asio::system_timer timer;
};

} // namespace

std::unique_ptr<DeadlineTimer> make_deadline_timer(boost::asio::io_context& context) {
    return std::make_unique<AsioDeadlineTimer>(context);
}

} // namespace quorvel

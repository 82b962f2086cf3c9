#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/core/demangle.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <typeinfo>
#include <utility>

namespace libquorvel {
class API;
}

namespace quorvel {

class CommandLineInterface;

// The host of one routing-library session: the I/O context every library coroutine, timer and
// socket runs on, the library's API bound to it, and the one thread that runs it. Always owned
// by a shared reference; the owner calls join before it lets go of its last one. Each session
// gets a new object.
class ClientBase : public std::enable_shared_from_this<ClientBase> {
public:
    // Creates the context and the API; starts nothing.
    ClientBase();
    ~ClientBase();

    ClientBase(const ClientBase&) = delete;
    ClientBase& operator=(const ClientBase&) = delete;

    // Starts the I/O thread and returns once it has installed the library's notification
    // handlers and applied the command line's web-service override: true when the thread runs.
    // Throws std::bad_weak_ptr, creating nothing, when the object is not shared-owned.
    bool init(const CommandLineInterface& options);

    // Stops the library on the I/O thread and waits for the thread to end. Work the stop left on
    // the context would keep the thread, and whoever waits for it, forever: after `deadline` the
    // context itself is stopped, and that is logged. GUI thread; never from the I/O thread.
    void join(std::chrono::milliseconds deadline = std::chrono::seconds(10));

    // Runs the job on the I/O thread and waits for it; the job's exception is rethrown here.
    // Returns false, without running the job, when the host is stopping or stopped: the caller
    // must not take the job's effects for granted then. Never call it on the I/O thread.
    template <typename Job>
    bool dispatch_and_wait(Job&& job) {
        return dispatch_and_wait_impl(std::function<void()>(std::forward<Job>(job)),
                                      boost::core::demangle(typeid(Job).name()));
    }

    [[nodiscard]] const std::shared_ptr<boost::asio::io_context>& io_context() const noexcept {
        return context;
    }
    [[nodiscard]] const std::shared_ptr<libquorvel::API>& api() const noexcept { return library; }
    // Whether join has begun: nothing new may be started on the context then.
    [[nodiscard]] bool is_stopping() const noexcept { return stopped.load(); }

private:
    bool dispatch_and_wait_impl(std::function<void()> job, const std::string& type_name);
    void run_io_thread(const CommandLineInterface& options, std::promise<bool> ready);
    static void on_stop_event(const boost::system::error_code& error,
                              const std::shared_ptr<libquorvel::API>& api);

    std::shared_ptr<boost::asio::io_context> context;
    std::shared_ptr<libquorvel::API> library;
    // An eventfd that join writes to; the waiter owns and closes it.
    std::optional<boost::asio::posix::stream_descriptor> stop_waiter;
    int stop_event = -1;
    std::atomic<bool> stopped{false};
    std::optional<std::thread> io_thread;
    // Ready when the I/O thread has left its loop.
    std::future<void> io_thread_done;
};

} // namespace quorvel

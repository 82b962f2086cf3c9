#include "client/app/client_base.h"

#include "client/app/command_line.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/startup_options.h"
#include "client/app/webservice_notifications.h"
#include "libquorvel/api/api.h"
#include "platform/thread_priority.h"

#include <boost/asio/post.hpp>

#include <chrono>
#include <cstdint>
#include <exception>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quorvel {

ClientBase::ClientBase()
    : context(std::make_shared<boost::asio::io_context>())
    , library(std::make_shared<libquorvel::API>(context)) {
}

ClientBase::~ClientBase() {
    if (io_thread && io_thread->joinable()) {
        if (io_thread->get_id() == std::this_thread::get_id()) {
            // The thread's own last reference: the thread is on its way out.
            io_thread->detach();
        } else {
            // The owner forgot join; stopping here beats terminating the process.
            join();
        }
    }
    io_thread.reset();
    stop_waiter.reset();
}

bool ClientBase::init(const CommandLineInterface& options) {
    auto self = shared_from_this();

    stop_waiter.reset();
    const int event = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    stopped = false;
    if (event < 0) {
        log_error("[ClientBase] Cannot create stop event");
        return false;
    }
    stop_waiter.emplace(*context, event);
    stop_event = event;
    stop_waiter->async_wait(
        boost::asio::posix::stream_descriptor::wait_read,
        // Weak: the handler sits in the context that the API itself holds, and an I/O thread that
        // never ran would otherwise keep the context, the handler and the API alive for good.
        [weak_api = std::weak_ptr<libquorvel::API>(library)](const boost::system::error_code& error) {
            if (const auto api = weak_api.lock()) {
                on_stop_event(error, api);
            }
        });

    std::promise<bool> ready;
    auto ready_future = ready.get_future();
    std::promise<void> done;
    io_thread_done = done.get_future();
    io_thread.emplace([self, &options, ready = std::move(ready), done = std::move(done)]() mutable {
        self->run_io_thread(options, std::move(ready));
        done.set_value();
    });
    return ready_future.get();
}

void ClientBase::run_io_thread(const CommandLineInterface& options, std::promise<bool> ready) {
    try {
        install_webservice_notification_handlers();
        apply_webservice_override(options, library);
        ready.set_value(true);
    } catch (const std::exception& error) {
        log_error(std::string("[ClientBase] Cannot start I/O-thread: ") + error.what());
        ready.set_value(false);
        return;
    }
    // `options` may be gone from here on: init has returned.

    std::string priority_error;
    if (!platform::set_current_thread_priority(platform::ThreadPriority::time_critical, &priority_error)) {
        log_error("Cannot set thread priority");
    }

    for (;;) {
        try {
            context->run();
            log_debug("[Proxy] I/O-thread finished");
            log_debug("Leave libquorvel thread");
            return;
        } catch (const std::exception& error) {
            if (logging_enabled()) {
                log_error(std::string("[ClientBase] Exception in I/O-thread: ") + error.what());
            }
        }
    }
}

void ClientBase::on_stop_event(const boost::system::error_code& error,
                               const std::shared_ptr<libquorvel::API>& api) {
    if (error) {
        log_error("[ClientBase] Cannot wait for stop event: " + error.message());
        return;
    }
    log_debug("[ClientBase] libquorvel stop");
    api->stop();
}

void ClientBase::join(std::chrono::milliseconds deadline) {
    if (stop_event >= 0) {
        const std::uint64_t one = 1;
        // The descriptor stays open until the waiter goes, which happens only after this thread
        // has joined; a failed write leaves the stop to the context running out of work.
        [[maybe_unused]] const auto written = ::write(stop_event, &one, sizeof one);
    }
    stopped = true;
    if (io_thread && io_thread->joinable()) {
        log_debug("[ClientBase] Join");
        // The thread ends when the stopped library leaves the context no work. Once in a few
        // thousand stops something it started was still pending: a quit must not wait for that.
        if (io_thread_done.valid() && io_thread_done.wait_for(deadline) != std::future_status::ready) {
            log_error_fmt(log_format("[ClientBase] Work was left on the I/O context %1% ms after the "
                                     "library's stop: stopping the context") %
                          deadline.count());
            context->stop();
        }
        io_thread->join();
    }
}

bool ClientBase::dispatch_and_wait_impl(std::function<void()> job, const std::string& type_name) {
    if (stopped) {
        return false;
    }
    // Shared with the posted wrapper, so a job that runs after its waiter gave up is harmless.
    auto done = std::make_shared<std::promise<void>>();
    auto future = done->get_future();
    boost::asio::post(*context, [done, job = std::move(job)] {
        try {
            job();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    while (future.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        if (logging_enabled()) {
            log_debug_fmt(log_format("[ClientBase] Waiting for `%1%` ...") % type_name);
        }
        if (stopped) {
            return false;
        }
    }
    future.get();
    return true;
}

} // namespace quorvel

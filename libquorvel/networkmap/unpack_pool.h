#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace libquorvel {

// The network map's one low-priority thread for unpacking downloaded remote pings. Any thread
// may post to it and drop the last reference to it at any time, its own thread included: posting
// holds the queue until the job is in it, and the thread holds the queue while it runs, so the
// last reference dropped on the pool's own thread lets the thread end by itself instead of
// joining itself.
class UnpackPool {
public:
    // Starts the thread; throws std::system_error when it cannot.
    UnpackPool();
    // From another thread: drops the queued jobs and waits for the one running. From the pool's
    // own thread (a job dropped the last reference): the thread ends after that job.
    ~UnpackPool();

    UnpackPool(const UnpackPool&) = delete;
    UnpackPool& operator=(const UnpackPool&) = delete;

    template <typename Job>
    void post(Job&& job) {
        // Held by this call, not by `this`: the job may drop the pool before this returns.
        const auto held = queue;
        boost::asio::post(held->context, std::forward<Job>(job));
    }

    // Runs every job queued, then ends the thread; jobs posted afterwards never run. Never from
    // the pool's own thread.
    void join();

    [[nodiscard]] bool running_in_this_thread() const noexcept {
        return queue->context.get_executor().running_in_this_thread();
    }

private:
    struct Queue {
        boost::asio::io_context context{1};
        // Keeps the thread waiting for jobs until the pool ends or joins.
        std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work{
            context.get_executor()};
    };

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::thread thread;
};

// A pool whose first job lowers its thread's priority to the lowest the system allows.
[[nodiscard]] std::shared_ptr<UnpackPool> make_unpack_pool();

} // namespace libquorvel

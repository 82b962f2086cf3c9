#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace quorvel {

// One job on Qt's global thread pool that its owner can wait for. The hand-over to the pool
// thread and the completion are made under locks of our own, which ThreadSanitizer sees (Qt's
// own hand-over is invisible to it).
class PoolTask {
public:
    // Starts the job; an exception it throws is logged and ends it.
    [[nodiscard]] static std::shared_ptr<PoolTask> start(std::function<void()> job);

    // Returns once the job has returned. Any thread but the job's own.
    void wait();
    // Whether the job has returned. Any thread.
    [[nodiscard]] bool isDone();

private:
    class Runnable;
    explicit PoolTask(std::function<void()> job_) : job(std::move(job_)) {}
    void execute();

    std::function<void()> job;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};

} // namespace quorvel

#include "client/app/pool_task.h"

#include "client/app/log.h"

#include <QRunnable>
#include <QThreadPool>

#include <exception>
#include <string>
#include <utility>

namespace quorvel {

namespace {
std::mutex& handover() {
    static std::mutex lock;
    return lock;
}
} // namespace

class PoolTask::Runnable : public QRunnable {
public:
    explicit Runnable(std::shared_ptr<PoolTask> task_) : task(std::move(task_)) {}

    void run() override {
        std::shared_ptr<PoolTask> taken;
        {
            const std::lock_guard lock(handover());
            taken = std::move(task);
        }
        taken->execute();
    }

private:
    std::shared_ptr<PoolTask> task;
};

std::shared_ptr<PoolTask> PoolTask::start(std::function<void()> job) {
    std::shared_ptr<PoolTask> task(new PoolTask(std::move(job)));
    const std::lock_guard lock(handover());
    // The pool owns and deletes the runnable.
    QThreadPool::globalInstance()->start(new Runnable(task));
    return task;
}

void PoolTask::execute() {
    try {
        job();
    } catch (const std::exception& error) {
        log_error(std::string("Exception in thread-pool task: ") + error.what());
    } catch (...) {
        log_error("Unknown exception in thread-pool task");
    }
    job = nullptr;
    const std::lock_guard lock(mutex);
    done = true;
    finished.notify_all();
}

void PoolTask::wait() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
}

bool PoolTask::isDone() {
    const std::lock_guard lock(mutex);
    return done;
}

} // namespace quorvel

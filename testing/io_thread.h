#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>

namespace testing_support {

// An I/O context run on a thread of its own, for servers that must answer while the test's
// thread blocks. Destruction stops the context and joins the thread; handlers still pending are
// destroyed with the context.
class IoThread {
public:
    IoThread() : guard(context.get_executor()), thread([this] { context.run(); }) {}
    ~IoThread() {
        guard.reset();
        context.stop();
        thread.join();
    }
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    [[nodiscard]] boost::asio::io_context& io_context() noexcept { return context; }

private:
    boost::asio::io_context context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard;
    std::thread thread;
};

} // namespace testing_support

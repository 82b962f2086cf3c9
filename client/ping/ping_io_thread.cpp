/*
 * Keeps one background thread running an I/O context for the whole process and hands out its
 * executor.
 */
#include "client/ping/ping_io_thread.h"

#include "client/app/log.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <exception>
#include <string>
#include <thread>

namespace quorvel {
namespace {

class PingIoThread {
public:
    PingIoThread() : work(context.get_executor()), thread([this] { run(); }) {}
    ~PingIoThread() {
        // Without stop, run would first wait for pending operations, and join with it.
        work.reset();
        context.stop();
        thread.join();
    }
    PingIoThread(const PingIoThread&) = delete;
    PingIoThread& operator=(const PingIoThread&) = delete;

    boost::asio::io_context context{1};

private:
    void run() noexcept {
        // An exception from a handler leaves run without stopping the context, so it can simply be
        // entered again.
        for (;;) {
            try {
                context.run();
                return;
            } catch (const std::exception& error) {
                log_error(std::string("[IcmpPing] Exception on the ping I/O thread: ") + error.what());
            } catch (...) {
                log_error("[IcmpPing] Unknown exception on the ping I/O thread");
            }
        }
    }

    // Keeps run from returning while idle. Declared before the thread, which starts at once and
    // needs context and work ready.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
    std::thread thread;
};

} // namespace

boost::asio::any_io_executor ping_executor() {
    // Thread-safe initialization makes concurrent first calls share one thread.
    static PingIoThread io;
    return io.context.get_executor();
}

} // namespace quorvel

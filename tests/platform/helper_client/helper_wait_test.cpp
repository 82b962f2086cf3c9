#include "platform/flow_driver.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/helper_client/helper_machine_settings.h"
#include "platform/helper_client/helper_traffic_control.h"
#include "testing/capture_helper_service.h"
#include "testing/descendant_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr auto limit = 400ms;
// The limit, the supervisor's grace before it ends its stopped server, and a loaded machine's
// slack.
constexpr auto bound = 10s;

// Ends the test program, naming the wait it is in, once that wait has lasted `bound`: a wait on
// the helper that the product leaves unbounded would otherwise hang the test until ctest's own
// time-out (600 s under the sanitizers), which says nothing of which wait it was.
class WaitWatch {
public:
    explicit WaitWatch(std::string first_wait)
        : wait(std::move(first_wait))
        , deadline(std::chrono::steady_clock::now() + bound)
        , watcher([this] { watch(); }) {}
    ~WaitWatch() {
        {
            const std::lock_guard lock(mutex);
            ended = true;
        }
        woken.notify_one();
        watcher.join();
    }
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

    // The next wait, with a bound of its own.
    void now(std::string next_wait) {
        {
            const std::lock_guard lock(mutex);
            wait = std::move(next_wait);
            deadline = std::chrono::steady_clock::now() + bound;
        }
        woken.notify_one();
    }

private:
    void watch() {
        std::unique_lock lock(mutex);
        while (!ended) {
            if (woken.wait_until(lock, deadline) == std::cv_status::timeout && !ended &&
                std::chrono::steady_clock::now() >= deadline) {
                const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
                std::fprintf(stderr, "%s.%s: FAILED: %s did not end within %lld s\n",
                             test != nullptr ? test->test_suite_name() : "?",
                             test != nullptr ? test->name() : "?", wait.c_str(),
                             static_cast<long long>(std::chrono::seconds(bound).count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex mutex;
    std::condition_variable woken;
    bool ended = false;
    std::string wait;
    std::chrono::steady_clock::time_point deadline;
    std::thread watcher;
};

std::vector<pid_t> children_of(pid_t parent) {
    std::vector<pid_t> found;
    (void)testing_support::guard_detail::children_of(parent,
                                                     [&found](pid_t child) { found.push_back(child); });
    return found;
}

// A process `parent` started that is not among `before`, waited for a while; -1 when none came.
pid_t new_child_of(pid_t parent, const std::vector<pid_t>& before = {}) {
    for (int wait = 0; wait < 500; ++wait) {
        for (const pid_t child : children_of(parent)) {
            if (std::find(before.begin(), before.end(), child) == before.end()) {
                return child;
            }
        }
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

bool is_stopped(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto after = line.rfind(')');
    return after != std::string::npos && line.find('T', after) == after + 2;
}

bool is_gone(pid_t process) {
    return process > 0 && ::kill(process, 0) != 0 && errno == ESRCH;
}

// A connection to the service the build made, its serving half stopped as root's SIGSTOP would
// stop it at any moment (no caller can): it answers nothing, and only its supervisor can end it.
// Keeps both halves' process ids to see them gone.
struct StoppedHelper {
    std::shared_ptr<testing_support::HelperService> service;
    std::string not_started;
    pid_t supervisor = -1;
    pid_t server = -1;

    StoppedHelper() {
        auto started = testing_support::HelperService::start({QUORVEL_CAPTURE_HELPER_PROGRAM});
        if (auto* running = std::get_if<testing_support::HelperService>(&started)) {
            service = std::make_shared<testing_support::HelperService>(std::move(*running));
        } else {
            not_started = std::get<std::string>(started);
        }
    }

    std::variant<CaptureHelperProcess, std::string> operator()() {
        if (!service) {
            return not_started;
        }
        // An earlier connection may still be ending beside the new one.
        const auto before = children_of(service->pid());
        auto started = start_capture_helper(service->socket());
        if (std::holds_alternative<CaptureHelperProcess>(started)) {
            supervisor = new_child_of(service->pid(), before);
            server = supervisor > 0 ? new_child_of(supervisor) : -1;
            if (server > 0 && ::kill(server, SIGSTOP) == 0) {
                for (int wait = 0; wait < 500 && !is_stopped(server); ++wait) {
                    std::this_thread::sleep_for(10ms);
                }
            }
        }
        return started;
    }

    // The server was started and stopped; both halves have ended since (the connection's end is
    // seen a moment before the service has reaped them).
    [[nodiscard]] bool gone() const {
        for (int wait = 0; wait < 100 && !(is_gone(server) && is_gone(supervisor)); ++wait) {
            std::this_thread::sleep_for(10ms);
        }
        return server > 0 && is_gone(server) && is_gone(supervisor);
    }
};

template <typename Call>
std::chrono::steady_clock::duration timed(Call&& call) {
    const auto begun = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - begun;
}

// The thread that changes a route metric asks the helper under its lock: a stopped helper gives
// it the error within the limit, and a second thread gets the lock and the same error after it.
TEST(HelperWait, AStoppedHelperGivesTheMetricChangeAnErrorWithinTheLimit) {
    WaitWatch watch("the capture helper service's start");
    auto stopped = std::make_shared<StoppedHelper>();
    watch.now("the metric change's answer");
    MachineSettingsHelper helper([stopped] { return (*stopped)(); }, limit);
    MachineSettingsHelper::Answer answer;
    MachineSettingsHelper::Answer second;
    const auto took = timed([&] {
        std::thread other([&] {
            std::this_thread::sleep_for(50ms);
            second = helper.ask(HelperMessage::machine_probe);
        });
        answer = helper.ask(HelperMessage::machine_metric,
                            [](HelperWriter& writer) { writer.u8(4).u32(999999).u32(10); });
        watch.now("the probe's answer after the metric change's");
        other.join();
    });
    EXPECT_EQ(answer.error, ETIMEDOUT);
    EXPECT_EQ(answer.text, "the capture helper did not answer within 400 ms");
    EXPECT_EQ(second.error, ETIMEDOUT);
    EXPECT_EQ(second.text, answer.text);
    EXPECT_LT(took, bound);
    EXPECT_FALSE(helper.running());
    EXPECT_TRUE(stopped->gone());
    watch.now("the machine settings' helper's end");
}

TEST(HelperWait, AStoppedHelperFailsTheFlowFilterStartWithWhy) {
    WaitWatch watch("the capture helper service's start");
    auto stopped = std::make_shared<StoppedHelper>();
    watch.now("the flow filter's start");
    HelperFlowDriver driver(
        {}, [stopped] { return (*stopped)(); }, limit);
    FlowEventHandler handler;
    FlowStatus status = FlowStatus::success;
    const auto took = timed([&] { status = driver.init(flow_driver_name, handler); });
    EXPECT_NE(status, FlowStatus::success);
    EXPECT_EQ(driver.init_error(), "the capture helper did not answer within 400 ms");
    EXPECT_LT(took, bound);
    EXPECT_TRUE(stopped->gone());
    watch.now("the flow driver's end");
}

TEST(HelperWait, AStoppedHelperFailsTheTrafficControlOpeningWithWhy) {
    WaitWatch watch("the capture helper service's start");
    StoppedHelper stopped;
    watch.now("the traffic control's opening");
    ShapedDevicesOpening opening;
    const auto took = timed([&] { opening = HelperTrafficControl::open({"lo"}, std::ref(stopped), limit); });
    EXPECT_EQ(opening.control, nullptr);
    EXPECT_EQ(opening.failure, "the capture helper did not answer within 400 ms");
    EXPECT_LT(took, bound);
    EXPECT_TRUE(stopped.gone());
    watch.now("the traffic control's end");
}

} // namespace

#include "platform/capture_helper_launch.h"
#include "platform/flow_driver.h"
#include "platform/helper_flow_driver.h"
#include "platform/helper_machine_settings.h"
#include "platform/helper_traffic_control.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <variant>

namespace {

using namespace platform;
using namespace std::chrono_literals;

constexpr auto limit = 400ms;
// The limit, the helper's end once it is continued, and a loaded machine's slack.
constexpr auto bound = 10s;

// The helper the build made, stopped as SIGSTOP would stop it at any moment: it answers nothing
// until it is continued. Keeps its process id to see it gone.
struct StoppedHelper {
    pid_t pid = -1;

    std::variant<CaptureHelperProcess, std::string> operator()() {
        auto started = start_capture_helper(QUORVEL_CAPTURE_HELPER_PROGRAM);
        if (auto* helper = std::get_if<CaptureHelperProcess>(&started)) {
            pid = helper->pid();
            ::kill(pid, SIGSTOP);
            int status = 0;
            while (::waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
            }
        }
        return started;
    }

    // Reaped by the program, not left running or stopped.
    [[nodiscard]] bool gone() const { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }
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
    auto stopped = std::make_shared<StoppedHelper>();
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
        other.join();
    });
    EXPECT_EQ(answer.error, ETIMEDOUT);
    EXPECT_EQ(answer.text, "the capture helper did not answer within 400 ms");
    EXPECT_EQ(second.error, ETIMEDOUT);
    EXPECT_EQ(second.text, answer.text);
    EXPECT_LT(took, bound);
    EXPECT_FALSE(helper.running());
    EXPECT_TRUE(stopped->gone());
}

TEST(HelperWait, AStoppedHelperFailsTheFlowFilterStartWithWhy) {
    auto stopped = std::make_shared<StoppedHelper>();
    HelperFlowDriver driver(
        {}, [stopped] { return (*stopped)(); }, limit);
    FlowEventHandler handler;
    FlowStatus status = FlowStatus::success;
    const auto took = timed([&] { status = driver.init(flow_driver_name, handler); });
    EXPECT_NE(status, FlowStatus::success);
    EXPECT_EQ(driver.init_error(), "the capture helper did not answer within 400 ms");
    EXPECT_LT(took, bound);
    EXPECT_TRUE(stopped->gone());
}

TEST(HelperWait, AStoppedHelperFailsTheTrafficControlOpeningWithWhy) {
    StoppedHelper stopped;
    ShapedDevicesOpening opening;
    const auto took = timed([&] { opening = HelperTrafficControl::open({"lo"}, std::ref(stopped), limit); });
    EXPECT_EQ(opening.control, nullptr);
    EXPECT_EQ(opening.failure, "the capture helper did not answer within 400 ms");
    EXPECT_LT(took, bound);
    EXPECT_TRUE(stopped.gone());
}

} // namespace

/*
 * Checks the ethtool-backed Energy-Efficient Ethernet switch against the kernel's own answers. One
 * test asks about interfaces that do not exist. The other builds a veth pair in a private network
 * namespace and goes through read, write and write_refusal, first with CAP_NET_ADMIN and then
 * without it. Its body returns the first problem as text, and an empty string means that it
 * passed.
 */
#include "platform/energy_efficient_ethernet.h"
#include "testing/capabilities.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/private_network.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <net/if.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

// What went wrong, or empty when the answer is the expected one.
std::string expect_error(const char* what, std::error_code answer, std::errc expected) {
    if (answer == expected) {
        return {};
    }
    return std::string(what) + ": " + (answer ? answer.message() : "no error") + " instead of " +
           std::make_error_code(expected).message();
}

TEST(EthtoolEeeSwitch, UnknownInterfacesAreNoDevice) {
    const auto eee = make_ethtool_eee_switch();
    EeeState state;
    EXPECT_EQ(eee->read("no-such-if0", state), std::errc::no_such_device);
    // With its terminating zero, a name may have at most IFNAMSIZ - 1 characters, so this one is
    // too long by one.
    EXPECT_EQ(eee->read(std::string(IFNAMSIZ, 'x'), state), std::errc::no_such_device);
    EXPECT_EQ(eee->read("", state), std::errc::no_such_device);
}

// A veth has no Energy-Efficient Ethernet: the driver says so, and a process without
// CAP_NET_ADMIN learns why it may not switch it before the driver is asked.
TEST(EthtoolEeeSwitch, AVethAnswersNotSupportedAndWritesNeedTheCapability) {
    const auto result =
        testing_support::run_in_private_network(testing_support::current_gtest(), []() -> std::string {
            if (auto failure = testing_support::add_private_network_veth_pair("eee0", "eee1");
                !failure.empty()) {
                return failure;
            }
            const auto eee = make_ethtool_eee_switch();
            // Both flags start as true so that a failed read which still writes to its output
            // shows up below as a cleared flag.
            EeeState state{true, true};
            for (const auto& failure :
                 {expect_error("read", eee->read("eee0", state), std::errc::operation_not_supported),
                  expect_error("write", eee->write("eee0", false), std::errc::operation_not_supported)}) {
                if (!failure.empty()) {
                    return failure;
                }
            }
            if (!state.supported || !state.enabled) {
                return "a failed read changed the state";
            }
            if (!eee->write_refusal().empty()) {
                return "refused with the capability held: " + eee->write_refusal();
            }
            // The rest of the body runs without the capability, so the steps that need it, such as
            // making the veth pair, come before.
            if (!testing_support::drop_effective_capability(CAP_NET_ADMIN)) {
                return "cannot drop CAP_NET_ADMIN";
            }
            if (eee->write_refusal().find("CAP_NET_ADMIN") == std::string::npos) {
                return "no reason without the capability: \"" + eee->write_refusal() + "\"";
            }
            // Same interface and same argument as the write above, so only the dropped capability
            // explains the different error.
            if (auto failure = expect_error("write without the capability", eee->write("eee0", false),
                                            std::errc::operation_not_permitted);
                !failure.empty()) {
                return failure;
            }
            return expect_error("read without the capability", eee->read("eee0", state),
                                std::errc::operation_not_supported);
        });
    // No value is not the same as an empty string, which means the body ran and passed. Test it
    // before the dereference below.
    if (!result) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no right to make a network namespace";
    }
    EXPECT_EQ(*result, "");
}

} // namespace
} // namespace platform

/*
 * Runs the netfilter probe in a private network namespace and compares the nft ruleset before and
 * after it. A forked child then repeats the probe without CAP_NET_ADMIN. The body returns an empty
 * string at its end, while an outcome without a value means a skip whose reason is in skip.
 */
#include "helper/netfilter_probe.h"
#include "testing/capabilities.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/nft_ruleset.h"
#include "testing/private_network.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <linux/capability.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// The probe in a namespace of the test's own: the backend can run there and asking changed
// nothing; a process without the capability is told so.
TEST(NetfilterProbe, AnswersWithoutChangingTheNamespaceAndNamesMissingRights) {
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        []() -> std::string {
            if (::access("/usr/sbin/nft", X_OK) != 0) {
                return testing_support::private_network_skip("nft is not installed");
            }
            const std::string before = testing_support::nft_ruleset();
            EXPECT_EQ(netfilter_flow_refusal(), "");
            EXPECT_EQ(testing_support::nft_ruleset(), before);

            // The child gives up the capability so that the test process keeps its own. It reports
            // by exit code alone: 0 for the expected wording, 1 for another answer, 2 if the drop
            // failed.
            const pid_t child = ::fork();
            if (child == 0) {
                if (!testing_support::drop_effective_capability(CAP_NET_ADMIN)) {
                    ::_exit(2);
                }
                const bool named =
                    netfilter_flow_refusal() ==
                    "the flow filter needs root or the CAP_NET_ADMIN and CAP_NET_RAW capabilities";
                ::_exit(named ? 0 : 1);
            }
            // WIFEXITED is false for -1, so a waitpid that fails cannot pass for a clean exit.
            int status = -1;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
            return {};
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace
} // namespace platform

#include "helper/capture_helper_machine_settings.h"
#include "helper/capture_helper_service.h"
#include "helper/helper_record.h"
#include "helper/helper_record_tools.h"
#include "platform/command_runner.h"
#include "platform/fakes/fake_energy_efficient_ethernet.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_machine_settings.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/killed_program.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <net/if.h>
#include <optional>
#include <set>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

// Named, so that its helpers meet no other test file's in a batch.
namespace machine_settings_test {
namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

struct Reply {
    HelperMessage type{};
    int error = 0;
    std::string text;
    bool holds = false;
};

Reply ask(int socket, const Bytes& message) {
    const auto answer = exchange_helper_message(socket, message);
    if (!answer) {
        return {HelperMessage{}, -1, "no answer", false};
    }
    HelperReader reader(answer->payload);
    if (answer->type == HelperMessage::refused) {
        return {answer->type, 0, reader.text(), false};
    }
    Reply reply{answer->type, int(reader.u32()), reader.text(), reader.flag()};
    return reader.done() ? reply : Reply{answer->type, -1, "does not read", false};
}

Bytes hello() {
    return HelperWriter(HelperMessage::hello, 1).u32(::getuid()).finish();
}

// A helper served on a thread of the test, changing Energy-Efficient Ethernet through a fake.
class InProcessHelper {
public:
    explicit InProcessHelper(std::shared_ptr<FakeEeeSwitch> eee) : eee(std::move(eee)) {}
    ~InProcessHelper() { join(); }

    std::variant<CaptureHelperProcess, std::string> start() {
        join();
        std::array<int, 2> ends{};
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            return std::string("socketpair failed");
        }
        theirs = ends[1];
        CaptureHelperServiceConfig config;
        config.user = ::getuid();
        config.machine_settings =
            std::make_shared<CaptureHelperMachineSettings>(MachineSettingsTools{{}, eee});
        server = std::thread([this, config = std::move(config)]() mutable {
            ended = serve_capture_helper(theirs, std::move(config));
        });
        ++starts;
        return CaptureHelperProcess(Descriptor(ends[0]), -1);
    }

    void join() {
        if (server.joinable()) {
            server.join();
            ::close(theirs);
        }
    }

    const std::shared_ptr<FakeEeeSwitch> eee;
    std::string ended;
    int starts = 0;

private:
    int theirs = -1;
    std::thread server;
};

// The records of two helpers, of users 1000 and 1001, in a folder of their own in `folder`;
// nothing when they cannot be made.
std::optional<std::pair<HelperRecord, HelperRecord>> two_records(const testing_support::TempDir& folder) {
    const auto records = folder.path() / "records";
    if (::mkdir(records.c_str(), 0700) != 0) {
        return std::nullopt;
    }
    auto first = HelperRecord::create(records, 1000);
    auto second = HelperRecord::create(records, 1001);
    if (!std::holds_alternative<HelperRecord>(first) || !std::holds_alternative<HelperRecord>(second)) {
        return std::nullopt;
    }
    return std::pair{std::move(std::get<HelperRecord>(first)), std::move(std::get<HelperRecord>(second))};
}

// The loopback interface exists wherever the test runs; the fake stands for its driver.
std::shared_ptr<FakeEeeSwitch> fake_loopback_eee() {
    auto eee = std::make_shared<FakeEeeSwitch>();
    eee->states["lo"] = {true, true};
    return eee;
}

TEST(CaptureHelperMachineSettings, RefusesEveryMachineRequestThatDoesNotReadExactly) {
    struct Case {
        const char* name;
        Bytes message;
    };
    const std::vector<Case> cases{
        {"a family that is neither 4 nor 6",
         HelperWriter(HelperMessage::machine_metric, 1).u8(5).u32(1).u32(10).finish()},
        {"interface index 0", HelperWriter(HelperMessage::machine_metric, 1).u8(4).u32(0).u32(10).finish()},
        {"a metric cut short", HelperWriter(HelperMessage::machine_metric, 1).u8(4).u32(1).u16(10).finish()},
        {"a metric with more after it",
         HelperWriter(HelperMessage::machine_metric, 1).u8(6).u32(1).u32(10).u8(0).finish()},
        {"an interface name with a slash",
         HelperWriter(HelperMessage::machine_eee, 1).text("../eth0").u8(0).finish()},
        {"an interface name longer than the kernel's",
         HelperWriter(HelperMessage::machine_eee, 1).text("abcdefghijklmnopq").u8(0).finish()},
        {"an empty interface name", HelperWriter(HelperMessage::machine_eee, 1).text("").u8(0).finish()},
        {"a switch that is neither on nor off",
         HelperWriter(HelperMessage::machine_eee, 1).text("eth0").u8(2).finish()},
        {"a restore that carries something", HelperWriter(HelperMessage::machine_restore, 1).u8(0).finish()},
    };
    for (const auto& item : cases) {
        std::string error;
        const auto frame = read_helper_frame(item.message, error);
        ASSERT_TRUE(frame) << item.name << ": " << error;
        EXPECT_FALSE(read_helper_request(*frame).has_value()) << item.name;
    }
    std::string error;
    const Bytes metric =
        HelperWriter(HelperMessage::machine_metric, 1).u8(6).u32(7).u32(4000000000U).finish();
    const auto frame = read_helper_frame(metric, error);
    ASSERT_TRUE(frame) << error;
    const auto request = read_helper_request(*frame);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->machine.ipv6);
    EXPECT_EQ(request->machine.interface_index, 7U);
    EXPECT_EQ(request->machine.metric, 4000000000U);
}

// An ended helper's record names each device whose switch it was about to change, written before
// the switch, which may then have failed: its undo puts back only a device that is not as it was,
// so that a driver that refuses every switch leaves no record behind for every later helper of the
// namespace to refuse to serve beside.
TEST(CaptureHelperMachineSettings, TheUndoSwitchesBackOnlyADeviceThatIsNotAsItWas) {
    struct Case {
        const char* name;
        bool now_enabled;
        const char* refusal;
        std::size_t failures;
        std::size_t writes;
    };
    for (const Case& each : {Case{"as it was, the driver refusing", true, "the driver refuses", 0, 0},
                             Case{"changed, the driver refusing", false, "the driver refuses", 1, 0},
                             Case{"changed", false, "", 0, 1}}) {
        FakeEeeSwitch eee;
        eee.states["lo"] = {true, each.now_enabled};
        eee.refusal = each.refusal;
        RecordedChanges changes;
        changes.eee["lo"] = true;
        // Undone as the ended helper's supervisor undoes it, holding the device's setting.
        EXPECT_EQ(undo_recorded_changes_through(changes, &eee, {machine_setting_lock(eee_setting_name("lo"))})
                      .size(),
                  each.failures)
            << each.name;
        EXPECT_EQ(eee.writes.size(), each.writes) << each.name;
    }
}

// The program switches Energy-Efficient Ethernet off through the helper, which keeps running while
// the change stands; switched on again, the change is gone and so is the helper. A change the
// program leaves standing is undone when it goes without a word, and when it asks.
TEST(CaptureHelperMachineSettings, TheHelperRestoresEnergyEfficientEthernetAsItWas) {
    InProcessHelper helper(fake_loopback_eee());
    auto conversation = std::make_shared<MachineSettingsHelper>([&] { return helper.start(); });
    // The program reads the same machine the helper changes.
    auto eee = make_helper_eee_switch(conversation, helper.eee);
    EXPECT_EQ(eee->write_refusal(), "");
    EXPECT_FALSE(conversation->running());
    // Already on, with nothing changed standing: no helper is started for it.
    const int asked = helper.starts;
    ASSERT_FALSE(eee->write("lo", true));
    EXPECT_EQ(helper.starts, asked);

    ASSERT_FALSE(eee->write("lo", false));
    EXPECT_FALSE(helper.eee->states["lo"].enabled);
    EXPECT_TRUE(conversation->running());
    ASSERT_FALSE(eee->write("lo", true));
    EXPECT_TRUE(helper.eee->states["lo"].enabled);
    EXPECT_FALSE(conversation->running());

    // Asked to restore.
    ASSERT_FALSE(eee->write("lo", false));
    const auto restored = conversation->ask(HelperMessage::machine_restore);
    EXPECT_EQ(restored.error, 0) << restored.text;
    EXPECT_TRUE(helper.eee->states["lo"].enabled);
    EXPECT_FALSE(conversation->running());

    // The program ends while the change stands: its end of the socket closes.
    ASSERT_FALSE(eee->write("lo", false));
    EXPECT_FALSE(helper.eee->states["lo"].enabled);
    conversation.reset();
    eee.reset();
    helper.join();
    EXPECT_TRUE(helper.eee->states["lo"].enabled);
    EXPECT_EQ(helper.ended, "");
}

// What the helper cannot do is answered with the driver's or the system's reason and leaves
// nothing standing; a request that does not read ends the conversation, and what it had changed
// is put back.
TEST(CaptureHelperMachineSettings, RefusesABadInterfaceAndAMalformedRequestAndSaysWhy) {
    auto fake = fake_loopback_eee();
    InProcessHelper helper(fake);
    auto started = helper.start();
    auto& process = std::get<CaptureHelperProcess>(started);
    ASSERT_EQ(ask(process.socket(), hello()).type, HelperMessage::reply);

    const auto unknown =
        ask(process.socket(), HelperWriter(HelperMessage::machine_eee, 2).text("nosuch0").u8(0).finish());
    EXPECT_EQ(unknown.error, ENODEV);
    EXPECT_NE(unknown.text.find("no interface \"nosuch0\""), std::string::npos) << unknown.text;
    const auto no_index = ask(
        process.socket(), HelperWriter(HelperMessage::machine_metric, 3).u8(4).u32(999999).u32(10).finish());
    EXPECT_EQ(no_index.error, ENODEV);
    EXPECT_NE(no_index.text.find("no interface 999999"), std::string::npos) << no_index.text;
    fake->failures["lo"] = std::make_error_code(std::errc::operation_not_supported);
    const auto unsupported =
        ask(process.socket(), HelperWriter(HelperMessage::machine_eee, 4).text("lo").u8(0).finish());
    EXPECT_EQ(unsupported.error, EOPNOTSUPP);
    EXPECT_NE(unsupported.text.find("Energy-Efficient Ethernet of lo: "), std::string::npos)
        << unsupported.text;
    EXPECT_FALSE(unsupported.holds);
    fake->failures.clear();

    const auto off =
        ask(process.socket(), HelperWriter(HelperMessage::machine_eee, 5).text("lo").u8(0).finish());
    EXPECT_EQ(off.error, 0) << off.text;
    EXPECT_TRUE(off.holds);
    EXPECT_FALSE(fake->states["lo"].enabled);
    const auto refused =
        ask(process.socket(), HelperWriter(HelperMessage::machine_metric, 6).u8(5).u32(1).u32(10).finish());
    EXPECT_EQ(refused.type, HelperMessage::refused);
    EXPECT_NE(refused.text.find("does not read"), std::string::npos) << refused.text;
    helper.join();
    EXPECT_TRUE(fake->states["lo"].enabled);
    EXPECT_EQ(fake->writes, (std::vector<std::pair<std::string, bool>>{{"lo", false}, {"lo", true}}));
}

std::string ip(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{testing_support::ip_tool()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testing_support::run_command(command);
}

std::string default_routes() {
    const auto listing =
        run_program({testing_support::ip_tool(), "route", "show", "default"}, std::chrono::seconds(10));
    const auto listing6 =
        run_program({testing_support::ip_tool(), "-6", "route", "show", "default"}, std::chrono::seconds(10));
    return listing.output + listing6.output;
}

// Two links with default routes of both families, as a machine with two connections has them: with
// a preferred source, an MTU and an IPv6 router preference, which a change of metric keeps.
std::string two_connections() {
    for (const auto& [link, peer, n] : {std::tuple{"qvm0", "qvm1", "1"}, std::tuple{"qvm2", "qvm3", "2"}}) {
        if (auto failure = testing_support::add_private_network_veth_pair(link, peer); !failure.empty()) {
            return failure;
        }
        const std::string metric = std::string(n) + "00";
        for (const auto& failure :
             {ip({"link", "set", link, "up"}), ip({"link", "set", peer, "up"}),
              ip({"address", "add", "10.8" + std::string(n) + ".0.2/24", "dev", link}),
              ip({"-6", "address", "add", "fd8" + std::string(n) + "::2/64", "dev", link, "nodad"}),
              ip({"route", "add", "default", "via", "10.8" + std::string(n) + ".0.1", "dev", link, "metric",
                  metric, "src", "10.8" + std::string(n) + ".0.2", "mtu", "1400"}),
              ip({"-6", "route", "add", "default", "via", "fd8" + std::string(n) + "::1", "dev", link,
                  "metric", metric, "mtu", "1400", "pref", "high"})}) {
            if (!failure.empty()) {
                return failure;
            }
        }
    }
    return {};
}

// Someone gives qvm0's default route the metric `to` in place of `from`, as the helper would not:
// empty when done, otherwise why not.
std::string metric_by_hand(const char* from, const char* to) {
    const std::string failure =
        ip({"route", "del", "default", "via", "10.81.0.1", "dev", "qvm0", "metric", from});
    return !failure.empty() ? failure
                            : ip({"route", "add", "default", "via", "10.81.0.1", "dev", "qvm0", "metric", to,
                                  "src", "10.81.0.2", "mtu", "1400"});
}

// Runs `body` in a private network that two_connections built, told the default routes as they
// were then, and expects it to succeed and to leave them so.
void expect_routes_as_they_were(const std::function<std::string(const std::string& before)>& body) {
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (testing_support::ip_tool().empty()) {
                return testing_support::private_network_skip("ip is not installed");
            }
            if (auto failure = two_connections(); !failure.empty()) {
                return failure;
            }
            const std::string before = default_routes();
            if (auto failure = body(before); !failure.empty()) {
                return failure;
            }
            const std::string after = default_routes();
            return after == before ? std::string() : "before:\n" + before + "after:\n" + after;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

// Each change is written down before it is made; once the record takes no more, a change is
// refused, but a route set back to its first metric needs no line and is set back all the same.
TEST(CaptureHelperMachineSettings, AFullRecordRefusesAChangeButNotTheWayBack) {
    expect_routes_as_they_were([](const std::string& before) -> std::string {
        int lines = 0;
        MachineSettingsTools tools;
        tools.record_metric = [&lines](const RecordedMetric&) {
            return ++lines > 1 ? std::string("the record is full") : std::string();
        };
        CaptureHelperMachineSettings settings(std::move(tools));
        const auto set = [&settings](unsigned metric) {
            HelperRequest request;
            request.type = HelperMessage::machine_metric;
            request.machine.interface_index = ::if_nametoindex("qvm0");
            request.machine.metric = metric;
            const auto reply = settings.execute(request, 1);
            std::string unread;
            const auto frame = read_helper_frame(reply, unread);
            if (!frame) {
                return std::pair{~0U, unread};
            }
            HelperReader reader(frame->payload);
            const auto error = reader.u32();
            return std::pair{error, reader.text()};
        };
        EXPECT_EQ(set(300).first, 0U);
        if (default_routes() == before) {
            return "the metric did not change";
        }
        const auto refused = set(400);
        EXPECT_EQ(refused.first, unsigned(EIO));
        EXPECT_EQ(refused.second, "the record is full");
        const auto back = set(100);
        EXPECT_EQ(back.first, 0U) << back.second;
        return !::testing::Test::HasFailure() ? "" : "see the failures above";
    });
}

// One machine-setting request to `settings`: its error number and why.
std::pair<unsigned, std::string> asked(CaptureHelperMachineSettings& settings, const HelperRequest& request) {
    const auto reply = settings.execute(request, 1);
    std::string unread;
    const auto frame = read_helper_frame(reply, unread);
    if (!frame) {
        return {~0U, unread};
    }
    HelperReader reader(frame->payload);
    const auto error = reader.u32();
    return {error, reader.text()};
}

std::pair<unsigned, std::string> set_metric(CaptureHelperMachineSettings& settings, const char* link,
                                            unsigned metric) {
    HelperRequest request;
    request.type = HelperMessage::machine_metric;
    request.machine.interface_index = ::if_nametoindex(link);
    request.machine.metric = metric;
    return asked(settings, request);
}

std::pair<unsigned, std::string> switch_eee(CaptureHelperMachineSettings& settings, const char* link,
                                            bool on) {
    HelperRequest request;
    request.type = HelperMessage::machine_eee;
    request.machine.interface_name = link;
    request.enable = on;
    return asked(settings, request);
}

// Each helper puts back, as it ends, the value a setting had before its first change: two live at
// once changing one setting would leave it as the first one to end found it. A setting one helper
// has changed is refused to every other until it stands as it was, by whichever name of its
// device the other gives. And what someone else set after the helper is left as it is.
TEST(CaptureHelperMachineSettings, OneLiveHelperAtATimeChangesASetting) {
    expect_routes_as_they_were([](const std::string& before) -> std::string {
        if (auto failure = ip({"link", "property", "add", "dev", "qvm0", "altname", "qvmalt0"});
            !failure.empty()) {
            return failure;
        }
        const auto eee = std::make_shared<FakeEeeSwitch>();
        eee->states["qvm0"] = {true, true};
        const auto tools = [&eee] {
            MachineSettingsTools made;
            made.eee = eee;
            made.hold = hold_machine_setting;
            return made;
        };
        CaptureHelperMachineSettings first(tools());
        CaptureHelperMachineSettings second(tools());
        EXPECT_EQ(set_metric(first, "qvm0", 300).first, 0U);
        EXPECT_NE(default_routes().find("dev qvm0 src 10.81.0.2 metric 300 mtu 1400"), std::string::npos)
            << "the route lost what it had besides its metric:\n"
            << default_routes();
        const auto refused = set_metric(second, "qvm0", 400);
        EXPECT_EQ(refused.first, unsigned(EBUSY)) << refused.second;
        EXPECT_NE(refused.second.find("held by user"), std::string::npos) << refused.second;
        EXPECT_EQ(set_metric(second, "qvm2", 400).first, 0U) << "another interface's routes";
        EXPECT_EQ(set_metric(first, "qvm0", 100).first, 0U) << "set back";
        EXPECT_EQ(set_metric(second, "qvm0", 400).first, 0U) << "once the first has set it back";
        EXPECT_EQ(set_metric(second, "qvm0", 100).first, 0U);
        EXPECT_EQ(set_metric(second, "qvm2", 200).first, 0U);

        EXPECT_EQ(switch_eee(first, "qvmalt0", false).first, 0U) << "by the device's other name";
        EXPECT_FALSE(eee->states["qvm0"].enabled);
        EXPECT_EQ(switch_eee(second, "qvm0", true).first, unsigned(EBUSY));
        EXPECT_FALSE(eee->states["qvm0"].enabled);
        std::string error;
        EXPECT_EQ(first.restore_all(error), 0) << error;
        EXPECT_TRUE(eee->states["qvm0"].enabled);

        // Someone sets the route's metric after the helper: the helper leaves it so.
        EXPECT_EQ(set_metric(first, "qvm0", 300).first, 0U);
        if (auto failure = metric_by_hand("300", "500"); !failure.empty()) {
            return failure;
        }
        EXPECT_EQ(first.restore_all(error), 0) << error;
        EXPECT_NE(default_routes().find("dev qvm0 src 10.81.0.2 metric 500"), std::string::npos)
            << default_routes();
        if (auto failure = metric_by_hand("500", "100"); !failure.empty()) {
            return failure;
        }
        return default_routes() == before && !::testing::Test::HasFailure() ? "" : "see the failures above";
    });
}

// A helper that has put a setting back no longer owns it: another helper may change it next, and
// the first one's end, its record undone as its supervisor undoes it, leaves that change alone. A
// setting changed again after someone else set it is put back to what that someone set.
TEST(CaptureHelperMachineSettings, AnEndedHelpersUndoLeavesWhatOthersSetAfterItPutASettingBack) {
    expect_routes_as_they_were([](const std::string&) -> std::string {
        const testing_support::TempDir folder;
        const auto records = folder.path() / "records";
        if (::mkdir(records.c_str(), 0700) != 0) {
            return "no folder for the records";
        }
        const auto eee = std::make_shared<FakeEeeSwitch>();
        eee->states["qvm0"] = {true, true};
        struct Helper {
            HelperRecord record;
            std::unique_ptr<CaptureHelperMachineSettings> settings;
        };
        const auto helper = [&]() -> std::optional<Helper> {
            auto made = HelperRecord::create(records, 1000);
            if (!std::holds_alternative<HelperRecord>(made)) {
                return std::nullopt;
            }
            Helper result{std::move(std::get<HelperRecord>(made)), nullptr};
            return result;
        };
        auto first = helper();
        auto second = helper();
        if (!first || !second) {
            return "no records";
        }
        const auto tools = [&eee](HelperRecord& record) {
            MachineSettingsTools made;
            made.eee = eee;
            made.hold = hold_machine_setting;
            made.record_metric = [&record](const RecordedMetric& metric) { return record.metric(metric); };
            made.record_eee = [&record](const std::string& device, bool on) {
                return record.eee(device, on);
            };
            made.forget_metric = [&record](bool ipv6, unsigned index, const std::string& gateway) {
                return record.forget_metric(ipv6, index, gateway);
            };
            made.forget_eee = [&record](const std::string& device) { return record.forget_eee(device); };
            return made;
        };
        first->settings = std::make_unique<CaptureHelperMachineSettings>(tools(first->record));
        second->settings = std::make_unique<CaptureHelperMachineSettings>(tools(second->record));
        // The helper's end, its record undone as its supervisor undoes it, holding the settings of
        // the changes that still stand (`held`).
        const auto ended = [](Helper& gone, EeeSwitch& devices, const std::set<std::string>& held) {
            const auto changes = gone.record.read();
            if (!changes) {
                return std::string("the record does not read");
            }
            const auto failures = undo_recorded_changes_through(*changes, &devices, held);
            return failures.empty() ? std::string() : failures.front();
        };
        const auto metric_of_qvm0 = [] {
            const std::string routes = default_routes();
            const auto at = routes.find("dev qvm0 ");
            const auto metric = routes.find("metric ", at);
            return at == std::string::npos || metric == std::string::npos
                       ? std::string()
                       : routes.substr(metric + 7, routes.find(' ', metric + 7) - metric - 7);
        };

        // The first sets both and puts both back; the second then sets what the first had set.
        EXPECT_EQ(switch_eee(*first->settings, "qvm0", false).first, 0U);
        EXPECT_EQ(switch_eee(*first->settings, "qvm0", true).first, 0U);
        EXPECT_EQ(set_metric(*first->settings, "qvm0", 300).first, 0U);
        EXPECT_EQ(set_metric(*first->settings, "qvm0", 100).first, 0U);
        EXPECT_EQ(switch_eee(*second->settings, "qvm0", false).first, 0U);
        EXPECT_EQ(set_metric(*second->settings, "qvm0", 300).first, 0U);
        EXPECT_EQ(ended(*first, *eee, {}), "");
        EXPECT_FALSE(eee->states["qvm0"].enabled) << "the first helper's end switched the second's back";
        EXPECT_EQ(metric_of_qvm0(), "300") << "the first helper's end set the second's metric back";
        std::string error;
        EXPECT_EQ(second->settings->restore_all(error), 0) << error;
        EXPECT_TRUE(eee->states["qvm0"].enabled);
        EXPECT_EQ(metric_of_qvm0(), "100");

        // Set and put back, then set again over what someone set by hand meanwhile.
        EXPECT_EQ(set_metric(*first->settings, "qvm0", 300).first, 0U);
        EXPECT_EQ(set_metric(*first->settings, "qvm0", 100).first, 0U);
        if (auto failure = metric_by_hand("100", "250"); !failure.empty()) {
            return failure;
        }
        EXPECT_EQ(set_metric(*first->settings, "qvm0", 400).first, 0U);
        EXPECT_EQ(switch_eee(*first->settings, "qvm0", false).first, 0U);
        EXPECT_EQ(switch_eee(*first->settings, "qvm0", true).first, 0U);
        EXPECT_EQ(switch_eee(*first->settings, "qvm0", false).first, 0U);
        EXPECT_EQ(ended(*first, *eee,
                        {machine_setting_lock(metric_setting_name(false, ::if_nametoindex("qvm0"))),
                         machine_setting_lock(eee_setting_name("qvm0"))}),
                  "");
        EXPECT_EQ(metric_of_qvm0(), "250") << "not what stood before the helper's last change";
        EXPECT_TRUE(eee->states["qvm0"].enabled) << "a change after a setting was put back was not undone";
        if (auto failure = metric_by_hand("250", "100"); !failure.empty()) {
            return failure;
        }
        first->settings.reset();
        second->settings.reset();
        return ::testing::Test::HasFailure() ? "see the failures above" : "";
    });
}

// A helper whose record has reached its limit still takes out the line of a setting it put back,
// as it must before it lets the setting go: left in, its end would put back over another helper's
// change the value it found first.
TEST(CaptureHelperMachineSettings, AFullRecordStillTakesOutASettingPutBack) {
    expect_routes_as_they_were([](const std::string&) -> std::string {
        const testing_support::TempDir folder;
        auto records = two_records(folder);
        if (!records) {
            return "no records";
        }
        HelperRecord& first_record = records->first;
        const auto tools = [](HelperRecord& record) {
            MachineSettingsTools made;
            made.hold = hold_machine_setting;
            made.record_metric = [&record](const RecordedMetric& metric) { return record.metric(metric); };
            made.forget_metric = [&record](bool ipv6, unsigned index, const std::string& gateway) {
                return record.forget_metric(ipv6, index, gateway);
            };
            return made;
        };
        CaptureHelperMachineSettings first(tools(first_record));
        CaptureHelperMachineSettings second(tools(records->second));
        EXPECT_EQ(set_metric(first, "qvm0", 300).first, 0U);
        // The member fills the rest with changes of a route that is not there.
        std::string full;
        for (std::uint32_t change = 0; full.empty() && change < 100'000; ++change) {
            full = first_record.metric({false, 999999, "10.0.0.9", 1, 2 + change % 2});
        }
        EXPECT_NE(full, "") << "the record took every change";
        EXPECT_EQ(set_metric(first, "qvm0", 100).first, 0U) << "set back";
        EXPECT_EQ(set_metric(second, "qvm0", 300).first, 0U);
        const auto changes = first_record.read();
        EXPECT_TRUE(changes) << "the full record does not read";
        // The second helper's hold alone keeps the undo off it while it lives; the line must be gone
        // for whoever changes the route after it.
        EXPECT_FALSE(changes && changes->metrics.contains({false, ::if_nametoindex("qvm0"), "10.81.0.1"}))
            << "the line of the route set back was not taken out";
        EXPECT_EQ(undo_recorded_changes(changes.value_or(RecordedChanges{})), std::vector<std::string>{});
        EXPECT_NE(default_routes().find("dev qvm0 src 10.81.0.2 metric 300"), std::string::npos)
            << "the first helper's end set the second's metric back:\n"
            << default_routes();
        std::string error;
        EXPECT_EQ(second.restore_all(error), 0) << error;
        return ::testing::Test::HasFailure() ? "see the failures above" : "";
    });
}

// A line a helper's record keeps for a setting it has let go of (its change failed once the line
// was written, or a full disk refused the line that takes it out) is passed over by the undo of
// that record while another helper holds the setting: undone, it would put back over that helper's
// live change how the setting was before the first one's.
TEST(CaptureHelperMachineSettings, ALineLeftInLeavesTheSettingToTheHelperThatHoldsItNow) {
    struct Case {
        const char* name;
        bool eee;              // else the metric of qvm0's default route
        bool take_out_refused; // else the change fails after its line
    };
    for (const Case& each : {Case{"a metric change that failed after its line", false, false},
                             Case{"a switch that failed after its line", true, false},
                             Case{"a metric set back, its take-out refused", false, true},
                             Case{"a switch put back, its take-out refused", true, true}}) {
        SCOPED_TRACE(each.name);
        expect_routes_as_they_were([&each](const std::string&) -> std::string {
            const testing_support::TempDir folder;
            auto records = two_records(folder);
            if (!records) {
                return "no records";
            }
            HelperRecord& first_record = records->first;
            const auto eee = std::make_shared<FakeEeeSwitch>();
            eee->states["qvm0"] = {true, true};
            // While set, the first helper's take-outs are refused as a full disk refuses them, or its
            // route change fails once its line is written: without the connected route, the gateway
            // of the new route is unreachable.
            bool failing = false;
            std::string trouble;
            const auto tools = [&](HelperRecord& record, bool first) {
                MachineSettingsTools made;
                made.eee = eee;
                made.hold = hold_machine_setting;
                made.record_metric = [&, first](const RecordedMetric& metric) {
                    const std::string why = record.metric(metric);
                    if (first && failing && !each.take_out_refused && why.empty()) {
                        trouble += ip({"route", "del", "10.81.0.0/24", "dev", "qvm0"});
                    }
                    return why;
                };
                made.record_eee = [&record](const std::string& device, bool on) {
                    return record.eee(device, on);
                };
                const auto refused = [&, first] { return first && failing && each.take_out_refused; };
                made.forget_metric = [&record, refused](bool ipv6, unsigned index,
                                                        const std::string& gateway) {
                    return refused() ? std::string("No space left on device")
                                     : record.forget_metric(ipv6, index, gateway);
                };
                made.forget_eee = [&record, refused](const std::string& device) {
                    return refused() ? std::string("No space left on device") : record.forget_eee(device);
                };
                return made;
            };
            CaptureHelperMachineSettings first(tools(first_record, true));
            CaptureHelperMachineSettings second(tools(records->second, false));

            if (each.take_out_refused) {
                EXPECT_EQ(each.eee ? switch_eee(first, "qvm0", false).first
                                   : set_metric(first, "qvm0", 300).first,
                          0U);
                failing = true;
                EXPECT_EQ(each.eee ? switch_eee(first, "qvm0", true).first
                                   : set_metric(first, "qvm0", 100).first,
                          0U)
                    << "put back";
            } else {
                failing = true;
                eee->refusal = "the driver refuses";
                EXPECT_NE(each.eee ? switch_eee(first, "qvm0", false).first
                                   : set_metric(first, "qvm0", 300).first,
                          0U)
                    << "the change did not fail";
                eee->refusal.clear();
                if (!each.eee) {
                    trouble += ip({"route", "add", "10.81.0.0/24", "dev", "qvm0", "proto", "kernel", "scope",
                                   "link", "src", "10.81.0.2"});
                }
            }
            failing = false;
            if (!trouble.empty()) {
                return trouble;
            }
            const auto left = first_record.read();
            const std::tuple<bool, unsigned, std::string> qvm0{false, ::if_nametoindex("qvm0"), "10.81.0.1"};
            EXPECT_TRUE(left && (each.eee ? left->eee.contains("qvm0") : left->metrics.contains(qvm0)))
                << "the first helper's record kept no line of the setting";
            EXPECT_EQ(each.eee ? switch_eee(second, "qvm0", false).first
                               : set_metric(second, "qvm0", 300).first,
                      0U)
                << "the second helper's change";

            // The first helper ends, its record undone as its supervisor undoes it.
            EXPECT_EQ(undo_recorded_changes_through(left.value_or(RecordedChanges{}), eee.get()),
                      std::vector<std::string>{});
            if (each.eee) {
                EXPECT_FALSE(eee->states["qvm0"].enabled)
                    << "the first helper's end switched the second's back";
            } else {
                EXPECT_NE(default_routes().find("dev qvm0 src 10.81.0.2 metric 300"), std::string::npos)
                    << "the first helper's end set the second's metric back:\n"
                    << default_routes();
            }
            std::string error;
            EXPECT_EQ(second.restore_all(error), 0) << error;
            EXPECT_TRUE(eee->states["qvm0"].enabled);
            return ::testing::Test::HasFailure() ? "see the failures above" : "";
        });
    }
}

// A helper killed in the middle of a later change of a metric, after its line or between the new
// route's adding and the old one's removal, has the route at a metric it set before, or at both:
// the next helper's start puts the route back to its first metric all the same, and leaves no
// second route beside it.
TEST(CaptureHelperMachineSettings, AHelperKilledInTheMiddleOfALaterChangeIsUndoneToTheFirstMetric) {
    expect_routes_as_they_were([](const std::string& before) -> std::string {
        const testing_support::TempDir folder;
        const auto records = folder.path() / "records";
        if (::mkdir(records.c_str(), 0700) != 0) {
            return "no folder for the records";
        }
        for (const bool added : {false, true}) {
            const std::string said =
                testing_support::run_then_kill([&](const testing_support::Report& report) {
                    auto made = HelperRecord::create(records, ::getuid());
                    if (auto* why = std::get_if<std::string>(&made)) {
                        report(*why);
                    }
                    auto& record = std::get<HelperRecord>(made);
                    int lines = 0;
                    MachineSettingsTools tools;
                    tools.record_metric = [&](const RecordedMetric& metric) {
                        const std::string why = record.metric(metric);
                        if (++lines == 2) {
                            if (added) {
                                report(ip({"route", "add", "default", "via", "10.81.0.1", "dev", "qvm0",
                                           "metric", "30", "src", "10.81.0.2", "mtu", "1400"}));
                            }
                            report(why);
                        }
                        return why;
                    };
                    CaptureHelperMachineSettings settings(std::move(tools));
                    if (const auto first = set_metric(settings, "qvm0", 50); first.first != 0) {
                        report(first.second);
                    }
                    (void)set_metric(settings, "qvm0", 30);
                    report("the second change was not written down");
                });
            if (!said.empty()) {
                return said;
            }
            EXPECT_EQ(undo_ended_helpers(records, undo_recorded_changes), "");
            EXPECT_EQ(default_routes(), before)
                << (added ? "killed with both routes there" : "killed after the line");
            if (default_routes() != before) {
                return "see the failures above";
            }
        }
        return {};
    });
}

// A default route through a nexthop object would become a route of its own gateway, apart from the
// object, were it written again with another metric: it is refused, with why, and left as it is.
TEST(CaptureHelperMachineSettings, ADefaultRouteThroughANexthopObjectIsLeftAsItIs) {
    expect_routes_as_they_were([](const std::string& before) -> std::string {
        const std::vector<std::string> plain{"default", "via", "10.81.0.1", "dev", "qvm0", "metric", "100"};
        const std::vector<std::string> object{"default", "nhid", "81", "metric", "100"};
        const auto replaced = [](std::vector<std::string> gone, std::vector<std::string> added) {
            gone.insert(gone.begin(), {"route", "del"});
            added.insert(added.begin(), {"route", "add"});
            return std::vector<std::vector<std::string>>{gone, added};
        };
        auto plain_again = plain;
        plain_again.insert(plain_again.end(), {"src", "10.81.0.2", "mtu", "1400"});
        if (auto failure = ip({"nexthop", "add", "id", "81", "via", "10.81.0.1", "dev", "qvm0"});
            !failure.empty()) {
            return failure;
        }
        for (const auto& step : replaced(plain, object)) {
            if (auto failure = ip(step); !failure.empty()) {
                return failure;
            }
        }
        const std::string with_object = default_routes();
        CaptureHelperMachineSettings settings(MachineSettingsTools{});
        const auto refused = set_metric(settings, "qvm0", 300);
        std::string said;
        if (refused.first != unsigned(EOPNOTSUPP) ||
            refused.second.find("nexthop object") == std::string::npos) {
            said = "not refused: " + std::to_string(refused.first) + " " + refused.second;
        } else if (default_routes() != with_object) {
            said = "the route changed:\n" + default_routes();
        }
        for (const auto& step : replaced(object, plain_again)) {
            if (auto failure = ip(step); !failure.empty()) {
                return failure;
            }
        }
        if (auto failure = ip({"nexthop", "del", "id", "81"}); !failure.empty()) {
            return failure;
        }
        return default_routes() == before ? said : "the test's own steps left:\n" + default_routes();
    });
}

// A default route with a lifetime, as the kernel learns one from a router's advertisements, is left
// as it is: written again it would outlive its lifetime, and the kernel would no longer find it to
// renew or end it.
TEST(CaptureHelperMachineSettings, AnExpiringDefaultRouteIsLeftAsItIs) {
    expect_routes_as_they_were([](const std::string& before) -> std::string {
        const std::vector<std::string> route{"-6",   "route",  "{}",  "default", "via",  "fd81::1", "dev",
                                             "qvm0", "metric", "100", "mtu",     "1400", "pref",    "high"};
        const auto step = [&route](const char* verb, std::vector<std::string> more) {
            auto command = route;
            command[2] = verb;
            command.insert(command.end(), more.begin(), more.end());
            return ip(command);
        };
        if (auto failure = step("del", {}); !failure.empty()) {
            return failure;
        }
        if (auto failure = step("add", {"proto", "ra", "expires", "600"}); !failure.empty()) {
            return failure;
        }
        CaptureHelperMachineSettings settings(MachineSettingsTools{});
        HelperRequest request;
        request.type = HelperMessage::machine_metric;
        request.machine.interface_index = ::if_nametoindex("qvm0");
        request.machine.ipv6 = true;
        request.machine.metric = 300;
        const auto refused = asked(settings, request);
        const auto listed =
            run_program({testing_support::ip_tool(), "-6", "route", "show", "default", "dev", "qvm0"},
                        std::chrono::seconds(10));
        std::string said;
        if (refused.first != unsigned(EOPNOTSUPP) || refused.second.find("expires") == std::string::npos) {
            said = "not refused: " + std::to_string(refused.first) + " " + refused.second;
        } else if (listed.output.find("metric 100") == std::string::npos ||
                   listed.output.find("expires") == std::string::npos) {
            said = "the route changed:\n" + listed.output;
        }
        // Whatever became of it, the route goes back as it was.
        for (int left = 0; left < 4 && ip({"-6", "route", "del", "default", "dev", "qvm0"}).empty(); ++left) {
        }
        if (auto failure = step("add", {}); !failure.empty()) {
            return said + failure;
        }
        return !said.empty() || default_routes() == before
                   ? said
                   : "the test's own steps left:\n" + default_routes();
    });
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::shared_ptr<MachineSettingsHelper> built_helper(const testing_support::HelperService& service) {
    return std::make_shared<MachineSettingsHelper>(
        [socket = service.socket()] { return start_capture_helper(socket); });
}

// The service the build made, started in the test's namespace; or why not.
std::variant<testing_support::HelperService, std::string> built_service() {
    return testing_support::HelperService::start({QUORVEL_CAPTURE_HELPER_PROGRAM});
}

// The program changes the metrics of both links through the helper its build made, one of them to
// the other's metric, and is killed: the other link's route stands beside it meanwhile, and the
// helper puts every default route back as it was.
TEST(CaptureHelperMachineSettingsProcess, KillingTheProgramLeavesTheRouteMetricsAsTheyWere) {
    expect_routes_as_they_were([](const std::string& /*before*/) -> std::string {
        auto started = built_service();
        if (const auto* why = std::get_if<std::string>(&started)) {
            return *why;
        }
        const auto& service = std::get<testing_support::HelperService>(started);
        std::string during;
        const std::string said = testing_support::run_then_kill(
            [&](const testing_support::Report& report) {
                const auto metrics = make_helper_interface_metrics(built_helper(service));
                std::string refused;
                for (const auto& [family, link, metric] : {std::tuple{AddressFamily::ipv4, "qvm0", 200U},
                                                           std::tuple{AddressFamily::ipv6, "qvm0", 200U},
                                                           std::tuple{AddressFamily::ipv6, "qvm2", 50U}}) {
                    std::string error;
                    if (!metrics->set(family, ::if_nametoindex(link), metric, error)) {
                        refused += std::string(link) + ": " + error + "\n";
                    }
                }
                report(refused.empty() ? std::string("y") : refused);
            },
            [&] { during = default_routes(); });
        if (said != "y") {
            return "the metrics were not changed: " + said;
        }
        for (const char* changed :
             {"dev qvm0 src 10.81.0.2 metric 200 mtu 1400", "dev qvm0 metric 200 mtu 1400 pref high",
              "dev qvm2 src 10.82.0.2 metric 200", "dev qvm2 metric 50 mtu 1400 pref high"}) {
            if (during.find(changed) == std::string::npos) {
                return std::string("no route ") + changed + " while the program ran:\n" + during;
            }
        }
        return service.wait_idle();
    });
}

// Through the real helper: a metric set back to what it was ends the helper; a bad interface is
// refused with why; a veth's driver has no Energy-Efficient Ethernet, which the switch reports
// without keeping a helper; the program's end restores what still stands, and so does a stop
// signal to the helper.
TEST(CaptureHelperMachineSettingsProcess, TheRealHelperChangesRestoresAndRefusesWithWhy) {
    expect_routes_as_they_were([](const std::string& before) -> std::string {
        auto started_service = built_service();
        if (const auto* why = std::get_if<std::string>(&started_service)) {
            return *why;
        }
        const auto& service = std::get<testing_support::HelperService>(started_service);
        const unsigned first = ::if_nametoindex("qvm0");
        {
            const auto helper = built_helper(service);
            const auto metrics = make_helper_interface_metrics(helper);
            std::string error;
            if (!metrics->set(AddressFamily::ipv4, first, 20, error) || !helper->running()) {
                return "set: " + error;
            }
            if (const auto read = metrics->read(error); !read || read->at(first) != 20) {
                return "the metric did not change: " + error;
            }
            if (!metrics->set(AddressFamily::ipv4, first, 100, error) || helper->running()) {
                return "set back: " + error + (helper->running() ? " (the helper still runs)" : "");
            }
            if (default_routes() != before) {
                return "set back, but not as before:\n" + default_routes();
            }
            const auto no_index = helper->ask(HelperMessage::machine_metric,
                                              [](HelperWriter& writer) { writer.u8(4).u32(999999).u32(10); });
            if (no_index.error != ENODEV || no_index.text.find("no interface 999999") == std::string::npos) {
                return "an unknown interface: " + std::to_string(no_index.error) + " " + no_index.text;
            }
            const auto eee = make_helper_eee_switch(helper);
            if (const auto refusal = eee->write_refusal(); !refusal.empty()) {
                return "refused: " + refusal;
            }
            // The helper says so when asked; the switch knows it without asking.
            const auto unsupported = helper->ask(HelperMessage::machine_eee,
                                                 [](HelperWriter& writer) { writer.text("qvm0").u8(0); });
            if (unsupported.error != EOPNOTSUPP ||
                unsupported.text != "Energy-Efficient Ethernet of qvm0: Operation not supported") {
                return "the helper on a veth's Energy-Efficient Ethernet: " +
                       std::to_string(unsupported.error) + " " + unsupported.text;
            }
            if (const auto failed = eee->write("qvm0", false); failed != std::errc::operation_not_supported) {
                return "a veth's Energy-Efficient Ethernet: " + failed.message();
            }
            if (const auto failed = eee->write("nosuch0", false); failed != std::errc::no_such_device) {
                return "an unknown interface's Energy-Efficient Ethernet: " + failed.message();
            }
            if (helper->running()) {
                return "a helper is kept with nothing changed";
            }
            if (!metrics->set(AddressFamily::ipv6, ::if_nametoindex("qvm2"), 7, error)) {
                return "set: " + error;
            }
            if (default_routes().find("dev qvm2 metric 7") == std::string::npos) {
                return "the IPv6 metric did not change:\n" + default_routes();
            }
        }
        if (const std::string after = default_routes(); after != before) {
            return "after the program's end, before:\n" + before + "after:\n" + after;
        }

        // Asked to stop by a signal, the connection puts back what it changed as well.
        if (auto busy = service.wait_idle(); !busy.empty()) {
            return busy;
        }
        const auto helper = built_helper(service);
        const auto metrics = make_helper_interface_metrics(helper);
        std::string error;
        if (!metrics->set(AddressFamily::ipv4, first, 20, error)) {
            return "set: " + error;
        }
        const auto children = read_text("/proc/" + std::to_string(service.pid()) + "/task/" +
                                        std::to_string(service.pid()) + "/children");
        const pid_t started = pid_t(std::atoi(children.c_str()));
        if (started <= 0 || ::kill(started, SIGTERM) != 0) {
            return "no connection to stop among \"" + children + "\"";
        }
        return service.wait_idle();
    });
}

} // namespace
} // namespace machine_settings_test

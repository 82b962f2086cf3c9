#include "helper/helper_record.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace platform;

const std::string head = "quorvel-helper-record 1\nnetns 4 4026531992\nuser 1000\n";

// A new record of user 1000 in a folder of its own inside `folder`; nothing, and a failure of the
// test, when it cannot be made.
std::optional<HelperRecord> record_in(const testing_support::TempDir& folder) {
    const auto records = folder.path() / "records";
    if (::mkdir(records.c_str(), 0700) != 0) {
        ADD_FAILURE() << "no folder " << records;
        return std::nullopt;
    }
    auto made = HelperRecord::create(records, 1000);
    if (const auto* why = std::get_if<std::string>(&made)) {
        ADD_FAILURE() << *why;
        return std::nullopt;
    }
    return std::optional<HelperRecord>(std::move(std::get<HelperRecord>(made)));
}

// Every kind of entry reads back with its mark; a metric recorded twice keeps its first original
// and its last value set, and the first Energy-Efficient Ethernet entry of an interface says how it
// was. An older helper's entries, which name no mark, read with the empty one.
TEST(HelperRecord, EveryEntryReadsBackAndTheFirstOriginalStands) {
    const auto record =
        parse_helper_record(head + "metric 4 3 10.0.0.1 100 7\nmetric 4 3 10.0.0.1 7 9\n"
                                   "metric 6 3 fe80::1 100 5\neee eth0 1\neee eth0 0\nroot eth0 0x8a3f\n"
                                   "root eth0 0x9001\ningress eth0 305419896\nifb qvifb3 02:51:aa:bb:cc:dd\n"
                                   "root eth1\ningress eth1\nifb qvifb4\n"
                                   "table nfqvorl_1000 1000 7157 0123456789abcdef\n"
                                   "table nfqvorl_1000 1000 7159 00000000000000aa\n"
                                   "table nfqvorl_1000 1000 7157 fedcba9876543210\ntable nfqvorl_7 7\n"
                                   "table nfqvorl_8 8 7173\n");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->network, (NamespaceId{4, 4026531992}));
    EXPECT_EQ(record->user, 1000U);
    const auto& changes = record->changes;
    EXPECT_EQ(changes.metrics.at({false, 3, "10.0.0.1"}),
              (RecordedMetric{false, 3, "10.0.0.1", 100, 9, {7}}));
    EXPECT_EQ(changes.metrics.at({true, 3, "fe80::1"}).set, 5U);
    EXPECT_EQ(changes.eee, (std::map<std::string, bool>{{"eth0", true}}));
    EXPECT_EQ(changes.root_qdiscs, (MarkedObjects{{"eth0", {"0x8a3f", "0x9001"}}, {"eth1", {""}}}));
    EXPECT_EQ(changes.ingress_qdiscs, (MarkedObjects{{"eth0", {"305419896"}}, {"eth1", {""}}}));
    EXPECT_EQ(changes.ifb_devices, (MarkedObjects{{"qvifb3", {"02:51:aa:bb:cc:dd"}}, {"qvifb4", {""}}}));
    // The last table line of a name stands; one of an older helper names no mark, or no queue.
    EXPECT_EQ(changes.tables,
              (std::map<std::string, RecordedTable>{{"nfqvorl_1000", {1000, 7157, "fedcba9876543210"}},
                                                    {"nfqvorl_7", {7, std::nullopt, ""}},
                                                    {"nfqvorl_8", {8, 7173, ""}}}));
}

// A setting put back is taken out of the record, and a change after that says again how the setting
// was then: the undo puts back what stood before the later change, not before the first.
TEST(HelperRecord, ASettingPutBackIsForgottenAndALaterChangeStandsOnItsOwn) {
    const auto record = parse_helper_record(
        head + "metric 4 3 10.0.0.1 100 7\nmetric 4 3 10.0.0.1 -\n"
               "metric 4 3 10.0.0.1 250 9\nmetric 4 4 10.0.0.1 100 7\n"
               "metric 4 4 10.0.0.1 -\neee eth0 1\neee eth0 -\neee eth0 0\n"
               "eee eth1 1\neee eth1 -\neee eth2 -\nroot eth0 0x8001\ningress eth0 7\n"
               "ifb qvifb3 02:00:00:00:00:01\nroot qvifb3 0x8001\nroot eth0 -\nifb qvifb3 -\n"
               "root qvifb3 -\n");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->changes.metrics,
              (std::map<std::tuple<bool, unsigned, std::string>, RecordedMetric>{
                  {{false, 3, "10.0.0.1"}, RecordedMetric{false, 3, "10.0.0.1", 250, 9}}}));
    EXPECT_EQ(record->changes.eee, (std::map<std::string, bool>{{"eth0", false}}));
    EXPECT_EQ(record->changes.root_qdiscs, MarkedObjects{});
    EXPECT_EQ(record->changes.ingress_qdiscs, (MarkedObjects{{"eth0", {"7"}}}));
    EXPECT_EQ(record->changes.ifb_devices, MarkedObjects{});

    // The writer says again how a setting was once its entry was taken out.
    const testing_support::TempDir folder;
    auto written = record_in(folder);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->eee("eth0", true), "");
    EXPECT_EQ(written->forget_eee("eth0"), "");
    EXPECT_EQ(written->eee("eth0", true), "");
    const auto read = written->read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->eee, (std::map<std::string, bool>{{"eth0", true}}));
}

// A record names its namespace's cookie and the boot beside the inode, which the kernel gives the
// next namespace it makes once this one is gone: a record of an older helper names neither and is
// matched by the inode alone.
TEST(HelperRecord, ANamespaceIsKnownByItsCookieAndBootWhereTheRecordNamesThem) {
    const std::string boot = "2f1c0a3e-8b47-4c19-9d7e-5a6b7c8d9e0f";
    const auto record = parse_helper_record("quorvel-helper-record 1\nnetns 4 5 9 " + boot + "\nuser 1\n");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->network, (NamespaceId{4, 5, 9, boot}));
    const std::string other_boot = "7d0e1f2a-3b4c-4d5e-8f60-718293a4b5c6";
    struct Case {
        NamespaceId written;
        NamespaceId own;
        bool written_in;
        bool of_another_boot;
    };
    for (const Case& each : {
             Case{{4, 5, 9, boot}, {4, 5, 9, boot}, true, false},
             Case{{4, 5, 9, boot}, {4, 5, 10, boot}, false, false},
             Case{{4, 5, 9, boot}, {4, 5, 9, other_boot}, false, true},
             Case{{4, 5, 0, {}}, {4, 5, 9, boot}, true, false},
             Case{{4, 5, 9, boot}, {4, 5, 0, {}}, true, false},
             Case{{4, 5, 9, boot}, {4, 6, 9, boot}, false, false},
         }) {
        EXPECT_EQ(each.written.written_in(each.own), each.written_in)
            << each.written.cookie << " " << each.own.cookie;
        EXPECT_EQ(each.written.of_another_boot(each.own), each.of_another_boot);
    }
    // This process's own, as a helper writes it.
    const auto own = own_network_namespace();
    ASSERT_TRUE(own);
    EXPECT_NE(own->cookie, 0U);
    EXPECT_EQ(own->boot.size(), 36U);
    const testing_support::TempDir folder;
    auto written = record_in(folder);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->eee("eth0", true), "");
    std::ifstream file(written->path());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto read = parse_helper_record(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->network, *own);
}

// A text that is not exactly what the helper writes is no record at all, whichever line is off.
TEST(HelperRecord, ATextThatIsNotExactlyARecordIsRefusedWhole) {
    for (const std::string& text : std::vector<std::string>{
             std::string(),
             "quorvel-helper-record 2\nnetns 4 5\nuser 1\n",
             "quorvel-helper-record 1\nnetns 4\nuser 1\n",
             "quorvel-helper-record 1\nnetns 4 5\n",
             "quorvel-helper-record 1\nnetns 4 5 0 2f1c0a3e-8b47-4c19-9d7e-5a6b7c8d9e0f\nuser 1\n",
             "quorvel-helper-record 1\nnetns 4 5 9 2F1C0A3E-8B47-4C19-9D7E-5A6B7C8D9E0F\nuser 1\n",
             "quorvel-helper-record 1\nnetns 4 5 9\nuser 1\n",
             "quorvel-helper-record 1\nnetns 4 5\nuser -1\n",
             head.substr(0, head.size() - 1),
             head + "root\n",
             head + "root eth0 eth1\n",
             head + "table nfqvorl_1000 -\n",
             head + "root ../eth0\n",
             head + "root eth0 0x1 2\n",
             head + "root eth0 0X1\n",
             head + "ifb qvifb3 02:51;aa\n",
             head + "route eth0\n",
             head + "metric 5 3 10.0.0.1 100 7\n",
             head + "metric 4 03 10.0.0.1 100 7\n",
             head + "metric 4 3 10.0.0.1;x 100 7\n",
             head + "metric 4 3 10.0.0.1 100 99999999999\n",
             head + "eee eth0 2\n",
             head + "eee eth0 - 1\n",
             head + "metric 4 3 10.0.0.1 - 7\n",
             head + "metric 7 3 10.0.0.1 -\n",
             head + "table nfqvorl_1000\n",
             head + "table nfqvorl_1000 1000 x\n",
             head + "table nfqvorl_1000 1000 65536\n",
             head + "table nfqvorl_1000 1000 7157 1 2\n",
             head + "table nfqvorl_1000 1000 7157 zz\n",
             head + "\n",
             head + " root eth0\n",
         }) {
        EXPECT_FALSE(parse_helper_record(text)) << text;
    }
}

// The helper ended, or refused a write, in the middle of a line: that change was never made, and
// what the lines before it hold is undone.
TEST(HelperRecord, ALastLineCutShortIsLeftOutAndTheLinesBeforeItStand) {
    for (const auto& [text, qdiscs] : std::vector<std::pair<std::string, MarkedObjects>>{
             {head + "root eth0 0x8001\nroot et", {{"eth0", {"0x8001"}}}},
             {head + "root eth0 0x8001\nroot eth1 0x80", {{"eth0", {"0x8001"}}}},
             {head + "ro", {}},
         }) {
        const auto record = parse_helper_record(text);
        ASSERT_TRUE(record) << text;
        EXPECT_EQ(record->changes.root_qdiscs, qdiscs) << text;
    }
}

// A write that a size limit (or a full disk) cuts short is refused, and leaves the record as it was
// before it: the entries written after it still read.
TEST(HelperRecord, AWriteCutShortLeavesTheRecordWhole) {
    testing_support::TempDir folder;
    auto record = record_in(folder);
    ASSERT_TRUE(record);
    struct stat status {};
    ASSERT_EQ(::stat(record->path().c_str(), &status), 0);

    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &before), 0);
    // Room for three bytes of the entry's ten.
    const rlimit cut{rlim_t(status.st_size) + 3, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cut), 0);
    const std::string refused = record->root_qdisc("eth0", "0x1");
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_NE(refused, "") << "a write cut short was taken as made";

    EXPECT_EQ(record->root_qdisc("eth1", "0x1"), "");
    const auto read = record->read();
    ASSERT_TRUE(read) << "the record no longer reads";
    EXPECT_EQ(read->root_qdiscs, (MarkedObjects{{"eth1", {"0x1"}}}));
    record->remove();
}

// However many changes are asked for, the record stays one that reads, so that all it holds is
// undone: past its limit a change is refused before it is made. A line it already holds (a device
// made again) takes no room.
TEST(HelperRecord, PastItsLimitAChangeIsRefusedAndTheRecordStillReads) {
    testing_support::TempDir folder;
    auto record = record_in(folder);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->root_qdisc("eth0", "0x1"), "");
    std::string refused;
    for (std::uint32_t set = 0; refused.empty() && set < 200'000; ++set) {
        refused = record->metric({false, 3, "10.0.0.1", 100, 1000 + set % 2});
    }
    EXPECT_NE(refused.find("has reached its limit"), std::string::npos) << refused;
    // The last few bytes, with lines shorter than the device's.
    for (int device = 0; device < 1000 && record->root_qdisc("r" + std::to_string(device), "0x1").empty();
         ++device) {
    }
    EXPECT_EQ(record->root_qdisc("eth0", "0x1"), "") << "a device recorded already was refused";
    // Longer than the metric's line that found no room.
    EXPECT_NE(record->ifb_device("qvifb12345678901234567890123456", "0x1"), "");
    const auto read = record->read();
    ASSERT_TRUE(read) << "the record no longer reads";
    EXPECT_TRUE(read->root_qdiscs.contains("eth0"));
    EXPECT_TRUE(read->ifb_devices.empty());
    EXPECT_EQ(read->metrics.at({false, 3, "10.0.0.1"}).original, 100U);
    record->remove();
}

// Helpers of one namespace starting while others start and end: none finds its new record taken
// by another's look through the folder, and no ended helper's record is undone twice.
TEST(HelperRecord, HelpersStartingAtOnceEachHoldTheirOwnRecord) {
    testing_support::TempDir folder;
    const auto records = folder.path() / "records";
    ASSERT_EQ(::mkdir(records.c_str(), 0700), 0);
    std::atomic<int> undone{0};
    const RecordUndo count = [&undone](const RecordedChanges&) {
        ++undone;
        return std::vector<std::string>{};
    };
    std::atomic<int> ended_unremoved{0};
    std::vector<std::string> failures(6);
    std::vector<std::thread> starters;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (std::size_t starter = 0; starter < failures.size(); ++starter) {
        starters.emplace_back([&, starter] {
            for (int round = 0; failures[starter].empty() && std::chrono::steady_clock::now() < until;
                 ++round) {
                auto made = start_helper_record(records, 1000, count);
                if (const auto* why = std::get_if<std::string>(&made)) {
                    failures[starter] = *why;
                    break;
                }
                auto& record = std::get<HelperRecord>(made);
                (void)record.root_qdisc("eth0", "0x1");
                if (round % 4 == 0) {
                    // Ends without its undo, which is the next start's to make.
                    ++ended_unremoved;
                    continue;
                }
                record.remove();
            }
        });
    }
    for (auto& starter : starters) {
        starter.join();
    }
    for (const auto& failure : failures) {
        EXPECT_EQ(failure, "");
    }
    // The last of those left is undone by the start after the rounds.
    EXPECT_TRUE(std::holds_alternative<HelperRecord>(start_helper_record(records, 1000, count)));
    EXPECT_EQ(undone.load(), ended_unremoved.load()) << "a record was undone other than once";
}

// A helper's supervisor removes its record when its undo is done, while another helper's start
// looks through the folder: that look never undoes the record again.
TEST(HelperRecord, ARecordItsSupervisorRemovedIsNotUndoneAgain) {
    testing_support::TempDir folder;
    const auto records = folder.path() / "records";
    ASSERT_EQ(::mkdir(records.c_str(), 0700), 0);
    std::atomic<bool> ending{true};
    std::atomic<int> undone{0};
    const RecordUndo count = [&undone](const RecordedChanges&) {
        ++undone;
        return std::vector<std::string>{};
    };
    std::thread looks([&] {
        while (ending) {
            if (auto made = start_helper_record(records, 1000, count);
                auto* record = std::get_if<HelperRecord>(&made)) {
                record->remove();
            }
        }
    });
    std::string failure;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (failure.empty() && undone == 0 && std::chrono::steady_clock::now() < until) {
        auto made = start_helper_record(records, 1000, count);
        if (const auto* why = std::get_if<std::string>(&made)) {
            failure = *why;
            break;
        }
        // The supervisor's end, which holds the record but not the folder.
        auto& record = std::get<HelperRecord>(made);
        (void)record.root_qdisc("eth0", "0x1");
        record.remove();
    }
    ending = false;
    looks.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(undone.load(), 0) << "a record its supervisor removed was undone again";
}

// A helper frozen while it holds the folder (its user may freeze their own control group) holds
// it for as long as they like: another user's start, and a running helper's look before it takes
// a setting, give up with why instead of waiting with it, and the folder serves again once free.
TEST(HelperRecord, AFolderHeldOnAndOnIsGivenUpWithWhyInsteadOfWaitedFor) {
    testing_support::TempDir folder;
    const auto records = folder.path() / "records";
    ASSERT_EQ(::mkdir(records.c_str(), 0700), 0);
    const RecordUndo none = [](const RecordedChanges&) { return std::vector<std::string>{}; };
    platform::Descriptor frozen(::open(records.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_GE(frozen.get(), 0);
    ASSERT_EQ(::flock(frozen.get(), LOCK_EX), 0);
    std::atomic<bool> done{false};
    std::optional<std::string> refused;
    std::string looked;
    std::thread others([&] {
        auto made = start_helper_record(records, 1001, none, std::chrono::milliseconds(300));
        if (auto* why = std::get_if<std::string>(&made)) {
            refused = *why;
        } else {
            std::get<HelperRecord>(made).remove();
        }
        looked = undo_ended_helpers(records, none, std::chrono::milliseconds(300));
        done = true;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const bool gave_up = done;
    // Let go in any case, so that a start that waits on ends.
    frozen.close();
    others.join();
    ASSERT_TRUE(gave_up) << "a start waited on for the folder";
    ASSERT_TRUE(refused) << "a start made its record beside a helper that held the folder";
    EXPECT_NE(refused->find("held the record folder"), std::string::npos) << *refused;
    EXPECT_NE(looked.find("held the record folder"), std::string::npos) << looked;
    auto made = start_helper_record(records, 1001, none);
    ASSERT_TRUE(std::holds_alternative<HelperRecord>(made)) << std::get<std::string>(made);
    std::get<HelperRecord>(made).remove();
}

} // namespace

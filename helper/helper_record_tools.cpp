#include "helper/helper_record_tools.h"

#include "helper/capture_helper_machine_settings.h"
#include "helper/conntrack_entries.h"
#include "helper/netfilter_flow_driver.h"
#include "helper/netfilter_queue.h"
#include "helper/netfilter_ruleset.h"
#include "platform/energy_efficient_ethernet.h"
#include "platform/interface_metrics.h"
#include "platform/owner_lock.h"
#include "platform/route_table.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <array>
#include <charconv>
#include <chrono>
#include <map>
#include <net/if.h>
#include <set>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::chrono::milliseconds undo_tool_limit{5000};

std::string installed_tool(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (::access(path, X_OK) == 0) {
            return path;
        }
    }
    return {};
}

bool is(const std::vector<std::string>& arguments, std::size_t at, std::string_view word) {
    return arguments.size() > at && arguments[at] == word;
}

// The word after `key`; empty when there is none.
std::string word_after(const std::vector<std::string>& arguments, std::string_view key) {
    const auto found = std::find(arguments.begin(), arguments.end(), key);
    return found != arguments.end() && found + 1 != arguments.end() ? *(found + 1) : std::string();
}

// What an invocation is about to make, and the mark it makes it with (empty: it gives none).
struct Making {
    std::string kind;
    std::string name;
    std::string mark;
};
std::optional<Making> made_by(const std::vector<std::string>& arguments) {
    // tc qdisc add dev DEVICE root handle 51: htb default MARK / tc qdisc add dev DEVICE handle
    // ffff: ingress_block MARK ingress
    if (is(arguments, 1, "qdisc") && is(arguments, 2, "add") && is(arguments, 3, "dev") &&
        arguments.size() > 5) {
        if (is(arguments, 5, "root")) {
            return Making{"root", arguments[4], word_after(arguments, "default")};
        }
        if (arguments.back() == "ingress") {
            return Making{"ingress", arguments[4], word_after(arguments, "ingress_block")};
        }
    }
    // ip link add name DEVICE address MARK type ifb
    if (is(arguments, 1, "link") && is(arguments, 2, "add") && is(arguments, 3, "name") &&
        arguments.size() > 4) {
        return Making{"ifb", arguments[4], word_after(arguments, "address")};
    }
    return std::nullopt;
}

// What an invocation removes that lines of the record may name: {kind, name} each.
std::vector<std::pair<std::string, std::string>> removed_by(const std::vector<std::string>& arguments) {
    // tc qdisc del dev DEVICE root / tc qdisc del dev DEVICE ingress
    if (is(arguments, 1, "qdisc") && is(arguments, 2, "del") && is(arguments, 3, "dev") &&
        arguments.size() == 6 && (is(arguments, 5, "root") || is(arguments, 5, "ingress"))) {
        return {{arguments[5], arguments[4]}};
    }
    // ip link del dev DEVICE: its qdiscs go with it.
    if (is(arguments, 1, "link") && is(arguments, 2, "del") && is(arguments, 3, "dev") &&
        arguments.size() == 5) {
        return {{"ifb", arguments[4]}, {"root", arguments[4]}, {"ingress", arguments[4]}};
    }
    return {};
}

std::string root_qdisc_text() {
    const auto text = tc_class_id_text(TcFlowControl::handle_major << 16);
    return filled(QUORVEL_UNSHOWN("qdisc htb %1 root"), {text.substr(0, text.find(':') + 1)});
}

// Whether `mark`, as the object shows it now, is one the record gave it: the empty mark (an older
// helper's entry, or an object that shows none) is nobody's.
bool marked_ours(const MarkedObjects& recorded, const std::string& name, const std::string& mark) {
    const auto found = recorded.find(name);
    return !mark.empty() && found != recorded.end() && found->second.contains(mark);
}

class Undo {
public:
    Undo(std::vector<std::string>& failures, const std::set<std::string>& held)
        : failures(failures)
        , held(held)
        , tc_path(installed_tool({"/usr/sbin/tc", "/sbin/tc"}))
        , ip_path(installed_tool({"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"})) {}

    void metrics(const RecordedChanges& changes) {
        for (const bool ipv6 : {false, true}) {
            std::vector<DefaultRoute> routes;
            if (std::none_of(changes.metrics.begin(), changes.metrics.end(),
                             [ipv6](const auto& entry) { return entry.second.ipv6 == ipv6; })) {
                continue;
            }
            // Whether each interface's default routes of the family are this undo's.
            std::map<unsigned, bool> ours;
            for (const auto& [key, metric] : changes.metrics) {
                if (metric.ipv6 == ipv6 && !ours.contains(metric.interface_index)) {
                    ours.emplace(metric.interface_index,
                                 holds(metric_setting_name(ipv6, metric.interface_index)));
                }
            }
            if (const int failed =
                    dump_default_routes(ipv6 ? AddressFamily::ipv6 : AddressFamily::ipv4, routes);
                failed != 0) {
                failures.push_back(
                    filled(QUORVEL_TRANSLATABLE("platform", "reading the default routes failed (%1)"),
                           {std::to_string(failed)}));
                continue;
            }
            for (const DefaultRoute& route : routes) {
                const auto found =
                    changes.metrics.find({ipv6, route.interface_index, route.gateway.to_string()});
                // A metric someone changed again since is theirs.
                if (found == changes.metrics.end() || !ours.at(route.interface_index) ||
                    route.metric == found->second.original ||
                    (route.metric != found->second.set && !found->second.earlier.contains(route.metric))) {
                    continue;
                }
                std::string why;
                if (set_default_route_metric(route, found->second.original, why) != 0) {
                    failures.push_back(why);
                }
            }
        }
    }

    void eee(const RecordedChanges& changes, EeeSwitch* given) {
        if (changes.eee.empty()) {
            return;
        }
        const auto ethtool = given != nullptr ? nullptr : make_ethtool_eee_switch();
        EeeSwitch& eee = given != nullptr ? *given : *ethtool;
        for (const auto& [interface, original] : changes.eee) {
            if (::if_nametoindex(interface.c_str()) == 0 || !holds(eee_setting_name(interface))) {
                continue;
            }
            // A line is written before its switch, which may then have failed: a device that is
            // as it was needs nothing, and one whose switch keeps failing must not keep the
            // record, which every later helper of the namespace would refuse to serve beside.
            if (EeeState now; !eee.read(interface, now) && now.enabled == original) {
                continue;
            }
            if (const auto failed = eee.write(interface, original)) {
                failures.push_back(
                    filled(QUORVEL_TRANSLATABLE("platform", "restoring Energy-Efficient Ethernet of %1: %2"),
                           {interface, platform::system_error_words(failed)}));
            }
        }
    }

    // The owner lock of a device's traffic control: an ifb device of ours carries the download
    // side of the device whose index names it, and that device's instance holds both.
    static std::string tree_lock_of(const std::string& device) {
        if (is_tc_ifb_device(device)) {
            unsigned index = 0;
            const std::string_view digits = std::string_view(device).substr(std::string_view("qvifb").size());
            (void)std::from_chars(digits.data(), digits.data() + digits.size(), index);
            std::array<char, IF_NAMESIZE> name{};
            if (::if_indextoname(index, name.data()) != nullptr) {
                return "tc/" + std::string(name.data());
            }
        }
        return "tc/" + device;
    }

    // What the record names is removed only where it still carries the mark the record gave it:
    // the same name on something else is what someone made there since (an administrator's htb
    // root 51:, ingress qdisc or device qvifbN, while no helper ran), and an older helper's entry,
    // which names no mark, is left too; a later start refuses what it finds there, and says how
    // to remove it. Either way the entry is done with.
    void traffic_control(const RecordedChanges& changes) {
        std::set<std::string> devices;
        for (const auto* recorded : {&changes.root_qdiscs, &changes.ingress_qdiscs}) {
            for (const auto& [device, marks] : *recorded) {
                devices.insert(device);
            }
        }
        for (const auto& device : devices) {
            if (::if_nametoindex(device.c_str()) == 0) {
                continue;
            }
            std::string held;
            const auto owner = OwnerLock::take(tree_lock_of(device), &held);
            if (!owner) {
                continue; // a live instance's tree now
            }
            const auto qdiscs = tool(tc_path, {"qdisc", "show", "dev", device});
            if (!qdiscs.ok()) {
                failures.push_back(qdiscs.failure);
                continue;
            }
            if (marked_ours(changes.ingress_qdiscs, device,
                            tc_qdisc_option(qdiscs.output, QUORVEL_UNSHOWN("qdisc ingress ffff:"),
                                            "ingress_block"))) {
                note(tool(tc_path, {"qdisc", "del", "dev", device, "ingress"}));
            }
            if (marked_ours(changes.root_qdiscs, device,
                            tc_qdisc_option(qdiscs.output, root_qdisc_text(), "default"))) {
                note(tool(tc_path, {"qdisc", "del", "dev", device, "root"}));
            }
        }
        for (const auto& [ifb, marks] : changes.ifb_devices) {
            if (!is_tc_ifb_device(ifb) || ::if_nametoindex(ifb.c_str()) == 0) {
                continue;
            }
            std::string held;
            const auto owner = OwnerLock::take(tree_lock_of(ifb), &held);
            if (!owner) {
                continue;
            }
            const auto shown = tool(ip_path, {"link", "show", "dev", ifb});
            if (!shown.ok()) {
                failures.push_back(shown.failure);
            } else if (marked_ours(changes.ifb_devices, ifb, link_hardware_address(shown.output))) {
                note(tool(ip_path, {"link", "del", "dev", ifb}));
            }
        }
    }

    void tables(const RecordedChanges& changes) {
        if (changes.tables.empty()) {
            return;
        }
        NetfilterRuleset ruleset;
        for (const auto& [table, recorded] : changes.tables) {
            const std::uint32_t user = recorded.user;
            if (table != NetfilterFlowDriver::table_of(user)) {
                failures.push_back(
                    filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is no table of the capture"), {table}));
                continue;
            }
            // An older helper's entry names no mark: a table of the name may be anyone's, and is
            // left with the flows of its queue (the capture's next start refuses it, saying how to
            // remove it).
            if (recorded.mark.empty()) {
                continue;
            }
            std::string held;
            const auto owner = OwnerLock::take_own(table, user, &held);
            if (!owner) {
                continue;
            }
            // Only the families whose table carries the mark: one of the name without it is
            // someone else's, made since.
            if (auto why = ruleset.remove_marked(table, recorded.mark); !why.empty()) {
                failures.push_back(why);
            }
            // The entries of the run's queue carry its marks, whoever removed its table.
            forget_steered_flows(recorded);
        }
    }

private:
    // Whether the machine setting `name` is this undo's to put back: held by the caller, or by
    // the lock taken now and kept until the undo is done. A live helper that holds it has its own
    // change standing there: a line left in this record (its change failed once the line was
    // written, or a full disk refused the line that took it out) would put back over that change
    // how the setting was before this record's.
    bool holds(const std::string& name) {
        const std::string lock = machine_setting_lock(name);
        if (held.contains(lock)) {
            return true;
        }
        std::string holder;
        auto owner = OwnerLock::take(lock, &holder);
        if (!owner) {
            return false;
        }
        taken.push_back(std::move(*owner));
        return true;
    }

    // A flow the ended run steered to loopback keeps its NAT in its connection-tracking entry
    // after the table is gone: its entry goes. Only the queue the run bound is the user's: the
    // user's later attempts are the first ones of other users, whose steers are theirs. A record
    // of an older helper, which did not name its queue, stands for every attempt.
    void forget_steered_flows(const RecordedTable& table) {
        std::vector<std::uint16_t> queues;
        for (unsigned attempt = 0; attempt < NetfilterFlowDriver::queue_attempts; ++attempt) {
            queues.push_back(std::uint16_t(NetfilterFlowDriver::connect_queue_of(table.user, attempt) + 1));
        }
        if (const auto queue = table.datagram_queue) {
            if (!contains(queues, *queue)) {
                failures.push_back(filled(
                    QUORVEL_TRANSLATABLE("platform", "queue %1 is no queue of the capture for user %2"),
                    {std::to_string(*queue), std::to_string(table.user)}));
                return;
            }
            queues = {*queue};
        }
        ConntrackEntries entries;
        for (const std::uint16_t queue : queues) {
            // The queue was free again once the run ended: a capture that has bound it since
            // steers with its mark, and those entries are that capture's (the run's leftovers it
            // deleted as it started). Held while the entries go, so that no capture binds it
            // meanwhile.
            NetfilterQueue held;
            bool taken = false;
            if (auto why = held.open({queue, 0}, &taken); !why.empty()) {
                if (!taken) {
                    failures.push_back(why);
                    return;
                }
                continue;
            }
            // The flows it took for its user too: the queue's next holder, perhaps another user's
            // capture, would take their answers for its own.
            for (const std::uint32_t mark : {steered_mark(queue), driver_mark(queue)}) {
                if (auto why = entries.forget_marked(mark, 0xffffffff); !why.empty()) {
                    failures.push_back(why);
                    return;
                }
            }
        }
    }
    template <typename Item>
    static bool contains(const std::vector<Item>& list, const Item& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    CommandOutcome tool(const std::string& path, std::vector<std::string> arguments) {
        if (path.empty()) {
            return {{},
                    QUORVEL_TRANSLATABLE("platform", "the tc and ip tools of iproute2 are not installed")};
        }
        arguments.insert(arguments.begin(), path);
        return run_program(arguments, undo_tool_limit);
    }
    void note(const CommandOutcome& outcome) {
        if (!outcome.ok()) {
            failures.push_back(outcome.failure);
        }
    }

    std::vector<std::string>& failures;
    const std::set<std::string>& held;
    std::vector<OwnerLock> taken;
    const std::string tc_path;
    const std::string ip_path;
};

} // namespace

TcFlowControl::Runner recording_tc_runner(HelperRecord& record) {
    return [&record](const std::vector<std::string>& arguments) -> CommandOutcome {
        if (const auto made = made_by(arguments)) {
            const auto& [kind, name, mark] = *made;
            // Nothing is made without a mark: the undo would never know it for ours.
            const std::string why = kind == "root"      ? record.root_qdisc(name, mark)
                                    : kind == "ingress" ? record.ingress_qdisc(name, mark)
                                                        : record.ifb_device(name, mark);
            if (!why.empty()) {
                return {{}, why};
            }
        }
        auto outcome = run_program(arguments, undo_tool_limit);
        // Gone, it leaves the record: an end of the helper's would otherwise remove what an
        // administrator made in its place since.
        if (outcome.ok()) {
            for (const auto& [kind, name] : removed_by(arguments)) {
                (void)record.forget_device(kind, name);
            }
        }
        return outcome;
    };
}

std::vector<std::string> undo_recorded_changes(const RecordedChanges& changes) {
    return undo_recorded_changes_through(changes, nullptr);
}

std::vector<std::string> undo_recorded_changes_holding(const RecordedChanges& changes,
                                                       const std::set<std::string>& held) {
    return undo_recorded_changes_through(changes, nullptr, held);
}

std::vector<std::string> undo_recorded_changes_through(const RecordedChanges& changes, EeeSwitch* eee,
                                                       const std::set<std::string>& held) {
    std::vector<std::string> failures;
    Undo undo(failures, held);
    undo.tables(changes);
    undo.traffic_control(changes);
    undo.metrics(changes);
    undo.eee(changes, eee);
    return failures;
}

} // namespace platform

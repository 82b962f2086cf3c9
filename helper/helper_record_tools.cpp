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

// What an invocation is about to make: {kind, name}, or nothing.
std::optional<std::pair<std::string, std::string>> made_by(const std::vector<std::string>& arguments) {
    // tc qdisc add dev DEVICE root ... / tc qdisc add dev DEVICE handle ffff: ingress
    if (is(arguments, 1, "qdisc") && is(arguments, 2, "add") && is(arguments, 3, "dev") &&
        arguments.size() > 5) {
        if (is(arguments, 5, "root")) {
            return std::pair{std::string("root"), arguments[4]};
        }
        if (arguments.back() == "ingress") {
            return std::pair{std::string("ingress"), arguments[4]};
        }
    }
    // ip link add name DEVICE type ifb
    if (is(arguments, 1, "link") && is(arguments, 2, "add") && is(arguments, 3, "name") &&
        arguments.size() > 4) {
        return std::pair{std::string("ifb"), arguments[4]};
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
    return "qdisc htb " + text.substr(0, text.find(':') + 1) + " root";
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
                failures.push_back("reading the default routes failed (" + std::to_string(failed) + ")");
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
                failures.push_back("restoring Energy-Efficient Ethernet of " + interface + ": " +
                                   failed.message());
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

    void traffic_control(const RecordedChanges& changes) {
        std::set<std::string> devices(changes.root_qdiscs.begin(), changes.root_qdiscs.end());
        devices.insert(changes.ingress_qdiscs.begin(), changes.ingress_qdiscs.end());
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
            if (contains(changes.ingress_qdiscs, device) &&
                qdiscs.output.find("qdisc ingress ffff:") != std::string::npos) {
                const auto filters = tool(tc_path, {"filter", "show", "dev", device, "ingress"});
                const std::string ifb = tc_ifb_device_name(::if_nametoindex(device.c_str()));
                // The redirect is added after its qdisc: a helper killed between the two left the
                // qdisc without any filter, which passes everything on as before but would keep
                // every later helper from shaping the device, taken for someone else's.
                const bool unfiltered = filters.output.find_first_not_of(" \t\n") == std::string::npos;
                if (filters.ok() &&
                    (unfiltered || filters.output.find("to device " + ifb + ")") != std::string::npos)) {
                    note(tool(tc_path, {"qdisc", "del", "dev", device, "ingress"}));
                }
            }
            if (contains(changes.root_qdiscs, device) &&
                qdiscs.output.find(root_qdisc_text()) != std::string::npos) {
                note(tool(tc_path, {"qdisc", "del", "dev", device, "root"}));
            }
        }
        for (const auto& ifb : changes.ifb_devices) {
            if (!is_tc_ifb_device(ifb) || ::if_nametoindex(ifb.c_str()) == 0) {
                continue;
            }
            std::string held;
            const auto owner = OwnerLock::take(tree_lock_of(ifb), &held);
            if (!owner) {
                continue;
            }
            note(tool(ip_path, {"link", "del", "dev", ifb}));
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
                failures.push_back("\"" + table + "\" is no table of the capture");
                continue;
            }
            std::string held;
            const auto owner = OwnerLock::take_own(table, user, &held);
            if (!owner || !ruleset.exists(table)) {
                continue;
            }
            if (auto why = ruleset.remove(table); !why.empty()) {
                failures.push_back(why);
            }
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
                failures.push_back("queue " + std::to_string(*queue) +
                                   " is no queue of the capture for user " + std::to_string(table.user));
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
            return {{}, "the tc and ip tools of iproute2 are not installed"};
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
            const auto& [kind, name] = *made;
            const std::string why = kind == "root"      ? record.root_qdisc(name)
                                    : kind == "ingress" ? record.ingress_qdisc(name)
                                                        : record.ifb_device(name);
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

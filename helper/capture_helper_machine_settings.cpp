/*
 * Changes default-route metrics and Energy-Efficient Ethernet for a program, and remembers what it
 * replaced so that it can be put back. A request enters through execute, which holds the mutex
 * while set_metric, set_eee or restore works on the shared maps. For a change the order matters:
 * the setting is held, the old value is written down, the system is changed, and only then does
 * memory count it as done. The holds follow the remembered changes, so let_go_of_unchanged has to
 * run after the maps are up to date.
 */
#include "helper/capture_helper_machine_settings.h"

#include "platform/interface_metrics.h"
#include "platform/owner_lock.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <set>
#include <utility>

namespace platform {
namespace {

AddressFamily family_of(bool ipv6) {
    return ipv6 ? AddressFamily::ipv6 : AddressFamily::ipv4;
}

// `marked` holds the system's words as %1 and the error's number as %2.
std::string system_text(std::string_view marked, int error) {
    return filled(marked, {platform::system_error_words(error), std::to_string(error)});
}

// The lookup is made in the caller's own network namespace. The name itself is dropped; only
// whether the index has one counts.
bool interface_exists(unsigned index) {
    std::array<char, IF_NAMESIZE> name{};
    return ::if_indextoname(index, name.data()) != nullptr;
}

} // namespace

// IPv6 on interface 3 gives "metric/6/3", so the two families of one interface are held
// separately, while all the routes of one family on it share a hold.
std::string metric_setting_name(bool ipv6, unsigned interface_index) {
    return std::string("metric/") + (ipv6 ? "6/" : "4/") + std::to_string(interface_index);
}

std::string eee_setting_name(const std::string& device) {
    return "eee/" + device;
}

std::string machine_setting_lock(const std::string& name) {
    return "machine/" + name;
}

// The pointer's type is erased, but it still destroys an OwnerLock: dropping the last copy is what
// ends the hold. When the lock is not to be had, the text that take filled in is the answer.
std::variant<std::shared_ptr<void>, std::string> hold_machine_setting(const std::string& name) {
    std::string held;
    auto owner = OwnerLock::take(machine_setting_lock(name), &held);
    if (!owner) {
        return held;
    }
    return std::make_shared<OwnerLock>(std::move(*owner));
}

CaptureHelperMachineSettings::CaptureHelperMachineSettings(MachineSettingsTools given)
    : tools(std::move(given)) {
    // set_eee and restore use the switch without a null check, so it has to be filled in here.
    if (!tools.eee) {
        tools.eee = make_ethtool_eee_switch();
    }
}

// After a restore_all that succeeded the maps are empty and this does nothing; values that could
// not be put back then get one more try. There is nobody left to tell of a failure.
CaptureHelperMachineSettings::~CaptureHelperMachineSettings() {
    std::string ignored;
    (void)restore_all(ignored);
}

std::vector<std::uint8_t> CaptureHelperMachineSettings::execute(const HelperRequest& request,
                                                                std::uint32_t tag) {
    // Held through the system calls too, so that no other request or restore_all comes between
    // reading a setting, changing it and remembering it.
    const std::lock_guard lock(mutex);
    Answer answer;
    const std::string refused = tools.refusal ? tools.refusal() : std::string();
    // The refusal is asked for anew with each request. A restore passes regardless, or changes
    // made while the helper was still allowed would be stuck.
    if (!refused.empty() && request.type != HelperMessage::machine_restore) {
        answer = {EPERM, refused};
    } else {
        switch (request.type) {
        case HelperMessage::machine_metric:
            answer = set_metric(request.machine);
            break;
        case HelperMessage::machine_eee:
            answer = set_eee(request.machine.interface_name, request.enable);
            break;
        case HelperMessage::machine_restore:
            // Calls restore, not restore_all: the mutex is already held and is not recursive.
            answer.error = restore(answer.text);
            break;
        default: // the probe: the helper may
            break;
        }
    }
    // The last byte is worked out after the request ran, and apart from its error: a failed
    // request still answers 1 while an earlier change stands.
    return HelperWriter(HelperMessage::reply, tag)
        .u32(std::uint32_t(answer.error))
        .text(answer.text)
        .u8(holds_changes() ? 1 : 0)
        .finish();
}

// Gives the metric to each default route of one family on one interface. The routes are changed
// one by one, so a failure midway leaves the earlier ones changed; they are in `metrics` by then,
// and a later restore puts them back.
CaptureHelperMachineSettings::Answer
CaptureHelperMachineSettings::set_metric(const HelperMachineSetting& setting) {
    if (!interface_exists(setting.interface_index)) {
        return {ENODEV, filled(QUORVEL_TRANSLATABLE(
                                   "platform", "no interface %1 in the capture helper's network namespace"),
                               {std::to_string(setting.interface_index)})};
    }
    std::vector<DefaultRoute> routes;
    // The routes to change, each refused before anything is written down or changed.
    const auto read_routes = [&](bool& changes) -> std::optional<Answer> {
        // The lambda can run twice over the same vector, and the loop below must see only the
        // latest reading.
        routes.clear();
        changes = false;
        if (const int failed = dump_default_routes(family_of(setting.ipv6), routes); failed != 0) {
            return Answer{failed, system_text(QUORVEL_TRANSLATABLE(
                                                  "platform", "reading the default routes failed: %1 (%2)"),
                                              failed)};
        }
        for (const DefaultRoute& route : routes) {
            if (route.interface_index == setting.interface_index && route.metric != setting.metric) {
                // One route that cannot take a new metric refuses the whole request. Routes that
                // already have the metric are not asked about.
                if (auto why = metric_change_refusal(route); !why.empty()) {
                    return Answer{EOPNOTSUPP, why};
                }
                changes = true;
            }
        }
        return std::nullopt;
    };
    bool changes = false;
    if (auto refused = read_routes(changes)) {
        return *refused;
    }
    // No hold is taken when every route already has the metric. A name already in `held` needs
    // neither a new hold nor the second reading.
    if (changes && !held.contains(metric_setting_name(setting.ipv6, setting.interface_index))) {
        if (auto why = hold(metric_setting_name(setting.ipv6, setting.interface_index)); !why.empty()) {
            return {EBUSY, filled(QUORVEL_TRANSLATABLE("platform", "the default routes of interface %1: %2"),
                                  {std::to_string(setting.interface_index), why})};
        }
        // Read again once held: a helper that held them last, or the undo the hold makes of one
        // that ended, may have put them back since.
        if (auto refused = read_routes(changes)) {
            // Nothing was changed under the hold just taken, so it is given back before the
            // refusal is returned.
            let_go_of_unchanged();
            return *refused;
        }
    }
    for (const DefaultRoute& route : routes) {
        if (route.interface_index != setting.interface_index || route.metric == setting.metric) {
            continue;
        }
        const RouteKey key{setting.ipv6, route.interface_index, route.gateway.to_string()};
        const auto known = metrics.find(key);
        // A route found at 100 and set to 50 is remembered with 100. When it is then set to 20,
        // the system reports 50, but the known entry still gives 100 as the original.
        const std::uint32_t original = known != metrics.end() ? known->second.original.metric : route.metric;
        // A route set back to what it was leaves nothing to undo (the undo passes over a route
        // whose metric is not the one last written down), so a full record never keeps it changed.
        if (tools.record_metric && setting.metric != original) {
            if (auto why = tools.record_metric(
                    {setting.ipv6, route.interface_index, std::get<2>(key), original, setting.metric});
                !why.empty()) {
                return {EIO, why};
            }
        }
        // try_emplace leaves an existing entry alone, which keeps the value from before the first
        // change. `first` says whether this pass made the entry.
        const bool first = metrics.try_emplace(key, ChangedRoute{route, route.metric}).second;
        std::string error;
        if (const int failed = set_default_route_metric(route, setting.metric, error); failed != 0) {
            // Only an entry made in this pass goes; an older one describes an earlier change that
            // still stands.
            if (first) {
                metrics.erase(key);
            }
            let_go_of_unchanged();
            return {failed, error};
        }
        // Updated only once the system took the metric, because restore compares the route's
        // present metric with this one.
        metrics.at(key).set = setting.metric;
    }
    // Those routes are as they were before: nothing of theirs to restore any more.
    std::erase_if(metrics, [&](const auto& entry) {
        const auto& [ipv6, index, gateway] = entry.first;
        // With originals of 100 and 200 and both routes now set to 100, the first entry goes and
        // the second stays, still to be put back to 200.
        const bool back = ipv6 == setting.ipv6 && index == setting.interface_index &&
                          entry.second.original.metric == setting.metric;
        if (back) {
            forget(entry.first);
        }
        return back;
    });
    let_go_of_unchanged();
    return {};
}

CaptureHelperMachineSettings::Answer CaptureHelperMachineSettings::set_eee(const std::string& interface,
                                                                           bool enable) {
    // By the kernel's name: an alternative name is the same device.
    std::array<char, IF_NAMESIZE> kernel_name{};
    // From name to index and back to the kernel's name. The second lookup can fail as well, if the
    // interface goes away in between.
    const unsigned index = ::if_nametoindex(interface.c_str());
    if (index == 0 || ::if_indextoname(index, kernel_name.data()) == nullptr) {
        return {ENODEV,
                filled(QUORVEL_TRANSLATABLE("platform",
                                            "no interface \"%1\" in the capture helper's network namespace"),
                       {interface})};
    }
    const std::string device = kernel_name.data();
    // Held before the state is read, so the value remembered as the original is not one that
    // another holder is about to undo.
    if (auto why = hold(eee_setting_name(device)); !why.empty()) {
        return {EBUSY, filled(QUORVEL_TRANSLATABLE("platform", "Energy-Efficient Ethernet of %1: %2"),
                              {device, why})};
    }
    // A lambda, so that each return inside it still reaches let_go_of_unchanged: a device already
    // in the wanted state, or one that cannot be read, does not keep a hold that no change needs.
    const auto answer = [&]() -> Answer {
        EeeState state;
        if (const auto failed = tools.eee->read(device, state)) {
            return {failed.value(),
                    filled(QUORVEL_TRANSLATABLE("platform", "Energy-Efficient Ethernet of %1: %2"),
                           {device, platform::system_error_words(failed)})};
        }
        if (state.enabled == enable) {
            return {}; // nothing to change, nor to write down
        }
        const auto known = eee_states.find(device);
        // For a device that was on and was switched off here, a request to switch it on reads
        // "off" but finds "on" as the original. The two match below, so the entry is dropped
        // instead of kept.
        const bool original = known != eee_states.end() ? known->second : state.enabled;
        if (tools.record_eee) {
            if (auto why = tools.record_eee(device, original); !why.empty()) {
                return {EIO, why};
            }
        }
        if (const auto failed = tools.eee->write(device, enable)) {
            return {failed.value(),
                    filled(QUORVEL_TRANSLATABLE("platform", "switching Energy-Efficient Ethernet of %1: %2"),
                           {device, platform::system_error_words(failed)})};
        }
        if (enable == original) {
            eee_states.erase(device);
            forget_eee(device);
        } else {
            eee_states.emplace(device, original);
        }
        return {};
    }();
    let_go_of_unchanged();
    return answer;
}

std::string CaptureHelperMachineSettings::hold(const std::string& name) {
    // Both cases count as success: without a hold tool nothing has to be held, and a name already
    // held is not asked for twice.
    if (!tools.hold || held.contains(name)) {
        return {};
    }
    auto holding = tools.hold(name);
    if (auto* why = std::get_if<std::string>(&holding)) {
        return *why;
    }
    held.emplace(name, std::move(std::get<std::shared_ptr<void>>(holding)));
    return {};
}

void CaptureHelperMachineSettings::forget(const RouteKey& route) {
    if (tools.forget_metric) {
        // Left in, the entry would only be undone where the route still has the metric this
        // helper set, which another helper may have set again since.
        (void)tools.forget_metric(std::get<0>(route), std::get<1>(route), std::get<2>(route));
    }
}

void CaptureHelperMachineSettings::forget_eee(const std::string& device) {
    if (tools.forget_eee) {
        (void)tools.forget_eee(device);
    }
}

// Collects the names that the remembered changes still need and drops every other hold. Two
// gateways on interface 3 both give "metric/4/3", so that hold goes only with the last of their
// entries.
void CaptureHelperMachineSettings::let_go_of_unchanged() {
    std::set<std::string> changed;
    for (const auto& [key, route] : metrics) {
        changed.insert(metric_setting_name(std::get<0>(key), std::get<1>(key)));
    }
    for (const auto& [device, original] : eee_states) {
        changed.insert(eee_setting_name(device));
    }
    std::erase_if(held, [&](const auto& entry) { return !changed.contains(entry.first); });
}

int CaptureHelperMachineSettings::restore_all(std::string& error) {
    const std::lock_guard lock(mutex);
    return restore(error);
}

// Goes on after a failure, so one stubborn setting does not keep the others from being restored.
// The first failure is the one reported; `error` is left untouched when there is none.
int CaptureHelperMachineSettings::restore(std::string& error) {
    int first_failure = 0;
    auto failed = [&](int number, std::string text) {
        if (first_failure == 0) {
            first_failure = number;
            error = std::move(text);
        }
    };
    for (const bool ipv6 : {false, true}) {
        const auto of_family = [ipv6](const auto& entry) { return std::get<0>(entry.first) == ipv6; };
        if (std::ranges::none_of(metrics, of_family)) {
            continue;
        }
        std::vector<DefaultRoute> routes;
        if (const int number = dump_default_routes(family_of(ipv6), routes); number != 0) {
            failed(number,
                   system_text(QUORVEL_TRANSLATABLE("platform", "reading the default routes failed: %1 (%2)"),
                               number));
            // The entries of this family all stay for a later try, and the other family still gets
            // its turn.
            continue;
        }
        // Kept to be tried again later; a route gone meanwhile has nothing to restore.
        std::set<RouteKey> kept;
        for (const DefaultRoute& route : routes) {
            const RouteKey key{ipv6, route.interface_index, route.gateway.to_string()};
            const auto original = metrics.find(key);
            // Only while it is the metric this helper set: someone has set another since.
            if (original == metrics.end() || route.metric != original->second.set ||
                original->second.original.metric == route.metric) {
                continue;
            }
            std::string why;
            if (const int number = set_default_route_metric(route, original->second.original.metric, why);
                number != 0) {
                failed(number, why);
                kept.insert(key);
            }
        }
        // Entries of the other family are passed over here, as their routes were not in this
        // reading.
        std::erase_if(metrics, [&](const auto& entry) {
            const bool done = of_family(entry) && !kept.contains(entry.first);
            if (done) {
                forget(entry.first);
            }
            return done;
        });
    }
    for (auto entry = eee_states.begin(); entry != eee_states.end();) {
        if (const auto number = tools.eee->write(entry->first, entry->second)) {
            failed(number.value(),
                   filled(QUORVEL_TRANSLATABLE("platform", "restoring Energy-Efficient Ethernet of %1: %2"),
                          {entry->first, platform::system_error_words(number)}));
            ++entry;
        } else {
            // Comes before the erase, which destroys the key passed here. A device that failed
            // keeps its entry, and the loop steps past it.
            forget_eee(entry->first);
            entry = eee_states.erase(entry);
        }
    }
    // Settings that could not be put back are still in the maps, so their holds stay.
    let_go_of_unchanged();
    return first_failure;
}

// Without settings, every request gets EOPNOTSUPP, the probe and the restore included. The reply
// has the same fields as that of execute, so the program reads both alike.
std::vector<std::uint8_t> serve_machine_setting(CaptureHelperMachineSettings* settings,
                                                const HelperRequest& request, std::uint32_t tag) {
    if (settings != nullptr) {
        return settings->execute(request, tag);
    }
    return HelperWriter(HelperMessage::reply, tag)
        .u32(std::uint32_t(EOPNOTSUPP))
        .text(QUORVEL_TRANSLATABLE("platform", "this capture helper changes no machine-wide setting"))
        .u8(0)
        .finish();
}

} // namespace platform

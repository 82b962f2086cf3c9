#include "helper/capture_helper_machine_settings.h"

#include "platform/interface_metrics.h"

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

std::string system_text(const std::string& what, int error) {
    return what + ": " + std::strerror(error) + " (" + std::to_string(error) + ")";
}

bool interface_exists(unsigned index) {
    std::array<char, IF_NAMESIZE> name{};
    return ::if_indextoname(index, name.data()) != nullptr;
}

} // namespace

CaptureHelperMachineSettings::CaptureHelperMachineSettings(MachineSettingsTools given)
    : tools(std::move(given)) {
    if (!tools.eee) {
        tools.eee = make_ethtool_eee_switch();
    }
}

CaptureHelperMachineSettings::~CaptureHelperMachineSettings() {
    std::string ignored;
    (void)restore_all(ignored);
}

std::vector<std::uint8_t> CaptureHelperMachineSettings::execute(const HelperRequest& request,
                                                                std::uint32_t tag) {
    const std::lock_guard lock(mutex);
    Answer answer;
    const std::string refused = tools.refusal ? tools.refusal() : std::string();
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
            answer.error = restore(answer.text);
            break;
        default: // the probe: the helper may
            break;
        }
    }
    return HelperWriter(HelperMessage::reply, tag)
        .u32(std::uint32_t(answer.error))
        .text(answer.text)
        .u8(holds_changes() ? 1 : 0)
        .finish();
}

CaptureHelperMachineSettings::Answer
CaptureHelperMachineSettings::set_metric(const HelperMachineSetting& setting) {
    if (!interface_exists(setting.interface_index)) {
        return {ENODEV, "no interface " + std::to_string(setting.interface_index) +
                            " in the capture helper's network namespace"};
    }
    std::vector<DefaultRoute> routes;
    if (const int failed = dump_default_routes(family_of(setting.ipv6), routes); failed != 0) {
        return {failed, system_text("reading the default routes failed", failed)};
    }
    for (const DefaultRoute& route : routes) {
        if (route.interface_index != setting.interface_index || route.metric == setting.metric) {
            continue;
        }
        const RouteKey key{setting.ipv6, route.interface_index, route.gateway.to_string()};
        const auto known = metrics.find(key);
        const std::uint32_t original = known != metrics.end() ? known->second.metric : route.metric;
        // A route set back to what it was leaves nothing to undo (the undo passes over a route
        // whose metric is not the one last written down), so a full record never keeps it changed.
        if (tools.record_metric && setting.metric != original) {
            if (auto why = tools.record_metric(
                    {setting.ipv6, route.interface_index, std::get<2>(key), original, setting.metric});
                !why.empty()) {
                return {EIO, why};
            }
        }
        const bool first = metrics.try_emplace(key, route).second;
        std::string error;
        if (const int failed = set_default_route_metric(route, setting.metric, error); failed != 0) {
            if (first) {
                metrics.erase(key);
            }
            return {failed, error};
        }
    }
    // Those routes are as they were before: nothing of theirs to restore any more.
    std::erase_if(metrics, [&](const auto& entry) {
        const auto& [ipv6, index, gateway] = entry.first;
        return ipv6 == setting.ipv6 && index == setting.interface_index &&
               entry.second.metric == setting.metric;
    });
    return {};
}

CaptureHelperMachineSettings::Answer CaptureHelperMachineSettings::set_eee(const std::string& interface,
                                                                           bool enable) {
    if (::if_nametoindex(interface.c_str()) == 0) {
        return {ENODEV, "no interface \"" + interface + "\" in the capture helper's network namespace"};
    }
    const auto known = eee_states.find(interface);
    bool original = enable;
    if (known == eee_states.end()) {
        EeeState state;
        if (const auto failed = tools.eee->read(interface, state)) {
            return {failed.value(), "Energy-Efficient Ethernet of " + interface + ": " + failed.message()};
        }
        original = state.enabled;
    } else {
        original = known->second;
    }
    if (tools.record_eee) {
        if (auto why = tools.record_eee(interface, original); !why.empty()) {
            return {EIO, why};
        }
    }
    if (const auto failed = tools.eee->write(interface, enable)) {
        return {failed.value(),
                "switching Energy-Efficient Ethernet of " + interface + ": " + failed.message()};
    }
    if (enable == original) {
        eee_states.erase(interface);
    } else {
        eee_states.emplace(interface, original);
    }
    return {};
}

int CaptureHelperMachineSettings::restore_all(std::string& error) {
    const std::lock_guard lock(mutex);
    return restore(error);
}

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
            failed(number, system_text("reading the default routes failed", number));
            continue;
        }
        // Kept to be tried again later; a route gone meanwhile has nothing to restore.
        std::set<RouteKey> kept;
        for (const DefaultRoute& route : routes) {
            const RouteKey key{ipv6, route.interface_index, route.gateway.to_string()};
            const auto original = metrics.find(key);
            if (original == metrics.end() || original->second.metric == route.metric) {
                continue;
            }
            std::string why;
            if (const int number = set_default_route_metric(route, original->second.metric, why);
                number != 0) {
                failed(number, why);
                kept.insert(key);
            }
        }
        std::erase_if(metrics,
                      [&](const auto& entry) { return of_family(entry) && !kept.contains(entry.first); });
    }
    for (auto entry = eee_states.begin(); entry != eee_states.end();) {
        if (const auto number = tools.eee->write(entry->first, entry->second)) {
            failed(number.value(),
                   "restoring Energy-Efficient Ethernet of " + entry->first + ": " + number.message());
            ++entry;
        } else {
            entry = eee_states.erase(entry);
        }
    }
    return first_failure;
}

std::vector<std::uint8_t> serve_machine_setting(CaptureHelperMachineSettings* settings,
                                                const HelperRequest& request, std::uint32_t tag) {
    if (settings != nullptr) {
        return settings->execute(request, tag);
    }
    return HelperWriter(HelperMessage::reply, tag)
        .u32(std::uint32_t(EOPNOTSUPP))
        .text("this capture helper changes no machine-wide setting")
        .u8(0)
        .finish();
}

} // namespace platform

#include "libquorvel/schema/remote_pings.h"

#include "libquorvel/api/log.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

constexpr std::uint32_t largest_signed_id = std::numeric_limits<std::int32_t>::max();
constexpr const char* overflow_text = "bad numeric conversion: positive overflow";

// The names a table's error lines give its two ends.
struct TableNames {
    const char* source;
    const char* target;
};

// Server IDs are signed 32-bit on our side, so a wire value above 2147483647 names no server;
// datacenter and IP-group keys take every unsigned value.
template <typename Key>
bool to_key(std::uint32_t raw, Key& key) noexcept {
    if constexpr (std::is_same_v<Key, std::uint32_t>) {
        key = raw;
    } else if constexpr (std::is_signed_v<typename Key::rep_type>) {
        if (raw > largest_signed_id) {
            return false;
        }
        key = Key(static_cast<typename Key::rep_type>(raw));
    } else {
        key = Key(raw);
    }
    return true;
}

// Sorts by target and keeps the last value of each target, as if the pairs had been stored one
// by one in message order.
template <typename Sequence>
void sort_keeping_last(Sequence& pairs) {
    const auto by_target = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(pairs.begin(), pairs.end(), by_target)) {
        std::stable_sort(pairs.begin(), pairs.end(), by_target);
    }
    auto kept = pairs.begin();
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        if (it != pairs.begin() && it->first == (kept - 1)->first) {
            (kept - 1)->second = it->second;
        } else {
            *kept++ = *it;
        }
    }
    pairs.erase(kept, pairs.end());
}

template <typename Target>
void store_pings(TargetPings<Target>& pings, typename TargetPings<Target>::sequence_type fresh) {
    if (pings.empty()) {
        // The usual case: one message entry per source, adopted without per-target inserts.
        sort_keeping_last(fresh);
        pings.adopt_sequence(boost::container::ordered_unique_range, std::move(fresh));
        return;
    }
    // The same source came twice: later values replace earlier ones target by target.
    pings.reserve(fresh.size());
    for (const auto& [target, ping] : fresh) {
        pings.insert_or_assign(target, ping);
    }
}

template <typename Source, typename Target, typename Entries, typename TargetsOf, typename PingsOf>
void fill_table(PingTable<Source, Target>& table, const Entries& entries, TargetsOf targets_of,
                PingsOf pings_of, TableNames names) {
    table.reserve(static_cast<std::size_t>(entries.size()));
    for (const auto& entry : entries) {
        Source source{};
        if (!to_key(entry.id(), source)) {
            log_error("Cannot parse ping from {} to {}: {}", names.source, names.target, overflow_text);
            continue;
        }
        const auto& targets = targets_of(entry);
        const auto& values = pings_of(entry);
        typename TargetPings<Target>::sequence_type fresh;
        fresh.reserve(static_cast<std::size_t>(targets.size()));
        for (int i = 0; i < targets.size(); ++i) {
            Target target{};
            if (!to_key(targets[i], target)) {
                log_error("Cannot parse ping from {} #{} to {}: {}", names.source, entry.id(), names.target,
                          overflow_text);
                continue;
            }
            if (i >= values.size()) {
                log_error("Cannot parse ping from {} #{} to {}: {}", names.source, entry.id(), names.target,
                          "no ping value for the target");
                continue;
            }
            fresh.emplace_back(target, std::min<Ping>(values[i], largest_signed_id));
        }
        store_pings(table.try_emplace(source).first->second, std::move(fresh));
    }
}

} // namespace

RemotePings::RemotePings() = default;
RemotePings::~RemotePings() = default;

RemotePings::RemotePings(const pb::RemotePings3& message) {
    // Held until all four are built, so no reader sees a half-filled table.
    const auto bridges = bridge_to_bridge.write();
    const auto finals = final_to_bridge.write();
    const auto datacenters = datacenter_to_final.write();
    const auto ip_groups = ip_group_to_final.write();

    const auto to_bridges = [](const auto& entry) -> const auto& {
        return entry.to_bridges__bridge_id();
    };
    const auto bridge_pings = [](const auto& entry) -> const auto& {
        return entry.to_bridges__ping();
    };
    const auto to_finals = [](const auto& entry) -> const auto& {
        return entry.to_finals__final_id();
    };
    const auto final_pings = [](const auto& entry) -> const auto& {
        return entry.to_finals__ping();
    };

    fill_table(*bridges, message.from_bridges(), to_bridges, bridge_pings, {"bridge", "bridge"});
    fill_table(*finals, message.from_finals(), to_bridges, bridge_pings, {"FS", "bridge"});
    fill_table(*datacenters, message.from_datacenters(), to_finals, final_pings, {"Datacenter", "FS"});
    fill_table(*ip_groups, message.from_ip_groups(), to_finals, final_pings, {"IpGroup", "FS"});
}

} // namespace libquorvel

#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace libquorvel {

class Datacenter;
class FinalServer;
class IpGroup;

// The servers an app, a region or a community server may use, resolved to shared records.
struct ServerLists {
    // In the order of the source ID list, duplicates kept.
    std::vector<std::shared_ptr<const FinalServer>> final_servers;
    std::vector<std::shared_ptr<const Datacenter>> datacenters;
    // Filled only for community servers.
    std::vector<std::shared_ptr<const IpGroup>> ip_groups;
};

// Appends, for each ID in order, the record that `find` returns; an ID it finds nothing for
// goes to `on_missing` instead.
template <typename Record, typename Ids, typename Find, typename OnMissing>
void append_found(std::vector<std::shared_ptr<const Record>>& out, const Ids& ids, Find find,
                  OnMissing on_missing) {
    out.reserve(out.size() + static_cast<std::size_t>(ids.size()));
    for (const auto id : ids) {
        if (auto record = find(id)) {
            out.push_back(std::move(record));
        } else {
            on_missing(id);
        }
    }
}

// The record stored under `key`, or null.
template <typename Map, typename Key>
typename Map::mapped_type find_record(const Map& map, const Key& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

} // namespace libquorvel

#pragma once

#include "client/proxy/proxy_conn.h"
#include "platform/packet_driver.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quorvel {

// Which IPv4 datagram a fragment belongs to: the identification alone would let two flows that
// happen to use the same one mix their fragments.
struct FragmentKey {
    std::array<std::uint8_t, 4> source{};
    std::array<std::uint8_t, 4> destination{};
    std::uint16_t identification = 0;

    [[nodiscard]] bool operator==(const FragmentKey& other) const noexcept = default;

    // From an IPv4 header as it stands in the frame.
    [[nodiscard]] static FragmentKey of(const std::uint8_t* ipv4) noexcept;
};

struct FragmentKeyHash {
    [[nodiscard]] std::size_t operator()(const FragmentKey& key) const noexcept;
};

// A fragmented datagram held until its last fragment: the datagram itself (UDP header and
// data, in fragment order) and a copy of every fragment's frame, in arrival order.
struct FragmentBuffer {
    // Host order, from the first fragment.
    std::uint16_t source_port = 0;
    std::uint16_t destination_port = 0;
    ProxyConn connection;
    std::vector<std::uint8_t> datagram;
    std::vector<platform::IntermediateBuffer> frames;
};

// Records of datagrams whose last fragment has not come yet. A last fragment that never comes
// must not leave its record behind for good: records older than `max_age` go whenever a new
// datagram starts, and past `max_records` the oldest goes first. Capture thread only.
template <class Record>
class FragmentTable {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t max_records = 256;
    static constexpr Clock::duration max_age = std::chrono::seconds(30);

    // The record of a first fragment, empty (an older record of the key is replaced).
    Record& start(const FragmentKey& key, Clock::time_point now) {
        std::erase_if(records, [now](const auto& item) { return now - item.second.created > max_age; });
        records.erase(key);
        while (records.size() >= max_records) {
            auto oldest = records.begin();
            for (auto it = records.begin(); it != records.end(); ++it) {
                if (it->second.created < oldest->second.created) {
                    oldest = it;
                }
            }
            records.erase(oldest);
        }
        Entry& entry = records[key];
        entry.created = now;
        return entry.record;
    }

    [[nodiscard]] Record* find(const FragmentKey& key) noexcept {
        const auto found = records.find(key);
        return found == records.end() ? nullptr : &found->second.record;
    }

    void erase(const FragmentKey& key) { records.erase(key); }
    [[nodiscard]] std::size_t size() const noexcept { return records.size(); }

private:
    struct Entry {
        Record record;
        Clock::time_point created;
    };
    std::unordered_map<FragmentKey, Entry, FragmentKeyHash> records;
};

// The packet-filter path's fragment state: the connection of each fragmented datagram the stack
// sends (its later fragments carry no ports), and the datagrams being collected for a rewrite.
struct UdpFragments {
    FragmentTable<ProxyConn> groups;
    FragmentTable<FragmentBuffer> buffers;
};

} // namespace quorvel

#include "libquorvel/bridgepool/inbound_store.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace libquorvel::downstream {

namespace {

// The numbers a packet may carry: from the next expected one up to the window's end, which is
// pinned to the largest number instead of wrapping.
bool within_window(std::uint64_t number, std::uint64_t next) noexcept {
    return number - next < accepted_window;
}

} // namespace

InboundStream::Arrival InboundStream::accept(std::uint64_t number, BufferView payload) {
    if (number < next) {
        return Arrival::duplicate;
    }
    if (number == next) {
        ++next;
        return Arrival::deliver;
    }
    if (pending.contains(number)) {
        return Arrival::stored_duplicate;
    }
    if (!within_window(number, next) || payload.size > max_pending_bytes - bytes) {
        return Arrival::refused;
    }
    Buffer copy;
    copy.resize(payload.size);
    if (payload.size != 0) {
        std::memcpy(copy.data(), payload.data, payload.size);
    }
    pending.emplace(number, std::move(copy));
    bytes += payload.size;
    return Arrival::stored;
}

std::optional<std::pair<std::uint64_t, Buffer>> InboundStream::take_ready() {
    if (pending.empty() || pending.begin()->first != next) {
        return std::nullopt;
    }
    auto node = pending.extract(pending.begin());
    bytes -= node.mapped().size();
    ++next;
    return std::pair{node.key(), std::move(node.mapped())};
}

std::optional<std::uint64_t> InboundStream::first_pending() const noexcept {
    if (pending.empty()) {
        return std::nullopt;
    }
    return pending.begin()->first;
}

std::optional<std::uint64_t> InboundStream::pending_before(std::uint64_t number) const {
    const auto after = pending.lower_bound(number);
    if (after == pending.begin()) {
        return std::nullopt;
    }
    return std::prev(after)->first;
}

InboundDatagrams::Arrival InboundDatagrams::accept(std::uint64_t number, SteadyTime received) {
    if (!past_last && number == next) {
        move_past(number);
        return Arrival::expected;
    }
    if (!past_last && number > next) {
        forget_before(received);
        const auto from = number - next > accepted_window ? number - accepted_window : next;
        missing.emplace_hint(missing.end(), from, Run{number - 1, received});
        missing_numbers += number - from;
        keep_window();
        move_past(number);
        return Arrival::ahead;
    }
    const auto found = run_holding(number);
    if (found == missing.end()) {
        return Arrival::duplicate;
    }
    // Take the number out of its run, which may split it in two.
    auto node = missing.extract(found);
    const std::uint64_t first = node.key();
    const Run run = node.mapped();
    if (first < number) {
        node.mapped().last = number - 1;
        missing.insert(std::move(node));
    }
    if (number < run.last) {
        missing.emplace(number + 1, Run{run.last, run.noticed});
    }
    --missing_numbers;
    return Arrival::late;
}

InboundDatagrams::Runs::const_iterator InboundDatagrams::run_holding(std::uint64_t number) const {
    auto after = missing.upper_bound(number);
    if (after == missing.begin()) {
        return missing.end();
    }
    const auto run = std::prev(after);
    return number <= run->second.last ? run : missing.end();
}

void InboundDatagrams::move_past(std::uint64_t number) noexcept {
    // The last number has no successor: after it every number is behind.
    if (number == UINT64_MAX) {
        past_last = true;
        next = number;
    } else {
        next = number + 1;
    }
}

void InboundDatagrams::forget_before(SteadyTime received) {
    while (!missing.empty() && received - missing.begin()->second.noticed >= missing_number_lifetime) {
        const auto oldest = missing.begin();
        missing_numbers -= oldest->second.last - oldest->first + 1;
        missing.erase(oldest);
    }
}

void InboundDatagrams::keep_window() {
    while (missing_numbers > accepted_window) {
        const auto oldest = missing.begin();
        const std::uint64_t size = oldest->second.last - oldest->first + 1;
        const std::uint64_t excess = missing_numbers - accepted_window;
        if (size <= excess) {
            missing_numbers -= size;
            missing.erase(oldest);
        } else {
            auto node = missing.extract(oldest);
            node.key() += excess;
            missing.insert(std::move(node));
            missing_numbers -= excess;
        }
    }
}

std::vector<RequestedRetransmissions::Range>
RequestedRetransmissions::unrequested_runs(std::uint64_t first, std::uint64_t last, SocketKey socket) const {
    std::vector<Range> runs;
    if (first > last) {
        return runs;
    }
    if (last - first >= accepted_window) {
        last = first + accepted_window - 1;
    }
    std::optional<std::uint64_t> run_start;
    for (auto n = first;; ++n) {
        if (contains(n, socket)) {
            if (run_start) {
                runs.push_back({*run_start, n - 1});
                run_start.reset();
            }
        } else if (!run_start) {
            run_start = n;
        }
        if (n == last) {
            break;
        }
    }
    if (run_start) {
        runs.push_back({*run_start, last});
    }
    return runs;
}

void RequestedRetransmissions::record(Range range, SocketKey socket) {
    if (range.first > range.last) {
        return;
    }
    if (range.last - range.first >= accepted_window) {
        range.last = range.first + accepted_window - 1;
    }
    for (auto n = range.first;; ++n) {
        auto& sockets = requested[n];
        if (std::find(sockets.begin(), sockets.end(), socket) == sockets.end()) {
            sockets.push_back(socket);
        }
        if (n == range.last) {
            break;
        }
    }
}

std::optional<std::uint64_t> RequestedRetransmissions::first() const noexcept {
    if (requested.empty()) {
        return std::nullopt;
    }
    return requested.begin()->first;
}

bool RequestedRetransmissions::contains(std::uint64_t number, SocketKey socket) const {
    const auto it = requested.find(number);
    return it != requested.end() &&
           std::find(it->second.begin(), it->second.end(), socket) != it->second.end();
}

} // namespace libquorvel::downstream

#include "platform/fakes/sim_packet_driver.h"

#include "platform/manual_reset_event.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

bool valid_frame(const IntermediateBuffer* buffer) noexcept {
    return buffer != nullptr && buffer->length <= max_frame_length;
}

} // namespace

void SimPacketDriver::set_loaded(bool value) {
    const std::lock_guard lock(mutex);
    loaded = value;
}

void SimPacketDriver::set_version(std::uint32_t value) {
    const std::lock_guard lock(mutex);
    driver_version = value;
}

AdapterHandle SimPacketDriver::add_adapter(std::string name, const MacAddress& mac, std::uint16_t mtu) {
    const std::lock_guard lock(mutex);
    const AdapterHandle handle = next_handle++;
    Adapter adapter;
    adapter.info = {std::move(name), handle, mac, mtu};
    adapter_list.emplace_back(handle, std::move(adapter));
    set_event(list_change_event);
    return handle;
}

bool SimPacketDriver::remove_adapter(AdapterHandle handle) {
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(adapter_list.begin(), adapter_list.end(),
                                    [handle](const auto& entry) { return entry.first == handle; });
    if (found == adapter_list.end()) {
        return false;
    }
    adapter_list.erase(found);
    set_event(list_change_event);
    return true;
}

void SimPacketDriver::fail(Failure call, AdapterHandle adapter) {
    const std::lock_guard lock(mutex);
    failures.emplace(call, adapter);
}

void SimPacketDriver::clear_failures() {
    const std::lock_guard lock(mutex);
    failures.clear();
}

void SimPacketDriver::script_waits(std::vector<EventWait> outcomes) {
    const std::lock_guard lock(mutex);
    scripted_waits.insert(scripted_waits.end(), outcomes.begin(), outcomes.end());
}

EventWait SimPacketDriver::wait_for_events(std::span<const int> events) {
    {
        const std::lock_guard lock(mutex);
        if (!scripted_waits.empty()) {
            const EventWait next = scripted_waits.front();
            scripted_waits.pop_front();
            return next;
        }
    }
    // Not under the lock: the test feeds frames while the program waits.
    return wait_for_any_event(events);
}

SimPacketDriver::Fate SimPacketDriver::send_from_stack(AdapterHandle adapter,
                                                       std::span<const std::uint8_t> frame) {
    return take_frame(adapter, packet_sent_by_stack, frame);
}

SimPacketDriver::Fate SimPacketDriver::receive_from_network(AdapterHandle adapter,
                                                            std::span<const std::uint8_t> frame) {
    return take_frame(adapter, packet_received_from_adapter, frame);
}

std::vector<SimPacketDriver::Delivery> SimPacketDriver::sent_to_network() const {
    const std::lock_guard lock(mutex);
    return network;
}

std::vector<SimPacketDriver::Delivery> SimPacketDriver::delivered_to_stack() const {
    const std::lock_guard lock(mutex);
    return stack;
}

std::vector<SimPacketDriver::Call> SimPacketDriver::calls() const {
    const std::lock_guard lock(mutex);
    return recorded;
}

void SimPacketDriver::clear_records() {
    const std::lock_guard lock(mutex);
    network.clear();
    stack.clear();
    recorded.clear();
}

std::size_t SimPacketDriver::queued(AdapterHandle handle) const {
    const std::lock_guard lock(mutex);
    const Adapter* adapter = find(handle);
    return adapter != nullptr ? adapter->queue.size() : 0;
}

std::size_t SimPacketDriver::flushed(AdapterHandle handle) const {
    const std::lock_guard lock(mutex);
    const Adapter* adapter = find(handle);
    return adapter != nullptr ? adapter->flushed : 0;
}

std::uint32_t SimPacketDriver::adapter_mode(AdapterHandle handle) const {
    const std::lock_guard lock(mutex);
    const Adapter* adapter = find(handle);
    return adapter != nullptr ? adapter->mode : adapter_mode_normal;
}

int SimPacketDriver::packet_event(AdapterHandle handle) const {
    const std::lock_guard lock(mutex);
    const Adapter* adapter = find(handle);
    return adapter != nullptr ? adapter->event_fd : -1;
}

std::vector<PacketFilter> SimPacketDriver::filter_table() const {
    const std::lock_guard lock(mutex);
    return table;
}

bool SimPacketDriver::is_driver_loaded() const {
    const std::lock_guard lock(mutex);
    return loaded;
}

std::uint32_t SimPacketDriver::version() const {
    const std::lock_guard lock(mutex);
    return driver_version;
}

std::optional<std::vector<AdapterInfo>> SimPacketDriver::adapters() {
    const std::lock_guard lock(mutex);
    if (failing(Failure::list_adapters, 0)) {
        return std::nullopt;
    }
    std::vector<AdapterInfo> list;
    for (const auto& [handle, adapter] : adapter_list) {
        if (list.size() == max_listed_adapters) {
            break;
        }
        list.push_back(adapter.info);
        list.back().name.resize(std::min(list.back().name.size(), max_adapter_name_length));
    }
    return list;
}

bool SimPacketDriver::set_packet_event(AdapterHandle handle, int event_fd) {
    const std::lock_guard lock(mutex);
    Adapter* adapter = find(handle);
    const bool ok = adapter != nullptr && !failing(Failure::set_packet_event, handle) &&
                    (event_fd == -1 || is_event_descriptor(event_fd));
    if (ok) {
        adapter->event_fd = event_fd;
        if (!adapter->queue.empty()) {
            set_event(event_fd);
        }
    }
    record(CallKind::set_packet_event, handle, event_fd == -1 ? 0 : 1, ok);
    return ok;
}

bool SimPacketDriver::set_adapter_mode(AdapterHandle handle, std::uint32_t mode) {
    const std::lock_guard lock(mutex);
    Adapter* adapter = find(handle);
    const bool ok =
        adapter != nullptr && !failing(Failure::set_adapter_mode, handle) && mode <= adapter_mode_divert_both;
    if (ok) {
        adapter->mode = mode;
    }
    record(CallKind::set_adapter_mode, handle, mode, ok);
    return ok;
}

bool SimPacketDriver::flush_adapter_queue(AdapterHandle handle) {
    const std::lock_guard lock(mutex);
    Adapter* adapter = find(handle);
    const bool ok = adapter != nullptr && !failing(Failure::flush_adapter_queue, handle);
    if (ok) {
        adapter->flushed += adapter->queue.size();
        adapter->queue.clear();
        reset_event(adapter->event_fd);
    }
    record(CallKind::flush_adapter_queue, handle, 0, ok);
    return ok;
}

bool SimPacketDriver::set_adapter_list_change_event(int event_fd) {
    const std::lock_guard lock(mutex);
    const bool ok = !failing(Failure::set_adapter_list_change_event, 0) &&
                    (event_fd == -1 || is_event_descriptor(event_fd));
    if (ok) {
        list_change_event = event_fd;
    }
    record(CallKind::set_adapter_list_change_event, 0, event_fd == -1 ? 0 : 1, ok);
    return ok;
}

bool SimPacketDriver::set_filter_table(std::span<const PacketFilter> filters) {
    const std::lock_guard lock(mutex);
    const bool ok = !failing(Failure::set_filter_table, 0) &&
                    std::all_of(filters.begin(), filters.end(), filter_is_supported);
    if (ok) {
        table.assign(filters.begin(), filters.end());
        has_table = true;
    }
    record(CallKind::set_filter_table, 0, std::uint32_t(filters.size()), ok);
    return ok;
}

std::size_t SimPacketDriver::read_packets(AdapterHandle handle,
                                          std::span<IntermediateBuffer* const> buffers) {
    const std::lock_guard lock(mutex);
    Adapter* adapter = find(handle);
    if (adapter == nullptr) {
        return 0;
    }
    std::size_t count = 0;
    for (IntermediateBuffer* buffer : buffers) {
        if (adapter->queue.empty() || buffer == nullptr) {
            break;
        }
        const QueuedFrame& queued = adapter->queue.front();
        std::memset(buffer, 0, offsetof(IntermediateBuffer, frame));
        buffer->device_flags = queued.direction;
        buffer->length = std::uint32_t(queued.frame.size());
        buffer->filter_id = queued.filter_id;
        std::memcpy(buffer->frame, queued.frame.data(), queued.frame.size());
        adapter->queue.pop_front();
        ++count;
    }
    if (adapter->queue.empty()) {
        reset_event(adapter->event_fd);
    }
    return count;
}

bool SimPacketDriver::send_packets_to_adapter(AdapterHandle adapter,
                                              std::span<IntermediateBuffer* const> buffers) {
    return inject(adapter, buffers, false);
}

bool SimPacketDriver::send_packets_to_stack(AdapterHandle adapter,
                                            std::span<IntermediateBuffer* const> buffers) {
    return inject(adapter, buffers, true);
}

bool SimPacketDriver::send_packet_to_adapter(const PacketRequest& request) {
    IntermediateBuffer* const buffer = request.buffer;
    return inject(request.adapter, {&buffer, 1}, false);
}

bool SimPacketDriver::send_packet_to_stack(const PacketRequest& request) {
    IntermediateBuffer* const buffer = request.buffer;
    return inject(request.adapter, {&buffer, 1}, true);
}

SimPacketDriver::Fate SimPacketDriver::take_frame(AdapterHandle handle, std::uint32_t direction,
                                                  std::span<const std::uint8_t> frame) {
    const std::lock_guard lock(mutex);
    Adapter* adapter = find(handle);
    if (adapter == nullptr || frame.size() > max_frame_length) {
        return Fate::refused;
    }
    if ((adapter->mode & direction) != 0) {
        const auto [filter_id, action] = classify(handle, direction, frame);
        if (action == filter_action_divert) {
            adapter->queue.push_back({direction, filter_id, {frame.begin(), frame.end()}});
            set_event(adapter->event_fd);
            return Fate::diverted;
        }
    }
    auto& side = direction == packet_sent_by_stack ? network : stack;
    side.push_back({handle, {frame.begin(), frame.end()}, false});
    return Fate::passed;
}

bool SimPacketDriver::inject(AdapterHandle handle, std::span<IntermediateBuffer* const> buffers,
                             bool to_stack) {
    const std::lock_guard lock(mutex);
    if (find(handle) == nullptr ||
        failing(to_stack ? Failure::send_to_stack : Failure::send_to_adapter, handle) ||
        !std::all_of(buffers.begin(), buffers.end(), valid_frame)) {
        return false;
    }
    auto& side = to_stack ? stack : network;
    for (const IntermediateBuffer* buffer : buffers) {
        side.push_back({handle, {buffer->frame, buffer->frame + buffer->length}, true});
    }
    return true;
}

bool SimPacketDriver::failing(Failure call, AdapterHandle adapter) const {
    return failures.contains({call, 0}) || (adapter != 0 && failures.contains({call, adapter}));
}

template <class Self>
auto* SimPacketDriver::find_in(Self& self, AdapterHandle handle) {
    auto found = std::find_if(self.adapter_list.begin(), self.adapter_list.end(),
                              [handle](const auto& entry) { return entry.first == handle; });
    return found != self.adapter_list.end() ? &found->second : nullptr;
}

SimPacketDriver::Adapter* SimPacketDriver::find(AdapterHandle handle) {
    return find_in(*this, handle);
}

const SimPacketDriver::Adapter* SimPacketDriver::find(AdapterHandle handle) const {
    return find_in(*this, handle);
}

void SimPacketDriver::record(CallKind kind, AdapterHandle adapter, std::uint32_t value, bool succeeded) {
    recorded.push_back({kind, adapter, value, succeeded});
}

std::pair<std::uint32_t, std::uint32_t> SimPacketDriver::classify(AdapterHandle adapter,
                                                                  std::uint32_t direction,
                                                                  std::span<const std::uint8_t> frame) const {
    if (!has_table) {
        return {0, filter_action_divert};
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (filter_matches(table[i], adapter, direction, frame)) {
            return {std::uint32_t(i + 1), table[i].action};
        }
    }
    return {0, filter_action_pass};
}

} // namespace platform

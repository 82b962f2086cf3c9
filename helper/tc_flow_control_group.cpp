#include "helper/tc_flow_control_group.h"

namespace platform {

namespace {

// The first failure of several calls, or success.
void keep_first_failure(FlowStatus& result, FlowStatus status) {
    if (result == FlowStatus::success) {
        result = status;
    }
}

} // namespace

TcFlowControlGroup::TcFlowControlGroup(std::vector<std::unique_ptr<TcFlowControl>> devices_)
    : devices(std::move(devices_)) {
}

TcFlowControlGroup::~TcFlowControlGroup() = default;

std::vector<std::string> TcFlowControlGroup::device_names() const {
    std::vector<std::string> names;
    for (const auto& device : devices) {
        names.push_back(device->device());
    }
    return names;
}

const std::vector<FlowHandle>* TcFlowControlGroup::device_handles(FlowHandle handle) const {
    const auto found = handles.find(handle);
    return found == handles.end() ? nullptr : &found->second;
}

FlowStatus TcFlowControlGroup::add(const FlowLimits& limits, FlowHandle& handle) {
    const std::lock_guard lock(mutex);
    if (devices.empty()) {
        return FlowStatus::not_initialized;
    }
    std::vector<FlowHandle> made;
    for (const auto& device : devices) {
        FlowHandle one = 0;
        if (const auto status = device->add(limits, one); status != FlowStatus::success) {
            for (std::size_t i = 0; i < made.size(); ++i) {
                (void)devices[i]->remove(made[i]);
            }
            return status;
        }
        made.push_back(one);
    }
    handle = next_handle++;
    handles.emplace(handle, std::move(made));
    return FlowStatus::success;
}

FlowStatus TcFlowControlGroup::chain(FlowHandle handle, const FlowQueueParams& params) {
    const std::lock_guard lock(mutex);
    const auto* own = device_handles(handle);
    const auto* parent = params[0] != 0 ? device_handles(params[0]) : nullptr;
    if (own == nullptr || (params[0] != 0 && parent == nullptr)) {
        return FlowStatus::fail;
    }
    FlowStatus result = FlowStatus::success;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        auto device_params = params;
        device_params[0] = parent != nullptr ? (*parent)[i] : 0;
        keep_first_failure(result, devices[i]->chain((*own)[i], device_params));
    }
    return result;
}

FlowStatus TcFlowControlGroup::modify(FlowHandle handle, const FlowLimits& limits) {
    const std::lock_guard lock(mutex);
    const auto* own = device_handles(handle);
    if (own == nullptr) {
        return FlowStatus::fail;
    }
    FlowStatus result = FlowStatus::success;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        keep_first_failure(result, devices[i]->modify((*own)[i], limits));
    }
    return result;
}

FlowStatus TcFlowControlGroup::remove(FlowHandle handle) {
    const std::lock_guard lock(mutex);
    FlowStatus result = FlowStatus::success;
    if (handle == 0) {
        for (const auto& device : devices) {
            keep_first_failure(result, device->remove(0));
        }
        handles.clear();
        return devices.empty() ? FlowStatus::not_initialized : result;
    }
    const auto found = handles.find(handle);
    if (found == handles.end()) {
        return FlowStatus::fail;
    }
    for (std::size_t i = 0; i < devices.size(); ++i) {
        keep_first_failure(result, devices[i]->remove(found->second[i]));
    }
    handles.erase(found);
    return result;
}

FlowStatus TcFlowControlGroup::attach_tcp(EndpointId id, FlowHandle handle) {
    return attach(id, true, handle);
}

FlowStatus TcFlowControlGroup::attach_udp(EndpointId id, FlowHandle handle) {
    return attach(id, false, handle);
}

FlowStatus TcFlowControlGroup::attach(EndpointId id, bool tcp, FlowHandle handle) {
    const std::lock_guard lock(mutex);
    const auto* own = handle != 0 ? device_handles(handle) : nullptr;
    if (handle != 0 && own == nullptr) {
        return FlowStatus::fail;
    }
    if (devices.empty()) {
        return FlowStatus::not_initialized;
    }
    FlowStatus result = FlowStatus::success;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const auto device_handle = own != nullptr ? (*own)[i] : 0;
        keep_first_failure(result, tcp ? devices[i]->attach_tcp(id, device_handle)
                                       : devices[i]->attach_udp(id, device_handle));
    }
    return result;
}

FlowStatus TcFlowControlGroup::stats(FlowHandle handle, FlowCounters& counters) {
    const std::lock_guard lock(mutex);
    const auto* own = device_handles(handle);
    if (own == nullptr) {
        return FlowStatus::fail;
    }
    FlowCounters sums;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        FlowCounters one;
        if (const auto status = devices[i]->stats((*own)[i], one); status != FlowStatus::success) {
            return status;
        }
        sums.in_bytes += one.in_bytes;
        sums.out_bytes += one.out_bytes;
    }
    counters = sums;
    return FlowStatus::success;
}

void TcFlowControlGroup::set_flow(EndpointId id, const FlowTuple& tuple) {
    for (const auto& device : devices) {
        device->set_flow(id, tuple);
    }
}

void TcFlowControlGroup::forget_flow(EndpointId id) {
    for (const auto& device : devices) {
        device->forget_flow(id);
    }
}

FlowStatus TcFlowControlGroup::block(EndpointId id) {
    FlowStatus result = devices.empty() ? FlowStatus::not_initialized : FlowStatus::success;
    for (const auto& device : devices) {
        keep_first_failure(result, device->block(id));
    }
    return result;
}

ShapedDevicesOpening open_tc_flow_control_group(
    const std::vector<std::string>& devices,
    const std::function<std::unique_ptr<TcFlowControl>(const std::string&)>& make_device) {
    ShapedDevicesOpening opening;
    std::vector<std::unique_ptr<TcFlowControl>> opened;
    for (const auto& name : devices) {
        auto device = make_device ? make_device(name) : std::make_unique<TcFlowControl>(name);
        if (auto refusal = device->open(); !refusal.empty()) {
            opening.refusals.emplace_back(name, std::move(refusal));
            continue;
        }
        opened.push_back(std::move(device));
    }
    if (!opened.empty()) {
        opening.control = std::make_unique<TcFlowControlGroup>(std::move(opened));
    }
    return opening;
}

} // namespace platform

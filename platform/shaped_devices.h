#pragma once

#include "platform/flow_control.h"
#include "platform/flow_tuples.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Flow control on a set of network devices, told of the flows by their 5-tuples: traffic
// control in this process, or the capture helper's.
class ShapedDevices : public FlowControl, public FlowTuples {
public:
    [[nodiscard]] virtual std::vector<std::string> device_names() const = 0;
};

// What opening devices for shaping gave: the flow control of those that opened (null when none
// did), why each of the others did not, and why none could be tried at all.
struct ShapedDevicesOpening {
    std::unique_ptr<ShapedDevices> control;
    std::vector<std::pair<std::string, std::string>> refusals;
    std::string failure;
};

} // namespace platform

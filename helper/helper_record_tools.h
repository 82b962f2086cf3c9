#pragma once

#include "helper/helper_record.h"
#include "helper/tc_flow_control.h"
#include "platform/energy_efficient_ethernet.h"

#include <set>
#include <string>
#include <vector>

// The capture helper's record on the real machine: the traffic-control tools it runs write what
// they are about to make into it, and what an ended helper's record holds is undone.
namespace platform {

// Runs the tc and ip invocations of a TcFlowControl, each that makes a root or ingress qdisc or an
// ifb device written to `record` first; one that cannot be written is not run.
[[nodiscard]] TcFlowControl::Runner recording_tc_runner(HelperRecord& record);

// Undoes the changes on this network namespace: a metric only while the route still has the one
// the helper set, a qdisc only while it is the helper's kind (its htb root, its ingress redirect
// to its ifb device) and no live instance owns the device's traffic control, a table only while no
// live instance of its user owns it, a metric or Energy-Efficient Ethernet only while no live
// helper holds the setting. What could not be undone, one line each.
[[nodiscard]] std::vector<std::string> undo_recorded_changes(const RecordedChanges& changes);
// The same by a caller that holds already the owner locks named in `held` (a supervisor those its
// server asked it to hold, a helper the setting it has just taken): their settings are undone
// under that hold.
[[nodiscard]] std::vector<std::string> undo_recorded_changes_holding(const RecordedChanges& changes,
                                                                     const std::set<std::string>& held);
// The same with `eee` for the Energy-Efficient Ethernet of the devices (the ethtool switch when
// null). A device's switch is put back only where it is not as it was.
[[nodiscard]] std::vector<std::string> undo_recorded_changes_through(const RecordedChanges& changes,
                                                                     EeeSwitch* eee,
                                                                     const std::set<std::string>& held = {});

} // namespace platform

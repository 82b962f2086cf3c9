#pragma once

#include "helper/helper_record.h"

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>

// The capture helper's supervisor: its own first half, which holds nothing but the record and a
// watch on the program's socket. Root's SIGKILL, a crash or an out-of-memory kill of the half that
// serves leaves the supervisor, which undoes what the record holds at once; a server that does not
// end soon after its program left (stopped by root, or stuck) is killed by it and undone the same
// way. A supervisor killed itself asks the server to stop in order, and what neither undid the
// next helper started in the namespace undoes.
namespace platform {

// How long the server has, once its program has left or a stop was asked, to undo what it made
// and end before the supervisor kills it: its record makes that kill lose nothing.
inline constexpr std::chrono::milliseconds helper_stop_grace{3000};

// Undoes a record as its supervisor does, told the names of the owner locks it holds for its
// server (see held_by_supervisor): those settings are its server's, and no other helper's.
using SupervisorUndo =
    std::function<std::vector<std::string>(const RecordedChanges&, const std::set<std::string>& held)>;

// Forks: returns in the half that serves, `program_socket` still open there. The other half keeps
// its copy only to see the program leave, waits for the server to end (passing it the stop signals
// it gets, and killing it `grace` after the program left or a stop was asked), undoes `record`
// with `undo`, deletes it when all was undone, and exits with the server's exit status. Returned:
// the server's end of the supervisor's holds (see held_by_supervisor), -1 without a supervisor.
[[nodiscard]] int split_off_supervisor(HelperRecord& record, int program_socket, const SupervisorUndo& undo,
                                       std::chrono::milliseconds grace = helper_stop_grace);

// An owner lock named `name`, taken and held by the supervisor at the server's asking through
// `holds` (what split_off_supervisor returned): until what this gives is let go, or, once the
// server has ended however, until the record's undo is done. So that no other helper takes a
// setting between the server's end and the undo of its change. What holds it, or why not.
[[nodiscard]] std::variant<std::shared_ptr<void>, std::string> held_by_supervisor(int holds,
                                                                                  const std::string& name);

} // namespace platform

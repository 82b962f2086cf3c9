#pragma once

#include "platform/helper_record.h"

// The capture helper's supervisor: its own first half, which holds nothing but the record. Root's
// SIGKILL, a crash or an out-of-memory kill of the half that serves leaves the supervisor, which
// undoes what the record holds at once; a supervisor killed itself asks the server to stop in
// order, and what neither undid the next helper started in the namespace undoes.
namespace platform {

// Forks: returns in the half that serves, `program_socket` still open there. The other half
// closes it, waits for the server to end (passing it the stop signals it gets), undoes `record`
// with `undo`, deletes it when all was undone, and exits with the server's exit status.
void split_off_supervisor(HelperRecord& record, int program_socket, const RecordUndo& undo);

} // namespace platform

#pragma once

#include <QString>

namespace quorvel {

// Where the alert-script program lies for a program in program_folder. Installed, it is one of
// the package's internal programs, outside PATH; in a build tree it lies beside the program. A
// program in neither layout gets the path beside it, which the evaluator then reports missing.
[[nodiscard]] QString alert_script_program_path(const QString& program_folder);

} // namespace quorvel

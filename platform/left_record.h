#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the program has changed and must give back, kept in a private file of the user's runtime
// directory while the change stands, so that the next program gives it back after a kill or a
// crash. The file's first field is its writer's process number; the caller's lines follow.

// Writes `body` as this process's record at `path` (nothing for an empty path). 0 or the error
// number.
int write_left_record(const std::filesystem::path& path, std::string_view body) noexcept;

// The body of the record at `path` once the process that wrote it has ended. Nothing when there is
// none, when it cannot be read, or while its writer may still run: its record is its own to give
// back (one of another user's counts as running, as its number may be the writer's).
[[nodiscard]] std::optional<std::string> read_left_record(const std::filesystem::path& path);

// Removes the record at `path` (nothing for an empty path).
void remove_left_record(const std::filesystem::path& path) noexcept;

} // namespace platform

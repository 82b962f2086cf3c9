#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the desktop says about a program through its application entry (a ".desktop" file).
struct DesktopEntry {
    std::string name; // the untranslated Name
    std::string icon; // an icon theme name or an absolute file path; may be empty
    std::filesystem::path file;
};

// The "applications" folders of the user's and the system's data directories, most important
// first, as the desktop looks them up.
[[nodiscard]] std::vector<std::filesystem::path> application_directories();

// The first application entry of `directories` (searched in order, each with its subfolders)
// whose Exec or TryExec program is `executable`: the same absolute path, or a bare program name
// equal to the executable's file name. Hidden entries and other entry types never match; files
// that cannot be read, and anything but a regular file of a sensible size, are skipped.
[[nodiscard]] std::optional<DesktopEntry>
find_desktop_entry(const std::string& executable, const std::vector<std::filesystem::path>& directories);

} // namespace platform

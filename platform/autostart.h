#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A program the desktop starts when the user logs in.
struct AutostartEntry {
    std::string name; // shown by the desktop's session settings
    std::string program;
    std::vector<std::string> arguments;
    std::string working_directory; // empty: the desktop's choice
    bool operator==(const AutostartEntry&) const = default;
};

// The user's autostart directory of desktop entries (the freedesktop.org autostart rules): a file
// "<id>.desktop" there starts its program at the next login. Each call returns 0 or the error
// number; EINVAL for an identifier that is not a plain file name.
class AutostartDirectory {
public:
    // The "autostart" folder of the given configuration directory (the user's XDG_CONFIG_HOME).
    explicit AutostartDirectory(const std::filesystem::path& config_home);

    int write(std::string_view id, const AutostartEntry& entry) const;
    // EBADMSG when the file is not an entry this class could have written.
    int read(std::string_view id, AutostartEntry& entry) const;
    [[nodiscard]] bool exists(std::string_view id) const;
    // Removing an entry that does not exist succeeds.
    int remove(std::string_view id) const;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return dir; }

private:
    std::filesystem::path dir;
};

// The value of an entry's Exec key for a program and its arguments, and back; nothing when the
// value is malformed.
[[nodiscard]] std::string desktop_exec_value(const std::string& program,
                                             const std::vector<std::string>& arguments);
[[nodiscard]] std::optional<std::vector<std::string>> parse_desktop_exec_value(std::string_view value);

} // namespace platform

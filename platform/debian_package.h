#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a Debian package file says it is, and Debian's order of versions.
namespace platform {

struct DebianControl {
    std::string package;
    std::string version;
};

// The `Package` and `Version` fields of the package file at `path`, read by the system's
// dpkg-deb (run without a shell). Gives nothing, with dpkg-deb's reason in `error`, for a file that
// is no Debian package or when dpkg-deb cannot run.
[[nodiscard]] std::optional<DebianControl> read_debian_control(const std::string& path, std::string* error);

// Whether `version` is a Debian version: [epoch:]upstream[-revision], the upstream part beginning
// with a digit.
[[nodiscard]] bool is_debian_version(std::string_view version);

// Debian's order of two versions (as dpkg --compare-versions): negative, 0 or positive; none when
// either is not a Debian version.
[[nodiscard]] std::optional<int> compare_debian_versions(std::string_view left, std::string_view right);

} // namespace platform

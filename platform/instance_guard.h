#pragma once

#include <string>

namespace platform {

// Tells whether this process is the first of its kind for the user. The first one to take the
// name holds an exclusive lock on "<name>.lock" in the user's runtime directory until the guard
// is destroyed or the process ends (the system drops the lock of a killed process, so a file left
// behind never blocks a later start).
class InstanceGuard {
public:
    // Characters a file name cannot hold are replaced. When the lock file cannot be opened at
    // all, the guard counts as newly created and holds nothing: a start is never refused for a
    // reason other than another running instance.
    explicit InstanceGuard(const std::string& name) noexcept;
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // False when another instance holds the name.
    [[nodiscard]] bool created_new() const noexcept { return newly_created; }

    // Where the lock lives; empty when no runtime directory could be used.
    [[nodiscard]] const std::string& lock_path() const noexcept { return path; }

private:
    std::string path;
    int fd = -1;
    bool newly_created = true;
};

} // namespace platform

/*
 * Frees memory in separate steps that a caller runs in turn: paging out the user's processes one
 * by one, dropping caches, and compacting what is free. The constructor decides once whether this
 * can work, by asking for the paging call and briefly raising each privilege, and
 * trimProcessWorkingSets does nothing when it cannot. Privileges are not raised by the steps
 * themselves: the caller turns them on with setPrivileges before the steps and off afterwards, on
 * the thread that runs them. The kernel operations go through `memory`, and process details are
 * read under `root`.
 */
#include "client/pcboost/ram_cleanup.h"

#include "client/app/log.h"
#include "platform/acting_user.h"
#include "platform/memory_cleanup.h"
#include "platform/privileges.h"
#include "platform/processes.h"

#include <cstring>
#include <system_error>
#include <utility>

namespace quorvel {

namespace {

// Programs whose memory is the desktop's own or whose pausing to page in again the user would
// feel at once: the session, display, sound and shell.
constexpr std::string_view builtin_whitelist = "systemd\n"
                                               "init\n"
                                               "Xorg\n"
                                               "Xwayland\n"
                                               "gnome-shell\n"
                                               "kwin_x11\n"
                                               "kwin_wayland\n"
                                               "plasmashell\n"
                                               "pipewire\n"
                                               "wireplumber\n"
                                               "pulseaudio\n"
                                               "dbus-daemon\n"
                                               "dbus-broker\n"
                                               "sshd\n";

// Any outcome other than `done` counts as a refusal.
bool system_privilege(std::string_view privilege, bool enable) {
    return platform::set_privilege(privilege, enable) == platform::PrivilegeChange::done;
}

} // namespace

RamCleanup::RamCleanup() : RamCleanup(platform::system_memory_cleanup(), "/proc", system_privilege) {
}

// `memory_cleanup` must not be null, as it is used at once. `is_available` turns true only at the
// very end, so each early return leaves the object unavailable, with `missing_capability` empty in
// the first case and filled in the second.
RamCleanup::RamCleanup(std::shared_ptr<platform::MemoryCleanup> memory_cleanup,
                       std::filesystem::path proc_root, PrivilegeSwitch privilege_switch)
    : memory(std::move(memory_cleanup))
    , root(std::move(proc_root))
    , privileges(std::move(privilege_switch)) {
    if (!memory->can_page_out()) {
        log_warning("[RamCleanup] API unavailable");
        return;
    }
    // Only asked here: the pass raises them on its own thread and drops them again.
    const auto can_raise = [this](std::string_view privilege) {
        // Dropped again only if it was raised here, so the check leaves the constructing thread
        // without the privilege.
        const bool raised = privileges(privilege, true);
        if (raised) {
            privileges(privilege, false);
        }
        return raised;
    };
    // The first one refused ends the check, so when both are missing the quota privilege's
    // capability is the one named.
    for (const std::string_view privilege : {quota_privilege, profiling_privilege}) {
        if (!can_raise(privilege)) {
            missing_capability = std::string(platform::capability_name_for_privilege(privilege));
            log_warning("[RamCleanup] Unavailable: the program does not hold " + missing_capability);
            return;
        }
    }
    is_available = true;
}

// The switch's answers are not passed on, so the caller is not told here of a privilege that was
// refused.
void RamCleanup::setPrivileges(bool enable) const {
    privileges(quota_privilege, enable);
    privileges(profiling_privilege, enable);
}

// Cuts the list at each newline. From "systemd\ninit\n" the first round finds the newline at 7,
// takes "systemd" and leaves "init\n"; after the last newline nothing is left and the loop ends. A
// final name without a newline would be taken whole.
void RamCleanup::loadWhitelist() {
    std::string_view names = builtin_whitelist;
    while (!names.empty()) {
        const auto end = names.find('\n');
        const std::string_view name = names.substr(0, end);
        if (!name.empty()) {
            whitelist.emplace(name);
        }
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
    }
    log_debug("[RamCleanup] Whitelist: " + std::to_string(whitelist.size()) + " items");
}

bool RamCleanup::trimProcessWorkingSets(const std::unordered_set<std::string>& exception_paths,
                                        const std::atomic<bool>* stop) {
    if (!is_available) {
        return false;
    }
    log_debug("[RamCleanup] Optimizing processes working set");
    // Filled at the first pass and kept for later ones. Nothing locks the set, so two passes must
    // not run on one object at the same time.
    if (whitelist.empty()) {
        loadWhitelist();
    }
    const platform::ProcessTable table(root);
    const auto pids = table.ids();
    if (!pids) {
        log_error("[RamCleanup] Getting processes list failed");
        return false;
    }
    const std::uint32_t own = platform::current_process_id();
    const std::uint32_t user = platform::acting_user_id();
    int optimized = 0;
    int whitelisted = 0;
    int exceptions = 0;
    for (const std::uint32_t pid : *pids) {
        // Looked at once per process, so a stop waits for the page-out in hand to finish. What has
        // been paged out by then stays so, although the result is false.
        if (stop != nullptr && stop->load()) {
            return false;
        }
        std::error_code error;
        const std::string path = table.executable_path(pid, &error);
        const std::string name = std::filesystem::path(path).filename().string();
        // Kernel threads have no executable: nothing of theirs can be paged out.
        if (pid <= 1 || pid == own || whitelist.contains(name) ||
            error == std::errc::no_such_file_or_directory) {
            // This count takes in init, the program itself and processes without an executable, so
            // the figure logged at the end can be higher than the number of listed programs
            // running. Names are compared with their case: "Xorg" is protected, "xorg" would not
            // be.
            ++whitelisted;
            continue;
        }
        if (path.empty()) {
            // The executable is there but could not be read, so neither the protected names nor
            // the exceptions can be checked. The process is left alone and enters none of the
            // counts.
            log_debug("[RamCleanup] Cannot read the executable of process " + std::to_string(pid) + " (" +
                      error.message() + ")");
            continue;
        }
        // Exceptions are compared by the exact full path, unlike the built-in list, which goes by
        // file name: a copy of the same program in another directory is not covered.
        if (exception_paths.contains(path)) {
            ++exceptions;
            continue;
        }
        // Other users' programs are theirs: the superuser could page them out, but is not asked to.
        if (table.owner(pid) != user) {
            continue;
        }
        if (const int refused = memory->page_out(pid); refused != 0) {
            // One refusal does not end the pass; the process may simply have ended since the list
            // was read.
            log_warning("[RamCleanup] Optimizing process " + name + " (" + std::to_string(pid) +
                        ") failed: " + std::to_string(refused));
            continue;
        }
        ++optimized;
    }
    log_error("[RamCleanup] " + std::to_string(optimized) + " optimized, " + std::to_string(whitelisted) +
              " whitelisted, " + std::to_string(exceptions) + " exceptions");
    return optimized > 0;
}

// Turns an error number into the steps' result: 0 is success, anything else is logged as text.
bool RamCleanup::report(int error) const {
    if (error != 0) {
        log_error("[RamCleanup] Error: " + std::string(std::strerror(error)));
        return false;
    }
    return true;
}

bool RamCleanup::trimSystemFileCache() {
    log_debug("[RamCleanup] Optimizing system working set");
    return report(memory->drop_caches(1));
}

bool RamCleanup::flushMemoryLists() {
    log_debug("[RamCleanup] Flushing the modified pages list");
    // Linux drops only what has already been written back, so syncing first lets more be freed.
    memory->sync();
    return report(memory->drop_caches(2));
}

bool RamCleanup::combineMemoryPages() {
    log_debug("[RamCleanup] Combining pages");
    return report(memory->compact_memory());
}

// A process that ended meanwhile or cannot be read adds 0, and so does the whole sum when the list
// fails. Memory shared by several processes is counted for each of them, so the total can exceed
// what is physically in use.
std::uint64_t RamCleanup::totalWorkingSetBytes() const {
    const auto pids = platform::ProcessTable(root).ids();
    if (!pids) {
        log_error("[RamCleanup] Getting processes list failed");
        return 0;
    }
    std::uint64_t total = 0;
    for (const std::uint32_t pid : *pids) {
        total += platform::resident_bytes(root, pid).value_or(0);
    }
    return total;
}

} // namespace quorvel

// The classid of a process on this platform: the executable's path, that of its top-most ancestor
// below the desktop shell or a launcher, or "@winapp" for system programs.
#include "client/shaper/traffic_shaper.h"
#include "platform/processes.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvel {

namespace {

// No shell window tells the desktop shell here: the first running process of these names is it.
constexpr std::array<std::string_view, 7> desktop_shells{
    "gnome-shell", "plasmashell", "xfce4-session", "mate-session", "cinnamon", "lxqt-session", "lxsession",
};

// Where the climb up the process tree ends besides the shell: launchers and service hosts.
constexpr std::array<std::string_view, 8> stop_processes{
    "svchost.exe", "services.exe",          "steam.exe",        "riotclientservices.exe", "battle.net.exe",
    "hyp.exe",     "epicgameslauncher.exe", "dell.techhub.exe",
};

// The system's own programs, below systemDrive.
constexpr std::array<std::string_view, 5> system_folders{"usr/lib/", "usr/libexec/", "lib/", "usr/sbin/",
                                                         "sbin/"};

// Bounds the climb, so a deep tree, or parent pids that form a loop, cannot keep it going.
constexpr int climb_steps = 5;

// The shell is matched by pid, the launchers by name. The name is lowered first because the list
// is in lower case and std::find compares exactly, so "Steam.exe" still counts. A shell_pid of 0
// means no shell was found and matches nothing.
bool is_stop_process(const platform::ProcessInfo& process, std::uint32_t shell_pid) {
    if (shell_pid != 0 && process.pid == shell_pid) {
        return true;
    }
    const auto name = QString::fromStdString(process.name).toLower().toStdString();
    return std::find(stop_processes.begin(), stop_processes.end(), name) != stop_processes.end();
}

// Takes the lowest pid among the matches, whatever order the snapshot is walked in: shells at 2100
// and 1800 give 1800. The result is 0 when none runs.
std::uint32_t find_shell(const TrafficShaper::ProcessSnapshot& snapshot) {
    std::uint32_t shell = 0;
    for (const auto& [pid, process] : snapshot) {
        if (std::find(desktop_shells.begin(), desktop_shells.end(), process.name) != desktop_shells.end() &&
            (shell == 0 || pid < shell)) {
            shell = pid;
        }
    }
    return shell;
}

} // namespace

// When the process list cannot be read the snapshot stays empty; computeClassid then finds no
// shell and falls back to the program's own path.
TrafficShaper::ProcessSnapshot TrafficShaper::processSnapshot() const {
    ProcessSnapshot snapshot;
    if (const auto processes = processTable->list()) {
        for (const auto& process : *processes) {
            snapshot.try_emplace(process.pid, process);
        }
    }
    return snapshot;
}

bool TrafficShaper::isSystemPath(const QString& path) const {
    if (!path.startsWith(systemDrive)) {
        return false;
    }
    // The folders are compared without a leading slash, so the drive prefix is cut first. With a
    // systemDrive of "/", "/usr/lib/a/b" becomes "usr/lib/a/b" and matches, while "/usr/lib64/a"
    // does not, thanks to the slash that ends each folder.
    const QStringView rest = QStringView(path).mid(systemDrive.size());
    return std::any_of(system_folders.begin(), system_folders.end(), [rest](std::string_view folder) {
        return rest.startsWith(QLatin1String(folder.data(), static_cast<qsizetype>(folder.size())));
    });
}

QString TrafficShaper::computeClassid(std::uint32_t pid, std::int32_t& owner_pid,
                                      const ProcessSnapshot& snapshot) const {
    static const QString system_class = QStringLiteral("@winapp");
    // Set before the first return, so callers get a usable owner on each path; only a successful
    // climb replaces it.
    owner_pid = static_cast<std::int32_t>(pid);
    const std::uint32_t shell = find_shell(snapshot);
    const QString path = pid == 0 ? QString() : QString::fromStdString(processTable->executable_path(pid));
    if (path.isEmpty() || isSystemPath(path)) {
        return system_class;
    }
    QString classid = path;
    // Without a shell the climb would lack its usual end and could run on into session processes,
    // so the program stands for itself.
    if (shell == 0) {
        return classid;
    }
    const auto own = snapshot.find(pid);
    if (own == snapshot.end()) {
        return classid;
    }
    auto parent = snapshot.find(own->second.parent_pid);
    if (parent == snapshot.end()) {
        return classid;
    }
    // Points into the snapshot, which stays unchanged throughout, and trails one level below
    // parent: when parent is a stop process, current is the top-most ancestor wanted.
    const platform::ProcessInfo* current = &own->second;
    int steps = climb_steps;
    while (!is_stop_process(parent->second, shell)) {
        if (steps == 0) {
            return classid;
        }
        current = &parent->second;
        parent = snapshot.find(parent->second.parent_pid);
        --steps;
        // The parent has exited or was not listed; current is then the highest ancestor known and
        // still counts.
        if (parent == snapshot.end()) {
            break;
        }
    }
    // The fifth move uses up the budget, so an ancestor is taken after four moves at most. For
    // shell > terminal > bash > tool, the tool climbs twice, leaves steps at 3 and gets the
    // terminal's path; a deeper program keeps its own path and pid.
    if (steps > 0) {
        if (const auto ancestor = QString::fromStdString(processTable->executable_path(current->pid));
            !ancestor.isEmpty()) {
            classid = ancestor;
            owner_pid = static_cast<std::int32_t>(current->pid);
        }
    }
    return classid;
}

} // namespace quorvel

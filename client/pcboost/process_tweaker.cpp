/*
 * Changes the scheduling of other processes in two independent ways, each with its own map of what
 * to give back: `lowered` for background programs put in the idle class, `former_nice` for games
 * given a higher priority. A timer drives the first: every pass matches the process list against a
 * set of names, notes the former scheduling in memory and on disk, and then lowers. Connection
 * signals drive the second, through raisePriority and revertPriority. The constructor settles any
 * record an earlier run left before a pass can write a new one, and the destructor undoes both
 * kinds of change. The work on processes and settings goes through the replaceable functions in
 * `services`.
 */
#include "client/pcboost/process_tweaker.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/storage/disk_storage.h"
#include "platform/acting_user.h"
#include "platform/left_record.h"
#include "platform/process_scheduling.h"
#include "platform/processes.h"
#include "platform/runtime_directory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>

namespace quorvel {

namespace {

// Gives a function that looks the setting up afresh at each call, so a switch flipped while the
// program runs takes effect at the next pass or connection. Without an application or its storage
// the switch reads as off.
std::function<bool()> stored_switch(Setting FpsBoostSettings::*setting) {
    return [setting] {
        const QuorvelApp* app = QuorvelApp::instance();
        DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
        return storage != nullptr && (storage->fps_boost.*setting).get().toBool();
    };
}

// Fills in just the functions the caller left empty, so a caller may replace one and keep the
// rest. `process_owner` is not filled here: is_own_process falls back to the process table itself
// when it is empty.
ProcessTweaker::Services with_system_defaults(ProcessTweaker::Services services) {
    if (!services.deprioritize_system) {
        services.deprioritize_system = stored_switch(&FpsBoostSettings::deprioritize_system);
    }
    if (!services.prioritize_games) {
        services.prioritize_games = stored_switch(&FpsBoostSettings::prioritize_games);
    }
    if (!services.lowered_programs) {
        services.lowered_programs = [] {
            const QuorvelApp* app = QuorvelApp::instance();
            DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
            return storage != nullptr ? storage->fps_boost.deprioritized_programs.get().toString()
                                      : QString();
        };
    }
    if (!services.process_ids) {
        services.process_ids = [] { return platform::ProcessTable().ids(); };
    }
    if (!services.executable_path) {
        services.executable_path = [](std::uint32_t pid) {
            return platform::ProcessTable().executable_path(pid);
        };
    }
    if (!services.kernel_name) {
        services.kernel_name = platform::process_kernel_name;
    }
    if (!services.get_scheduling) {
        services.get_scheduling = platform::process_scheduling;
    }
    if (!services.set_scheduling) {
        services.set_scheduling = platform::set_process_scheduling;
    }
    if (!services.get_nice) {
        services.get_nice = platform::process_nice;
    }
    if (!services.set_nice) {
        services.set_nice = platform::set_process_nice;
    }
    if (!services.start_time) {
        services.start_time = platform::process_start_time;
    }
    if (!services.lowered_record) {
        // Without a runtime directory the path is empty, and that empty path is what the record
        // functions are then given.
        services.lowered_record = [] {
            const auto directory = platform::runtime_directory();
            return directory ? std::filesystem::path(*directory) / "lowered-processes"
                             : std::filesystem::path();
        };
    }
    return services;
}

// Changes the ASCII letters alone, whatever the locale: "Dropbox" becomes "dropbox", while the
// bytes of a UTF-8 letter outside ASCII stay as they are. Both sides of a name comparison have to
// pass through here or be lower case already.
std::string lower_case(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return text;
}

std::string pid_text(std::uint32_t pid) {
    return std::to_string(pid);
}

// One line of the record. The start time tells the process apart from a later one that was given
// the same number.
struct LoweredEntry {
    std::uint32_t pid = 0;
    std::uint64_t start_time = 0;
    platform::ProcessScheduling former;
};

// What a program that is no longer running left lowered, one line per process; nothing when no
// such program left a record.
std::optional<std::vector<LoweredEntry>> read_left_lowered(const std::filesystem::path& path) {
    const auto body = platform::read_left_record(path);
    if (!body) {
        return std::nullopt;
    }
    std::vector<LoweredEntry> entries;
    std::istringstream lines(*body);
    LoweredEntry entry;
    // The order of the fields must match what store_lowered writes. Reading ends at the first line
    // that does not parse, and the entries before it are kept.
    while (lines >> entry.pid >> entry.start_time >> entry.former.nice >> entry.former.policy) {
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

ProcessTweaker::ProcessTweaker(QObject* parent) : ProcessTweaker(Services{}, parent) {
}

// `services` is declared before `record` in the class and so is initialised first, which the call
// for the record's path relies on. Recovery has to happen here: the first store_lowered of this
// run replaces the file, and what the earlier run left would be lost.
ProcessTweaker::ProcessTweaker(Services tweaker_services, QObject* parent)
    : QObject(parent)
    , services(with_system_defaults(std::move(tweaker_services)))
    , record(services.lowered_record()) {
    recover_left_lowered();
}

// Rewrites the whole record from the map each time, so it must be called after every change to
// `lowered` that concerns an entry with a start time. Process 4242 started at 98765 with nice 0
// and policy 0 becomes the line "4242 98765 0 0". When no entry has a start time the file is
// removed.
void ProcessTweaker::store_lowered() {
    std::string body;
    for (const auto& [pid, each] : lowered) {
        if (each.start_time) {
            body += pid_text(pid) + ' ' + std::to_string(*each.start_time) + ' ' +
                    std::to_string(each.former.nice) + ' ' + std::to_string(each.former.policy) + '\n';
        }
    }
    if (body.empty()) {
        platform::remove_left_record(record);
    } else if (const int error = platform::write_left_record(record, body); error != 0) {
        // A failed write is only logged: lowering goes on, and this run can still give the
        // processes back from the map.
        log_warning("Cannot record the lowered processes: " + std::string(std::strerror(error)));
    }
}

void ProcessTweaker::recover_left_lowered() {
    const auto left = read_left_lowered(record);
    if (!left) {
        return;
    }
    const platform::ProcessScheduling idle = platform::idle_scheduling();
    for (const LoweredEntry& entry : *left) {
        // Only the same process, still as it was left: another one given its number since, or one
        // that someone has changed since, keeps what it has.
        platform::ProcessScheduling now;
        // An unreadable start time is an empty optional, which differs from any number, so such a
        // process is skipped too. The start time is compared first because the other checks mean
        // nothing for a different process.
        if (services.start_time(entry.pid) != entry.start_time || !is_own_process(entry.pid) ||
            services.get_scheduling(entry.pid, now) != 0 || now != idle) {
            continue;
        }
        if (const int error = services.set_scheduling(entry.pid, entry.former); error != 0) {
            log_error("Cannot revert priority of process " + pid_text(entry.pid) + ": " +
                      std::strerror(error));
        } else {
            log_info("Priority of process " + pid_text(entry.pid) +
                     " that an earlier run lowered was reverted");
        }
    }
    // The record goes whatever became of its entries, so each one is tried once and not again at
    // the next start.
    platform::remove_left_record(record);
}

// Both calls need `services` and the maps, which still exist while the destructor's body runs.
ProcessTweaker::~ProcessTweaker() {
    restoreLowered();
    revertRaised();
}

// Entries must be lower case, since the names looked up are lowered first. One longer than 15
// bytes, such as "baloo_file_extractor" with 20, can match by the executable's file name alone.
const std::unordered_set<std::string>& ProcessTweaker::builtInPrograms() {
    // As the executable's file name or, for a script, the kernel's name of it (15 bytes at most).
    static const std::unordered_set<std::string> programs{
        // File indexers.
        "tracker-miner-fs-3", "tracker-miner-fs", "tracker-extract-3", "tracker-extract", "localsearch-3",
        "baloo_file", "baloo_file_extractor",
        // The desktop's software updaters. The package managers themselves (apt, dpkg, packagekitd,
        // unattended-upgrade, snapd) run as root, and only the user's own processes are lowered.
        "update-notifier", "update-manager", "gnome-software", "plasma-discover",
        // Backup and sync clients.
        "deja-dup", "deja-dup-monitor", "duplicity", "dropbox", "nextcloud", "owncloud", "onedrive",
        "syncthing", "megasync", "insync"};
    return programs;
}

// The flag keeps a second call from adding another timer, which would double the passes. The timer
// is a child of the tweaker and ends with it.
void ProcessTweaker::start() {
    if (started) {
        return;
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ProcessTweaker::lowerSystemProcesses);
    timer->start(pass_interval_ms);
    started = true;
}

// The closing signal goes straight to revertPriority, which ignores a process that was never
// raised, so no game check is needed on that side.
void ProcessTweaker::follow(QuorvelApp* app) {
    connect(app, &QuorvelApp::first_app_connection_created, this, &ProcessTweaker::onFirstAppConnection);
    connect(app, &QuorvelApp::last_app_connection_closed, this, &ProcessTweaker::revertPriority);
}

// The stored list is the user's own: an unreadable one adds nothing.
std::unordered_set<std::string> ProcessTweaker::lowered_names() const {
    // A copy, so that the user's names are added for this pass alone and one removed from the
    // setting stops matching at the next.
    std::unordered_set<std::string> names = builtInPrograms();
    const QString stored = services.lowered_programs();
    if (stored.trimmed().isEmpty()) {
        return names;
    }
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isArray()) {
        log_warning("[ProcessTweaker] The list of programs to deprioritize is not a JSON array");
        return names;
    }
    for (const QJsonValue& entry : document.array()) {
        // Elements that are not strings, or are empty, are passed over without spoiling the rest:
        // ["Foo", 3, ""] adds just "foo".
        if (entry.isString() && !entry.toString().isEmpty()) {
            names.insert(lower_case(entry.toString().toStdString()));
        }
    }
    return names;
}

// An unknown owner is an empty optional, which equals no user id, so a process whose owner cannot
// be read counts as someone else's and is left alone.
bool ProcessTweaker::is_own_process(std::uint32_t pid) const {
    const auto owner =
        services.process_owner ? services.process_owner(pid) : platform::ProcessTable().owner(pid);
    return owner == platform::acting_user_id();
}

// One pass, run by the timer. With the switch off it gives everything back instead, so turning the
// setting off takes effect within one interval.
void ProcessTweaker::lowerSystemProcesses() {
    if (!services.deprioritize_system()) {
        restoreLowered();
        return;
    }
    try {
        const std::unordered_set<std::string> names = lowered_names();
        const auto pids = services.process_ids();
        if (!pids) {
            throw std::runtime_error("Cannot read the process list");
        }
        for (const std::uint32_t pid : *pids) {
            // Refused processes are not tried and logged again every 15 s. One already in the map
            // is not lowered a second time, so a priority the user has since given it by hand
            // stands.
            if (denied.contains(pid) || lowered.contains(pid)) {
                continue;
            }
            const std::string path = services.executable_path(pid);
            // A script's executable is its interpreter: for duplicity run by Python the path gives
            // something like "python3", which is not listed, and the kernel's name "duplicity"
            // matches in the second try. `name` then holds whichever name matched, for the log.
            std::string name = lower_case(std::filesystem::path(path).filename().string());
            if (path.empty() || !names.contains(name)) {
                name = lower_case(services.kernel_name(pid));
                if (name.empty() || !names.contains(name)) {
                    continue;
                }
            }
            // Asked only once the name has matched, which spares an owner lookup for the many
            // processes that are not listed.
            if (!is_own_process(pid)) {
                denied.insert(pid);
                continue;
            }
            const platform::ProcessScheduling idle = platform::idle_scheduling();
            platform::ProcessScheduling former;
            int error = services.get_scheduling(pid, former);
            // A process that was idle already is not put in the map, so restoring never touches
            // what this tweaker did not change.
            if (error == 0 && former == idle) {
                continue;
            }
            if (error == 0) {
                // Recorded before the change: a program killed right after it leaves what to give
                // back. One whose start cannot be read is not recorded, as a later process given its
                // number could not be told apart from it.
                const auto start = services.start_time(pid);
                lowered[pid] = {former, start};
                if (start) {
                    store_lowered();
                }
                error = services.set_scheduling(pid, idle);
                if (error != 0) {
                    // The change did not happen, so the entry must leave both the map and the
                    // record, or a later restore would treat the process as lowered.
                    lowered.erase(pid);
                    if (start) {
                        store_lowered();
                    }
                }
            }
            // `error` comes from either the read or the change. A refusal is remembered for the
            // tweaker's lifetime, while another error leaves the process to be tried again at the
            // next pass.
            if (error == EPERM || error == EACCES) {
                denied.insert(pid);
                log_error("Access to process " + pid_text(pid) + " (" + name + ") is denied");
            } else if (error != 0) {
                log_error("Failed to change priority of process " + pid_text(pid) + " (" + name +
                          "): " + std::strerror(error));
            } else {
                log_info("Priority of process " + pid_text(pid) + " (" + name +
                         ") has been decreased to IDLE");
            }
        }
    } catch (const std::exception& error) {
        // Caught here because the pass runs as a timer's slot, and an exception must not travel
        // through Qt's event loop. Processes lowered before the failure stay in the map and can
        // still be restored.
        log_error(std::string("Error on decreasing priorities of system services: ") + error.what());
    }
}

// Runs on every pass while the switch is off as well as at destruction, so it has to cost little
// when nothing is lowered. Entries are forgotten even when giving one back fails, so there is one
// attempt for each.
void ProcessTweaker::restoreLowered() {
    const platform::ProcessScheduling idle = platform::idle_scheduling();
    for (const auto& [pid, each] : lowered) {
        // One that someone else has changed since keeps what it was given, and a number another
        // user's process has taken since is not ours to change (a program the superuser runs may).
        platform::ProcessScheduling now;
        if (!is_own_process(pid) || services.get_scheduling(pid, now) != 0 || now != idle) {
            continue;
        }
        if (const int error = services.set_scheduling(pid, each.former); error != 0) {
            log_error("Cannot revert priority of process " + pid_text(pid) + ": " + std::strerror(error));
        } else {
            log_info("Priority of process " + pid_text(pid) + " was reverted to original value");
        }
    }
    // Worked out before the map is cleared, as it is the entries that tell whether a file was
    // written. With the map empty, store_lowered removes the file; when nothing was recorded the
    // disk is not touched at all.
    const bool recorded =
        std::ranges::any_of(lowered, [](const auto& entry) { return entry.second.start_time.has_value(); });
    lowered.clear();
    if (recorded) {
        store_lowered();
    }
}

// The game test is the app's flag for configurable routes. A connection without an owner or an app
// is not a game's.
bool ProcessTweaker::isGameConnection(const std::shared_ptr<Connection>& connection) {
    return connection && connection->owner && connection->app != nullptr &&
           (connection->app->flags() & App::flag_routes_configurable) != 0;
}

void ProcessTweaker::onFirstAppConnection(const std::shared_ptr<Connection>& connection) {
    if (!connection || !connection->owner) {
        return;
    }
    raisePriority(connection->owner->process_id, isGameConnection(connection));
}

// A lower nice value means a higher priority. With `high_nice` at -5, a game at 0 is set to -5 and
// 0 is remembered, while one at -10 is left alone because -5 would slow it down. A repeated call
// finds -5 and returns, so the remembered value is not overwritten by the raised one.
void ProcessTweaker::raisePriority(std::uint32_t pid, bool is_game) {
    if (!is_game) {
        log_debug("Process " + pid_text(pid) + " is not a game, so priority won't be changed");
        return;
    }
    if (!services.prioritize_games()) {
        return;
    }
    if (!is_own_process(pid)) {
        log_debug("Process " + pid_text(pid) + " belongs to another user, so priority won't be changed");
        return;
    }
    int nice = 0;
    if (services.get_nice(pid, nice) != 0) {
        log_error("Cannot get priority class of process " + pid_text(pid));
        return;
    }
    if (nice <= high_nice) {
        log_debug("Priority of process " + pid_text(pid) + " is already high");
        return;
    }
    if (const int error = services.set_nice(pid, high_nice); error != 0) {
        log_error("Cannot set priority class of process " + pid_text(pid) + ": " + std::strerror(error));
        return;
    }
    // Stored only after the change succeeded, so that revertPriority acts on nothing but processes
    // raised here.
    former_nice[pid] = nice;
    log_info("Priority of process " + pid_text(pid) + " is set to high");
}

void ProcessTweaker::revertRaised() {
    // A game's last connection may close after the program has gone (the stop does not wait for
    // it): it would keep the raised value for the rest of its run.
    while (!former_nice.empty()) {
        // Takes the first entry anew each time because revertPriority erases from the map, which
        // would break a range loop over it. Either branch removes the entry, so the loop ends.
        const std::uint32_t pid = former_nice.begin()->first;
        int now = 0;
        // One given another value since keeps it.
        if (services.get_nice(pid, now) == 0 && now == high_nice) {
            revertPriority(pid);
        } else {
            former_nice.erase(pid);
        }
    }
}

void ProcessTweaker::revertPriority(std::uint32_t pid) {
    const auto found = former_nice.find(pid);
    if (found == former_nice.end()) {
        return;
    }
    // The value is read before the erase makes the iterator invalid. Erasing ahead of the checks
    // below means a process is forgotten even when its priority cannot be given back, which
    // revertRaised relies on to finish.
    const int nice = found->second;
    former_nice.erase(found);
    // The game may have ended and its number gone to another user's process since.
    if (!is_own_process(pid)) {
        return;
    }
    if (const int error = services.set_nice(pid, nice); error != 0) {
        log_error("Cannot revert priority of process " + pid_text(pid) + ": " + std::strerror(error));
        return;
    }
    log_info("Priority of process " + pid_text(pid) + " was reverted to original value");
}

} // namespace quorvel

/*
 * Runs the memory cleanup in the background for the interface, publishes memory figures, and keeps
 * the list of programs left out of it. optimizeRam starts a pool worker with a copy of the
 * excluded paths; the worker runs the steps and posts its result back to finish on the GUI thread,
 * which ends the run after a delay and announces what was saved. `running` spans that whole path,
 * while the shared `stop` flag lets abortOptimization end it early. The exceptions live in two
 * forms that must change together: `entries` for order and names, `exception_paths` for lookup and
 * for the worker. Each change is published and then saved.
 */
#include "client/pcboost/ram_optimizer.h"

#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/pcboost/ram_cleanup.h"
#include "client/storage/disk_storage.h"
#include "platform/memory_cleanup.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <utility>

namespace quorvel {

namespace {

// Null before the application exists or while it has no storage; the defaults below then load
// nothing and save nothing.
DiskStorage* disk_storage() {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->diskStorage() : nullptr;
}

// Replaces only the functions left empty. `proc_root` and `finish_delay` are passed through as
// given.
RamOptimizer::Services with_system_defaults(RamOptimizer::Services services) {
    if (!services.make_cleanup) {
        services.make_cleanup = [] { return std::make_unique<RamCleanup>(); };
    }
    if (!services.load_exceptions) {
        services.load_exceptions = [] {
            DiskStorage* storage = disk_storage();
            return storage != nullptr ? storage->ram_optimizer.exceptions_json.get().toString() : QString();
        };
    }
    if (!services.save_exceptions) {
        services.save_exceptions = [](const QString& text) {
            if (DiskStorage* storage = disk_storage()) {
                storage->ram_optimizer.exceptions_json.set(text);
            }
        };
    }
    if (!services.keep_unreadable_exceptions) {
        services.keep_unreadable_exceptions = [] {
            if (DiskStorage* storage = disk_storage()) {
                storage->ram_optimizer.exceptions_json.keep_unreadable();
            }
        };
    }
    return services;
}

template <typename Value, typename Signal>
void update(RamOptimizer* optimizer, Value& stored, Value value, Signal changed) {
    // The member is set before the signal, so a slot that reads the property back sees the new
    // value. An unchanged figure emits nothing, which keeps regular refreshes from redrawing the
    // interface.
    if (stored != value) {
        stored = value;
        emit(optimizer->*changed)(value);
    }
}

// Rounds down: 1,572,864 bytes, one and a half MiB, gives 1.
int mebibytes(std::uint64_t bytes) {
    return static_cast<int>(bytes >> 20);
}

} // namespace

RamOptimizer::RamOptimizer(QObject* parent) : RamOptimizer(Services{}, parent) {
}

RamOptimizer::RamOptimizer(Services optimizer_services, QObject* parent)
    : QObject(parent)
    , services(with_system_defaults(std::move(optimizer_services))) {
    // Signals sent from here come before anyone could connect to this object, so a user of the
    // list has to read its current value first.
    loadExceptions();
}

// Does not wait for a running pass. The worker shares ownership of the cleanup and the stop flag,
// so both outlive this object if need be.
RamOptimizer::~RamOptimizer() = default;

// Made at the first use, because making the default one tries out privileges. The same object then
// serves every pass and measurement.
RamCleanup& RamOptimizer::cleanup() {
    if (!cleanup_object) {
        cleanup_object = services.make_cleanup();
    }
    return *cleanup_object;
}

bool RamOptimizer::isAvailable() {
    return cleanup().available();
}

QString RamOptimizer::missingCapability() {
    return QString::fromStdString(cleanup().missingCapability());
}

std::optional<platform::MemoryStatus> RamOptimizer::memoryStatus() const {
    auto status = platform::read_memory_status(services.proc_root);
    if (!status) {
        log_error("[RamCleanup] Could not get RAM usage: " + (services.proc_root / "meminfo").string());
    }
    return status;
}

// 0 when the figures cannot be read: the saved amount then counts as nothing.
std::uint64_t RamOptimizer::usedMemory() const {
    // The available amount is capped at the total, as the unsigned subtraction would otherwise
    // wrap round to a huge number.
    const auto status = memoryStatus();
    return status ? status->total - std::min(status->available, status->total) : 0;
}

void RamOptimizer::updateStats() {
    const auto status = memoryStatus();
    if (!status) {
        return;
    }
    // Without a usable cleanup no figure is updated, not even the plain memory use, and the
    // properties keep their last values.
    if (!cleanup().available()) {
        log_error("[RamCleanup] Unavailable");
        return;
    }
    const std::uint64_t used = status->total - std::min(status->available, status->total);
    update(this, ram_used, mebibytes(used), &RamOptimizer::ramUsedChanged);
    update(this, ram_total, mebibytes(status->total), &RamOptimizer::ramTotalChanged);
    // Multiplied before dividing, since the integer division would otherwise give 0 for anything
    // below full use. 6 GiB of 16 gives 600 / 16 = 37, rounded down.
    update(this, ram_usage_perc, static_cast<int>(used * 100 / status->total),
           &RamOptimizer::ramUsagePercChanged);
    // Walks the whole process table on the calling thread, so this is the costly part of a
    // refresh.
    const std::uint64_t working_set = cleanup().totalWorkingSetBytes();
    update(this, working_set_size, mebibytes(working_set), &RamOptimizer::workingSetSizeChanged);
    update(this, working_set_perc,
           static_cast<int>(std::min<std::uint64_t>(working_set * 100 / status->total, 100)),
           &RamOptimizer::workingSetSizePercChanged);
    // Uses the percentage set just above, so it has to come after it. With 16 GiB in all, 7 GiB
    // resident is 43 and needs nothing, while 7.5 GiB is 46 and does.
    update(this, optimization_needed, working_set_perc >= 45, &RamOptimizer::ramOptimizationNeededChanged);
}

// True means that a pass was started, not that it worked; the outcome comes later with
// ramOptimizationDone. The call to cleanup() at the top also makes sure `cleanup_object` exists
// before the worker captures it.
bool RamOptimizer::optimizeRam() {
    if (!cleanup().available()) {
        return false;
    }
    if (running) {
        log_warning("[RamCleanup] Already in progress");
        return false;
    }
    // Taken before the worker starts, as the amount saved is the difference from this.
    const std::uint64_t before = usedMemory();
    running = true;
    emit optimizationRunningChanged(true);
    log_info("[RamCleanup] Starting");
    // Clears what an earlier abort left. No worker can still be looking at the flag, because
    // `running` falls only after the previous one has reported back.
    stop->store(false);
    std::unordered_set<std::string> paths;
    {
        // The worker gets its own copy, so it holds no lock during the pass and an exception added
        // meanwhile counts from the next one.
        const std::lock_guard lock(exceptions_lock);
        paths = exception_paths;
    }
    (void)PoolTask::start([cleanup = cleanup_object, stop_flag = stop, paths = std::move(paths),
                           guard = QPointer<RamOptimizer>(this), before] {
        // The worker uses only what it captured, and reaches the optimizer through `guard` alone,
        // which turns null when the optimizer is destroyed.
        bool success = false;
        // The rights the steps need are this worker's for the pass alone.
        cleanup->setPrivileges(true);
        try {
            // Success rests on this step: it is true if at least one process was paged out. The
            // results of the steps after it are not looked at; their errors are logged by the
            // cleanup.
            success = cleanup->trimProcessWorkingSets(paths, stop_flag.get());
            for (bool (RamCleanup::*step)() :
                 {&RamCleanup::trimSystemFileCache, &RamCleanup::flushMemoryLists,
                  &RamCleanup::combineMemoryPages}) {
                // Checked before each step, so a step already begun runs to its end.
                if (stop_flag->load()) {
                    break;
                }
                (*cleanup.*step)();
            }
            // Catches a stop that came during the last step, after the check in the loop.
            success = success && !stop_flag->load();
        } catch (const std::exception& error) {
            log_error(std::string("[RamCleanup] The cleanup failed: ") + error.what());
            success = false;
        }
        // Outside the try block so that it is also reached after a caught failure: the pool's
        // thread may serve other tasks, which must not inherit the privileges.
        cleanup->setPrivileges(false);
        post_to_gui_thread(guard.data(), [guard, success, before] {
            // Checked again on the GUI thread, as the optimizer may have been destroyed while this
            // call waited in the queue.
            if (guard != nullptr) {
                guard->finish(success, before);
            }
        });
    });
    return true;
}

void RamOptimizer::finish(bool success, std::uint64_t before) {
    log_debug("[RamCleanup] Finalizing");
    // `running` stays true during the delay, so a new pass is refused until then. With `this` as
    // the timer's context, the call is dropped if the optimizer is destroyed first.
    QTimer::singleShot(services.finish_delay, this, [this, success, before] {
        running = false;
        emit optimizationRunningChanged(false);
        // An aborted run still announces that it is no longer running, but sends no result. This
        // includes an abort made during the delay.
        if (stop->load()) {
            return;
        }
        const std::uint64_t after = usedMemory();
        // Other programs may have taken more than was freed; that counts as 0 rather than wrapping
        // round. A fall from 9 GiB to 7.5 GiB gives 1536.
        const int saved = mebibytes(after < before ? before - after : 0);
        log_debug("[RamCleanup] Completed: success=" + std::string(success ? "1" : "0") + ", " +
                  std::to_string(saved) + " MB saved");
        emit ramOptimizationDone(success, saved);
    });
}

void RamOptimizer::abortOptimization() {
    // `exchange` returns the former value, so a repeated abort does nothing. `running` is not
    // changed here: it falls in finish, once the worker has really ended.
    if (!running || stop->exchange(true)) {
        return;
    }
    log_debug("[RamCleanup] Stop the running optimization");
}

// Empties and publishes the list before reading the stored one, so should reading throw, nothing
// of the old list remains on show.
void RamOptimizer::loadExceptions() {
    {
        const std::lock_guard lock(exceptions_lock);
        exception_paths.clear();
        entries.clear();
    }
    publishExceptions();
    const QString text = services.load_exceptions();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isArray()) {
        const std::lock_guard lock(exceptions_lock);
        for (const QJsonValue& element : document.array()) {
            const QJsonObject entry = element.toObject();
            const QString path = entry.value(QLatin1String("path")).toString();
            // An element that is not an object, or has no path, is skipped on its own and the
            // others are still read. The name may be missing; publishExceptions then shows the
            // file name.
            if (!element.isObject() || path.isEmpty()) {
                continue;
            }
            entries.push_back({path, entry.value(QLatin1String("name")).toString()});
            exception_paths.insert(path.toStdString());
        }
    } else if (!text.trimmed().isEmpty()) {
        // Blank text is the ordinary case of nothing stored and passes without a warning.
        log_warning("[RamCleanup] invalid exceptions data");
        // The next change writes the list read over it: the user's may be in this text alone.
        try {
            services.keep_unreadable_exceptions();
        } catch (const std::exception& error) {
            // Failing to keep the old text must not stop the loading, which also runs from the
            // constructor.
            log_error(std::string("[RamCleanup] ") + error.what());
        }
    }
    publishExceptions();
}

bool RamOptimizer::addExceptions(const QStringList& exePaths) {
    bool added = false;
    for (const QString& path : exePaths) {
        const std::lock_guard lock(exceptions_lock);
        // The set's answer tells whether the path is new, so a path already listed, or given twice
        // in one call, adds no second entry.
        if (!path.isEmpty() && exception_paths.insert(path.toStdString()).second) {
            // Executables of this system carry no product name.
            entries.push_back({path, QString()});
            added = true;
        }
    }
    // The lock is free by now, so a slot of exceptionsChanged may itself change the list. One
    // signal and one write cover all the paths of the call.
    if (added) {
        publishExceptions();
        saveExceptions();
    }
    return added;
}

bool RamOptimizer::removeExceptions(const QStringList& exePaths) {
    bool removed = false;
    for (const QString& path : exePaths) {
        const std::lock_guard lock(exceptions_lock);
        // The set decides whether the path was listed; unknown paths are ignored and by themselves
        // cause neither a signal nor a write.
        if (exception_paths.erase(path.toStdString()) != 0) {
            const auto found = std::find_if(entries.begin(), entries.end(),
                                            [&path](const Entry& entry) { return entry.path == path; });
            if (found != entries.end()) {
                entries.erase(found);
            }
            removed = true;
        }
    }
    if (removed) {
        publishExceptions();
        saveExceptions();
    }
    return removed;
}

void RamOptimizer::clearExceptions() {
    // Clearing an empty list neither notifies nor writes to storage.
    if (entries.empty()) {
        return;
    }
    {
        const std::lock_guard lock(exceptions_lock);
        exception_paths.clear();
        entries.clear();
    }
    publishExceptions();
    saveExceptions();
}

// Builds the form the interface shows. A missing name is replaced here by the file name, "run.bin"
// for "/opt/game/run.bin", and the icon is an address for the image provider called "icon".
void RamOptimizer::publishExceptions() {
    QJsonArray array;
    for (const Entry& entry : entries) {
        array.append(QJsonObject{
            {QStringLiteral("path"), entry.path},
            {QStringLiteral("name"), entry.name.isEmpty() ? QFileInfo(entry.path).fileName() : entry.name},
            {QStringLiteral("icon"), QStringLiteral("image://icon/") + entry.path},
        });
    }
    published = array;
    emit exceptionsChanged(published);
}

// Writes the array of objects that loadExceptions reads. The name is stored as it is, even when
// empty, so the file name shown in its place does not become a stored name.
void RamOptimizer::saveExceptions() {
    QJsonArray array;
    for (const Entry& entry : entries) {
        array.append(QJsonObject{{QStringLiteral("path"), entry.path}, {QStringLiteral("name"), entry.name}});
    }
    services.save_exceptions(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

} // namespace quorvel

#include "moc_ram_optimizer.cpp"

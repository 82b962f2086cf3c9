/*
 * Samples processor, graphics and memory figures on a background thread and shows them as
 * properties on the GUI thread. The constructor decides whether monitoring is possible at all;
 * after that, counted start() and stop() calls launch and join the one sampling thread. That
 * thread reads the hardware names, then loops over sample() and publish(), which posts a snapshot
 * to the GUI thread, where store() signals the values that changed. The running flag is guarded by
 * the mutex and paired with the wake condition, while the overlay supplies the process whose
 * graphics load is followed.
 */
#include "client/pcboost/sys_mon_controller.h"

#include "client/app/gui_thread.h"
#include "client/app/log_format.h"
#include "client/app/pdh_query.h"
#include "client/app/quorvel_app.h"
#include "client/app/system_info.h"
#include "client/app/wmi_client.h"
#include "client/pcboost/game_overlay.h"
#include "client/pcboost/windows_tweaks.h"
#include "client/storage/disk_storage.h"
#include "platform/gpu_clock.h"
#include "platform/memory_cleanup.h"

#include <QMetaProperty>

#include <cmath>
#include <numeric>
#include <utility>

namespace quorvel {

namespace {

DiskStorage* monitor_storage() {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->diskStorage() : nullptr;
}

// Fills in each service the caller left empty and keeps the ones that were given. The lambdas copy
// the root paths, so they don't depend on this structure after it is moved.
SysMonController::Services with_system_defaults(SysMonController::Services services) {
    if (!services.perf_counters_disabled) {
        services.perf_counters_disabled = [] { return is_perf_counters_disabled(); };
    }
    if (!services.virtual_machine) {
        services.virtual_machine = [] { return is_virtual_machine() != vm_none; };
    }
    if (!services.cpu_name) {
        services.cpu_name = [root = services.proc_root] { return platform::cpu_model_name(root); };
    }
    if (!services.graphics_adapters) {
        services.graphics_adapters = [root = services.sys_root] { return platform::graphics_adapters(root); };
    }
    if (!services.fallback_gpu_name) {
        // Asked only when the first adapter is called just "GPU"; see readGpuName().
        services.fallback_gpu_name = [] {
            WmiClient client(u"ROOT\\CIMV2");
            return QString::fromStdU16String(
                       client.query_string_ascii(
                           "SELECT Name FROM WIN32_VideoController WHERE VideoModeDescription IS NOT NULL",
                           u"Name"))
                .toStdString();
        };
    }
    if (!services.ram_name) {
        services.ram_name = [root = services.sys_root] { return platform::memory_module_name(root); };
    }
    if (!services.counters) {
        services.counters = std::make_shared<platform::DrmEngineCounters>(services.proc_root);
    }
    if (!services.load_enabled) {
        // Without an application or its storage the monitor reads as disabled, and saving the
        // switch does nothing.
        services.load_enabled = [] {
            DiskStorage* storage = monitor_storage();
            return storage != nullptr && storage->sys_monitor.is_enabled.get().toBool();
        };
    }
    if (!services.save_enabled) {
        services.save_enabled = [](bool enabled) {
            if (DiskStorage* storage = monitor_storage()) {
                storage->sys_monitor.is_enabled.set(enabled);
            }
        };
    }
    if (services.overlay == nullptr) {
        if (const QuorvelApp* app = QuorvelApp::instance()) {
            services.overlay = app->gameOverlay();
        }
    }
    return services;
}

void monitor_warn(const std::string& text) {
    if (logging_enabled()) {
        log_warning(text);
    }
}

void monitor_debug(const std::string& text) {
    if (logging_enabled()) {
        log_debug(text);
    }
}

// Process 0 stands for no particular process and selects all GPU engines. Any other one narrows
// the path to its 3D engines: 42 gives an instance pattern of pid_42_*engtype_3D.
std::u16string gpu_counter_path(std::uint32_t pid) {
    if (pid == 0) {
        return u"\\GPU Engine(*)\\Utilization Percentage";
    }
    return u"\\GPU Engine(pid_" + QString::number(pid).toStdU16String() +
           u"_*engtype_3D)\\Utilization Percentage";
}

// The shift divides by 1048576 and drops the fraction, so 3670016 bytes (3.5 MiB) become 3.
int monitor_mebibytes(std::uint64_t bytes) {
    return static_cast<int>(bytes >> 20U);
}

} // namespace

// Writes the value before signalling, so a slot that reads the property sees the new one. An equal
// value raises no signal.
template <typename Value, typename Signal>
void SysMonController::store(Value& stored, const Value& value, Signal changed) {
    if (stored != value) {
        stored = value;
        emit(this->*changed)(value);
    }
}

SysMonController::SysMonController(QObject* parent) : SysMonController(Services{}, parent) {
}

// Runs the availability checks in turn and returns at the first that fails, leaving the overlay
// unconnected. Members are initialised in declaration order, so services must be declared before
// pdh, which takes its counters from the filled-in set.
SysMonController::SysMonController(Services monitor_services, QObject* parent)
    : QObject(parent)
    , services(with_system_defaults(std::move(monitor_services)))
    , pdh(std::make_unique<PdhQuery>(services.counters)) {
    if (services.perf_counters_disabled()) {
        monitor_warn("[SystemMonitor] Not available, because performance counters are disabled");
        makeUnavailable();
        return;
    }
    bool virtual_machine = false;
    try {
        virtual_machine = services.virtual_machine();
    } catch (const std::exception&) {
        // A check that cannot tell counts as no virtual machine.
    }
    if (virtual_machine) {
        monitor_warn("[SystemMonitor] Not available, because virtual machine detected");
        makeUnavailable();
        return;
    }
    const QString name = readCpuName();
    if (name.isEmpty()) {
        monitor_warn(
            "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)");
        makeUnavailable();
        return;
    }
    store(cpu_name, name, &SysMonController::cpuNameChanged);
    connectOverlay(services.overlay);
}

SysMonController::~SysMonController() {
    if (available_) {
        // The sampling thread uses this object's members, so it has to be joined before they are
        // destroyed. An unavailable monitor never started one.
        stopSampling(true);
    }
}

void SysMonController::makeUnavailable() {
    if (available_) {
        available_ = false;
        emit availableChanged(false);
    }
}

void SysMonController::connectOverlay(GameOverlay* overlay) {
    if (overlay == nullptr) {
        return;
    }
    connect(overlay, &GameOverlay::show, this, &SysMonController::showOverlay);
    connect(overlay, &GameOverlay::hide, this, &SysMonController::hideOverlay);
    connect(overlay, &GameOverlay::appPingChanged, this,
            [this](int value) { store(overlay_ping, value, &SysMonController::overlayPingChanged); });
    connect(overlay, &GameOverlay::screenXChanged, this,
            [this](int value) { store(overlay_screen_x, value, &SysMonController::overlayScreenXChanged); });
    connect(overlay, &GameOverlay::screenYChanged, this,
            [this](int value) { store(overlay_screen_y, value, &SysMonController::overlayScreenYChanged); });
    // Only records the wish: the sampling thread compares it with the tracked process after each
    // wait and switches counters itself.
    connect(overlay, &GameOverlay::appPidChanged, this,
            [this](std::uint32_t value) { requested_pid = value; });
    // The signals report changes only, so the overlay's present values are read once here.
    requested_pid = overlay->appPid();
    store(overlay_screen_x, overlay->screenX(), &SysMonController::overlayScreenXChanged);
    store(overlay_screen_y, overlay->screenY(), &SysMonController::overlayScreenYChanged);
}

bool SysMonController::enabled() const {
    return services.load_enabled();
}

void SysMonController::setEnabled(bool val) {
    try {
        services.save_enabled(val);
    } catch (const std::exception&) {
        // The settings database has logged why it refused; the switch reads as stored.
    }
    // Sampling ends whatever the new value: the views start it again when they want figures.
    if (start_count > 0) {
        // Forced, so it drops all outstanding starts at once, however many views hold one.
        stopSampling(true);
    }
    emit enabledChanged(val);
}

void SysMonController::resetEnabled() {
    // A switch that is already off is left alone, so no change is signalled and nothing is saved.
    if (enabled()) {
        const int index = metaObject()->indexOfProperty("enabled");
        metaObject()->property(index).write(this, false);
    }
}

// Only the first counted start launches the thread; later ones raise the count. Calls made while
// unavailable or disabled are not counted.
void SysMonController::start() {
    if (!available_) {
        return;
    }
    if (!enabled()) {
        monitor_debug("[SystemMonitor] Won't be started because it's disabled");
        return;
    }
    if (start_count == 0) {
        {
            // Set before the thread exists, because the loop tests it and would otherwise end
            // before its first sample.
            const std::lock_guard lock(mutex);
            running = true;
        }
        // A thread that ended by itself (tracking failed) is joined before the next one starts.
        if (sampler.joinable()) {
            // Assigning to a std::thread that is still joinable terminates the program.
            sampler.join();
        }
        sampler = std::thread([this] { samplingLoop(); });
        monitor_debug("[SystemMonitor] started");
    }
    // Counted last: if creating the thread throws, the count stays 0 and the next start() tries
    // again.
    ++start_count;
}

void SysMonController::stop() {
    stopSampling(false);
}

// After two starts, the first plain stop lowers the count from 2 to 1 and returns; the second
// reaches 0 and ends the thread. A forced stop goes straight to 0.
void SysMonController::stopSampling(bool force) {
    if (start_count <= 0) {
        return;
    }
    if (force) {
        start_count = 0;
    } else if (--start_count > 0) {
        return;
    }
    {
        // Changing the flag under the mutex keeps the loop from missing the wake-up between
        // testing the flag and going to sleep.
        const std::lock_guard lock(mutex);
        running = false;
    }
    wake.notify_all();
    monitor_debug("[SystemMonitor] stopping...");
    if (sampler.joinable()) {
        // Blocks the caller until a sample in progress is finished and published. The mutex must
        // be free here, since the loop takes it again before it can end.
        sampler.join();
    }
    sampler = std::thread();
    monitor_debug("[SystemMonitor] stopped");
}

// An empty result makes the constructor mark the monitor unavailable. Both spellings of the
// placeholder count as no name.
QString SysMonController::readCpuName() const {
    const QString name = QString::fromStdString(services.cpu_name()).trimmed();
    if (name.isEmpty()) {
        monitor_warn("[SystemMonitor] Could not get the cpu name: no model name");
        return {};
    }
    if (name == QLatin1String("UNKNOWN_CPU") || name == QLatin1String("UNKOWN_CPU")) {
        return {};
    }
    return name;
}

// Logs each adapter but names only the first; an empty list gives an empty name.
QString SysMonController::readGpuName(const std::vector<platform::GraphicsAdapter>& adapters) const {
    QString result;
    for (std::size_t index = 0; index < adapters.size(); ++index) {
        const auto& adapter = adapters[index];
        if (logging_enabled()) {
            log_debug_fmt(log_format("[SystemMonitor] Gpu #%1%: %2% (%3% / %4%)") % index % adapter.name %
                          adapter.vendor % adapter.id);
        }
        if (index == 0) {
            result = QString::fromStdString(adapter.name);
        }
    }
    result = result.trimmed();
    if (result == QLatin1String("GPU")) {
        try {
            // If the query throws, the assignment doesn't happen and the result stays "GPU".
            result = QString::fromStdString(services.fallback_gpu_name());
        } catch (const std::exception&) {
            monitor_warn("[SystemMonitor] GPU name is unavailable");
        }
    }
    return result;
}

// Runs at the start of each sampling thread. The card list is rebuilt every time, because sample()
// uses it to choose the graphics clock.
void SysMonController::readHardwareNames(Snapshot& snapshot) {
    const auto adapters = services.graphics_adapters();
    adapter_cards.clear();
    for (const auto& adapter : adapters) {
        adapter_cards.push_back(adapter.id);
    }
    if (const QString name = readGpuName(adapters); !name.isEmpty()) {
        snapshot.gpu_name = name;
    }
    // The memory name is asked for once in this object's life, whether that succeeds or not.
    if (ram_name_read || ram_name_unavailable) {
        return;
    }
    if (const auto name = services.ram_name()) {
        ram_name_read = true;
        snapshot.ram_name = QString::fromStdString(*name);
    } else {
        monitor_warn("[SystemMonitor] some RAM information is unavailable");
        ram_name_unavailable = true;
    }
}

bool SysMonController::trackProcess(std::uint32_t pid) {
    // Without a frame-rate source here, following a process cannot fail: only its GPU counter
    // may be missing.
    tracked_pid = pid;
    // A counter of 0 means there is none: sample() then skips the graphics load, and nothing is
    // removed later.
    gpu_counter = pdh->add_counter(gpu_counter_path(pid));
    if (gpu_counter != 0) {
        monitor_debug("[SystemMonitor] counter gpu utilization enabled.");
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[SystemMonitor] now monitoring PID %1%") % pid);
    }
    return true;
}

// Adds up the engines' shares, caps the sum at 100 and rounds: 30.4 and 12.3 give 43, while 80 and
// 45 give 100. No values means no figure, which is different from 0.
std::optional<int> SysMonController::gpu_usage_of(const std::vector<double>& values) {
    if (values.empty()) {
        return std::nullopt;
    }
    const double sum = std::min(std::accumulate(values.begin(), values.end(), 0.0), 100.0);
    return static_cast<int>(std::round(sum));
}

// Fills in what can be read now; a figure left empty keeps its last shown value in publish().
void SysMonController::sample(Snapshot& snapshot) {
    if (const auto times = platform::cpu_times(services.proc_root)) {
        // The first sample of a run has nothing to compare with, so it only stores the times and
        // the usage appears from the second one on.
        if (previous_cpu_times) {
            snapshot.cpu_usage = platform::cpu_usage_percent(*previous_cpu_times, *times);
        }
        previous_cpu_times = times;
    }
    snapshot.cpu_freq = platform::cpu_frequency_mhz(services.sys_root);
    // The game's adapter where it draws on one of them, else the first whose driver names its
    // clock; a driver that names none, or a file that cannot be read, shows 0.
    snapshot.gpu_freq =
        platform::shown_gpu_clock_mhz(adapter_cards, tracked_pid, services.proc_root, services.sys_root)
            .value_or(0);
    if (const auto memory = platform::read_memory_status(services.proc_root)) {
        // The inner minimum keeps the unsigned subtraction from wrapping if more is reported
        // available than the total.
        const std::uint64_t used = memory->total - std::min(memory->available, memory->total);
        // Adding half the total rounds to the nearest percent: with 16000 in total and 10200 used,
        // 1028000 / 16000 gives 64 for an exact 63.75.
        snapshot.ram_usage = static_cast<int>((used * 100 + memory->total / 2) / memory->total);
        snapshot.ram_total = monitor_mebibytes(memory->total);
        snapshot.ram_used = monitor_mebibytes(used);
    }
    if (gpu_counter != 0) {
        try {
            snapshot.gpu_usage = gpu_usage_of(pdh->collect(
                gpu_counter, platform::counter_format_double | platform::counter_format_no_cap_100));
        } catch (const std::exception&) {
            // A collection that fails (the first of a counter has nothing to compare with) leaves
            // the figure as it was for this sample.
        }
    }
}

// Body of the sampling thread. The names are published first, so they appear without waiting for
// the measurements.
void SysMonController::samplingLoop() {
    // The processor's share is measured between two samples of this thread, not since the last run.
    previous_cpu_times.reset();
    Snapshot names;
    readHardwareNames(names);
    publish(names);
    if (!trackProcess(requested_pid)) {
        return;
    }
    std::unique_lock lock(mutex);
    while (running) {
        // Reading the figures can take a while, so the lock is released to let stopSampling()
        // clear the flag meanwhile.
        lock.unlock();
        Snapshot snapshot;
        sample(snapshot);
        publish(snapshot);
        lock.lock();
        // Counted from the end of the sample, so the time between samples is the interval plus the
        // time the reading took.
        const auto deadline = std::chrono::steady_clock::now() + services.sample_interval;
        // The condition ends the wait early on a stop, and also covers a stop that came during the
        // sample, before this thread was waiting.
        wake.wait_until(lock, deadline, [this] { return !running; });
        if (!running) {
            break;
        }
        // The request is copied once, so the comparison and the switch use the same process even
        // if it changes again. The old counter is removed before its handle is overwritten.
        if (const std::uint32_t requested = requested_pid; requested != tracked_pid) {
            if (gpu_counter != 0) {
                pdh->remove_counter(gpu_counter);
                gpu_counter = 0;
            }
            if (!trackProcess(requested)) {
                return;
            }
        }
    }
    // Both ways out of the loop arrive here holding the lock.
    lock.unlock();
    // The next run adds its own counter, so this one must not stay in the query.
    if (gpu_counter != 0) {
        pdh->remove_counter(gpu_counter);
        gpu_counter = 0;
    }
}

void SysMonController::publish(const Snapshot& snapshot) {
    // The snapshot is captured by value because the sampling thread's own goes out of scope before
    // this runs. The shown values are changed only in here, on the GUI thread.
    post_to_gui_thread(this, [this, snapshot] {
        if (snapshot.gpu_name) {
            store(gpu_name, *snapshot.gpu_name, &SysMonController::gpuNameChanged);
        }
        if (snapshot.ram_name) {
            store(ram_name, *snapshot.ram_name, &SysMonController::ramNameChanged);
        }
        // An empty figure leaves the stored one untouched, while a real 0 is stored and shown.
        const auto set = [this](int& stored, const std::optional<int>& value, auto changed) {
            if (value) {
                store(stored, *value, changed);
            }
        };
        set(cpu_usage, snapshot.cpu_usage, &SysMonController::cpuUsageChanged);
        set(cpu_freq, snapshot.cpu_freq, &SysMonController::cpuFreqChanged);
        set(gpu_usage, snapshot.gpu_usage, &SysMonController::gpuUsageChanged);
        set(gpu_freq, snapshot.gpu_freq, &SysMonController::gpuFreqChanged);
        set(ram_usage, snapshot.ram_usage, &SysMonController::ramUsageChanged);
        set(ram_total, snapshot.ram_total, &SysMonController::ramTotalChanged);
        set(ram_used, snapshot.ram_used, &SysMonController::ramUsedChanged);
    });
}

} // namespace quorvel

#include "moc_sys_mon_controller.cpp"

// The engine itself: construction, the switches and the spike window.
#include "client/shaper/traffic_shaper.h"

#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/platform_text.h"
#include "client/app/quorvel_app.h"
#include "client/proxy/driver_detection.h"
#include "client/shaper/shaper_settings.h"
#include "client/storage/disk_storage.h"
#include "platform/processes.h"

#include <QPointer>

namespace quorvel {

namespace {

constexpr std::chrono::seconds spike_window{10};

TrafficShaperEnvironment application_environment() {
    TrafficShaperEnvironment environment;
    QuorvelApp* application = QuorvelApp::instance();
    if (application == nullptr) {
        return environment;
    }
    if (application->diskStorage() != nullptr) {
        environment.settings = &application->diskStorage()->traffic_shaper;
    }
    if (const auto& base = application->clientBase(); base && base->io_context()) {
        environment.make_timer = [context = base->io_context()] { return make_deadline_timer(*context); };
    }
    environment.divert_driver = [application = QPointer<QuorvelApp>(application)]() {
        return application ? application->selectDivertDriver() : std::nullopt;
    };
    environment.drweb_present = [] {
        detect_conflicting_drivers();
        return is_drweb_filter_detected();
    };
    return environment;
}

} // namespace

TrafficShaper::TrafficShaper(QObject* parent) : TrafficShaper(application_environment(), parent) {
}

TrafficShaper::TrafficShaper(TrafficShaperEnvironment environment_, QObject* parent)
    : QObject(parent)
    , environment(std::move(environment_))
    , systemDrive(environment.systemDrive)
    , processTable(environment.processes ? environment.processes
                                         : std::make_shared<const platform::ProcessTable>()) {
    qRegisterMetaType<ShapingRule>("ShapingRule");
    if (environment.make_timer) {
        temporaryTimer = environment.make_timer();
    }
    if (const auto* settings = environment.settings) {
        onlyOnSlowFlag.store(read_flag(settings->is_allowed_enable_temporary));
        enabled.store(read_flag(settings->is_enabled));
        downloadLimitKbps.store(stored_to_kbps(settings->downstream_limit));
        uploadLimitKbps.store(stored_to_kbps(settings->upstream_limit));
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[TrafficShaper] Enabled=%1%, DL=%2% kbps, UL=%3% kbps - only_on_slow=%4%") %
                      (enabled.load() ? 1 : 0) % downloadLimitKbps.load() % uploadLimitKbps.load() %
                      (onlyOnSlowFlag.load() ? 1 : 0));
    }
    loadRules();
    loadExceptions();
    lastPidPurge = std::chrono::steady_clock::now();
}

TrafficShaper::~TrafficShaper() {
    // First, so that no end of a spike window runs into the members going away.
    temporaryTimer.reset();
}

bool TrafficShaper::isShapingActive() const {
    if (!enabled.load() || (downloadLimitKbps.load() == 0 && uploadLimitKbps.load() == 0)) {
        return false;
    }
    return onlyOnSlowFlag.load() ? temporaryActive.load() : true;
}

bool TrafficShaper::setEnabled(bool on) {
    const auto driver = environment.divert_driver ? environment.divert_driver() : std::nullopt;
    if (driver == DivertDriver::packet_filter) {
        log_debug("TrafficShaper is disabled for the packet filter");
        return false;
    }
    if (on && environment.drweb_present && environment.drweb_present()) {
        log_debug("[TrafficShaper] Cannot enable because of Dr.Web conflict");
        return false;
    }
    if (enabled.load() == on) {
        return on;
    }
    // Before the switch is seen: a flow bound meanwhile finds the queues its rule hangs under.
    if (auto* control = flowControl.load(); on && control != nullptr && globalHandle.load() == 0) {
        (void)buildTree(*control);
    }
    if (enabled.exchange(on) == on) {
        return on;
    }
    if (environment.settings != nullptr) {
        store_setting(environment.settings->is_enabled, on);
    }
    log_info(on ? "[TrafficShaper] Enabled" : "[TrafficShaper] Disabled");
    if (on) {
        const bool active = isShapingActive();
        {
            const std::lock_guard lock(classesMutex);
            for (const auto& shaping_class : std::as_const(classes)) {
                for (const auto& flow : shaping_class->flows) {
                    attachFlow(flow.endpointId, flow.isTcp, *shaping_class,
                               unshapedFlows.contains(flow) || isExcepted(flow, *shaping_class), active);
                }
            }
        }
        updateLimits();
    } else {
        {
            const std::lock_guard lock(classesMutex);
            for (const auto& shaping_class : std::as_const(classes)) {
                for (const auto& flow : shaping_class->flows) {
                    checkNfStatus(attachTo(flow.endpointId, flow.isTcp, 0),
                                  flow.isTcp ? "reset TCP flow control" : "reset UDP flow control",
                                  flow.endpointId);
                }
                deleteClassHandles(*shaping_class);
            }
        }
        // Nothing of the shaper stays on the network devices while it is off; the classes and
        // their flows stay, to be attached again when the switch comes back on.
        removeTree();
    }
    emit classes_stats_reset();
    if (on) {
        blockingMayHaveChanged();
    }
    return on;
}

void TrafficShaper::setBlockingWatcher(std::function<void()> watcher) {
    const std::lock_guard lock(blockingWatcherMutex);
    blockingWatcher = std::move(watcher);
}

void TrafficShaper::blockingMayHaveChanged() {
    const std::lock_guard lock(blockingWatcherMutex);
    if (blockingWatcher) {
        blockingWatcher();
    }
}

void TrafficShaper::setBackendNote(const QString& text) {
    if (note == text && noteSource == nullptr) {
        return;
    }
    note = text;
    noteSource = nullptr;
    if (!text.isEmpty()) {
        log_info("[TrafficShaper] " + text.toStdString());
    }
    emit backendNoteChanged(backendNote());
}

void TrafficShaper::setBackendNote(const char* source, const QString& detail) {
    if (noteSource == source && note == detail) {
        return;
    }
    noteSource = source;
    note = detail;
    const QString written = QString::fromUtf8(source);
    log_info("[TrafficShaper] " +
             (written.contains(QStringLiteral("%1")) ? written.arg(detail) : written).toStdString());
    emit backendNoteChanged(backendNote());
}

QString TrafficShaper::backendNote() const {
    if (noteSource == nullptr) {
        return note;
    }
    const QString translated = tr(noteSource);
    return translated.contains(QStringLiteral("%1")) ? translated.arg(shown_platform_text(note.toStdString()))
                                                     : translated;
}

void TrafficShaper::setDownloadLimit(std::uint64_t kbps) {
    setLimit(downloadLimitKbps, &TrafficShaperSettings::downstream_limit, kbps,
             "[TrafficShaper] Download speed limit: %1% kbps");
}

void TrafficShaper::setUploadLimit(std::uint64_t kbps) {
    setLimit(uploadLimitKbps, &TrafficShaperSettings::upstream_limit, kbps,
             "[TrafficShaper] Upload speed limit: %1% kbps");
}

void TrafficShaper::setLimit(std::atomic<std::uint64_t>& limit, Setting TrafficShaperSettings::*setting,
                             std::uint64_t kbps, const char* log_line) {
    if (limit.exchange(kbps) == kbps) {
        return;
    }
    if (environment.settings != nullptr) {
        store_setting(environment.settings->*setting, kbps_to_stored(kbps));
    }
    updateLimits();
    log_debug_fmt(log_format(log_line) % kbps);
}

void TrafficShaper::setOnlyOnSlow(bool on) {
    if (onlyOnSlowFlag.exchange(on) == on) {
        return;
    }
    if (environment.settings != nullptr) {
        store_setting(environment.settings->is_allowed_enable_temporary, on);
    }
    log_info_fmt(log_format("[TrafficShaper] Only shape on slow proxy: %1%") % (on ? 1 : 0));
    // A window that is open already shapes at once.
    temporaryActive.store(on && hasPingSpikes.load());
    updateLimits();
}

void TrafficShaper::enableTemporarily() {
    if (!hasPingSpikes.exchange(true)) {
        emit hasPingSpikesChanged(true);
    }
    if (temporaryTimer) {
        // Each spike restarts a full window.
        temporaryTimer->wait_until(
            environment.now() + spike_window,
            [this](const boost::system::error_code& error) { onTemporaryTimer(error); });
    }
    if (!onlyOnSlowFlag.load()) {
        return;
    }
    if (temporaryActive.exchange(true)) {
        return;
    }
    updateLimits();
    log_debug("[TrafficShaper] Enabled temporary");
}

void TrafficShaper::onTemporaryTimer(const boost::system::error_code& error) {
    if (error) {
        return;
    }
    if (hasPingSpikes.exchange(false)) {
        emit hasPingSpikesChanged(false);
    }
    if (!temporaryActive.exchange(false)) {
        return;
    }
    updateLimits();
    log_debug("[TrafficShaper] Disabled temporary");
}

} // namespace quorvel

#include "moc_traffic_shaper.cpp"

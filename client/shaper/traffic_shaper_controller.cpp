/*
 * Joins the shaper page's properties to the engine, the stored settings and the host's view of the
 * machine. Construction builds the rule models, reads the exceptions and runs reload, which brings
 * engine and controller into line; the host triggers reload again when an engine is loaded.
 * Limits, bandwidths and notes are copied into fields, while the on/off switches are read from the
 * engine at each call. The engine may be absent, in which case switches read as off and setting
 * them does nothing.
 */
#include "client/shaper/traffic_shaper_controller.h"

#include "client/app/language_change_watch.h"
#include "client/app/platform_text.h"
#include "client/shaper/changed_value.h"
#include "client/shaper/shaper_settings.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_filter_model.h"
#include "client/shaper/traffic_shaper_model.h"
#include "client/storage/settings_catalogue.h"

#include <QMetaProperty>

namespace quorvel {

namespace {

// Sets a property through the meta-object, as a view would.
void write_property(QObject* object, const char* name, const QVariant& value) {
    // The write goes through the property's WRITE function, so "enabled" ends in setEnabled with
    // its checks and signal. A name that is not a property gives an invalid QMetaProperty, whose
    // write just fails.
    const QMetaObject* meta = object->metaObject();
    meta->property(meta->indexOfProperty(name)).write(object, value);
}

} // namespace

TrafficShaperController::TrafficShaperController(QObject* parent)
    : TrafficShaperController(TrafficShaperHost::application(), parent) {
}

TrafficShaperController::TrafficShaperController(TrafficShaperHost host_, QObject* parent)
    : QObject(parent)
    , host(std::move(host_)) {
    rules = new TrafficShaperModel(host, this);
    filter = new TrafficShaperFilterModel(rules);
    // Must come before reload, which hands exceptionList to the engine; the other way round an
    // engine already present would start with an empty list.
    loadExceptions();
    reload();
    host.onEngineLoaded(this, [this] { reload(); });
    host.onDivertDriverChanged(this, [this] { emit hasDrWebConflictChanged(hasDrWebConflict()); });
    host.onCaptureChanged(this, [this] { emit canShapeChanged(); });
    // The notes are kept in the words they were written in: each language change reads them anew.
    new LanguageChangeWatch(this, [this] {
        updateShapingNote(host.engine());
        emit canShapeChanged();
    });
}

bool TrafficShaperController::canShape() const {
    return host.shapingRefusal().isEmpty();
}

QString TrafficShaperController::unavailableReason() const {
    const QString why = host.shapingRefusal();
    if (why.isEmpty()) {
        return {};
    }
    // The platform's words are a clause; on the page they stand as a sentence of their own.
    QString shown = shown_platform_text(why.toStdString());
    shown[0] = shown[0].toUpper();
    return shown;
}

void TrafficShaperController::recheck() {
    // A shaper that can already work is left alone; only a standing refusal is worth asking about
    // again.
    if (!canShape()) {
        host.recheck();
    }
}

TrafficShaperController::~TrafficShaperController() = default;

QObject* TrafficShaperController::model() const {
    return filter;
}

// Runs at construction and again for each loaded engine, so all that it does must bear repeating.
// Without an engine the fields keep their last values.
void TrafficShaperController::reload() {
    const auto engine = host.engine();
    if (!engine) {
        return;
    }
    engine->setExceptions(shaper_exception_paths(exceptionList));
    std::uint64_t stamp = 0;
    if (host.settings != nullptr) {
        stamp = host.settings->limits_tstamp.get().toULongLong();
    }
    // Limits never set: the shaper would limit to nothing, so it waits until they are.
    if (stamp == 0) {
        // Also reached when there are no settings, since stamp then keeps its initial 0.
        engine->setEnabled(false);
    }
    setLimitsTimestamp(stamp);
    setLimitsOrigin(host.settings != nullptr && read_flag(host.settings->limits_from_speedtest));
    setHasPingSpikes(engine->hasPingSpikesValue());
    // Reloading the same engine must not connect its signals twice, or each change would be
    // handled twice. The QPointer turns null when the old engine is destroyed, and Qt has dropped
    // its connections by then.
    if (spikeSource != engine.get()) {
        if (spikeSource) {
            // Drops both connections made below, the lambda's too, because this is its context
            // object.
            disconnect(spikeSource, nullptr, this, nullptr);
        }
        spikeSource = engine.get();
        connect(engine.get(), &TrafficShaper::hasPingSpikesChanged, this,
                &TrafficShaperController::setHasPingSpikes);
        // The Linux backend learns whether it can shape only once the shaper is switched on.
        connect(engine.get(), &TrafficShaper::backendNoteChanged, this,
                [this] { updateShapingNote(host.engine()); });
    }
    // Limits come from the engine, bandwidths from the settings; without settings the bandwidths
    // stay as they are.
    setDownloadLimitValue(engine->downloadLimit());
    setUploadLimitValue(engine->uploadLimit());
    if (host.settings != nullptr) {
        set_changed(dlBandwidth, host.settings->dl_bandwidth.get().toULongLong(), this,
                    &TrafficShaperController::downloadBandwidthChanged);
        set_changed(ulBandwidth, host.settings->ul_bandwidth.get().toULongLong(), this,
                    &TrafficShaperController::uploadBandwidthChanged);
    }
    // The rule model lives as long as the controller while engines come and go, so it is connected
    // once; otherwise each reload would add another call per speed change.
    if (!peaksConnected) {
        peaksConnected = true;
        connect(rules, &TrafficShaperModel::totDownloadSpeedChanged, this,
                &TrafficShaperController::raiseDownloadBandwidth);
        connect(rules, &TrafficShaperModel::totUploadSpeedChanged, this,
                &TrafficShaperController::raiseUploadBandwidth);
    }
    updateShapingNote(engine);
}

void TrafficShaperController::setHasPingSpikes(bool value) {
    set_changed(pingSpikes, value, this, &TrafficShaperController::hasPingSpikesChanged);
}

// A null engine clears the note, so no text is left over from an earlier one.
void TrafficShaperController::updateShapingNote(const std::shared_ptr<TrafficShaper>& engine) {
    set_changed(note, engine ? host.backendNote(*engine) : QString(), this,
                &TrafficShaperController::shapingNoteChanged);
}

bool TrafficShaperController::enabled() const {
    const auto engine = host.engine();
    return engine && engine->isEnabled();
}

void TrafficShaperController::setEnabled(bool val) {
    const auto engine = host.engine();
    if (!engine) {
        return;
    }
    // Nothing would be shaped: the switch stays off rather than claim otherwise.
    if (val && !canShape()) {
        // Sent although nothing changed here: a view that has already flipped its switch needs the
        // signal to flip it back.
        emit enabledChanged(false);
        return;
    }
    // The engine answers false when it refuses to switch on; the views fall back to off.
    const bool answer = engine->setEnabled(val);
    // Read after the switch, as switching on is what can change the backend's note.
    updateShapingNote(engine);
    emit enabledChanged(answer);
}

// Acts only when the shaper is on, so a reset while it is off sends no signal.
void TrafficShaperController::resetEnabled() {
    if (enabled()) {
        write_property(this, "enabled", false);
    }
}

bool TrafficShaperController::throttleOnSlow() const {
    const auto engine = host.engine();
    return engine && engine->onlyOnSlow();
}

void TrafficShaperController::setThrottleOnSlow(bool val) {
    const auto engine = host.engine();
    if (!engine) {
        return;
    }
    engine->setOnlyOnSlow(val);
    emit throttleOnSlowChanged(val);
}

void TrafficShaperController::resetThrottleOnSlow() {
    if (throttleOnSlow()) {
        write_property(this, "throttleOnSlow", false);
    }
}

bool TrafficShaperController::newFeatureAvailable() const {
    // The setting holds the reverse of the property: 1 is stored once the feature is no longer
    // new. Without settings the feature reads as new.
    return host.settings == nullptr || !read_flag(host.settings->new_feature_id);
}

void TrafficShaperController::setNewFeatureAvailable(bool val) {
    if (host.settings != nullptr) {
        store_setting(host.settings->new_feature_id, val ? 0 : 1);
    }
    emit newFeatureAvailableChanged(val);
}

// The reset value is false, so resetting marks the feature as seen.
void TrafficShaperController::resetNewFeatureAvailable() {
    if (newFeatureAvailable()) {
        write_property(this, "newFeatureAvailable", false);
    }
}

bool TrafficShaperController::hasDrWebConflict() const {
    // Both must hold, and detection is asked for only with the flow_filter driver. The constructor
    // announces this value again when the driver changes.
    return host.divertDriver() == DivertDriver::flow_filter && host.drwebDetected();
}

void TrafficShaperController::startProcessMonitor() {
    rules->startMonitor();
}

void TrafficShaperController::stopProcessMonitor() {
    rules->stopMonitor();
}

} // namespace quorvel

#include "moc_traffic_shaper_controller.cpp"

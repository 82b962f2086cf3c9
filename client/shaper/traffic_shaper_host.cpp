#include "client/shaper/traffic_shaper_host.h"

#include "client/app/processes.h"
#include "client/app/quorvel_app.h"
#include "client/diagnostics/speedtest.h"
#include "client/proxy/driver_detection.h"
#include "client/storage/disk_storage.h"
#include "platform/processes.h"

#include <QPointer>

namespace quorvel {

TrafficShaperHost TrafficShaperHost::application() {
    TrafficShaperHost host;
    host.ownPid = platform::current_process_id();
    host.windowTitle = [](std::uint32_t pid) { return QString::fromStdU16String(process_window_title(pid)); };
    host.drwebDetected = [] {
        detect_conflicting_drivers();
        return is_drweb_filter_detected();
    };
    host.makeSpeedtest = [](QObject* parent) { return new Speedtest(true, true, false, parent); };
    host.backendNote = [](const TrafficShaper& engine) { return engine.backendNote(); };
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        return host;
    }
    const QPointer<QuorvelApp> guarded(app);
    host.engine = [guarded] {
        return guarded ? guarded->sharedTrafficShaper() : std::shared_ptr<TrafficShaper>();
    };
    host.onEngineLoaded = [guarded](QObject* context, std::function<void()> handler) {
        if (guarded) {
            QObject::connect(guarded, &QuorvelApp::trafficShaperLoaded, context, std::move(handler));
        }
    };
    host.onDivertDriverChanged = [guarded](QObject* context, std::function<void()> handler) {
        if (guarded) {
            QObject::connect(guarded, &QuorvelApp::divertDriverChanged, context,
                             [handler = std::move(handler)](DivertDriver) { handler(); });
        }
    };
    host.divertDriver = [guarded] { return guarded ? guarded->selectDivertDriver() : std::nullopt; };
    host.shapingRefusal = [guarded] {
        return guarded ? QString::fromStdString(guarded->shapingRefusal()) : QString();
    };
    host.recheck = [guarded] {
        if (guarded) {
            guarded->recheckCapture();
        }
    };
    host.onCaptureChanged = [guarded](QObject* context, std::function<void()> handler) {
        if (guarded) {
            QObject::connect(guarded, &QuorvelApp::captureAvailabilityChanged, context, std::move(handler));
        }
    };
    if (app->diskStorage() != nullptr) {
        host.settings = &app->diskStorage()->traffic_shaper;
    }
    return host;
}

} // namespace quorvel

#pragma once

#include "client/app/divert_driver.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Speedtest;
class TrafficShaper;
struct TrafficShaperSettings;

// What the traffic shaper's controller and rule model take from the program around them; tests
// give their own.
struct TrafficShaperHost {
    using Subscribe = std::function<void(QObject* context, std::function<void()> handler)>;

    // The engine of the current session; empty before one exists. Each operation holds a copy.
    std::function<std::shared_ptr<TrafficShaper>()> engine = [] { return std::shared_ptr<TrafficShaper>(); };
    // Calls the handler, in the context's thread, whenever a new engine has been made.
    Subscribe onEngineLoaded = [](QObject*, std::function<void()>) {};
    // Calls the handler whenever the capture driver choice changes.
    Subscribe onDivertDriverChanged = [](QObject*, std::function<void()>) {};
    // The capture driver in use; nothing when none is.
    std::function<std::optional<DivertDriver>()> divertDriver = [] { return std::optional<DivertDriver>(); };
    // Whether the Dr.Web network filter was found (probed once per process).
    std::function<bool()> drwebDetected = [] { return false; };
    // What the engine says about how it shapes on this system; empty when nothing.
    std::function<QString(const TrafficShaper&)> backendNote = [](const TrafficShaper&) { return QString(); };
    // Why the shaper cannot shape at all now, as the platform layer said it (untranslated); empty
    // when nothing stands in its way.
    std::function<QString()> shapingRefusal = [] { return QString(); };
    // Asks the machine again while the shaper cannot shape (a service started since).
    std::function<void()> recheck = [] {};
    // Calls the handler whenever what the machine offers changed.
    Subscribe onCaptureChanged = [](QObject*, std::function<void()>) {};
    // The traffic_shaper settings group; null keeps the defaults and stores nothing.
    TrafficShaperSettings* settings = nullptr;
    // The title of a process's main window; empty when it has none.
    std::function<QString(std::uint32_t pid)> windowTitle = [](std::uint32_t) { return QString(); };
    // Processes owned by this one are never listed.
    std::uint32_t ownPid = 0;
    // A speed test of both directions without the latency under load, parented to `parent`.
    std::function<Speedtest*(QObject* parent)> makeSpeedtest;
    // Where the interface probe connects.
    std::uint16_t probePort = 443;
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };

    // The application object's engine, settings, driver choice and processes.
    [[nodiscard]] static TrafficShaperHost application();
};

} // namespace quorvel

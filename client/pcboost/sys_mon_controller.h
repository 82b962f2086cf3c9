#pragma once

#include "platform/perf_counters.h"
#include "platform/system_figures.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorvel {

class GameOverlay;
class PdhQuery;

// The processor, graphics and memory figures of the home page's cards and the in-game overlay,
// sampled on a thread of its own while some view has started the monitor and the user's switch
// is on; it also passes the overlay watcher's decisions on to the overlay's window. A singleton
// of the views; GUI thread, except for the sampling.
class SysMonController : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")
    Q_CLASSINFO("QML.Singleton", "true")
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString cpuName READ cpuName NOTIFY cpuNameChanged)
    Q_PROPERTY(int cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(int cpuFreq READ cpuFreq NOTIFY cpuFreqChanged)
    Q_PROPERTY(QString gpuName READ gpuName NOTIFY gpuNameChanged)
    Q_PROPERTY(int gpuUsage READ gpuUsage NOTIFY gpuUsageChanged)
    Q_PROPERTY(int gpuFreq READ gpuFreq NOTIFY gpuFreqChanged)
    Q_PROPERTY(QString ramName READ ramName NOTIFY ramNameChanged)
    Q_PROPERTY(int ramUsage READ ramUsage NOTIFY ramUsageChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
    Q_PROPERTY(int overlayPing READ overlayPing NOTIFY overlayPingChanged)
    Q_PROPERTY(int overlayScreenX READ overlayScreenX NOTIFY overlayScreenXChanged)
    Q_PROPERTY(int overlayScreenY READ overlayScreenY NOTIFY overlayScreenYChanged)

public:
    // Where the figures come from; each missing one is this machine's. The checks and the names
    // run on the GUI thread at construction, the rest on the sampling thread.
    struct Services {
        std::function<bool()> perf_counters_disabled;
        std::function<bool()> virtual_machine;
        std::function<std::string()> cpu_name;
        std::function<std::vector<platform::GraphicsAdapter>()> graphics_adapters;
        // The management service's name of the video controller; throws where there is none.
        std::function<std::string()> fallback_gpu_name;
        // Nothing when the modules cannot be read.
        std::function<std::optional<std::string>()> ram_name;
        std::filesystem::path proc_root = "/proc";
        std::filesystem::path sys_root = "/sys";
        std::shared_ptr<platform::CounterApi> counters;
        // The user's switch.
        std::function<bool()> load_enabled;
        std::function<void(bool)> save_enabled;
        // The watcher whose decisions are passed on; the application's when null.
        GameOverlay* overlay = nullptr;
        std::chrono::milliseconds sample_interval{500};
    };

    explicit SysMonController(QObject* parent = nullptr);
    SysMonController(Services services, QObject* parent);
    ~SysMonController() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    [[nodiscard]] bool available() const noexcept { return available_; }
    [[nodiscard]] bool enabled() const;
    [[nodiscard]] const QString& cpuName() const noexcept { return cpu_name; }
    [[nodiscard]] int cpuUsage() const noexcept { return cpu_usage; }
    [[nodiscard]] int cpuFreq() const noexcept { return cpu_freq; }
    [[nodiscard]] const QString& gpuName() const noexcept { return gpu_name; }
    [[nodiscard]] int gpuUsage() const noexcept { return gpu_usage; }
    [[nodiscard]] int gpuFreq() const noexcept { return gpu_freq; }
    [[nodiscard]] const QString& ramName() const noexcept { return ram_name; }
    [[nodiscard]] int ramUsage() const noexcept { return ram_usage; }
    [[nodiscard]] int ramTotal() const noexcept { return ram_total; }
    [[nodiscard]] int ramUsed() const noexcept { return ram_used; }
    [[nodiscard]] int fps() const noexcept { return fps_; }
    [[nodiscard]] int overlayPing() const noexcept { return overlay_ping; }
    [[nodiscard]] int overlayScreenX() const noexcept { return overlay_screen_x; }
    [[nodiscard]] int overlayScreenY() const noexcept { return overlay_screen_y; }

    // The sum of a GPU counter's instances as a percentage: capped at 100, rounded half away from
    // zero; nothing for no instances.
    [[nodiscard]] static std::optional<int> gpu_usage_of(const std::vector<double>& values);

signals:
    void availableChanged(bool value);
    void enabledChanged(bool value);
    void cpuNameChanged(const QString& value);
    void cpuUsageChanged(int value);
    void cpuFreqChanged(int value);
    void gpuNameChanged(const QString& value);
    void gpuUsageChanged(int value);
    void gpuFreqChanged(int value);
    void ramNameChanged(const QString& value);
    void ramUsageChanged(int value);
    void ramTotalChanged(int value);
    void ramUsedChanged(int value);
    void fpsChanged(int value);
    void overlayPingChanged(int value);
    void overlayScreenXChanged(int value);
    void overlayScreenYChanged(int value);
    void showOverlay();
    void hideOverlay();

public slots:
    void setEnabled(bool val);
    void resetEnabled();

private:
    // What one pass of the sampling thread found; fields it could not read are empty. Handed to
    // the GUI thread, which alone writes the properties.
    struct Snapshot {
        std::optional<QString> gpu_name;
        std::optional<QString> ram_name;
        std::optional<int> cpu_usage;
        std::optional<int> cpu_freq;
        std::optional<int> gpu_usage;
        std::optional<int> gpu_freq;
        std::optional<int> ram_usage;
        std::optional<int> ram_total;
        std::optional<int> ram_used;
    };

    void makeUnavailable();
    void connectOverlay(GameOverlay* overlay);
    void stopSampling(bool force);
    [[nodiscard]] QString readCpuName() const;
    [[nodiscard]] QString readGpuName(const std::vector<platform::GraphicsAdapter>& adapters) const;
    void readHardwareNames(Snapshot& snapshot);
    bool trackProcess(std::uint32_t pid);
    void sample(Snapshot& snapshot);
    void samplingLoop();
    void publish(const Snapshot& snapshot);

    template <typename Value, typename Signal>
    void store(Value& stored, const Value& value, Signal changed);

    Services services;
    bool available_ = true;
    QString cpu_name;
    int cpu_usage = 0;
    int cpu_freq = 0;
    QString gpu_name;
    int gpu_usage = 0;
    int gpu_freq = 0;
    QString ram_name;
    int ram_usage = 0;
    int ram_total = 0;
    int ram_used = 0;
    int fps_ = 0;
    int overlay_ping = 0;
    int overlay_screen_x = 0;
    int overlay_screen_y = 0;

    std::thread sampler;
    int start_count = 0;
    std::atomic<std::uint32_t> requested_pid{0};
    std::uint32_t tracked_pid = 0;
    std::mutex mutex;
    std::condition_variable wake;
    bool running = false;

    // The sampling thread's own: the names read so far, the adapters listed (their cardN numbers)
    // and the previous processor times.
    std::vector<std::uint32_t> adapter_cards;
    bool ram_name_read = false;
    bool ram_name_unavailable = false;
    std::optional<platform::CpuTimes> previous_cpu_times;
    std::unique_ptr<PdhQuery> pdh;
    platform::CounterHandle gpu_counter = 0;
};

} // namespace quorvel

#pragma once

#include "platform/memory_cleanup.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace quorvel {

class RamCleanup;

// The RAM cleaner of the PC boost page: memory figures, one cleanup at a time on the global
// thread pool, and the user's programs a cleanup leaves alone. A singleton of the views; GUI
// thread, except for the pass itself.
class RamOptimizer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int ramUsagePerc READ ramUsagePerc NOTIFY ramUsagePercChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int workingSetSize READ workingSetSize NOTIFY workingSetSizeChanged)
    Q_PROPERTY(int workingSetSizePerc READ workingSetSizePerc NOTIFY workingSetSizePercChanged)
    Q_PROPERTY(bool ramOptimizationNeeded READ ramOptimizationNeeded NOTIFY ramOptimizationNeededChanged)
    Q_PROPERTY(bool optimizationRunning READ optimizationRunning NOTIFY optimizationRunningChanged)
    Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)

public:
    // What the optimizer works with; each missing one is this machine's.
    struct Services {
        std::function<std::unique_ptr<RamCleanup>()> make_cleanup;
        std::filesystem::path proc_root = "/proc";
        // The stored exceptions ("exceptions_json").
        std::function<QString()> load_exceptions;
        std::function<void(const QString&)> save_exceptions;
        // Keeps the stored text beside it, when it could not be read, before a sound one replaces it.
        std::function<void()> keep_unreadable_exceptions;
        std::chrono::milliseconds finish_delay{1000};
    };

    explicit RamOptimizer(QObject* parent = nullptr);
    RamOptimizer(Services services, QObject* parent);
    ~RamOptimizer() override;

    Q_INVOKABLE bool isAvailable();
    // Why the cleaner is unavailable: the capability its check found missing, or empty when this
    // system does not offer it at all.
    Q_INVOKABLE QString missingCapability();
    Q_INVOKABLE bool optimizeRam();
    Q_INVOKABLE void abortOptimization();
    Q_INVOKABLE void updateStats();
    Q_INVOKABLE bool addExceptions(const QStringList& exePaths);
    Q_INVOKABLE bool removeExceptions(const QStringList& exePaths);
    Q_INVOKABLE void clearExceptions();

    [[nodiscard]] int ramUsed() const noexcept { return ram_used; }
    [[nodiscard]] int ramUsagePerc() const noexcept { return ram_usage_perc; }
    [[nodiscard]] int ramTotal() const noexcept { return ram_total; }
    [[nodiscard]] int workingSetSize() const noexcept { return working_set_size; }
    [[nodiscard]] int workingSetSizePerc() const noexcept { return working_set_perc; }
    [[nodiscard]] bool ramOptimizationNeeded() const noexcept { return optimization_needed; }
    [[nodiscard]] bool optimizationRunning() const noexcept { return running; }
    [[nodiscard]] QJsonArray exceptions() const { return published; }

signals:
    void ramUsedChanged(int value);
    void ramUsagePercChanged(int value);
    void ramTotalChanged(int value);
    void workingSetSizeChanged(int value);
    void workingSetSizePercChanged(int value);
    void ramOptimizationNeededChanged(bool value);
    void ramOptimizationDone(bool success, int mbSaved);
    void exceptionsChanged(const QJsonArray& exceptions);
    void optimizationRunningChanged(bool val);

private:
    struct Entry {
        QString path;
        QString name;
    };

    RamCleanup& cleanup();
    [[nodiscard]] std::optional<platform::MemoryStatus> memoryStatus() const;
    [[nodiscard]] std::uint64_t usedMemory() const;
    void finish(bool success, std::uint64_t before);
    void loadExceptions();
    void publishExceptions();
    void saveExceptions();

    Services services;
    int ram_used = 0;
    int ram_usage_perc = 0;
    int ram_total = 0;
    int working_set_size = 0;
    int working_set_perc = 0;
    bool optimization_needed = false;
    // Shared with the pass, which may outlive this object.
    std::shared_ptr<RamCleanup> cleanup_object;
    bool running = false;
    // Shared with the pass, which may outlive this object.
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    QJsonArray published;
    std::mutex exceptions_lock;
    std::unordered_set<std::string> exception_paths;
    std::vector<Entry> entries;
};

} // namespace quorvel

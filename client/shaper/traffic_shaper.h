#pragma once

#include "client/app/divert_driver.h"
#include "client/shaper/deadline_timer.h"
#include "client/shaper/shaping_class.h"
#include "client/shaper/shaping_types.h"
#include "platform/flow_control.h"
#include "platform/processes.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace quorvel {

class App;
class Setting;
struct TrafficShaperSettings;

// What the shaper takes from the program around it; tests give their own.
struct TrafficShaperEnvironment {
    // The traffic_shaper settings group; null keeps the defaults and stores nothing.
    TrafficShaperSettings* settings = nullptr;
    // Where the end of a spike window is timed (the routing session's I/O context); null: the
    // window never closes by itself.
    std::function<std::unique_ptr<DeadlineTimer>()> make_timer;
    std::function<DeadlineTimer::Clock::time_point()> now = [] { return DeadlineTimer::Clock::now(); };
    // The capture driver in use, when one is; the shaper works only on the flow-filter driver.
    std::function<std::optional<DivertDriver>()> divert_driver;
    // Whether the Dr.Web network filter, which breaks flow control, is present.
    std::function<bool()> drweb_present;
    // Where processes are looked up for their classids; null: this system's.
    std::shared_ptr<const platform::ProcessTable> processes;
    // The root of the system volume; "/" here.
    QString systemDrive = QStringLiteral("/");
};

// Limits the bandwidth of the programs on the PC while games run through the relay path: every
// flow the flow-filter driver reports is bound to the shaping class of its application, and the
// driver's flow control enforces a global limit, a primary and a secondary queue under it and
// per-application rules, optionally only for 10 seconds after each ping spike of a redirected
// game connection.
//
// Entered from the Qt main thread (switches, rules, queries), the driver's callback threads
// (flows) and the session's I/O thread (the end of a spike window). Flags, limits and handles
// are atomics the callbacks read without a lock; classesMutex guards the class, flow and rule
// maps, pidLabelsMutex the classid cache, and the two are never held together.
//
// The capture engine's operations are virtual so that its tests can record them.
class TrafficShaper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasPingSpikes READ hasPingSpikesValue NOTIFY hasPingSpikesChanged)
    Q_PROPERTY(QString backendNote READ backendNote NOTIFY backendNoteChanged)

public:
    // How the callers name a flow's protocol.
    static constexpr int protocol_udp = 0;
    static constexpr int protocol_tcp = 1;

    // Inbound and outbound bytes.
    using ClassStats = std::pair<std::uint64_t, std::uint64_t>;

    // Takes the settings, the session's I/O context and the driver choice from the application
    // object; without one, the defaults of an empty environment.
    explicit TrafficShaper(QObject* parent = nullptr);
    explicit TrafficShaper(TrafficShaperEnvironment environment, QObject* parent = nullptr);
    ~TrafficShaper() override;

    // Any thread.
    [[nodiscard]] bool isEnabled() const noexcept { return enabled.load(); }
    [[nodiscard]] bool onlyOnSlow() const noexcept { return onlyOnSlowFlag.load(); }
    [[nodiscard]] virtual bool isShapingActive() const;
    [[nodiscard]] bool hasPingSpikesValue() const noexcept { return hasPingSpikes.load(); }
    [[nodiscard]] std::uint64_t downloadLimit() const noexcept { return downloadLimitKbps.load(); }
    [[nodiscard]] std::uint64_t uploadLimit() const noexcept { return uploadLimitKbps.load(); }

    // Qt main thread. setEnabled answers false when refused, else `on`.
    bool setEnabled(bool on);
    void setDownloadLimit(std::uint64_t kbps);
    void setUploadLimit(std::uint64_t kbps);
    void setOnlyOnSlow(bool on);
    // A ping spike of a redirected connection: opens (or restarts) the 10-second window.
    void enableTemporarily();

    // The capture engine, when the flow-filter driver starts (with the driver's flow control,
    // kept until resetFlowControl) and stops. The shaping tree goes onto the network devices only
    // while the shaper is switched on: kept, the control alone changes nothing on the machine.
    virtual bool initFlowControl(platform::FlowControl* control);
    virtual void resetFlowControl();
    // The flow control from initFlowControl, null after resetFlowControl.
    [[nodiscard]] platform::FlowControl* currentFlowControl() const noexcept { return flowControl.load(); }

    // Qt main thread. Empty while flows can be shaped; otherwise why the switch has no effect
    // (no flow control reaches the network), for the user, in the user's language as it is when
    // read.
    [[nodiscard]] QString backendNote() const;
    void setBackendNote(const QString& text);
    // A note kept in the words it was written in, translated when read: `source` a text of this
    // class's marked with QT_TRANSLATE_NOOP, its %1 the platform's words `detail`.
    void setBackendNote(const char* source, const QString& detail);

    // Flows, from the driver's callback threads. Protocol 1 is TCP, 0 UDP.
    virtual std::shared_ptr<ShapingClass> bindEndpoint(std::uint64_t endpoint_id, int protocol,
                                                       std::uint32_t process_id);
    virtual bool shapeConnection(std::uint64_t endpoint_id, int protocol,
                                 const std::shared_ptr<ShapingClass>& shaping_class, bool shape, bool proxied,
                                 App* app);
    virtual bool ignoreFlow(std::uint64_t endpoint_id, int protocol);
    virtual void unbindEndpoint(std::uint64_t endpoint_id, int protocol);
    // Qt main thread, when an app is switched off.
    virtual void updateAppClasses(App* app);
    // Whether the capture path refuses the flow: the shaper is on, its class is blocked and the
    // flow is not excepted. Any thread.
    [[nodiscard]] bool blocksFlow(std::uint64_t endpoint_id, int protocol,
                                  const ShapingClass& shaping_class) const;
    // Told, on the thread of the change, whenever blocksFlow may have turned true for a flow: a
    // capture that lets flows go on unseen decides them again. An empty one stops the telling,
    // once a call running meanwhile has returned.
    void setBlockingWatcher(std::function<void()> watcher);

    // The programs that are never limited, by executable path; Qt main thread. A flow whose
    // process image or whose class's classid is one of them, exactly, stays on its class's
    // monitor handle (counted, unlimited, never blocked) whatever its rule and the global limits.
    // A change moves the live flows it concerns at once; the rules stay.
    void setExceptions(const QStringList& paths);
    [[nodiscard]] QStringList exceptions() const;

    // Rules, Qt main thread. setRule answers false for a rule above a global limit.
    bool setRule(const QString& classid, const ShapingRule& rule, const QString& label);
    void clearRules();
    [[nodiscard]] std::shared_ptr<ShapingClass> findClass(const QString& classid) const;
    [[nodiscard]] std::optional<RuleEntry> findRule(const QString& classid) const;
    [[nodiscard]] QHash<QString, RuleEntry> rulesSnapshot() const;
    // Bytes that passed the class's handles; {0, 0} for null. Empty when the driver could not
    // read one of the handles: the counters never go backwards, a failed reading is a missing
    // sample rather than a smaller one.
    [[nodiscard]] std::optional<ClassStats>
    classStats(const std::shared_ptr<ShapingClass>& shaping_class) const;
    // Re-applies the global limits and every class's rule after a change of what shaping
    // depends on.
    void updateLimits();

    using ProcessSnapshot = std::unordered_map<std::uint32_t, platform::ProcessInfo>;

    // The classid of a process and the process that gave it, cached for 10 seconds; with `image`,
    // the process's own executable path too.
    [[nodiscard]] QString classidForPid(std::uint32_t pid, std::int32_t& owner_pid, QString* image = nullptr);
    // The same from a snapshot of the running processes, uncached.
    [[nodiscard]] QString computeClassid(std::uint32_t pid, std::int32_t& owner_pid,
                                         const ProcessSnapshot& snapshot) const;
    [[nodiscard]] ProcessSnapshot processSnapshot() const;
    [[nodiscard]] bool isSystemPath(const QString& path) const;

    // True for success; otherwise logs the failed call "Nfsdk <operation> (#<number>) failed:
    // <status name>".
    static bool checkNfStatus(platform::FlowStatus status, const char* operation, std::uint64_t number);
    [[nodiscard]] static const char* nfStatusName(platform::FlowStatus status);
    // What the driver is given, in bytes per second.
    [[nodiscard]] platform::FlowLimits globalFlowData(bool active) const;
    [[nodiscard]] static platform::FlowLimits ruleFlowData(const ShapingRule& rule, bool active);

signals:
    void hasPingSpikesChanged(bool value);
    void backendNoteChanged(const QString& note);
    void class_rate_reduced(const QString& classid, const quorvel::ShapingRule& rule);
    void classes_stats_reset();

private:
    struct PidLabel {
        QString classid;
        std::int32_t ownerPid = 0;
        QString image;
        std::chrono::steady_clock::time_point expiry;
    };

    void onTemporaryTimer(const boost::system::error_code& error);
    void setLimit(std::atomic<std::uint64_t>& limit, Setting TrafficShaperSettings::*setting,
                  std::uint64_t kbps, const char* log_line);
    // With no lock of the shaper's held.
    void blockingMayHaveChanged();
    // setExceptions but the telling: whether a path is no longer excepted.
    bool replaceExceptions(const QStringList& paths);

    [[nodiscard]] platform::FlowHandle queueFor(ShapingPolicy policy) const;
    platform::FlowHandle addRuleFlowControl(const ShapingRule& rule, bool active);
    // Deletes the tree and forgets the classes and flows; keeps the driver's flow control.
    void resetTree();
    // The global class and its two queues on the driver's flow control; on a failure nothing of
    // it stays and the note says which step failed.
    bool buildTree(platform::FlowControl& control);
    // Takes the tree and whatever it put on the network devices away, keeping the classes and
    // their flows for the next switch-on; their handles must be deleted first.
    void removeTree();
    [[nodiscard]] platform::FlowControl& driverControl() const;
    // With the class's handlesMutex held.
    bool ensureMonitorHandle(ShapingClass& shaping_class);
    bool ensureRuleHandle(ShapingClass& shaping_class, bool active);
    bool attachFlow(std::uint64_t endpoint_id, bool is_tcp, ShapingClass& shaping_class, bool use_monitor,
                    bool active);
    platform::FlowStatus attachTo(std::uint64_t endpoint_id, bool is_tcp, platform::FlowHandle handle) const;
    // With classesMutex held; deletes the handles and, when `retire`, lets no new one be made.
    void deleteClassHandles(ShapingClass& shaping_class, bool retire = false);

    // With classesMutex held.
    void updateOptimized(ShapingClass& shaping_class);
    [[nodiscard]] bool isExcepted(const FlowKey& flow, const ShapingClass& shaping_class,
                                  const QSet<QString>& paths) const;
    [[nodiscard]] bool isExcepted(const FlowKey& flow, const ShapingClass& shaping_class) const {
        return isExcepted(flow, shaping_class, exceptionPaths);
    }
    bool applyRule(ShapingClass& shaping_class, const ShapingRule& rule, bool active);
    void loadRules();
    void loadExceptions();
    void saveRules(const QHash<QString, RuleEntry>& copy);

    const TrafficShaperEnvironment environment;

    std::atomic<bool> hasPingSpikes{false};
    const QString systemDrive;
    std::atomic<bool> enabled{false};
    std::atomic<bool> onlyOnSlowFlag{false};
    std::atomic<std::uint64_t> uploadLimitKbps{0};
    std::atomic<std::uint64_t> downloadLimitKbps{0};
    std::unique_ptr<DeadlineTimer> temporaryTimer;
    std::atomic<bool> temporaryActive{false};
    std::atomic<platform::FlowHandle> globalHandle{0};
    std::atomic<platform::FlowHandle> primaryHandle{0};
    std::atomic<platform::FlowHandle> secondaryHandle{0};
    // The driver's flow control from initFlowControl to resetFlowControl.
    std::atomic<platform::FlowControl*> flowControl{nullptr};

    QString note;
    const char* noteSource = nullptr;

    mutable std::mutex classesMutex;
    QHash<QString, std::shared_ptr<ShapingClass>> classes;
    QHash<FlowKey, QString> endpoints;
    // Flows kept off their class's rule, with whether each is proxied.
    QHash<FlowKey, bool> unshapedFlows;
    QHash<QString, RuleEntry> rules;
    QSet<QString> exceptionPaths;
    // The executable of each flow's process where it is not the one its classid names.
    QHash<FlowKey, QString> flowImages;

    std::mutex blockingWatcherMutex;
    std::function<void()> blockingWatcher;

    std::mutex pidLabelsMutex;
    QHash<std::uint32_t, PidLabel> pidLabels;
    std::chrono::steady_clock::time_point lastPidPurge;
    const std::shared_ptr<const platform::ProcessTable> processTable;
};

} // namespace quorvel

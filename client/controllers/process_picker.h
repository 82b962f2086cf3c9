#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class QTimer;

namespace quorvel {

class ProcessPickerModel;

// What a scan reads of the running processes.
struct ProcessSource {
    // The ids of every running process; nothing, with the error number in `error`, when the list
    // cannot be read.
    std::function<std::optional<std::vector<std::uint32_t>>(int& error)> ids;
    // The full path of a process's executable; empty when it cannot be read.
    std::function<std::u16string(std::uint32_t pid)> image_path;
    // The program's own process, never listed.
    std::uint32_t own_pid = 0;
};

// The processes of this system, as the process table shows them.
[[nodiscard]] ProcessSource running_process_source();

// A ticked row: the executable and the process it was first listed under.
struct SelectedProcessEntry {
    QString exePath;
    std::uint32_t firstPid = 0;
};

// Lists the programs running on the computer so that the user can tick some: while monitoring it
// looks at the process table at once and then every second, and appends every program it has not
// shown yet to its model. The views' singleton; other controllers may own instances of their
// own. GUI thread only.
class ProcessPicker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* model READ model CONSTANT)
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)

public:
    static constexpr std::chrono::milliseconds scan_interval{1000};

    explicit ProcessPicker(QObject* parent = nullptr);
    explicit ProcessPicker(ProcessSource source, QObject* parent = nullptr);
    ~ProcessPicker() override;

    ProcessPicker(const ProcessPicker&) = delete;
    ProcessPicker& operator=(const ProcessPicker&) = delete;

    [[nodiscard]] QObject* model() const;
    [[nodiscard]] ProcessPickerModel* pickerModel() const noexcept { return model_; }
    [[nodiscard]] uint numSelected() const;

    [[nodiscard]] QList<SelectedProcessEntry> getSelectedProcessEntries() const;
    [[nodiscard]] bool isMonitoring() const noexcept { return monitor != nullptr; }

    // One pass over the running processes, what the monitor timer runs each second: examines each
    // process not seen since monitoring started.
    void scan();

signals:
    void numSelectedProcessesChanged(uint val);

public:
    // Does nothing while monitoring runs: the call and its list are dropped.
    Q_INVOKABLE void startMonitor(QStringList ignoreList);
    Q_INVOKABLE void startMonitor() { startMonitor(QStringList()); }
    // Keeps the rows, the tick marks and what has been seen.
    Q_INVOKABLE void stopMonitor();
    Q_INVOKABLE QStringList getSelectedProcesses() const;
    Q_INVOKABLE void clear();
    // Whether the path names a program the user may add by hand: a regular file (or a link to
    // one) with the execute bit.
    Q_INVOKABLE bool isProgramFile(const QString& path) const;

private:
    ProcessSource source;
    ProcessPickerModel* model_;
    QTimer* monitor = nullptr;
    // Paths compared exactly, case included.
    QSet<QString> ignored;
    std::unordered_set<std::uint32_t> seen;
};

} // namespace quorvel

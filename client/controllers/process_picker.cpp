/*
 * Polls a process source and adds each newly seen program to a model whose rows the user can tick.
 * startMonitor() empties the model and the set of seen ids, scans once and then leaves further
 * scans to a timer. The selection is not stored here but read from the model's check states on
 * request. Stopping ends only the polling, so the selection can still be read afterwards.
 */
#include "client/controllers/process_picker.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/processes.h"
#include "client/models/process_picker_model.h"
#include "platform/processes.h"

#include <QFileInfo>
#include <QTimer>

namespace quorvel {

ProcessSource running_process_source() {
    ProcessSource source;
    // Builds a new process table on each call, so every scan gets a current list.
    source.ids = [](int& error) { return platform::ProcessTable().ids(&error); };
    source.image_path = process_image_path;
    source.own_pid = platform::current_process_id();
    return source;
}

ProcessPicker::ProcessPicker(QObject* parent) : ProcessPicker(running_process_source(), parent) {
}

ProcessPicker::ProcessPicker(ProcessSource source_, QObject* parent)
    : QObject(parent)
    , source(std::move(source_))
    , model_(new ProcessPickerModel(this)) {
    connect(model_, &ProcessPickerModel::numSelectedProcessesChanged, this,
            &ProcessPicker::numSelectedProcessesChanged);
}

ProcessPicker::~ProcessPicker() = default;

QObject* ProcessPicker::model() const {
    return model_;
}

uint ProcessPicker::numSelected() const {
    return model_->numSelected();
}

void ProcessPicker::startMonitor(QStringList ignoreList) {
    if (monitor != nullptr) {
        return;
    }
    ignored = QSet<QString>(ignoreList.begin(), ignoreList.end());
    model_->clear();
    // Cleared together with the rows: an id left in here would keep its running program out of the
    // emptied list.
    seen.clear();
    scan();
    monitor = new QTimer(this);
    monitor->setInterval(scan_interval);
    connect(monitor, &QTimer::timeout, this, &ProcessPicker::scan);
    monitor->start();
}

void ProcessPicker::stopMonitor() {
    if (monitor == nullptr) {
        return;
    }
    monitor->stop();
    monitor->deleteLater();
    // A null pointer is what marks monitoring as stopped, so startMonitor() can run again before
    // the old timer is really deleted.
    monitor = nullptr;
}

void ProcessPicker::scan() {
    int error = 0;
    const auto ids = source.ids(error);
    if (!ids) {
        log_error_fmt(log_format("[Processes] Getting running processes failed: %1%") % error);
        // Rows and seen ids stay as they are, and with the monitor running the next tick tries
        // again.
        return;
    }
    for (const std::uint32_t pid : *ids) {
        // The id is recorded before its path is read, so a process with an unknown or ignored path
        // is examined, and logged, once per monitoring run. If one scan finds 10 and 20 and the
        // next 10, 20 and 30, only 30 gets past this line.
        if (pid == source.own_pid || !seen.insert(pid).second) {
            continue;
        }
        const std::u16string path = source.image_path(pid);
        if (path.empty()) {
            log_debug_fmt(log_format("[Processes] Ignoring process %1% because path is unknown") % pid);
            continue;
        }
        if (ignored.contains(QString::fromStdU16String(path))) {
            continue;
        }
        model_->addProcess(pid, path);
    }
}

QStringList ProcessPicker::getSelectedProcesses() const {
    QStringList paths;
    for (const auto& entry : getSelectedProcessEntries()) {
        paths.append(entry.exePath);
    }
    return paths;
}

QList<SelectedProcessEntry> ProcessPicker::getSelectedProcessEntries() const {
    QList<SelectedProcessEntry> entries;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row);
        if (model_->data(index, Qt::CheckStateRole).toBool()) {
            entries.append({model_->data(index, ProcessPickerModel::ExePath).toString(),
                            model_->data(index, ProcessPickerModel::FirstPid).toUInt()});
        }
    }
    return entries;
}

// Leaves `seen` alone, so a running monitor does not add the same process ids again;
// startMonitor() after a stop does.
void ProcessPicker::clear() {
    model_->clear();
}

bool ProcessPicker::isProgramFile(const QString& path) const {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace quorvel

#include "moc_process_picker.cpp"

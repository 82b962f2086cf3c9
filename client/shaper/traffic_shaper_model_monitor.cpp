// The model's process monitor: the running processes by classid and their rates, once a second.
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_model.h"

#include <QTimer>

#include <algorithm>

namespace quorvel {

void TrafficShaperModel::startMonitor() {
    if (monitorTimer != nullptr) {
        return;
    }
    refresh();
    monitorTimer = new QTimer(this);
    monitorTimer->setInterval(monitor_interval_ms);
    connect(monitorTimer, &QTimer::timeout, this, &TrafficShaperModel::refresh);
    monitorTimer->start();
}

void TrafficShaperModel::stopMonitor() {
    if (monitorTimer == nullptr) {
        return;
    }
    beginResetModel();
    monitorTimer->stop();
    monitorTimer->deleteLater();
    monitorTimer = nullptr;
    rowsByClassid.clear();
    rowsByName.clear();
    rows.clear();
    knownProcesses.clear();
    if (optimizedRows != 0) {
        optimizedRows = 0;
        emit numOptimizedChanged(0);
    }
    endResetModel();
    loadRules();
}

void TrafficShaperModel::refresh() {
    const auto engine = host.engine();
    if (!engine) {
        return;
    }
    const auto snapshot = engine->processSnapshot();
    std::uint64_t download = 0;
    std::uint64_t upload = 0;
    for (std::size_t i = 0; i < rows.size();) {
        ShaperRow& row = *rows[i];
        const int number = static_cast<int>(i);
        for (auto pid = row.pids.begin(); pid != row.pids.end();) {
            if (snapshot.contains(*pid)) {
                ++pid;
                continue;
            }
            pid = row.pids.erase(pid);
            emitRowChanged(number, {NumProcesses});
        }
        if (!row.pids.empty() || row.rule.policy != ShapingPolicy::SecondaryPrio) {
            updateRowStats(*engine, row, number, download, upload);
            ++i;
            continue;
        }
        if (row.optimized) {
            changeOptimized(-1);
        }
        beginRemoveRows({}, number, number);
        if (const auto found = rowsByClassid.find(row.id); found != rowsByClassid.end() && *found == &row) {
            rowsByClassid.erase(found);
        }
        removeFromNameGroup(row);
        rows.erase(rows.begin() + number);
        endRemoveRows();
    }
    if (download != totDownload) {
        totDownload = download;
        emit totDownloadSpeedChanged(download);
    }
    if (upload != totUpload) {
        totUpload = upload;
        emit totUploadSpeedChanged(upload);
    }
    // A process keeps its classid while it runs under the same parent: only new ones are looked
    // up, which spares a read of every executable's path each second.
    knownProcesses.removeIf([&snapshot](const auto& entry) {
        const auto found = snapshot.find(entry.key());
        return found == snapshot.end() || found->second.parent_pid != entry.value().parent ||
               found->second.name != entry.value().name;
    });
    for (const auto& [pid, process] : snapshot) {
        auto known = knownProcesses.find(pid);
        if (known == knownProcesses.end()) {
            KnownProcess looked_up{.parent = process.parent_pid, .name = process.name};
            looked_up.classid = engine->computeClassid(pid, looked_up.owner, snapshot);
            known = knownProcesses.insert(pid, std::move(looked_up));
        }
        const QString& classid = known->classid;
        const auto owner = static_cast<std::uint32_t>(known->owner);
        if (owner == host.ownPid || classid.isEmpty()) {
            continue;
        }
        if (ShaperRow* existing = rowsByClassid.value(classid); existing != nullptr) {
            if (std::find(existing->pids.begin(), existing->pids.end(), pid) == existing->pids.end()) {
                existing->pids.push_back(pid);
                emitRowChanged(rowOf(existing), {NumProcesses});
            }
            continue;
        }
        const QString name = appDisplayName(classid, owner);
        if (name.isEmpty()) {
            continue;
        }
        const int number = rowCount();
        beginInsertRows({}, number, number);
        auto& row = *rows.emplace_back(std::make_unique<ShaperRow>());
        rowsByClassid.insert(classid, &row);
        row.id = classid;
        row.name = name;
        row.icon = appIconSource(classid);
        addToNameGroup(row);
        row.processName = fileNamePart(classid);
        if (const auto shaping_class = engine->findClass(classid)) {
            row.optimized = shaping_class->optimized.load();
            row.rule = shaping_class->rule.load();
            if (row.optimized) {
                changeOptimized(+1);
            }
        } else if (const auto stored = engine->findRule(classid)) {
            row.rule = stored->rule;
        }
        row.pids.push_back(pid);
        endInsertRows();
    }
}

void TrafficShaperModel::updateRowStats(TrafficShaper& engine, ShaperRow& row, int index,
                                        std::uint64_t& download, std::uint64_t& upload) {
    const auto shaping_class = engine.findClass(row.id);
    if (!shaping_class) {
        if (row.optimized) {
            row.optimized = false;
            emitRowChanged(index, {Optimized});
            changeOptimized(-1);
        }
        return;
    }
    if (const bool optimized = shaping_class->optimized.load(); optimized != row.optimized) {
        row.optimized = optimized;
        emitRowChanged(index, {Optimized});
        changeOptimized(optimized ? +1 : -1);
    }
    const auto stats = engine.classStats(shaping_class);
    if (!stats) {
        // A reading the driver could not take: the row keeps its rates and its baseline, and the
        // next good reading is spread over the whole time since the last one.
        if (row.hasSample) {
            ++row.missedSamples;
            download += row.downloadSpeed;
            upload += row.uploadSpeed;
        }
        return;
    }
    const auto [in_bytes, out_bytes] = *stats;
    // Counters that went backwards belong to a new class, or were restarted: a new baseline.
    if (row.hasSample && in_bytes >= row.lastInBytes && out_bytes >= row.lastOutBytes) {
        const auto intervals = row.missedSamples + 1;
        const std::uint64_t down = (in_bytes - row.lastInBytes) * 8 / 1000 / intervals;
        const std::uint64_t up = (out_bytes - row.lastOutBytes) * 8 / 1000 / intervals;
        download += down;
        upload += up;
        QList<int> changed;
        if (down != row.downloadSpeed) {
            row.downloadSpeed = down;
            changed.push_back(DownloadSpeed);
        }
        if (up != row.uploadSpeed) {
            row.uploadSpeed = up;
            changed.push_back(UploadSpeed);
        }
        if (!changed.isEmpty()) {
            emitRowChanged(index, changed);
        }
    }
    row.lastInBytes = in_bytes;
    row.lastOutBytes = out_bytes;
    row.missedSamples = 0;
    row.hasSample = true;
}

} // namespace quorvel

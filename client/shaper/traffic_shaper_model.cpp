#include "client/shaper/traffic_shaper_model.h"

#include "client/shaper/traffic_shaper.h"

#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorvel {

namespace {

const QString winapp = QStringLiteral("@winapp");

std::optional<ShapingPolicy> policy_of(const QVariant& value) {
    // A text would convert to some number; only numbers, and whole ones, name a policy.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number != std::floor(number) || number < static_cast<int>(ShapingPolicy::SecondaryPrio) ||
        number > static_cast<int>(ShapingPolicy::Block)) {
        return std::nullopt;
    }
    return static_cast<ShapingPolicy>(static_cast<int>(number));
}

} // namespace

TrafficShaperModel::TrafficShaperModel(QObject* parent)
    : TrafficShaperModel(TrafficShaperHost::application(), parent) {
}

TrafficShaperModel::TrafficShaperModel(TrafficShaperHost host_, QObject* parent)
    : QAbstractListModel(parent)
    , host(std::move(host_)) {
    attachShaper();
    host.onEngineLoaded(this, [this] { attachShaper(); });
}

TrafficShaperModel::~TrafficShaperModel() = default;

int TrafficShaperModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows.size());
}

QHash<int, QByteArray> TrafficShaperModel::roleNames() const {
    return {
        {Qt::DisplayRole, "display"},
        {Qt::DecorationRole, "decoration"},
        {Qt::CheckStateRole, "checkState"},
        {Id, "id"},
        {Name, "name"},
        {ProcessName, "processName"},
        {ShowProcessName, "showProcessName"},
        {Policy, "policy"},
        {Optimized, "optimized"},
        {NumProcesses, "numProcesses"},
        {DownloadSpeed, "downloadSpeed"},
        {UploadSpeed, "uploadSpeed"},
        {DownloadLimit, "downloadLimit"},
        {UploadLimit, "uploadLimit"},
    };
}

QVariant TrafficShaperModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr || index.row() >= rowCount()) {
        return {};
    }
    const ShaperRow& row = *rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Name:
        return row.name;
    case Qt::DecorationRole:
        return row.icon;
    case Id:
        return row.id;
    case ProcessName:
        return row.processName;
    case ShowProcessName:
        return row.showProcessName;
    case Policy:
        return static_cast<int>(row.rule.policy);
    case Optimized:
        return row.optimized;
    case NumProcesses:
        return static_cast<qulonglong>(row.pids.size());
    case DownloadSpeed:
        return static_cast<qulonglong>(row.downloadSpeed);
    case UploadSpeed:
        return static_cast<qulonglong>(row.uploadSpeed);
    case DownloadLimit:
        return static_cast<qulonglong>(row.rule.dl_limit);
    case UploadLimit:
        return static_cast<qulonglong>(row.rule.ul_limit);
    default:
        return {};
    }
}

bool TrafficShaperModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto engine = host.engine();
    if (!engine || index.row() < 0 || index.row() >= rowCount()) {
        return false;
    }
    ShaperRow& row = *rows[static_cast<std::size_t>(index.row())];
    ShapingRule rule = row.rule;
    switch (role) {
    case Policy: {
        const auto policy = policy_of(value);
        if (!policy) {
            return false;
        }
        rule.policy = *policy;
        break;
    }
    case DownloadLimit:
        rule.dl_limit = value.toUInt();
        break;
    case UploadLimit:
        rule.ul_limit = value.toUInt();
        break;
    default:
        return false;
    }
    if (rule != row.rule) {
        if (!engine->setRule(row.id, rule, row.name)) {
            return false;
        }
        row.rule = rule;
        emitRowChanged(index.row(), {role});
    }
    if (role == Policy) {
        countBlockedRules();
    }
    return true;
}

bool TrafficShaperModel::setRule(const QModelIndex& index, int policy, uint dl_limit, uint ul_limit) {
    // The filter forwards its caller's index unchanged; a view must map it to this model first.
    assert(index.model() == nullptr || index.model() == this);
    const auto engine = host.engine();
    const auto parsed = policy_of(QVariant(policy));
    if (!engine || !parsed || index.row() < 0 || index.row() >= rowCount()) {
        return false;
    }
    ShaperRow& row = *rows[static_cast<std::size_t>(index.row())];
    const ShapingRule rule{*parsed, dl_limit, ul_limit};
    if (rule == row.rule) {
        return true;
    }
    // No label: the row is named afresh whenever the rules are loaded again.
    if (!engine->setRule(row.id, rule, QString())) {
        return false;
    }
    row.rule = rule;
    emitRowChanged(index.row(), {Policy, DownloadLimit, UploadLimit});
    countBlockedRules();
    return true;
}

void TrafficShaperModel::resetRules() {
    const auto engine = host.engine();
    if (!engine) {
        return;
    }
    engine->clearRules();
    for (auto& row : rows) {
        row->rule = ShapingRule{};
    }
    if (!rows.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {Policy, DownloadLimit, UploadLimit});
    }
    countBlockedRules();
}

void TrafficShaperModel::attachShaper() {
    const auto engine = host.engine();
    if (!engine) {
        return;
    }
    loadRules();
    if (attached == engine.get()) {
        return;
    }
    if (attached) {
        disconnect(attached, nullptr, this, nullptr);
    }
    attached = engine.get();
    connect(engine.get(), &TrafficShaper::class_rate_reduced, this, &TrafficShaperModel::onClassRateReduced);
    connect(engine.get(), &TrafficShaper::classes_stats_reset, this,
            &TrafficShaperModel::onClassesStatsReset);
}

void TrafficShaperModel::loadRules() {
    const auto engine = host.engine();
    if (!engine) {
        return;
    }
    const auto stored = engine->rulesSnapshot();
    // A new engine after a logout brings the same rules again: a row listed already takes its
    // rule instead of getting a twin.
    QList<std::pair<QString, RuleEntry>> added;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (ShaperRow* existing = rowsByClassid.value(it.key()); existing != nullptr) {
            if (existing->rule != it->rule) {
                existing->rule = it->rule;
                emitRowChanged(rowOf(existing), {Policy, DownloadLimit, UploadLimit});
            }
        } else {
            added.push_back({it.key(), *it});
        }
    }
    if (!added.isEmpty()) {
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
        for (const auto& [classid, entry] : added) {
            auto& row = *rows.emplace_back(std::make_unique<ShaperRow>());
            rowsByClassid.insert(classid, &row);
            row.id = classid;
            row.name = entry.label.isEmpty() ? appDisplayName(classid, 0) : entry.label;
            addToNameGroup(row);
            row.processName = fileNamePart(classid);
            row.icon = appIconSource(classid);
            row.rule = entry.rule;
        }
        endInsertRows();
    }
    if (!stored.isEmpty()) {
        countBlockedRules();
    }
}

QString TrafficShaperModel::appDisplayName(const QString& classid, std::uint32_t owner_pid) const {
    if (classid.isEmpty()) {
        return {};
    }
    if (classid == winapp) {
        return tr("System processes");
    }
    // Executables here carry no product name: the main window's title names the program.
    if (owner_pid != 0) {
        if (QString title = host.windowTitle(owner_pid); !title.isEmpty()) {
            return title;
        }
    }
    return fileNamePart(classid);
}

QString TrafficShaperModel::fileNamePart(const QString& classid) {
    if (classid == winapp) {
        return classid;
    }
    const auto slash =
        std::max(classid.lastIndexOf(QLatin1Char('/')), classid.lastIndexOf(QLatin1Char('\\')));
    return classid.mid(slash + 1);
}

QString TrafficShaperModel::appIconSource(const QString& classid) {
    // The system's own processes are no program with an icon: the row draws their mark itself.
    if (classid == winapp) {
        return {};
    }
    return QStringLiteral("image://icon/") + QString::fromLatin1(QUrl::toPercentEncoding(classid));
}

void TrafficShaperModel::addToNameGroup(ShaperRow& row) {
    auto& group = rowsByName[row.name];
    group.push_back(&row);
    if (group.size() > 1) {
        row.showProcessName = true;
    }
    if (group.size() == 2 && !group.front()->showProcessName) {
        group.front()->showProcessName = true;
        emitRowChanged(rowOf(group.front()), {ShowProcessName});
    }
}

void TrafficShaperModel::removeFromNameGroup(const ShaperRow& row) {
    const auto found = rowsByName.find(row.name);
    if (found == rowsByName.end()) {
        return;
    }
    found->removeOne(&row);
    if (found->isEmpty()) {
        rowsByName.erase(found);
    }
}

void TrafficShaperModel::countBlockedRules() {
    const int count = static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [](const auto& row) { return row->rule.policy == ShapingPolicy::Block; }));
    if (count != blockedRules) {
        blockedRules = count;
        emit numBlockedRulesChanged(count);
    }
}

void TrafficShaperModel::changeOptimized(int delta) {
    optimizedRows += delta;
    emit numOptimizedChanged(optimizedRows);
}

void TrafficShaperModel::onClassRateReduced(const QString& classid, const ShapingRule& rule) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->id == classid && rows[i]->rule != rule) {
            rows[i]->rule = rule;
            emitRowChanged(static_cast<int>(i), {DownloadLimit, UploadLimit});
            return;
        }
    }
}

void TrafficShaperModel::onClassesStatsReset() {
    for (auto& row : rows) {
        row->lastInBytes = 0;
        row->lastOutBytes = 0;
        row->hasSample = false;
        row->missedSamples = 0;
    }
}

int TrafficShaperModel::rowOf(const ShaperRow* row) const {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [row](const auto& candidate) { return candidate.get() == row; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void TrafficShaperModel::emitRowChanged(int row, const QList<int>& roles) {
    if (row >= 0) {
        emit dataChanged(index(row), index(row), roles);
    }
}

} // namespace quorvel

#include "moc_traffic_shaper_model.cpp"

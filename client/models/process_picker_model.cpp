/*
 * Collects executables as list rows that the user can tick, and keeps a count of the ticks for the
 * view. A set of paths decides whether addProcess appends a row, so the set and the rows must
 * change together. The names are looked up once, when the row is added, and data only reads the
 * stored copies. The count moves only when setData really flips a tick, which keeps it equal to
 * the number of ticked rows.
 */
#include "client/models/process_picker_model.h"

#include "client/app/processes.h"
#include "client/app/system_info.h"

#include <QUrl>

namespace quorvel {

namespace {

constexpr int check_state_role = Qt::CheckStateRole;

} // namespace

ProcessPickerModel::ProcessPickerModel(QObject* parent, Sources sources_)
    : QAbstractListModel(parent)
    , sources(std::move(sources_))
    , roles{{Qt::DisplayRole, "display"},
            {Qt::DecorationRole, "decoration"},
            {check_state_role, "checkState"},
            {ExePath, "exePath"},
            {Name, "name"},
            {Process, "process"}} {
    // After this both sources can be called, which addProcess relies on: calling an empty
    // std::function throws.
    if (!sources.image_name) {
        sources.image_name = [](std::uint32_t pid) {
            return QString::fromStdU16String(process_image_name(pid));
        };
    }
    if (!sources.product_name) {
        sources.product_name = [](const std::u16string& path) { return file_product_name(path); };
    }
}

void ProcessPickerModel::addProcess(std::uint32_t pid, const std::u16string& path) {
    QString text = QString::fromStdU16String(path);
    if (known_paths.contains(text)) {
        return;
    }
    known_paths.insert(text);
    // The new row's number is the size before the append: with three rows, row 3 is announced.
    const int row = static_cast<int>(rows.size());
    beginInsertRows({}, row, row);
    rows.push_back({std::move(text), sources.image_name(pid), sources.product_name(path), pid, false});
    endInsertRows();
}

// The count signal is sent even when nothing was ticked.
void ProcessPickerModel::clear() {
    beginResetModel();
    rows.clear();
    known_paths.clear();
    selected = 0;
    emit numSelectedProcessesChanged(0);
    endResetModel();
}

int ProcessPickerModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows.size());
}

QVariant ProcessPickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= rows.size()) {
        return {};
    }
    const Entry& entry = rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // Both arguments are filled in one pass, so a percent sign in a product name is not taken
        // for a placeholder. Without a product name, "tool" shows as "tool (tool)".
        return QStringLiteral("%1 (%2)").arg(
            entry.product_name.isEmpty() ? entry.image_name : entry.product_name, entry.image_name);
    case Qt::DecorationRole:
        // Encoded whole: a '#', '?' or '%' in a path would otherwise end or alter the source.
        return QStringLiteral("image://icon/") + QString::fromLatin1(QUrl::toPercentEncoding(entry.path));
    case check_state_role:
        return entry.ticked;
    case ExePath:
        return entry.path;
    case Name:
        return entry.product_name;
    case Process:
        return entry.image_name;
    case FirstPid:
        return static_cast<uint>(entry.first_pid);
    default:
        return {};
    }
}

bool ProcessPickerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != check_state_role || index.row() < 0 || static_cast<std::size_t>(index.row()) >= rows.size()) {
        return false;
    }
    Entry& entry = rows[static_cast<std::size_t>(index.row())];
    const bool ticked = value.toBool();
    // Setting the same state again succeeds without a signal and leaves the count alone.
    if (ticked == entry.ticked) {
        return true;
    }
    entry.ticked = ticked;
    emit dataChanged(index, index, {check_state_role});
    selected = ticked ? selected + 1 : selected - 1;
    emit numSelectedProcessesChanged(selected);
    return true;
}

QHash<int, QByteArray> ProcessPickerModel::roleNames() const {
    return roles;
}

} // namespace quorvel

#include "moc_process_picker_model.cpp"

#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvel {

// The running programs the user picks from, one row per executable path (compared exactly, case
// included), with a tick mark each. Rows are only appended; a program that exits keeps its row
// until `clear`. GUI thread only.
class ProcessPickerModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)

public:
    enum ModelRoles {
        ExePath = 256,
        Name = 257,
        Process = 258,
        FirstPid = 259,
    };
    Q_ENUM(ModelRoles)

    // Where a new row's names come from; each one left empty asks the system.
    struct Sources {
        std::function<QString(std::uint32_t pid)> image_name;
        std::function<QString(const std::u16string& path)> product_name;
    };

    explicit ProcessPickerModel(QObject* parent = nullptr, Sources sources = {});

    // Appends a row unless the path has one already: the first process seen for an executable
    // keeps it.
    void addProcess(std::uint32_t pid, const std::u16string& path);
    void clear();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] uint numSelected() const noexcept { return selected; }

signals:
    void numSelectedProcessesChanged(uint val);

private:
    struct Entry {
        QString path;
        QString image_name;
        QString product_name;
        std::uint32_t first_pid = 0;
        bool ticked = false;
    };

    Sources sources;
    QHash<int, QByteArray> roles;
    std::vector<Entry> rows;
    QSet<QString> known_paths;
    uint selected = 0;
};

} // namespace quorvel

#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <cstdint>

namespace quorvel {

class ConnectionsModel;

// The connections of one app as a flat table: the child rows of the app's group in the
// connections model, with the same columns and data, following the source's changes. Holds no
// data of its own. A view sets the source once and the app id any number of times. GUI thread.
class AppConnectionsModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QObject* connectionsModel READ connectionsModel WRITE setConnectionsModel NOTIFY
                   connectionsModelChanged)
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)

public:
    explicit AppConnectionsModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    [[nodiscard]] QObject* connectionsModel() const;
    // Takes the first connections model given; a later one is refused (logged), anything else
    // ignored.
    void setConnectionsModel(QObject* model);
    [[nodiscard]] int appId() const noexcept { return app_id; }

signals:
    void appIdChanged(int value);
    void connectionsModelChanged(QObject* model);

public slots:
    void setAppId(int val);
    void resetAppId();

private:
    void reload();
    // The source's group row of the app, or an invalid index.
    [[nodiscard]] QModelIndex findGroup() const;
    [[nodiscard]] bool isAppGroup(int source_row) const;
    // Brings the stored group in line after the source's root rows moved.
    void followGroup();
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right, const QList<int>& roles);

    QPointer<ConnectionsModel> source;
    bool connected = false;
    std::int32_t app_id = -1;
    std::int32_t row_count = 0;
    QModelIndex app_group;
    // Rows of this model announced as coming or going with the source's change under way.
    int pending_first = -1;
    int pending_last = -1;
};

} // namespace quorvel

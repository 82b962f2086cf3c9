#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Complete for moc: a property's type.
#include "client/ping/rtt_samples_generator.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quorvel {

class RTT_SamplesAggregator;
struct Socket;

// The relay routes of one redirected connection, newest first, with a chart of their merged RTT
// series that a selector can limit to the routes of one network interface. Owned by the
// connection's details object, which feeds it; GUI thread only.
class RoutesDetailsModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QStringList networkInterfaces READ networkInterfaces NOTIFY networkInterfacesChanged)
    Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE setNetworkInterfaceListIndex
                   NOTIFY networkInterfaceListIndexChanged)
    Q_PROPERTY(quorvel::RTT_SamplesGenerator* pingSeries READ pingSeries NOTIFY pingSeriesChanged)
    Q_PROPERTY(quorvel::RTT_SamplesGenerator* smaPingSeries READ smaPingSeries NOTIFY smaPingSeriesChanged)
    Q_PROPERTY(QList<int> chartRoutesIndexes READ chartRoutesIndexes NOTIFY chartRoutesIndexesChanged)

public:
    enum ModelRoles { Established = Qt::UserRole };
    Q_ENUM(ModelRoles)

    // What the model reads of the rest of the client. Each one left empty reaches the running
    // application object (or the steady clock).
    struct Sources {
        std::function<QString(int)> interface_name;
        std::function<std::chrono::steady_clock::time_point()> clock;
    };

    static constexpr int column_count = 13;
    static constexpr int chart_window = 20;

    explicit RoutesDetailsModel(QObject* parent = nullptr, Sources sources = {});
    ~RoutesDetailsModel() override;

    RoutesDetailsModel(const RoutesDetailsModel&) = delete;
    RoutesDetailsModel& operator=(const RoutesDetailsModel&) = delete;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QStringList networkInterfaces() const;
    [[nodiscard]] int networkInterfaceListIndex() const noexcept { return list_index; }
    void setNetworkInterfaceListIndex(int index);
    [[nodiscard]] RTT_SamplesGenerator* pingSeries() const noexcept;
    [[nodiscard]] RTT_SamplesGenerator* smaPingSeries() const noexcept;
    [[nodiscard]] const QList<int>& chartRoutesIndexes() const noexcept { return chart_indexes; }

    Q_INVOKABLE QString getRouteName(int pos) const;
    Q_INVOKABLE quorvel::RTT_SamplesGenerator* getRouteSeries(int pos) const;

    // A new route at row 0; the others move down.
    void addRoute(const std::shared_ptr<Socket>& socket);
    // Re-reads one route (its socket has closed); a socket that is not listed is ignored.
    void updateRoute(const std::shared_ptr<Socket>& socket);
    // Re-reads every established route.
    void refresh();
    // A new chart over the established routes of the selected interface.
    void rebuildSeries();

signals:
    void networkInterfacesChanged(const QStringList& items);
    void networkInterfaceListIndexChanged(int index);
    void pingSeriesChanged(quorvel::RTT_SamplesGenerator* series);
    void smaPingSeriesChanged(quorvel::RTT_SamplesGenerator* series);
    void chartRoutesIndexesChanged(const QList<int>& indexes);

private:
    struct RouteRow {
        QString name;
        QString protocol;
        QString interface_name;
        QString duration;
        std::uint64_t bytes_sent = 0;
        std::uint64_t bytes_received = 0;
        std::int32_t jitter = 0;
        std::int32_t average_rtt = 0;
        std::int32_t min_rtt = 0;
        std::int32_t max_rtt = 0;
        std::int32_t last_rtt = 0;
    };

    [[nodiscard]] bool matchesInterface(const Socket& socket) const;
    void fillRow(const Socket& socket, RouteRow& row) const;
    // Whether the chart's rows changed.
    bool updateChartRoutesIndexes();
    [[nodiscard]] QString interfaceName(int id) const;
    [[nodiscard]] std::chrono::steady_clock::time_point now() const;

    const Sources sources;
    QHash<int, QByteArray> role_names;
    std::vector<std::shared_ptr<Socket>> routes;
    std::vector<RouteRow> rows;
    std::int32_t selected_interface = 0;
    int list_index = 0;
    RTT_SamplesAggregator* aggregator = nullptr;
    QList<int> chart_indexes;
    std::vector<std::pair<std::int32_t, QString>> known_interfaces;
};

// "ICMP", "TCP" or "UDP" for protocol codes 1, 2 and 4 (empty for others), "6" appended for IPv6.
[[nodiscard]] QString route_protocol_text(std::uint32_t protocol, std::uint8_t ip_version);

} // namespace quorvel

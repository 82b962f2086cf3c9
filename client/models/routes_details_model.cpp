/*
 * Shows sockets as table rows, newest first, and charts the round-trip times of those on a chosen
 * network interface. Two parallel vectors carry the table: routes holds the sockets and rows the
 * values last read from them, so an index means the same route in both. addRoute puts in a row
 * with its fixed texts, and updateRoute and refresh fill in the figures through fillRow. Choosing
 * an interface stores the list index and signals it, which runs rebuildSeries to replace the
 * chart's aggregator; addRoute then feeds matching new routes into it.
 */
#include "client/models/routes_details_model.h"

#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/server_records.h"
#include "client/models/connection_details.h"
#include "client/ping/rtt_samples_aggregator.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quorvel {

namespace {

// The interface id of a library socket that still exists and is bound to one.
std::optional<std::int32_t> interface_of(const Socket& socket) {
    const auto library_socket = socket.socket.lock();
    if (!library_socket || !library_socket->get_network_interface()) {
        return std::nullopt;
    }
    return library_socket->get_network_interface()->id.value;
}

bool is_established(const Socket& socket) noexcept {
    return !socket.closed;
}

} // namespace

// The address family adds only a suffix: protocol 4 gives "UDP", or "UDP6" with version 6. A
// protocol outside the three cases adds no text of its own.
QString route_protocol_text(std::uint32_t protocol, std::uint8_t ip_version) {
    QString text;
    switch (protocol) {
    case 1:
        text = QStringLiteral("ICMP");
        break;
    case 2:
        text = QStringLiteral("TCP");
        break;
    case 4:
        text = QStringLiteral("UDP");
        break;
    default:
        break;
    }
    if (ip_version == 6) {
        text += QLatin1Char('6');
    }
    return text;
}

RoutesDetailsModel::RoutesDetailsModel(QObject* parent, Sources sources_)
    : QAbstractTableModel(parent)
    , sources(std::move(sources_)) {
    role_names.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
    role_names.insert(Established, QByteArrayLiteral("established"));
    // Direct: the chart is new before the selector's write returns.
    connect(this, &RoutesDetailsModel::networkInterfaceListIndexChanged, this,
            &RoutesDetailsModel::rebuildSeries, Qt::DirectConnection);
}

RoutesDetailsModel::~RoutesDetailsModel() = default;

// An empty name makes addRoute leave the interface out of both the row and the selector.
QString RoutesDetailsModel::interfaceName(int id) const {
    if (sources.interface_name) {
        return sources.interface_name(id);
    }
    const QuorvelApp* application = QuorvelApp::instance();
    return application != nullptr ? application->networkInterfaceName(id) : QString();
}

// fillRow subtracts a socket's created_at from this, so a replacement clock must share its time
// base.
std::chrono::steady_clock::time_point RoutesDetailsModel::now() const {
    return sources.clock ? sources.clock() : std::chrono::steady_clock::now();
}

int RoutesDetailsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(routes.size());
}

int RoutesDetailsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : column_count;
}

QVariant RoutesDetailsModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.column() < 0 || index.model() != this ||
        index.row() >= static_cast<int>(routes.size())) {
        return {};
    }
    const auto r = static_cast<std::size_t>(index.row());
    const Socket& socket = *routes[r];
    const RouteRow& row = rows[r];
    if (role == Established) {
        return is_established(socket);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case 0:
        return row.name;
    case 1:
        // Read from the socket itself rather than the stored row, so a loss shows without a
        // fillRow call.
        return is_established(socket) ? QCoreApplication::translate("RoutesDetailsModel", "Established")
                                      : QCoreApplication::translate("RoutesDetailsModel", "Lost");
    case 2:
        return row.protocol;
    case 3:
        return row.interface_name;
    case 4:
        return row.duration;
    case 5:
        return QVariant::fromValue<qulonglong>(row.bytes_sent);
    case 6:
        return QVariant::fromValue<qulonglong>(row.bytes_received);
    case 7:
        return row.jitter;
    case 8:
        return row.average_rtt;
    case 9:
        return row.min_rtt;
    case 10:
        return row.max_rtt;
    case 11:
        return row.last_rtt;
    case 12:
        return QStringLiteral("0%");
    default:
        return {};
    }
}

QHash<int, QByteArray> RoutesDetailsModel::roleNames() const {
    return role_names;
}

QStringList RoutesDetailsModel::networkInterfaces() const {
    // "All" takes index 0, so the interface at position i of known_interfaces has list index i +
    // 1; rebuildSeries undoes this shift.
    QStringList items{QCoreApplication::translate("RoutesDetailsModel", "All")};
    for (const auto& [id, name] : known_interfaces) {
        items << name;
    }
    return items;
}

void RoutesDetailsModel::setNetworkInterfaceListIndex(int index) {
    if (index == list_index) {
        return;
    }
    // Stored before the signal because rebuildSeries, which the signal calls directly, reads it.
    list_index = index;
    emit networkInterfaceListIndexChanged(index);
}

RTT_SamplesGenerator* RoutesDetailsModel::pingSeries() const noexcept {
    // Null while there is no aggregator. Each rebuild replaces the series, so callers should take
    // the new pointer from pingSeriesChanged.
    return aggregator != nullptr ? aggregator->minSeries() : nullptr;
}

RTT_SamplesGenerator* RoutesDetailsModel::smaPingSeries() const noexcept {
    return aggregator != nullptr ? aggregator->smaSeries() : nullptr;
}

QString RoutesDetailsModel::getRouteName(int pos) const {
    return data(index(pos, 0)).toString();
}

RTT_SamplesGenerator* RoutesDetailsModel::getRouteSeries(int pos) const {
    if (pos < 0 || pos >= static_cast<int>(routes.size())) {
        return nullptr;
    }
    return routes[static_cast<std::size_t>(pos)]->rtt_series.data();
}

bool RoutesDetailsModel::matchesInterface(const Socket& socket) const {
    // 0 stands for no filter, so a route without a known interface passes only then.
    if (selected_interface == 0) {
        return true;
    }
    const auto id = interface_of(socket);
    return id && *id == selected_interface;
}

void RoutesDetailsModel::addRoute(const std::shared_ptr<Socket>& socket) {
    if (!socket) {
        return;
    }
    RouteRow row;
    if (socket->bridge) {
        row.name = socket->bridge->name;
    }
    bool interfaces_grew = false;
    if (const auto id = interface_of(*socket)) {
        const QString name = interfaceName(*id);
        if (!name.isEmpty()) {
            row.interface_name = name;
            const bool known = std::any_of(known_interfaces.begin(), known_interfaces.end(),
                                           [&](const auto& entry) { return entry.first == *id; });
            if (!known) {
                // Appended at the end so that a list index the user has already chosen keeps
                // pointing at the same interface.
                known_interfaces.emplace_back(*id, name);
                interfaces_grew = true;
            }
        }
    }
    row.protocol = route_protocol_text(socket->protocol, socket->ip_version);

    // Inserting at the front moves each older route down by one: chart rows 0, 2 become 0, 1, 3
    // when the new route belongs in the chart, and 1, 3 when it does not.
    beginInsertRows({}, 0, 0);
    routes.insert(routes.begin(), socket);
    rows.insert(rows.begin(), std::move(row));
    // Without an aggregator nothing is lost, as rebuildSeries gathers the series from the routes.
    if (aggregator != nullptr && matchesInterface(*socket) && socket->rtt_series) {
        aggregator->addSource(socket->rtt_series.data());
    }
    // The list is stored now and announced below, once the row is fully in.
    const bool chart_changed = updateChartRoutesIndexes();
    endInsertRows();

    // Views hear of the new selector entry and chart rows only once the model is whole again.
    if (interfaces_grew) {
        emit networkInterfacesChanged(networkInterfaces());
    }
    if (chart_changed) {
        emit chartRoutesIndexesChanged(chart_indexes);
    }
}

void RoutesDetailsModel::fillRow(const Socket& socket, RouteRow& row) const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now() - socket.created_at).count();
    row.duration = format_connection_duration(elapsed / 1000);
    // Once the library socket is gone the row keeps the byte counts read last.
    if (const auto library_socket = socket.socket.lock()) {
        row.bytes_sent = library_socket->get_bytes_sent();
        row.bytes_received = library_socket->get_bytes_received();
    }
    // Guards the division below against a zero count. A total of 100 over 3 samples averages 33,
    // and a last time of 30 then gives a jitter of 3; the signed casts keep a last time below the
    // average from wrapping.
    const bool has_samples = socket.rtt_count > 0;
    const auto average =
        has_samples ? static_cast<std::int32_t>(socket.rtt_total / socket.rtt_count) : std::int32_t{0};
    row.jitter =
        socket.last_rtt && has_samples ? std::abs(static_cast<std::int32_t>(*socket.last_rtt) - average) : 0;
    if (has_samples) {
        row.average_rtt = average;
        row.min_rtt = socket.rtt_min;
        row.max_rtt = socket.rtt_max;
    }
    if (socket.last_rtt) {
        row.last_rtt = *socket.last_rtt;
    }
}

void RoutesDetailsModel::updateRoute(const std::shared_ptr<Socket>& socket) {
    const auto found = std::find(routes.begin(), routes.end(), socket);
    if (!socket || found == routes.end()) {
        return;
    }
    const auto r = static_cast<std::size_t>(found - routes.begin());
    fillRow(*socket, rows[r]);
    if (updateChartRoutesIndexes()) {
        emit chartRoutesIndexesChanged(chart_indexes);
    }
    const int row = static_cast<int>(r);
    // Starts at column 1 because fillRow does not touch the name.
    emit dataChanged(index(row, 1), index(row, column_count - 1));
}

void RoutesDetailsModel::refresh() {
    // Without rows the last index below would ask for row -1, which is invalid.
    if (routes.empty()) {
        return;
    }
    for (std::size_t r = 0; r < routes.size(); ++r) {
        // Closed routes are skipped, which freezes their duration and figures at the last fill.
        if (is_established(*routes[r])) {
            fillRow(*routes[r], rows[r]);
        }
    }
    // Columns 0 to 3 show nothing that fillRow changes.
    emit dataChanged(index(0, 4), index(static_cast<int>(routes.size()) - 1, column_count - 1));
}

// Only stores the list: the caller emits the signal when this returns true, at a point where the
// model is consistent.
bool RoutesDetailsModel::updateChartRoutesIndexes() {
    QList<int> indexes;
    for (std::size_t r = 0; r < routes.size(); ++r) {
        if (is_established(*routes[r]) && matchesInterface(*routes[r])) {
            indexes << static_cast<int>(r);
        }
    }
    if (indexes == chart_indexes) {
        return false;
    }
    chart_indexes = std::move(indexes);
    return true;
}

void RoutesDetailsModel::rebuildSeries() {
    chart_indexes.clear();
    selected_interface = 0;
    // Index 0 and anything out of range mean all interfaces. With interfaces 5 and 7 known, in
    // that order, index 2 selects 7.
    if (list_index > 0 && list_index <= static_cast<int>(known_interfaces.size())) {
        selected_interface = known_interfaces[static_cast<std::size_t>(list_index - 1)].first;
    }
    if (aggregator != nullptr) {
        // Views may still hold its series until they hear of the new ones.
        aggregator->deleteLater();
        aggregator = nullptr;
    }
    std::vector<RTT_SamplesGenerator*> sources_of_chart;
    for (std::size_t r = 0; r < routes.size(); ++r) {
        const Socket& socket = *routes[r];
        if (is_established(socket) && matchesInterface(socket) && socket.rtt_series) {
            sources_of_chart.push_back(socket.rtt_series.data());
            chart_indexes << static_cast<int>(r);
        }
    }
    // Built even with no sources, so that addRoute has an aggregator to add to.
    aggregator = new RTT_SamplesAggregator(sources_of_chart, chart_window, this);
    // All three signals go out without a comparison, because the series are new even if the chart
    // rows are the same.
    emit pingSeriesChanged(aggregator->minSeries());
    emit smaPingSeriesChanged(aggregator->smaSeries());
    emit chartRoutesIndexesChanged(chart_indexes);
}

} // namespace quorvel

#include "moc_routes_details_model.cpp"

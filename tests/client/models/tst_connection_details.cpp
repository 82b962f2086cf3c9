/*
 * Exercises ConnectionDetails and the routes model it owns, driving both without a live network.
 * DetailsFixture feeds the object through a set of callbacks for the connection lookup, the
 * existing sockets, the client base, interface names and the clock. Sockets come from real library
 * objects and reach the details object either through the existing list, read when tracking
 * starts, or through the application-wide signals. Time is simulated by an offset from the
 * connection's creation, and a refresh happens when a test asks for it, so changed figures are
 * read after a tick. The captured log is shared between tests and emptied before each one.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/connection.h"
#include "client/models/connection_details.h"
#include "client/models/routes_details_model.h"
#include "client/ping/rtt_samples_generator.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/apps/service_session.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

using quorvel::ConnectionDetails;
using quorvel::RoutesDetailsModel;
using quorvel::Socket;
using namespace std::chrono_literals;

namespace {

// Doubles as the default pool of SocketSpec, so a socket opened without arguments belongs to the
// tracked connection.
constexpr std::uint32_t tracked_id = 7;

// The defaults describe a UDP over IPv4 route of the tracked connection with no interface. Tests
// override single fields with designated initializers, so the fields must be named in their
// declared order.
struct SocketSpec {
    std::uint32_t pool = tracked_id;
    std::int32_t interface_id = 0;
    std::int32_t protocol = 4;
    std::uint8_t ip_version = 4;
};

// The relay sockets of the test: real library sockets that never open, each with the record the
// application core would keep for it, a series included.
struct Sockets {
    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    // Strong references standing in for the library's own. Tests reset or clear entries here to
    // imitate the library dropping a socket while the application still holds its record.
    std::vector<std::shared_ptr<libquorvel::BridgePoolSocket>> library;
    QObject series_owner;

    std::shared_ptr<Socket> make(const SocketSpec& spec) {
        std::shared_ptr<const libquorvel::NetworkInterface> bound;
        // Interface id 0 leaves the pointer null, which gives a socket bound to no interface.
        if (spec.interface_id != 0) {
            auto network_interface = std::make_shared<libquorvel::NetworkInterface>();
            network_interface->id = libquorvel::NetworkInterfaceID(spec.interface_id);
            bound = network_interface;
        }
        // Just two transports are built: 2 gives TCP and any other number gives UDP. The number
        // itself travels separately in the startup info below, so a spec can still carry a value
        // that is neither.
        auto library_socket = std::make_shared<libquorvel::BridgePoolSocket>(
            context, libquorvel::BridgePoolID(spec.pool),
            spec.protocol == 2 ? libquorvel::BridgeProtocol::tcp : libquorvel::BridgeProtocol::udp,
            libquorvel::Route{}, bound);
        library.push_back(library_socket);
        libquorvel::BridgePoolSocketStartupInfo info;
        info.socket = library_socket;
        info.protocol = spec.protocol;
        info.ip_version = spec.ip_version;
        info.creation_time = std::chrono::steady_clock::now();
        auto socket = std::make_shared<Socket>(info);
        // Tests identify a route by this pointer: the series that the model returns for a row is
        // compared with the one stored on the socket's record.
        socket->rtt_series = new quorvel::RTT_SamplesGenerator(&series_owner, 2, true);
        return socket;
    }
};

// A details object tracking connection 7 on the test's clock, with the item-model tester on its
// routes for the object's whole life. Sockets reach it through the application's signals.
struct DetailsFixture {
    std::shared_ptr<quorvel::Connection> connection =
        apps_test::connection(apps_test::udp_args(), tracked_id);
    // Distance of the test's clock from the connection's creation. Setting it to 3725s makes the
    // connection 3725 seconds old at once, with no waiting.
    std::chrono::steady_clock::duration offset{};
    std::shared_ptr<quorvel::ClientBase> client;
    // Sockets that are already open when tracking starts. Fill it before calling track().
    std::vector<std::shared_ptr<Socket>> existing;
    Sockets sockets;
    std::unique_ptr<ConnectionDetails> details;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // The callbacks capture this and read the members when they are called, so a test can set
    // client or existing after construction. It also means the fixture must stay at one address,
    // which is why copying is deleted.
    DetailsFixture() {
        connection->conn.remote_address = boost::asio::ip::make_address("192.0.2.10");
        connection->conn.remote_port = 27015;
        ConnectionDetails::Sources sources;
        // Knows the single id 7 and returns null for the rest, which is how the tests reach the
        // path for a connection that is not found.
        sources.find_connection = [this](int id) {
            return id == static_cast<int>(tracked_id) ? connection : nullptr;
        };
        // Ignores the requested id and hands back the whole list, sockets of other pools included,
        // so filtering is left to the details object.
        sources.bridge_pool_sockets = [this](int) { return existing; };
        sources.client_base = [this] { return client; };
        // Ids other than 11 and 12 give an empty name, which the model treats as an interface it
        // does not offer for selection.
        sources.interface_name = [](int id) {
            static const std::map<int, QString> names{{11, QStringLiteral("Ethernet")},
                                                      {12, QStringLiteral("Wi-Fi")}};
            const auto found = names.find(id);
            return found != names.end() ? found->second : QString();
        };
        sources.clock = [this] { return connection->created_at + offset; };
        details = std::make_unique<ConnectionDetails>(nullptr, std::move(sources));
        // In Fatal mode a broken model rule ends the test process instead of being logged, so each
        // insert and change made by any test here is also a check of the model's consistency.
        tester = std::make_unique<QAbstractItemModelTester>(
            routes(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The order matters: the tester watches a model owned by the details object, so it goes first,
    // and the details object can call back for the client, so it goes before the client is joined.
    // Most tests leave client null and skip the join.
    ~DetailsFixture() {
        tester.reset();
        details.reset();
        if (client) {
            client->join();
        }
    }

    DetailsFixture(const DetailsFixture&) = delete;
    DetailsFixture& operator=(const DetailsFixture&) = delete;

    [[nodiscard]] RoutesDetailsModel* routes() const { return details->routes(); }

    [[nodiscard]] QVariant cell(int row, int column, int role = Qt::DisplayRole) const {
        return routes()->index(row, column).data(role);
    }

    void track() { details->setConnectionId(static_cast<int>(tracked_id)); }

    // The signal is application-wide and carries no connection id of its own, so the receiver has
    // to decide from the socket whether the route is its concern. Before track() it has no effect
    // on the rows.
    std::shared_ptr<Socket> open(const SocketSpec& spec = {}) {
        auto socket = sockets.make(spec);
        emit quorvel::QuorvelApp::instance()->socket_created(socket);
        return socket;
    }

    // The flag is set before the signal so that a slot running during the emit already sees the
    // socket as closed.
    void close(const std::shared_ptr<Socket>& socket) {
        socket->closed = true;
        emit quorvel::QuorvelApp::instance()->socket_closed(socket);
    }

    // Calls refresh by name through the meta-object system, so renaming it, or making it no longer
    // invokable, fails here at run time rather than at compile time. Within one thread the call is
    // direct, so results can be read as soon as it returns. A failed QVERIFY leaves this helper
    // only; the calling test carries on.
    void tick() { QVERIFY(QMetaObject::invokeMethod(details.get(), "refresh")); }
};

// Keeps the braces inside a call's parentheses, since bare commas in a braced list would split the
// arguments of QCOMPARE, and fixes the type to QList<int>.
QList<int> indexes(std::initializer_list<int> values) {
    return QList<int>(values);
}

} // namespace

class ConnectionDetailsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    // Qt Test runs this before each test function and each data row. Without it, the exact message
    // lists in connectionIdIsSetOnce could include messages from earlier tests.
    void init() { log->clear(); }

    // New routes go in at row 0, so after three opens the third is row 0 and the first is row 2.
    // Closing a route keeps its row and position but takes it out of the chart: closing the second
    // leaves chart indexes 0 and 2.
    void routesNewestFirstAndLostOnClose() {
        DetailsFixture f;
        f.track();
        const auto first = f.open();
        const auto second = f.open();
        const auto third = f.open();
        QCOMPARE(f.routes()->rowCount(), 3);
        QCOMPARE(f.routes()->getRouteSeries(0), third->rtt_series.data());
        QCOMPARE(f.routes()->getRouteSeries(1), second->rtt_series.data());
        QCOMPARE(f.routes()->getRouteSeries(2), first->rtt_series.data());
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({0, 1, 2}));
        QCOMPARE(f.cell(1, 1).toString(), QStringLiteral("Established"));

        // Created after the opens, so the counts below cover the close alone.
        QSignalSpy changed(f.routes(), &QAbstractItemModel::dataChanged);
        QSignalSpy chart(f.routes(), &RoutesDetailsModel::chartRoutesIndexesChanged);
        f.close(second);
        QCOMPARE(f.cell(1, 1).toString(), QStringLiteral("Lost"));
        QCOMPARE(f.cell(1, 0, RoutesDetailsModel::Established).toBool(), false);
        QCOMPARE(f.cell(0, 0, RoutesDetailsModel::Established).toBool(), true);
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({0, 2}));
        QCOMPARE(chart.count(), 1);
        QCOMPARE(changed.count(), 1);
        // The close is announced as one range within row 1, from the state column 1 to the last
        // live column 12.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), f.routes()->index(1, 1));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), f.routes()->index(1, 12));

        // The library may have dropped its socket before the close reaches the view.
        f.sockets.library.front().reset();
        f.close(first);
        QCOMPARE(f.cell(2, 1).toString(), QStringLiteral("Lost"));
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({0}));

        // One announcement per refresh for the block of rows and live columns.
        changed.clear();
        f.tick();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), f.routes()->index(0, 4));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), f.routes()->index(2, 12));
        // Rows past the end give an empty name or a null series. With three rows, 3 is the first
        // index out of range.
        QCOMPARE(f.routes()->getRouteName(5), QString());
        QCOMPARE(f.routes()->getRouteSeries(3), nullptr);
    }

    void protocolTexts_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("text");
        // The text is a protocol name followed by 6 for IPv6. An unknown protocol has an empty
        // name, so 3 over IPv6 leaves just "6" and 0 over IPv4 leaves nothing.
        QTest::newRow("TCP over IPv6") << 2 << 6 << "TCP6";
        QTest::newRow("ICMP over IPv4") << 1 << 4 << "ICMP";
        QTest::newRow("UDP over IPv4") << 4 << 4 << "UDP";
        QTest::newRow("UDP over IPv6") << 4 << 6 << "UDP6";
        QTest::newRow("unknown over IPv6") << 3 << 6 << "6";
        QTest::newRow("unknown over IPv4") << 0 << 4 << "";
    }

    void protocolTexts() {
        QFETCH(int, protocol);
        QFETCH(int, version);
        QFETCH(QString, text);
        QCOMPARE(quorvel::route_protocol_text(static_cast<std::uint32_t>(protocol),
                                              static_cast<std::uint8_t>(version)),
                 text);
    }

    void routeValues() {
        DetailsFixture f;
        f.track();
        const auto socket = f.open({.interface_id = 11, .protocol = 2, .ip_version = 6});
        // Written straight to the record after the row was inserted, so the tick below has to come
        // before the cells are read.
        socket->rtt_min = 30;
        socket->rtt_max = 55;
        socket->rtt_count = 5;
        socket->rtt_total = 203; // an average of 40.6
        socket->last_rtt = 50;
        f.offset = 3725s;
        f.tick();
        QCOMPARE(f.cell(0, 2).toString(), QStringLiteral("TCP6"));
        QCOMPARE(f.cell(0, 3).toString(), QStringLiteral("Ethernet"));
        QCOMPARE(f.cell(0, 7).toInt(), 10);
        // The average is cut to a whole number, not rounded: 203 / 5 = 40.6 shows as 40.
        QCOMPARE(f.cell(0, 8).toInt(), 40);
        QCOMPARE(f.cell(0, 9).toInt(), 30);
        QCOMPARE(f.cell(0, 10).toInt(), 55);
        QCOMPARE(f.cell(0, 11).toInt(), 50);
        QCOMPARE(f.cell(0, 12).toString(), QStringLiteral("0%"));
        QVERIFY(!f.cell(0, 13).isValid());
        QVERIFY(!f.cell(0, 0, Qt::DecorationRole).isValid());

        // A socket the library has dropped keeps its last figures.
        f.sockets.library.clear();
        f.tick();
        QCOMPARE(f.cell(0, 5).toULongLong(), 0ULL);
        QCOMPARE(f.cell(0, 3).toString(), QStringLiteral("Ethernet"));
    }

    // The selector list starts with "All" at index 0, followed by the named interfaces without
    // duplicates. Opening interfaces 11, 12, 12 and 13 therefore changes it twice, and index 2 is
    // Wi-Fi. With the newest row first, interface 13 is row 0, the two Wi-Fi routes are rows 1 and
    // 2, and Ethernet is row 3.
    void interfaceSelectionRebuildsTheChart() {
        DetailsFixture f;
        f.track();
        QCOMPARE(f.routes()->networkInterfaces(), QStringList{QStringLiteral("All")});
        QSignalSpy interfaces(f.routes(), &RoutesDetailsModel::networkInterfacesChanged);
        f.open({.interface_id = 11});
        f.open({.interface_id = 12});
        f.open({.interface_id = 12});
        f.open({.interface_id = 13}); // no display name: not offered
        QCOMPARE(interfaces.count(), 2);
        QCOMPARE(f.routes()->networkInterfaces(),
                 (QStringList{QStringLiteral("All"), QStringLiteral("Ethernet"), QStringLiteral("Wi-Fi")}));
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({0, 1, 2, 3}));
        const auto* old_series = f.routes()->pingSeries();
        QVERIFY(old_series != nullptr);

        // One shared list records the order across three different signals, which separate spies
        // could not show.
        QStringList order;
        QObject::connect(f.routes(), &RoutesDetailsModel::pingSeriesChanged, f.routes(),
                         [&order] { order << QStringLiteral("ping"); });
        QObject::connect(f.routes(), &RoutesDetailsModel::smaPingSeriesChanged, f.routes(),
                         [&order] { order << QStringLiteral("sma"); });
        QObject::connect(f.routes(), &RoutesDetailsModel::chartRoutesIndexesChanged, f.routes(),
                         [&order] { order << QStringLiteral("indexes"); });
        // Both replaced series are announced before the indexes, so a listener that reacts to the
        // indexes has already been told of the new series.
        f.routes()->setNetworkInterfaceListIndex(2);
        QCOMPARE(order,
                 (QStringList{QStringLiteral("ping"), QStringLiteral("sma"), QStringLiteral("indexes")}));
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({1, 2}));
        QVERIFY(f.routes()->pingSeries() != old_series);

        order.clear();
        // Selecting the current entry again must not rebuild anything or emit any of the three
        // signals.
        f.routes()->setNetworkInterfaceListIndex(2);
        QVERIFY(order.isEmpty());

        // A later route of the selected interface joins the chart without a rebuild.
        f.open({.interface_id = 12});
        QCOMPARE(order, QStringList{QStringLiteral("indexes")});
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({0, 2, 3}));

        // Out of range counts as every interface.
        f.routes()->setNetworkInterfaceListIndex(9);
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({0, 1, 2, 3, 4}));
    }

    // Listeners may read the model from within these signals, so both must be emitted after the
    // row insertion has finished. An emit before that would record a row count of 0 instead of 1.
    void selectorAndChartAnnouncedOnceTheRowIsIn() {
        DetailsFixture f;
        f.track();
        QList<int> rows_seen;
        QObject::connect(f.routes(), &RoutesDetailsModel::networkInterfacesChanged, f.routes(),
                         [&] { rows_seen << f.routes()->rowCount(); });
        QObject::connect(f.routes(), &RoutesDetailsModel::chartRoutesIndexesChanged, f.routes(), [&] {
            rows_seen << f.routes()->rowCount();
            // The tester's checks pass only on a whole model.
            QCOMPARE(f.cell(0, 2).toString(), QStringLiteral("UDP"));
        });
        f.open({.interface_id = 11});
        QCOMPARE(rows_seen, indexes({1, 1}));
    }

    // The id starts at -1 and can be set successfully once. Resetting an unset object is silent,
    // and an id that is not found logs a warning but leaves the object free to be given another.
    void connectionIdIsSetOnce() {
        DetailsFixture f;
        QSignalSpy id(f.details.get(), &ConnectionDetails::connectionIdChanged);
        f.details->resetConnectionId();
        QCOMPARE(id.count(), 0);
        QVERIFY(log->texts(quorvel::LogLevel::error).empty());

        f.details->setConnectionId(99);
        QCOMPARE(f.details->connectionId(), -1);
        QCOMPARE(id.count(), 0);
        QCOMPARE(log->texts(quorvel::LogLevel::warning),
                 std::vector<std::string>{"Connection #99 not found"});

        f.track();
        QCOMPARE(f.details->connectionId(), 7);
        QCOMPARE(id.count(), 1);
        // Once an id is set, the same id, a different one and a reset are refused alike, each with
        // its own error, which makes the three messages expected below.
        f.details->setConnectionId(7);
        f.details->setConnectionId(8);
        f.details->resetConnectionId();
        QCOMPARE(f.details->connectionId(), 7);
        QCOMPARE(id.count(), 1);
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>(3, "Cannot change connection ID"));
    }

    // With no samples the ping figures are plain zeros, so the average must not divide by a sample
    // count of 0.
    void figuresWithoutSamples() {
        DetailsFixture f;
        f.track();
        QCOMPARE(f.details->minPing(), 0);
        QCOMPARE(f.details->maxPing(), 0);
        QCOMPARE(f.details->avgPing(), 0);
        QCOMPARE(f.details->lastPing(), 0);
        QCOMPARE(f.details->jitter(), 0);
        QCOMPARE(f.details->packetLoss(), 0);
        QCOMPARE(f.details->protocol(), QStringLiteral("UDP"));
        QCOMPARE(f.details->port(), 27015);
        // Without a registry the final server stays unnamed; without a client base, the game server.
        QCOMPARE(f.details->quorvelServer(), QString());
        QCOMPARE(f.details->gameServer(), QString());

        // Only changed values are announced.
        QSignalSpy last(f.details.get(), &ConnectionDetails::lastPingChanged);
        QSignalSpy minimum(f.details.get(), &ConnectionDetails::minPingChanged);
        // The first tick moves the last ping and the minimum from 0 to 25 and announces both. The
        // second finds the same values and stays silent, so each count remains 1.
        f.connection->add_rtt_sample(25);
        f.tick();
        f.tick();
        QCOMPARE(last.count(), 1);
        QCOMPARE(last.at(0).at(0).toInt(), 25);
        QCOMPARE(minimum.count(), 1);
    }

    void redirectedConnectionShowsTheRequestedAddress() {
        DetailsFixture f;
        // Set before track(), as the game server text needs a client base. The fixture's
        // destructor joins it.
        f.client = apps_test::running_client_base();
        f.connection->conn.requested_address = boost::asio::ip::make_address("198.51.100.7");
        f.track();
        QCOMPARE(f.details->gameServer(), QStringLiteral("198.51.100.7 (Unknown)"));
    }

    void durations_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // The values are spelled as qint64 because Qt Test requires the streamed type to match the
        // column's type; a plain 0 would be an int.
        QTest::newRow("none") << qint64{0} << "00:00:00";
        QTest::newRow("59") << qint64{59} << "00:00:59";
        QTest::newRow("3725") << qint64{3725} << "01:02:05";
        QTest::newRow("86399") << qint64{86399} << "23:59:59";
        QTest::newRow("one day") << qint64{86400} << "1 days, 00:00:00";
        // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The day part appears from 86400
        // seconds on, and its word stays "days" even for one.
        QTest::newRow("90061") << qint64{90061} << "1 days, 01:01:01";
        QTest::newRow("ten days") << qint64{864000} << "10 days, 00:00:00";
    }

    void durations() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(quorvel::format_connection_duration(seconds), text);
    }

    void closedConnectionStopsItsClockAndRates() {
        DetailsFixture f;
        // The running total and the rate meters are separate, so both are filled by hand.
        f.connection->upstream_bytes = 5000;
        f.connection->upstream_meter.add(5000);
        f.connection->downstream_meter.add(1000);
        // The meters take no time argument, so the real clock is read right after the bytes are
        // added and the test's clock is then placed relative to that moment.
        const auto last_bytes = std::chrono::steady_clock::now();
        f.track();
        f.offset = last_bytes - f.connection->created_at + 2s;
        f.tick();
        // Two seconds after the bytes, 5000 and 1000 show as 1000 and 200 per second, a fifth of
        // each amount.
        QCOMPARE(f.details->bytesSentPerSecond(), 1000ULL);
        QCOMPARE(f.details->bytesReceivedPerSecond(), 200ULL);

        // The duration now ends at closed_at, 4 seconds after creation, however far the clock
        // moves on. The rates have dropped to 0, while the total of 5000 bytes stays.
        f.connection->closed_at = f.connection->created_at + 4s;
        f.offset = last_bytes - f.connection->created_at + 6s;
        f.tick();
        QCOMPARE(f.details->duration(), QStringLiteral("00:00:04"));
        QCOMPARE(f.details->bytesSentPerSecond(), 0ULL);
        QCOMPARE(f.details->bytesReceivedPerSecond(), 0ULL);
        QCOMPARE(f.details->bytesSent(), 5000ULL);
        f.offset += 100s;
        f.tick();
        QCOMPARE(f.details->duration(), QStringLiteral("00:00:04"));
    }

    void socketsOfOtherConnectionsAreIgnored() {
        DetailsFixture f;
        // The source returns both sockets, but only the one from pool 7 may become a row.
        f.existing.push_back(f.sockets.make({}));
        f.existing.push_back(f.sockets.make({.pool = 8}));
        f.track();
        QCOMPARE(f.routes()->rowCount(), 1);
        QCOMPARE(f.routes()->chartRoutesIndexes(), indexes({0}));

        QSignalSpy inserted(f.routes(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(f.routes(), &QAbstractItemModel::dataChanged);
        // Covers the signal path as well: neither opening nor closing a socket of pool 8 may touch
        // the model, including one that was in the list when tracking began.
        const auto other = f.open({.pool = 8});
        f.close(other);
        f.close(f.existing.back());
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(f.routes()->rowCount(), 1);
    }

    // Without track() there is no connection to match sockets against, so the open adds no row and
    // the chart series stays null.
    void untrackedObjectIgnoresSockets() {
        DetailsFixture f;
        f.open();
        QCOMPARE(f.routes()->rowCount(), 0);
        QCOMPARE(f.routes()->pingSeries(), nullptr);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<ConnectionDetailsTest>(argc, argv, {});
}

#include "tst_connection_details.moc"

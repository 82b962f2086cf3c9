/*
 * Checks a two-level item model in which each app has one row, showing its current connection, and
 * the app's further connections are child rows. ModelFixture hands the model its surroundings as
 * callbacks and writes the model's signals down as short strings, so a test can act and then
 * compare the exact signal order. The strings pile up until taken() empties the list, so tests
 * call it before the step they judge. Sessions and rating prompts follow a clock that the test
 * moves by hand, while throughput meters need real waiting. Some tests drive the model through the
 * signals of the application singleton, so main() runs the class inside an application.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/connections_model.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

using quorvel::App;
using quorvel::Connection;
using quorvel::ConnectionsModel;
using namespace std::chrono_literals;

namespace {

// Tests override single fields with designated initializers, which C++ requires in declaration
// order; adding a field in another place or reordering them can break the callers. The defaults
// give a UDP connection through final server 3, the one entry of the fixture's network map.
struct ConnectionSpec {
    std::uint32_t id = 1;
    bool launcher = false;
    const char* remote = "192.0.2.10";
    // Where the game addressed the connection; empty: where it went.
    const char* requested = "";
    std::uint16_t port = 27015;
    std::int32_t protocol = libquorvel::connection_protocol_udp;
    std::uint32_t final_server = 3;
};

// Builds a connection without opening one: the relay pool is inert and the remote end is written
// straight into the connection. Both address texts must parse, because make_address throws on
// anything else.
std::shared_ptr<Connection> make_connection(App* app, const ConnectionSpec& spec) {
    auto args = apps_test::udp_args();
    args.protocol = spec.protocol;
    quorvel::RelayPool::Uuid uuid{};
    // The id fills only the last byte, so uuids differ for ids 0 to 255; id 257 would get the uuid
    // of id 1.
    uuid[15] = static_cast<std::uint8_t>(spec.id);
    const auto remote = boost::asio::ip::make_address(spec.remote);
    auto connection = std::make_shared<Connection>(
        args, std::make_shared<proxy_test::InertRelayPool>(spec.id, uuid, spec.final_server), app, nullptr,
        remote.is_v6(), spec.launcher, std::nullopt);
    connection->conn.remote_address = remote;
    // An empty text is no address and would make the parser throw, so the requested address then
    // keeps the value the constructor gave it.
    if (*spec.requested != '\0') {
        connection->conn.requested_address = boost::asio::ip::make_address(spec.requested);
    }
    connection->conn.remote_port = spec.port;
    return connection;
}

// A model whose neighbours are the test's own: apps with a hand-moved clock, an optional client
// base and server registry, and the rating choice. The item-model tester watches the model for
// its whole life and stops the test at the first broken rule.
struct ModelFixture {
    // Both the model and the sessions of apps made by app() read this value through callbacks, so
    // one step forward ages them together.
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    bool dont_show_csat = false;
    // When false, the app lookup returns an empty optional, which means that there is no registry
    // at all, not that the app is unknown.
    bool has_registry = true;
    // Null until a test sets it. The model asks through a callback, so a client base assigned
    // after construction is still found.
    std::shared_ptr<quorvel::ClientBase> client;
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{3, 4, false}});
    // Owns the apps. Connections are built with raw pointers to them, so an entry must stay in
    // place as long as a connection of that app is in use.
    std::map<std::uint32_t, std::unique_ptr<App>> apps;
    std::unique_ptr<ConnectionsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QStringList events;

    ModelFixture() {
        ConnectionsModel::Sources sources;
        sources.client_base = [this] { return client; };
        sources.network_map = [this] { return map; };
        sources.find_app = [this](std::uint32_t id) -> std::optional<App*> {
            if (!has_registry) {
                return std::nullopt;
            }
            const auto found = apps.find(id);
            // A missing id gives an optional that holds a null pointer. The three answers are thus
            // no registry, registry without this app, and the app itself.
            return found != apps.end() ? found->second.get() : nullptr;
        };
        sources.dont_show_csat = [this] { return dont_show_csat; };
        sources.clock = [this] { return now; };
        model = std::make_unique<ConnectionsModel>(nullptr, std::move(sources));
        // Attached before record(), and Qt calls slots in the order they were connected, so the
        // tester has judged a row change before its string is written down.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        record();
    }

    // The tester watches the model and goes first. The model must also go before the members do,
    // because events is declared last and would be destroyed first, while the handlers from
    // record() can still append to it.
    ~ModelFixture() {
        tester.reset();
        model.reset();
    }

    // The callbacks and signal handlers captured this fixture's address, so a copy would share
    // handlers that still write to the original. Declaring the copy operations also rules out
    // moves.
    ModelFixture(const ModelFixture&) = delete;
    ModelFixture& operator=(const ModelFixture&) = delete;

    // A switched-on game (or tool) whose session runs on the fixture's clock once a connection
    // opens.
    App* app(std::uint32_t id, bool game = true) {
        App::Services services;
        services.clock = [this] { return now; };
        // Discards the record of a session, so a test run stores nothing.
        services.save_last_session = [](const quorvel::LastSessionRecord&) {};
        auto definition = apps_test::definition(id);
        if (!game) {
            definition.category = QStringLiteral("tool");
        }
        auto made = std::make_unique<App>(definition, nullptr, std::nullopt, std::move(services));
        made->set_dynamic_fs_continent(4);
        made->enable();
        App* raw = made.get();
        // Calling app() again with the same id destroys the earlier app, and pointers handed out
        // for it dangle. Use a new id for each app of a test.
        apps[id] = std::move(made);
        return raw;
    }

    // Gives the prefix for a row's place: children of app row 0 get "0/", top-level rows get
    // nothing. Only the parent's own row is written, which is enough for two levels.
    static QString where(const QModelIndex& parent) {
        return parent.isValid() ? QStringLiteral("%1/").arg(parent.row()) : QString();
    }

    // Turns each signal into one string. "insert 0/1-1" is a new child row 1 under app row 0, and
    // "data 0,1-0,8" is a change of row 0 from column 1 to column 8. The model is also the context
    // object, so the connections end with it.
    void record() {
        QObject::connect(
            model.get(), &QAbstractItemModel::rowsInserted, model.get(),
            [this](const QModelIndex& parent, int first, int last) {
                events << QStringLiteral("insert %1%2-%3").arg(where(parent)).arg(first).arg(last);
            });
        QObject::connect(
            model.get(), &QAbstractItemModel::rowsRemoved, model.get(),
            [this](const QModelIndex& parent, int first, int last) {
                events << QStringLiteral("remove %1%2-%3").arg(where(parent)).arg(first).arg(last);
            });
        QObject::connect(model.get(), &QAbstractItemModel::modelReset, model.get(),
                         [this] { events << QStringLiteral("reset"); });
        QObject::connect(model.get(), &QAbstractItemModel::dataChanged, model.get(),
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             // In Qt an empty role list means that every role may have changed. A
                             // failed check here leaves only the lambda, so the test function runs
                             // on, with the failure noted and this event missing from the list.
                             QVERIFY(roles.isEmpty());
                             QCOMPARE(from.parent(), to.parent());
                             events << QStringLiteral("data %1%2,%3-%4,%5")
                                           .arg(where(from.parent()))
                                           .arg(from.row())
                                           .arg(from.column())
                                           .arg(to.row())
                                           .arg(to.column());
                         });
        QObject::connect(model.get(), &ConnectionsModel::connectionsModelEmptyChanged, model.get(), [this] {
            // Writes the state read back from the model, as 0 or 1. The signal is noted even when
            // the state stayed the same, so "empty 0" can follow an earlier "empty 0".
            events << QStringLiteral("empty %1").arg(model->connectionsModelEmpty());
        });
    }

    // Hands over the strings so far and leaves the list empty, so the next call returns only what
    // happened in between.
    QStringList taken() { return std::exchange(events, {}); }

    // Counts the model's one-second timers, which tells whether the periodic refresh is running.
    // The interval separates them from the model's three-second rating timer.
    [[nodiscard]] int refreshTimers() const {
        // A timer given to deleteLater() stays a child of the model until its deferred delete is
        // handled. Handling those events here keeps a discarded timer out of the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (const QTimer* timer : model->findChildren<QTimer*>()) {
            count += timer->interval() == 1000 ? 1 : 0;
        }
        return count;
    }

    // On an app row this is the id of the app's current connection; with an app row as parent it
    // is the id of the child in that row.
    [[nodiscard]] int shownId(int row, const QModelIndex& parent = {}) const {
        return model->index(row, 0, parent).data(ConnectionsModel::Id).toInt();
    }
};

// Bytes that show as `rate` per second once the current second is over. Waits without running
// the event loop, so that the model's own refresh does not run meanwhile.
void give_rate(quorvel::ThroughputMeter& meter, std::int32_t rate) {
    // The meter is expected to report a fifth of a single burst: 5000 bytes added here must read
    // as 1000 per second.
    meter.add(rate * 5);
    // Polls at most 30 times with 100 ms between, so about three seconds, and stops as soon as the
    // rate fits. If it never fits, the comparison below fails, but it returns only from this
    // function and the calling test goes on.
    for (int tries = 0; tries < 30 && meter.bytes_per_second() != static_cast<std::uint32_t>(rate); ++tries) {
        std::this_thread::sleep_for(100ms);
    }
    QCOMPARE(meter.bytes_per_second(), static_cast<std::uint32_t>(rate));
}

} // namespace

// The model can be reached through a static instance(), so each test builds its own fixture and
// lets it go at the end instead of keeping one for the class.
class ConnectionsModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    // Qt Test calls this before each test function and each data row. The log is installed once
    // for the whole class, so without the clearing a test would also see the messages of earlier
    // ones.
    void init() { log->clear(); }

    void rowsComeAndGoInTheAnnouncedOrder() {
        ModelFixture f;
        App* first = f.app(1);
        App* second = f.app(2);
        const auto a = make_connection(first, {.id = 10});
        const auto b = make_connection(first, {.id = 11});
        const auto c = make_connection(second, {.id = 20});
        QVERIFY(f.model->connectionsModelEmpty());
        QCOMPARE(f.refreshTimers(), 0);

        f.model->onConnectionCreated(a);
        // The first connection creates the app row, then the model stops being empty, and only
        // then is the first cell announced as changed.
        QCOMPARE(f.taken(), (QStringList{"insert 0-0", "empty 0", "data 0,0-0,0"}));
        QCOMPARE(f.model->rowCount(), 1);
        // An app's only connection is shown on the app row itself and has no child row. The
        // Connections role counts the further ones, so it is 0 here and becomes 1 with the second
        // connection.
        QCOMPARE(f.model->rowCount(f.model->index(0, 0)), 0);
        QCOMPARE(f.model->index(0, 0).data(ConnectionsModel::Connections).toInt(), 0);
        QCOMPARE(f.shownId(0), 10);
        // The flag is 1 for the connection shown on the app row and 0 for those in child rows, as
        // the check on the second connection shows.
        QCOMPARE(a->current_connection.load(), 1);
        QCOMPARE(f.refreshTimers(), 1);

        // A further connection of the only app still announces the state.
        f.model->onConnectionCreated(b);
        QCOMPARE(f.taken(), (QStringList{"insert 0/0-0", "empty 0", "data 0,0-0,0"}));
        QCOMPARE(f.shownId(0, f.model->index(0, 0)), 11);
        QCOMPARE(f.model->index(0, 0).data(ConnectionsModel::Connections).toInt(), 1);
        QCOMPARE(b->current_connection.load(), 0);

        f.model->onConnectionCreated(c);
        // The model already had a row, so a second app adds its own row without announcing the
        // empty state again.
        QCOMPARE(f.taken(), (QStringList{"insert 1-1", "data 1,0-1,0"}));

        f.model->onConnectionClosed(b);
        // Closing a child changes the number of further connections, so the app row's first cell
        // is announced along with the removal.
        QCOMPARE(f.taken(), (QStringList{"remove 0/0-0", "data 0,0-0,0"}));
        f.model->onConnectionClosed(a);
        // The row behind moves up and is announced in its new place.
        QCOMPARE(f.taken(), (QStringList{"remove 0-0", "data 0,0-0,0"}));
        QCOMPARE(a->current_connection.load(), 0);
        QCOMPARE(f.shownId(0), 20);

        // Unknown connections are ignored.
        f.model->onConnectionClosed(a);
        f.model->onConnectionClosed(make_connection(second, {.id = 99}));
        QCOMPARE(f.taken(), QStringList());

        f.model->onConnectionClosed(c);
        // No row is left to move up, so no data change follows the removal. The empty state flips
        // and the refresh timer goes away.
        QCOMPARE(f.taken(), (QStringList{"remove 0-0", "empty 1"}));
        QVERIFY(f.model->connectionsModelEmpty());
        QCOMPARE(f.refreshTimers(), 0);
    }

    void closingTheCurrentConnectionShowsTheNextOnTheAppRow() {
        ModelFixture f;
        App* app = f.app(1);
        const auto p = make_connection(app, {.id = 1});
        const auto q = make_connection(app, {.id = 2});
        const auto r = make_connection(app, {.id = 3});
        for (const auto& connection : {p, q, r}) {
            f.model->onConnectionCreated(connection);
        }
        f.taken();

        f.model->onConnectionClosed(p);
        // The first child, q, leaves its child row to take the app row. Columns 1 to 8 now
        // describe another connection and are announced first, the app cell in column 0 last.
        // Connection r moves from child row 1 to child row 0.
        QCOMPARE(f.taken(), (QStringList{"remove 0/0-0", "data 0,1-0,8", "data 0,0-0,0"}));
        QCOMPARE(f.shownId(0), 2);
        QCOMPARE(f.model->rowCount(f.model->index(0, 0)), 1);
        QCOMPARE(f.shownId(0, f.model->index(0, 0)), 3);
        QCOMPARE(p->current_connection.load(), 0);
        QCOMPARE(q->current_connection.load(), 1);
    }

    // The first connection made holds the app row until a refresh finds a busier one. The current
    // flag has to move along with the row.
    void theBusiestConnectionTakesTheAppRow() {
        ModelFixture f;
        App* app = f.app(1);
        const auto a = make_connection(app, {.id = 1});
        const auto b = make_connection(app, {.id = 2});
        const auto c = make_connection(app, {.id = 3});
        for (const auto& connection : {a, b, c}) {
            f.model->onConnectionCreated(connection);
        }
        f.taken();
        // No traffic at all: nothing moves and nothing changed.
        f.model->refreshStatistics();
        QCOMPARE(f.shownId(0), 1);
        QCOMPARE(f.taken(), QStringList());

        // Connection b sits in child row 0 and c in child row 1. Only b gets traffic, so the next
        // refresh has one clear winner.
        give_rate(b->downstream_meter, 1000);
        f.model->refreshStatistics();
        const QModelIndex row = f.model->index(0, 0);
        QCOMPARE(f.shownId(0), 2);
        QCOMPARE(f.model->rowCount(row), 2);
        // The children were b and c. Taking b out leaves c in row 0, and a, pushed off the app
        // row, is appended behind it in row 1.
        QCOMPARE(f.shownId(0, row), 3);
        QCOMPARE(f.shownId(1, row), 1);
        QCOMPARE(a->current_connection.load(), 0);
        QCOMPARE(b->current_connection.load(), 1);
        const auto events = f.taken();
        // B's counters changed on child row 0; A leaves the app row for B and returns last.
        QCOMPARE(events, (QStringList{"data 0/0,4-0,6", "remove 0/0-0", "data 0,1-0,8", "data 0,0-0,0",
                                      "insert 0/1-1", "empty 0", "data 0,0-0,0"}));
        // B's counters came along to the app row.
        QCOMPARE(f.model->index(0, 5).data().toList().at(1).toULongLong(), 1000ULL);
    }

    void refreshAnnouncesOnlyChangedRowsWithinTheirColumns() {
        ModelFixture f;
        App* first = f.app(1);
        App* second = f.app(2);
        const auto a = make_connection(first, {.id = 1});
        const auto b = make_connection(first, {.id = 2});
        const auto c = make_connection(first, {.id = 3});
        const auto d = make_connection(second, {.id = 4});
        for (const auto& connection : {a, b, c, d}) {
            f.model->onConnectionCreated(connection);
        }
        f.taken();

        // Only the byte totals change, not the meters, so all rates stay zero and no connection
        // changes its row. Connection c is child row 1 of the first app; d is alone on app row 1.
        c->upstream_bytes += 100;
        d->downstream_bytes += 7;
        f.model->refreshStatistics();
        // A child row announces just its counter columns 4 to 6, an app row columns 1 to 8. The
        // idle connections a and b cause no signal.
        QCOMPARE(f.taken(), (QStringList{"data 0/1,4-1,6", "data 1,1-1,8"}));
        const auto sent = f.model->index(1, 4, f.model->index(0, 0)).data().toList();
        // A traffic cell holds two numbers, the total in bytes first and the rate per second
        // second. Column 4 is for sent data, column 5 for received data.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).toULongLong(), 100ULL);
        QCOMPARE(f.model->index(1, 5).data().toList().at(0).toULongLong(), 7ULL);

        // The totals are the same as at the last refresh, so nothing may be announced a second
        // time.
        f.model->refreshStatistics();
        QCOMPARE(f.taken(), QStringList());
    }

    void theOverlaySeesTheBusiestNonLauncherConnection() {
        ModelFixture f;
        App* launched = f.app(1);
        App* launchers_only = f.app(2);
        App* plain = f.app(3);
        const auto launcher = make_connection(launched, {.id = 1, .launcher = true});
        const auto quiet = make_connection(launched, {.id = 2});
        const auto busy = make_connection(launched, {.id = 3});
        const auto only_a = make_connection(launchers_only, {.id = 4, .launcher = true});
        const auto only_b = make_connection(launchers_only, {.id = 5, .launcher = true});
        const auto own = make_connection(plain, {.id = 6});
        for (const auto& connection : {launcher, quiet, busy, only_a, only_b, own}) {
            f.model->onConnectionCreated(connection);
        }
        QCOMPARE(ConnectionsModel::instance(), f.model.get());

        // All idle: the first non-launcher one.
        QCOMPARE(f.model->activeConnectionOfApp(1), quiet);
        // The launcher stays on the row as the busiest, so the rule below it shows.
        busy->upstream_meter.add(50 * 5);
        // The other connection got its 250 bytes just before, so this one wait settles both
        // meters, at 50 and 5000 per second.
        give_rate(launcher->upstream_meter, 5000);
        f.model->refreshStatistics();
        QCOMPARE(f.shownId(0), 1);
        // The launcher is a hundred times busier and holds the app row, yet it is passed over in
        // favour of the busiest of the other two.
        QCOMPARE(f.model->activeConnectionOfApp(1), busy);
        // With launchers only there is nothing else to prefer, so a launcher is returned after
        // all. An app without any connection, such as 77, gives a null pointer.
        QCOMPARE(f.model->activeConnectionOfApp(2), only_a);
        QCOMPARE(f.model->activeConnectionOfApp(3), own);
        QCOMPARE(f.model->activeConnectionOfApp(77), std::shared_ptr<Connection>());
    }

    void theInstanceIsForgottenWithTheModel() {
        {
            ModelFixture f;
            QCOMPARE(ConnectionsModel::instance(), f.model.get());
        }
        // The fixture and its model ended with the inner block, so the static pointer must have
        // been cleared by then and not point to a destroyed model.
        QCOMPARE(ConnectionsModel::instance(), nullptr);
    }

    void gameServerTexts_data() {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("expected");
        // This address has 28 characters and is cut to its first seven and last seven with three
        // dots between. The row with 14 characters marks the limit: seven and seven would already
        // be all of it, so it stays whole. The brackets keep the colons of the address apart from
        // the port.
        QTest::newRow("long IPv6") << "2001:db8:85a3::8a2e:370:7334"
                                   << ""
                                   << "Unknown\n[2001:db...70:7334]:27015";
        QTest::newRow("short IPv6") << "2001:db8::1"
                                    << ""
                                    << "Unknown\n[2001:db8::1]:27015";
        QTest::newRow("14 characters") << "2001:db8::abcd"
                                       << ""
                                       << "Unknown\n[2001:db8::abcd]:27015";
        QTest::newRow("IPv4") << "192.0.2.10"
                              << ""
                              << "Unknown\n192.0.2.10:27015";
        QTest::newRow("redirected: the address the game asked for") << "192.0.2.10"
                                                                    << "198.51.100.7"
                                                                    << "Unknown\n198.51.100.7:27015";
        // The unspecified address counts as no request at all, in IPv4 and IPv6 alike, so the text
        // falls back to where the connection went.
        QTest::newRow("unspecified requested address") << "192.0.2.10"
                                                       << "0.0.0.0"
                                                       << "Unknown\n192.0.2.10:27015";
        QTest::newRow("unspecified IPv6 requested address") << "2001:db8::1"
                                                            << "::"
                                                            << "Unknown\n[2001:db8::1]:27015";
    }

    void gameServerTexts() {
        QFETCH(QString, remote);
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        ModelFixture f;
        // Set before the cell is read, because without a client base the cell would be empty. The
        // running client supplies the first line of the text, "Unknown" in all these rows.
        f.client = apps_test::running_client_base();
        // ConnectionSpec keeps bare character pointers, so these arrays must live until
        // make_connection() has read them.
        const QByteArray remote_text = remote.toLatin1();
        const QByteArray requested_text = requested.toLatin1();
        f.model->onConnectionCreated(make_connection(
            f.app(1), {.remote = remote_text.constData(), .requested = requested_text.constData()}));
        QCOMPARE(f.model->index(0, 2).data().toString(), expected);
        f.client->join();
    }

    void gameServerTextWithoutALookup() {
        ModelFixture f;
        // No client base: logged, no text.
        f.model->onConnectionCreated(make_connection(f.app(1), {.id = 1}));
        QCOMPARE(f.model->index(0, 2).data().toString(), QString());
        // The whole list is compared, so exactly one error may have been logged up to here.
        QVERIFY(log->texts(quorvel::LogLevel::error) ==
                std::vector<std::string>{"[Connections] Client base not defined"});

        // A session that is stopping answers nothing: the address alone.
        f.client = apps_test::running_client_base();
        f.client->join();
        f.model->onConnectionCreated(make_connection(f.app(2), {.id = 2}));
        QCOMPARE(f.model->index(1, 2).data().toString(), QStringLiteral("192.0.2.10:27015"));
    }

    void displayValuesByColumnAndRole() {
        ModelFixture f;
        const auto tcp =
            make_connection(f.app(1), {.id = 9, .protocol = libquorvel::connection_protocol_tcp});
        // One sample is enough for column 6 to show 42. The second connection has none and shows a
        // question mark.
        tcp->add_rtt_sample(42);
        f.model->onConnectionCreated(tcp);
        f.model->onConnectionCreated(make_connection(f.app(2), {.id = 8, .final_server = 99}));
        const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
            return f.model->index(row, column).data(role);
        };
        QCOMPARE(cell(0, 0).toString(), QStringLiteral("Game 1"));
        QCOMPARE(cell(0, 1).toString(), QStringLiteral("FS 3"));
        // Final server 99 is not in the fixture's network map, so the column has no name to show.
        QCOMPARE(cell(1, 1).toString(), QString());
        QCOMPARE(cell(0, 3).toString(), QStringLiteral("TCP"));
        QCOMPARE(cell(1, 3).toString(), QStringLiteral("UDP"));
        QCOMPARE(cell(0, 6).toString(), QStringLiteral("42"));
        QCOMPARE(cell(1, 6).toString(), QStringLiteral("?"));
        for (const int column : {7, 8}) {
            // An invalid QVariant would also convert to an empty string. The type check makes sure
            // that these columns really return a string.
            QCOMPARE(cell(0, column).typeId(), QMetaType::QString);
            QCOMPARE(cell(0, column).toString(), QString());
        }
        // Columns run from 0 to 8, so column 9 gets no index, and reading data through that
        // invalid index gives an invalid value.
        QVERIFY(!f.model->index(0, 9).isValid());
        QVERIFY(!f.model->index(0, 9).data().isValid());
        QCOMPARE(cell(0, 5, ConnectionsModel::AppId).toInt(), 1);
        QCOMPARE(cell(0, 0, ConnectionsModel::AppIcon).toString(), QStringLiteral("image://appicon/1"));
        QCOMPARE(cell(0, 0, ConnectionsModel::GameName).toString(), QStringLiteral("Game 1"));
        QCOMPARE(cell(0, 0, ConnectionsModel::UsesMultiInternet).toBool(), false);
        QVERIFY(!cell(0, 0, Qt::UserRole + 50).isValid());
        QCOMPARE(f.model->roleNames().value(ConnectionsModel::UsesMultiInternet),
                 QByteArray("usesMultiInternet"));
    }

    void proxyStopAndLogoutResetTheModel() {
        auto* application = quorvel::QuorvelApp::instance();
        // The signals below belong to the application object, which exists because main() runs the
        // tests inside one.
        QVERIFY(application != nullptr);
        ModelFixture f;
        App* app = f.app(1);
        emit application->connection_created(make_connection(app, {.id = 1}));
        emit application->connection_created(make_connection(app, {.id = 2}));
        // Both connections belong to one app, so the second is a child and the top level has one
        // row. The count is right immediately after the signals, without running the event loop.
        QCOMPARE(f.model->rowCount(), 1);
        f.taken();
        emit application->proxy_stopped();
        // The model is emptied in one reset instead of row by row, and the refresh timer goes with
        // it.
        QCOMPARE(f.taken(), (QStringList{"reset", "empty 1"}));
        QCOMPARE(f.model->rowCount(), 0);
        QCOMPARE(f.refreshTimers(), 0);

        // A logout releases the apps: their rows go at once, before the proxy's stop.
        const auto open = make_connection(app, {.id = 3});
        emit application->connection_created(open);
        f.taken();
        emit application->loggedOut();
        QCOMPARE(f.taken(), (QStringList{"reset", "empty 1"}));
        // The close arrives after the reset has already dropped the connection, so it must count
        // as unknown and change nothing.
        emit application->connection_closed(open);
        QCOMPARE(f.taken(), QStringList());
    }

    void ratingPromptAfterThreeMinutesOncePerTwoDays() {
        ModelFixture f;
        App* game = f.app(1);
        // The tool's session is as old as the game's, so a count of one further down also shows
        // that tools are never asked about.
        App* tool = f.app(2, false);
        const auto connection = make_connection(game, {.id = 5});
        f.model->onConnectionCreated(connection);
        f.model->onConnectionCreated(make_connection(tool, {.id = 6}));
        game->on_connection_opened(libquorvel::CommunityServerID(0));
        tool->on_connection_opened(libquorvel::CommunityServerID(0));
        QSignalSpy prompts(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayCsat);

        // One second short of three minutes. The next step reaches exactly 180 seconds, which is
        // already enough for the prompt.
        f.now += 179s;
        f.model->checkRatingPrompt();
        QCOMPARE(prompts.count(), 0);

        f.now += 1s;
        f.model->checkRatingPrompt();
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(prompts.at(0).at(0).toString(), connection->uuid);
        QCOMPARE(prompts.at(0).at(1).toString(), QStringLiteral("Game 1"));
        QCOMPARE(prompts.at(0).at(2).toString(), QStringLiteral("image://appicon/1"));
        const auto debug = log->texts(quorvel::LogLevel::debug);
        QCOMPARE(std::count(debug.begin(), debug.end(), std::string("[App session] show CSAT Game 1: 1")), 1);

        // The two days count from the last prompt. One second less keeps it closed, and exactly 48
        // hours opens it again.
        f.now += 48h - 1s;
        f.model->checkRatingPrompt();
        QCOMPARE(prompts.count(), 1);
        f.now += 1s;
        f.model->checkRatingPrompt();
        QCOMPARE(prompts.count(), 2);

        // The user's wish and a missing registry both keep it closed.
        f.now += 49h;
        // With 49 hours gone a prompt is due, so only the user's choice, and then the missing
        // registry, can hold it back.
        f.dont_show_csat = true;
        f.model->checkRatingPrompt();
        f.dont_show_csat = false;
        f.has_registry = false;
        f.model->checkRatingPrompt();
        QCOMPARE(prompts.count(), 2);

        // The model's own timer asks every three seconds.
        f.has_registry = true;
        // Waits with the event loop running, up to five seconds, so the three-second timer fires
        // at least once. The fixture's clock stands still meanwhile, so after the third prompt the
        // two-day rule keeps a further one from spoiling the exact count.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.count(), 3, 5000);
    }
};

// The tests need the application singleton, so the class is not started by one of the plain Qt
// Test main macros.
int main(int argc, char** argv) {
    return client_test::exec_in_application<ConnectionsModelTest>(argc, argv, {});
}

#include "tst_connections_model.moc"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/connection_report.h"
#include "client/services/event_service.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/services/connection_report_support.h"
#include "tests/client/services/event_service_support.h"
#include "tests/client/services/https_double.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

using libquorvel::DualStackPing;
using quorvel::ConnectionReport;
using quorvel::LogLevel;
using quorvel::NetworkMapRead;
using quorvel::QualityMeasurement;
using report_test::ScriptedPinger;

// QTest::addColumn and QFETCH carry the type through QVariant, which needs this declaration at
// global scope and ahead of their first use with the type.
Q_DECLARE_METATYPE(libquorvel::DualStackPing)

namespace {

// An upper bound only: the waits below end as soon as their condition holds, so a long limit costs
// time just when something fails.
constexpr int wait_ms = 20'000;
constexpr const char* method = "AppConnReport";

// Text that does not parse gives an empty object instead of an error, so a typing slip in an
// expected literal shows up as a mismatch against {}.
QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// One report's surroundings: the pool's sockets, the network map's legs, the probes it makes.
struct Harness {
    // Declared ahead of the sockets that are built on it, so it is destroyed after them.
    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    std::vector<report_test::RelaySocket> sockets;
    report_test::LegTable legs;
    // Application present, client base present, country name. Tests switch the first two off or
    // reset the name to reach the report's early exits and its omitted field.
    ConnectionReport::Core core{true, true, QStringLiteral("Germany")};
    // With any value but done the leg reader returns it without running the job, as a missing
    // network map would.
    NetworkMapRead outcome = NetworkMapRead::done;
    // The pingers belong to the parent the report passes in, so they can vanish during a test.
    // QPointer then reads as null, while the entry stays and the vector's size still counts every
    // direct probe made.
    std::vector<QPointer<ScriptedPinger>> probes;
    // Kept apart from the report's own probes, so that a test can answer the experiment and the
    // quality measurement independently.
    std::vector<QPointer<ScriptedPinger>> measurement_probes;

    // The callbacks capture this and read the fields when called, so a Harness must stay in place
    // and outlive its report. Tests therefore declare it before the Started value. It also means
    // that changes made to core or outcome before the start take effect.
    ConnectionReport::Dependencies dependencies() {
        ConnectionReport::Dependencies made;
        made.core = [this] { return core; };
        // Filters on the record alone and does not look at the library socket. A socket whose
        // library half is gone is still handed over, which leaves it to the report to drop that
        // route.
        made.pool_sockets = [this](std::uint32_t pool) {
            std::vector<std::shared_ptr<quorvel::Socket>> found;
            for (const auto& socket : sockets) {
                if (socket.record->pool_id == pool) {
                    found.push_back(socket.record);
                }
            }
            return found;
        };
        // Runs the job at once on the calling thread, whereas the real reader tested at the end
        // runs it on the library's I/O thread.
        made.read_route_legs = [this](std::function<void(const quorvel::RouteLegQueries&)> job) {
            if (outcome == NetworkMapRead::done) {
                job(legs.queries());
            }
            return outcome;
        };
        made.make_pinger = [this](bool tcp, std::uint16_t port, QObject* parent) -> quorvel::Pinger* {
            auto* pinger = new ScriptedPinger(tcp, port, parent);
            probes.emplace_back(pinger);
            return pinger;
        };
        made.make_quality_measurement = [this](const quorvel::Connection& connection, QObject* parent) {
            QualityMeasurement::Dependencies inner;
            inner.makePinger = [this](QualityMeasurement::PingerKind kind, std::uint16_t port,
                                      QObject* owner) -> quorvel::Pinger* {
                auto* pinger = new ScriptedPinger(kind == QualityMeasurement::PingerKind::tcp, port, owner);
                measurement_probes.emplace_back(pinger);
                return pinger;
            };
            // Reports success without calling its argument, so the measurement gets no map data
            // and its figures come from the scripted pingers.
            inner.readNetworkMap = [](auto) { return NetworkMapRead::done; };
            return new QualityMeasurement(connection, std::move(inner), parent);
        };
        return made;
    }

    // Null has two meanings here: no probe was made yet, or the latest one has already been
    // deleted.
    ScriptedPinger* last_probe() const { return probes.empty() ? nullptr : probes.back().data(); }
};

} // namespace

// Connection reports built on a scripted network map and scripted probes, sent through an event
// service to the stand-in that the command line names.
class ConnectionReportTest : public QObject {
    Q_OBJECT

    client_test::EventServiceStandIn& service;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<apps_test::DeliveredAppSession> library;
    std::shared_ptr<const libquorvel::App> delivered;
    std::unique_ptr<quorvel::EventService> events;

public:
    explicit ConnectionReportTest(client_test::EventServiceStandIn& stand_in) : service(stand_in) {}

private:
    // The first flag turns on the direct-ping experiment, the second the quality measurement; with
    // both off the report has nothing to wait for but its routes. The caller keeps the result
    // alive, because connections take it as a raw pointer.
    std::unique_ptr<quorvel::App> app(bool send_direct_rtt = false, bool quality_rule = false) {
        return report_test::game_app(*delivered, send_direct_rtt, quality_rule);
    }

    // Starts the report and returns it; `finished` is spied on.
    struct Started {
        // Declared before the spy, so the spy is destroyed first, while the report it watches
        // still exists.
        std::unique_ptr<ConnectionReport> report;
        std::unique_ptr<QSignalSpy> finished;
    };
    // A null sender means the shared event service; senderDeletedBeforeSending passes one of its
    // own in order to destroy it midway.
    Started start(Harness& harness, const quorvel::Connection& connection,
                  int kind = ConnectionReport::start_report, quorvel::EventService* sender = nullptr) {
        Started started;
        started.report = std::make_unique<ConnectionReport>(sender != nullptr ? sender : events.get(), kind,
                                                            harness.dependencies(), nullptr);
        // The spy has to be attached before create_and_send, because a report that lacks its
        // objects emits finished inside that call and the signal would otherwise be missed.
        started.finished = std::make_unique<QSignalSpy>(started.report.get(), &ConnectionReport::finished);
        started.report->create_and_send(connection, {});
        return started;
    }

    // The body the stand-in received after `before` reports, once the report has finished.
    QJsonObject received(const Started& started, std::size_t before) {
        if ((started.finished->isEmpty() && !started.finished->wait(wait_ms)) ||
            !QTest::qWaitFor([&] { return service.recorder.events_of(method).size() > before; }, wait_ms)) {
            return {};
        }
        return client_test::json_object(service.recorder.events_of(method).back().body);
    }

    QJsonObject sent(Harness& harness, const quorvel::Connection& connection,
                     int kind = ConnectionReport::start_report) {
        // Taken before the start, so that a report left by an earlier test is not mistaken for
        // this one.
        const auto before = service.recorder.events_of(method).size();
        const auto started = start(harness, connection, kind);
        return received(started, before);
    }

    // Searches what was captured since init last cleared the log, which is the current test
    // function or data row.
    bool logged(LogLevel level, const std::string& text) const { return log->has(level, text); }

private slots:
    void initTestCase() {
        // Comes first, so that the test CA is trusted before the session and the event service
        // below are created.
        client_test::HttpsDouble::trustTestCa();
        library = std::make_unique<apps_test::DeliveredAppSession>();
        delivered = library->app;
        // The tests dereference this pointer through app(). A failure in initTestCase makes Qt
        // Test skip them, so they never run with it null.
        QVERIFY(delivered);
        auto account = std::make_shared<quorvel::Account>();
        // Comes back as user_id 9 in the report's session object, which bodyKeysAndTypes checks.
        account->id = 9;
        account->token = QStringLiteral("token-9");
        events = std::make_unique<quorvel::EventService>(account, QStringLiteral("session-9"), nullptr);
    }

    void cleanupTestCase() {
        // The event service goes before the library session, the reverse of the order in which
        // they were created.
        events.reset();
        library.reset();
    }

    // Runs before each data row too. routeObjects also checks that a warning is absent, so one
    // left over from the previous row would fail it.
    void init() { log->clear(); }

    // Each route object as the network map's legs give it.
    void routeObjects_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<DualStackPing>("client");
        QTest::addColumn<int>("between");  // -1: unknown
        QTest::addColumn<int>("to_final"); // -1: unknown
        QTest::addColumn<QByteArray>("expected");

        // ping adds up the legs as far as the last bridge, 10 + 5 = 15, and leaves out the final
        // 7; pings lists all three. The client leg takes the lower of IPv4 10 and IPv6 14.
        QTest::newRow("two bridges, legs 10 5 7")
            << 11 << 12 << DualStackPing{10, 14} << 5 << 7
            << QByteArray(R"({"bridges_id":[11,12],"ping":15,"pings":[10,5,7],"protocol":"udp"})");
        QTest::newRow("one bridge")
            << 11 << 0 << DualStackPing{10, 14} << -1 << 7
            << QByteArray(R"({"bridges_id":[11],"ping":10,"pings":[10,7],"protocol":"udp"})");
        QTest::newRow("IPv4 12 / IPv6 12")
            << 11 << 0 << DualStackPing{12, 12} << -1 << 3
            << QByteArray(R"({"bridges_id":[11],"ping":12,"pings":[12,3],"protocol":"udp"})");
        // The second figure is IPv6: min(20, 9) = 9. The next row shows that an absent IPv4 value
        // does not count as zero.
        QTest::newRow("IPv6 lower") << 11 << 0 << DualStackPing{20, 9} << -1 << 3
                                    << QByteArray(
                                           R"({"bridges_id":[11],"ping":9,"pings":[9,3],"protocol":"udp"})");
        QTest::newRow("IPv6 only") << 11 << 0 << DualStackPing{std::nullopt, 8} << -1 << 3
                                   << QByteArray(
                                          R"({"bridges_id":[11],"ping":8,"pings":[8,3],"protocol":"udp"})");
        // The final leg of 3 is known here, but without the client leg both ping and pings are
        // left out.
        QTest::newRow("no client ping")
            << 11 << 0 << DualStackPing{} << -1 << 3 << QByteArray(R"({"bridges_id":[11],"protocol":"udp"})");
        // A first bridge of 0 means the route has no bridges. The table still holds legs under
        // that id, yet neither bridges_id nor a ping may appear.
        QTest::newRow("first bridge 0")
            << 0 << 0 << DualStackPing{10, 10} << -1 << 3 << QByteArray(R"({"protocol":"udp"})");
        QTest::newRow("bridge-to-bridge unknown") << 11 << 12 << DualStackPing{10, 10} << -1 << 7
                                                  << QByteArray(R"({"bridges_id":[11,12],"protocol":"udp"})");
        // An unknown final leg costs only the pings list, since ping never includes that leg: 10 +
        // 5 = 15 still stands.
        QTest::newRow("final leg unknown")
            << 11 << 12 << DualStackPing{10, 10} << 5 << -1
            << QByteArray(R"({"bridges_id":[11,12],"ping":15,"protocol":"udp"})");
    }

    void routeObjects() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(DualStackPing, client);
        QFETCH(int, between);
        QFETCH(int, to_final);
        QFETCH(QByteArray, expected);
        Harness harness;
        // Pool 7 is the one the test connection is looked up under, and the last argument is the
        // interface, which must match the 1 in the client_to_bridge key below.
        harness.sockets.push_back(report_test::relay_socket(harness.context, 7, first, second, 1));
        harness.legs.client_to_bridge[{1, first}] = client;
        // An unknown leg is left out of the table rather than stored as -1, so the report meets a
        // missing entry and not a negative ping.
        if (between >= 0) {
            harness.legs.bridge_to_bridge[{first, second}] = static_cast<libquorvel::Ping>(between);
        }
        if (to_final >= 0) {
            // The final leg starts at the last bridge: the second one if there is one, otherwise
            // the first. The 3 is the final server's id.
            harness.legs.bridge_to_final[{second != 0 ? second : first, 3}] =
                static_cast<libquorvel::Ping>(to_final);
        }
        const auto game = app();
        const auto connection = report_test::connection(game.get());
        const QJsonObject body = sent(harness, *connection);
        QCOMPARE(body.value("routes").toArray(), QJsonArray{json(expected.constData())});
        // The warning must appear exactly when the expected route has no ping. A route that lacks
        // only pings, as in the last row, must not cause it.
        QCOMPARE(logged(LogLevel::warning, "[ConnectionReport] Route ping is undefined"),
                 !QJsonObject(json(expected.constData())).contains("ping"));
    }

    // Only the pool's routes whose library socket still exists are listed, each on its own
    // interface; without a network map nothing is sent.
    void routeListFollowsTheLibrarySockets() {
        Harness harness;
        harness.sockets.push_back(report_test::relay_socket(harness.context, 7, 11, 0, 1));
        harness.sockets.push_back(
            report_test::relay_socket(harness.context, 7, 12, 0, 2, libquorvel::BridgeProtocol::tcp));
        harness.sockets.push_back(report_test::relay_socket(harness.context, 7, 13, 0, 1));
        // Belongs to pool 8. Bridge 14 has a leg of 1 in the table, so it would show up in the
        // body if pool filtering failed.
        harness.sockets.push_back(report_test::relay_socket(harness.context, 8, 14, 0, 1));
        // Drops the library half and keeps the record, so pool_sockets still returns this route.
        // Bridge 13 also has a known leg, which leaves the missing socket as the only reason for
        // its absence.
        harness.sockets[2].library.reset();
        harness.legs.client_to_bridge[{1, 11}] = DualStackPing{4, 4};
        harness.legs.client_to_bridge[{2, 12}] = DualStackPing{6, std::nullopt};
        harness.legs.client_to_bridge[{1, 13}] = DualStackPing{1, 1};
        harness.legs.client_to_bridge[{1, 14}] = DualStackPing{1, 1};
        const auto game = app();
        const auto connection = report_test::connection(game.get());
        const QJsonObject body = sent(harness, *connection);
        // No final legs were set, hence ping without pings. The 4 is read through interface 1 and
        // the 6 through interface 2, where only IPv4 is known.
        QCOMPARE(body.value("routes").toArray(),
                 (QJsonArray{json(R"({"bridges_id":[11],"ping":4,"protocol":"udp"})"),
                             json(R"({"bridges_id":[12],"ping":6,"protocol":"tcp"})")}));

        Harness no_pool;
        const auto before = service.recorder.events_of(method).size();
        const auto started = start(no_pool, *connection);
        // With no sockets the key is still sent, holding an empty array; a missing key would
        // compare as undefined and fail.
        QCOMPARE(received(started, before).value("routes"), QJsonValue(QJsonArray{}));

        Harness no_map;
        no_map.outcome = NetworkMapRead::no_network_map;
        const auto unsent = start(no_map, *connection);
        // Succeeds only on a signal that comes after start has returned, so this failure is
        // reported from the event loop, unlike the missing objects in missingObjectsEndTheReport.
        QVERIFY(unsent.finished->wait(wait_ms));
        QVERIFY(logged(LogLevel::error, "Pointer to the network map is undefined"));
        QTest::qWait(0);
        // The one extra arrival is the report of the empty pool; the report without a map adds
        // nothing.
        QCOMPARE(service.recorder.events_of(method).size(), before + 1);
        QCOMPARE(unsent.finished->size(), 1);
    }

    // The direct-ping experiment: up to three probes, the first failure ends it.
    void pingExperiment_data() {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<QList<int>>("answers");  // a negative answer times out
        QTest::addColumn<QList<int>>("expected"); // min, max, avg; empty: no "orig_*"

        // The average is 57 / 3 = 19, which differs from the middle value 15 and so tells a mean
        // from a median.
        QTest::newRow("12 15 30") << false << QList<int>{12, 15, 30} << QList<int>{12, 30, 19};
        // A failure after a success keeps what was gathered: the single 20 becomes minimum,
        // maximum and average.
        QTest::newRow("20 then a time-out") << false << QList<int>{20, -1} << QList<int>{20, 20, 20};
        QTest::newRow("a time-out at once") << false << QList<int>{-1} << QList<int>{};
        QTest::newRow("TCP 7 8 9") << true << QList<int>{7, 8, 9} << QList<int>{7, 9, 8};
    }

    void pingExperiment() {
        QFETCH(bool, tcp);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, expected);
        Harness harness;
        const auto game = app(true);
        const auto connection = report_test::connection(game.get(), "::ffff:10.0.0.5", tcp);
        const auto before = service.recorder.events_of(method).size();
        const auto started = start(harness, *connection);
        for (const int answer : answers) {
            // Each answer needs a fresh probe, so the count must reach the answer's position plus
            // one: for 15 in 12, 15, 30 that is 2. The position is found by value, so the answers
            // within a row must be distinct.
            QVERIFY(QTest::qWaitFor(
                [&] { return harness.probes.size() == std::size_t(answers.indexOf(answer) + 1); }, wait_ms));
            ScriptedPinger* probe = harness.last_probe();
            QVERIFY(probe != nullptr);
            QCOMPARE(probe->tcp, tcp);
            if (tcp) {
                QCOMPARE(probe->port, std::uint16_t{27015});
            }
            // The probe gets the address in its IPv4-mapped form, while ds_ip in the body is
            // expected as plain 10.0.0.5.
            QCOMPARE(probe->targets,
                     std::vector<QHostAddress>{QHostAddress(QStringLiteral("::ffff:10.0.0.5"))});
            QCOMPARE(probe->timeouts,
                     std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1000)});
            // With a probe still open the report must not have finished, not even when earlier
            // answers have already given it figures.
            QCOMPARE(started.finished->size(), 0);
            if (answer < 0) {
                probe->time_out();
            } else {
                probe->reply(answer);
            }
        }
        const QJsonObject body = received(started, before);
        // Shows that a time-out stops the series: 20 followed by a time-out makes two probes, and
        // a time-out at once makes one.
        QCOMPARE(harness.probes.size(), std::size_t(answers.size()));
        QCOMPARE(body.value("ds_ip").toString(), QStringLiteral("10.0.0.5"));
        if (expected.isEmpty()) {
            QVERIFY(!body.contains("orig_min_rtt") && !body.contains("orig_max_rtt") &&
                    !body.contains("orig_avg_rtt"));
        } else {
            QCOMPARE(body.value("orig_min_rtt").toInt(), expected[0]);
            QCOMPARE(body.value("orig_max_rtt").toInt(), expected[1]);
            QCOMPARE(body.value("orig_avg_rtt").toInt(), expected[2]);
        }
    }

    // Without the flag and without a quality rule the report goes as soon as its routes are in.
    void withoutMeasurementsItIsSentAtOnce() {
        Harness harness;
        const auto game = app(false);
        const auto connection = report_test::connection(game.get());
        const QJsonObject body = sent(harness, *connection);
        QVERIFY(harness.probes.empty());
        QVERIFY(body.contains("routes"));
        QVERIFY(!body.contains("orig_min_rtt"));
        QVERIFY(!body.contains("fs_to_datacenter_latency"));
    }

    // The quality measurement's direct figures stand in for the experiment; the report waits for
    // whichever of the two ends last, and the experiment's own figures win.
    void qualityMeasurementJoinsTheReport_data() {
        QTest::addColumn<bool>("experiment");
        QTest::addColumn<QList<int>>("expected");
        // The figures are 8, 10 and (8 + 10 + 9) / 3 = 9. They differ from the experiment's 12, 30
        // and 19 in every place, so the body shows which source was used.
        QTest::newRow("measurement only") << false << QList<int>{8, 10, 9};
        QTest::newRow("experiment and measurement") << true << QList<int>{12, 30, 19};
    }

    void qualityMeasurementJoinsTheReport() {
        QFETCH(bool, experiment);
        QFETCH(QList<int>, expected);
        Harness harness;
        const auto game = app(experiment, true);
        const auto connection = report_test::connection(game.get());
        const auto before = service.recorder.events_of(method).size();
        const auto started = start(harness, *connection);
        QVERIFY(QTest::qWaitFor([&] { return !harness.measurement_probes.empty(); }, wait_ms));
        QVERIFY(logged(LogLevel::warning, "[ConnectionReport] Quality measurement prepared"));
        if (experiment) {
            for (const int rtt : {12, 15, 30}) {
                QVERIFY(harness.last_probe() != nullptr);
                harness.last_probe()->reply(rtt);
                // Gives the event loop a turn, so that the next probe exists before last_probe is
                // read again.
                QTest::qWait(0);
            }
            QCOMPARE(harness.probes.size(), std::size_t{3});
        }
        // The measurement pings the game server itself three times.
        for (const int rtt : {8, 10, 9}) {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return harness.measurement_probes.back() &&
                           !harness.measurement_probes.back()->targets.empty();
                },
                wait_ms));
            // Checked before each reply. In the row with both sources the experiment is complete
            // by now, so this shows the report still waiting for the measurement.
            QCOMPARE(started.finished->size(), 0);
            auto* probe = harness.measurement_probes.back().data();
            const auto asked = probe->targets.size();
            probe->reply(rtt);
            // After a reply the measurement may ask the same pinger again, move on to another or
            // be done, and each of these ends the wait. Without it the next turn could find the
            // old targets still listed and reply twice to one question.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return started.finished->size() > 0 || probe->targets.size() > asked ||
                           harness.measurement_probes.back() != probe;
                },
                wait_ms));
        }
        const QJsonObject body = received(started, before);
        QCOMPARE(body.value("orig_min_rtt").toInt(), expected[0]);
        QCOMPARE(body.value("orig_max_rtt").toInt(), expected[1]);
        QCOMPARE(body.value("orig_avg_rtt").toInt(), expected[2]);
        // Two sources have ended, yet finished is emitted once.
        QCOMPARE(started.finished->size(), 1);
    }

    // Every key of the body with its JSON type, for a start and an end report.
    void bodyKeysAndTypes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("keys");
        // This list is compared with sorted keys and is used as written for the start report, so a
        // new key must go in at its alphabetical place. The end list is sorted below.
        const QStringList always{
            "app_id", "community_server_id", "connection_id", "ds_ip",  "ds_port", "ds_proto",
            "fs_id",  "fs_selection_mode",   "is_conn_end",   "routes", "session", "user_country_name"};
        QTest::newRow("start") << ConnectionReport::start_report << always;
        QStringList end = always;
        end << "bytes_received"
            << "bytes_sent"
            << "conn_lifetime_seconds"
            << "prox_avg_rtt"
            << "prox_max_rtt"
            << "prox_min_rtt";
        end.sort();
        QTest::newRow("end") << ConnectionReport::end_report << end;
    }

    void bodyKeysAndTypes() {
        QFETCH(int, kind);
        QFETCH(QStringList, keys);
        Harness harness;
        const auto game = app();
        libquorvel::CreateConnectionArgs args;
        args.target = libquorvel::CommunityServerID(55);
        args.protocol = libquorvel::connection_protocol_udp;
        args.udp_routes = 1;
        // Asking for a region is what gives fs_selection_mode 4 below; undefinedFieldsAreLeftOut
        // makes no such choice and gets 2.
        args.fs_choice = libquorvel::RegionID(5);
        auto connection = std::make_shared<quorvel::Connection>(
            args, std::make_shared<proxy_test::InertRelayPool>(7, quorvel::RelayPool::Uuid{{1, 2, 3}}, 3),
            game.get(), nullptr, false, false, std::nullopt);
        connection->conn.remote_address = boost::asio::ip::make_address("::ffff:10.0.0.1");
        connection->conn.remote_port = 27015;
        // Larger than 32 bits can hold (4,294,967,295), so a narrowing anywhere on the way to the
        // body would change the number. A JSON double still represents it exactly.
        connection->upstream_bytes = 5'000'000'000;
        connection->downstream_bytes = 1234;
        // Unsorted on purpose of the check: the minimum is neither first nor last. The mean is 61
        // / 3 = 20.33, reported as 20.
        for (const int rtt : {30, 10, 21}) {
            connection->add_rtt_sample(rtt);
        }

        const QJsonObject body = sent(harness, *connection, kind);
        QStringList found = body.keys();
        found.sort();
        QCOMPARE(found, keys);

        // A null third value means that only the type is checked, as for the lifetime, which
        // depends on how long the test took.
        const std::vector<std::tuple<const char*, QJsonValue::Type, QJsonValue>> expected{
            {"session", QJsonValue::Object, events->session()},
            {"connection_id", QJsonValue::String, connection->uuid},
            {"is_conn_end", QJsonValue::Bool, kind == ConnectionReport::end_report},
            {"app_id", QJsonValue::Double, 42},
            {"user_country_name", QJsonValue::String, "Germany"},
            {"fs_id", QJsonValue::Double, 3},
            {"fs_selection_mode", QJsonValue::Double, 4},
            {"community_server_id", QJsonValue::Double, 55},
            {"ds_ip", QJsonValue::String, "10.0.0.1"},
            {"ds_port", QJsonValue::Double, 27015},
            {"ds_proto", QJsonValue::String, "udp"},
            {"routes", QJsonValue::Array, QJsonArray{}},
            {"bytes_sent", QJsonValue::Double, 5'000'000'000.0},
            {"bytes_received", QJsonValue::Double, 1234},
            {"conn_lifetime_seconds", QJsonValue::Double, QJsonValue()},
            {"prox_min_rtt", QJsonValue::Double, 10},
            {"prox_max_rtt", QJsonValue::Double, 30},
            {"prox_avg_rtt", QJsonValue::Double, 20},
        };
        for (const auto& [key, type, value] : expected) {
            // The traffic, lifetime and prox_* keys are absent from a start report. Skipping them
            // hides nothing, because the full key set was compared above.
            if (!body.contains(key)) {
                continue;
            }
            QVERIFY2(body.value(key).type() == type, key);
            if (!value.isNull()) {
                QVERIFY2(body.value(key) == value, key);
            }
        }
        QCOMPARE(body.value("session").toObject().value("user_id").toInt(), 9);
        if (kind == ConnectionReport::end_report) {
            QVERIFY(body.value("conn_lifetime_seconds").toInteger() >= 0);
            // Read as a 64-bit integer, since toInt would fall back to its default for a value
            // this large.
            QCOMPARE(body.value("bytes_sent").toInteger(), qint64{5'000'000'000});
        }
    }

    // Unknown fields are left out with their warnings.
    void undefinedFieldsAreLeftOut() {
        Harness harness;
        harness.core.country_name.reset();
        const auto game = app();
        libquorvel::CreateConnectionArgs args;
        // Targeting an app and not a community server is what removes community_server_id from the
        // body.
        args.target = libquorvel::AppID(42);
        // Not a protocol the report has a name for, so ds_proto is dropped and the warning below
        // is logged.
        args.protocol = 9;
        auto connection = std::make_shared<quorvel::Connection>(
            args, std::make_shared<proxy_test::InertRelayPool>(7, quorvel::RelayPool::Uuid{}, 3), game.get(),
            nullptr, false, false, std::nullopt);
        connection->conn.remote_address = boost::asio::ip::make_address("2001:db8::1");
        // An end report is needed here: a start report never has prox_min_rtt, so its absence
        // would prove nothing. In this one it is missing because no RTT sample was added.
        const QJsonObject body = sent(harness, *connection, ConnectionReport::end_report);
        QCOMPARE(body.value("ds_ip").toString(), QStringLiteral("2001:db8::1"));
        for (const char* key : {"ds_proto", "user_country_name", "community_server_id", "prox_min_rtt"}) {
            QVERIFY2(!body.contains(key), key);
        }
        QVERIFY(logged(LogLevel::warning, "[ConnectionReport] DS protocol is undefined"));
        QCOMPARE(body.value("fs_selection_mode").toInt(), 2);
    }

    // A report starts once; without the core's objects or the sender it still finishes.
    void secondCallIsRefused() {
        Harness harness;
        const auto game = app();
        const auto connection = report_test::connection(game.get());
        const auto before = service.recorder.events_of(method).size();
        const auto started = start(harness, *connection);
        started.report->create_and_send(*connection, {});
        // One finished signal is out by the time the second call returns, and the wait below needs
        // another from the event loop. Listeners can therefore see two signals from one report,
        // although a single body is sent.
        QCOMPARE(started.finished->size(), 1);
        QVERIFY(logged(LogLevel::error, "[ConnectionReport] Already initiated"));
        QVERIFY(started.finished->wait(wait_ms));
        QVERIFY(QTest::qWaitFor([&] { return service.recorder.events_of(method).size() == before + 1; },
                                wait_ms));
    }

    void missingObjectsEndTheReport_data() {
        QTest::addColumn<bool>("application");
        QTest::addColumn<bool>("client_base");
        QTest::addColumn<bool>("game");
        QTest::addColumn<QString>("error");
        QTest::newRow("application") << false << true << true
                                     << "[ConnectionReport] Core application is not defined";
        QTest::newRow("client base") << true << false << true
                                     << "[ConnectionReport] Client Base is not defined";
        // This message carries the [Connection] prefix, unlike the two rows above, and is provoked
        // by a connection built with a null app.
        QTest::newRow("app") << true << true << false << "[Connection] Application is not defined";
    }

    void missingObjectsEndTheReport() {
        QFETCH(bool, application);
        QFETCH(bool, client_base);
        QFETCH(bool, game);
        QFETCH(QString, error);
        Harness harness;
        harness.core.application = application;
        harness.core.client_base = client_base;
        const auto made = app();
        const auto connection = report_test::connection(game ? made.get() : nullptr);
        const auto before = service.recorder.events_of(method).size();
        const auto started = start(harness, *connection);
        // No event loop has run since the start, so finished must have been emitted inside
        // create_and_send.
        QCOMPARE(started.finished->size(), 1);
        QVERIFY(logged(LogLevel::error, error.toStdString()));
        // Lets queued work run first, so that a report sent by mistake has a chance to be counted.
        QTest::qWait(0);
        QCOMPARE(service.recorder.events_of(method).size(), before);
    }

    void senderDeletedBeforeSending() {
        Harness harness;
        // The experiment is switched on to hold the report open at its first probe, which leaves a
        // moment to destroy the sender.
        const auto game = app(true);
        const auto connection = report_test::connection(game.get());
        auto sender = std::make_unique<quorvel::EventService>(nullptr, QString(), nullptr);
        const auto before = service.recorder.events_of(method).size();
        const auto started = start(harness, *connection, ConnectionReport::start_report, sender.get());
        QVERIFY(QTest::qWaitFor([&] { return harness.last_probe() != nullptr; }, wait_ms));
        sender.reset();
        // The first failure ends the experiment, so the report completes within this call and
        // finds its sender gone. Its body has been built all the same, as the check for routes
        // shows.
        harness.last_probe()->time_out();
        QCOMPARE(started.finished->size(), 1);
        QVERIFY(started.report->body().contains("routes"));
        // A later report of the live sender arrives alone.
        Harness later;
        const auto quiet = app();
        const auto other = report_test::connection(quiet.get());
        const QJsonObject body = sent(later, *other);
        // Counts from before the orphaned report, so exactly one arrival means that it was never
        // delivered, not even late.
        QCOMPARE(service.recorder.events_of(method).size(), before + 1);
        QCOMPARE(body.value("session").toObject(), events->session());
    }

    // The session's own reader: every leg is asked on the library's I/O thread.
    void routeLegsAreReadOnTheIoThread() {
        std::thread::id ran_on;
        bool final_leg_failed = false;
        // The job writes to locals of this function and they are read straight after the call, so
        // the reader has to return only once the job has run.
        const auto read =
            quorvel::read_route_legs(library->session.host.get(), [&](const quorvel::RouteLegQueries& legs) {
                ran_on = std::this_thread::get_id();
                // Ids the map does not know must come back as an Error held in the result, not as
                // a ping value.
                final_leg_failed = std::holds_alternative<libquorvel::Error>(
                    legs.bridge_to_final(libquorvel::BridgeServerID(999999), libquorvel::FinalServerID(3)));
                (void)legs.bridge_to_bridge(libquorvel::BridgeServerID(999998),
                                            libquorvel::BridgeServerID(999999));
            });
        QVERIFY(read == NetworkMapRead::done);
        // A default-constructed id would mean that the job never ran, so both comparisons are
        // needed to show that it ran on another thread.
        QVERIFY(ran_on != std::thread::id() && ran_on != std::this_thread::get_id());
        QVERIFY(final_leg_failed);
        QVERIFY(quorvel::read_route_legs(nullptr, [](const auto&) {}) == NetworkMapRead::no_client_base);
    }
};

int main(int argc, char** argv) {
    // Created before the application, because its address goes onto the command line that the
    // event service is set up from, and it stays alive until the tests have returned.
    client_test::EventServiceStandIn service;
    return client_test::exec_in_application<ConnectionReportTest>(
        argc, argv, {"--skip-update", "--eventservice", service.address()}, service);
}

#include "tst_connection_report.moc"

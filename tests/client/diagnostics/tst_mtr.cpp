#include "client/diagnostics/mtr.h"
#include "client/ping/icmp_pinger.h"
#include "platform/fakes/fake_icmp_echo.h"
#include "testing/io_thread.h"
#include "testing/private_network.h"
#include "testing/route_chain.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using quorvel::DiagnosticTest;
using quorvel::Mtr;
using Outcome = platform::FakeIcmpEcho::Outcome;
using Status = platform::IcmpEchoStatus;

namespace {

// Installed once: the process-wide log takes writers for good.
std::shared_ptr<client_test::CapturedLog> captured_log;

const char* const server = "192.0.2.9";

boost::asio::ip::address mtr_ip(const std::string& text) {
    return boost::asio::ip::make_address(text);
}

QString router(int hop) {
    return QStringLiteral("10.0.0.%1").arg(hop);
}

Outcome answer(Status status, const QString& from, std::chrono::milliseconds rtt = 0ms) {
    Outcome outcome;
    outcome.result.status = status;
    outcome.result.round_trip = rtt;
    if (!from.isEmpty()) {
        outcome.result.from = mtr_ip(from.toStdString());
    }
    return outcome;
}

// Routers 10.0.0.<hop> report time exceeded for the hop limits 1 to `routers`, each after
// <hop> ms; the server answers every higher limit unless scripted otherwise.
void script_routers(platform::FakeIcmpEcho& echo, int routers) {
    for (int hop = 1; hop <= routers; ++hop) {
        echo.script(mtr_ip(server), static_cast<std::uint8_t>(hop),
                    answer(Status::time_exceeded, router(hop), std::chrono::milliseconds(hop)));
    }
}

// One route test on a fake ICMP and a clock of the test's own. Reverse lookups are answered on the
// next event-loop turn from `names`; an address missing there fails.
struct Trace {
    explicit Trace(const QString& host = QString::fromLatin1(server), int durationMs = 5000) {
        Mtr::Services services;
        services.echo = echo;
        services.echoExecutor = io.io_context().get_executor();
        services.names.lookup = [this](const QString& address, QObject* context,
                                       std::function<void(const QHostInfo&)> done) {
            lookups.push_back(address);
            const int id = static_cast<int>(lookups.size());
            QTimer::singleShot(0, context, [this, id, address, done = std::move(done)] {
                QHostInfo info(id);
                if (const auto name = names.find(address); name != names.end()) {
                    info.setHostName(name->second);
                } else {
                    info.setError(QHostInfo::HostNotFound);
                    info.setErrorString(QStringLiteral("Unknown host"));
                }
                done(info);
            });
            return id;
        };
        services.names.abort = [](QObject*, int) {};
        test = std::make_unique<Mtr>(host, durationMs, std::move(services));
        test->setClock({clock.factory(), [this] { return clock.now(); }});
        QObject::connect(test->findChild<quorvel::IcmpPinger*>(), &quorvel::IcmpPinger::echoSendCompleted,
                         test.get(), [this] { ++completed; });
        QObject::connect(test.get(), &DiagnosticTest::errorOccurred, test.get(),
                         [this](const QString& text) { error = text; });
        QObject::connect(test.get(), &DiagnosticTest::finished, test.get(),
                         [this](DiagnosticTest::Result* result) {
                             ++finishes;
                             endedAt = clock.now();
                             if (result != nullptr) {
                                 json = result->toJson();
                             }
                         });
    }

    [[nodiscard]] std::size_t sent() const { return echo->sent().size(); }

    // Lets every echo sent so far end and its reverse lookups answer.
    bool settle() {
        return QTest::qWaitFor([this] { return completed >= sent(); }, 20000) && (QTest::qWait(0), true);
    }

    // Runs the clock to `until` a turn at a time, every echo ending before the next turn; each
    // request's hop limit is noted with the time it left.
    bool runTo(std::chrono::milliseconds until) {
        if (!settle()) {
            return false;
        }
        for (;;) {
            client_test::VirtualClock::Duration next{};
            if (!clock.nextDeadline(next) || next > until) {
                clock.advanceTo(until);
                return settle();
            }
            const std::size_t before = sent();
            clock.advance();
            for (std::size_t i = before; i < sent(); ++i) {
                departures.emplace_back(clock.now(), echo->sent()[i].hop_limit.value_or(0));
            }
            if (!settle()) {
                return false;
            }
        }
    }

    void start() {
        test->start();
        for (std::size_t i = 0; i < sent(); ++i) {
            departures.emplace_back(clock.now(), echo->sent()[i].hop_limit.value_or(0));
        }
    }

    // "ip host e<error> <recv>/<sent>" per hop, joined by " | ".
    [[nodiscard]] std::string route() const {
        std::string text;
        for (const auto& value : json.value(QStringLiteral("hops")).toArray()) {
            const QJsonObject h = value.toObject();
            text += (text.empty() ? "" : " | ") + h.value(QStringLiteral("ip")).toString().toStdString() +
                    " " + h.value(QStringLiteral("host")).toString().toStdString() + " e" +
                    std::to_string(h.value(QStringLiteral("error")).toInt()) + " " +
                    std::to_string(h.value(QStringLiteral("recv")).toInt()) + "/" +
                    std::to_string(h.value(QStringLiteral("sent")).toInt());
        }
        return error.isEmpty() ? text : error.toStdString() + (text.empty() ? "" : ": " + text);
    }

    [[nodiscard]] QJsonObject hop(int index) const {
        return json.value(QStringLiteral("hops")).toArray().at(index).toObject();
    }

    testing_support::IoThread io;
    std::shared_ptr<platform::FakeIcmpEcho> echo =
        std::make_shared<platform::FakeIcmpEcho>(io.io_context().get_executor());
    client_test::VirtualClock clock;
    std::map<QString, QString> names;
    std::vector<QString> lookups;
    std::unique_ptr<Mtr> test;
    std::size_t completed = 0;
    std::vector<std::pair<std::chrono::milliseconds, int>> departures;
    int finishes = 0;
    std::chrono::milliseconds endedAt{-1};
    QString error;
    QJsonObject json;
};

std::string count_of(const std::string& text) {
    std::size_t n = 0;
    for (const auto& line : captured_log->texts(quorvel::LogLevel::debug)) {
        n += line == text ? 1 : 0;
    }
    return std::to_string(n);
}

} // namespace

class MtrTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { captured_log = client_test::CapturedLog::install(); }
    void init() { captured_log->clear(); }

    void realRouteThroughNamespaces() {
        const auto failure = testing_support::run_in_private_network(client_test::current_test(), [] {
            auto built = testing_support::RouteChain::build();
            if (auto* text = std::get_if<std::string>(&built)) {
                return "skip: " + *text;
            }
            auto& chain = *std::get<std::unique_ptr<testing_support::RouteChain>>(built);
            std::string failures;
            // Each run probes for 1.5 s: about ten requests per hop.
            const auto trace = [](std::string& out, const char* label) {
                Mtr test(QString::fromLatin1(testing_support::RouteChain::server), 2500);
                QJsonObject json;
                QString error;
                bool ended = false;
                QObject::connect(&test, &DiagnosticTest::errorOccurred,
                                 [&](const QString& text) { error = text; });
                QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* result) {
                    ended = true;
                    if (result != nullptr) {
                        json = result->toJson();
                    }
                });
                test.start();
                if (!QTest::qWaitFor([&] { return ended; }, 30000) || !error.isEmpty()) {
                    out += std::string(label) + ": no result: " + error.toStdString() + "\n";
                }
                return json.value(QStringLiteral("hops")).toArray();
            };
            const auto hops = trace(failures, "open route");
            std::string seen;
            for (const auto& value : hops) {
                const QJsonObject h = value.toObject();
                seen += h.value(QStringLiteral("ip")).toString().toStdString() + " ";
                if (h.value(QStringLiteral("error")).toInt() != 0 ||
                    h.value(QStringLiteral("recv")).toInt() < 1 ||
                    h.value(QStringLiteral("recv")).toInt() > h.value(QStringLiteral("sent")).toInt()) {
                    failures +=
                        "open route hop: " + QJsonDocument(h).toJson(QJsonDocument::Compact).toStdString() +
                        "\n";
                }
            }
            if (seen != "10.158.1.1 10.158.2.2 10.158.3.2 ") {
                failures += "open route: " + seen + "\n";
            }
            if (::access("/usr/sbin/nft", X_OK) != 0) {
                return failures.empty() ? std::string("skip: the silent router needs nft (package nftables)")
                                        : failures;
            }
            if (auto text = chain.silence_router(2); !text.empty()) {
                return failures + text + "\n";
            }
            const auto silenced = trace(failures, "silent router");
            const QJsonObject second = silenced.at(1).toObject();
            if (silenced.size() != 3 || second.value(QStringLiteral("error")).toInt() != 2 ||
                second.value(QStringLiteral("recv")).toInt() != 0 ||
                !second.value(QStringLiteral("ip")).toString().isEmpty() ||
                silenced.at(2).toObject().value(QStringLiteral("ip")).toString() !=
                    QLatin1String("10.158.3.2")) {
                failures +=
                    "silent router: " + QJsonDocument(silenced).toJson(QJsonDocument::Compact).toStdString() +
                    "\n";
            }
            return failures;
        });
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        if (failure->rfind("skip: ", 0) == 0) {
            QSKIP_WITHOUT_CAPABILITY(failure->c_str());
        }
        QVERIFY2(failure->empty(), failure->c_str());
    }

    // Three routers and the server at hop 4: the hop limit cycles 1 to 4 (5 once, sent before the
    // server's first answer), one request every 50 ms with a 1 s limit, none in the last second;
    // each address is looked up once.
    void cyclesThroughTheRouteAtItsPace() {
        Trace trace(QString::fromLatin1(server), 5025);
        script_routers(*trace.echo, 3);
        trace.echo->script(mtr_ip(server), answer(Status::reply, {}, 40ms));
        trace.names = {{router(1), QStringLiteral("one.test")},
                       {router(2), QStringLiteral("two.test")},
                       {QString::fromLatin1(server), QStringLiteral("server.test")}};
        trace.start();
        QVERIFY(trace.runTo(1000ms));
        // The server's round trip changes; its hop keeps the extremes and the truncated average.
        trace.echo->script(mtr_ip(server), answer(Status::reply, {}, 44ms));
        QVERIFY(trace.runTo(6000ms));

        QCOMPARE(trace.finishes, 1);
        QCOMPARE(trace.endedAt, 5025ms);
        std::string pace;
        for (std::size_t i = 0; i < trace.departures.size(); ++i) {
            const auto [at, ttl] = trace.departures[i];
            const int expected = i < 5 ? static_cast<int>(i) + 1 : static_cast<int>((i - 5) % 4) + 1;
            if (at != std::chrono::milliseconds(50 * i) || ttl != expected) {
                pace += " #" + std::to_string(i) + " at " + std::to_string(at.count()) + " ttl " +
                        std::to_string(ttl);
            }
        }
        QVERIFY2(pace.empty(), pace.c_str());
        // 0 to 4000 ms.
        QCOMPARE(trace.departures.size(), std::size_t{81});
        for (const auto& request : trace.echo->sent()) {
            QCOMPARE(request.timeout, 1000ms);
            QCOMPARE(request.payload.size(), std::size_t{32});
        }
        QCOMPARE(count_of("Waiting for remaining MTR replies..."), std::string("1"));

        QCOMPARE(trace.route(), std::string("10.0.0.1 one.test e0 20/20 | 10.0.0.2 two.test e0 20/20 | "
                                            "10.0.0.3 10.0.0.3 e0 20/20 | 192.0.2.9 server.test e0 20/20"));
        const QJsonObject first = trace.hop(0);
        QCOMPARE(first.value(QStringLiteral("rtt")).toInt(), 1);
        const QJsonObject last = trace.hop(3);
        // Five answers of 40 ms, then fifteen of 44.
        QCOMPARE(last.value(QStringLiteral("rtt")).toInt(), 43);
        QCOMPARE(last.value(QStringLiteral("minRtt")).toInt(), 40);
        QCOMPARE(last.value(QStringLiteral("maxRtt")).toInt(), 44);
        QCOMPARE(last.value(QStringLiteral("lastRtt")).toInt(), 44);
        std::vector<QString> asked = trace.lookups;
        std::sort(asked.begin(), asked.end());
        QCOMPARE(asked, (std::vector<QString>{router(1), router(2), router(3), QString::fromLatin1(server)}));
        QCOMPARE(count_of("10.0.0.3 reverse lookup failed: Unknown host"), std::string("1"));
    }

    // A server on the same link answers within a millisecond, a whole 0 ms: it is a hop that
    // answered every probe, and its best round trip stays 0 when slower answers follow.
    void aServerAnsweringAtOnceKeepsItsBestRoundTrip() {
        Trace trace(QString::fromLatin1(server), 2000);
        trace.echo->script(mtr_ip(server), answer(Status::reply, {}, 0ms));
        trace.start();
        QVERIFY(trace.runTo(300ms));
        trace.echo->script(mtr_ip(server), answer(Status::reply, {}, 10ms));
        QVERIFY(trace.runTo(3000ms));

        QCOMPARE(trace.finishes, 1);
        QCOMPARE(QString::fromStdString(trace.route()), QStringLiteral("192.0.2.9 192.0.2.9 e0 20/20"));
        const QJsonObject only = trace.hop(0);
        // Six answers of 0 ms (the one sent at 300 ms is scripted anew), then fourteen of 10.
        QCOMPARE(only.value(QStringLiteral("rtt")).toInt(), 7);
        QCOMPARE(only.value(QStringLiteral("minRtt")).toInt(), 0);
        QCOMPARE(only.value(QStringLiteral("maxRtt")).toInt(), 10);
        QCOMPARE(only.value(QStringLiteral("lastRtt")).toInt(), 10);
    }

    // Routes as the fake scripts them, each test probing 0 to 500 ms (11 requests) unless a row
    // runs longer. With the server at hop 3 the limits go 1, 2, 3, 4 (decided before the server's
    // first answer), then 1, 2, 3 again.
    void routes_data() {
        QTest::addColumn<int>("duration");
        QTest::addColumn<std::function<void(Trace&)>>("script");
        QTest::addColumn<std::function<void(Trace&)>>("later");
        QTest::addColumn<QString>("expected");
        const auto nothing = std::function<void(Trace&)>([](Trace&) {});

        QTest::newRow("the server never answers, routers do")
            << 1525 << std::function<void(Trace&)>([](Trace& t) {
                   script_routers(*t.echo, 3);
                   t.echo->script(mtr_ip(server), answer(Status::no_reply, {}));
               })
            << nothing << QStringLiteral("No route to the test server");
        QTest::newRow("an unreachable report counts no reply")
            << 1525 << std::function<void(Trace&)>([](Trace& t) {
                   script_routers(*t.echo, 1);
                   t.echo->script(mtr_ip(server), 2, answer(Status::network_unreachable, router(2)));
               })
            << nothing
            << QStringLiteral(
                   "10.0.0.1 10.0.0.1 e0 4/4 | 10.0.0.2 10.0.0.2 e3 0/3 | 192.0.2.9 192.0.2.9 e0 3/3");
        QTest::newRow("a router answering two hop limits stays at its first")
            << 1525 << std::function<void(Trace&)>([](Trace& t) {
                   script_routers(*t.echo, 1);
                   t.echo->script(mtr_ip(server), 2, answer(Status::time_exceeded, router(1)));
               })
            << nothing << QStringLiteral("10.0.0.1 10.0.0.1 e0 4/4 |   e2 0/3 | 192.0.2.9 192.0.2.9 e0 3/3");
        QTest::newRow("an unanswered request is lost") << 1525 << std::function<void(Trace&)>([](Trace& t) {
            script_routers(*t.echo, 1);
            t.echo->script(mtr_ip(server), 2, answer(Status::time_exceeded, {}));
        }) << nothing << QStringLiteral("10.0.0.1 10.0.0.1 e0 4/4 |   e2 0/3 | 192.0.2.9 192.0.2.9 e0 3/3");
        // Hop 11 is silent at first, so the server is found at 12; once 11 answers too, the
        // server's data moves there and hop 12 is not handed over.
        QTest::newRow("the server first at 12, later at 11")
            << 3025 << std::function<void(Trace&)>([](Trace& t) {
                   script_routers(*t.echo, 10);
                   t.echo->script(mtr_ip(server), 11, answer(Status::no_reply, {}));
               })
            << std::function<void(Trace&)>(
                   [](Trace& t) { t.echo->script(mtr_ip(server), 11, answer(Status::reply, {})); })
            << QStringLiteral("11 hops, the last 192.0.2.9 e0");
    }

    void routes() {
        QFETCH(int, duration);
        QFETCH(std::function<void(Trace&)>, script);
        QFETCH(std::function<void(Trace&)>, later);
        QFETCH(QString, expected);
        Trace trace(QString::fromLatin1(server), duration);
        script(trace);
        trace.start();
        QVERIFY(trace.runTo(1000ms));
        later(trace);
        QVERIFY(trace.runTo(std::chrono::milliseconds(duration + 1000)));
        QCOMPARE(trace.finishes, 1);
        std::string route = trace.route();
        const auto hops = trace.json.value(QStringLiteral("hops")).toArray();
        if (expected.contains(QStringLiteral(" hops, the last "))) {
            route = std::to_string(hops.size()) + " hops, the last " +
                    hops.last().toObject().value(QStringLiteral("ip")).toString().toStdString() + " e" +
                    std::to_string(hops.last().toObject().value(QStringLiteral("error")).toInt());
            QCOMPARE(count_of("Refined server TTL: 12 to 11"), std::string("1"));
        }
        QCOMPARE(route, expected.toStdString());
        for (const auto& value : hops) {
            const QJsonObject h = value.toObject();
            QVERIFY(h.value(QStringLiteral("recv")).toInt() <= h.value(QStringLiteral("sent")).toInt());
        }
    }

    // Answers that queue up before any is read: the server's success for limits above the hop it
    // was found at are dropped without counting.
    void successAboveTheServersHopIsDropped() {
        Trace trace(QString::fromLatin1(server), 1525);
        script_routers(*trace.echo, 1);
        trace.start();
        // Limits 1 to 5 leave before the first answer is read.
        trace.clock.advanceTo(200ms);
        QVERIFY(trace.settle());
        QCOMPARE(count_of("The actual server TTL is lower, ignore"), std::string("3"));
        QVERIFY(trace.runTo(3000ms));
        // Then 6 (decided before the answers), and 1, 2 from 300 ms on.
        QCOMPARE(trace.route(), std::string("10.0.0.1 10.0.0.1 e0 4/4 | 192.0.2.9 192.0.2.9 e0 3/3"));
    }

    // A host given by name: its hop shows that name and is never looked up in reverse.
    void namedHostShowsItsName() {
        Trace trace(QStringLiteral("localhost"), 1525);
        trace.echo->script(mtr_ip("127.0.0.1"), 1, answer(Status::time_exceeded, router(1)));
        trace.test->start();
        QVERIFY(QTest::qWaitFor([&] { return trace.sent() == 1; }, 20000));
        QVERIFY(trace.runTo(3000ms));
        QCOMPARE(trace.route(), std::string("10.0.0.1 10.0.0.1 e0 5/5 | 127.0.0.1 localhost e0 5/5"));
        QCOMPARE(trace.lookups, std::vector<QString>{router(1)});
    }
};

QTEST_GUILESS_MAIN(MtrTest)

#include "tst_mtr.moc"

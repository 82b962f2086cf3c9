#include "client/diagnostics/dns_test.h"
#include "client/ping/dns_pinger.h"
#include "testing/dns_responder.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using quorvel::DiagnosticTest;
using quorvel::DnsTest;
using testing_support::DnsResponder;
using namespace std::chrono_literals;

namespace {

// Long enough for a few queries per server before the last second, which only waits for answers.
constexpr int test_duration_ms = 1600;

boost::asio::ip::address ip(const std::string& text) {
    return boost::asio::ip::make_address(text);
}

DnsTest::Server service(const QString& description, const QString& primary, const QString& secondary = {}) {
    DnsTest::Server server;
    server.description = description;
    server.location = description + QStringLiteral(" land");
    server.primary = QHostAddress(primary);
    server.secondary = QHostAddress(secondary);
    return server;
}

// One DNS test and how it ended.
struct Run {
    Run(std::vector<DnsTest::Server> services, QString primary, QString secondary = {})
        : test(QStringLiteral("www.wikipedia.org"), test_duration_ms, std::move(services),
               [primary, secondary] {
                   return quorvel::SystemDnsServers{std::pair{primary, secondary}};
               }) {
        QObject::connect(&test, &DiagnosticTest::errorOccurred, &test,
                         [this](const QString& text) { error = text; });
        QObject::connect(&test, &DiagnosticTest::finished, &test, [this](DiagnosticTest::Result* result) {
            ended = true;
            if (result != nullptr) {
                json = result->toJson();
            }
        });
    }

    DnsTest test;
    bool ended = false;
    QString error;
    QJsonObject json;

    [[nodiscard]] QJsonArray servers() const { return json.value(QStringLiteral("servers")).toArray(); }
    [[nodiscard]] QJsonObject entry(int i) const { return servers().at(i).toObject(); }
    [[nodiscard]] int systemIndex() const { return json.value(QStringLiteral("systemDnsIndex")).toInt(-2); }
    [[nodiscard]] int speed() const { return json.value(QStringLiteral("systemDnsSpeedPerc")).toInt(-1); }
    [[nodiscard]] std::string text() const {
        return error.toStdString() + " " + QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
    }
};

// Starts every run at once and waits until each has ended.
bool run_all(const std::vector<Run*>& runs) {
    for (Run* run : runs) {
        run->test.start();
    }
    return QTest::qWaitFor(
        [&] { return std::all_of(runs.begin(), runs.end(), [](const Run* run) { return run->ended; }); },
        60000);
}

// The averages in ranked order may only grow; an entry without answers (rtt 0) only at the end.
std::string ranking_fault(const Run& run) {
    double previous = 0;
    bool silent_seen = false;
    for (const auto& value : run.servers()) {
        const QJsonObject entry = value.toObject();
        const bool answered = entry.value(QStringLiteral("queriesSuccess")).toInt() +
                                  entry.value(QStringLiteral("queriesError")).toInt() >
                              0;
        const double rtt = entry.value(QStringLiteral("rtt")).toDouble();
        if (!answered) {
            silent_seen = true;
            if (rtt != 0) {
                return "a silent entry with an average: " + run.text();
            }
        } else if (silent_seen || rtt < previous) {
            return "not ranked by average: " + run.text();
        } else {
            previous = rtt;
        }
    }
    return {};
}

using Check = std::function<std::string()>;

std::string in_private_network(const std::function<std::string()>& body) {
    const auto failure = testing_support::run_in_private_network(client_test::current_test(), body);
    return failure ? *failure : "skip";
}

// Responders at 127.0.0.2-.6 answer after 0, 60, 120, 180 and 240 ms. The system's server stands
// at each delay in turn, once as a fifth entry and once as one of four public services.
std::string ranking_by_delay() {
    DnsResponder responder(DnsResponder::loopback_addresses(2, 6));
    const auto address = [](int i) { return QStringLiteral("127.0.0.%1").arg(i + 2); };
    for (int i = 0; i < 5; ++i) {
        responder.set(ip(address(i).toStdString()), {std::chrono::milliseconds(60 * i)});
    }
    std::vector<std::unique_ptr<Run>> five;
    std::vector<std::unique_ptr<Run>> four;
    for (int k = 0; k < 5; ++k) {
        std::vector<DnsTest::Server> services;
        for (int i = 0; i < 5; ++i) {
            if (i != k) {
                services.push_back(service(QStringLiteral("service %1").arg(i), address(i)));
            }
        }
        five.push_back(std::make_unique<Run>(std::move(services), address(k)));
    }
    for (int k = 0; k < 4; ++k) {
        std::vector<DnsTest::Server> services;
        for (int i = 0; i < 4; ++i) {
            services.push_back(service(QStringLiteral("service %1").arg(i), address(i)));
        }
        four.push_back(std::make_unique<Run>(std::move(services), address(k)));
    }
    std::vector<Run*> all;
    for (auto& run : five) {
        all.push_back(run.get());
    }
    for (auto& run : four) {
        all.push_back(run.get());
    }
    if (!run_all(all)) {
        return "the tests did not end\n";
    }
    std::string failures;
    const int five_speeds[] = {100, 88, 75, 63, 50};
    const int four_speeds[] = {100, 84, 67, 50};
    const auto check = [&](const Run& run, int k, int entries, int speed, const QString& description,
                           const QString& location) {
        const std::string name = std::to_string(entries) + " entries, system at " + std::to_string(k) + ": ";
        if (run.servers().size() != entries || run.systemIndex() != k || run.speed() != speed) {
            failures += name + run.text() + "\n";
            return;
        }
        const QJsonObject system = run.entry(k);
        if (!system.value(QStringLiteral("isSystemDns")).toBool() ||
            system.value(QStringLiteral("address")).toString() != address(k) ||
            system.value(QStringLiteral("description")).toString() != description ||
            system.value(QStringLiteral("location")).toString() != location) {
            failures += name + "system entry " + run.text() + "\n";
        }
        for (int i = 0; i < entries; ++i) {
            const QJsonObject entry = run.entry(i);
            if ((i == k) != entry.value(QStringLiteral("isSystemDns")).toBool() ||
                entry.value(QStringLiteral("queriesSuccess")).toInt() == 0 ||
                entry.value(QStringLiteral("queriesError")).toInt() != 0 ||
                entry.value(QStringLiteral("queriesSent")).toInt() <
                    entry.value(QStringLiteral("queriesSuccess")).toInt()) {
                failures += name + "entry " + std::to_string(i) + " " + run.text() + "\n";
            }
        }
        failures += ranking_fault(run);
    };
    for (int k = 0; k < 5; ++k) {
        // 127.0.0.x is neither a listed service nor a private-use address.
        check(*five[k], k, 5, five_speeds[k], QString(), QStringLiteral("Unknown"));
    }
    for (int k = 0; k < 4; ++k) {
        check(*four[k], k, 4, four_speeds[k], QStringLiteral("service %1").arg(k),
              QStringLiteral("service %1 land").arg(k));
    }
    return failures;
}

// Answers that are not addresses, a service that never answers, the system's server as a listed
// service's second address, and the system's server on a home router's private address.
std::string kinds_of_answers() {
    const std::string router = "192.168.1.1";
    if (auto failure = testing_support::add_private_network_address(router); !failure.empty()) {
        return failure + "\n";
    }
    auto addresses = DnsResponder::loopback_addresses(2, 12);
    addresses.push_back(ip(router));
    DnsResponder responder(addresses);
    responder.set(ip("127.0.0.2"), {0ms});
    responder.set(ip("127.0.0.3"), {30ms, DnsResponder::Answer::no_address});
    responder.set(ip("127.0.0.4"), {30ms, DnsResponder::Answer::refused});
    responder.set(ip("127.0.0.5"), {0ms, DnsResponder::Answer::drop});
    responder.set(ip("127.0.0.6"), {60ms});
    responder.set(ip("127.0.0.8"), {10ms});
    responder.set(ip("127.0.0.9"), {10ms});
    responder.set(ip("127.0.0.10"), {0ms, DnsResponder::Answer::refused});

    Run answers({service(QStringLiteral("fast"), QStringLiteral("127.0.0.2")),
                 service(QStringLiteral("empty"), QStringLiteral("127.0.0.3")),
                 service(QStringLiteral("refusing"), QStringLiteral("127.0.0.4")),
                 service(QStringLiteral("silent"), QStringLiteral("127.0.0.5"))},
                QStringLiteral("127.0.0.6"));
    Run listed({service(QStringLiteral("fast"), QStringLiteral("127.0.0.2")),
                service(QStringLiteral("pair"), QStringLiteral("127.0.0.8"), QStringLiteral("127.0.0.9"))},
               QStringLiteral("127.0.0.9"));
    Run home({service(QStringLiteral("fast"), QStringLiteral("127.0.0.2"))}, QString::fromStdString(router),
             QStringLiteral("not an address"));
    Run broken({service(QStringLiteral("fast"), QStringLiteral("127.0.0.2"))}, QStringLiteral("127.0.0.10"));
    if (!run_all({&answers, &listed, &home, &broken})) {
        return "the tests did not end\n";
    }

    std::string failures;
    // fast, system, then the two without address records by their measured averages, silent last.
    if (answers.servers().size() != 5 || answers.entry(4).value(QStringLiteral("description")) != "silent" ||
        answers.entry(4).value(QStringLiteral("queriesSent")).toInt() == 0 ||
        answers.entry(4).value(QStringLiteral("rtt")).toDouble() != 0 || !ranking_fault(answers).empty()) {
        failures += "silent last: " + answers.text() + "\n";
    }
    for (const auto& value : answers.servers()) {
        const QJsonObject entry = value.toObject();
        const QString description = entry.value(QStringLiteral("description")).toString();
        if ((description == "empty" || description == "refusing") &&
            (entry.value(QStringLiteral("queriesSuccess")).toInt() != 0 ||
             entry.value(QStringLiteral("queriesError")).toInt() == 0 ||
             entry.value(QStringLiteral("rtt")).toDouble() < 30)) {
            failures += "answers without records: " + answers.text() + "\n";
        }
    }

    // The listed pair is marked and keeps its queries alternating, starting at the primary.
    const QJsonObject pair = listed.entry(listed.systemIndex());
    const int pair_sent = pair.value(QStringLiteral("queriesSent")).toInt();
    if (listed.servers().size() != 2 || pair.value(QStringLiteral("description")) != "pair" ||
        pair.value(QStringLiteral("address2")) != "127.0.0.9" ||
        responder.queries(ip("127.0.0.8")) != static_cast<std::size_t>((pair_sent + 1) / 2) ||
        responder.queries(ip("127.0.0.9")) != static_cast<std::size_t>(pair_sent / 2)) {
        failures += "listed secondary: " + listed.text() + " " +
                    std::to_string(responder.queries(ip("127.0.0.8"))) + "/" +
                    std::to_string(responder.queries(ip("127.0.0.9"))) + "\n";
    }

    // The router is a fifth entry of its own, asked only at its one address.
    const QJsonObject router_entry = home.entry(home.systemIndex());
    if (home.servers().size() != 2 ||
        router_entry.value(QStringLiteral("description")) != "Local DNS server" ||
        router_entry.value(QStringLiteral("location")) != "Local Network" ||
        router_entry.value(QStringLiteral("address")) != QString::fromStdString(router) ||
        router_entry.value(QStringLiteral("address2")) != "" ||
        responder.queries(ip(router)) !=
            static_cast<std::size_t>(router_entry.value(QStringLiteral("queriesSent")).toInt())) {
        failures += "home router: " + home.text() + "\n";
    }
    const QStringList keys{"address",      "address2",    "description",    "isSystemDns", "location",
                           "queriesError", "queriesSent", "queriesSuccess", "rtt"};
    if (router_entry.keys() != keys) {
        failures += "keys: " + router_entry.keys().join(' ').toStdString() + "\n";
    }

    // Refusals only from the system's server: no result.
    if (!broken.json.isEmpty() ||
        broken.error != "DNS resolution is not working, check your DNS configuration") {
        failures += "refusing system server: " + broken.text() + "\n";
    }
    return failures;
}

} // namespace

class DnsTestTest : public QObject {
    Q_OBJECT

    static void inPrivateNetwork(const std::function<std::string()>& body) {
        const auto failure = in_private_network(body);
        if (failure == "skip") {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(failure), QString());
    }

private slots:
    void rankingByDelay() { inPrivateNetwork(ranking_by_delay); }

    void kindsOfAnswers() { inPrivateNetwork(kinds_of_answers); }

    void withoutSystemServer() {
        const struct {
            const char* name;
            quorvel::SystemDnsSource source;
        } cases[] = {
            {"none", [] { return quorvel::SystemDnsServers{}; }},
            {"not an address",
             [] {
                 return quorvel::SystemDnsServers{std::pair{QStringLiteral("router"), QString()}};
             }},
            {"empty",
             [] {
                 return quorvel::SystemDnsServers{std::pair{QString(), QStringLiteral("127.0.0.1")}};
             }},
        };
        for (const auto& c : cases) {
            DnsTest test(QStringLiteral("www.wikipedia.org"), 100000, {}, c.source);
            QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
            QSignalSpy finished(&test, qOverload<DiagnosticTest::Result*>(&DiagnosticTest::finished));
            test.start();
            QVERIFY2(errors.size() == 1 && finished.size() == 1, c.name);
            QCOMPARE(errors.at(0).at(0).toString(),
                     QStringLiteral("Cannot determine the system DNS servers"));
            QVERIFY2(finished.at(0).at(0).value<DiagnosticTest::Result*>() == nullptr, c.name);
        }
    }

    void privateUseAddresses() {
        const struct {
            const char* address;
            bool privateUse;
        } cases[] = {
            {"10.0.0.1", true},        {"9.255.255.255", false}, {"11.0.0.0", false},
            {"172.16.0.1", true},      {"172.31.255.255", true}, {"172.15.255.255", false},
            {"172.32.0.1", false},     {"192.168.0.1", true},    {"192.169.0.1", false},
            {"127.0.0.1", false},      {"8.8.8.8", false},       {"fc00::1", true},
            {"fdff:ffff::1", true},    {"fe80::1", false},       {"fbff::1", false},
            {"::ffff:10.1.2.3", true}, {"::1", false},
        };
        for (const auto& c : cases) {
            QVERIFY2(quorvel::is_private_use(QHostAddress(QString::fromLatin1(c.address))) == c.privateUse,
                     c.address);
        }
    }

    void publicServicesAskTheDefaultName() {
        DnsTest test(QStringLiteral("www.wikipedia.org"), 5000);
        QCOMPARE(test.duration(), 5000);
        QVERIFY(test.dnsPinger().reportReplies);
        const auto services = DnsTest::publicServices();
        QCOMPARE(services.size(), 4U);
        QCOMPARE(services[1].secondary, QHostAddress(QStringLiteral("8.8.4.4")));
    }
};

QTEST_GUILESS_MAIN(DnsTestTest)
#include "tst_dns_test.moc"

#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/network_changes.h"
#include "client/ping/ping_rule_monitor.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"
#include "tests/client/services/https_double.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using client_test::HttpsDouble;
using libquorvel::LowerPingProtocols;
using libquorvel::UpperPingProtocols;
using quorvel::LogLevel;
using quorvel::NetworkChanges;
using quorvel::PingRuleMonitor;
using quorvel::PingRuleRecord;
using quorvel::QuorvelApp;
using Reachability = QNetworkInformation::Reachability;

namespace {

// A finished reply with a given body or error, as the web-service client hands it over.
class CannedReply final : public QNetworkReply {
public:
    CannedReply(QByteArray body_, std::optional<QString> error, QObject* parent)
        : QNetworkReply(parent)
        , body(std::move(body_)) {
        // Opening clears the error text, so it comes first.
        open(QIODevice::ReadOnly);
        if (error) {
            setError(QNetworkReply::ConnectionRefusedError, *error);
        }
        setFinished(true);
    }

    void abort() override {}
    qint64 bytesAvailable() const override { return body.size() - offset + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 size) override {
        const qint64 count = std::min<qint64>(size, body.size() - offset);
        std::copy_n(body.constData() + offset, count, data);
        offset += count;
        return count;
    }

private:
    QByteArray body;
    qint64 offset = 0;
};

// The network information the monitor follows, played by the test.
struct NetworkStandIn {
    QPointer<NetworkChanges> changes;
    bool available = true;
    bool metered = false;

    PingRuleMonitor::NetworkSource source() {
        return [this](QuorvelApp&, QObject* parent) -> NetworkChanges* {
            if (!available) {
                return nullptr;
            }
            changes = new NetworkChanges(parent);
            changes->setMetered(metered);
            return changes;
        };
    }
};

// The rule in force before each case: TCP over IPv4, with every limit set.
PingRuleRecord earlier_rule() {
    return {.useTcp = true, .useIpv4 = true, .rateLimit = 50, .threadsMin = 2, .threadsMax = 8};
}

int code(const std::optional<int>& value) {
    return value.value_or(-1);
}

const char* level_letter(LogLevel level) {
    switch (level) {
    case LogLevel::error:
        return "E";
    case LogLevel::warning:
        return "W";
    default:
        return "D";
    }
}

std::shared_ptr<quorvel::Account> ping_rule_monitor_account_with_token(const QString& token) {
    auto account = std::make_shared<quorvel::Account>();
    account->token = token;
    return account;
}

} // namespace

class PingRuleMonitorTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // Every line since the last call as "<level letter>: <text>".
    QStringList logged() {
        QStringList lines;
        for (const auto& [level, text] : log->taken()) {
            lines.append(QString::fromLatin1(level_letter(level)) + ": " + QString::fromStdString(text));
        }
        return lines;
    }

    static void setRemote(UpperPingProtocols::Code upper, LowerPingProtocols::Code lower) {
        UpperPingProtocols::m_remote_protocols.store(upper);
        LowerPingProtocols::m_remote_protocols.store(lower);
    }

    static int remoteUpper() { return UpperPingProtocols::m_remote_protocols.load(); }
    static int remoteLower() { return LowerPingProtocols::m_remote_protocols.load(); }

private slots:
    void initTestCase() { HttpsDouble::trustTestCa(); }

    void init() {
        app().setAccount(nullptr);
        app().setWebServiceEndpoints({});
        setRemote(UpperPingProtocols::automatic, LowerPingProtocols::automatic);
        log->clear();
    }

    void answersApplyByTheDecisionTables_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("rateLimit");
        QTest::addColumn<int>("threadsMin");
        QTest::addColumn<int>("threadsMax");
        QTest::addColumn<bool>("fsContinent");
        QTest::addColumn<QStringList>("lines");
        // Before each row: TCP (2), IPv4 only (1), rate limit 50, threads 2..8.
        const auto rule = [](const char* members) { return QByteArray(R"({"pingRule":)") + members + "}"; };
        const auto applied = [](const char* text) {
            return QStringList{QStringLiteral("D: Applied new ping rule: ") + text};
        };

        QTest::newRow("icmp and udp rejected")
            << rule(R"({"useIcmp":true,"useUdp":true,"rateLimit":10})") << 2 << 1 << 50 << 2 << 8 << false
            << QStringList{"E: Bad combination of upper layer ping protocols", "E: Cannot apply ping rule"};
        QTest::newRow("icmp and tcp rejected")
            << rule(R"({"useIcmp":true,"useTcp":true})") << 2 << 1 << 50 << 2 << 8 << false
            << QStringList{"E: Bad combination of upper layer ping protocols", "E: Cannot apply ping rule"};
        QTest::newRow("only ipv6: transport stored, versions rejected")
            << rule(R"({"useIpv6":true})") << 0 << 1 << 50 << 2 << 8 << false
            << QStringList{"E: Bad combination of lower layer ping protocols.", "E: Cannot apply ping rule"};
        QTest::newRow("ipv4 false with ipv6 rejected")
            << rule(R"({"useUdp":true,"useIpv4":false,"useIpv6":true})") << 3 << 1 << 50 << 2 << 8 << false
            << QStringList{"E: Bad combination of lower layer ping protocols.", "E: Cannot apply ping rule"};
        QTest::newRow("empty rule") << rule("{}") << 0 << 0 << -1 << -1 << -1 << false
                                    << applied("Automatic/Automatic");
        QTest::newRow("rule not an object")
            << rule("[1,2]") << 0 << 0 << -1 << -1 << -1 << false << applied("Automatic/Automatic");
        QTest::newRow("rule a number")
            << rule("7") << 0 << 0 << -1 << -1 << -1 << false << applied("Automatic/Automatic");
        QTest::newRow("useTcp string is false beside icmp")
            << rule(R"({"useIcmp":true,"useTcp":"yes"})") << 1 << 0 << -1 << -1 << -1 << false
            << applied("ICMP/Automatic");
        QTest::newRow("useTcp string alone is automatic")
            << rule(R"({"useTcp":"true"})") << 0 << 0 << -1 << -1 << -1 << false
            << applied("Automatic/Automatic");
        QTest::newRow("all three false") << rule(R"({"useIcmp":false,"useTcp":false,"useUdp":false})") << 0
                                         << 0 << -1 << -1 << -1 << false << applied("Automatic/Automatic");
        QTest::newRow("icmp alone") << rule(R"({"useIcmp":true,"useTcp":false,"useIpv4":true})") << 1 << 1
                                    << -1 << -1 << -1 << false << applied("ICMP/IPv4");
        QTest::newRow("tcp alone") << rule(R"({"useTcp":true,"useIpv4":true,"useIpv6":false})") << 2 << 1
                                   << -1 << -1 << -1 << false << applied("TCP/IPv4");
        QTest::newRow("udp alone") << rule(R"({"useUdp":true,"useIpv4":false,"useIpv6":false})") << 3 << 0
                                   << -1 << -1 << -1 << false << applied("UDP/Automatic");
        QTest::newRow("only threadsMin") << rule(R"({"threadsMin":3})") << 0 << 0 << -1 << 3 << -1 << false
                                         << applied("Automatic/Automatic");
        QTest::newRow("everything")
            << rule(R"({"useTcp":true,"useUdp":true,"useIpv4":true,"useIpv6":true,"rateLimit":25,)"
                    R"("threadsMin":1,"threadsMax":4,"pingOnlyBridgesInFsContinent":true,"unknown":1})")
            << 4 << 2 << 25 << 1 << 4 << true
            << QStringList{
                   "W: Flag 'Ping bridges in FS continent only' is not processed yet due to unclear "
                   "requirements",
                   "D: Applied new ping rule: TCP/UDP/IPv4/IPv6, rate limit is 25%, threads is 1..4, ping "
                   "bridges only in FS continent"};
        QTest::newRow("numbers that are no 32-bit integers read 0")
            << rule(R"({"rateLimit":2.5,"threadsMin":4294967296,"threadsMax":"8"})") << 0 << 0 << 0 << 0 << 0
            << false << applied("Automatic/Automatic, rate limit is 0%, threads is 0..0");
        QTest::newRow("flag that is no boolean") << rule(R"({"pingOnlyBridgesInFsContinent":1})") << 0 << 0
                                                 << -1 << -1 << -1 << false << applied("Automatic/Automatic");
        QTest::newRow("no rule in the answer")
            << QByteArray(R"({"rule":{}})") << 2 << 1 << 50 << 2 << 8 << false
            << QStringList{"D: Response does not contain a ping rule"};
        QTest::newRow("answer no object") << QByteArray("[{}]") << 2 << 1 << 50 << 2 << 8 << false
                                          << QStringList{"E: Cannot parse received ping rule from JSON"};
        QTest::newRow("answer no JSON") << QByteArray("<html>") << 2 << 1 << 50 << 2 << 8 << false
                                        << QStringList{"E: Cannot parse received ping rule from JSON"};
    }

    void answersApplyByTheDecisionTables() {
        QFETCH(QByteArray, answer);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(int, rateLimit);
        QFETCH(int, threadsMin);
        QFETCH(int, threadsMax);
        QFETCH(bool, fsContinent);
        QFETCH(QStringList, lines);
        NetworkStandIn network;
        PingRuleMonitor monitor(earlier_rule(), network.source(), nullptr);
        QCOMPARE(logged(),
                 QStringList{"D: Applied new ping rule: TCP/IPv4, rate limit is 50%, threads is 2..8"});

        QPointer<QNetworkReply> reply = new CannedReply(answer, std::nullopt, nullptr);
        monitor.onRuleReply(reply);
        QCOMPARE(logged(), lines);
        QCOMPARE(remoteUpper(), upper);
        QCOMPARE(remoteLower(), lower);
        QCOMPARE(code(monitor.rateLimit), rateLimit);
        QCOMPARE(code(monitor.threadsMin), threadsMin);
        QCOMPARE(code(monitor.threadsMax), threadsMax);
        QCOMPARE(monitor.pingOnlyBridgesInFsContinent, fsContinent);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(reply.isNull());
    }

    void aFailedRequestKeepsTheRule() {
        NetworkStandIn network;
        PingRuleMonitor monitor(earlier_rule(), network.source(), nullptr);
        log->clear();
        monitor.onRuleReply(new CannedReply({}, QStringLiteral("Connection refused"), &monitor));
        QCOMPARE(logged(), QStringList{"E: Cannot get ping rule: Connection refused"});
        QCOMPARE(remoteUpper(), int(UpperPingProtocols::tcp));
        QCOMPARE(code(monitor.rateLimit), 50);
    }

    void construction() {
        {
            // Without network information not even the login's rule is applied.
            NetworkStandIn network;
            network.available = false;
            PingRuleMonitor monitor(earlier_rule(), network.source(), nullptr);
            QCOMPARE(logged(),
                     QStringList{
                         "E: Ping rules will not be updated because network information is not available"});
            QCOMPARE(remoteUpper(), 0);
            QVERIFY(!monitor.rateLimit);
            QVERIFY(!monitor.requestRule());
            QCOMPARE(logged(), QStringList{"E: Network information is not available"});
        }
        {
            NetworkStandIn network;
            PingRuleMonitor monitor(std::nullopt, network.source(), nullptr);
            QCOMPARE(logged(), QStringList{"D: Initial ping rule is not defined"});
        }
        {
            NetworkStandIn network;
            PingRuleMonitor monitor(PingRuleRecord{.useIcmp = true, .useUdp = true}, network.source(),
                                    nullptr);
            QCOMPARE(logged(), QStringList({"E: Bad combination of upper layer ping protocols",
                                            "E: Cannot apply initial ping rule"}));
        }
        {
            // The program's own network information: with or without a backend, never a crash.
            const bool has_backend = app().networkInformation() != nullptr;
            log->clear();
            PingRuleMonitor monitor(std::nullopt, nullptr);
            const QStringList lines = logged();
            QCOMPARE(lines.contains(
                         "E: Ping rules will not be updated because network information is not available"),
                     !has_backend);
        }
    }

    void onlyComingOnlineRequests() {
        int requests = 0;
        HttpsDouble service([&](const HttpsDouble::Request&) {
            ++requests;
            return HttpsDouble::Answer{200, R"({"pingRule":{"useUdp":true}})"};
        });
        app().setWebServiceEndpoints({{QStringLiteral("localhost"), service.port()}});
        app().setAccount(ping_rule_monitor_account_with_token(QStringLiteral("token-1")));
        NetworkStandIn network;
        PingRuleMonitor monitor(earlier_rule(), network.source(), nullptr);

        // Staying online, or any other state, asks nothing: the login's rule stays.
        for (const auto state : {Reachability::Unknown, Reachability::Disconnected, Reachability::Local,
                                 Reachability::Site, Reachability::Disconnected}) {
            emit network.changes->reachabilityChanged(state);
        }
        QTest::qWait(200);
        QCOMPARE(requests, 0);
        QCOMPARE(remoteUpper(), int(UpperPingProtocols::tcp));

        emit network.changes->reachabilityChanged(Reachability::Online);
        QTRY_COMPARE(remoteUpper(), int(UpperPingProtocols::udp));
        QCOMPARE(requests, 1);
    }

    void withoutAccountNothingIsSent() {
        int requests = 0;
        HttpsDouble service([&](const HttpsDouble::Request&) {
            ++requests;
            return HttpsDouble::Answer{200, "{}"};
        });
        app().setWebServiceEndpoints({{QStringLiteral("localhost"), service.port()}});
        NetworkStandIn network;
        PingRuleMonitor monitor(std::nullopt, network.source(), nullptr);
        log->clear();
        emit network.changes->reachabilityChanged(Reachability::Online);
        QCOMPARE(logged(), QStringList({"D: Load ping rule for unlimited connection...",
                                        "E: Account is not defined", "E: Cannot request new ping rule"}));
        QTest::qWait(200);
        QCOMPARE(requests, 0);
    }

    void theRequestCarriesTokenSystemAndMeteredFlag() {
        QList<HttpsDouble::Request> seen;
        HttpsDouble service([&](const HttpsDouble::Request& request) {
            seen.append(request);
            return HttpsDouble::Answer{200, R"({"pingRule":{"useTcp":true,"useUdp":true,"rateLimit":30}})"};
        });
        app().setWebServiceEndpoints({{QStringLiteral("localhost"), service.port()}});
        app().setAccount(ping_rule_monitor_account_with_token(QStringLiteral("secret-token")));
        NetworkStandIn network;
        network.metered = true;
        PingRuleMonitor monitor(std::nullopt, network.source(), nullptr);
        log->clear();
        QVERIFY(monitor.requestRule());
        QTRY_COMPARE(remoteUpper(), int(UpperPingProtocols::tcp_and_udp));
        QCOMPARE(code(monitor.rateLimit), 30);
        QVERIFY(logged().contains("D: Load ping rule for metered connection..."));

        QCOMPARE(seen.size(), 1);
        const HttpsDouble::Request& request = seen.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QVERIFY(request.path.startsWith('/') && request.path.size() > 1);
        QCOMPARE(request.headers.value("accept"), QByteArray("application/json"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.keys(), QStringList({"authentication_token", "is_mobile_isp", "os"}));
        QCOMPARE(body.value("authentication_token").toString(), QStringLiteral("secret-token"));
        QCOMPARE(body.value("os").toInt(), 1);
        QCOMPARE(body.value("is_mobile_isp").toBool(), true);
        // Compact, as sent.
        QVERIFY(!request.body.contains('\n') && !request.body.contains(' '));
    }

    void aFailingEndpointIsRetriedOnTheNext() {
        int first_requests = 0;
        HttpsDouble failing([&](const HttpsDouble::Request&) {
            ++first_requests;
            return HttpsDouble::Answer{503, "{}"};
        });
        int second_requests = 0;
        HttpsDouble working([&](const HttpsDouble::Request&) {
            ++second_requests;
            return HttpsDouble::Answer{200, R"({"pingRule":{"useIcmp":true,"useIpv4":true,"useIpv6":true}})"};
        });
        app().setWebServiceEndpoints(
            {{QStringLiteral("127.0.0.1"), failing.port()}, {QStringLiteral("localhost"), working.port()}});
        app().setAccount(ping_rule_monitor_account_with_token(QStringLiteral("token-2")));
        NetworkStandIn network;
        PingRuleMonitor monitor(std::nullopt, network.source(), nullptr);
        emit network.changes->reachabilityChanged(Reachability::Online);
        QTRY_COMPARE(remoteUpper(), int(UpperPingProtocols::icmp));
        QCOMPARE(remoteLower(), int(LowerPingProtocols::ipv4_and_ipv6));
        QCOMPARE(first_requests, 1);
        QCOMPARE(second_requests, 1);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<PingRuleMonitorTest>(argc, argv, {});
}

#include "tst_ping_rule_monitor.moc"

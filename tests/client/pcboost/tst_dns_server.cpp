/*
 * Checks the object that holds one DNS server: how a response time turns into a status, that the
 * setters signal only real changes, and that its types can be found by name at run time. Each test
 * makes its own servers, so the tests do not depend on one another.
 */
#include "client/pcboost/dns_server.h"

#include <QSignalSpy>
#include <QtTest>

using quorvel::DnsServer;
using Status = DnsServer::Status;

class TestDnsServer : public QObject {
    Q_OBJECT

private slots:
    void startsUnrankedAndUnresponsive() {
        const DnsServer server;
        QCOMPARE(server.index(), -1);
        // One past the upper end of Poor, which is 200, so a new server already reads as
        // Unresponsive. NotMeasured is a separate state, reached with -1.
        QCOMPARE(server.responseTimeMs(), 201);
        QCOMPARE(server.status(), Status::Unresponsive);
        QVERIFY(!server.isFastest());
        QVERIFY(server.name().isEmpty() && server.primaryIp().isEmpty() && server.secondaryIp().isEmpty());
    }

    void statusFollowsResponseTimeBands() {
        // The rows take both sides of each limit, and their order matters, because the expected
        // signal count depends on the row before: 50 after 0 stays Good and signals nothing, 51
        // then signals once.
        const struct {
            int ms;
            Status status;
        } bands[] = {{0, Status::Good},           {50, Status::Good},        {51, Status::Fair},
                     {100, Status::Fair},         {101, Status::Poor},       {200, Status::Poor},
                     {201, Status::Unresponsive}, {-1, Status::NotMeasured}, {30, Status::Good}};
        DnsServer server;
        QSignalSpy statuses(&server, &DnsServer::statusChanged);
        Status previous = server.status();
        for (const auto& band : bands) {
            statuses.clear();
            server.setResponseTimeMs(band.ms);
            QCOMPARE(server.status(), band.status);
            // Signalled only when the band changes.
            QCOMPARE(statuses.count(), band.status == previous ? 0 : 1);
            previous = band.status;
        }
    }

    void equalValuesSignalNothing() {
        DnsServer server;
        server.setName(QStringLiteral("Google"));
        server.setPrimaryIp(QStringLiteral("8.8.8.8"));
        server.setIndex(2);
        server.setResponseTimeMs(20);
        server.setIsFastest(true);
        // The spies are made after the first round of setters, so they count only the second
        // round, which repeats the same values.
        QSignalSpy name(&server, &DnsServer::nameChanged);
        QSignalSpy primary(&server, &DnsServer::primaryIpChanged);
        QSignalSpy secondary(&server, &DnsServer::secondaryIpChanged);
        QSignalSpy index(&server, &DnsServer::indexChanged);
        QSignalSpy time(&server, &DnsServer::responseTimeMsChanged);
        QSignalSpy status(&server, &DnsServer::statusChanged);
        QSignalSpy fastest(&server, &DnsServer::isFastestChanged);
        server.setName(QStringLiteral("Google"));
        server.setPrimaryIp(QStringLiteral("8.8.8.8"));
        // The secondary address was never set, so a null text has to count as equal to the initial
        // empty one.
        server.setSecondaryIp(QString());
        server.setIndex(2);
        server.setResponseTimeMs(20);
        server.setIsFastest(true);
        for (const QSignalSpy* spy : {&name, &primary, &secondary, &index, &time, &status, &fastest}) {
            QCOMPARE(spy->count(), 0);
        }
        // Texts compare exactly.
        server.setName(QStringLiteral("google"));
        QCOMPARE(name.count(), 1);
        QCOMPARE(name.at(0).at(0).toString(), QStringLiteral("google"));
    }

    void typesAreKnownByTheirNames() {
        // The lookups below use names without the namespace, which Qt knows only once they are
        // registered.
        quorvel::register_dns_server_types();
        QVERIFY(QMetaType::fromName("DnsServer*").isValid());
        QVERIFY(QMetaType::fromName("QList<DnsServer*>").isValid());
        QVERIFY(QMetaType::fromName("DnsServer::Status").isValid());
        DnsServer a;
        DnsServer b;
        const QVariant list = QVariant::fromValue(QList<DnsServer*>{&a, &b});
        // This conversion lets generic code walk the list without knowing its element type.
        QVERIFY(list.canConvert<QSequentialIterable>());
        QCOMPARE(list.value<QSequentialIterable>().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDnsServer)
#include "tst_dns_server.moc"

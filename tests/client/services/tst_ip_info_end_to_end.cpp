/*
 * Looks up the public address through the service program and checks both the order of the signals
 * and the parsed fields. The service sees the request come from loopback and reports that address,
 * while the other fields are the constants of IpLookupService. Its CA file and its port must be
 * registered before the lookup is created.
 */
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/services/ip_info.h"
#include "testing/ip_lookup_service.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/apps/service_session.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using quorvel::IpInfo;
using quorvel::QuorvelApp;
using testing_support::IpLookupService;

// The public-IP lookup against the stand-in program the run command starts, in a program of its
// own: no server thread of the test's beside it.
class IpInfoEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void theStandInAnswersWithLoopback() {
        // Declared before the lookup, so the service is still running when the lookup is
        // destroyed.
        const apps_test::ServiceStandIn service;
        quorvel::add_default_trusted_ca_file(service.ca_file());
        QuorvelApp::instance()->setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), service.port}});
        const std::unique_ptr<IpInfo> lookup(IpInfo::create(nullptr));
        QVERIFY(lookup);
        QStringList events;
        connect(lookup.get(), &IpInfo::connected, this,
                [&events] { events.append(QStringLiteral("connected")); });
        connect(lookup.get(), &IpInfo::finished, this, [&events](bool success) {
            events.append(success ? QStringLiteral("success") : QStringLiteral("failure"));
        });
        // Waits for two events of any kind, then handles what is still queued: a third signal
        // would make the list differ.
        QVERIFY(QTest::qWaitFor([&events] { return events.size() >= 2; }, 30000));
        QCoreApplication::processEvents();
        QCOMPARE(events, QStringList({"connected", "success"}));
        QCOMPARE(lookup->ip(), QStringLiteral("127.0.0.1"));
        QCOMPARE(lookup->region(), QString::fromLatin1(IpLookupService::region));
        QCOMPARE(lookup->countryCode(), QString::fromLatin1(IpLookupService::country_code));
        QCOMPARE(lookup->country(), QString::fromLatin1(IpLookupService::country));
        QCOMPARE(lookup->city(), QString::fromLatin1(IpLookupService::city));
        QCOMPARE(lookup->asn(), QString::fromLatin1(IpLookupService::asn));
        QCOMPARE(lookup->isp(), QString::fromLatin1(IpLookupService::isp));
        // The endpoint names a port that goes away with the service.
        QuorvelApp::instance()->setWebServiceEndpoints({});
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<IpInfoEndToEndTest>(argc, argv, {});
}

#include "tst_ip_info_end_to_end.moc"

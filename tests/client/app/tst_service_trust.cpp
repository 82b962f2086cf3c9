/*
 * Checks that trusting a CA file reaches both network stacks: Qt's default TLS configuration and
 * the library's WebService. The default configuration belongs to the whole process and Qt Test
 * runs the slots in the order of their declaration, so the refusals come first and the last case
 * still finds the test CA untrusted. That case fetches from a local HTTPS server before and after
 * the call, which shows the change in real handshakes.
 */
#include "client/app/service_trust.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/test_pki.h"
#include "tests/client/services/https_double.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>
#include <boost/asio/io_context.hpp>

#include <memory>
#include <stdexcept>

using client_test::HttpsDouble;

namespace {

QSslCertificate test_ca() {
    return QSslCertificate(QByteArray::fromStdString(testing_support::TestPki::shared().ca_certificate()));
}

} // namespace

class ServiceTrustTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::shared_ptr<libquorvel::WebService> web_service =
        std::make_shared<libquorvel::WebService>(std::make_shared<boost::asio::io_context>());

    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // The status of a GET to the double, with the peer name the client expects.
    QNetworkReply::NetworkError fetch(const HttpsDouble& server, const QString& peer_name = {}) {
        // A new manager for each fetch keeps no connection from an earlier one, so every call
        // makes its handshake under the trust settings of that moment.
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(server.port())));
        // The URL holds an IP address; a peer name given here is what the certificate is checked
        // against instead.
        if (!peer_name.isEmpty()) {
            request.setPeerVerifyName(peer_name);
        }
        // Declared after the manager, so the reply is deleted first; the manager, its parent,
        // would otherwise delete it a second time.
        const std::unique_ptr<QNetworkReply> reply(manager.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // Silence for 10 seconds becomes TimeoutError, which matches neither result the cases
        // expect.
        return finished.wait(10000) ? reply->error() : QNetworkReply::TimeoutError;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        testing_support::TestPki::shared().write_ca_file(path("ca.pem"));
        QFile garbage(dir.filePath(QStringLiteral("garbage.pem")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a certificate\n");
    }

    // Nothing changes, on either side, for a file that gives no certificate.
    void aFileWithoutCertificatesIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.pem";
        QTest::newRow("garbage") << "garbage.pem";
    }

    void aFileWithoutCertificatesIsRefused() {
        QFETCH(QString, name);
        // Taken before the call, so a CA list changed ahead of the exception would show in the
        // comparison below.
        const auto before = QSslConfiguration::defaultConfiguration().caCertificates();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 quorvel::trust_service_ca_file(*web_service, path(qPrintable(name))));
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), before);
        QCOMPARE(web_service->get_trusted_ca_file__threadsafe(), std::string());
    }

    void bothSidesTrustTheFileOnce() {
        HttpsDouble server([](const HttpsDouble::Request&) { return HttpsDouble::Answer{200, "ok"}; });
        // This failure gives the later NoError its meaning: the server's certificate is refused
        // until the CA file is trusted.
        QCOMPARE(fetch(server), QNetworkReply::SslHandshakeFailedError);

        quorvel::trust_service_ca_file(*web_service, path("ca.pem"));
        QCOMPARE(web_service->get_trusted_ca_file__threadsafe(), path("ca.pem"));
        const auto trusted = QSslConfiguration::defaultConfiguration().caCertificates();
        QCOMPARE(trusted.count(test_ca()), 1);
        // The system's roots stay trusted beside it.
        const auto system = QSslConfiguration::systemCaCertificates();
        // The system list can be empty on some machines; the size check, system roots plus one, is
        // made only where there are roots to count.
        if (!system.isEmpty()) {
            QVERIFY(trusted.contains(system.first()));
            QCOMPARE(trusted.size(), system.size() + 1);
        }
        QCOMPARE(fetch(server), QNetworkReply::NoError);
        // Host names are still checked.
        QCOMPARE(fetch(server, QStringLiteral("other.example")), QNetworkReply::SslHandshakeFailedError);

        // Again: nothing new.
        QCOMPARE(quorvel::add_default_trusted_ca_file(path("ca.pem")), 0);
        quorvel::trust_service_ca_file(*web_service, path("ca.pem"));
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().count(test_ca()), 1);
    }
};

QTEST_GUILESS_MAIN(ServiceTrustTest)

#include "tst_service_trust.moc"

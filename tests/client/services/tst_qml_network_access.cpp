#include "client/app/service_trust.h"
#include "client/services/custom_network_access_manager_factory.h"
#include "testing/test_pki.h"
#include "tests/client/services/https_double.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using client_test::HttpsDouble;
using quorvel::CustomNetworkAccessManagerFactory;

namespace {

QByteArray png_of_size(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class QmlNetworkAccessTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // The test CA reaches Qt's default configuration only through the program's own helper.
    void initTestCase() {
        QVERIFY(dir.isValid());
        const std::string ca_file = dir.filePath(QStringLiteral("ca.pem")).toStdString();
        testing_support::TestPki::shared().write_ca_file(ca_file);
        QCOMPARE(quorvel::add_default_trusted_ca_file(ca_file), 1);
    }

    // The request that goes out has HTTP/2 off, though the caller allowed it and the server
    // offers it first; the caller's request is left as it was.
    void theCopySentHasHttp2Off() {
        HttpsDouble server(
            [](const HttpsDouble::Request&) {
                return HttpsDouble::Answer{200, "hello"};
            },
            HttpsDouble::Protocols::http2_first);
        CustomNetworkAccessManagerFactory factory;
        const std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QNetworkRequest request(QUrl(QStringLiteral("https://localhost:%1/text").arg(server.port())));
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
        const std::unique_ptr<QNetworkReply> reply(manager->get(request));
        QCOMPARE(request.attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), true);
        QCOMPARE(reply->request().attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false);
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("hello"));
        QCOMPARE(reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool(), false);
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(server.requests().first().protocol != QSslConfiguration::ALPNProtocolHTTP2);
    }

    // An image named in QML loads through the engine's managers, which the engine makes on its
    // loader thread, over TLS to the test CA and HTTP/1.1.
    void anImageFromQmlArrives() {
        const QByteArray png = png_of_size(3, 2);
        HttpsDouble server(
            [&](const HttpsDouble::Request&) {
                return HttpsDouble::Answer{200, png, "image/png"};
            },
            HttpsDouble::Protocols::http2_first);
        CustomNetworkAccessManagerFactory factory;
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nImage { source: \"https://localhost:%1/banner.png\" }")
                .arg(server.port())
                .toUtf8(),
            QUrl());
        const std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1, 10000); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(3, 2));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().path, QByteArray("/banner.png"));
    }

    // A JSON report posted from QML, as the rating card sends it, reaches the server whole over
    // TLS to the test CA, with the type the view set.
    void aJsonPostFromQmlArrives() {
        HttpsDouble server([](const HttpsDouble::Request&) { return HttpsDouble::Answer{500, "{}"}; });
        CustomNetworkAccessManagerFactory factory;
        QQmlEngine engine;
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        const QString source = QStringLiteral(
            "import QtQml\n"
            "QtObject {\n"
            "    property int status: -1\n"
            "    Component.onCompleted: {\n"
            "        const request = new XMLHttpRequest()\n"
            "        request.onreadystatechange = function () {\n"
            "            if (request.readyState === XMLHttpRequest.DONE)\n"
            "                status = request.status\n"
            "        }\n"
            "        request.open('POST', "
            "'https://localhost:%1/event.v1.EventService/ConnectionCsatReport')\n"
            "        request.setRequestHeader('Content-Type', 'application/json')\n"
            "        request.send(JSON.stringify({ 'score': 3, 'feedback': '\\u00e9t\\u00e9' }))\n"
            "    }\n"
            "}\n");
        component.setData(source.arg(server.port()).toUtf8(), QUrl());
        const std::unique_ptr<QObject> report(component.create());
        QVERIFY2(report, qPrintable(component.errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(report->property("status").toInt(), 500, 10000);
        QCOMPARE(server.requests().size(), 1);
        const HttpsDouble::Request& request = server.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/event.v1.EventService/ConnectionCsatReport"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json;charset=UTF-8"));
        QCOMPARE(request.body, QStringLiteral("{\"score\":3,\"feedback\":\"\u00e9t\u00e9\"}").toUtf8());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QmlNetworkAccessTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qml_network_access.moc"

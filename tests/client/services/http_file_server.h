#pragma once

#include "testing/test_pki.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace client_test {

// A file server on loopback: each path answers with its status and body, after a delay, or
// stalls after the head and a first byte. Plain HTTP, or HTTPS with a certificate of the test CA.
class HttpFileServer {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        int delay_ms = 0;
        bool stalled = false;
        // No length in the head: the body ends where the connection does.
        bool unannounced = false;
    };

    explicit HttpFileServer(bool tls) {
        if (tls) {
            auto ssl = std::make_unique<QSslServer>();
            const auto& leaf = testing_support::TestPki::shared().localhost();
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(leaf.certificate)));
            configuration.setPrivateKey(QSslKey(QByteArray::fromStdString(leaf.private_key), QSsl::Ec));
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->setSslConfiguration(configuration);
            QObject::connect(ssl.get(), &QSslServer::pendingConnectionAvailable, [this] { accept(); });
            server = std::move(ssl);
            scheme = "https";
        } else {
            server = std::make_unique<QTcpServer>();
            QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
        }
        if (!server->listen(QHostAddress::LocalHost, 0)) {
            throw std::runtime_error("file server cannot listen");
        }
    }

    // Makes clients of this process trust the test CA.
    static void trust_test_ca() {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromData(
            QByteArray::fromStdString(testing_support::TestPki::shared().ca_certificate())));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void route(const QByteArray& path, Route answer) { routes.insert(path, std::move(answer)); }
    [[nodiscard]] QString url(const QString& path) const {
        return QStringLiteral("%1://localhost:%2%3")
            .arg(QString::fromLatin1(scheme))
            .arg(server->serverPort())
            .arg(path);
    }
    // The paths asked for, in arrival order.
    [[nodiscard]] const QList<QByteArray>& requested() const { return seen; }

private:
    void accept() {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                const qsizetype head_end = buffer->indexOf("\r\n\r\n");
                if (head_end < 0) {
                    return;
                }
                const QByteArray path = buffer->left(buffer->indexOf("\r\n")).split(' ').value(1);
                buffer->remove(0, head_end + 4);
                seen.append(path);
                const Route answer = routes.value(path, Route{404, "missing", 0, false});
                QTimer::singleShot(answer.delay_ms, socket, [socket, answer] { respond(*socket, answer); });
            });
        }
    }

    static void respond(QTcpSocket& socket, const Route& answer) {
        const QByteArray length =
            answer.unannounced
                ? QByteArray("Connection: close")
                : "Content-Length: " +
                      QByteArray::number(answer.stalled ? answer.body.size() + 1 : answer.body.size());
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n" + length +
                                "\r\nContent-Type: application/octet-stream\r\n\r\n";
        socket.write(head + answer.body);
        if (answer.unannounced) {
            socket.disconnectFromHost();
        }
        // A stalled answer promises one byte more than it ever sends, and keeps the connection.
    }

    std::unique_ptr<QTcpServer> server;
    QByteArray scheme = "http";
    QHash<QByteArray, Route> routes;
    QList<QByteArray> seen;
};

} // namespace client_test

#pragma once

#include "testing/test_pki.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace client_test {

// A web-service stand-in on loopback over TLS, with a certificate of the test CA for localhost and
// 127.0.0.1. It records each request with the time it arrived and answers it as `answer` says; no
// answer leaves the request hanging, as a stalled service would. One request per connection.
class HttpsDouble {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        qint64 at_ms = 0; // since the double started
        // The application protocol the TLS handshake settled on; empty when none was offered.
        QByteArray protocol;
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray content_type = "application/json";
    };
    enum class Protocols {
        http1,
        // Offers HTTP/2 first in the handshake (the double itself speaks HTTP/1.1 only), so that
        // a client that allows HTTP/2 settles on it and then fails.
        http2_first,
    };

    explicit HttpsDouble(std::function<std::optional<Answer>(const Request&)> answer_,
                         Protocols protocols = Protocols::http1)
        : answer(std::move(answer_)) {
        const auto& leaf = testing_support::TestPki::shared().localhost();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(leaf.certificate)));
        configuration.setPrivateKey(QSslKey(QByteArray::fromStdString(leaf.private_key), QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        if (protocols == Protocols::http2_first) {
            configuration.setAllowedNextProtocols(
                {QSslConfiguration::ALPNProtocolHTTP2, QSslConfiguration::NextProtocolHttp1_1});
        }
        server.setSslConfiguration(configuration);
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [this] { accept(); });
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            throw std::runtime_error("HTTPS double cannot listen");
        }
        clock.start();
    }

    // Makes clients of this process trust the test CA, with verification left on.
    static void trustTestCa() {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromData(
            QByteArray::fromStdString(testing_support::TestPki::shared().ca_certificate())));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    [[nodiscard]] quint16 port() const { return server.serverPort(); }
    [[nodiscard]] const QList<Request>& requests() const { return seen; }

private:
    void accept() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                read(*socket, *buffer);
            });
        }
    }

    void read(QTcpSocket& socket, QByteArray& buffer) {
        const qsizetype head_end = buffer.indexOf("\r\n\r\n");
        if (head_end < 0) {
            return;
        }
        Request request;
        const QList<QByteArray> lines = buffer.left(head_end).split('\n');
        const QList<QByteArray> start = lines.first().trimmed().split(' ');
        request.method = start.value(0);
        request.path = start.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) {
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
            }
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < head_end + 4 + length) {
            return;
        }
        request.body = buffer.mid(head_end + 4, length);
        buffer.clear();
        request.at_ms = clock.elapsed();
        if (const auto* tls = qobject_cast<const QSslSocket*>(&socket)) {
            request.protocol = tls->sslConfiguration().nextNegotiatedProtocol();
        }
        seen.append(request);
        const std::optional<Answer> reply = answer(request);
        if (!reply) {
            return;
        }
        socket.write("HTTP/1.1 " + QByteArray::number(reply->status) + " Answer\r\nContent-Type: " +
                     reply->content_type + "\r\nContent-Length: " + QByteArray::number(reply->body.size()) +
                     "\r\nConnection: close\r\n\r\n" + reply->body);
        socket.disconnectFromHost();
    }

    std::function<std::optional<Answer>(const Request&)> answer;
    QSslServer server;
    QElapsedTimer clock;
    QList<Request> seen;
};

} // namespace client_test

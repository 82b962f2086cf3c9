#pragma once

#include "tests/client/services/https_double.h"

#include <QElapsedTimer>
#include <QList>
#include <QSslServer>
#include <QSslSocket>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace ping_test {

// The web service's target lookup and the report collector on loopback over TLS, with a
// certificate of the test CA. It records every request with the time it arrived; `answer` scripts
// each one, and no answer leaves the request hanging, as a stalled service would.
class PingMonitorService {
public:
    using Request = client_test::HttpsDouble::Request;
    using Answer = client_test::HttpsDouble::Answer;

    struct Seen {
        Request request;
        qint64 at_ms = 0;
    };

    explicit PingMonitorService(std::function<std::optional<Answer>(const Request&)> answer_)
        : answer(std::move(answer_)) {
        const auto& leaf = testing_support::TestPki::shared().localhost();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(QByteArray::fromStdString(leaf.certificate)));
        configuration.setPrivateKey(QSslKey(QByteArray::fromStdString(leaf.private_key), QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(configuration);
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [this] { accept(); });
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            throw std::runtime_error("ping monitor service double cannot listen");
        }
        clock.start();
    }

    [[nodiscard]] quint16 port() const { return server.serverPort(); }

    // The requests whose path contains `part`, in arrival order.
    [[nodiscard]] QList<Seen> requests(const QByteArray& part) const {
        QList<Seen> found;
        for (const Seen& seen : received) {
            if (seen.request.path.contains(part)) {
                found.append(seen);
            }
        }
        return found;
    }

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
        received.append({request, clock.elapsed()});
        const std::optional<Answer> reply = answer(request);
        if (!reply) {
            return;
        }
        socket.write("HTTP/1.1 " + QByteArray::number(reply->status) +
                     " Answer\r\nContent-Type: application/json\r\nContent-Length: " +
                     QByteArray::number(reply->body.size()) + "\r\nConnection: close\r\n\r\n" + reply->body);
        socket.disconnectFromHost();
    }

    std::function<std::optional<Answer>(const Request&)> answer;
    QSslServer server;
    QElapsedTimer clock;
    QList<Seen> received;
};

} // namespace ping_test

/*
 * Asks the web service for the computer's public address and location with a hand-written HTTPS
 * request. create() binds the socket, starts the time limit and connects; the encrypted signal
 * sends the request, and incoming bytes go to the response reader until it has a whole body to
 * parse. An answer, a socket error, a close and the time limit lead to end(), whose done flag lets
 * only the first of them report. An IPv6-bound lookup whose host is not found may start over once
 * with another name and a new socket.
 */
#include "client/services/ip_info.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/services/web_api_headers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>

#include <tuple>
#include <utility>

namespace quorvel {

namespace {

constexpr const char* request_line = "GET /v1/ip_info HTTP/1.1\r\n";
constexpr const char* user_agent = "User-Agent: Quorvel-Desktop\r\n";

QString json_text(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // A value of another type counts as missing: an "asn" of 64500 gives an empty string, an "asn"
    // of "64500" gives the text.
    return value.isString() ? value.toString() : QString();
}

} // namespace

std::vector<IpInfo::HostFallback> IpInfo::builtInFallbacks() {
    return {{QStringLiteral("api"), QStringLiteral("ip6")}, {QStringLiteral("test"), QStringLiteral("tip6")}};
}

IpInfo::IpInfo(QObject* parent) : QObject(parent), socket(new QSslSocket(this)) {
    // Without an application object the host stays empty, so Options::server has to name one.
    if (const QuorvelApp* app = QuorvelApp::instance()) {
        std::tie(host, port) = app->webServiceHostPort();
    }
}

IpInfo* IpInfo::create(QObject* parent, const std::optional<QHostAddress>& local_address) {
    return create(parent, local_address, Options{});
}

IpInfo* IpInfo::create(QObject* parent, const std::optional<QHostAddress>& local_address, Options options) {
    auto* lookup = new IpInfo(parent);
    lookup->options = std::move(options);
    if (lookup->options.server) {
        std::tie(lookup->host, lookup->port) = *lookup->options.server;
    }
    if (local_address) {
        lookup->bound_address = local_address;
        // The host name is then resolved for the same address family, since a socket bound to an
        // IPv4 address cannot reach an IPv6 one. Setting it to IPv6 also makes the fallback in
        // onSocketError possible.
        lookup->protocol = local_address->protocol();
        lookup->localAddressText = local_address->toString().toStdString();
    }
    if (!lookup->openSocket()) {
        // No finished() comes from a lookup that could not bind here: the null result is the only
        // report.
        lookup->deleteLater();
        return nullptr;
    }
    lookup->startLookup();
    return lookup;
}

bool IpInfo::openSocket() {
    // Bound before anything listens: a failed bind reports an error of its own.
    if (bound_address && !socket->bind(*bound_address, 0)) {
        log_error_fmt(log_format("[IpInfo] Socket bind to %1% failed") %
                      bound_address->toString().toStdString());
        return false;
    }
    connect(socket, &QSslSocket::connected, this, &IpInfo::onConnected);
    connect(socket, &QSslSocket::encrypted, this, &IpInfo::sendRequest);
    connect(socket, &QSslSocket::readyRead, this, &IpInfo::onReadyRead);
    connect(socket, &QSslSocket::errorOccurred, this, &IpInfo::onSocketError);
    // A close without an error report ends the lookup as well.
    connect(socket, &QSslSocket::disconnected, this, [this] {
        if (!done) {
            finishLookup();
        }
    });
    return true;
}

void IpInfo::startLookup() {
    StepTimerFactory timers = options.timers;
    if (!timers) {
        const QuorvelApp* app = QuorvelApp::instance();
        timers = app != nullptr ? app->webServiceTimers() : StepTimerFactory(make_qt_step_timer);
    }
    time_limit = timers(this, [this] { onTimeLimit(); });
    // Started once, before the first connection; the retry goes through connectToServer alone, so
    // both attempts share the same limit.
    time_limit->start(options.time_limit);
    connectToServer();
}

void IpInfo::connectToServer() {
    log_debug_fmt(log_format("[IpInfo][%1%] Connecting...") % localAddressText);
    socket->connectToHostEncrypted(host, port, QIODevice::ReadWrite, protocol);
}

void IpInfo::onConnected() {
    log_debug_fmt(log_format("[IpInfo][%1%] Connected") % localAddressText);
    // Read from the live connection, so it is right for a lookup without a bound address too.
    ipv6 = socket->localAddress().protocol() == QAbstractSocket::IPv6Protocol;
    emit connected();
}

void IpInfo::sendRequest() {
    QByteArray request(request_line);
    request += "Host: " + host.toUtf8() + "\r\n";
    request += user_agent;
    request += QByteArray(client_header) + ": " + client_header_value + "\r\n";
    // The reader does not decompress, hence identity; close asks the server to end the connection
    // after its answer, which also ends a lookup whose chunks were refused.
    request += "Accept: application/json\r\n"
               "Accept-Encoding: identity\r\n"
               "Connection: close\r\n"
               "\r\n";
    socket->write(request);
}

void IpInfo::onReadyRead() {
    const QByteArray bytes = socket->readAll();
    if (done || response.status() != IpInfoResponseReader::Status::reading) {
        // After a refused chunk-size line the rest is not read: the server's close ends it.
        return;
    }
    const IpInfoResponseReader::Status status = response.feed(bytes);
    if (response.headersRead() && !headers_logged) {
        headers_logged = true;
        if (response.contentLength() > 0) {
            log_debug_fmt(log_format("[IpInfo][%1%] Content length: %2%") % localAddressText %
                          response.contentLength());
        }
        if (response.isChunked()) {
            log_debug_fmt(log_format("[IpInfo][%1%] Chunked transfer") % localAddressText);
        }
    }
    switch (status) {
    case IpInfoResponseReader::Status::reading:
        return;
    case IpInfoResponseReader::Status::complete:
        // A body that is no JSON object leaves the result empty, so finishLookup then reports
        // failure.
        parseResponse(response.body());
        finishLookup();
        return;
    case IpInfoResponseReader::Status::length_missing:
        log_error_fmt(log_format("[IpInfo][%1%] Content length missing or 0") % localAddressText);
        end(false);
        return;
    case IpInfoResponseReader::Status::invalid_chunk_size:
        log_error_fmt(log_format("[IpInfo][%1%] Invalid chunk size") % localAddressText);
        // No end() here: the lookup stays open, dropping further bytes, until the connection
        // closes or the time limit runs out; with no address read, both report failure.
        return;
    case IpInfoResponseReader::Status::too_large:
        log_error_fmt(log_format("[IpInfo][%1%] Response larger than %2% bytes") % localAddressText %
                      IpInfoResponseReader::body_limit);
        end(false);
        return;
    }
}

void IpInfo::parseResponse(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        log_error_fmt(log_format("[IpInfo][%1%] Invalid response") % localAddressText);
        return;
    }
    const QJsonObject object = document.object();
    result.ip = json_text(object, "ip");
    result.region = json_text(object, "region");
    result.countryCode = json_text(object, "countryCode");
    result.country = json_text(object, "country");
    result.city = json_text(object, "city");
    result.asn = json_text(object, "asn");
    result.isp = json_text(object, "isp");
    log_debug_fmt(log_format("[IpInfo][%1%] Parsed successfully") % localAddressText);
}

void IpInfo::onSocketError(QAbstractSocket::SocketError error) {
    if (done) {
        return;
    }
    log_warning_fmt(log_format("[IpInfo][%1%] (host %2%) socket error[%3%]: %4%") % localAddressText %
                    host.toStdString() % static_cast<int>(error) % socket->errorString().toStdString());
    if (error == QAbstractSocket::HostNotFoundError && protocol == QAbstractSocket::IPv6Protocol &&
        !retried) {
        for (const HostFallback& fallback : options.fallbacks) {
            // A first label, not any prefix: "api" names "api.example", not "apiary.example".
            if (fallback.designated.isEmpty() || !host.startsWith(fallback.designated + u'.')) {
                continue;
            }
            // With the pair "api" and "ip6", "api.example" becomes "ip6.example": the first three
            // characters are replaced and the domain stays.
            host.replace(0, fallback.designated.size(), fallback.alternate);
            // A second failure to resolve then falls through to finishLookup, even if the table
            // also has an entry for the alternate name.
            retried = true;
            log_debug_fmt(log_format("[IpInfo][%1%] Retry with host %2%") % localAddressText %
                          host.toStdString());
            // Queued: the socket is still inside its own error report.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The time limit may have ended the lookup while this call was queued.
                    if (done) {
                        return;
                    }
                    // A socket of its own, bound again: the failed attempt took the binding
                    // with it.
                    socket->disconnect(this);
                    socket->deleteLater();
                    socket = new QSslSocket(this);
                    // The caller of create() already holds this object, so a failed bind can no
                    // longer give null and is reported through finished().
                    if (!openSocket()) {
                        finishLookup();
                        return;
                    }
                    connectToServer();
                },
                Qt::QueuedConnection);
            return;
        }
    }
    finishLookup();
}

void IpInfo::onTimeLimit() {
    if (done) {
        return;
    }
    log_warning_fmt(log_format("[IpInfo][%1%] No answer within %2% ms") % localAddressText %
                    options.time_limit.count());
    finishLookup();
}

void IpInfo::finishLookup() {
    // The address alone decides: an answer with a city but no ip is a failure, although city()
    // then returns the text.
    const bool success = !result.ip.isEmpty();
    log_debug_fmt(log_format("[IpInfo][%1%] Done (success=%2%)") % localAddressText % (success ? 1 : 0));
    end(success);
}

void IpInfo::end(bool success) {
    if (done) {
        return;
    }
    // Set before the close and the signal, so that whatever arrives during either, a call from a
    // slot of finished() included, finds the lookup over.
    done = true;
    if (time_limit) {
        time_limit->stop();
    }
    // Closing may report more of the socket's state; none of it matters any longer.
    socket->disconnect(this);
    socket->close();
    emit finished(success);
}

} // namespace quorvel

#include "moc_ip_info.cpp"

#include "client/ping/tcp_pinger.h"

#include "client/app/log.h"
#include "client/ping/delete_tracker.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <array>
#include <limits>

namespace quorvel {
namespace {

constexpr std::array<std::uint16_t, 3> usual_ports{80, 443, 853};

// Marks the call decided; the tracker, its sockets and its timer go on the next event-loop turn,
// never inside the signal of one of them.
void decide(DeleteTracker* tracker) {
    tracker->deletePending = true;
    tracker->deleteLater();
}

} // namespace

TcpPinger::TcpPinger(QObject* parent) : Pinger(parent) {
}

TcpPinger::TcpPinger(std::uint16_t port, QObject* parent) : Pinger(parent) {
    setPort(port);
}

void TcpPinger::setPort(std::uint16_t new_port) {
    port = new_port;
}

void TcpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    auto* tracker = new DeleteTracker(this);
    auto* timer = new QTimer(tracker);
    const auto start = std::chrono::steady_clock::now();
    if (port != 0) {
        probe(address, port, tracker, start);
    } else {
        for (const auto candidate : usual_ports) {
            probe(address, candidate, tracker, start);
        }
    }
    // A connection may already be up (and the call decided) when the probes return.
    if (tracker->deletePending) {
        return;
    }
    timer->setSingleShot(true);
    timer->setInterval(static_cast<int>(
        std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, std::numeric_limits<int>::max())));
    connect(timer, &QTimer::timeout, this, [this, tracker] {
        if (tracker->deletePending) {
            return;
        }
        decide(tracker);
        emit failed(QAbstractSocket::SocketTimeoutError);
    });
    timer->start();
}

void TcpPinger::probe(const QHostAddress& address, std::uint16_t on_port, DeleteTracker* tracker,
                      std::chrono::steady_clock::time_point start) {
    if (tracker->deletePending) {
        return;
    }
    auto* socket = new QTcpSocket(tracker);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::connected, tracker, [this, tracker, address, on_port, start] {
        if (tracker->deletePending) {
            return;
        }
        decide(tracker);
        const int rtt = elapsed_ms(start);
        if (port == 0) {
            if (logging_enabled()) {
                log_debug(QStringLiteral("[TcpPing] host %1, port found: %2")
                              .arg(address.toString())
                              .arg(on_port)
                              .toStdString());
            }
            port = on_port;
            emit openPortFound(on_port);
        }
        emit success(rtt);
    });
    connect(socket, &QTcpSocket::errorOccurred, tracker, [this, tracker](QAbstractSocket::SocketError error) {
        if (tracker->deletePending) {
            return;
        }
        decide(tracker);
        emit failed(error);
    });
    socket->connectToHost(address, on_port, QIODevice::ReadOnly);
}

} // namespace quorvel

#include "moc_tcp_pinger.cpp"

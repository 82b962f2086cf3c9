#pragma once

#include "client/ping/pinger.h"

#include <QByteArray>
#include <QNetworkDatagram>

#include <cstdint>
#include <deque>

class QTimer;
class QUdpSocket;

namespace quorvel {

// Times the round trip of one datagram to a fixed port of the target. All calls share one socket;
// a datagram answers a call when it passes isReply and comes from the address the call was sent
// to, and replies are matched to outstanding calls oldest first. Without a matching reply in time
// a call fails with SocketTimeoutError, the only failure these pingers report.
class UdpPinger : public Pinger {
    Q_OBJECT

public:
    UdpPinger(std::uint16_t port, QObject* parent);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // What each call sends; the owner fills it before the first call. May be empty.
    QByteArray payload;

protected:
    // The reply test; here only the sender's port is checked.
    virtual bool isReply(const QNetworkDatagram& datagram);

private slots:
    void readPendingDatagrams();

private:
    struct Call {
        std::chrono::steady_clock::time_point sent;
        QTimer* timer;
        QHostAddress address;
    };

    void on_timeout(QTimer* timer);
    void complete_oldest_call_to(const QHostAddress& sender);

    QUdpSocket* socket;
    std::uint16_t port;
    std::deque<Call> pending;
};

// Speaks the relay servers' ping and pong: a 12-byte ping carrying a one-byte number, answered
// by a 12-byte pong echoing it. Only the pong of the latest ping is accepted.
class UdpBridgePinger : public UdpPinger {
    Q_OBJECT

public:
    UdpBridgePinger(std::uint16_t port, QObject* parent);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

protected:
    bool isReply(const QNetworkDatagram& datagram) override;

private:
    QByteArray pingMessage;
    // The number the next ping carries; wraps after 255.
    std::uint8_t sequence = 1;
};

} // namespace quorvel

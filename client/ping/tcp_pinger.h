#pragma once

#include "client/ping/pinger.h"

#include <cstdint>

namespace quorvel {

class DeleteTracker;

// Times how long a TCP connection takes to be established, without sending any data. Without a
// port it tries 80, 443 and 853 at once and keeps the first that accepts for the later calls.
// The first event of a call decides it: a connection gives success, the first socket error is
// reported as it is (even while another port is still connecting), and no event within the
// timeout gives SocketTimeoutError.
class TcpPinger : public Pinger {
    Q_OBJECT

public:
    explicit TcpPinger(QObject* parent = nullptr);
    TcpPinger(std::uint16_t port, QObject* parent);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // Effective from the next call; 0 makes it look for an open port again.
    void setPort(std::uint16_t port);

signals:
    // A call made without a port connected on `port`, which later calls use; comes right before
    // that call's success.
    void openPortFound(uint16_t port);

private:
    void probe(const QHostAddress& address, std::uint16_t on_port, DeleteTracker* tracker,
               std::chrono::steady_clock::time_point start);

    std::uint16_t port = 0;
};

} // namespace quorvel

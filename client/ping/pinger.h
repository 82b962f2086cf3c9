#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

namespace quorvel {

// What every owner of a latency probe programs against: one round-trip time to one address per
// call, reported by exactly one of the two signals. Subclasses decide what is sent.
class Pinger : public QObject {
    Q_OBJECT

public:
    explicit Pinger(QObject* parent = nullptr);

    // Starts one measurement and returns at once. A failure may be reported before this returns
    // (a bad address, no route), so owners connect their slots first. Several calls may be
    // outstanding; the signals do not say which call they answer.
    virtual void ping(const QHostAddress& address, std::chrono::milliseconds timeout) = 0;

signals:
    void failed(QAbstractSocket::SocketError ec);
    // The round-trip time in whole milliseconds.
    void success(int rtt);
};

// Milliseconds since `start`, clamped to what a round-trip time field holds.
inline int elapsed_ms(std::chrono::steady_clock::time_point start) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto ms = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1'000'000;
    return static_cast<int>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max()));
}

} // namespace quorvel

#include "client/ping/udp_pinger.h"

#include "client/app/log.h"
#include "client/app/log_format.h"

#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

// The relay protocol's field packet: kind 1, 8 bytes of fields, field 1 (message type: 1 ping,
// 2 pong) and field 30 (the ping number), each with a one-byte value.
constexpr char ping_bytes[] = {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x01, 0x00};
constexpr int message_size = sizeof(ping_bytes);
constexpr int number_offset = 11;

std::uint8_t byte_at(const QByteArray& data, int offset) {
    return static_cast<std::uint8_t>(data[offset]);
}

} // namespace

UdpPinger::UdpPinger(std::uint16_t port, QObject* parent)
    : Pinger(parent)
    , socket(new QUdpSocket(this))
    , port(port) {
    socket->bind(QHostAddress::Any, 0);
    connect(socket, &QUdpSocket::readyRead, this, &UdpPinger::readPendingDatagrams);
}

void UdpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    const auto sent = std::chrono::steady_clock::now();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] { on_timeout(timer); });
    timer->start(static_cast<int>(
        std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, std::numeric_limits<int>::max())));
    pending.push_back({sent, timer, address});
    // A datagram that cannot be sent shows up as this call's time-out.
    socket->writeDatagram(payload, address, port);
}

bool UdpPinger::isReply(const QNetworkDatagram& datagram) {
    return datagram.senderPort() == port;
}

void UdpPinger::on_timeout(QTimer* timer) {
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [timer](const Call& call) { return call.timer == timer; });
    if (found == pending.end()) {
        return;
    }
    pending.erase(found);
    timer->deleteLater();
    emit failed(QAbstractSocket::SocketTimeoutError);
}

void UdpPinger::readPendingDatagrams() {
    while (socket->hasPendingDatagrams()) {
        const auto datagram = socket->receiveDatagram();
        if (datagram.senderAddress().isNull()) {
            // Nothing was read (a socket error); what is left comes with the next readyRead.
            break;
        }
        if (isReply(datagram)) {
            complete_oldest_call_to(datagram.senderAddress());
        }
    }
}

void UdpPinger::complete_oldest_call_to(const QHostAddress& sender) {
    for (auto call = pending.begin(); call != pending.end();) {
        if (!call->timer->isActive()) {
            call->timer->deleteLater();
            call = pending.erase(call);
            continue;
        }
        if (call->address.isEqual(sender, QHostAddress::TolerantConversion)) {
            const auto rtt = elapsed_ms(call->sent);
            call->timer->stop();
            call->timer->deleteLater();
            pending.erase(call);
            emit success(rtt);
            return;
        }
        ++call;
    }
}

UdpBridgePinger::UdpBridgePinger(std::uint16_t port, QObject* parent)
    : UdpPinger(port, parent)
    , pingMessage(ping_bytes, message_size) {
}

void UdpBridgePinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    pingMessage[number_offset] = static_cast<char>(sequence);
    ++sequence;
    payload = pingMessage;
    UdpPinger::ping(address, timeout);
}

bool UdpBridgePinger::isReply(const QNetworkDatagram& datagram) {
    if (!UdpPinger::isReply(datagram)) {
        return false;
    }
    const auto data = datagram.data();
    if (data.size() != message_size) {
        log_debug("[UdpPing] Length mismatch");
        return false;
    }
    if (byte_at(data, 0) != 0x01 || byte_at(data, 1) != 0x08 || byte_at(data, 5) != 0x01 ||
        byte_at(data, 7) != 0x02 || byte_at(data, 9) != 0x1E) {
        log_debug("[UdpPing] Not a valid pong message");
        return false;
    }
    const auto expected = static_cast<std::uint8_t>(sequence - 1);
    const auto received = byte_at(data, number_offset);
    if (received == expected) {
        return true;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[UdpPing] Invalid pong sequence: expected %1%, got %2%") %
                      static_cast<unsigned>(expected) % static_cast<unsigned>(received));
    }
    return false;
}

} // namespace quorvel

#include "moc_udp_pinger.cpp"

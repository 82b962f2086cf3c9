#include "client/ping/dns_pinger.h"

#include "client/ping/delete_tracker.h"
#include "client/ping/dns_reply.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace quorvel {
namespace {

constexpr quint16 dns_server_port = 53;
constexpr qsizetype header_length = 12;
constexpr qsizetype max_label_length = 63;
constexpr qsizetype max_name_length = 255;

void append_u16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value & 0xFF));
}

std::uint16_t read_u16(const QByteArray& data, qsizetype offset) {
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(data[offset]) << 8) |
                                      static_cast<std::uint8_t>(data[offset + 1]));
}

// A standard query, recursion desired, for the A record of `name`, its labels split at each "."
// with empty ones kept. Nothing for a name that cannot be written (a label over 63 bytes, a name
// over 255).
std::optional<QByteArray> address_query(std::uint16_t id, const QString& name) {
    QByteArray query;
    append_u16(query, id);
    query.append('\x01');
    query.append('\x00');
    append_u16(query, 1);
    append_u16(query, 0);
    append_u16(query, 0);
    append_u16(query, 0);
    for (const QByteArray& label : name.toLatin1().split('.')) {
        if (label.size() > max_label_length) {
            return std::nullopt;
        }
        query.append(static_cast<char>(label.size()));
        query.append(label);
    }
    query.append('\x00');
    if (query.size() - header_length > max_name_length) {
        return std::nullopt;
    }
    append_u16(query, 1); // type A
    append_u16(query, 1); // class IN
    return query;
}

// The socket listens on both families, so an IPv4 server's answers come from its mapped form.
bool same_host(const QHostAddress& a, const QHostAddress& b) {
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

} // namespace

DnsPinger::DnsPinger(QObject* parent)
    : Pinger(parent)
    , socket(new QUdpSocket(this))
    // Seeded per run, so that runs do not all start at the same identifier.
    , nextQueryId(static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(0x10000))) {
    socket->bind(QHostAddress::Any, 0);
    connect(socket, &QUdpSocket::readyRead, this, &DnsPinger::readPendingDatagrams);
}

void DnsPinger::ping(const QHostAddress& server, std::chrono::milliseconds timeout) {
    auto* tracker = new DeleteTracker(this);
    auto* timer = new QTimer(tracker);
    const auto start = std::chrono::steady_clock::now();
    const std::uint16_t id = nextQueryId++;
    outstanding.emplace(id, server);

    connect(this, &DnsPinger::replyReceived, tracker,
            [this, id, start, tracker, server, timer](uint16_t query_id, bool has_ip_records) {
                if (query_id != id || tracker->deletePending || !same_host(replySender, server)) {
                    return;
                }
                tracker->deletePending = true;
                tracker->deleteLater();
                timer->stop();
                forget(id, server);
                const int rtt = elapsed_ms(start);
                emit success(rtt);
                if (reportReplies) {
                    emit dnsReply(server, has_ip_records, rtt);
                }
            });

    // A query that cannot be built or sent shows up as this call's time-out.
    if (const auto query = address_query(id, queryName)) {
        socket->writeDatagram(*query, server, dns_server_port);
    }

    timer->setSingleShot(true);
    timer->setInterval(static_cast<int>(
        std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, std::numeric_limits<int>::max())));
    connect(timer, &QTimer::timeout, this, [this, tracker, id, server] {
        if (tracker->deletePending) {
            return;
        }
        tracker->deletePending = true;
        tracker->deleteLater();
        forget(id, server);
        emit failed(QAbstractSocket::SocketTimeoutError);
    });
    timer->start();
}

void DnsPinger::forget(std::uint16_t id, const QHostAddress& server) {
    const auto [first, last] = outstanding.equal_range(id);
    const auto found =
        std::find_if(first, last, [&](const auto& entry) { return same_host(entry.second, server); });
    if (found != last) {
        outstanding.erase(found);
    }
}

void DnsPinger::readPendingDatagrams() {
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        const QByteArray data = datagram.data();
        if (data.size() < header_length) {
            // The rest is read at the next notification.
            return;
        }
        const auto flags = static_cast<std::uint8_t>(data[2]);
        if ((flags & 0x80) == 0 || (flags & 0x78) != 0 || read_u16(data, 4) != 1) {
            continue;
        }
        // A server answers from the port it was asked on. Any other port of its address may be
        // another user's where the server is on this machine (a local resolver, as the system's
        // DNS often is), free to guess the identifier.
        if (datagram.senderPort() != dns_server_port) {
            continue;
        }
        const std::uint16_t id = read_u16(data, 0);
        const QHostAddress sender = datagram.senderAddress();
        const auto [first, last] = outstanding.equal_range(id);
        if (std::none_of(first, last, [&](const auto& entry) { return same_host(entry.second, sender); })) {
            continue;
        }
        bool has_ip_records = false;
        if (reportReplies) {
            const std::span bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                  static_cast<std::size_t>(data.size()));
            has_ip_records = dns_address_record_count(bytes) > 0;
        }
        replySender = sender;
        emit replyReceived(id, has_ip_records);
    }
}

} // namespace quorvel

#include "moc_dns_pinger.cpp"

/*
 * Builds DNS server entries as raw D-Bus structures for tests. A textual address becomes a family
 * number and its bytes in network order; the stream operators then write and read link, family and
 * address in that same order, which must match the signature iiay. The metatype declaration lets
 * an entry travel in a QVariant.
 */
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QHostAddress>
#include <QMetaType>
#include <QString>
#include <QtEndian>

namespace client_test {

// One entry of systemd-resolved's "DNS" property, a(iiay), as the service puts it on the wire.
struct WireServer {
    int link = 0;
    int family = 0;
    QByteArray address;
};

inline QDBusArgument& operator<<(QDBusArgument& argument, const WireServer& server) {
    argument.beginStructure();
    argument << server.link << server.family << server.address;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument, WireServer& server) {
    argument.beginStructure();
    argument >> server.link >> server.family >> server.address;
    argument.endStructure();
    return argument;
}

inline WireServer wire(int link, const QString& text) {
    const QHostAddress address{text};
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 v4 = qToBigEndian(address.toIPv4Address());
        return {link, 2, QByteArray(reinterpret_cast<const char*>(&v4), 4)};
    }
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return {link, 10, QByteArray(reinterpret_cast<const char*>(v6.c), 16)};
}

} // namespace client_test

Q_DECLARE_METATYPE(client_test::WireServer)

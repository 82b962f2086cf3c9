#include "client/proxy/proxy_conn.h"
#include "client/proxy/proxy_conn_metatypes.h"

#include <QtTest>
#include <boost/endian/conversion.hpp>

#include <array>
#include <cstring>
#include <unordered_set>

using boost::asio::ip::address;
using boost::asio::ip::make_address;
using quorvel::ProxyConn;
using quorvel::SockaddrBytes;

namespace {

SockaddrBytes ipv4_sockaddr(const char* text, std::uint16_t port) {
    SockaddrBytes bytes{};
    const std::uint16_t family = quorvel::address_family_ipv4;
    std::memcpy(bytes.data(), &family, 2);
    quorvel::write_u16(bytes.data() + 2, port);
    const auto ipv4 = boost::asio::ip::make_address_v4(text).to_bytes();
    std::memcpy(bytes.data() + 4, ipv4.data(), 4);
    return bytes;
}

SockaddrBytes ipv6_sockaddr(const char* text, std::uint16_t port, std::uint32_t scope_id = 0) {
    SockaddrBytes bytes{};
    const std::uint16_t family = quorvel::address_family_ipv6;
    std::memcpy(bytes.data(), &family, 2);
    quorvel::write_u16(bytes.data() + 2, port);
    const auto ipv6 = boost::asio::ip::make_address_v6(text).to_bytes();
    std::memcpy(bytes.data() + 8, ipv6.data(), 16);
    std::memcpy(bytes.data() + 24, &scope_id, 4);
    return bytes;
}

ProxyConn endpoints(std::uint8_t protocol, const char* local, const char* remote) {
    return ProxyConn::fromEndpoints(protocol, 50000, 27015, make_address(local), make_address(remote));
}

QString text(const ProxyConn& conn) {
    return QString::fromStdString(quorvel::to_string(conn));
}

void verify_port_twins(const ProxyConn& conn) {
    QCOMPARE(conn.local_port_n, boost::endian::native_to_big(conn.local_port));
    QCOMPARE(conn.remote_port_n, boost::endian::native_to_big(conn.remote_port));
}

} // namespace

class ProxyConnTest : public QObject {
    Q_OBJECT

private slots:
    void defaultIsAllZero() {
        const ProxyConn conn;
        QCOMPARE(text(conn), QStringLiteral("[?] 0.0.0.0:0 -> 0.0.0.0:0"));
        QCOMPARE(conn.remote_ipv4, address());
        QCOMPARE(conn, ProxyConn::fromEndpoints(0, 0, 0, address(), address()));
    }

    void remoteIpv4Field_data() {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("remoteIpv4");
        QTest::newRow("IPv4-mapped") << "::ffff:10.1.2.3"
                                     << "10.1.2.3";
        QTest::newRow("plain IPv6") << "2001:db8::1"
                                    << "0.0.0.0";
        QTest::newRow("IPv4") << "10.1.2.3"
                              << "0.0.0.0";
    }

    void remoteIpv4Field() {
        QFETCH(QString, remote);
        QFETCH(QString, remoteIpv4);
        const QByteArray remote_text = remote.toLatin1();
        const ProxyConn built =
            endpoints(17, remote.contains(':') ? "::1" : "127.0.0.1", remote_text.constData());
        QCOMPARE(QString::fromStdString(built.remote_ipv4.to_string()), remoteIpv4);
        QVERIFY(built.remote_ipv4.is_v4());

        // The socket-address constructor computes it as its last step too.
        const bool ipv6 = remote.contains(':');
        const ProxyConn from_sockaddr(ipv6 ? quorvel::address_family_ipv6 : quorvel::address_family_ipv4, 17,
                                      ipv6 ? ipv6_sockaddr("::1", 1) : ipv4_sockaddr("127.0.0.1", 1),
                                      ipv6 ? ipv6_sockaddr(remote_text.constData(), 2)
                                           : ipv4_sockaddr(remote_text.constData(), 2));
        QCOMPARE(QString::fromStdString(from_sockaddr.remote_ipv4.to_string()), remoteIpv4);

        // A later change of the remote address is followed by set_remote_ipv4.
        ProxyConn changed = built;
        changed.remote_address = make_address("::ffff:192.0.2.9");
        changed.set_remote_ipv4();
        QCOMPARE(changed.remote_ipv4, make_address("192.0.2.9"));
    }

    void equalityAndHash() {
        const ProxyConn tcp = endpoints(6, "192.168.1.5", "203.0.113.7");
        const ProxyConn udp = endpoints(17, "192.168.1.5", "203.0.113.7");
        const ProxyConn icmp = endpoints(1, "192.168.1.5", "203.0.113.7");
        QVERIFY(tcp != udp);
        QVERIFY(udp != icmp);
        QCOMPARE(quorvel::hash_value(tcp), quorvel::hash_value(udp));
        QCOMPARE(quorvel::hash_value(udp), quorvel::hash_value(icmp));

        // The network-order twins and the remote IPv4 field take no part.
        ProxyConn twin = udp;
        twin.local_port_n = 0;
        twin.remote_ipv4 = make_address("10.0.0.1");
        QCOMPARE(twin, udp);
        QCOMPARE(quorvel::hash_value(twin), quorvel::hash_value(udp));

        ProxyConn other_port = udp;
        other_port.local_port = 50001;
        QVERIFY(other_port != udp);
        ProxyConn swapped = udp;
        std::swap(swapped.local_address, swapped.remote_address);
        QVERIFY(swapped != udp);

        const std::unordered_set<ProxyConn> table{tcp, udp, icmp, udp};
        QCOMPARE(table.size(), std::size_t(3));

        const quorvel::ConnectionInfo info{udp, 1234};
        QCOMPARE(info, (quorvel::ConnectionInfo{udp, 1234}));
        QVERIFY(info != (quorvel::ConnectionInfo{udp, 1235}));
        QVERIFY(info != (quorvel::ConnectionInfo{tcp, 1234}));
        QCOMPARE(std::hash<quorvel::ConnectionInfo>()(info), quorvel::hash_value(info));
    }

    void textForm_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UDP") << 17 << "192.168.1.5"
                             << "203.0.113.7"
                             << "[UDP] 192.168.1.5:50000 -> 203.0.113.7:27015";
        QTest::newRow("TCP over IPv6, no brackets") << 6 << "2001:db8::5"
                                                    << "::ffff:10.1.2.3"
                                                    << "[TCP] 2001:db8::5:50000 -> ::ffff:10.1.2.3:27015";
        QTest::newRow("ICMP") << 1 << "10.0.0.1"
                              << "10.0.0.2"
                              << "[ICMP] 10.0.0.1:50000 -> 10.0.0.2:27015";
        QTest::newRow("GRE") << 47 << "10.0.0.1"
                             << "10.0.0.2"
                             << "[?] 10.0.0.1:50000 -> 10.0.0.2:27015";
    }

    void textForm() {
        QFETCH(int, protocol);
        QFETCH(QString, local);
        QFETCH(QString, remote);
        QFETCH(QString, expected);
        QCOMPARE(text(endpoints(std::uint8_t(protocol), local.toLatin1().constData(),
                                remote.toLatin1().constData())),
                 expected);
    }

    void socketAddressesDropScopeIds() {
        const ProxyConn conn(quorvel::address_family_ipv6, 17, ipv6_sockaddr("fe80::1", 50000, 7),
                             ipv6_sockaddr("fe80::2", 27015, 9));
        QCOMPARE(conn.local_address.to_v6().scope_id(), 0u);
        QCOMPARE(conn.remote_address.to_v6().scope_id(), 0u);
        QCOMPARE(text(conn), QStringLiteral("[UDP] fe80::1:50000 -> fe80::2:27015"));
        verify_port_twins(conn);

        const ProxyConn tcp =
            ProxyConn::fromTcpConnInfo(quorvel::address_family_ipv6, ipv6_sockaddr("fe80::1", 50000, 7),
                                       ipv6_sockaddr("fe80::2", 27015, 9));
        QCOMPARE(tcp.protocol, std::uint8_t(6));
        QCOMPARE(tcp.local_address.to_v6().scope_id(), 0u);

        auto scoped = boost::asio::ip::make_address_v6("fe80::1");
        scoped.scope_id(7);
        const ProxyConn kept = ProxyConn::fromEndpoints(17, 50000, 27015, scoped, make_address("fe80::2"));
        QCOMPARE(kept.local_address.to_v6().scope_id(), 7u);
        verify_port_twins(kept);
        // The scope id is part of the endpoint.
        QVERIFY(kept != conn);
    }

    void ipv4SocketAddresses() {
        const ProxyConn conn =
            ProxyConn::fromTcpConnInfo(quorvel::address_family_ipv4, ipv4_sockaddr("192.168.1.5", 50000),
                                       ipv4_sockaddr("203.0.113.7", 443));
        QCOMPARE(text(conn), QStringLiteral("[TCP] 192.168.1.5:50000 -> 203.0.113.7:443"));
        verify_port_twins(conn);
        QCOMPARE(conn, ProxyConn::fromEndpoints(6, 50000, 443, make_address("192.168.1.5"),
                                                make_address("203.0.113.7")));
    }

    void udpDatagram_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<QByteArray>("local");
        QTest::addColumn<QByteArray>("remote");
        QTest::addColumn<QString>("expected");
        const auto raw = [](const SockaddrBytes& bytes) {
            return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        };
        // An IPv6 socket carrying IPv4: both addresses in the IPv4 layout, nothing at the IPv6 offsets.
        QTest::newRow("IPv4 on an IPv6 socket")
            << 23 << raw(ipv4_sockaddr("192.168.1.5", 50000)) << raw(ipv4_sockaddr("203.0.113.7", 27015))
            << "[UDP] 192.168.1.5:50000 -> 203.0.113.7:27015";
        QTest::newRow("IPv4 on an IPv6 socket bound to any")
            << 23 << raw(ipv4_sockaddr("0.0.0.0", 50000)) << raw(ipv4_sockaddr("203.0.113.7", 27015))
            << "[UDP] 0.0.0.0:50000 -> 203.0.113.7:27015";
        QTest::newRow("IPv6") << 23 << raw(ipv6_sockaddr("2001:db8::5", 50000))
                              << raw(ipv6_sockaddr("2001:db8::7", 27015))
                              << "[UDP] 2001:db8::5:50000 -> 2001:db8::7:27015";
        QTest::newRow("IPv6 socket bound to any, IPv6 remote")
            << 23 << raw(ipv6_sockaddr("::", 50000)) << raw(ipv6_sockaddr("2001:db8::7", 27015))
            << "[UDP] :::50000 -> 2001:db8::7:27015";
        QTest::newRow("nothing in either layout")
            << 23 << raw(ipv6_sockaddr("::", 50000)) << raw(ipv6_sockaddr("::", 27015))
            << "[UDP] :::50000 -> :::27015";
        QTest::newRow("IPv4 socket") << 2 << raw(ipv4_sockaddr("10.0.0.2", 50000))
                                     << raw(ipv4_sockaddr("10.0.0.9", 53))
                                     << "[UDP] 10.0.0.2:50000 -> 10.0.0.9:53";
    }

    void udpDatagram() {
        QFETCH(int, family);
        QFETCH(QByteArray, local);
        QFETCH(QByteArray, remote);
        QFETCH(QString, expected);
        SockaddrBytes local_bytes;
        SockaddrBytes remote_bytes;
        std::memcpy(local_bytes.data(), local.constData(), local_bytes.size());
        std::memcpy(remote_bytes.data(), remote.constData(), remote_bytes.size());
        const ProxyConn conn = ProxyConn::fromUdpDatagram(std::uint16_t(family), local_bytes, remote_bytes);
        QCOMPARE(text(conn), expected);
        verify_port_twins(conn);
    }

    void fromPackets_data() {
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("IPv4 outbound") << false << 1 << "[TCP] 192.168.1.5:50000 -> 203.0.113.7:443";
        QTest::newRow("IPv4 inbound") << false << 2 << "[TCP] 203.0.113.7:443 -> 192.168.1.5:50000";
        QTest::newRow("IPv6 outbound") << true << 1 << "[TCP] 2001:db8::5:50000 -> 2001:db8::7:443";
        QTest::newRow("IPv6, any other direction")
            << true << 0 << "[TCP] 2001:db8::7:443 -> 2001:db8::5:50000";
    }

    void fromPackets() {
        QFETCH(bool, ipv6);
        QFETCH(int, direction);
        QFETCH(QString, expected);
        std::array<std::uint8_t, 60> packet{};
        quorvel::IpPacketView view;
        std::uint8_t* transport = nullptr;
        if (ipv6) {
            packet[0] = 0x60;
            const auto source = boost::asio::ip::make_address_v6("2001:db8::5").to_bytes();
            const auto destination = boost::asio::ip::make_address_v6("2001:db8::7").to_bytes();
            std::copy(source.begin(), source.end(), packet.begin() + 8);
            std::copy(destination.begin(), destination.end(), packet.begin() + 24);
            view = {nullptr, packet.data(), packet.size()};
            transport = packet.data() + 40;
        } else {
            packet[0] = 0x45;
            const auto source = boost::asio::ip::make_address_v4("192.168.1.5").to_bytes();
            const auto destination = boost::asio::ip::make_address_v4("203.0.113.7").to_bytes();
            std::copy(source.begin(), source.end(), packet.begin() + 12);
            std::copy(destination.begin(), destination.end(), packet.begin() + 16);
            view = {packet.data(), nullptr, packet.size()};
            transport = packet.data() + 20;
        }
        quorvel::write_u16(transport, 50000);
        quorvel::write_u16(transport + 2, 443);

        const ProxyConn tcp = ProxyConn::fromTcpPacket(direction, view, transport);
        QCOMPARE(text(tcp), expected);
        verify_port_twins(tcp);
        QCOMPARE(tcp.local_address.is_v6() ? tcp.local_address.to_v6().scope_id() : 0u, 0u);
        const ProxyConn udp = ProxyConn::fromUdpPacket(direction, view, transport);
        QCOMPARE(udp.protocol, std::uint8_t(17));
        QCOMPARE(quorvel::hash_value(udp), quorvel::hash_value(tcp));
    }

    void packetWithoutHeader() {
        std::array<std::uint8_t, 4> ports{0xC3, 0x50, 0x01, 0xBB};
        const ProxyConn conn = ProxyConn::fromUdpPacket(1, quorvel::IpPacketView{}, ports.data());
        QCOMPARE(text(conn), QStringLiteral("[UDP] 0.0.0.0:50000 -> 0.0.0.0:443"));
        QCOMPARE(text(ProxyConn::fromTcpPacket(1, quorvel::IpPacketView{}, nullptr)),
                 QStringLiteral("[TCP] 0.0.0.0:0 -> 0.0.0.0:0"));
    }

    void ownerText() {
        const quorvel::ProxyConnOwner owner(1234, u"game.exe");
        QCOMPARE(quorvel::to_string(owner), std::string("game.exe (pid 1234)"));
        QVERIFY(owner.creation_time <= std::chrono::steady_clock::now());
        // Narrowed unit by unit, keeping the low byte.
        QCOMPARE(quorvel::to_string(quorvel::ProxyConnOwner(7, u"\u0130\u00e9.exe")),
                 std::string("0\xe9.exe (pid 7)"));
        QCOMPARE(quorvel::to_string(quorvel::ProxyConnOwner()), std::string(" (pid 0)"));
    }

    void metatypes() {
        quorvel::register_proxy_conn_metatypes();
        QCOMPARE(QMetaType::fromName("ProxyConn"), QMetaType::fromType<ProxyConn>());
        QCOMPARE(QMetaType::fromName("std::shared_ptr<ProxyConnOwner>"),
                 QMetaType::fromType<std::shared_ptr<quorvel::ProxyConnOwner>>());

        const ProxyConn conn = endpoints(17, "192.168.1.5", "203.0.113.7");
        const QVariant carried = QVariant::fromValue(conn);
        QCOMPARE(carried.value<ProxyConn>(), conn);
    }
};

QTEST_GUILESS_MAIN(ProxyConnTest)
#include "tst_proxy_conn.moc"

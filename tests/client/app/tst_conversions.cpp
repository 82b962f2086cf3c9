#include "client/app/conversions.h"
#include "client/app/socket.h"
#include "client/login/initial_data.h"
#include "client/ping/rtt_samples_generator.h"
#include "client/proxy/ip_packet_view.h"
#include "libquorvel/api/login.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"

#include <QtTest>
#include <boost/endian/conversion.hpp>

#include <array>
#include <limits>

using boost::asio::ip::address;
using boost::asio::ip::address_v6;

class ConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void addressesRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("IPv4") << "192.168.1.2";
        QTest::newRow("IPv4 any") << "0.0.0.0";
        QTest::newRow("IPv6") << "2001:db8::1:2";
        QTest::newRow("IPv6 loopback") << "::1";
        QTest::newRow("IPv4-mapped IPv6") << "::ffff:10.0.0.1";
    }

    void addressesRoundTrip() {
        QFETCH(QString, text);
        const QHostAddress original(text);
        address converted;
        std::string error;
        QVERIFY(quorvel::to_asio_address(original, converted, &error));
        QCOMPARE(QString::fromStdString(converted.to_string()), QHostAddress(text).toString());
        // A mapped address stays IPv6 on both sides.
        QCOMPARE(converted.is_v6(), original.protocol() == QAbstractSocket::IPv6Protocol);
        QCOMPARE(quorvel::to_qhostaddress(converted), original);

        quorvel::SockaddrInet record;
        record.port = 0x5000;
        QVERIFY(quorvel::to_sockaddr_inet(original, record));
        QCOMPARE(record.port, std::uint16_t(0x5000));
        if (converted.is_v4()) {
            QCOMPARE(record.family, quorvel::SockaddrInet::family_ipv4);
            QVERIFY(record.ipv4 == converted.to_v4().to_bytes());
        } else {
            QCOMPARE(record.family, quorvel::SockaddrInet::family_ipv6);
            QVERIFY(record.ipv6 == converted.to_v6().to_bytes());
            QCOMPARE(record.scope_id, 0u);
        }
    }

    void sockaddrHoldsNetworkOrderBytes() {
        quorvel::SockaddrInet record;
        QVERIFY(quorvel::to_sockaddr_inet(QHostAddress(QStringLiteral("192.168.1.2")), record));
        QCOMPARE(record.family, std::uint16_t(2));
        QVERIFY((record.ipv4 == std::array<std::uint8_t, 4>{192, 168, 1, 2}));
    }

    void addressesWithoutOneFamilyFail() {
        quorvel::SockaddrInet record;
        QVERIFY(!quorvel::to_sockaddr_inet(QHostAddress(), record));
        QVERIFY(!quorvel::to_sockaddr_inet(QHostAddress(QHostAddress::Any), record));
        QCOMPARE(record.family, std::uint16_t(0));

        address converted = address_v6::loopback();
        std::string error;
        QVERIFY(quorvel::to_asio_address(QHostAddress(), converted, &error));
        QCOMPARE(converted, address());
        QVERIFY(!quorvel::to_asio_address(QHostAddress(QHostAddress::Any), converted, &error));
        QCOMPARE(error, std::string("Unknown type of source address"));
        QVERIFY(!quorvel::to_asio_address(QHostAddress(QHostAddress::Any), converted));
    }

    void scopeIdIsDropped() {
        address_v6 scoped = boost::asio::ip::make_address_v6("fe80::1");
        scoped.scope_id(7);
        const QHostAddress converted = quorvel::to_qhostaddress(scoped);
        QVERIFY(converted.scopeId().isEmpty());
        QCOMPARE(converted, QHostAddress(QStringLiteral("fe80::1")));
    }

    void packetAddresses() {
        std::array<std::uint8_t, 20> ipv4{};
        ipv4[0] = 0x45;
        const std::array<std::uint8_t, 4> source{10, 1, 2, 3};
        const std::array<std::uint8_t, 4> destination{8, 8, 4, 4};
        std::copy(source.begin(), source.end(), ipv4.begin() + 12);
        std::copy(destination.begin(), destination.end(), ipv4.begin() + 16);
        const quorvel::IpPacketView v4{ipv4.data(), nullptr};
        QCOMPARE(quorvel::packet_ip_address(v4, quorvel::packet_source).to_string(), std::string("10.1.2.3"));
        QCOMPARE(quorvel::packet_ip_address(v4, 2).to_string(), std::string("8.8.4.4"));

        std::array<std::uint8_t, 40> ipv6{};
        ipv6[0] = 0x60;
        ipv6[8] = 0x20;
        ipv6[9] = 0x01;
        ipv6[23] = 0x01;
        ipv6[24] = 0xfe;
        ipv6[25] = 0x80;
        ipv6[39] = 0x02;
        const quorvel::IpPacketView v6{nullptr, ipv6.data()};
        const address from = quorvel::packet_ip_address(v6, quorvel::packet_source);
        QCOMPARE(from.to_string(), std::string("2001::1"));
        QCOMPARE(from.to_v6().scope_id(), 0u);
        QCOMPARE(quorvel::packet_ip_address(v6, 0).to_string(), std::string("fe80::2"));

        QCOMPARE(quorvel::packet_ip_address(quorvel::IpPacketView{}, 1), address());
    }

    void ipv4Texts() {
        const std::uint32_t host_order = (10u << 24) | 1u;
        QCOMPARE(quorvel::ipv4_host_to_string(host_order), std::string("10.0.0.1"));
        QCOMPARE(quorvel::ipv4_to_string(boost::endian::native_to_big(host_order)), std::string("10.0.0.1"));
    }

    void accountProperties() {
        libquorvel::LoginResult result;
        result.failure_tag = std::string("tag\0end", 7);
        result.user_id = 0;
        result.email = "gamer@example.com";
        result.city = "S\xc3\xa3o Paulo";
        result.country_code = "BR";
        result.authentication_session_id = "session";
        result.account_server_response_body = "Service Unavailable";
        quorvel::InitialData data;
        quorvel::to_initial_data_properties(result, data);
        const auto& properties = data.properties;
        QCOMPARE(properties.auth_error.size(), 7);
        QCOMPARE(properties.user_id, std::optional<std::int32_t>(0));
        QCOMPARE(properties.email, QStringLiteral("gamer@example.com"));
        QCOMPARE(properties.city, QStringLiteral("São Paulo"));
        QCOMPARE(properties.country_code, QStringLiteral("BR"));
        QCOMPARE(properties.session_id, QStringLiteral("session"));
        QVERIFY(properties.isp.isEmpty());
        QCOMPARE(properties.account_json, QStringLiteral("Service Unavailable"));
        QVERIFY(properties.token.isEmpty());
        QVERIFY(!properties.ping_rule.has_value());

        // A later result without a rule keeps the one from before.
        result.ping_rule.present = true;
        result.ping_rule.rate_limit.assign(50);
        quorvel::to_initial_data_properties(result, data);
        QVERIFY(properties.ping_rule.has_value());
        libquorvel::LoginResult without_rule;
        quorvel::to_initial_data_properties(without_rule, data);
        QVERIFY(properties.ping_rule.has_value() && *properties.ping_rule == result.ping_rule);

        // An accepted login hands its token on, the account's for the session.
        libquorvel::LoginResult accepted;
        accepted.authentication_token = "token-of-the-answer";
        quorvel::to_initial_data_properties(accepted, data);
        QCOMPARE(properties.token, QStringLiteral("token-of-the-answer"));
    }

    void socketRecordFromLibrarySocket() {
        const auto context = std::make_shared<boost::asio::io_context>();
        const libquorvel::Route route{libquorvel::BridgeServerID(11), libquorvel::BridgeServerID(12), 35,
                                      libquorvel::Route::ipv6};
        auto library_socket = std::make_shared<libquorvel::BridgePoolSocket>(
            context, libquorvel::BridgePoolID(7), libquorvel::BridgeProtocol::udp, route, nullptr);
        libquorvel::BridgePoolSocketStartupInfo info;
        info.socket = library_socket;
        info.route = route;
        info.creation_time = std::chrono::steady_clock::time_point(std::chrono::seconds(42));
        info.protocol = 4;
        info.ip_version = 6;

        quorvel::Socket socket(info);
        QCOMPARE(socket.socket.lock(), std::shared_ptr<const libquorvel::BridgePoolSocket>(library_socket));
        QCOMPARE(socket.protocol, 4u);
        QCOMPARE(socket.pool_id, std::optional<std::uint32_t>(7));
        QCOMPARE(socket.ip_version, std::uint8_t{6});
        QCOMPARE(socket.route.first_bridge, libquorvel::BridgeServerID(11));
        QCOMPARE(socket.route.second_bridge, libquorvel::BridgeServerID(12));
        QCOMPARE(socket.route.ping, 35u);
        QCOMPARE(socket.route.kind, libquorvel::Route::ipv6);
        QCOMPARE(socket.created_at, info.creation_time);
        QVERIFY(!socket.closed);
        QVERIFY(!socket.last_rtt.has_value());
        QCOMPARE(socket.rtt_min, std::numeric_limits<std::int32_t>::max());
        QCOMPARE(socket.rtt_max, std::numeric_limits<std::int32_t>::min());

        // Statistics count with or without a series.
        socket.addRttSample(30);
        socket.rtt_series = new quorvel::RTT_SamplesGenerator(this, 2, true);
        socket.addRttSample(20);
        QCOMPARE(socket.last_rtt, std::optional<std::uint16_t>(20));
        QCOMPARE(socket.rtt_min, 20);
        QCOMPARE(socket.rtt_max, 30);
        QCOMPARE(socket.rtt_total, std::uint64_t{50});
        QCOMPARE(socket.rtt_count, std::uint64_t{2});

        // The record does not keep the library socket alive.
        library_socket.reset();
        info.socket.reset();
        QVERIFY(socket.socket.expired());
    }
};

QTEST_GUILESS_MAIN(ConversionsTest)
#include "tst_conversions.moc"

#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/conversions.h"
#include "client/login/initial_data.h"
#include "libquorvel/api/login.h"
#include "libquorvel/api/start_records.h"
#include "libquorvel/networkmap/server_info.h"
#include "tests/client/apps/host_address_support.h"

#include <boost/asio/ip/address.hpp>

#include <cstring>
#include <string>

using quorvel::InitialData;

namespace {

bool all_zero(const QUORVEL_HOST_ADDRESS& host) {
    for (const std::uint8_t byte : host.address) {
        if (byte != 0) {
            return false;
        }
    }
    return true;
}

// The bytes of a host record as the address they hold; empty for version 0.
QString address_text(const QUORVEL_HOST_ADDRESS& host) {
    if (host.version == 4) {
        std::uint32_t host_order = 0;
        std::memcpy(&host_order, host.address, sizeof(host_order));
        return QString::fromStdString(boost::asio::ip::address_v4(host_order).to_string());
    }
    if (host.version == 6) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), host.address, bytes.size());
        return QString::fromStdString(boost::asio::ip::address_v6(bytes).to_string());
    }
    return {};
}

} // namespace

class InitialDataTest : public QObject {
    Q_OBJECT

private slots:
    void aNewRecordIsEmptyWithItsMapsAllocated() {
        const InitialData data;
        QVERIFY(data.datacenters != nullptr);
        QVERIFY(data.datacenters->empty());
        QVERIFY(data.ip_groups != nullptr);
        QVERIFY(data.ip_groups->empty());
        QVERIFY(!data.properties.user_id.has_value());
        QVERIFY(!data.properties.ping_rule.has_value());
        QVERIFY(data.properties.auth_error.isEmpty());
        QVERIFY(data.bridge_servers.isEmpty() && data.final_servers.isEmpty() && data.cities.empty() &&
                data.apps.isEmpty() && data.community_servers.isEmpty());

        // Each record has maps of its own.
        const InitialData other;
        QVERIFY(other.datacenters != data.datacenters);
        QVERIFY(other.ip_groups != data.ip_groups);
    }

    void aRefusedLoginLeavesItsReasonAndNoNetwork() {
        // As the library reports a wrong password.
        libquorvel::LoginResult result;
        result.failure_tag = libquorvel::login_failure_tags::wrong_credentials;
        result.account_server_response_body = "Incorrect email or password";
        InitialData data;
        quorvel::to_initial_data_properties(result, data);
        QCOMPARE(data.properties.auth_error, QStringLiteral("{34C75CAC-9264-465F-AE51-531B95177E64}"));
        QVERIFY(data.bridge_servers.isEmpty());
        QVERIFY(data.datacenters->empty());
    }

    void bridgeEntriesCopyTheLibraryRecord_data() {
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<QString>("ipv6");
        QTest::newRow("both") << "10.0.0.1"
                              << "2001:db8::1";
        QTest::newRow("IPv4 only") << "10.0.0.1" << QString();
        QTest::newRow("IPv6 only") << QString() << "2001:db8::1";
    }

    void bridgeEntriesCopyTheLibraryRecord() {
        QFETCH(QString, ipv4);
        QFETCH(QString, ipv6);
        const std::string name = "Frankfurt \xc3\xa4";
        libquorvel::BridgeServerInfo info;
        info.id = 7;
        info.name = name.data();
        info.name_length = name.size();
        if (!ipv4.isEmpty()) {
            info.ipv4_slot = client_test::host_address(boost::asio::ip::make_address(ipv4.toStdString()));
        }
        if (!ipv6.isEmpty()) {
            info.ipv6_slot = client_test::host_address(boost::asio::ip::make_address(ipv6.toStdString()));
        }
        info.tcp_port = 443;
        info.udp_port = 27015;
        info.country_code = "DE";
        info.country_code_length = 2;
        info.continent = 4;

        const InitialData::BridgeServerEntry entry = quorvel::to_bridge_server_entry(info);
        QCOMPARE(entry.id, 7u);
        QCOMPARE(entry.name, QStringLiteral("Frankfurt ä"));
        QCOMPARE(entry.ipv4.version, std::uint8_t(ipv4.isEmpty() ? 0 : 4));
        QCOMPARE(address_text(entry.ipv4), ipv4);
        QCOMPARE(entry.ipv6.version, std::uint8_t(ipv6.isEmpty() ? 0 : 6));
        QCOMPARE(address_text(entry.ipv6), ipv6);
        // A missing address is all zeros, not whatever was in the record before.
        QCOMPARE(all_zero(entry.ipv4), ipv4.isEmpty());
        QCOMPARE(all_zero(entry.ipv6), ipv6.isEmpty());
        QCOMPARE(entry.tcp_port, std::uint16_t(443));
        QCOMPARE(entry.udp_port, std::uint16_t(27015));
        QCOMPARE(entry.country_code, std::string("DE"));
        QCOMPARE(entry.continent, std::uint8_t(4));
    }

    void recordsWithoutCountryOrTextsGiveEmptyTexts() {
        // The library fills a missing country code with zero bytes.
        const char no_country[2] = {0, 0};
        libquorvel::BridgeServerInfo bridge;
        bridge.country_code = no_country;
        bridge.country_code_length = 2;
        const auto bridge_entry = quorvel::to_bridge_server_entry(bridge);
        QVERIFY(bridge_entry.name.isEmpty());
        QVERIFY(bridge_entry.country_code.empty());

        libquorvel::FinalServerInfo final_server;
        final_server.country_code = no_country;
        final_server.country_code_length = 2;
        const auto final_entry = quorvel::to_final_server_entry(final_server);
        QVERIFY(final_entry.alias.empty() && final_entry.group_alias.empty() &&
                final_entry.country_code.empty());

        libquorvel::CityInfo city;
        city.country_code = no_country;
        city.country_code_length = 2;
        QVERIFY(quorvel::to_city_entry(city).country_code.isEmpty());
    }

    void finalServerAndCityEntriesCopyTheLibraryRecord() {
        const std::string name = "Amsterdam 2", alias = "ams-2", group = "eu", country = "NL";
        libquorvel::FinalServerInfo info;
        info.id = 9;
        info.name = name.data();
        info.name_length = name.size();
        info.alias = alias.data();
        info.alias_length = alias.size();
        info.group_alias = group.data();
        info.group_alias_length = group.size();
        info.country_code = country.data();
        info.country_code_length = country.size();
        info.continent = 4;
        info.can_proxify_ipv6 = 1;
        const auto entry = quorvel::to_final_server_entry(info);
        QCOMPARE(entry.id, 9u);
        QCOMPARE(entry.name, QStringLiteral("Amsterdam 2"));
        QCOMPARE(entry.alias, alias);
        QCOMPARE(entry.group_alias, group);
        QCOMPARE(entry.country_code, country);
        QCOMPARE(entry.continent, std::uint8_t(4));
        QVERIFY(entry.can_proxify_ipv6);

        const std::string city_name = "S\xc3\xa3o Paulo", city_country = "BR";
        libquorvel::CityInfo city;
        city.id = 3448439;
        city.name = city_name.data();
        city.name_length = city_name.size();
        city.country_code = city_country.data();
        city.country_code_length = city_country.size();
        city.continent = 2;
        const auto city_entry = quorvel::to_city_entry(city);
        QCOMPARE(city_entry.id, 3448439u);
        QCOMPARE(city_entry.name, QStringLiteral("São Paulo"));
        QCOMPARE(city_entry.country_code, QStringLiteral("BR"));
        QCOMPARE(city_entry.continent, 2u);
    }

    void copiesOfTheSharedPointerShareTheRecord() {
        quorvel::register_initial_data_metatypes();
        const auto data = QSharedPointer<InitialData>::create();
        // As the views and the network-map start receive it: through a variant.
        const QVariant carried = QVariant::fromValue(data);
        QCOMPARE(carried.metaType(), QMetaType::fromName("QSharedPointer<InitialData>"));
        const auto received = carried.value<QSharedPointer<InitialData>>();

        data->bridge_servers.append(InitialData::BridgeServerEntry{.id = 4});
        data->apps.append(quorvel::AppDefinition{});
        QCOMPARE(received->bridge_servers.size(), 1);
        QCOMPARE(received->bridge_servers.front().id, 4u);
        QCOMPARE(received->apps.size(), 1);
        QCOMPARE(received->datacenters, data->datacenters);
        QCOMPARE(received.get(), data.get());
        QVERIFY(QMetaType::fromName("InitialData").isValid());
    }
};

QTEST_GUILESS_MAIN(InitialDataTest)
#include "tst_initial_data.moc"

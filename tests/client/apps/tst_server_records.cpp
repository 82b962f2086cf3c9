/*
 * Checks how the client turns lists of server records into tables it can search. Entries made by
 * the helper functions are loaded into a fresh NetworkMap with init and looked up by id or alias;
 * datacenter records go through add_datacenter into a Datacenters map. Bad or ambiguous input is
 * judged by the captured log as well as by the lookup. That log is shared by the test functions,
 * so it is emptied before each one.
 */
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/apps/datacenter.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/login/initial_data.h"
#include "host_address_support.h"
#include "libquorvel/api/start_records.h"
#include "tests/client/app/test_support.h"

#include <algorithm>
#include <array>
#include <cstring>

using quorvel::InitialData;
using quorvel::LogLevel;

namespace {

// Empty texts: no address of that family.
InitialData::BridgeServerEntry bridge_entry(std::uint32_t id, const std::string& ipv4,
                                            const std::string& ipv6) {
    InitialData::BridgeServerEntry entry;
    entry.id = id;
    entry.name = QStringLiteral("Bridge %1").arg(id);
    // The emptiness check has to come before parsing: make_address_v4 and make_address_v6 throw on
    // text that is not an address, and an empty text is not one.
    if (!ipv4.empty()) {
        entry.ipv4 = client_test::host_address(boost::asio::ip::make_address_v4(ipv4));
    }
    if (!ipv6.empty()) {
        entry.ipv6 = client_test::host_address(boost::asio::ip::make_address_v6(ipv6));
    }
    entry.tcp_port = 443;
    entry.udp_port = 27015;
    entry.country_code = "DE";
    entry.continent = 4;
    return entry;
}

InitialData::FinalServerEntry final_entry(std::uint32_t id, std::string alias) {
    InitialData::FinalServerEntry entry;
    entry.id = id;
    entry.name = QStringLiteral("Final %1").arg(id);
    entry.alias = std::move(alias);
    entry.group_alias = "eu";
    entry.country_code = "NL";
    entry.continent = 4;
    entry.can_proxify_ipv6 = true;
    return entry;
}

// Joins the addresses in their stored order, so a single comparison checks their number, order and
// values.
std::string addresses_text(const quorvel::BridgeServer& bridge) {
    std::string text;
    for (const auto& address : bridge.addresses) {
        text += (text.empty() ? "" : " ") + address.to_string();
    }
    return text;
}

// The record only borrows the ranges: it points into the caller's vector, which must stay alive
// and unchanged while the record is in use.
libquorvel::DatacenterInfo datacenter_record(std::uint32_t id, const std::vector<QUORVEL_IP_RANGE>& ranges) {
    libquorvel::DatacenterInfo record;
    record.id = id;
    record.city_id = 7;
    record.range_count = ranges.size();
    record.ranges = ranges.data();
    return record;
}

} // namespace

// Lets QVariant hold the vector, as addColumn and QFETCH need for datacenterBounds. The macro must
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<QUORVEL_IP_RANGE>)

class ServerRecordsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    // Qt Test runs this before every test function and every data row, so messages from one row
    // cannot affect the checks of the next.
    void init() { log->clear(); }

    void bridgeAddresses_data() {
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<QString>("ipv6");
        QTest::addColumn<QString>("addresses");
        QTest::newRow("IPv4 only") << "10.1.2.3"
                                   << ""
                                   << "10.1.2.3";
        QTest::newRow("IPv6 only") << ""
                                   << "2001:db8::7"
                                   << "2001:db8::7";
        QTest::newRow("both, IPv4 first") << "10.1.2.3"
                                          << "2001:db8::7"
                                          << "10.1.2.3 2001:db8::7";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void bridgeAddresses() {
        QFETCH(QString, ipv4);
        QFETCH(QString, ipv6);
        QFETCH(QString, addresses);
        InitialData data;
        data.bridge_servers.append(bridge_entry(5, ipv4.toStdString(), ipv6.toStdString()));
        quorvel::NetworkMap registry(nullptr);
        registry.init(data);

        const auto bridge = registry.find_bs(libquorvel::BridgeServerID(5));
        // An empty expectation means that the bridge must be rejected with exactly one error. The
        // return keeps the checks below from using a bridge that does not exist.
        if (addresses.isEmpty()) {
            QVERIFY(!bridge);
            QCOMPARE(log->texts(LogLevel::error),
                     std::vector<std::string>{"Cannot parse BS #5: No valid IP address assigned"});
            return;
        }
        QVERIFY(bridge);
        QCOMPARE(QString::fromStdString(addresses_text(*bridge)), addresses);
        QCOMPARE(bridge->id.value, 5);
        QCOMPARE(bridge->tcp_port, std::uint16_t(443));
        QCOMPARE(bridge->udp_port, std::uint16_t(27015));
        QCOMPARE(bridge->name, QStringLiteral("Bridge 5"));
        QCOMPARE(bridge->country_code, std::string("DE"));
        QCOMPARE(bridge->continent, std::uint8_t(4));
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    // Id 1 comes twice and its second entry wins whole: 2001:db8::1 stands alone and is not added
    // to 10.0.0.1. Id 2 has no address and is dropped, but loading goes on, as id 3 after it
    // shows.
    void laterEntriesReplaceEarlierOnesAndBadOnesAreSkipped() {
        InitialData data;
        data.bridge_servers = {bridge_entry(1, "10.0.0.1", ""), bridge_entry(2, "", ""),
                               bridge_entry(1, "", "2001:db8::1"), bridge_entry(3, "10.0.0.3", "")};
        data.final_servers = {final_entry(1, "fra"), final_entry(1, "ams")};
        quorvel::NetworkMap registry(nullptr);
        registry.init(data);

        QCOMPARE(addresses_text(*registry.find_bs(libquorvel::BridgeServerID(1))),
                 std::string("2001:db8::1"));
        QVERIFY(!registry.find_bs(libquorvel::BridgeServerID(2)));
        QVERIFY(registry.find_bs(libquorvel::BridgeServerID(3)));
        QVERIFY(!registry.find_bs(libquorvel::BridgeServerID(4)));
        QCOMPARE(registry.find_fs(libquorvel::FinalServerID(1))->alias, std::string("ams"));
        // Replacing the server must also drop its old alias, or "fra" would still lead to a server
        // now named "ams".
        QVERIFY(!registry.find_fs_by_alias("fra"));
    }

    void finalServersCopyTheirEntry() {
        InitialData data;
        data.final_servers.append(final_entry(9, "ams-2"));
        quorvel::NetworkMap registry(nullptr);
        registry.init(data);
        const auto server = registry.find_fs(libquorvel::FinalServerID(9));
        QVERIFY(server);
        QCOMPARE(server->name, QStringLiteral("Final 9"));
        QCOMPARE(server->alias, std::string("ams-2"));
        QCOMPARE(server->group_alias, std::string("eu"));
        QCOMPARE(server->country_code, std::string("NL"));
        QCOMPARE(server->continent, std::uint8_t(4));
        QVERIFY(server->can_proxify_ipv6);
        QCOMPARE(registry.find_fs_by_alias("ams-2"), server);
        // Byte for byte.
        QVERIFY(!registry.find_fs_by_alias("AMS-2"));
        QVERIFY(!registry.find_fs_by_alias("ams"));
    }

    void aSharedAliasNamesTheLowestIdWhateverTheOrder() {
        // Several orders and sizes, so that the hash map's iteration order varies too.
        for (const auto& ids :
             std::vector<std::vector<std::uint32_t>>{{7, 3, 5}, {3, 5, 7}, {5, 7, 3}, {40, 3}}) {
            // init runs once for the whole function, so the loop clears the log itself; otherwise
            // warnings from earlier passes would pile up and break the comparison with a single
            // message.
            log->clear();
            InitialData data;
            for (const std::uint32_t id : ids) {
                data.final_servers.append(final_entry(id, "fra"));
            }
            // An alias held by one server must stay out of the warning.
            data.final_servers.append(final_entry(100, "ams"));
            quorvel::NetworkMap registry(nullptr);
            registry.init(data);
            QCOMPARE(registry.find_fs_by_alias("fra")->id.value, 3);
            QCOMPARE(registry.find_fs_by_alias("ams")->id.value, 100);

            // The warning lists ids in ascending order whatever the input order, so the expected
            // text comes from a sorted copy: {7, 3, 5} gives "#3, #5, #7".
            auto sorted = ids;
            std::sort(sorted.begin(), sorted.end());
            std::string listed;
            for (const auto id : sorted) {
                listed += (listed.empty() ? "#" : ", #") + std::to_string(id);
            }
            QCOMPARE(log->texts(LogLevel::warning),
                     std::vector<std::string>{"Final servers " + listed +
                                              " share the alias \"fra\": FS #3 is used"});
        }
    }

    void datacenterBounds_data() {
        QTest::addColumn<std::vector<QUORVEL_IP_RANGE>>("ranges");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("last");
        // 10.1.2.0/24 and 10.5.0.0/16, the higher one given first.
        QTest::newRow("/24 and /16") << std::vector<QUORVEL_IP_RANGE>{{0xFFFF0000, 0x0A050000},
                                                                      {0xFFFFFF00, 0x0A010200}}
                                     << quint32(0x0A010200) << quint32(0x0A050000 + 65535);
        QTest::newRow("one host") << std::vector<QUORVEL_IP_RANGE>{{0xFFFFFFFF, 0xC0A80001}}
                                  << quint32(0xC0A80001) << quint32(0xC0A80001);
        // Without ranges the bounds are inverted, first above last, so no address can lie between
        // them.
        QTest::newRow("no ranges") << std::vector<QUORVEL_IP_RANGE>{} << quint32(0xFFFFFFFF) << quint32(0);
    }
    void datacenterBounds() {
        QFETCH(std::vector<QUORVEL_IP_RANGE>, ranges);
        QFETCH(quint32, first);
        QFETCH(quint32, last);
        quorvel::Datacenters datacenters;
        quorvel::add_datacenter(datacenters, datacenter_record(12, ranges));
        const auto& datacenter = datacenters.at(libquorvel::DatacenterID(12));
        QCOMPARE(datacenter->first_address, first);
        QCOMPARE(datacenter->last_address, last);
        QVERIFY(datacenter->ranges == ranges);
    }

    void datacenterCopiesItsGamePingAndReplacesOneWithTheSameId() {
        // The zero byte in the middle would expose a copy that treats the payload as a C string
        // and stops there.
        const std::array<std::uint8_t, 3> payload{0xFF, 0x00, 0x7F};
        const std::string alias = "fra-games";
        auto record = datacenter_record(12, {});
        record.alias = alias.data();
        record.alias_length = alias.size();
        record.game_ping_ipv4 = 0xC6336401; // 198.51.100.1
        record.game_ping_protocol = 3;
        record.game_ping_port = 27015;
        record.game_ping_payload = payload.data();
        record.game_ping_payload_length = payload.size();
        quorvel::Datacenters datacenters;
        quorvel::add_datacenter(datacenters, record);

        // Copies the map's handle instead of referring to it, because the second add_datacenter
        // replaces the entry and the last check still needs the first object.
        const auto first = datacenters.at(libquorvel::DatacenterID(12));
        QCOMPARE(first->city_id, 7u);
        QCOMPARE(first->alias, alias);
        // The record gives the address as a number, while the datacenter keeps it in network byte
        // order. Comparing bytes works on machines of either endianness: 0xC6336401 must lie in
        // memory as 198, 51, 100, 1.
        const std::array<std::uint8_t, 4> network_order{198, 51, 100, 1};
        QVERIFY(std::memcmp(&first->ipv4_address, network_order.data(), 4) == 0);
        QCOMPARE(first->protocol, 3);
        QCOMPARE(first->port, std::uint16_t(27015));
        QVERIFY(first->payload == std::vector<std::uint8_t>(payload.begin(), payload.end()));

        const std::vector<QUORVEL_IP_RANGE> ranges{{0xFFFFFF00, 0x0A000000}};
        // The new record has neither alias nor game ping, so the checks below show that nothing of
        // the old entry is merged into the new one.
        quorvel::add_datacenter(datacenters, datacenter_record(12, ranges));
        QCOMPARE(datacenters.size(), std::size_t(1));
        const auto& second = datacenters.at(libquorvel::DatacenterID(12));
        QVERIFY(second != first);
        QCOMPARE(second->first_address, 0x0A000000u);
        QVERIFY(second->alias.empty());
        QVERIFY(second->payload.empty());
        QCOMPARE(second->ipv4_address, 0u);
        // A record handed out earlier stays as it was.
        QCOMPARE(first->alias, alias);
    }
};

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(ServerRecordsTest)
#include "tst_server_records.moc"

#include "client/proxy/neighbor_table.h"
#include "tests/client/app/test_support.h"

#include <QtTest>

using quorvel::MacAddress;
using quorvel::NeighborTable;

namespace {

NeighborTable::Interface interface(const QString& hardware_address, QList<QHostAddress> addresses,
                                   bool loopback = false) {
    return {hardware_address, loopback, std::move(addresses)};
}

} // namespace

class NeighborTableTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;
    QList<NeighborTable::Interface> interfaces;

    NeighborTable table() {
        return NeighborTable([this] { return interfaces; });
    }

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }

    void init() {
        log->clear();
        interfaces = {
            interface("00:00:00:00:00:00", {QHostAddress("127.0.0.1"), QHostAddress("::1")}, true),
            interface("00:11:22:aa:bb:cc", {QHostAddress("192.168.1.5"), QHostAddress("fe80::5")}),
            interface("", {QHostAddress("10.8.0.2")}), // a tunnel
            interface("00:11:22:33:44", {QHostAddress("10.9.0.2")}),
            interface("02:00:00:00:00:07", {QHostAddress("192.168.1.5"), QHostAddress("172.16.0.9")}),
        };
    }

    void findsNothingBeforeRefresh() {
        const auto neighbors = table();
        MacAddress found{};
        QVERIFY(!neighbors.find(QHostAddress("192.168.1.5"), found));
        QVERIFY(!neighbors.find(QHostAddress("172.16.0.9"), found));
    }

    void lookup_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("hardwareAddress");
        QTest::newRow("only interface") << "fe80::5"
                                        << "00:11:22:aa:bb:cc";
        QTest::newRow("on two interfaces: the last") << "192.168.1.5"
                                                     << "02:00:00:00:00:07";
        QTest::newRow("second interface") << "172.16.0.9"
                                          << "02:00:00:00:00:07";
        QTest::newRow("loopback IPv4") << "127.0.0.1"
                                       << "";
        QTest::newRow("loopback IPv6") << "::1"
                                       << "";
        QTest::newRow("tunnel") << "10.8.0.2"
                                << "";
        QTest::newRow("five bytes") << "10.9.0.2"
                                    << "";
        QTest::newRow("unknown") << "192.168.1.6"
                                 << "";
    }

    void lookup() {
        QFETCH(QString, address);
        QFETCH(QString, hardwareAddress);
        auto neighbors = table();
        neighbors.refresh(false);
        MacAddress found{};
        const bool known = neighbors.find(QHostAddress(address), found);
        QCOMPARE(known, !hardwareAddress.isEmpty());
        if (known) {
            QCOMPARE(QString::fromStdString(quorvel::format_mac_address(found)), hardwareAddress.toUpper());
        }
    }

    void refreshStartsOverAndLogsWhenAsked() {
        auto neighbors = table();
        neighbors.refresh(false);
        QVERIFY(log->lines().empty());
        interfaces = {interface("0a:0b:0c:0d:0e:0f", {QHostAddress("10.1.1.1")})};
        neighbors.refresh(true);
        MacAddress found{};
        QVERIFY(!neighbors.find(QHostAddress("192.168.1.5"), found));
        QVERIFY(neighbors.find(QHostAddress("10.1.1.1"), found));
        QCOMPARE(found, (MacAddress{0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f}));
        const std::vector<std::string> expected{"Cached address: 10.1.1.1 -> 0a:0b:0c:0d:0e:0f"};
        QCOMPARE(log->texts(quorvel::LogLevel::debug), expected);
    }

    void readsTheSystemsInterfaces() {
        // The machine's own list: its loopback address has no hardware address.
        NeighborTable neighbors;
        neighbors.refresh(false);
        MacAddress found{};
        QVERIFY(!neighbors.find(QHostAddress::LocalHost, found));
    }
};

QTEST_GUILESS_MAIN(NeighborTableTest)
#include "tst_neighbor_table.moc"

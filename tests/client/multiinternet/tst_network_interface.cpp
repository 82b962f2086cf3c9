#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/multiinternet/network_interface.h"
#include "libquorvel/bridgepool/network_interface.h"

#include <memory>
#include <string>
#include <vector>

using quorvel::InterfaceAddress;
using quorvel::NetworkInterface;

namespace {

struct Entry {
    const char* address;
    bool reachable;
};

std::shared_ptr<NetworkInterface> record_with(const std::vector<Entry>& entries) {
    auto record = quorvel::make_shared_qobject<NetworkInterface>();
    record->id = libquorvel::NetworkInterfaceID(7);
    record->index = 7;
    for (const Entry& entry : entries) {
        record->addresses.push_back({boost::asio::ip::make_address(entry.address), entry.reachable});
    }
    return record;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Entry>)

class NetworkInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    // Which reachable addresses the routing library's record carries; "" for none of a family,
    // "-" for no record at all.
    void libraryRecord_data() {
        QTest::addColumn<std::vector<Entry>>("entries");
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<QString>("ipv6");
        QTest::addColumn<uint>("scope");
        QTest::newRow("only IPv6 reachable")
            << std::vector<Entry>{{"10.0.0.2", false}, {"2001:db8::2%3", true}} << QString() << "2001:db8::2"
            << 3U;
        QTest::newRow("nothing reachable")
            << std::vector<Entry>{{"10.0.0.2", false}, {"2001:db8::2", false}} << "-" << QString() << 0U;
        QTest::newRow("no address") << std::vector<Entry>{} << "-" << QString() << 0U;
        QTest::newRow("two reachable IPv4: the later")
            << std::vector<Entry>{{"10.0.0.2", true}, {"10.0.0.3", true}, {"10.0.0.4", false}} << "10.0.0.3"
            << QString() << 0U;
        QTest::newRow("one of each") << std::vector<Entry>{{"2001:db8::9", true}, {"192.0.2.1", true}}
                                     << "192.0.2.1"
                                     << "2001:db8::9" << 0U;
    }
    void libraryRecord() {
        QFETCH(std::vector<Entry>, entries);
        QFETCH(QString, ipv4);
        QFETCH(QString, ipv6);
        QFETCH(uint, scope);
        const auto converted = record_with(entries)->toLibraryInterface();
        if (ipv4 == QLatin1String("-")) {
            QVERIFY(!converted);
            return;
        }
        QVERIFY(converted);
        QCOMPARE(converted->id.value, 7);
        QCOMPARE(converted->has_ipv4(), !ipv4.isEmpty());
        if (!ipv4.isEmpty()) {
            QCOMPARE(QString::fromStdString(converted->ipv4_address().to_string()), ipv4);
        }
        QCOMPARE(converted->has_ipv6(), !ipv6.isEmpty());
        if (!ipv6.isEmpty()) {
            QCOMPARE(QString::fromStdString(boost::asio::ip::address_v6(converted->ipv6).to_string()), ipv6);
        }
        QCOMPARE(converted->ipv6_scope_id, scope);
    }

    void flagsSignalOnlyOnChange() {
        const auto record = record_with({});
        QSignalSpy use(record.get(), &NetworkInterface::useInMultiInternetChanged);
        QSignalSpy internet(record.get(), &NetworkInterface::hasInternetChanged);
        record->setUseInMultiInternet(false);
        record->setHasInternet(false);
        QCOMPARE(use.count() + internet.count(), 0);
        record->setUseInMultiInternet(true);
        record->setUseInMultiInternet(true);
        record->setHasInternet(true);
        QCOMPARE(use.count(), 1);
        QCOMPARE(use.at(0).at(0).toBool(), true);
        QCOMPARE(internet.count(), 1);
    }

    // The last holder lets go from inside the record's own signal: the record outlives the
    // emission and goes with the event loop.
    void releaseInsideItsOwnSignal() {
        auto holder = record_with({});
        QPointer<NetworkInterface> watched = holder.get();
        bool handled = false;
        connect(holder.get(), &NetworkInterface::useInMultiInternetChanged, this, [&] {
            holder.reset();
            handled = true;
        });
        connect(watched.data(), &NetworkInterface::useInMultiInternetChanged, this, [&] {
            // A later receiver of the same emission still finds the record.
            QVERIFY(!watched.isNull());
        });
        watched->setUseInMultiInternet(true);
        QVERIFY(handled);
        QVERIFY(!watched.isNull());
        QVERIFY(watched->useInMultiInternet());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());
    }
};

QTEST_GUILESS_MAIN(NetworkInterfaceTest)

#include "tst_network_interface.moc"

// The redirect table between the capture engine's threads and the local relay server: keys,
// overwrites, the datagram queue's bounds and wake-ups, and the creation mutex of UDP flows.
#include "../app/test_support.h"
#include "client/proxy/protocol_control_blocks.h"
#include "fake_capture_engine.h"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using proxy_test::FakeCaptureEngine;
using quorvel::LogLevel;
using quorvel::ProtocolControlBlocks;
using quorvel::TcpPcbKey;
using quorvel::UdpPcbKey;

namespace {

constexpr std::uint8_t tcp_protocol = 6;
constexpr std::uint8_t udp_protocol = 17;

boost::asio::ip::address v6_with_scope(const char* text, unsigned long scope) {
    auto address = boost::asio::ip::make_address_v6(text);
    address.scope_id(scope);
    return address;
}

} // namespace

Q_DECLARE_METATYPE(quorvel::UdpPcbKey)

class ProtocolControlBlocksTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    // A closed connection's entry outlives a few sweeps; one the local server let go of goes after
    // the bounded number even if its close was never seen; a release names its connection, so
    // the next connection on the same port keeps its entry.
    void sweepsRemoveClosedAndReleasedEntriesOnly() {
        ProtocolControlBlocks table;
        const auto entry = [&table](std::uint16_t port, std::uint32_t state, std::uint64_t serial) {
            quorvel::TcpPcb& made = table.tcp[TcpPcbKey{1, port}];
            made.state = state;
            made.serial = serial;
        };
        entry(1, 3, 11); // open
        entry(2, 6, 12); // closed
        entry(3, 4, 13); // closing, released below
        entry(4, 3, 14); // open; a release of an earlier connection on its port changes nothing
        table.release_tcp_flow(TcpPcbKey{1, 3}, 13);
        table.release_tcp_flow(TcpPcbKey{1, 4}, 9);
        table.release_tcp_flow(TcpPcbKey{1, 5}, 15);
        for (std::uint32_t sweep = 0; sweep < ProtocolControlBlocks::closed_linger_sweeps; ++sweep) {
            QCOMPARE(table.sweep_tcp_flows(), std::size_t(2));
        }
        QCOMPARE(table.sweep_tcp_flows(), std::size_t(1));
        QVERIFY(!table.tcp.contains(TcpPcbKey{1, 2}));
        for (std::uint32_t sweep = ProtocolControlBlocks::closed_linger_sweeps + 1;
             sweep < ProtocolControlBlocks::released_limit_sweeps; ++sweep) {
            QCOMPARE(table.sweep_tcp_flows(), std::size_t(1));
        }
        QCOMPARE(table.sweep_tcp_flows(), std::size_t(0));
        QCOMPARE(table.tcp.size(), std::size_t(2));
        QVERIFY(table.tcp.contains(TcpPcbKey{1, 1}) && table.tcp.contains(TcpPcbKey{1, 4}));
    }

    void tcpRegistrationOverwritesInPlaceAndKeepsFamiliesApart() {
        auto table = std::make_shared<ProtocolControlBlocks>();
        FakeCaptureEngine engine(table);
        engine.register_tcp(FakeCaptureEngine::flow(tcp_protocol, "10.0.0.2", 5000, "198.51.100.1", 443));
        {
            const std::lock_guard lock(table->tcp_lock);
            table->tcp.at(TcpPcbKey{1, 5000}).state = 3;
        }
        engine.register_tcp(FakeCaptureEngine::flow(tcp_protocol, "10.0.0.2", 5000, "198.51.100.9", 8080));
        engine.register_tcp(FakeCaptureEngine::flow(tcp_protocol, "fd00::2", 5000, "2001:db8::1", 443));

        QCOMPARE(table->tcp.size(), std::size_t(2));
        const auto v4 = table->find_tcp_flow(TcpPcbKey{1, 5000});
        QVERIFY(v4);
        QCOMPARE(v4->conn.remote_address.to_string(), std::string("198.51.100.9"));
        QCOMPARE(v4->conn.remote_port, std::uint16_t(8080));
        QCOMPARE(v4->state, std::uint32_t(3));
        const auto v6 = table->find_tcp_flow(TcpPcbKey{0, 5000});
        QVERIFY(v6);
        QCOMPARE(v6->conn.remote_address.to_string(), std::string("2001:db8::1"));

        table->remove_tcp_flow(TcpPcbKey{1, 5000});
        QVERIFY(!table->find_tcp_flow(TcpPcbKey{1, 5000}));
        QVERIFY(table->find_tcp_flow(TcpPcbKey{0, 5000}));
    }

    void udpKeyComparesFamilyBytesAndScope_data() {
        QTest::addColumn<UdpPcbKey>("left");
        QTest::addColumn<UdpPcbKey>("right");
        QTest::addColumn<bool>("equal");
        const auto v4 = boost::asio::ip::make_address("192.0.2.1");
        const auto mapped = boost::asio::ip::make_address("::ffff:192.0.2.1");
        QTest::newRow("same v4") << UdpPcbKey{9, v4} << UdpPcbKey{9, v4} << true;
        QTest::newRow("other port") << UdpPcbKey{9, v4} << UdpPcbKey{10, v4} << false;
        QTest::newRow("v4 vs mapped v6") << UdpPcbKey{9, v4} << UdpPcbKey{9, mapped} << false;
        QTest::newRow("same v6 scope")
            << UdpPcbKey{9, v6_with_scope("fe80::1", 3)} << UdpPcbKey{9, v6_with_scope("fe80::1", 3)} << true;
        QTest::newRow("other scope") << UdpPcbKey{9, v6_with_scope("fe80::1", 3)}
                                     << UdpPcbKey{9, v6_with_scope("fe80::1", 4)} << false;
        QTest::newRow("other bytes") << UdpPcbKey{9, v6_with_scope("fe80::1", 3)}
                                     << UdpPcbKey{9, v6_with_scope("fe80::2", 3)} << false;
    }

    void udpKeyComparesFamilyBytesAndScope() {
        QFETCH(UdpPcbKey, left);
        QFETCH(UdpPcbKey, right);
        QFETCH(bool, equal);
        QCOMPARE(left == right, equal);
        if (equal) {
            QCOMPARE(quorvel::UdpPcbKeyHash()(left), quorvel::UdpPcbKeyHash()(right));
        }
        ProtocolControlBlocks table;
        table.udp[left];
        table.udp[right];
        QCOMPARE(table.udp.size(), std::size_t(equal ? 1 : 2));
    }

    void newUdpEntryHasItsOwnUnlockedCreationMutex() {
        ProtocolControlBlocks table;
        const auto& first = table.udp[UdpPcbKey{1, boost::asio::ip::make_address("192.0.2.1")}];
        const auto& second = table.udp[UdpPcbKey{2, boost::asio::ip::make_address("192.0.2.1")}];
        QVERIFY(first.is_connection_being_created && second.is_connection_being_created);
        QVERIFY(first.is_connection_being_created != second.is_connection_being_created);
        QVERIFY(first.is_connection_being_created->try_lock());
        first.is_connection_being_created->unlock();
        QVERIFY(!first.app && !first.owner && !first.rule && first.connection.expired());
    }

    void heldCreationMutexLeavesTheEntryUnchanged() {
        auto table = std::make_shared<ProtocolControlBlocks>();
        FakeCaptureEngine engine(table);
        const auto conn = FakeCaptureEngine::flow(udp_protocol, "10.0.0.2", 6000, "198.51.100.1", 27015);
        QVERIFY(engine.register_udp(conn, 11));
        const UdpPcbKey key{6000, conn.remote_address};
        std::shared_ptr<std::mutex> creation;
        {
            const std::lock_guard lock(table->udp_mutex);
            creation = table->udp.at(key).is_connection_being_created;
        }
        std::unique_lock holding(*creation);
        // The engine writes from a thread of its own while the server holds the mutex.
        bool written = true;
        std::thread([&] { written = engine.register_udp(conn, 22); }).join();
        QVERIFY(!written);
        QCOMPARE(table->udp.at(key).nf_endpoint_id, std::uint64_t(11));
        QCOMPARE(
            log->texts(LogLevel::warning),
            std::vector<std::string>{"[Proxy] New connection creation will not be initiated, because already "
                                     "there is a connection with the same endpoints under construction"});
        holding.unlock();
        QVERIFY(engine.register_udp(conn, 33));
        QCOMPARE(table->udp.at(key).nf_endpoint_id, std::uint64_t(33));
    }

    void queueKeepsItsBounds() {
        auto table = std::make_shared<ProtocolControlBlocks>();
        FakeCaptureEngine engine(table);
        QVERIFY(engine.send_datagram(1, 16384));
        QVERIFY(!engine.send_datagram(1, 16385));
        QCOMPARE(table->upstream_queue.size(), std::size_t(1));
        for (int k = 1; k < 1024; ++k) {
            QVERIFY(engine.send_datagram(1, 10));
        }
        QVERIFY(!engine.send_datagram(1, 10));
        QVERIFY(!engine.send_datagram(1, 10));
        QCOMPARE(table->upstream_queue.size(), std::size_t(1024));
        QCOMPARE(log->texts(LogLevel::warning),
                 (std::vector<std::string>{"[Proxy] Upstream datagram of 16385 bytes dropped",
                                           "[Proxy] Upstream queue full, dropping datagrams"}));

        bool more = false;
        const auto front = table->dequeue_upstream(more);
        QVERIFY(front && more);
        QCOMPARE(front->length, 16384);
        // The payload lies right behind its header, in the same allocation.
        QVERIFY(static_cast<const void*>(front->data) == static_cast<const void*>(front.get() + 1));
        QCOMPARE(front->data[16383], 'x');
        QVERIFY(engine.send_datagram(1, 10));
        // The queue still holds its datagrams here: destroying the table must free them all.
    }

    void oneWakeUpPerEmptyToNonEmptyStep() {
        auto table = std::make_shared<ProtocolControlBlocks>();
        std::atomic<int> wake_ups{0};
        table->on_upstream_datagram = [&] { ++wake_ups; };
        FakeCaptureEngine engine(table);
        std::vector<std::thread> producers;
        for (int t = 0; t < 4; ++t) {
            producers.emplace_back([&engine, t] {
                for (int k = 0; k < 200; ++k) {
                    engine.send_datagram(static_cast<std::uint16_t>(t), 8);
                }
            });
        }
        for (auto& producer : producers) {
            producer.join();
        }
        QCOMPARE(wake_ups.load(), 1);
        QCOMPARE(table->upstream_queue.size(), std::size_t(800));

        bool more = true;
        while (more) {
            QVERIFY(table->dequeue_upstream(more));
        }
        QVERIFY(!table->dequeue_upstream(more));
        engine.send_datagram(1, 8);
        engine.send_datagram(1, 8);
        QCOMPARE(wake_ups.load(), 2);
    }
};

QTEST_GUILESS_MAIN(ProtocolControlBlocksTest)
#include "tst_protocol_control_blocks.moc"

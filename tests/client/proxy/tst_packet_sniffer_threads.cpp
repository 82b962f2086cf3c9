#include "client/proxy/packet_sniffer.h"
#include "client/proxy/proxy_conn_owner_cache.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/processes.h"
#include "tests/client/proxy/sniffed_packet_builder.h"

#include <QtTest>

#include <atomic>
#include <barrier>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using boost::asio::ip::make_address;
using platform::FakeConnectionTables;
using platform::SocketRow;
using platform::Transport;
using quorvel::PacketSniffer;
using quorvel::ProxyConn;
using quorvel::ProxyConnOwner;
using quorvel::ProxyConnOwnerCache;
using namespace sniffer_test;

namespace {

// Process ids no system hands out, so that no real process answers.
constexpr std::uint32_t first_game = 10'000'000;

class CountingSink final : public PacketSniffer::Sink {
public:
    void inbound_packet_intercepted(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& owner,
                                    int payload_size) override {
        record(conn, owner, payload_size);
        ++inbound;
    }
    void outbound_packet_intercepted(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& owner,
                                     int payload_size) override {
        record(conn, owner, payload_size);
        ++outbound;
    }

    std::atomic<int> inbound{0};
    std::atomic<int> outbound{0};
    std::atomic<int> wrong{0};

private:
    // The owner must be the game whose port the connection has, the payload what was sent.
    void record(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& owner, int payload_size) {
        const auto expected = first_game + std::uint32_t(conn.local_port % 4);
        if (!owner || owner->process_id != expected || payload_size != int(conn.local_port % 50)) {
            ++wrong;
        }
    }
};

SocketRow row(const char* local, std::uint16_t local_port, const char* remote, std::uint16_t remote_port) {
    SocketRow row;
    row.local_address = make_address(local);
    row.local_port = local_port;
    row.remote_address = make_address(remote);
    row.remote_port = remote_port;
    return row;
}

// A packet of the flow on `local_port` of 10.0.0.2 or 2001:db8::2 with 203.0.113.7 or
// 2001:db8::7 port 27015, carrying (local_port % 50) bytes.
Bytes packet(bool tcp_flow, bool ipv6_flow, bool outbound, std::uint16_t local_port) {
    const int payload = local_port % 50;
    const std::uint16_t source = outbound ? local_port : server_port;
    const std::uint16_t destination = outbound ? server_port : local_port;
    const QByteArray transport =
        tcp_flow ? tcp_segment(source, destination, payload) : udp_datagram(source, destination, payload);
    const int protocol = tcp_flow ? tcp : udp;
    return ipv6_flow ? ipv6(outbound, protocol, transport) : ipv4(outbound, protocol, transport);
}

} // namespace

// The driver calls both handlers from its worker threads at once; the sniffer shares one owner
// cache among them. Meant to run under ThreadSanitizer as well.
class PacketSnifferThreadsTest : public QObject {
    Q_OBJECT

private slots:
    void fourThreadsShareOneOwnerCache() {
        constexpr int threads = 4;
        constexpr int flows = 64;
        constexpr int rounds = 300;
        const auto tables = std::make_shared<FakeConnectionTables>();
        const std::uint32_t own = platform::current_process_id();
        // Flows 0..47 belong to four games, 48..55 to this program, 56..63 to nobody.
        for (int i = 0; i < 56; ++i) {
            const auto port = std::uint16_t(40000 + i);
            const bool tcp_flow = i % 2 == 0;
            const bool ipv6_flow = i % 4 >= 2;
            const std::uint32_t process = i < 48 ? first_game + port % 4 : own;
            const char* local = ipv6_flow ? "2001:db8::2" : "10.0.0.2";
            const char* remote = ipv6_flow ? "2001:db8::7" : "203.0.113.7";
            tables->add(tcp_flow ? Transport::tcp : Transport::udp,
                        tcp_flow ? row(local, port, remote, server_port)
                                 : row(ipv6_flow ? "::" : "0.0.0.0", port, ipv6_flow ? "::" : "0.0.0.0", 0),
                        process);
            if (process != own) {
                tables->set_module(process, {"Game" + std::to_string(process % 4) + ".exe", {}});
            }
        }
        // Every reading of the clock moves it on, so owners go stale and are looked up again
        // while the threads run.
        std::atomic<std::int64_t> ticks{0};
        ProxyConnOwnerCache cache(tables,
                                  [&ticks] {
                                      return std::chrono::steady_clock::time_point(
                                          std::chrono::microseconds(ticks.fetch_add(200)));
                                  },
                                  {.entries = 16, .sweep_interval = std::chrono::milliseconds(5)});

        CountingSink sink;
        PacketSniffer sniffer(sink, [&cache](const ProxyConn& conn) { return cache.find(conn); });

        // Per thread: (outbound, bytes); the threads see each flow in opposite directions.
        std::vector<std::vector<std::pair<bool, Bytes>>> packets(threads);
        for (int t = 0; t < threads; ++t) {
            for (int i = 0; i < flows; ++i) {
                const bool outbound = (i + t) % 2 == 0;
                packets[t].emplace_back(outbound,
                                        packet(i % 2 == 0, i % 4 >= 2, outbound, std::uint16_t(40000 + i)));
            }
        }
        std::barrier start(threads);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                start.arrive_and_wait();
                for (int n = 0; n < rounds; ++n) {
                    for (const auto& [outbound, bytes] : packets[t]) {
                        if (outbound) {
                            sniffer.ip_sent(bytes.span());
                        } else {
                            sniffer.ip_received(bytes.span());
                        }
                    }
                }
            });
        }
        for (auto& worker : workers) {
            worker.join();
        }

        QCOMPARE(sink.wrong.load(), 0);
        // Each thread sends half of the 48 games' flows' packets and receives the other half.
        QCOMPARE(sink.outbound.load(), threads * rounds * 24);
        QCOMPARE(sink.inbound.load(), threads * rounds * 24);
    }
};

QTEST_GUILESS_MAIN(PacketSnifferThreadsTest)
#include "tst_packet_sniffer_threads.moc"

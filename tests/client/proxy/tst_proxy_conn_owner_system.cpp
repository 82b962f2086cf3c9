#include "client/pcboost/tcp_connections.h"
#include "client/proxy/proxy_conn_owner_cache.h"
#include "testing/socket_holder.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"

#include <QtTest>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <set>
#include <sys/socket.h>

using boost::asio::ip::make_address;
using boost::asio::ip::tcp;
using quorvel::ConnectionInfo;
using quorvel::ProxyConn;
using quorvel::ProxyConnOwnerCache;
using testing_support::SocketHolder;

namespace {

const auto ipv4_loopback = make_address("127.0.0.1");
const auto ipv6_loopback = make_address("::1");

std::string endpoint_text(const tcp::endpoint& endpoint) {
    const auto ip = endpoint.address().to_string();
    return (endpoint.address().is_v6() ? "[" + ip + "]" : ip) + ":" + std::to_string(endpoint.port());
}

} // namespace

// The owner lookup and the closing of connections on this machine's own tables, with the
// sockets of a child process.
class ProxyConnOwnerSystemTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;
    boost::asio::io_context io;
    std::vector<tcp::acceptor> listeners;

    // The listeners' ends of the holder's connections: `ipv4` to the first, `ipv6` to the second.
    std::vector<tcp::socket> accept(int ipv4, int ipv6) {
        std::vector<tcp::socket> peers;
        for (int i = 0; i < ipv4 + ipv6; ++i) {
            peers.push_back(listeners[i < ipv4 ? 0 : 1].accept());
        }
        return peers;
    }

private slots:
    void initTestCase() {
        log = client_test::CapturedLog::install();
        listeners.emplace_back(io, tcp::endpoint(ipv4_loopback, 0));
        listeners.emplace_back(io, tcp::endpoint(ipv6_loopback, 0));
    }

    void init() { log->clear(); }

    void findsTheSocketsOfAnotherProcessWithItsName_data() {
        QTest::addColumn<int>("socket");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remote");
        QTest::newRow("TCP IPv4") << 0 << "127.0.0.1"
                                  << "127.0.0.1";
        QTest::newRow("TCP IPv6") << 1 << "::1"
                                  << "::1";
        QTest::newRow("UDP IPv4") << 2 << "127.0.0.1"
                                  << "127.0.0.1";
        QTest::newRow("UDP IPv6") << 3 << "::1"
                                  << "::1";
        QTest::newRow("UDP dual-stack, IPv4 flow") << 4 << "127.0.0.1"
                                                   << "127.0.0.1";
        QTest::newRow("UDP dual-stack, IPv6 flow") << 4 << "::1"
                                                   << "::1";
    }

    void findsTheSocketsOfAnotherProcessWithItsName() {
        QFETCH(int, socket);
        QFETCH(QString, local);
        QFETCH(QString, remote);
        SocketHolder holder(QUORVEL_SOCKET_HOLDER_PROGRAM,
                            {"--tcp", endpoint_text(listeners[0].local_endpoint()), "--tcp",
                             endpoint_text(listeners[1].local_endpoint()), "--udp", "127.0.0.1", "--udp",
                             "::1", "--udp", "::"});
        QVERIFY(holder.wait_until_ready());
        QCOMPARE(holder.sockets().size(), std::size_t{5});
        const auto peers = accept(1, 1);
        const auto& held = holder.sockets()[static_cast<std::size_t>(socket)];
        const bool is_tcp = held.transport == "tcp";
        const auto remote_address = make_address(remote.toStdString());
        const auto remote_port =
            is_tcp ? listeners[remote_address.is_v4() ? 0 : 1].local_endpoint().port() : 27015;
        const auto flow = ProxyConn::fromEndpoints(is_tcp ? 6 : 17, held.local_port, remote_port,
                                                   make_address(local.toStdString()), remote_address);

        ProxyConnOwnerCache cache;
        const auto owner = cache.find(flow);
        QVERIFY2(owner, quorvel::to_string(flow).c_str());
        QCOMPARE(owner->process_id, holder.id());
        QCOMPARE(owner->image_name, std::u16string(u"quorvel-socket-holder"));
        QCOMPARE(cache.find(flow), owner);
    }

    void answersAConnectionOfThisProgramWithoutAName() {
        tcp::socket client(io);
        client.connect(listeners[1].local_endpoint());
        const auto peer = listeners[1].accept();
        const auto flow =
            ProxyConn::fromEndpoints(6, client.local_endpoint().port(), listeners[1].local_endpoint().port(),
                                     client.local_endpoint().address(), client.remote_endpoint().address());
        ProxyConnOwnerCache cache;
        const auto owner = cache.find(flow);
        QVERIFY(owner);
        QCOMPARE(owner->process_id, cache.own_process_id());
        QVERIFY(owner->image_name.empty());
    }

    void closesOnlyTheConnectionsTheFilterChooses() {
        const auto ipv4 = endpoint_text(listeners[0].local_endpoint());
        const auto ipv6 = endpoint_text(listeners[1].local_endpoint());
        SocketHolder holder(QUORVEL_SOCKET_HOLDER_PROGRAM, {"--tcp", ipv4, "--tcp", ipv4, "--tcp", ipv6});
        QVERIFY(holder.wait_until_ready());
        auto peers = accept(2, 1);
        std::vector<std::uint16_t> peer_ports;
        for (const auto& peer : peers) {
            peer_ports.push_back(peer.remote_endpoint().port());
        }
        const std::set<std::uint16_t> chosen{holder.sockets()[0].local_port, holder.sockets()[2].local_port};

        std::set<std::uint16_t> shown;
        const bool read = quorvel::close_tcp_connections([&](const ConnectionInfo& info) {
            if (info.process_id != holder.id()) {
                return quorvel::tcp_close_answer::keep;
            }
            shown.insert(info.connection.local_port);
            return chosen.contains(info.connection.local_port) ? quorvel::tcp_close_answer::close
                                                               : quorvel::tcp_close_answer::keep;
        });
        QVERIFY(read);
        for (const auto& warning : log->texts(quorvel::LogLevel::warning)) {
            if (warning.find("Operation not permitted") != std::string::npos ||
                warning.find("Operation not supported") != std::string::npos) {
                QSKIP_WITHOUT_CAPABILITY(
                    ("the kernel refuses to destroy sockets through sock_diag here: " + warning).c_str());
            }
        }
        QVERIFY(log->texts(quorvel::LogLevel::warning).empty());
        QCOMPARE(shown.size(), std::size_t{3});

        // The holder's sockets learn that they were torn down, its peers here get the resets.
        std::set<std::string> ended;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const auto line = holder.next_line();
            QVERIFY(line);
            ended.insert(*line);
        }
        const std::set<std::string> expected{"error " + std::to_string(*chosen.begin()) + " ECONNABORTED",
                                             "error " + std::to_string(*chosen.rbegin()) + " ECONNABORTED"};
        QCOMPARE(ended, expected);
        const timeval patience{30, 0};
        int resets = 0;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            auto& peer = peers[i];
            ::setsockopt(peer.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            const bool was_chosen = chosen.contains(peer_ports[i]);
            char byte;
            boost::system::error_code error;
            if (was_chosen) {
                peer.read_some(boost::asio::buffer(&byte, 1), error);
                QCOMPARE(error, boost::system::error_code(boost::asio::error::connection_reset));
                ++resets;
            } else {
                peer.non_blocking(true);
                peer.read_some(boost::asio::buffer(&byte, 1), error);
                QCOMPARE(error, boost::system::error_code(boost::asio::error::would_block));
            }
        }
        QCOMPARE(resets, 2);
    }
};

QTEST_GUILESS_MAIN(ProxyConnOwnerSystemTest)
#include "tst_proxy_conn_owner_system.moc"

#include "client/pcboost/tunnel_kick.h"
#include "platform/fakes/fake_connection_tables.h"
#include "platform/fakes/fake_hot_keys.h"
#include "testing/private_network.h"
#include "testing/socket_holder.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"

#include <QSignalSpy>
#include <QtTest>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <sys/socket.h>

using boost::asio::ip::tcp;
using platform::FakeConnectionTables;
using platform::FakeHotKeys;
using platform::SocketRow;
using platform::Transport;
using quorvel::LogLevel;
using quorvel::TunnelKick;
namespace modifier = platform::hot_key_modifier;

namespace {

SocketRow row(const char* local, std::uint16_t local_port, const char* remote, std::uint16_t remote_port) {
    SocketRow made;
    made.local_address = boost::asio::ip::make_address(local);
    made.remote_address = boost::asio::ip::make_address(remote);
    made.local_port = local_port;
    made.remote_port = remote_port;
    return made;
}

struct TunnelKickFixture {
    std::shared_ptr<FakeHotKeys> hot_keys = std::make_shared<FakeHotKeys>();
    std::shared_ptr<FakeConnectionTables> tables = std::make_shared<FakeConnectionTables>();
    std::uint32_t foreground = 0;
    QStringList dialogs;
    TunnelKick kick{
        TunnelKick::Services{hot_keys, tables, [this] { return foreground; },
                             [this](const QString& title, const QString&) { dialogs.append(title); }},
        nullptr};

    [[nodiscard]] int registrations() const {
        return static_cast<int>(
            std::count_if(hot_keys->calls().begin(), hot_keys->calls().end(),
                          [](const FakeHotKeys::Call& call) { return call.registration; }));
    }
};

// What reading one byte from a connection's far end gives: `would_block` while it is alive.
boost::system::error_code read_error(tcp::socket& peer) {
    peer.non_blocking(true);
    char byte;
    boost::system::error_code error;
    peer.read_some(boost::asio::buffer(&byte, 1), error);
    return error;
}

// Inside a network of its own: a child holds one IPv4 and one IPv6 connection to listeners here,
// and the kick with that child in front resets the IPv4 one alone. Empty, or what went wrong.
std::string kick_in_private_network(client_test::CapturedLog& log) {
    boost::asio::io_context io;
    tcp::acceptor ipv4(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    tcp::acceptor ipv6(io, tcp::endpoint(boost::asio::ip::make_address("::1"), 0));
    testing_support::SocketHolder holder(
        QUORVEL_SOCKET_HOLDER_PROGRAM, {"--tcp", "127.0.0.1:" + std::to_string(ipv4.local_endpoint().port()),
                                        "--tcp", "[::1]:" + std::to_string(ipv6.local_endpoint().port())});
    if (!holder.wait_until_ready() || holder.sockets().size() != 2) {
        return "the socket holder did not start";
    }
    tcp::socket ipv4_peer = ipv4.accept();
    tcp::socket ipv6_peer = ipv6.accept();

    std::uint32_t foreground = 0;
    TunnelKick kick(TunnelKick::Services{std::make_shared<FakeHotKeys>(), nullptr, [&] { return foreground; },
                                         [](const QString&, const QString&) {}},
                    nullptr);
    log.clear();
    kick.kick();
    if (!log.lines().empty() || read_error(ipv4_peer) != boost::asio::error::would_block) {
        return "nothing in front, yet the kick did something";
    }

    foreground = holder.id();
    kick.kick();
    for (const auto& [level, text] : log.lines()) {
        if (level == LogLevel::error || text.find("Operation not supported") != std::string::npos) {
            return "skip: " + text;
        }
    }
    const auto port = std::to_string(holder.sockets()[0].local_port);
    const std::vector<std::string> closed{"[TunnelKick] Closed TCP-connection from 127.0.0.1:" + port +
                                          " to 127.0.0.1:" + std::to_string(ipv4.local_endpoint().port()) +
                                          " of process " + std::to_string(holder.id())};
    if (const auto info = log.texts(LogLevel::info); info != closed) {
        std::string said;
        for (const auto& line : info) {
            said += "\n" + line;
        }
        return "logged instead:" + (said.empty() ? std::string(" nothing") : said);
    }
    if (const auto ended = holder.next_line(); ended != "error " + port + " ECONNABORTED") {
        return "the holder saw " + ended.value_or("nothing");
    }
    // Waits for the reset, bounded for a kernel that never sends one.
    ipv4_peer.non_blocking(false);
    const timeval patience{30, 0};
    ::setsockopt(ipv4_peer.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char byte;
    boost::system::error_code reset;
    ipv4_peer.read_some(boost::asio::buffer(&byte, 1), reset);
    if (reset != boost::asio::error::connection_reset) {
        return "the IPv4 peer read " + reset.message();
    }
    if (const auto alive = read_error(ipv6_peer); alive != boost::asio::error::would_block) {
        return "the IPv6 peer read " + alive.message();
    }
    return {};
}

} // namespace

class TestTunnelKick : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void keysAndModifiersAsRegistered_data() {
        QTest::addColumn<int>("key_code");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<uint>("system_modifiers");
        QTest::addColumn<QString>("description");
        QTest::newRow("stored defaults")
            << 0x6000051 << 0x6000000 << uint(modifier::control | modifier::shift)
            << QStringLiteral("Ctrl+Shift+Q");
        QTest::newRow("no modifier") << 0x41 << 0 << uint(modifier::control | modifier::alt)
                                     << QStringLiteral("Ctrl+Alt+A");
        QTest::newRow("meta alone") << 0x37 << 0x10000000 << uint(modifier::control | modifier::alt)
                                    << QStringLiteral("Ctrl+Alt+7");
        QTest::newRow("function key") << int(Qt::Key_F1) << 0x4000000 << 0U << QString();
    }
    void keysAndModifiersAsRegistered() {
        QFETCH(int, key_code);
        QFETCH(int, modifiers);
        QFETCH(uint, system_modifiers);
        QFETCH(QString, description);
        TunnelKickFixture fixture;
        QSignalSpy changed(&fixture.kick, &TunnelKick::key_sequence_changed);
        fixture.kick.setKeySequence(key_code, modifiers);
        QVERIFY(fixture.hot_keys->calls().empty());
        fixture.kick.setEnabled(true);
        fixture.kick.setEnabled(true);
        QCOMPARE(fixture.kick.description(), description);
        if (description.isEmpty()) {
            QVERIFY(fixture.hot_keys->calls().empty());
            QCOMPARE(changed.count(), 0);
            QVERIFY(log->lines().empty());
            return;
        }
        QCOMPARE(fixture.registrations(), 1);
        QCOMPARE(fixture.hot_keys->calls().front().modifiers, system_modifiers);
        QCOMPARE(fixture.hot_keys->calls().front().key, std::uint32_t(key_code & 0xFFFFFF));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.front().at(2).toString(), description);
        QCOMPARE(log->texts(LogLevel::info).back(),
                 "Assigned new sequence for TunnelKick: " + description.toStdString());

        // A new key while enabled takes the place of the old one.
        fixture.kick.setKeySequence(0x42, 0x2000000);
        QCOMPARE(fixture.registrations(), 2);
        QCOMPARE(fixture.hot_keys->active().size(), std::size_t{1});
        QCOMPARE(fixture.kick.description(), QStringLiteral("Shift+B"));
    }

    // The program in front loses its IPv4 connections, nothing else; rows of no process and a
    // refused reset each get their line.
    void theKickResetsTheForegroundProcessesIpv4Connections() {
        TunnelKickFixture fixture;
        const SocketRow game_v4 =
            fixture.tables->add(Transport::tcp, row("10.1.1.2", 50000, "203.0.113.9", 443), 500);
        fixture.tables->add(Transport::tcp, row("fd00::2", 50001, "2001:db8::9", 443), 500);
        fixture.tables->add(Transport::tcp, row("10.1.1.2", 50002, "203.0.113.9", 80), 600);
        fixture.tables->add(Transport::tcp, row("10.1.1.2", 50003, "203.0.113.9", 8080), 0);
        fixture.kick.setKeySequence(0x6000051, 0x6000000);
        fixture.kick.setEnabled(true);

        fixture.hot_keys->press(modifier::control | modifier::shift, 0x51);
        QTRY_COMPARE(fixture.tables->closed().size(), std::size_t{0});
        fixture.foreground = 500;
        fixture.hot_keys->press(modifier::control | modifier::shift, 0x51);
        QTRY_COMPARE(fixture.tables->closed().size(), std::size_t{1});
        QCOMPARE(fixture.tables->closed().front().local_port, game_v4.local_port);
        QCOMPARE(
            log->texts(LogLevel::info).back(),
            std::string(
                "[TunnelKick] Closed TCP-connection from 10.1.1.2:50000 to 203.0.113.9:443 of process 500"));

        fixture.tables->add(Transport::tcp, row("10.1.1.2", 50004, "203.0.113.9", 443), 500);
        fixture.tables->refuse_close(std::make_error_code(std::errc::operation_not_permitted));
        fixture.kick.kick();
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"Denied to modify TCP-tables of another processes"});
        fixture.tables->refuse_close(std::make_error_code(std::errc::operation_not_supported));
        fixture.kick.kick();
        QCOMPARE(log->texts(LogLevel::warning),
                 std::vector<std::string>{"Cannot close TCP connection [TCP] 10.1.1.2:50004 -> "
                                          "203.0.113.9:443 of process 500: Operation not supported"});
    }

    void theKickResetsARealConnection() {
        const auto failure = testing_support::run_in_private_network(
            client_test::current_test(), [this] { return kick_in_private_network(*log); });
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        if (failure->starts_with("skip: ")) {
            QSKIP_WITHOUT_CAPABILITY(
                ("the kernel refuses to destroy sockets here: " + failure->substr(6)).c_str());
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

QTEST_MAIN(TestTunnelKick)
#include "tst_tunnel_kick.moc"

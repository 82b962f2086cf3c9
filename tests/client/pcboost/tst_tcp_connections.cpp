/*
 * Tests close_tcp_connections, which walks the IPv4 and then the IPv6 table, shows each connection
 * of the acting user to a filter and closes those the filter's answer names. The tables are fakes
 * that record what was closed and can be told to refuse closes or fail reads. Connections are told
 * apart by local port, so the expected results are plain lists of ports in walking order.
 */
#include "client/pcboost/tcp_connections.h"
#include "platform/acting_user.h"
#include "platform/fakes/fake_connection_tables.h"
#include "tests/client/app/test_support.h"

#include <QtTest>

using boost::asio::ip::make_address;
using platform::FakeConnectionTables;
using platform::Transport;
using quorvel::ConnectionInfo;
using quorvel::LogLevel;
namespace answer = quorvel::tcp_close_answer;
// A filter's answer by local port; 0 for a port not listed.
using Answers = QMap<int, int>;

namespace {

// Connections named by their local port: 1-3 in the IPv4 table, 4-5 in the IPv6 table, owned by
// process 100 (odd ports) or 200 (even ports).
void add_connections(FakeConnectionTables& tables) {
    for (std::uint16_t port = 1; port <= 5; ++port) {
        const bool ipv4 = port <= 3;
        // The row's user is left at its default, and such rows are still shown to the filter and
        // can be closed.
        platform::SocketRow row;
        row.local_address = make_address(ipv4 ? "10.0.0.2" : "2001:db8::2");
        row.local_port = port;
        row.remote_address = make_address(ipv4 ? "203.0.113.7" : "2001:db8::7");
        row.remote_port = 443;
        tables.add(Transport::tcp, row, port % 2 == 1 ? 100 : 200);
    }
}

QList<int> ports_of(const std::vector<platform::SocketRow>& rows) {
    QList<int> ports;
    for (const auto& row : rows) {
        ports.append(row.local_port);
    }
    return ports;
}

} // namespace

class TcpConnectionsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    // The log is installed once for the whole run and emptied before each test and data row.
    void initTestCase() { log = client_test::CapturedLog::install(); }
    void init() { log->clear(); }

    void filterAnswers_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("closed");
        QTest::newRow("keep all") << Answers{} << QList<int>{1, 2, 3, 4, 5} << QList<int>{};
        // Answers are bit flags: 2 closes the connection, 1 stops the walk of the current table,
        // and 3 does both.
        QTest::newRow("close some") << Answers{{1, 2}, {3, 2}, {5, 2}} << QList<int>{1, 2, 3, 4, 5}
                                    << QList<int>{1, 3, 5};
        // Port 2 stops the IPv4 table, so 3 is not shown; the IPv6 table is still begun, and port
        // 4 stops it before 5.
        QTest::newRow("stop ends only its own table")
            << Answers{{2, 1}, {4, 1}} << QList<int>{1, 2, 4} << QList<int>{};
        // Port 1 answers 3: it is closed and also ends its table, so the walk goes on at port 4.
        QTest::newRow("close and stop") << Answers{{1, 3}, {5, 2}} << QList<int>{1, 4, 5} << QList<int>{1, 5};
        // 4 holds neither known bit and counts as keep; 6 is 4 + 2, so port 4 is closed.
        QTest::newRow("other bits ignored")
            << Answers{{2, 4}, {4, 6}} << QList<int>{1, 2, 3, 4, 5} << QList<int>{4};
    }

    void filterAnswers() {
        QFETCH(Answers, answers);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, closed);
        FakeConnectionTables tables;
        add_connections(tables);
        QList<int> seen;
        const bool read = quorvel::close_tcp_connections(tables, [&](const ConnectionInfo& info) {
            seen.append(info.connection.local_port);
            // QVERIFY cannot be used in a lambda that returns a value. Wrong details answer keep
            // instead, which leaves ports out of the closed list and fails the rows that expect
            // closes. Protocol 6 is TCP.
            if (info.process_id != (info.connection.local_port % 2 == 1 ? 100U : 200U) ||
                info.connection.protocol != 6 || info.connection.remote_port != 443) {
                return answer::keep;
            }
            // The cast gives both returns the same type, which the lambda's deduced return type
            // requires.
            return static_cast<std::uint32_t>(answers.value(info.connection.local_port));
        });
        // Stopping a table early still counts as a successful read.
        QVERIFY(read);
        QCOMPARE(seen, shown);
        QCOMPARE(ports_of(tables.closed()), closed);
        QVERIFY(log->lines().empty());
    }

    void aRefusedCloseIsLoggedAndTheWalkGoesOn() {
        FakeConnectionTables tables;
        add_connections(tables);
        // Every close now fails with this error, and its message ends each expected warning.
        tables.refuse_close(std::make_error_code(std::errc::operation_not_permitted));
        int shown = 0;
        QVERIFY(quorvel::close_tcp_connections(tables, [&](const ConnectionInfo& info) {
            ++shown;
            return info.process_id == 100 ? answer::close : answer::keep;
        }));
        QCOMPARE(shown, 5);
        // One warning for each refused close, in walking order: ports 1, 3 and 5 of process 100.
        // The function still answers true, since the tables themselves could be read.
        const std::vector<std::string> expected{"Cannot close TCP connection [TCP] 10.0.0.2:1 -> "
                                                "203.0.113.7:443 of process 100: Operation not permitted",
                                                "Cannot close TCP connection [TCP] 10.0.0.2:3 -> "
                                                "203.0.113.7:443 of process 100: Operation not permitted",
                                                "Cannot close TCP connection [TCP] 2001:db8::2:5 -> "
                                                "2001:db8::7:443 of process 100: Operation not "
                                                "permitted"};
        QCOMPARE(log->texts(LogLevel::warning), expected);
    }

    // Run by the superuser, the program could close every user's connections; it closes only
    // those of the user it acts for, whatever the filter says of the others.
    void anotherUsersConnectionsAreNeverClosed() {
        FakeConnectionTables tables;
        for (const std::uint16_t port : {1, 2, 3}) {
            platform::SocketRow row;
            row.local_address = make_address("10.0.0.2");
            row.local_port = port;
            row.remote_address = make_address("203.0.113.7");
            row.remote_port = 443;
            // Port 1 keeps the default user, port 2 belongs to someone else and port 3 to the
            // acting user. The process is the same for all three, so only the user can make the
            // difference.
            if (port == 2) {
                row.user = platform::acting_user_id() + 1;
            } else if (port == 3) {
                row.user = platform::acting_user_id();
            }
            tables.add(Transport::tcp, row, 100);
        }
        QList<int> shown;
        QVERIFY(quorvel::close_tcp_connections(tables, [&](const ConnectionInfo& info) {
            shown.append(info.connection.local_port);
            return answer::close;
        }));
        // Port 2 is missing here too: another user's connection is passed over before the filter
        // is asked.
        QCOMPARE(shown, (QList<int>{1, 3}));
        QCOMPARE(ports_of(tables.closed()), (QList<int>{1, 3}));
    }

    void anUnreadableTableAnswersFalse() {
        FakeConnectionTables tables;
        add_connections(tables);
        tables.fail_reads(std::make_error_code(std::errc::permission_denied));
        int shown = 0;
        QVERIFY(!quorvel::close_tcp_connections(tables, [&](const ConnectionInfo&) {
            ++shown;
            return answer::close;
        }));
        QCOMPARE(shown, 0);
        // Two warnings for two tables: a failed read of the first does not keep the second from
        // being tried.
        QCOMPARE(log->texts(LogLevel::warning).size(), std::size_t{2});
    }
};

QTEST_GUILESS_MAIN(TcpConnectionsTest)
#include "tst_tcp_connections.moc"

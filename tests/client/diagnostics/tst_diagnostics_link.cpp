#include "client/app/log.h"
#include "client/diagnostics/diagnostics.h"
#include "client/diagnostics/diagnostics_address.h"
#include "client/diagnostics/diagnostics_link.h"
#include "client/diagnostics/diagnostics_wire.h"
#include "platform/tcp_listener_owner.h"
#include "testing/diagnostics_server.h"
#include "testing/foreign_listener.h"
#include "testing/io_thread.h"
#include "tests/client/app/missing_capability.h"

#include <QtTest>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

using quorvel::DiagnosticsLimits;
using quorvel::DiagnosticsLink;
using testing_support::DiagnosticsServer;
using testing_support::DiagnosticsServerOptions;
using Recording = DiagnosticsServer::Recording;

// Lets std::optional<unsigned> be a column type for addColumn() and QFETCH. The macro has to stand
// outside every namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::optional<unsigned>)

namespace {

const std::string prefix = testing_support::diagnostics_prefix;

std::string port_of(const DiagnosticsServer& server) {
    return std::to_string(server.port());
}

bool has_frames(const Recording& r, std::size_t count) {
    return r.frames.size() >= count;
}

} // namespace

// The link's socket side against the diagnostics stand-in on loopback.
class DiagnosticsLinkTest : public QObject {
    Q_OBJECT

    testing_support::IoThread io;

private slots:
    // A text without a colon is a port, not a host: "4000" means localhost. Whichever side is
    // missing gets its default, localhost or 10450, so an empty text and a lone colon give the
    // same target.
    void addressesSplitAtTheLastColon_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::newRow("empty") << ""
                               << "localhost"
                               << "10450";
        QTest::newRow("port only") << "4000"
                                   << "localhost"
                                   << "4000";
        QTest::newRow("host and colon") << "diag.example:"
                                        << "diag.example"
                                        << "10450";
        QTest::newRow("colon and port") << ":4000"
                                        << "localhost"
                                        << "4000";
        QTest::newRow("colon only") << ":"
                                    << "localhost"
                                    << "10450";
        QTest::newRow("host and port") << "127.0.0.2:4000"
                                       << "127.0.0.2"
                                       << "4000";
        // The split is at the last colon, which leaves "a:b" as the host. That is also what lets
        // the bracketed IPv6 address below keep its own colons; only the brackets are taken off.
        QTest::newRow("several colons") << "a:b:4000"
                                        << "a:b"
                                        << "4000";
        QTest::newRow("IPv6 in brackets") << "[::1]:4000"
                                          << "::1"
                                          << "4000";
    }
    void addressesSplitAtTheLastColon() {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(QString, port);
        const auto target = quorvel::split_diagnostics_address(address.toStdString());
        QCOMPARE(QString::fromStdString(target.host), host);
        QCOMPARE(QString::fromStdString(target.port), port);
    }

    void portsAreDecimalFromOneTo65535_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<std::optional<unsigned>>("number");
        QTest::newRow("default") << "10450" << std::optional<unsigned>(10450);
        QTest::newRow("lowest") << "1" << std::optional<unsigned>(1);
        QTest::newRow("highest") << "65535" << std::optional<unsigned>(65535);
        QTest::newRow("leading zeros") << "00080" << std::optional<unsigned>(80);
        QTest::newRow("zero") << "0" << std::optional<unsigned>();
        QTest::newRow("too high") << "65536" << std::optional<unsigned>();
        // Cut down to 16 bits this would be 4095, a valid port, so the reading has to notice the
        // overflow.
        QTest::newRow("far too long") << "999999999999" << std::optional<unsigned>();
        QTest::newRow("service name") << "http" << std::optional<unsigned>();
        QTest::newRow("sign") << "-1" << std::optional<unsigned>();
        QTest::newRow("trailing text") << "80a" << std::optional<unsigned>();
        QTest::newRow("blank") << " 80" << std::optional<unsigned>();
    }
    void portsAreDecimalFromOneTo65535() {
        QFETCH(QString, port);
        QFETCH(std::optional<unsigned>, number);
        const auto parsed = quorvel::diagnostics_port_number(port.toStdString());
        QCOMPARE(parsed.has_value(), number.has_value());
        if (number) {
            QCOMPARE(unsigned(*parsed), *number);
        }
    }

    // A greeting is taken if it is the prefix, then one byte of any kind, then v1 in lower case,
    // whatever follows. With nothing in between, the v lands where the free byte belongs and the
    // greeting is refused.
    void theGreetingDecidesTheAnswer_data() {
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<bool>("accepted");
        const QString p = QString::fromStdString(prefix);
        QTest::newRow("prefix, blank, v1") << p + " v1" << true;
        QTest::newRow("any byte between") << p + "/v1" << true;
        QTest::newRow("bytes after v1") << p + " v1.7 build 12" << true;
        QTest::newRow("nothing between") << p + "v1" << false;
        QTest::newRow("other version") << p + " v2" << false;
        QTest::newRow("upper case") << p + " V1" << false;
        QTest::newRow("other prefix") << "XX" + p.mid(2) + " v1" << false;
        QTest::newRow("prefix only") << p << false;
    }
    void theGreetingDecidesTheAnswer() {
        QFETCH(QString, greeting);
        QFETCH(bool, accepted);
        DiagnosticsServerOptions options;
        options.greeting = greeting.toStdString();
        DiagnosticsServer server(io.io_context(), options);
        DiagnosticsLink link;
        const auto outcome = link.attempt("127.0.0.1", port_of(server), {});
        QCOMPARE(outcome.connected, accepted);
        QCOMPARE(link.connected(), accepted);
        link.queue_event("log", "I|after the handshake");
        // The two outcomes end differently: an accepted link stays open and is known by its first
        // frame, a refused one by the closed connection. Either comes after the answer was sent,
        // so reading the recording sooner could miss it.
        const Recording r = server.wait_for([&](const Recording& now) {
            return accepted ? has_frames(now, 1) : now.closed_connections == 1;
        });
        QCOMPARE(r.answers, std::vector<std::string>{accepted ? "OK\n" : "KO\n"});
        QCOMPARE(r.frames.size(), accepted ? 1U : 0U);
        if (!accepted) {
            QCOMPARE(QString::fromStdString(outcome.error),
                     "A protocol error has occurred. Ensure to use a compatible server");
        }
        // The address is loopback in every row; the outcome says so only for a connection that was
        // made.
        QVERIFY(outcome.loopback == accepted);
    }

    void handshakesThatNeverCompleteFail_data() {
        QTest::addColumn<bool>("greet");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("error");
        QTest::newRow("no greeting") << false << ""
                                     << "No greeting from the diagnostics server within 0.2 s";
        // Starts like a good greeting and adds 32 bytes, so it is over the limit whatever the
        // prefix's length, and only its length can be at fault.
        QTest::newRow("greeting over 32 bytes")
            << true << QString::fromStdString(prefix) + " v1" + QString(32, 'x')
            << "The diagnostics server's greeting is longer than 32 bytes";
    }
    void handshakesThatNeverCompleteFail() {
        QFETCH(bool, greet);
        QFETCH(QString, greeting);
        QFETCH(QString, error);
        DiagnosticsServerOptions options;
        options.greet = greet;
        options.greeting = greeting.toStdString();
        DiagnosticsServer server(io.io_context(), options);
        DiagnosticsLink link;
        DiagnosticsLimits limits;
        // Shortened so that the silent row ends after 0.2 s, the figure its error text names.
        limits.greeting = std::chrono::milliseconds(200);
        const auto outcome = link.attempt("127.0.0.1", port_of(server), limits);
        QVERIFY(!outcome.connected);
        QCOMPARE(QString::fromStdString(outcome.error), error);
        // The client went away without answering.
        const Recording r = server.wait_for([](const Recording& now) { return now.closed_connections == 1; });
        // Unlike a wrong greeting, which is answered KO, a missing or overlong one gets no answer.
        QVERIFY(r.answers.empty());
        QVERIFY(!link.queue_event("log", "I|dropped"));
    }

    // On this machine the link answers only a listener of its own user: another user could
    // listen on the port and read every log line. Refused before the greeting is answered.
    void aListenerOfAnotherUserIsSentNothing_data() {
        QTest::addColumn<int>("owner");
        QTest::addColumn<QString>("error");
        QTest::newRow("another user")
            << int(platform::ListenerOwner::other)
            << "The diagnostics server on port %1 of this machine belongs to another "
               "user: nothing is sent to it";
        QTest::newRow("not listed") << int(platform::ListenerOwner::none)
                                    << "Cannot tell which user the diagnostics server on port %1 of this "
                                       "machine belongs to: nothing is sent to it";
        QTest::newRow("tables unreadable") << int(platform::ListenerOwner::unknown)
                                           << "Cannot tell which user the diagnostics server on port %1 of "
                                              "this machine belongs to: nothing is sent to it";
    }
    void aListenerOfAnotherUserIsSentNothing() {
        QFETCH(int, owner);
        QFETCH(QString, error);
        DiagnosticsServer server(io.io_context(), {});
        DiagnosticsLink link;
        std::vector<std::pair<std::string, std::uint16_t>> asked;
        // Replaces the look at the kernel's tables, so that each verdict can be given without
        // another user. It has to be set before attempt(), and it notes what it was asked.
        link.set_listener_check([&](const boost::asio::ip::address& address, std::uint16_t port) {
            asked.emplace_back(address.to_string(), port);
            return static_cast<platform::ListenerOwner>(owner);
        });
        const auto outcome = link.attempt("localhost", port_of(server), {});
        QVERIFY(!outcome.connected);
        QCOMPARE(QString::fromStdString(outcome.error), error.arg(server.port()));
        QCOMPARE(asked, (std::vector<std::pair<std::string, std::uint16_t>>{{"127.0.0.1", server.port()}}));
        const Recording r = server.wait_for([](const Recording& now) { return now.closed_connections == 1; });
        QVERIFY(r.answers.empty());
        QVERIFY(!link.queue_event("log", "I|dropped"));
    }

    // The same through the kernel's tables, against a listener that really is another user's.
    void theKernelTablesTellAnotherUsersListener() {
        // It sends a greeting that would be accepted, so the owner alone can be the reason for the
        // refusal. Port 0 means it could not be set up, which skips the test.
        const testing_support::ForeignListener listener((prefix + " v1\n").c_str());
        if (listener.port() == 0) {
            QSKIP_WITHOUT_CAPABILITY("only root can listen as another user");
        }
        DiagnosticsLink link;
        const auto outcome = link.attempt("localhost", std::to_string(listener.port()), {});
        QVERIFY(!outcome.connected);
        QCOMPARE(QString::fromStdString(outcome.error),
                 QStringLiteral("The diagnostics server on port %1 of this machine belongs to another user: "
                                "nothing is sent to it")
                     .arg(listener.port()));
        QCOMPARE(listener.bytes_received(), std::optional<std::uint64_t>(0));
    }

    void aRefusedConnectionTellsWhy() {
        std::uint16_t port = 0;
        {
            DiagnosticsServer closed(io.io_context(), {});
            port = closed.port();
        }
        DiagnosticsLink link;
        const auto outcome = link.attempt("127.0.0.1", std::to_string(port), {});
        QVERIFY(!outcome.connected);
        QCOMPARE(QString::fromStdString(outcome.error), "Connection refused");
    }

    void framesCarryTheirByteLengthAndNumberFromZero() {
        DiagnosticsServer server(io.io_context(), {});
        quorvel::Diagnostics diagnostics([] { return std::int64_t(1700000000000); });
        QVERIFY(diagnostics.link().attempt("localhost", port_of(server), {}).connected);
        // These take numbers 0 to 4, so the events after them sit at index 5 and up; with one
        // remote_config, one dns_cache_clear and four log lines that makes 11 frames.
        for (int i = 0; i < 5; ++i) {
            diagnostics.queueEvent("status", "started");
        }
        diagnostics.queueEvent("remote_config", R"({"a":"x|y"})");
        diagnostics.queueEvent("dns_cache_clear", "");
        diagnostics.write(quorvel::LogLevel::info, "Logged in");
        diagnostics.write(quorvel::LogLevel::warning, "Zürich | 東京");
        diagnostics.write(quorvel::LogLevel::notice, std::string("bad \xC3 byte"));
        diagnostics.write(static_cast<quorvel::LogLevel>(9), "odd level");
        const Recording r = server.wait_for([](const Recording& now) { return has_frames(now, 11); });
        QCOMPARE(r.frames.size(), 11U);
        for (std::size_t i = 0; i < r.frames.size(); ++i) {
            QCOMPARE(r.frames[i].sequence, i);
        }
        // The fields are length, time, number, kind and payload. The length equals the bytes from
        // the first bar on: 1 + 13 + 1 + 1 + 1 + 6 + 1 + 7 = 31. Bars inside a payload, as in the
        // next frame checked, arrive unescaped.
        QCOMPARE(r.frames[0].bytes, std::string("31|1700000000000|0|status|started"));
        QCOMPARE(r.frames[5].payload, std::string(R"({"a":"x|y"})"));
        QCOMPARE(r.frames[6].bytes, std::string("33|1700000000000|6|dns_cache_clear|"));
        QCOMPARE(r.frames[7].bytes, std::string("32|1700000000000|7|log|I|Logged in"));
        // 39 bytes for 34 characters: ü takes 2, each ideograph 3.
        QCOMPARE(r.frames[8].bytes, std::string("39|1700000000000|8|log|W|Zürich | 東京"));
        // A lone C3 begins a two-byte character that never comes, so it is replaced by U+FFFD,
        // which is EF BF BD in UTF-8.
        QCOMPARE(r.frames[9].payload, std::string("N|bad \xEF\xBF\xBD byte"));
        QCOMPARE(r.frames[10].payload, std::string("?|odd level"));
        QCOMPARE(r.bad_streams, 0U);
    }

    void aStalledServerCostsFramesAndLeavesAGap() {
        DiagnosticsServerOptions options;
        options.stall_after = 0;
        DiagnosticsServer server(io.io_context(), options);
        DiagnosticsLink link;
        QVERIFY(link.attempt("127.0.0.1", port_of(server), {}).connected);

        // Large frames fill the socket's buffers, then the queue, until one is turned away.
        const std::string filler(16 * 1024, 'f');
        std::vector<std::uint64_t> kept;
        std::uint64_t offered = 0;
        // offered is the number the next frame would carry. It also grows for the frame turned
        // away, because a dropped frame uses up its number: if 0 to 299 are kept and 300 is
        // refused, the next one kept is 301 at the earliest.
        for (bool dropped = false; !dropped; ++offered) {
            if (link.queue_event("log", "D|" + filler)) {
                kept.push_back(offered);
            } else {
                dropped = true;
            }
        }
        // However fast the send thread was, the queue never holds more than its limit.
        for (int i = 0; i < 600; ++i, ++offered) {
            if (link.queue_event("log", "I|line")) {
                kept.push_back(offered);
            }
            QVERIFY(link.waiting_frames() <= DiagnosticsLink::queue_limit);
        }
        QVERIFY(kept.size() < offered);

        // Resuming and then waiting for all kept frames lets the queue drain; offered sooner, the
        // last frame might be turned away like those before it.
        server.resume();
        (void)server.wait_for([&](const Recording& now) { return now.frames.size() >= kept.size(); });
        QVERIFY(link.queue_event("log", "I|after"));
        kept.push_back(offered);
        const Recording r =
            server.wait_for([&](const Recording& now) { return now.frames.size() >= kept.size(); });
        std::vector<std::uint64_t> received;
        for (const auto& frame : r.frames) {
            received.push_back(frame.sequence);
        }
        // Exactly the frames kept arrive, their numbers jumping where frames were dropped.
        QCOMPARE(received, kept);
        QCOMPARE(r.frames.back().payload, std::string("I|after"));
    }

    void closingWhileTheServerStallsNeitherHangsNorReports() {
        DiagnosticsServerOptions options;
        options.stall_after = 0;
        DiagnosticsServer server(io.io_context(), options);
        std::atomic<int> failures{0};
        {
            // The inner block destroys the link while frames are waiting and the send thread is
            // stuck in a write. The test ends only if that returns, and the count is read
            // afterwards so that a failure raised by the closing itself would show.
            DiagnosticsLink link({}, [&](const std::string&) { ++failures; });
            QVERIFY(link.attempt("127.0.0.1", port_of(server), {}).connected);
            // Until a frame is turned away the send thread may still be writing; then it is stuck.
            const std::string filler(16 * 1024, 'f');
            while (link.queue_event("log", "D|" + filler)) {
            }
        }
        QCOMPARE(failures.load(), 0);
    }

    void aWriteFailureEndsTheLinkOnce() {
        DiagnosticsServerOptions options;
        options.close_after = 3;
        DiagnosticsServer server(io.io_context(), options);
        // Declared before the link, so it outlives the callback that refers to it, and atomic so
        // that the callback may come on another thread than the test's.
        std::atomic<int> failures{0};
        DiagnosticsLink link({}, [&](const std::string& description) {
            QVERIFY(!description.empty());
            ++failures;
        });
        QVERIFY(link.attempt("127.0.0.1", port_of(server), {}).connected);
        // Writes go on succeeding until the closed connection's reset comes back.
        QTRY_VERIFY_WITH_TIMEOUT((link.queue_event("log", "I|line"), failures > 0), 60000);
        QVERIFY(!link.connected());
        QVERIFY(!link.queue_event("log", "I|after the failure"));
        QCOMPARE(link.waiting_frames(), 0U);
        // Read after another refused frame, so a report for each frame lost would show.
        QCOMPARE(failures.load(), 1);
        const Recording r = server.wait_for([](const Recording& now) { return now.closed_connections == 1; });
        QCOMPARE(r.frames.size(), 3U);
    }
};

// No boxes are opened at this level, so no GUI application is needed.
QTEST_GUILESS_MAIN(DiagnosticsLinkTest)
#include "tst_diagnostics_link.moc"

/*
 * Pings UDP responders bound to port 53 of loopback addresses and compares the signals of a
 * DnsPinger with exact expected lists. Each test slot hands a body to in_private_network, which
 * turns the outcome into text: none for a pass, a description for a failure, "skip" when the
 * network could not be made. Inside a body a Responder builds replies from the bytes of the query
 * it received, while a Recorder keeps the signals in arrival order. Pinger and responders share
 * one event loop, so a body has to wait in qWaitFor or qWait for datagrams to be handled.
 */
#include "client/ping/dns_pinger.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::DnsPinger;

namespace {

const QHostAddress first_server("127.0.0.1");
const QHostAddress second_server("127.0.0.3");

// The signals of one pinger in arrival order: "success", "failed <code>",
// "dnsReply <server> <records>", "replyReceived <records>".
struct Recorder {
    // The connections use `context` as their receiver, so they end with the recorder. Declared
    // after its pinger, the recorder is destroyed first, and no lambda can then write to a dead
    // `events`.
    explicit Recorder(DnsPinger& pinger) {
        QObject::connect(&pinger, &DnsPinger::success, &context,
                         [this](int) { events.push_back("success"); });
        QObject::connect(&pinger, &DnsPinger::failed, &context, [this](QAbstractSocket::SocketError ec) {
            events.push_back("failed " + std::to_string(static_cast<int>(ec)));
        });
        QObject::connect(&pinger, &DnsPinger::dnsReply, &context,
                         [this](const QHostAddress& server, bool records, int) {
                             events.push_back("dnsReply " + server.toString().toStdString() +
                                              (records ? " true" : " false"));
                         });
        QObject::connect(&pinger, &DnsPinger::replyReceived, &context, [this](uint16_t, bool records) {
            events.push_back(std::string("replyReceived ") + (records ? "true" : "false"));
        });
    }

    // Returns as soon as `count` events are there, so it cannot show that no further event
    // follows. A caller that cares has to wait a little longer and compare the whole list.
    bool wait_for(std::size_t count, int limit = 3000) {
        return QTest::qWaitFor([&] { return events.size() >= count; }, limit);
    }

    std::string joined() const {
        std::string text;
        for (const auto& e : events) {
            text += (text.empty() ? "" : ", ") + e;
        }
        return "[" + text + "]";
    }

    QObject context;
    std::vector<std::string> events;
};

// Built from the enum in the same form the Recorder uses for `failed`, so a timeout can be
// compared as plain text.
const std::string timed_out =
    "failed " + std::to_string(static_cast<int>(QAbstractSocket::SocketTimeoutError));

// A DNS server on port 53 of one address; `answer` sees each query it receives.
struct Responder {
    // Port 53 is a privileged port, so the bind can fail. The constructor just notes the result,
    // and each body has to check `ok` before it pings.
    explicit Responder(const QHostAddress& address) { ok = socket.bind(address, 53); }

    void listen(std::function<void(const QNetworkDatagram&)> on_query) {
        // Drops the previous handler first. answers_table calls listen() once per case with a
        // lambda that refers to that round's locals; a handler left connected would run with dead
        // references and answer twice.
        QObject::disconnect(&socket, nullptr, nullptr, nullptr);
        QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [this, on_query] {
            // One readyRead may stand for several datagrams, and Qt does not emit it again while
            // one is left unread, so the queue is emptied here.
            while (socket.hasPendingDatagrams()) {
                const auto query = socket.receiveDatagram();
                received.push_back(query.data());
                on_query(query);
            }
        });
    }

    void reply(const QNetworkDatagram& query, const QByteArray& data) {
        // Sent from the socket bound to port 53, so the reply comes from the very address and port
        // that were queried.
        socket.writeDatagram(data, query.senderAddress(), static_cast<quint16>(query.senderPort()));
    }

    QUdpSocket socket;
    bool ok = false;
    std::vector<QByteArray> received;
};

// Two bytes, high byte first as DNS wants them: 0x8180 gives 0x81, then 0x80.
QByteArray u16(int value) {
    return QByteArray(1, static_cast<char>(value >> 8)) + QByteArray(1, static_cast<char>(value & 0xFF));
}

// A response to `query` with its identifier and question; `flags` bytes 2-3, the counts of
// questions and answers, then `records` as they stand.
QByteArray response(const QByteArray& query, int flags, int answers, const QByteArray& records,
                    int questions = 1) {
    // The question is copied from byte 12, the end of the fixed DNS header. The counts are written
    // as given and not checked against the content: `questions` = 2 still carries a single
    // question, which the "two questions" case uses.
    return query.left(2) + u16(flags) + u16(questions) + u16(answers) + u16(0) + u16(0) + query.mid(12) +
           records;
}

QByteArray record(const QByteArray& owner, int type, const QByteArray& data, int record_class = 1) {
    // The length field is taken from `data`, so a record is consistent when it leaves here. Cases
    // that need a false length cut bytes off the result afterwards.
    return owner + u16(type) + u16(record_class) + QByteArray::fromHex("00000e10") +
           u16(static_cast<int>(data.size())) + data;
}

// The two top bits mark a compression pointer and the other fourteen hold an offset, here 12,
// where the copied question's name begins.
const QByteArray to_question = QByteArray::fromHex("c00c");
// The answer's question starts at 12 and is "a.bc", its second label at 14; the first record
// starts at 22 and its data, the alias "wwww.bc", at 34 (0x22).
const QByteArray cname_data = QByteArray::fromHex("0477777777c00e");

std::string in_private_network(const std::function<std::string()>& body,
                               std::chrono::seconds limit = testing_support::private_network_child_limit) {
    // No value means that the network could not be made. That shares one string with the failure
    // texts, so a body must not return "skip" itself.
    const auto failure = testing_support::run_in_private_network(client_test::current_test(), body, limit);
    return failure ? *failure : "skip";
}

// What one answer to a single call gives, with reportReplies set unless said otherwise.
struct AnswerCase {
    const char* name;
    // A function rather than fixed bytes, because a valid reply has to repeat the identifier and
    // question of a query that is known only once it arrives.
    std::function<QByteArray(const QByteArray& query)> answer;
    // The complete list in order; its size is also the number of events to wait for.
    std::vector<std::string> events;
    bool report = true;
    // An 11-byte datagram goes first, in the same burst.
    bool short_first = false;
    // Sent from another port of the server's address, as any user of that machine may.
    bool from_another_port = false;
};

// Runs every case against one server with a fresh pinger and collects the failures, so that one
// bad case does not hide the others.
std::string answers_table() {
    Responder server(first_server);
    if (!server.ok) {
        return "cannot bind 127.0.0.1:53\n";
    }
    const std::string replied_false = "dnsReply 127.0.0.1 false";
    const std::string replied_true = "dnsReply 127.0.0.1 true";
    // In the expected events, "true" means a usable address record was found. Any valid reply
    // counts as a success, even a name error, while a reply that does not belong to the query is
    // ignored until the call times out.
    const std::vector<AnswerCase> cases{
        {"name error without records",
         [](const QByteArray& q) { return response(q, 0x8183, 0, {}); },
         {"replyReceived false", "success", replied_false}},
        {"CNAME then A, compressed owners",
         [](const QByteArray& q) {
             // The alias comes first, and the address record's owner points at the alias name
             // inside the first record's data (offset 34). The address has to count although its
             // owner is not the name asked for.
             return response(q, 0x8180, 2,
                             record(to_question, 5, cname_data) +
                                 record(QByteArray::fromHex("c022"), 1, QByteArray::fromHex("c0000201")));
         },
         {"replyReceived true", "success", replied_true}},
        {"AAAA of 15 bytes",
         [](const QByteArray& q) {
             // The record is well formed and its length field says 15, but an IPv6 address takes
             // 16 bytes, so it must not count as an address.
             return response(q, 0x8180, 1, record(to_question, 28, QByteArray(15, '\1')));
         },
         {"replyReceived false", "success", replied_false}},
        {"AAAA of 16 bytes",
         [](const QByteArray& q) {
             return response(q, 0x8180, 1, record(to_question, 28, QByteArray(16, '\1')));
         },
         {"replyReceived true", "success", replied_true}},
        {"A of class CH",
         [](const QByteArray& q) {
             return response(q, 0x8180, 1, record(to_question, 1, QByteArray(4, '\1'), 3));
         },
         {"replyReceived false", "success", replied_false}},
        {"A whose data runs past the end",
         [](const QByteArray& q) {
             // The length field still says 4 while three bytes are left, so reading the whole
             // address would run past the datagram.
             return response(q, 0x8180, 1, record(to_question, 1, QByteArray(4, '\1')).chopped(1));
         },
         {"replyReceived false", "success", replied_false}},
        {"A, then a record cut short",
         [](const QByteArray& q) {
             // The header announces two records, but the second stops after its owner. The address
             // found before the cut still counts.
             return response(q, 0x8180, 2, record(to_question, 1, QByteArray(4, '\1')) + to_question);
         },
         {"replyReceived true", "success", replied_true}},
        {"records not examined without reportReplies",
         [](const QByteArray& q) {
             // The same record gives "true" when reportReplies is set. Here it is reported as
             // false, and no dnsReply follows.
             return response(q, 0x8180, 1, record(to_question, 1, QByteArray(4, '\1')));
         },
         {"replyReceived false", "success"},
         false},
        {"11 bytes", [](const QByteArray& q) { return response(q, 0x8180, 0, {}).left(11); }, {timed_out}},
        {"11 bytes, then the answer",
         [](const QByteArray& q) { return response(q, 0x8183, 0, {}); },
         {"replyReceived false", "success", replied_false},
         true,
         true},
        {"query flag", [](const QByteArray& q) { return response(q, 0x0100, 0, {}); }, {timed_out}},
        {"opcode 2", [](const QByteArray& q) { return response(q, 0x9180, 0, {}); }, {timed_out}},
        {"two questions", [](const QByteArray& q) { return response(q, 0x8180, 0, {}, 2); }, {timed_out}},
        {"another identifier",
         [](const QByteArray& q) {
             QByteArray r = response(q, 0x8180, 0, {});
             // Flipping the lowest bit of the second byte gives an identifier that is certain to
             // differ, by exactly one.
             r[1] = static_cast<char>(r[1] ^ 1);
             return r;
         },
         {timed_out}},
        {"another port of the server's address",
         [](const QByteArray& q) { return response(q, 0x8180, 0, {}); },
         {timed_out},
         true,
         false,
         true},
    };
    QUdpSocket stranger;
    // Port 0 lets the system pick a free port, so a datagram from here has the right address but
    // the wrong source port.
    if (!stranger.bind(first_server, 0)) {
        return "cannot bind a second port of 127.0.0.1\n";
    }
    std::string failures;
    for (const AnswerCase& c : cases) {
        DnsPinger pinger;
        pinger.queryName = QStringLiteral("a.bc");
        pinger.reportReplies = c.report;
        Recorder recorder(pinger);
        server.received.clear();
        server.listen([&](const QNetworkDatagram& query) {
            if (c.short_first) {
                // Eleven bytes is one short of a DNS header. The pinger has to skip it and still
                // take the full answer behind it.
                server.reply(query, c.answer(query.data()).left(11));
            }
            if (c.from_another_port) {
                stranger.writeDatagram(c.answer(query.data()), query.senderAddress(),
                                       static_cast<quint16>(query.senderPort()));
            } else {
                server.reply(query, c.answer(query.data()));
            }
        });
        pinger.ping(first_server, 300ms);
        recorder.wait_for(c.events.size(), 2000);
        // Gives a surplus signal 50 ms to show up after a success. A case that ends in a timeout
        // has already waited out its 300 ms.
        QTest::qWait(c.events.back() == timed_out ? 0 : 50);
        if (recorder.events != c.events) {
            failures += std::string(c.name) + ": " + recorder.joined() + "\n";
        }
        // Identifier, recursion desired, one question: "a.bc", type A, class IN.
        if (server.received.size() != 1 ||
            server.received[0].mid(2).toHex() != "0100000100000000000001610262630000010001") {
            failures += std::string(c.name) + ": query " +
                        (server.received.empty() ? "missing" : server.received[0].toHex().toStdString()) +
                        "\n";
        }
    }
    return failures;
}

// Checks that a reply is matched by the server it comes from as well as by its identifier. The
// first server stays silent, so its call must end in a timeout even though the second server sends
// that call's identifier.
std::string overlapping_calls_to_two_servers() {
    Responder first(first_server);
    Responder second(second_server);
    if (!first.ok || !second.ok) {
        return "cannot bind port 53\n";
    }
    QByteArray query_to_first;
    first.listen([&](const QNetworkDatagram& query) { query_to_first = query.data(); });
    // The second server first answers with the first call's identifier, then its own call.
    second.listen([&](const QNetworkDatagram& query) {
        if (query_to_first.isEmpty()) {
            return;
        }
        second.reply(query, response(query_to_first, 0x8180, 0, {}));
        // This reply carries an address and the one before it does not, so "replyReceived true"
        // shows which of the two was accepted.
        second.reply(query, response(query.data(), 0x8180, 1, record(to_question, 1, QByteArray(4, '\1'))));
    });
    DnsPinger pinger;
    pinger.reportReplies = true;
    Recorder recorder(pinger);
    pinger.ping(first_server, 400ms);
    (void)QTest::qWaitFor([&] { return !query_to_first.isEmpty(); }, 1000);
    // Starts after the first query has arrived, so both calls are open and the second server knows
    // the identifier to repeat.
    pinger.ping(second_server, 400ms);
    recorder.wait_for(4, 2000);
    const std::vector<std::string> expected{"replyReceived true", "success", "dnsReply 127.0.0.3 true",
                                            timed_out};
    return recorder.events == expected ? "" : "overlapping calls: " + recorder.joined() + "\n";
}

// The identifier has 16 bits, so call 65537 has to use the same one as call 1. The first and last
// calls reach the server, which lets the test compare their queries.
std::string identifiers_repeat_after_65536_calls() {
    Responder server(first_server);
    if (!server.ok) {
        return "cannot bind 127.0.0.1:53\n";
    }
    server.listen(
        [&](const QNetworkDatagram& query) { server.reply(query, response(query.data(), 0x8180, 0, {})); });
    DnsPinger pinger;
    std::size_t failures_seen = 0;
    std::size_t successes = 0;
    QObject::connect(&pinger, &DnsPinger::failed, [&] { ++failures_seen; });
    QObject::connect(&pinger, &DnsPinger::success, [&] { ++successes; });
    pinger.ping(first_server, 2000ms);
    (void)QTest::qWaitFor([&] { return successes == 1; }, 2000);
    // The calls between go where nobody listens and end at once.
    const QHostAddress nobody("127.0.0.5");
    // Starts at 1 because one call is already made: 1 + 65535 uses up all 65536 identifiers.
    for (int call = 1; call < 65536; ++call) {
        pinger.ping(nobody, 0ms);
    }
    // Each call is a socket's round of the event loop: on a loaded machine with the sanitizers
    // that is minutes, not seconds.
    (void)QTest::qWaitFor([&] { return failures_seen == 65535; }, 120000);
    pinger.ping(first_server, 2000ms);
    (void)QTest::qWaitFor([&] { return successes == 2; }, 2000);
    std::string failure;
    if (server.received.size() != 2 || server.received[0].left(2) != server.received[1].left(2)) {
        failure += "identifiers: " + std::to_string(server.received.size()) + " queries";
        for (const auto& query : server.received) {
            failure += " " + query.left(2).toHex().toStdString();
        }
        failure += "\n";
    }
    // Each call must end exactly once: two answered, 65535 failed.
    if (successes != 2 || failures_seen != 65535) {
        failure += "identifiers: " + std::to_string(successes) + " successes, " +
                   std::to_string(failures_seen) + " failures\n";
    }
    return failure;
}

} // namespace

class DnsPingerTest : public QObject {
    Q_OBJECT

private slots:
    void answers() {
        const auto failure = in_private_network(answers_table);
        if (failure == "skip") {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        // Comparing texts instead of a flag puts every collected failure line into the test
        // output.
        QCOMPARE(QString::fromStdString(failure), QString());
    }

    void overlappingCallsToTwoServers() {
        const auto failure = in_private_network(overlapping_calls_to_two_servers);
        if (failure == "skip") {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(failure), QString());
    }

    void identifiersRepeatAfter65536Calls() {
        const auto failure =
            in_private_network(identifiers_repeat_after_65536_calls, std::chrono::seconds{600});
        if (failure == "skip") {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(failure), QString());
    }
};

QTEST_GUILESS_MAIN(DnsPingerTest)
#include "tst_dns_pinger.moc"

/*
 * Checks IcmpPinger by the Qt signals it emits, once with a scripted backend and otherwise inside
 * a private network where test responders answer the echoes. A scenario starts a ping, takes the
 * request from a responder, plays the answer and compares the recorded signals with the expected
 * ones. Scenarios return their failures as text, an empty string meaning success, and the slot
 * that started the private network compares the joined text at the end. They share the responders,
 * the captured log and the kernel settings, so their order matters.
 */
#include "client/app/log.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/ping_io_thread.h"
#include "platform/fakes/fake_icmp_echo.h"
#include "platform/icmp_packet.h"
#include "testing/icmp_responder.h"
#include "testing/io_thread.h"
#include "testing/private_network.h"
#include "testing/process_descriptors.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>
#include <boost/asio/ip/address.hpp>

#include <functional>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

using namespace std::chrono_literals;
using quorvel::IcmpEchoReply;
using quorvel::IcmpPinger;
using Request = testing_support::IcmpResponder::Request;
using Status = platform::IcmpEchoStatus;

namespace {

// The order in which one pinger's signals arrived, as "echo", "success" or "failed <code>".
struct Recorder {
    // All three connections use context as their receiver, so the lambdas run in the thread that
    // made the recorder and the vectors need no lock. The connections end with the recorder or
    // with the pinger, whichever goes first.
    explicit Recorder(IcmpPinger& pinger) {
        QObject::connect(&pinger, &IcmpPinger::echoSendCompleted, &context,
                         [this](const IcmpEchoReply& reply) {
                             events.push_back("echo");
                             replies.push_back(reply);
                         });
        QObject::connect(&pinger, &IcmpPinger::success, &context,
                         [this](int) { events.push_back("success"); });
        QObject::connect(&pinger, &IcmpPinger::failed, &context, [this](QAbstractSocket::SocketError ec) {
            events.push_back("failed " + std::to_string(static_cast<int>(ec)));
        });
    }

    // Runs the event loop until count events are there or the limit passes. Events recorded inside
    // ping satisfy it at once, and a surplus satisfies it too, so callers compare the whole list
    // afterwards.
    bool wait_for(std::size_t count, std::chrono::milliseconds limit = 3000ms) {
        return QTest::qWaitFor([&] { return events.size() >= count; }, static_cast<int>(limit.count()));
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
    std::vector<IcmpEchoReply> replies;
};

std::string failed(QAbstractSocket::SocketError ec) {
    return "failed " + std::to_string(static_cast<int>(ec));
}

// Takes the arguments by value, as argv needs writable pointers into strings that live through the
// spawn. The first argument must be a path, because posix_spawn does not search PATH, and the
// failure text reads arguments[3] and arguments[4], so a command needs five entries or more.
// Success is the empty string.
std::string run_network_command(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), nullptr) != 0) {
        return "cannot start " + arguments[0];
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ""
                                                         : "failed: " + arguments[3] + " " + arguments[4];
}

boost::asio::ip::address asio_address(const char* text) {
    return boost::asio::ip::make_address(text);
}

// Everything below runs inside a private network whose far end the responders play.
struct Network {
    testing_support::IcmpResponder v4{false};
    testing_support::IcmpResponder v6{true};

    testing_support::IcmpResponder& responder(const QHostAddress& to) {
        return to.protocol() == QAbstractSocket::IPv6Protocol ? v6 : v4;
    }
};

struct Case {
    const char* name;
    QHostAddress address;
    std::chrono::milliseconds timeout;
    std::uint8_t ttl;
    // Plays the far end for the request, when one is sent.
    std::function<void(testing_support::IcmpResponder&, const Request&)> answer;
    // The complete list in order, with at least one entry, because run_case reads its last one. A
    // single entry other than "echo" also demands that the failure is reported before ping
    // returns.
    std::vector<std::string> events;
    // When set: the reply's answering address.
    std::optional<QHostAddress> from;
};

std::string run_case(Network& network, const Case& c) {
    IcmpPinger pinger;
    pinger.ttl = c.ttl;
    Recorder recorder(pinger);
    QElapsedTimer clock;
    // Started before the ping, so that the reading cannot fall short of the time the pinger itself
    // has waited.
    clock.start();
    pinger.ping(c.address, c.timeout);
    // The event loop has not run since the call, so an event present here was emitted inside ping.
    const bool inside = !recorder.events.empty();
    std::string failure;
    auto& responder = network.responder(c.address);
    // An empty function means that no request is expected. The silence case passes a function that
    // does nothing instead, so its request must still arrive.
    if (c.answer) {
        const auto request = responder.next_request(2000ms);
        if (!request) {
            return std::string(c.name) + ": no request\n";
        }
        c.answer(responder, *request);
    }
    recorder.wait_for(c.events.size());
    // Anything arriving later than expected would be a second outcome.
    QTest::qWait(50);
    if (recorder.events != c.events) {
        failure += std::string(c.name) + ": signals " + recorder.joined() + "\n";
    }
    // True for the null address and the unreachable routes, whose only event is a failure;
    // {"echo", "success"} has two entries and is exempt.
    const bool reported_inside = c.events.size() == 1 && c.events[0] != "echo";
    if (reported_inside && !inside) {
        failure += std::string(c.name) + ": failure not reported inside ping\n";
    }
    if (!recorder.replies.empty()) {
        const auto& reply = recorder.replies.front();
        if (reply.request_ttl != c.ttl) {
            failure += std::string(c.name) + ": request ttl " + std::to_string(reply.request_ttl) + "\n";
        }
        // An unset from skips the check, while a set but null address, as in the silence case,
        // demands a reply without an answering address.
        if (c.from && reply.from != *c.from) {
            failure += std::string(c.name) + ": from " + reply.from.toString().toStdString() + "\n";
        }
        if (c.events.back() == failed(QAbstractSocket::SocketTimeoutError) &&
            (reply.status != Status::no_reply || clock.elapsed() < c.timeout.count())) {
            failure += std::string(c.name) + ": timed out after " + std::to_string(clock.elapsed()) + " ms\n";
        }
    }
    return failure;
}

std::string table(Network& network) {
    const auto reply = [](testing_support::IcmpResponder& r, const Request& q) { r.reply(q); };
    const auto time_exceeded = [](testing_support::IcmpResponder& r, const Request& q) {
        // The quoted request must show the time-to-live it was sent with.
        if (q.packet.size() > 8 && q.packet[8] == 1) {
            r.report_error(q, platform::icmp::time_exceeded_v4, 0, asio_address("10.9.0.1"));
        }
    };
    const std::vector<std::string> replied{"echo", "success"};
    const std::vector<Case> cases{
        {"127.0.0.1", QHostAddress("127.0.0.1"), 2000ms, 128, reply, replied, QHostAddress("127.0.0.1")},
        {"::1", QHostAddress("::1"), 2000ms, 128, reply, replied, QHostAddress("::1")},
        {"null address", QHostAddress(), 2000ms, 128, {}, {failed(QAbstractSocket::OperationError)}, {}},
        {"unreachable route",
         QHostAddress("198.51.100.7"),
         2000ms,
         128,
         {},
         {failed(QAbstractSocket::HostNotFoundError)},
         {}},
        {"unreachable IPv6 route",
         QHostAddress("2001:db8::7"),
         2000ms,
         128,
         {},
         {failed(QAbstractSocket::HostNotFoundError)},
         {}},
        {"silence",
         QHostAddress("127.0.0.1"),
         300ms,
         128,
         [](auto&, const Request&) {},
         {"echo", failed(QAbstractSocket::SocketTimeoutError)},
         QHostAddress()},
        {"ttl 1, time exceeded",
         QHostAddress("127.0.0.1"),
         2000ms,
         1,
         time_exceeded,
         {"echo", failed(QAbstractSocket::NetworkError)},
         QHostAddress("10.9.0.1")},
    };
    std::string failures;
    for (const auto& c : cases) {
        failures += run_case(network, c);
    }
    return failures;
}

// Two pings overlap in one pinger and the later request is answered first. The signals must follow
// the answers, not the calls.
std::string answers_in_reverse_order(Network& network) {
    IcmpPinger pinger;
    Recorder recorder(pinger);
    pinger.ping(QHostAddress("127.0.0.2"), 2000ms);
    pinger.ping(QHostAddress("127.0.0.3"), 2000ms);
    // The requests may come in either order: the check below compares with the destination each
    // request carries, not with the order of the calls.
    const auto first = network.v4.next_request(2000ms);
    const auto second = network.v4.next_request(2000ms);
    if (!first || !second) {
        return "reverse order: requests missing\n";
    }
    network.v4.reply(*second);
    // The second answer waits for the first pair of signals; with both under way at once their
    // order would prove nothing.
    recorder.wait_for(2);
    network.v4.reply(*first);
    recorder.wait_for(4);
    std::string failure;
    if (recorder.events != std::vector<std::string>{"echo", "success", "echo", "success"}) {
        failure += "reverse order: signals " + recorder.joined() + "\n";
    } else if (recorder.replies[0].from != QHostAddress(second->destination.to_string().c_str()) ||
               recorder.replies[1].from != QHostAddress(first->destination.to_string().c_str())) {
        failure += "reverse order: answers from " + recorder.replies[0].from.toString().toStdString() + ", " +
                   recorder.replies[1].from.toString().toStdString() + "\n";
    }
    return failure;
}

// Changes ttl from 77 to 5 between the call and its answer. Both the packet sent and the reply's
// request_ttl must still show 77, so a call in progress does not follow the member.
std::string ttl_is_copied_when_the_call_starts(Network& network) {
    IcmpPinger pinger;
    Recorder recorder(pinger);
    pinger.ttl = 77;
    pinger.ping(QHostAddress("127.0.0.1"), 2000ms);
    pinger.ttl = 5;
    const auto request = network.v4.next_request(2000ms);
    if (!request || request->packet.size() < 20) {
        return "ttl copy: no request\n";
    }
    network.v4.reply(*request);
    recorder.wait_for(2);
    std::string failure;
    if (request->packet[8] != 77) {
        failure += "ttl copy: the packet's TTL is " + std::to_string(request->packet[8]) + "\n";
    }
    if (recorder.replies.size() != 1 || recorder.replies[0].request_ttl != 77) {
        failure += "ttl copy: signals " + recorder.joined() + "\n";
    }
    return failure;
}

std::string deleted_pinger_is_silent_and_closes_its_socket(Network& network) {
    const std::size_t before = testing_support::open_descriptors();
    auto* pinger = new IcmpPinger;
    Recorder recorder(*pinger);
    // The time-out exceeds the waits that follow, at most 2000 + 200 + 2000 = 4200 ms, so the
    // descriptor cannot go away merely because the ping ended by itself.
    pinger->ping(QHostAddress("127.0.0.1"), 5000ms);
    const auto request = network.v4.next_request(2000ms);
    if (!request) {
        delete pinger;
        return "deleted pinger: no request\n";
    }
    const std::size_t during = testing_support::open_descriptors();
    delete pinger;
    // An answer arriving after the end must not reach anyone.
    network.v4.reply(*request);
    QTest::qWait(200);
    std::string failure;
    if (!recorder.events.empty()) {
        failure += "deleted pinger: signals " + recorder.joined() + "\n";
    }
    // Without a descriptor held during the call, the return to the old count below would prove
    // nothing.
    if (during <= before) {
        failure += "deleted pinger: the call held no descriptor\n";
    }
    // Polls for up to two seconds, so a socket that is closed only after delete has returned still
    // counts as closed.
    if (!QTest::qWaitFor([&] { return testing_support::open_descriptors() == before; }, 2000)) {
        failure += "deleted pinger: " + std::to_string(testing_support::open_descriptors()) +
                   " descriptors open, " + std::to_string(before) + " before the call\n";
    }
    return failure;
}

// The range "1 0" is empty, as its lower bound exceeds the upper, so no group may open a datagram
// ICMP socket. The setting is not restored, and a scenario run after this one would meet it as
// well.
std::string refused_sockets_are_reported(client_test::CapturedLog& log) {
    if (auto failure = testing_support::set_private_network_sysctl("net/ipv4/ping_group_range", "1 0");
        !failure.empty()) {
        return failure + "\n";
    }
    IcmpPinger pinger(
        platform::make_system_icmp_echo(quorvel::ping_executor(), platform::IcmpSocketKind::datagram),
        quorvel::ping_executor());
    Recorder recorder(pinger);
    (void)log.taken();
    pinger.ping(QHostAddress("127.0.0.1"), 1000ms);
    std::string failure;
    // No wait precedes the check: the failure must be emitted before ping returns.
    if (recorder.events != std::vector{failed(QAbstractSocket::OperationError)}) {
        failure += "refused sockets: signals " + recorder.joined() + "\n";
    }
    const auto lines = log.taken();
    if (lines.size() != 1 || lines[0].first != quorvel::LogLevel::error ||
        lines[0].second.find("net.ipv4.ping_group_range") == std::string::npos) {
        failure += "refused sockets: " + std::to_string(lines.size()) + " log lines" +
                   (lines.empty() ? "" : ", first: " + lines[0].second) + "\n";
    }
    return failure;
}

std::string run_in_namespace() {
    // The wide range lets any group open datagram ICMP sockets, and the two ignore settings keep
    // the kernel from answering echoes itself, so that the responders alone decide what comes
    // back.
    for (const auto& [name, value] :
         {std::pair{"net/ipv4/ping_group_range", "0 2147483647"},
          std::pair{"net/ipv4/icmp_echo_ignore_all", "1"}, std::pair{"net/ipv6/icmp/echo_ignore_all", "1"}}) {
        if (auto failure = testing_support::set_private_network_sysctl(name, value); !failure.empty()) {
            return failure;
        }
    }
    // The unreachable routes make sends to these prefixes fail without a responder, and the extra
    // address on lo is the one from which the time-exceeded error is reported.
    for (const auto& command :
         {std::vector<std::string>{"/bin/ip", "route", "add", "unreachable", "198.51.100.0/24"},
          std::vector<std::string>{"/bin/ip", "-6", "route", "add", "unreachable", "2001:db8::/32"},
          std::vector<std::string>{"/bin/ip", "address", "add", "10.9.0.1/32", "dev", "lo"}}) {
        if (auto failure = run_network_command(command); !failure.empty()) {
            return failure;
        }
    }
    auto log = std::make_shared<client_test::CapturedLog>();
    quorvel::Log::create()->add_writer(log);
    Network network;
    // In this order: the first calls start the ping layer's thread, whose descriptors the count
    // of the deleted pinger's must not see appear, and the last forbids datagram sockets.
    std::string failures = table(network);
    failures += answers_in_reverse_order(network);
    failures += ttl_is_copied_when_the_call_starts(network);
    failures += deleted_pinger_is_silent_and_closes_its_socket(network);
    failures += refused_sockets_are_reported(*log);
    return failures;
}

} // namespace

class IcmpPingerTest : public QObject {
    Q_OBJECT

private slots:
    // Without a namespace: the backend's answer reaches the signals as it is.
    void scriptedBackend() {
        // Declared first and so destroyed last, after the pinger that uses its executor.
        testing_support::IoThread io;
        auto fake = std::make_shared<platform::FakeIcmpEcho>(io.io_context().get_executor());
        platform::FakeIcmpEcho::Outcome exceeded;
        exceeded.result = {Status::time_exceeded, 3ms, {}, asio_address("10.9.0.1"), 11, 0};
        fake->script(asio_address("192.0.2.9"), exceeded);
        IcmpPinger pinger(fake, io.io_context().get_executor());
        pinger.ttl = 1;
        Recorder recorder(pinger);
        pinger.ping(QHostAddress("192.0.2.9"), 500ms);
        QVERIFY(recorder.wait_for(2));
        QCOMPARE(recorder.joined(), "[echo, " + failed(QAbstractSocket::NetworkError) + "]");
        QCOMPARE(recorder.replies[0].from, QHostAddress("10.9.0.1"));
        QCOMPARE(recorder.replies[0].request_ttl, std::uint8_t{1});
        const auto sent = fake->sent();
        QCOMPARE(sent.size(), std::size_t{1});
        QCOMPARE(sent[0].hop_limit, std::optional<std::uint8_t>{1});
        QCOMPARE(sent[0].timeout, 500ms);
        // The letters run from a to w and start again: 23 + 9 = 32 bytes.
        QCOMPARE(std::string(sent[0].payload.begin(), sent[0].payload.end()),
                 std::string("abcdefghijklmnopqrstuvwabcdefghi"));
    }

    void inPrivateNetwork() {
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), run_in_namespace);
        // No result means that the namespace could not be made, which skips the test; a text is
        // the scenarios' verdict.
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

QTEST_GUILESS_MAIN(IcmpPingerTest)
#include "tst_icmp_pinger.moc"

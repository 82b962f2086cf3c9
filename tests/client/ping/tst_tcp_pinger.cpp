#include "client/app/log.h"
#include "client/ping/tcp_pinger.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using quorvel::TcpPinger;

namespace {

std::string tcp_pinger_failed(QAbstractSocket::SocketError ec) {
    return "failed " + std::to_string(static_cast<int>(ec));
}

// The order of one pinger's signals: "port <n>", "success" or "failed <code>".
struct TcpPingerRecorder {
    explicit TcpPingerRecorder(TcpPinger& pinger) {
        QObject::connect(&pinger, &TcpPinger::openPortFound, &context,
                         [this](uint16_t port) { events.push_back("port " + std::to_string(port)); });
        QObject::connect(&pinger, &TcpPinger::success, &context,
                         [this](int) { events.push_back("success"); });
        QObject::connect(&pinger, &TcpPinger::failed, &context, [this](QAbstractSocket::SocketError ec) {
            events.push_back(tcp_pinger_failed(ec));
        });
    }

    std::string joined() const {
        std::string text;
        for (const auto& e : events) {
            text += (text.empty() ? "" : ", ") + e;
        }
        return "[" + text + "]";
    }

    // Waits for `count` events, then a little longer so that a second outcome would show.
    std::string expect(const char* name, const std::vector<std::string>& expected) {
        (void)QTest::qWaitFor([&] { return events.size() >= expected.size(); }, 5000);
        QTest::qWait(100);
        return events == expected ? "" : std::string(name) + ": signals " + joined() + "\n";
    }

    QObject context;
    std::vector<std::string> events;
};

// A port that accepts connections and counts them.
struct OpenPort {
    explicit OpenPort(std::uint16_t port) {
        ok = server.listen(QHostAddress::LocalHost, port);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (auto* socket = server.nextPendingConnection()) {
                ++accepted;
                socket->deleteLater();
            }
        });
    }
    QTcpServer server;
    bool ok = false;
    int accepted = 0;
};

// A port that silently drops new connections: a listener whose accept queue is full, so the
// system ignores further SYNs instead of answering them.
class DroppingPort {
public:
    explicit DroppingPort(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto* any = reinterpret_cast<const sockaddr*>(&address);
        // Earlier listeners' connections may linger on the port.
        const int reuse = 1;
        ok = listener >= 0 && filler >= 0 &&
             ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == 0 &&
             ::bind(listener, any, sizeof address) == 0 && ::listen(listener, 0) == 0 &&
             ::connect(filler, any, sizeof address) == 0;
    }
    ~DroppingPort() {
        for (const int fd : {listener, filler}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    DroppingPort(const DroppingPort&) = delete;
    DroppingPort& operator=(const DroppingPort&) = delete;

    bool ok = false;

private:
    int listener = -1;
    int filler = -1;
};

const QHostAddress host(QHostAddress::LocalHost);

std::string accepts(const std::map<std::uint16_t, std::unique_ptr<OpenPort>>& open) {
    std::string text;
    for (const auto& [port, listener] : open) {
        text += " " + std::to_string(port) + ":" + std::to_string(listener->accepted);
    }
    return text;
}

std::map<std::uint16_t, std::unique_ptr<OpenPort>> open_all() {
    std::map<std::uint16_t, std::unique_ptr<OpenPort>> open;
    for (const std::uint16_t port : {80, 443, 853}) {
        open[port] = std::make_unique<OpenPort>(port);
    }
    return open;
}

// Port 0 with only 443 open: the port is found and kept; setPort(0) makes the pinger look again.
std::string port_discovery(client_test::CapturedLog& log) {
    TcpPinger pinger;
    TcpPingerRecorder recorder(pinger);
    std::string failure;
    {
        DroppingPort p80(80);
        DroppingPort p853(853);
        OpenPort p443(443);
        if (!p80.ok || !p853.ok || !p443.ok) {
            return "only 443: cannot set up the ports\n";
        }
        (void)log.taken_texts();
        pinger.ping(host, 3000ms);
        failure += recorder.expect("only 443", {"port 443", "success"});
        const auto lines = log.taken_texts();
        if (lines != std::vector<std::string>{"[TcpPing] host 127.0.0.1, port found: 443"}) {
            failure += "only 443: " + std::to_string(lines.size()) + " log lines" +
                       (lines.empty() ? "" : ", first: " + lines[0]) + "\n";
        }
        if (p443.accepted != 1) {
            failure += "only 443: " + std::to_string(p443.accepted) + " accepts on 443\n";
        }
    }

    // Every port accepts from here on, so a probe of 80 or 853 would show in their counts.
    auto open = open_all();
    recorder.events.clear();
    pinger.ping(host, 3000ms);
    failure += recorder.expect("443 kept", {"success"});
    QTest::qWait(200);
    if (open[80]->accepted != 0 || open[443]->accepted != 1 || open[853]->accepted != 0) {
        failure += "443 kept: accepts" + accepts(open) + "\n";
    }

    pinger.setPort(0);
    recorder.events.clear();
    pinger.ping(host, 3000ms);
    (void)QTest::qWaitFor([&] { return recorder.events.size() >= 2; }, 3000);
    if (recorder.events.size() != 2 || recorder.events[1] != "success" ||
        recorder.events[0].rfind("port ", 0) != 0) {
        failure += "setPort(0): signals " + recorder.joined() + "\n";
    }
    if (!QTest::qWaitFor([&] { return open[80]->accepted == 1 && open[853]->accepted == 1; }, 2000) ||
        open[443]->accepted != 2) {
        failure += "setPort(0): accepts" + accepts(open) + "\n";
    }
    return failure;
}

// The refusal of 80 comes before 443 can connect (443 drops the first SYN and accepts the
// system's retry once the refusal is in), so the call fails, and 443's late connect is silent.
std::string refusal_first() {
    TcpPinger pinger;
    TcpPingerRecorder recorder(pinger);
    auto p443 = std::make_unique<DroppingPort>(443);
    DroppingPort p853(853);
    if (!p443->ok || !p853.ok) {
        return "refusal: cannot set up the ports\n";
    }
    pinger.ping(host, 5000ms);
    (void)QTest::qWaitFor([&] { return !recorder.events.empty(); }, 1000);
    p443.reset();
    OpenPort open443(443);
    if (!open443.ok) {
        return "refusal: cannot reopen 443\n";
    }
    auto failure = recorder.expect("refusal", {tcp_pinger_failed(QAbstractSocket::ConnectionRefusedError)});
    // The system retries a SYN after a second: long enough for a late connect to show.
    QTest::qWait(1500);
    if (recorder.events.size() != 1) {
        failure += "refusal: later signals " + recorder.joined() + "\n";
    }
    return failure;
}

// Events of a decided call reach the pinger before the tracker's deletion: an error, a second
// connect and the timer all stay silent.
std::string events_after_the_decision() {
    TcpPinger pinger;
    TcpPingerRecorder recorder(pinger);
    DroppingPort p80(80);
    DroppingPort p853(853);
    OpenPort p443(443);
    if (!p80.ok || !p853.ok || !p443.ok) {
        return "after decision: cannot set up the ports\n";
    }
    int others = 0;
    QObject::connect(&pinger, &TcpPinger::success, &recorder.context, [&] {
        for (auto* socket : pinger.findChildren<QTcpSocket*>()) {
            if (socket->state() != QAbstractSocket::ConnectedState) {
                ++others;
                emit socket->errorOccurred(QAbstractSocket::NetworkError);
                emit socket->connected();
            }
        }
    });
    pinger.ping(host, 300ms);
    auto failure = recorder.expect("after decision", {"port 443", "success"});
    QTest::qWait(500);
    if (others != 2 || recorder.events.size() != 2) {
        failure += "after decision: " + std::to_string(others) + " sockets still connecting, signals " +
                   recorder.joined() + "\n";
    }
    if (!pinger.findChildren<QTcpSocket*>().isEmpty()) {
        failure += "after decision: the call's sockets are still there\n";
    }
    return failure;
}

std::string zero_timeout() {
    TcpPinger pinger(8443, nullptr);
    TcpPingerRecorder recorder(pinger);
    DroppingPort dropping(8443);
    if (!dropping.ok) {
        return "zero timeout: cannot set up the port\n";
    }
    pinger.ping(host, 0ms);
    if (!recorder.events.empty()) {
        return "zero timeout: signals inside ping " + recorder.joined() + "\n";
    }
    QCoreApplication::processEvents();
    if (recorder.events != std::vector{tcp_pinger_failed(QAbstractSocket::SocketTimeoutError)}) {
        return "zero timeout: after one turn " + recorder.joined() + "\n";
    }
    return recorder.expect("zero timeout", {tcp_pinger_failed(QAbstractSocket::SocketTimeoutError)});
}

std::string tcp_pinger_run_in_namespace() {
    if (auto failure =
            testing_support::set_private_network_sysctl("net/ipv4/ip_unprivileged_port_start", "0");
        !failure.empty()) {
        return failure;
    }
    auto log = std::make_shared<client_test::CapturedLog>();
    quorvel::Log::create()->add_writer(log);
    std::string failures = port_discovery(*log);
    failures += refusal_first();
    failures += events_after_the_decision();
    failures += zero_timeout();
    return failures;
}

} // namespace

class TcpPingerTest : public QObject {
    Q_OBJECT

private slots:
    void inPrivateNetwork() {
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), tcp_pinger_run_in_namespace);
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

QTEST_GUILESS_MAIN(TcpPingerTest)
#include "tst_tcp_pinger.moc"

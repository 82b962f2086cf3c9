#include "client/app/log.h"
#include "client/ping/udp_pinger.h"
#include "testing/child_process.h"
#include "tests/client/app/test_support.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QUdpSocket>
#include <QtTest>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::UdpBridgePinger;
using quorvel::UdpPinger;

namespace {

std::string udp_pinger_failed(QAbstractSocket::SocketError ec) {
    return "failed " + std::to_string(static_cast<int>(ec));
}

const std::string timed_out = udp_pinger_failed(QAbstractSocket::SocketTimeoutError);

struct UdpPingerRecorder {
    explicit UdpPingerRecorder(UdpPinger& pinger) {
        QObject::connect(&pinger, &UdpPinger::success, &context,
                         [this](int) { events.push_back("success"); });
        QObject::connect(&pinger, &UdpPinger::failed, &context, [this](QAbstractSocket::SocketError ec) {
            events.push_back(udp_pinger_failed(ec));
        });
    }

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

// The far end on 127.0.0.2, scripted per test: `answer` sees each datagram the pinger sends
// and may reply from the right socket, from another port of the same address, or from 127.0.0.3
// on the right port.
struct Responder {
    Responder() {
        ok = main.bind(QHostAddress("127.0.0.2"), 0) && other_port.bind(QHostAddress("127.0.0.2"), 0) &&
             other_address.bind(QHostAddress("127.0.0.3"), main.localPort());
        QObject::connect(&main, &QUdpSocket::readyRead, &main, [this] {
            while (main.hasPendingDatagrams()) {
                const auto datagram = main.receiveDatagram();
                received.push_back(datagram.data());
                if (answer) {
                    answer(*this, datagram);
                }
            }
        });
    }

    void reply(QUdpSocket& from, const QNetworkDatagram& to, const QByteArray& data) {
        from.writeDatagram(data, to.senderAddress(), static_cast<quint16>(to.senderPort()));
    }

    std::uint16_t port() const { return main.localPort(); }

    QUdpSocket main;
    QUdpSocket other_port;
    QUdpSocket other_address;
    bool ok = false;
    std::function<void(Responder&, const QNetworkDatagram&)> answer;
    std::vector<QByteArray> received;
};

// The pong a relay server gives to `ping`.
QByteArray pong_of(QByteArray ping) {
    ping[7] = 0x02;
    return ping;
}

const QHostAddress udp_pinger_target("127.0.0.2");

} // namespace

class UdpPingerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        quorvel::Log::create()->add_writer(log);
        QVERIFY(responder.ok);
    }

    void init() {
        responder.answer = {};
        responder.received.clear();
        (void)log->taken_texts();
    }

    void answers_data() {
        QTest::addColumn<bool>("bridge");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("logLine");
        const auto success = QStringLiteral("success");
        const auto timeout = QString::fromStdString(timed_out);
        QTest::newRow("reply") << false << int(Answer::reply) << success << QString();
        QTest::newRow("right address, wrong port")
            << false << int(Answer::from_other_port) << timeout << QString();
        QTest::newRow("address no call went to")
            << false << int(Answer::from_other_address) << timeout << QString();
        QTest::newRow("stray datagram, then the reply")
            << false << int(Answer::stray_then_reply) << success << QString();
        QTest::newRow("pong") << true << int(Answer::pong) << success << QString();
        QTest::newRow("11-byte pong")
            << true << int(Answer::pong_11) << timeout << "[UdpPing] Length mismatch";
        QTest::newRow("13-byte pong")
            << true << int(Answer::pong_13) << timeout << "[UdpPing] Length mismatch";
        QTest::newRow("reflected ping")
            << true << int(Answer::reflected) << timeout << "[UdpPing] Not a valid pong message";
        QTest::newRow("pong of an earlier ping")
            << true << int(Answer::stale) << timeout << "[UdpPing] Invalid pong sequence: expected 1, got 0";
        QTest::newRow("pong from another port")
            << true << int(Answer::pong_from_other_port) << timeout << QString();
    }

    void answers() {
        QFETCH(bool, bridge);
        QFETCH(int, answer);
        QFETCH(QString, outcome);
        QFETCH(QString, logLine);
        std::unique_ptr<UdpPinger> pinger;
        if (bridge) {
            pinger = std::make_unique<UdpBridgePinger>(responder.port(), nullptr);
        } else {
            pinger = std::make_unique<UdpPinger>(responder.port(), nullptr);
            pinger->payload = "ping?";
        }
        responder.answer = [answer](Responder& r, const QNetworkDatagram& d) {
            switch (static_cast<Answer>(answer)) {
            case Answer::reply:
                r.reply(r.main, d, "pong!");
                break;
            case Answer::from_other_port:
                r.reply(r.other_port, d, "pong!");
                break;
            case Answer::from_other_address:
                r.reply(r.other_address, d, "pong!");
                break;
            case Answer::stray_then_reply:
                r.reply(r.other_port, d, "stray");
                r.reply(r.other_address, d, "stray");
                r.reply(r.main, d, "pong!");
                break;
            case Answer::pong:
                r.reply(r.main, d, pong_of(d.data()));
                break;
            case Answer::pong_11:
                r.reply(r.main, d, pong_of(d.data()).left(11));
                break;
            case Answer::pong_13:
                r.reply(r.main, d, pong_of(d.data()) + '\0');
                break;
            case Answer::reflected:
                r.reply(r.main, d, d.data());
                break;
            case Answer::stale: {
                auto pong = pong_of(d.data());
                pong[11] = static_cast<char>(pong[11] - 1);
                r.reply(r.main, d, pong);
                break;
            }
            case Answer::pong_from_other_port:
                r.reply(r.other_port, d, pong_of(d.data()));
                break;
            }
        };
        UdpPingerRecorder recorder(*pinger);
        pinger->ping(udp_pinger_target, 400ms);
        QVERIFY(recorder.wait_for(1));
        QTest::qWait(50);
        QCOMPARE(QString::fromStdString(recorder.joined()), "[" + outcome + "]");
        QCOMPARE(responder.received.size(), std::size_t{1});
        if (bridge) {
            const QByteArray ping("\x01\x08\x00\x00\x05\x01\x01\x01\x05\x1E\x01\x01", 12);
            QCOMPARE(responder.received[0].toHex(), ping.toHex());
        } else {
            QCOMPARE(responder.received[0], QByteArray("ping?"));
        }
        const auto lines = log->taken_texts();
        if (logLine.isEmpty()) {
            QVERIFY2(lines.empty(), lines.empty() ? "" : lines[0].c_str());
        } else {
            QCOMPARE(lines.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(lines[0]), logLine);
        }
    }

    // One reply for two calls to one target completes the older; the younger times out on its
    // own, later timer.
    void overlappingCalls() {
        UdpPinger pinger(responder.port(), nullptr);
        bool answered = false;
        responder.answer = [&](Responder& r, const QNetworkDatagram& d) {
            if (!std::exchange(answered, true)) {
                r.reply(r.main, d, "pong!");
            }
        };
        UdpPingerRecorder recorder(pinger);
        QElapsedTimer clock;
        clock.start();
        pinger.ping(udp_pinger_target, 300ms);
        pinger.ping(udp_pinger_target, 1000ms);
        QVERIFY(recorder.wait_for(2));
        QCOMPARE(QString::fromStdString(recorder.joined()),
                 QString::fromStdString("[success, " + timed_out + "]"));
        QVERIFY2(clock.elapsed() >= 900, "the older call timed out instead");
    }

    void emptyPayload() {
        UdpPinger pinger(responder.port(), nullptr);
        responder.answer = [](Responder& r, const QNetworkDatagram& d) { r.reply(r.main, d, {}); };
        UdpPingerRecorder recorder(pinger);
        pinger.ping(udp_pinger_target, 1000ms);
        QVERIFY(recorder.wait_for(1));
        QCOMPARE(QString::fromStdString(recorder.joined()), QString("[success]"));
        QCOMPARE(responder.received.size(), std::size_t{1});
        QCOMPARE(responder.received[0].size(), 0);
    }

    // The number goes 1 to 255, then 0: the pongs of 255 and of 0 are both accepted.
    void counterWraps() {
        UdpBridgePinger pinger(responder.port(), nullptr);
        UdpPingerRecorder recorder(pinger);
        // Unanswered, as the calls only move the counter on.
        for (int i = 1; i < 255; ++i) {
            pinger.ping(udp_pinger_target, 0ms);
        }
        QVERIFY(recorder.wait_for(254));
        QVERIFY(QTest::qWaitFor([&] { return responder.received.size() == 254; }, 3000));
        recorder.events.clear();
        responder.received.clear();
        responder.answer = [](Responder& r, const QNetworkDatagram& d) {
            r.reply(r.main, d, pong_of(d.data()));
        };
        pinger.ping(udp_pinger_target, 1000ms);
        QVERIFY(recorder.wait_for(1));
        pinger.ping(udp_pinger_target, 1000ms);
        QVERIFY(recorder.wait_for(2));
        QCOMPARE(QString::fromStdString(recorder.joined()), QString("[success, success]"));
        QCOMPARE(responder.received.size(), std::size_t{2});
        QCOMPARE(static_cast<std::uint8_t>(responder.received[0][11]), std::uint8_t{255});
        QCOMPARE(static_cast<std::uint8_t>(responder.received[1][11]), std::uint8_t{0});
        QVERIFY(log->taken_texts().empty());
    }

    // The relay stand-in answers the pings of both sides' layout, the wrapped number 0 included.
    void relayStandIn() {
        const auto udp_port = free_port<QUdpSocket>();
        const auto tcp_port = free_port<QTcpServer>();
        QVERIFY(udp_port != 0 && tcp_port != 0);
        testing_support::ChildProcess relay({QUORVEL_RELAY_PROGRAM, "--udp-port", std::to_string(udp_port),
                                             "--tcp-port", std::to_string(tcp_port), "--quiet"},
                                            {.quiet = true});
        QVERIFY(relay.started());
        UdpBridgePinger pinger(udp_port, nullptr);
        UdpPingerRecorder recorder(pinger);
        // Until the stand-in listens, its port is closed.
        bool up = false;
        for (int attempt = 0; attempt < 50 && !up; ++attempt) {
            recorder.events.clear();
            pinger.ping(udp_pinger_target, 200ms);
            QVERIFY(recorder.wait_for(1));
            up = recorder.events[0] == "success";
        }
        QVERIFY(up);
        recorder.events.clear();
        for (int i = 0; i < 256; ++i) {
            pinger.ping(udp_pinger_target, 1000ms);
            QVERIFY(recorder.wait_for(static_cast<std::size_t>(i) + 1));
            QVERIFY2(recorder.events.back() == "success",
                     ("ping " + std::to_string(i) + ": " + recorder.joined() + " " + log_text()).c_str());
        }
    }

private:
    enum class Answer {
        reply,
        from_other_port,
        from_other_address,
        stray_then_reply,
        pong,
        pong_11,
        pong_13,
        reflected,
        stale,
        pong_from_other_port
    };

    template <typename Socket>
    static std::uint16_t free_port() {
        Socket socket;
        if constexpr (std::is_same_v<Socket, QTcpServer>) {
            return socket.listen(udp_pinger_target, 0) ? socket.serverPort() : 0;
        } else {
            return socket.bind(udp_pinger_target, 0) ? socket.localPort() : 0;
        }
    }

    std::string log_text() {
        std::string text;
        for (const auto& line : log->taken_texts()) {
            text += line + "; ";
        }
        return text;
    }

    std::shared_ptr<client_test::CapturedLog> log = std::make_shared<client_test::CapturedLog>();
    Responder responder;
};

QTEST_GUILESS_MAIN(UdpPingerTest)
#include "tst_udp_pinger.moc"

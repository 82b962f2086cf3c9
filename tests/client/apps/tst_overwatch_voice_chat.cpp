#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/apps/overwatch.h"
#include "client/apps/sdp_reader.h"
#include "client/apps/sip_message.h"
#include "overwatch_support.h"
#include "tests/client/app/test_support.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using overwatch_test::ip;
using overwatch_test::make_app;
using overwatch_test::three_servers;
using quorvel::Overwatch;
using quorvel::ProxyConn;
using quorvel::SipMessage;
using quorvel::SipMethod;
using State = quorvel::Overwatch::VoiceChatSession::State;
using Verdict = quorvel::UdpPacketFilter::Verdict;

namespace {

constexpr const char* sip_server = "10.2.0.5";
constexpr const char* voice_server = "10.9.8.7";
constexpr std::uint32_t voice_address = (10u << 24) | (9u << 16) | (8u << 8) | 7u;

std::string invite(const std::string& call_id, const std::string& call_id_line = "") {
    return "INVITE sip:voice@chat.example SIP/2.0\r\n"
           "Via: SIP/2.0/UDP 192.168.1.5:50000\r\n" +
           (call_id_line.empty() ? "Call-ID: " + call_id : call_id_line) +
           "\r\n"
           "CSeq: 1 INVITE\r\n"
           "Content-Length: 0\r\n\r\n";
}

std::string bye(const std::string& call_id) {
    return "BYE sip:voice@chat.example SIP/2.0\r\nCall-ID: " + call_id + "\r\nCSeq: 2 BYE\r\n\r\n";
}

std::string sdp(const std::string& connection, const std::string& media) {
    return "v=0\r\no=- 1 1 IN IP4 10.9.0.1\r\ns=-\r\n" + connection + "\r\nt=0 0\r\n" + media + "\r\n";
}

const std::string good_sdp = sdp("c=IN IP4 10.9.8.7", "m=audio 4000 RTP/AVP 0 101");

std::string response(int status, const std::string& call_id, const std::string& body = "") {
    return "SIP/2.0 " + std::to_string(status) + " Reason\r\nCall-ID: " + call_id +
           "\r\nCSeq: 1 INVITE\r\nContent-Type: application/sdp\r\n\r\n" + body;
}

enum class Direction { out, in };

struct Datagram {
    Direction direction;
    std::uint16_t port;
    std::string payload;
    std::optional<Verdict> verdict;
    // A line the call must log; empty when any will do.
    std::string log;
    const char* remote = sip_server;
};

struct Endpoint {
    std::optional<std::uint32_t> address;
    std::optional<std::uint16_t> port;
};

struct Case {
    const char* name;
    std::vector<Datagram> datagrams;
    // The session "c1" afterwards; nothing when the table must not hold it.
    std::optional<State> state;
    Endpoint endpoint = {};
};

const std::optional<Verdict> pass = Verdict::pass;
const std::optional<Verdict> none = std::nullopt;

Datagram invite_c1() {
    return {Direction::out, 6250, invite("c1"), pass,
            "[Overwatch] [Call #c1] INVITE: Connection setup initiated"};
}

Datagram answer_c1(const std::string& body, const std::string& log) {
    return {Direction::in, 6250, response(200, "c1", body), pass, log};
}

const std::string registered = "[Overwatch] Registered RTP-session with 10.9.8.7:4000";

std::vector<Case> cases() {
    return {
        {"INVITE to another port", {{Direction::out, 5060, invite("c1"), none, ""}}, std::nullopt},
        {"INVITE to the SIP port", {invite_c1()}, State::invite_sent},
        {"first line logged",
         {{Direction::out, 6250, invite("c1"), pass,
           "[Overwatch] Outbound SIP-message: INVITE sip:voice@chat.example SIP/2.0"}},
         State::invite_sent},
        {"outbound response",
         {{Direction::out, 6250, response(200, "c1"), pass, "[Overwatch] Not a SIP-request, ignore"}},
         std::nullopt},
        {"inbound request",
         {{Direction::in, 6250, invite("c1"), pass, "[Overwatch] Not a SIP-response, ignore"}},
         std::nullopt},
        {"unlisted method",
         {{Direction::out, 6250, "FETCH sip:voice@chat.example SIP/2.0\r\nCall-ID: c1\r\n\r\n", none, ""}},
         std::nullopt},
        {"sips URI",
         {{Direction::out, 6250, "INVITE sips:voice@chat.example SIP/2.0\r\nCall-ID: c1\r\n\r\n", none, ""}},
         std::nullopt},
        {"status 70000",
         {invite_c1(), {Direction::in, 6250, response(70000, "c1"), none, ""}},
         State::invite_sent},
        {"not SIP at all", {{Direction::out, 6250, "\x80\x00\x12", none, ""}}, std::nullopt},
        {"lower-case header name",
         {{Direction::out, 6250, invite("", "call-id: c1"), pass,
           "[Overwatch] No Call-ID found in the SIP-message"}},
         std::nullopt},
        {"spaces around the Call-ID",
         {{Direction::out, 6250, invite("", "Call-ID  :   c1  "), pass,
           "[Overwatch] [Call #c1] INVITE: Connection setup initiated"}},
         State::invite_sent},
        {"duplicate INVITE",
         {invite_c1(),
          {Direction::out, 6250, invite("c1"), pass, "[Overwatch] [Call #c1] INVITE: Duplicate, ignore"}},
         State::invite_sent},
        {"200 for an unknown call",
         {{Direction::in, 6250, response(200, "c9", good_sdp), none,
           "[Overwatch] [Call #c9] No associated voice chat session found for inbound message"}},
         std::nullopt},
        {"accepted call",
         {invite_c1(), answer_c1(good_sdp, registered)},
         State::established,
         {voice_address, 4000}},
        {"second 200 learns nothing",
         {invite_c1(), answer_c1(good_sdp, registered),
          answer_c1(sdp("c=IN IP4 10.9.8.8", "m=audio 5000 RTP/AVP 0"), "")},
         State::established,
         {voice_address, 4000}},
        {"403 keeps the call",
         {invite_c1(),
          {Direction::in, 6250, response(403, "c1"), pass,
           "[Overwatch] [Call #c1] Ignore error 403 (access token already used)"}},
         State::invite_sent},
        {"487 ends the call",
         {invite_c1(),
          {Direction::in, 6250, response(487, "c1"), pass,
           "[Overwatch] [Call #c1] Close due to bad response code (487)"}},
         std::nullopt},
        {"provisional response",
         {invite_c1(), {Direction::in, 6250, response(180, "c1"), pass, ""}},
         State::invite_sent},
        {"BYE sent",
         {invite_c1(),
          answer_c1(good_sdp, registered),
          {Direction::out, 6250, bye("c1"), pass,
           "[Overwatch] [Call #c1] BYE: connection terminate initiated"}},
         State::bye_sent,
         {voice_address, 4000}},
        {"BYE accepted",
         {invite_c1(),
          answer_c1(good_sdp, registered),
          {Direction::out, 6250, bye("c1"), pass, ""},
          {Direction::in, 6250, response(200, "c1"), pass,
           "[Overwatch] [Call #c1] 200 OK: BYE is accepted by the remote peer"}},
         std::nullopt},
        {"BYE for an unknown call",
         {{Direction::out, 6250, bye("c9"), pass, "[Overwatch] [Call #c9] BYE: No associated session found"}},
         std::nullopt},
        {"RTP both ways",
         {invite_c1(),
          answer_c1(good_sdp, registered),
          {Direction::out, 4000, "\x80\x00rtp", pass,
           "[Overwatch] Outbound UDP-packet to 10.9.8.7:4000 belongs to RTP-session", voice_server},
          {Direction::in, 4000, "\x80\x00rtp", pass,
           "[Overwatch] Inbound UDP-packet to 10.9.8.7:4000 belongs to RTP-session", voice_server},
          {Direction::out, 4001, "\x80\x00rtp", none, "", voice_server},
          {Direction::in, 4001, "\x80\x00rtp", none, "", voice_server}},
         State::established,
         {voice_address, 4000}},
        {"IPv6 flow", {{Direction::out, 6250, invite("c1"), none, "", "2001:db8::5"}}, std::nullopt},
        // The session description of the call's 200 OK.
        {"IP6 connection",
         {invite_c1(), answer_c1(sdp("c=IN IP6 2001:db8::7", "m=audio 4000 RTP/AVP 0"),
                                 "[Overwatch] Unsupported address type: IP6")},
         State::established},
        {"other network type",
         {invite_c1(), answer_c1(sdp("c=XX IP4 10.9.8.7", "m=audio 4000 RTP/AVP 0"),
                                 "[Overwatch] Unsupported network type: XX")},
         State::established},
        {"no connection line",
         {invite_c1(), answer_c1("v=0\r\nm=audio 4000 RTP/AVP 0\r\n", "Error: No net type found")},
         State::established},
        {"no body", {invite_c1(), answer_c1("", "Error: No net type found")}, State::established},
        {"connection line of its letter alone",
         {invite_c1(),
          answer_c1("v=0\r\nc\r\nm=audio 4000 RTP/AVP 0\r\n", "Error: invalid string_view position")},
         State::established},
        {"network type only",
         {invite_c1(), answer_c1(sdp("c=IN", "m=audio 4000 RTP/AVP 0"), "Error: No address type found")},
         State::established},
        {"no connection address",
         {invite_c1(),
          answer_c1(sdp("c=IN IP4  ", "m=audio 4000 RTP/AVP 0"), "Error: No connection address found")},
         State::established},
        {"no media line",
         {invite_c1(), answer_c1("v=0\r\nc=IN IP4 10.9.8.7\r\n", "Error: No media description found")},
         State::established,
         {voice_address, std::nullopt}},
        {"media line without port",
         {invite_c1(), answer_c1(sdp("c=IN IP4 10.9.8.7", "m=audio"), "Error: No port found")},
         State::established,
         {voice_address, std::nullopt}},
        {"port 65536",
         {invite_c1(), answer_c1(sdp("c=IN IP4 10.9.8.7", "m=audio 65536 RTP/AVP 0"), "")},
         State::established,
         {voice_address, std::nullopt}},
        {"port -1",
         {invite_c1(), answer_c1(sdp("c=IN IP4 10.9.8.7", "m=audio -1 RTP/AVP 0"),
                                 "[Overwatch] Registered RTP-session with 10.9.8.7:65535")},
         State::established,
         {voice_address, 65535}},
        {"host name as address",
         {invite_c1(), answer_c1(sdp("c=IN IP4 voice.example", "m=audio 4000 RTP/AVP 0"),
                                 "[Overwatch] Registered RTP-session with 0.0.0.0:4000")},
         State::established,
         {0u, 4000}},
    };
}

std::optional<Verdict> offer(Overwatch& app, const Datagram& datagram) {
    const ProxyConn flow = ProxyConn::fromEndpoints(overwatch_test::udp, 50000, datagram.port,
                                                    ip("192.168.1.5"), ip(datagram.remote));
    std::vector<std::uint8_t> payload(datagram.payload.begin(), datagram.payload.end());
    return datagram.direction == Direction::out ? app.on_outbound_packet(flow, payload)
                                                : app.on_inbound_packet(flow, payload);
}

QString verdict_text(const std::optional<Verdict>& verdict) {
    return verdict ? QString::number(static_cast<int>(*verdict)) : QString("none");
}

std::unique_ptr<Overwatch> pinned_app() {
    auto app = make_app(three_servers);
    app->select_game_server(1);
    return app;
}

} // namespace

class OverwatchVoiceChatTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    bool logged(const std::string& text) const {
        const auto lines = log->lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.second == text; });
    }

private slots:
    void init() { log->clear(); }

    void handlers() {
        for (const Case& test : cases()) {
            auto app = pinned_app();
            int step = 0;
            for (const Datagram& datagram : test.datagrams) {
                log->clear();
                const auto verdict = offer(*app, datagram);
                const QByteArray where = QByteArray(test.name) + ", datagram " + QByteArray::number(step++);
                QVERIFY2(verdict == datagram.verdict,
                         (where + ": verdict " + verdict_text(verdict).toUtf8()).constData());
                QVERIFY2(datagram.log.empty() || logged(datagram.log),
                         (where + ": no line \"" + datagram.log.c_str() + "\"").constData());
            }
            const auto& sessions = app->voice_chat_sessions();
            const auto session = sessions.find("c1");
            QVERIFY2(test.state.has_value() == (session != sessions.end()), test.name);
            if (session == sessions.end()) {
                continue;
            }
            QVERIFY2(session->second.state == *test.state, test.name);
            QVERIFY2(session->second.rtp_address == test.endpoint.address, test.name);
            QVERIFY2(session->second.rtp_port == test.endpoint.port, test.name);
            if (!session->second.is_registered()) {
                QVERIFY2(!app->is_rtp_endpoint(voice_address, 4000), test.name);
            }
        }
    }

    void rtpEndpointMatchesExactly() {
        auto app = pinned_app();
        QCOMPARE(offer(*app, invite_c1()), pass);
        QCOMPARE(offer(*app, answer_c1(good_sdp, "")), pass);
        QVERIFY(app->is_rtp_endpoint(voice_address, 4000));
        QVERIFY(!app->is_rtp_endpoint(voice_address, 4001));
        QVERIFY(!app->is_rtp_endpoint(voice_address + 1, 4000));
        QVERIFY(!app->is_rtp_endpoint(voice_address, 0));
    }

    void nothingIsReadWhileUnpinned() {
        auto app = pinned_app();
        QCOMPARE(offer(*app, invite_c1()), pass);
        QCOMPARE(offer(*app, answer_c1(good_sdp, "")), pass);
        const Datagram rtp{Direction::out, 4000, "rtp", pass, "", voice_server};

        app->clear_specific_ds();
        QCOMPARE(offer(*app, rtp), none);
        QCOMPARE(offer(*app, {Direction::out, 6250, bye("c1"), none, ""}), none);
        // Unpinning leaves the calls as they were.
        QCOMPARE(app->voice_chat_sessions().at("c1").state, State::established);
        QVERIFY(app->is_rtp_endpoint(voice_address, 4000));

        app->select_game_server(0);
        QCOMPARE(offer(*app, rtp), pass);

        // No server ever pinned: the handlers decline everything.
        auto fresh = make_app(three_servers);
        QCOMPARE(offer(*fresh, invite_c1()), none);
        QVERIFY(fresh->voice_chat_sessions().empty());
    }

    void sessionsAreCounted() {
        auto app = pinned_app();
        QCOMPARE(offer(*app, invite_c1()), pass);
        bool seen = false;
        for (const auto& [level, text] : log->lines()) {
            seen = seen || (level == quorvel::LogLevel::debug &&
                            text.starts_with("Constructed Overwatch::VoiceChatSession #") &&
                            text.ends_with("(total: 1)"));
        }
        QVERIFY(seen);
        log->clear();
        QCOMPARE(offer(*app, {Direction::in, 6250, response(487, "c1"), pass, ""}), pass);
        const auto debug = log->texts(quorvel::LogLevel::debug);
        QVERIFY(std::any_of(debug.begin(), debug.end(), [](const std::string& text) {
            return text.starts_with("Destructed Overwatch::VoiceChatSession #") &&
                   text.ends_with("(total: 0)");
        }));
    }

    // A full table makes room by forgetting the oldest call that carries no voice yet.
    void sessionTableIsBounded() {
        auto app = pinned_app();
        QCOMPARE(offer(*app, {Direction::out, 6250, invite("c0"), pass, ""}), pass);
        QCOMPARE(offer(*app, {Direction::in, 6250, response(200, "c0", good_sdp), pass, ""}), pass);
        for (int i = 1; i <= 64; ++i) {
            const std::string id = "c" + std::to_string(i);
            QCOMPARE(offer(*app, {Direction::out, 6250, invite(id), pass, ""}), pass);
        }
        const auto& sessions = app->voice_chat_sessions();
        QCOMPARE(sessions.size(), Overwatch::max_voice_chat_sessions);
        QVERIFY(sessions.contains("c0"));
        QVERIFY(!sessions.contains("c1"));
        QVERIFY(sessions.contains("c2"));
        QVERIFY(sessions.contains("c64"));
        QVERIFY(app->is_rtp_endpoint(voice_address, 4000));
        const auto notices = log->texts(quorvel::LogLevel::notice);
        QCOMPARE(notices.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(notices.front()),
                 QString("[Overwatch] [Call #c1] Session table full (64 calls), forgetting the oldest"));

        // All established: the oldest of them goes.
        auto full = pinned_app();
        for (int i = 0; i <= 64; ++i) {
            const std::string id = "e" + std::to_string(i);
            QCOMPARE(offer(*full, {Direction::out, 6250, invite(id), pass, ""}), pass);
            QCOMPARE(offer(*full, {Direction::in, 6250, response(200, id, good_sdp), pass, ""}), pass);
        }
        QCOMPARE(full->voice_chat_sessions().size(), Overwatch::max_voice_chat_sessions);
        QVERIFY(!full->voice_chat_sessions().contains("e0"));
        QVERIFY(full->voice_chat_sessions().contains("e1"));
        QVERIFY(full->voice_chat_sessions().contains("e64"));
    }

    void sipReader_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("method"); // -1: not a request
        QTest::addColumn<int>("status"); // -1: not a response
        QTest::addColumn<QByteArray>("callId");

        const int none = -1;
        const auto invite_method = static_cast<int>(SipMethod::invite);
        QTest::newRow("INVITE") << QByteArray("INVITE sip:a@b SIP/2.0\r\nCall-ID: x1\r\n\r\n")
                                << invite_method << none << QByteArray("x1");
        QTest::newRow("UPDATE, last method") << QByteArray("UPDATE sip:a SIP/2.0")
                                             << static_cast<int>(SipMethod::update) << none << QByteArray();
        QTest::newRow("method case") << QByteArray("invite sip:a SIP/2.0") << none << none << QByteArray();
        QTest::newRow("unlisted method") << QByteArray("FETCH sip:a SIP/2.0") << none << none << QByteArray();
        QTest::newRow("sips URI") << QByteArray("INVITE sips:a SIP/2.0") << none << none << QByteArray();
        QTest::newRow("no version") << QByteArray("INVITE sip:a HTTP/1.1") << none << none << QByteArray();
        QTest::newRow("method alone") << QByteArray("INVITE") << none << none << QByteArray();
        QTest::newRow("200 OK") << QByteArray("SIP/2.0 200 OK\r\nCall-ID: r\r\n") << none << 200
                                << QByteArray("r");
        QTest::newRow("status alone") << QByteArray("SIP/2.0 486") << none << 486 << QByteArray();
        QTest::newRow("status 65535") << QByteArray("SIP/2.0 65535 X") << none << 65535 << QByteArray();
        QTest::newRow("status 70000") << QByteArray("SIP/2.0 70000 X") << none << none << QByteArray();
        QTest::newRow("long status") << QByteArray("SIP/2.0 00000000000000000200 X") << none << 200
                                     << QByteArray();
        QTest::newRow("signed status") << QByteArray("SIP/2.0 +200 X") << none << none << QByteArray();
        QTest::newRow("empty status") << QByteArray("SIP/2.0  200") << none << none << QByteArray();
        QTest::newRow("no space") << QByteArray("SIP/2.0") << none << none << QByteArray();
        QTest::newRow("empty") << QByteArray() << none << none << QByteArray();
        QTest::newRow("lower-case header")
            << QByteArray("SIP/2.0 200 OK\r\ncall-id: r\r\n") << none << 200 << QByteArray();
        QTest::newRow("spaced header")
            << QByteArray("SIP/2.0 200 OK\r\nCall-ID \t: r \r\nCall-ID  :  r 2  \r\n") << none << 200
            << QByteArray("r 2");
        QTest::newRow("first match wins")
            << QByteArray("SIP/2.0 200 OK\r\nCall-IDs: no\r\nCall-ID: first\r\nCall-ID: second\r\n") << none
            << 200 << QByteArray("first");
        QTest::newRow("header without colon")
            << QByteArray("SIP/2.0 200 OK\r\nCall-ID\r\nCall-ID: later\r\n") << none << 200 << QByteArray();
        QTest::newRow("header in the body")
            << QByteArray("SIP/2.0 200 OK\r\nVia: x\r\n\r\nCall-ID: body\r\n") << none << 200 << QByteArray();
        QTest::newRow("last line without CR LF")
            << QByteArray("SIP/2.0 200 OK\r\nVia: x\r\nCall-ID: end") << none << 200 << QByteArray("end");
    }

    void sipReader() {
        QFETCH(QByteArray, payload);
        QFETCH(int, method);
        QFETCH(int, status);
        QFETCH(QByteArray, callId);

        const SipMessage message = SipMessage::parse({payload.constData(), std::size_t(payload.size())});
        QCOMPARE(message.method ? static_cast<int>(*message.method) : -1, method);
        QCOMPARE(message.status_code ? static_cast<int>(*message.status_code) : -1, status);
        const std::string_view value = message.header("Call-ID");
        QCOMPARE(QByteArray(value.data(), qsizetype(value.size())), callId);
    }

    void sipBodyAndFirstLine() {
        const std::string text = response(200, "c1", good_sdp);
        const SipMessage message = SipMessage::parse(text);
        QCOMPARE(std::string(message.first_line()), std::string("SIP/2.0 200 Reason"));
        QCOMPARE(std::string(message.body()), good_sdp);
        QVERIFY(SipMessage::parse("SIP").body().empty());
        QCOMPARE(std::string(SipMessage::parse("SIP/2.0 200").first_line()), std::string("SIP/2.0 200"));
        QCOMPARE(std::string(SipMessage::parse("\r\n\r\n").body()), std::string());
    }

    void sdpPort_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("port"); // -1: does not convert

        QTest::newRow("plain") << QByteArray("4000") << 4000;
        QTest::newRow("plus") << QByteArray("+4000") << 4000;
        QTest::newRow("minus one") << QByteArray("-1") << 65535;
        QTest::newRow("minus zero") << QByteArray("-0") << 0;
        QTest::newRow("minus 65535") << QByteArray("-65535") << 1;
        QTest::newRow("65535") << QByteArray("65535") << 65535;
        QTest::newRow("65536") << QByteArray("65536") << -1;
        QTest::newRow("-65536") << QByteArray("-65536") << -1;
        QTest::newRow("many digits") << QByteArray("99999999999999999999") << -1;
        QTest::newRow("sign alone") << QByteArray("-") << -1;
        QTest::newRow("two signs") << QByteArray("+-1") << -1;
        QTest::newRow("trailing text") << QByteArray("4000/2") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }

    void sdpPort() {
        QFETCH(QByteArray, text);
        QFETCH(int, port);
        const auto converted = quorvel::sdp_port({text.constData(), std::size_t(text.size())});
        QCOMPARE(converted ? static_cast<int>(*converted) : -1, port);
    }

    void ipv4Address() {
        QCOMPARE(quorvel::ipv4_host_order("10.9.8.7"), voice_address);
        QCOMPARE(quorvel::ipv4_host_order("255.255.255.255"), 0xffffffffu);
        for (const char* bad :
             {"256.1.1.1", "1.2.3", "1.2.3.4.5", "1..3.4", "1.2.3.4 ", "0001.2.3.4", "::1", ""}) {
            QVERIFY2(quorvel::ipv4_host_order(bad) == 0, bad);
        }
        QCOMPARE(quorvel::ipv4_dotted(voice_address), std::string("10.9.8.7"));
    }
};

QTEST_GUILESS_MAIN(OverwatchVoiceChatTest)
#include "tst_overwatch_voice_chat.moc"

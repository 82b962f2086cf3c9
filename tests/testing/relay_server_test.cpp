#include "testing/echo_server.h"
#include "testing/io_thread.h"
#include "testing/relay_raw_client.h"
#include "testing/relay_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace testing_support::raw_relay;
using testing_support::RelayServer;
namespace status = testing_support::relay::status;

constexpr std::uint8_t tcp_connection_tcp_routes = 0x04;
constexpr std::uint8_t tcp_connection_udp_routes = 0x08;
constexpr std::uint8_t udp_connection = 0x01 | 0x08;

SessionId session_numbered(std::uint8_t n) {
    SessionId id{};
    id.fill(n);
    id[6] = 0x40;
    return id;
}

class RelayServerTest : public ::testing::Test {
protected:
    RelayServerTest() : relay(std::make_unique<RelayServer>(io.io_context(), options())) {}

    static RelayServer::Options options() {
        RelayServer::Options options;
        RelayServer::BridgeOptions second;
        second.id = 2;
        second.ipv4 = boost::asio::ip::make_address_v4("127.0.0.3");
        options.bridges.push_back(second);
        return options;
    }

    SetupFields fields(std::uint8_t n, std::uint8_t flags) const {
        SetupFields setup;
        setup.session = session_numbered(n);
        setup.flags = flags;
        setup.port = (flags & 0x01) != 0 ? echo.udp_port() : echo.tcp_port();
        return setup;
    }

    std::unique_ptr<RawLink> link(bool tcp, std::uint32_t bridge = 1) const {
        const auto& info = relay->bridge(bridge);
        return std::make_unique<RawLink>(tcp, info.ipv4, tcp ? info.tcp_port : info.udp_port);
    }

    // Sends the set-up request and returns the status of the answer.
    static std::uint64_t set_up(RawLink& raw, const SetupFields& setup) {
        raw.send(setup_request(setup));
        return field_of(raw.expect(pp::message::setup_response), pp::field::setup_status);
    }

    std::unique_ptr<RawLink> joined(bool tcp, const SetupFields& setup, std::uint32_t bridge = 1) const {
        auto raw = link(tcp, bridge);
        EXPECT_EQ(set_up(*raw, setup), status::accepted);
        return raw;
    }

    // The next downstream data packet: its number and payload.
    static std::pair<std::uint64_t, std::string> downstream(RawLink& raw) {
        const auto packet = raw.expect(pp::message::data);
        EXPECT_EQ(field_of(packet, pp::field::confirmation_requested), 1U);
        return {field_of(packet, pp::field::packet_number),
                text_of(pp::find_field(view(packet), pp::field::payload))};
    }

    // Reads downstream data until `count` payload bytes came, confirming each packet.
    static std::string echo_of(RawLink& raw, const SessionId& session, std::size_t count) {
        std::string text;
        while (text.size() < count) {
            const auto [number, payload] = downstream(raw);
            raw.send(with_numbers(pp::message::confirmation, session,
                                  {{pp::field::confirmed_packet_number, number}}));
            text += payload;
        }
        return text;
    }

    RelayServer::SessionInfo session_info(const SessionId& id) const {
        for (auto& session : relay->sessions()) {
            if (session.id == id) {
                return session;
            }
        }
        throw std::runtime_error("no such session");
    }

    testing_support::IoThread io;
    testing_support::EchoServer echo{io.io_context()};
    std::unique_ptr<RelayServer> relay;
};

TEST_F(RelayServerTest, TcpSessionCarriesDataBothWaysWithConfirmations) {
    const auto setup = fields(1, tcp_connection_tcp_routes);
    const auto raw = joined(true, setup);
    raw->send(data(setup.session, 1, "hello "));
    raw->send(data(setup.session, 2, "relay"));
    EXPECT_EQ(field_of(raw->expect(pp::message::confirmation), pp::field::confirmed_packet_number), 1U);
    EXPECT_EQ(echo_of(*raw, setup.session, 11), "hello relay");

    // A keep-alive answered on the same socket orders the checks after the confirmations.
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    raw->expect(pp::message::keep_alive_response);
    const auto info = session_info(setup.session);
    EXPECT_EQ(info.email, "player@quorvel.test");
    EXPECT_EQ(info.upstream_bytes, 11U);
    EXPECT_EQ(info.confirmations_sent, 2U);
    EXPECT_EQ(info.unconfirmed, 0U);
    EXPECT_EQ(info.keep_alive_requests, 1U);
}

TEST_F(RelayServerTest, DataRightBehindTheSetupIsHeldUntilTheDestinationAnswers) {
    for (const bool tcp : {true, false}) {
        SCOPED_TRACE(tcp ? "TCP" : "UDP");
        const auto setup = fields(tcp ? 2 : 3, tcp ? tcp_connection_tcp_routes : udp_connection);
        const auto raw = link(tcp);
        // Sent before any answer, while the relay is still reaching the destination.
        raw->send(setup_request(setup));
        raw->send(data(setup.session, 1, "first"));
        EXPECT_EQ(field_of(raw->expect(pp::message::setup_response), pp::field::setup_status),
                  status::accepted);
        EXPECT_EQ(echo_of(*raw, setup.session, 5), "first");
    }
}

TEST_F(RelayServerTest, CredentialsDecryptWithLongAliasesAndAnAsn) {
    RelayServer::Options options;
    options.final_server_aliases = {"a-final-server-alias-longer-than-32-bytes"};
    options.user_email = "gamer@quorvel.test";
    relay.reset();
    relay = std::make_unique<RelayServer>(io.io_context(), options);
    auto setup = fields(2, tcp_connection_tcp_routes);
    setup.alias = options.final_server_aliases.front();
    setup.email = options.user_email;
    setup.asn = "AS64500 Example Networks";
    const auto raw = joined(true, setup);
    EXPECT_EQ(session_info(setup.session).asn, "AS64500 Example Networks");
}

TEST_F(RelayServerTest, SetupRefusals) {
    struct Case {
        const char* what;
        std::function<void(SetupFields&)> change;
        std::uint64_t status;
    };
    const std::vector<Case> cases = {
        {"unknown final server", [](SetupFields& s) { s.alias = "fs-elsewhere"; },
         status::final_server_offline},
        {"wrong key", [](SetupFields& s) { s.key_alias = "fs-other"; }, status::invalid_authentication},
        {"no e-mail", [](SetupFields& s) { s.email.clear(); }, status::invalid_authentication},
        {"destination beyond loopback",
         [](SetupFields& s) { s.destination = boost::asio::ip::make_address("192.0.2.1"); },
         status::destination_offline},
        {"nobody listening", [](SetupFields& s) { s.port = 1; }, status::destination_offline},
    };
    std::uint8_t n = 10;
    for (const auto& c : cases) {
        auto setup = fields(n++, tcp_connection_tcp_routes);
        c.change(setup);
        const auto raw = link(true);
        EXPECT_EQ(set_up(*raw, setup), c.status) << c.what;
    }

    relay->reject(2, status::too_many_user_connections);
    const auto rejected = link(false, 2);
    EXPECT_EQ(set_up(*rejected, fields(n++, tcp_connection_udp_routes)), status::too_many_user_connections);
    relay->reject(2, std::nullopt);
    EXPECT_EQ(set_up(*rejected, fields(n++, tcp_connection_udp_routes)), status::accepted);
}

TEST_F(RelayServerTest, RoutesOfOneSessionShareItAndDuplicatesReachTheDestinationOnce) {
    const auto setup = fields(3, tcp_connection_udp_routes);
    const auto first = joined(false, setup, 1);
    const auto second = joined(false, setup, 2);
    // The pool sends every packet on every socket; each socket confirms its own copy.
    for (auto* raw : {first.get(), second.get()}) {
        raw->send(data(setup.session, 1, "once"));
        EXPECT_EQ(field_of(raw->expect(pp::message::confirmation), pp::field::confirmed_packet_number), 1U);
    }
    // Downstream goes out on both routes under one number.
    EXPECT_EQ(downstream(*first), (std::pair<std::uint64_t, std::string>{1, "once"}));
    EXPECT_EQ(downstream(*second), (std::pair<std::uint64_t, std::string>{1, "once"}));
    const auto info = session_info(setup.session);
    EXPECT_EQ(info.links.size(), 2U);
    EXPECT_EQ(info.upstream_bytes, 4U);
    EXPECT_EQ(info.duplicates, 1U);
}

TEST_F(RelayServerTest, StreamUpstreamIsOrderedAndGapsAreRequestedOnce) {
    const auto setup = fields(4, tcp_connection_udp_routes);
    const auto raw = joined(false, setup);
    raw->send(data(setup.session, 1, "a"));
    raw->send(data(setup.session, 3, "c"));
    const auto request = raw->expect(pp::message::retransmission_request);
    EXPECT_EQ(field_of(request, pp::field::first_missing_packet), 2U);
    EXPECT_EQ(field_of(request, pp::field::last_missing_packet), 2U);
    raw->send(data(setup.session, 4, "d"));
    raw->send(data(setup.session, 2, "b"));
    EXPECT_EQ(echo_of(*raw, setup.session, 4), "abcd");
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    raw->expect(pp::message::keep_alive_response);
    EXPECT_EQ(session_info(setup.session).upstream_packets, 4U);
}

TEST_F(RelayServerTest, DatagramSessionDeliversLateMissingPacketsAndDropsCopies) {
    const auto setup = fields(5, udp_connection);
    const auto raw = joined(false, setup);
    raw->send(data(setup.session, 1, "one"));
    EXPECT_EQ(downstream(*raw).second, "one");
    raw->send(data(setup.session, 3, "three"));
    EXPECT_EQ(downstream(*raw).second, "three");
    raw->send(data(setup.session, 2, "two"));
    EXPECT_EQ(downstream(*raw).second, "two");
    raw->send(data(setup.session, 2, "two"));
    raw->send(data(setup.session, 4, "four"));
    EXPECT_EQ(downstream(*raw), (std::pair<std::uint64_t, std::string>{4, "four"}));
    EXPECT_EQ(session_info(setup.session).duplicates, 1U);
}

// A pool's run of data messages of one size can arrive joined: each is its own packet,
// confirmed and carried on in order.
TEST_F(RelayServerTest, AJoinedRunOfDatagramsIsTakenAsItsPackets) {
    const auto setup = fields(21, udp_connection);
    const auto raw = joined(false, setup);
    std::vector<Bytes> run;
    for (const auto& [number, payload] : std::vector<std::pair<std::uint64_t, std::string>>{
             {1, "aaaa"}, {2, "bbbb"}, {3, "cccc"}, {4, "dd"}}) {
        run.push_back(data(setup.session, number, payload));
    }
    ASSERT_EQ(run[0].size(), run[2].size());
    ASSERT_LT(run[3].size(), run[0].size());
    raw->send_joined(run);
    std::set<std::uint64_t> confirmed;
    for (int i = 0; i < 4; ++i) {
        confirmed.insert(
            field_of(raw->expect(pp::message::confirmation), pp::field::confirmed_packet_number));
    }
    EXPECT_EQ(confirmed, (std::set<std::uint64_t>{1, 2, 3, 4}));
    std::string echoed;
    for (int i = 0; i < 4; ++i) {
        echoed += downstream(*raw).second;
    }
    EXPECT_EQ(echoed, "aaaabbbbccccdd");
    EXPECT_EQ(session_info(setup.session).upstream_bytes, 14U);
}

TEST_F(RelayServerTest, UnconfirmedDownstreamIsResentOnRequestAndToJoiningSockets) {
    const auto setup = fields(6, tcp_connection_tcp_routes);
    const auto first = joined(true, setup);
    first->send(data(setup.session, 1, "kept"));
    EXPECT_EQ(downstream(*first).second, "kept");
    first->send(with_numbers(pp::message::retransmission_request, setup.session,
                             {{pp::field::first_missing_packet, 1}, {pp::field::last_missing_packet, 1}}));
    EXPECT_EQ(downstream(*first), (std::pair<std::uint64_t, std::string>{1, "kept"}));
    const auto replacement = joined(true, setup, 2);
    EXPECT_EQ(downstream(*replacement), (std::pair<std::uint64_t, std::string>{1, "kept"}));
    EXPECT_EQ(session_info(setup.session).unconfirmed, 1U);
}

TEST_F(RelayServerTest, StreamOverDatagramsResendsInsteadOfAnsweringKeepAlive) {
    const auto setup = fields(7, tcp_connection_udp_routes);
    const auto raw = joined(false, setup);
    raw->send(data(setup.session, 1, "x"));
    EXPECT_EQ(downstream(*raw).second, "x");
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    EXPECT_EQ(downstream(*raw), (std::pair<std::uint64_t, std::string>{1, "x"}));
}

TEST_F(RelayServerTest, FinTravelsBothWays) {
    const auto setup = fields(8, tcp_connection_tcp_routes);
    const auto raw = joined(true, setup);
    raw->send(data(setup.session, 1, "bye"));
    EXPECT_EQ(echo_of(*raw, setup.session, 3), "bye");
    raw->send(with_head(pp::message::tcp_fin, setup.session));
    // The echo server answers our half-close with its own.
    raw->expect(pp::message::tcp_fin);
    const auto info = session_info(setup.session);
    EXPECT_TRUE(info.fin_from_client);
    EXPECT_TRUE(info.fin_from_destination);
    EXPECT_TRUE(info.ended);
}

// Over datagram routes the relay applies the client's FIN as it comes, as a strict relay may,
// and holds its own until the client has confirmed the data before it, then sends it again with
// every resend.
TEST_F(RelayServerTest, FinsOverDatagramsAreStrictOnTheWayInAndFollowTheirDataOnTheWayOut) {
    const auto setup = fields(20, tcp_connection_udp_routes);
    const auto raw = joined(false, setup);
    raw->send(data(setup.session, 1, "a"));
    raw->send(data(setup.session, 3, "c"));
    raw->send(with_head(pp::message::tcp_fin, setup.session));
    EXPECT_EQ(downstream(*raw), (std::pair<std::uint64_t, std::string>{1, "a"}));
    // Too late: the destination's stream has ended.
    raw->send(data(setup.session, 2, "b"));

    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (!session_info(setup.session).fin_from_destination && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    EXPECT_EQ(downstream(*raw), (std::pair<std::uint64_t, std::string>{1, "a"}));
    auto info = session_info(setup.session);
    EXPECT_TRUE(info.fin_from_destination);
    EXPECT_FALSE(info.fin_to_client);

    raw->send(
        with_numbers(pp::message::confirmation, setup.session, {{pp::field::confirmed_packet_number, 1}}));
    raw->expect(pp::message::tcp_fin);
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    raw->expect(pp::message::tcp_fin);
    info = session_info(setup.session);
    EXPECT_TRUE(info.fin_from_client);
    EXPECT_EQ(info.upstream_bytes, 1U);
    EXPECT_EQ(info.upstream_bytes_after_fin, 2U);
    EXPECT_TRUE(info.fin_to_client);
    // Nothing tells it that its FIN arrived: it stays until the client falls silent.
    EXPECT_FALSE(info.ended);
}

TEST_F(RelayServerTest, ResetTravelsBothWays) {
    const auto first = fields(9, tcp_connection_tcp_routes);
    const auto raw = joined(true, first);
    raw->send(data(first.session, 1, "x"));
    EXPECT_EQ(echo_of(*raw, first.session, 1), "x");
    echo.reset_connections();
    raw->expect(pp::message::tcp_rst);
    EXPECT_TRUE(session_info(first.session).rst);

    const auto second = fields(10, tcp_connection_tcp_routes);
    const auto other = joined(true, second);
    other->send(with_head(pp::message::tcp_rst, second.session));
    other->send(with_head(pp::message::keep_alive_request, second.session));
    // The relay ended the session at the reset and reports what comes after it.
    const auto report = other->receive();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->front(), 2);
    const auto info = session_info(second.session);
    EXPECT_TRUE(info.rst);
    EXPECT_TRUE(info.ended);
}

TEST_F(RelayServerTest, ProbesAreAnsweredOnBothTransports) {
    const auto stream = link(true);
    stream->send(Bytes(pp::tcp_ping_request.begin(), pp::tcp_ping_request.end()));
    EXPECT_EQ(stream->receive(), Bytes(pp::pong.begin(), pp::pong.end()));

    const auto& info = relay->bridge(1);
    RawLink high(false, info.ipv4, info.high_udp_port);
    high.send(with_numbers(pp::message::ping_request, {}, {{pp::field::probe_number, 77}}));
    const auto pong = high.expect(pp::message::pong);
    EXPECT_EQ(field_of(pong, pp::field::probe_number), 77U);

    // A number written in a wider form than needed comes back as it went: the client's 12-byte
    // ping with number 0 gets a 12-byte pong.
    const Bytes zero_ping{0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x01, 0x00};
    high.send(zero_ping);
    const Bytes zero_pong{0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x01, 0x00};
    EXPECT_EQ(high.expect(pp::message::pong), zero_pong);
}

TEST_F(RelayServerTest, PacketsWithoutASessionGetAnErrorReport) {
    const auto raw = link(true);
    raw->send(data(session_numbered(11), 1, "who am I"));
    const auto report = raw->receive();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->front(), 2);
    const auto packet = pp::read_report_packet(view(*report));
    EXPECT_EQ(packet.type, pp::error_report_type);
    std::vector<std::string> texts;
    EXPECT_TRUE(pp::for_each_error_text(packet.body, [&](std::string_view text) {
                    texts.emplace_back(text);
                }).succeeded());
    EXPECT_EQ(texts, std::vector<std::string>{"No session on this socket"});
}

TEST_F(RelayServerTest, ProcessInformationAndBridgePairAreRecorded) {
    auto setup = fields(12, tcp_connection_tcp_routes);
    auto request = setup_request(setup);
    libquorvel::Buffer pair;
    pair.reserve(request.size() + 16);
    pair.resize(request.size());
    std::memcpy(pair.data(), request.data(), request.size());
    const std::uint8_t bridges[8] = {0, 0, 0, 1, 0, 0, 1, 2};
    pp::append_bytes_field(pair, pp::field::bridge_pair, bridges, sizeof bridges);
    const auto raw = link(true);
    raw->send(to_bytes(pair));
    EXPECT_EQ(field_of(raw->expect(pp::message::setup_response), pp::field::setup_status), status::accepted);

    libquorvel::Buffer process;
    process.reserve(128);
    pp::append_uint_field(process, pp::field::message_id, pp::message::process_information);
    pp::append_uint_field(process, pp::field::app_id, 730);
    pp::append_string_field(process, pp::field::process_name, "game.exe");
    pp::append_uint_field(process, pp::field::process_id, 4242);
    raw->send(to_bytes(process));
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    raw->expect(pp::message::keep_alive_response);

    const auto info = session_info(setup.session);
    EXPECT_EQ(info.app_id, 730U);
    EXPECT_FALSE(info.community_server_id);
    EXPECT_EQ(info.process_name, "game.exe");
    EXPECT_EQ(info.process_id, 4242U);
    ASSERT_EQ(info.links.size(), 1U);
    EXPECT_EQ(info.links[0].bridge_pair, (std::pair<std::uint32_t, std::uint32_t>{1, 258}));
}

TEST_F(RelayServerTest, KilledBridgeRefusesUntilRevived) {
    relay->kill(1);
    EXPECT_FALSE(link(true)->connected());
    relay->revive(1);
    const auto setup = fields(13, tcp_connection_tcp_routes);
    const auto raw = joined(true, setup);
    raw->send(data(setup.session, 1, "back"));
    EXPECT_EQ(echo_of(*raw, setup.session, 4), "back");
}

TEST_F(RelayServerTest, KillingABridgeEndsItsConnections) {
    const auto setup = fields(14, tcp_connection_tcp_routes);
    const auto raw = joined(true, setup);
    relay->kill(1);
    EXPECT_FALSE(raw->receive());
    EXPECT_TRUE(raw->stream_ended());
}

TEST_F(RelayServerTest, MutedOrFullyLossyBridgeTakesNothingIn) {
    const auto setup = fields(15, tcp_connection_udp_routes);
    const auto raw = joined(false, setup);
    // Nothing comes back from a bridge that takes nothing in; the waits are for silence.
    relay->mute(1);
    raw->send(data(setup.session, 1, "muted"));
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    EXPECT_FALSE(raw->receive(200ms));
    relay->mute(1, false);
    testing_support::ImpairmentSettings lossy;
    lossy.drop = 1;
    relay->impair(1, lossy);
    raw->send(data(setup.session, 1, "lost"));
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    EXPECT_FALSE(raw->receive(200ms));
    relay->impair(1, {});
    raw->send(with_head(pp::message::keep_alive_request, setup.session));
    raw->expect(pp::message::keep_alive_response);
    const auto info = session_info(setup.session);
    EXPECT_EQ(info.upstream_packets, 0U);
    EXPECT_EQ(info.keep_alive_requests, 1U);
}

TEST_F(RelayServerTest, DelayedAndDuplicatedBridgeStillDeliversInOrder) {
    testing_support::ImpairmentSettings impairments;
    impairments.delay = 2ms;
    impairments.jitter = 2ms;
    impairments.duplicate = 0.5;
    relay->impair(1, impairments);
    const auto setup = fields(16, tcp_connection_tcp_routes);
    const auto raw = joined(true, setup);
    std::string sent;
    for (std::uint64_t n = 1; n <= 20; ++n) {
        sent += std::to_string(n) + ",";
        raw->send(data(setup.session, n, std::to_string(n) + ","));
    }
    // Jitter reorders the relay's packets and duplicates repeat them; their numbers sort it out.
    std::map<std::uint64_t, std::string> received;
    std::size_t bytes = 0;
    while (bytes < sent.size()) {
        const auto [number, payload] = downstream(*raw);
        if (received.emplace(number, payload).second) {
            bytes += payload.size();
        }
        raw->send(with_numbers(pp::message::confirmation, setup.session,
                               {{pp::field::confirmed_packet_number, number}}));
    }
    std::string in_order;
    for (const auto& [number, payload] : received) {
        in_order += payload;
    }
    EXPECT_EQ(in_order, sent);
}

TEST_F(RelayServerTest, ATcpConnectionFeelsImpairmentsAsStallsOnly) {
    // Even the set-up request must get through: a TCP connection loses, repeats and reorders
    // nothing, whatever its path does to the timing.
    testing_support::ImpairmentSettings impairments;
    impairments.drop = 0.5;
    impairments.duplicate = 0.5;
    impairments.reorder = 0.5;
    impairments.loss_stall = 2ms;
    impairments.reorder_hold = 2ms;
    relay->impair(1, impairments);
    const auto setup = fields(19, tcp_connection_tcp_routes);
    const auto raw = joined(true, setup);
    std::string sent;
    for (std::uint64_t n = 1; n <= 20; ++n) {
        sent += std::to_string(n) + ",";
        raw->send(data(setup.session, n, std::to_string(n) + ","));
    }
    std::string echoed;
    for (std::uint64_t expected = 1; echoed.size() < sent.size(); ++expected) {
        const auto [number, payload] = downstream(*raw);
        ASSERT_EQ(number, expected);
        echoed += payload;
        raw->send(with_numbers(pp::message::confirmation, setup.session,
                               {{pp::field::confirmed_packet_number, number}}));
    }
    EXPECT_EQ(echoed, sent);
    const auto info = session_info(setup.session);
    EXPECT_EQ(info.upstream_packets, 20U);
    EXPECT_EQ(info.duplicates, 0U);
}

TEST_F(RelayServerTest, UdpPortChangeMovesTheSession) {
    const auto setup = fields(17, udp_connection);
    const auto raw = joined(false, setup);
    const auto port = relay->change_udp_port(1);
    const auto notice = raw->expect(pp::message::server_port_changed);
    EXPECT_EQ(field_of(notice, pp::field::new_remote_port), port);
    raw->reconnect_port(port);
    raw->send(Bytes(pp::routing_packet.begin(), pp::routing_packet.end()));
    raw->send(data(setup.session, 1, "moved"));
    EXPECT_EQ(downstream(*raw), (std::pair<std::uint64_t, std::string>{1, "moved"}));
}

TEST_F(RelayServerTest, ErrorReportsReachTheBridgesSessionSockets) {
    const auto setup = fields(18, tcp_connection_tcp_routes);
    const auto raw = joined(true, setup);
    relay->report_error(1, "Final server is restarting");
    const auto report = raw->receive();
    ASSERT_TRUE(report);
    std::vector<std::string> texts;
    EXPECT_TRUE(
        pp::for_each_error_text(pp::read_report_packet(view(*report)).body, [&](std::string_view text) {
            texts.emplace_back(text);
        }).succeeded());
    EXPECT_EQ(texts, std::vector<std::string>{"Final server is restarting"});
}

TEST_F(RelayServerTest, AnOverriddenDestinationTakesEverySessionOfItsKind) {
    RelayServer::Options options;
    options.destination_override = {echo.address(), echo.tcp_port(), echo.udp_port()};
    relay.reset();
    relay = std::make_unique<RelayServer>(io.io_context(), options);
    for (const auto flags : {tcp_connection_tcp_routes, udp_connection}) {
        auto setup = fields(flags, flags);
        setup.destination = boost::asio::ip::make_address("192.0.2.1");
        setup.port = 27015;
        const auto raw = joined((flags & 0x01) == 0, setup);
        raw->send(data(setup.session, 1, "far"));
        EXPECT_EQ(echo_of(*raw, setup.session, 3), "far");
    }
}

} // namespace

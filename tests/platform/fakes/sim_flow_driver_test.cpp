/*
 * Checks the simulated flow driver, which matches sockets' datagrams and TCP connects against a
 * rule table and hands the selected ones to the attached handler. A selected datagram is held
 * until someone posts it, and the driver's journal keeps posts, direct deliveries and filtering
 * toggles in order. Datagram events reach the handler through worker threads, so tests call
 * wait_idle before they read what it recorded. A test attaches with init before set_rules, and
 * free has to run before the handler is destroyed.
 */
#include "platform/fakes/sim_flow_driver.h"

#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace ip = boost::asio::ip;
using Bytes = std::vector<std::uint8_t>;
using Entry = SimFlowDriver::Entry;
using EntryKind = SimFlowDriver::EntryKind;

constexpr std::uint8_t tcp = 6;
constexpr std::uint8_t udp = 17;
constexpr std::uint32_t game_pid = 4321;
constexpr std::uint32_t launcher_pid = 1234;

// The text decides the address family. make_address throws on anything but an address literal, so
// a host name does not work here.
FlowSockaddr endpoint(const char* address, std::uint16_t port) {
    return flow_sockaddr(ip::make_address(address), port);
}

const FlowSockaddr game_local = endpoint("192.0.2.10", 50000);
const FlowSockaddr game_server = endpoint("93.184.216.34", 27015);

// Records each event as a line, and posts datagrams back the way the test asks.
class RecordingHandler : public FlowEventHandler {
public:
    // With none, a selected datagram stays held until the test posts it; with unchanged, the
    // callback posts it straight back.
    enum class Posting { none, unchanged };

    explicit RecordingHandler(FlowDriver& driver, Posting posting = Posting::none)
        : driver(driver)
        , posting(posting) {}

    void thread_start() override { ++threads_started; }
    void thread_end() override { ++threads_ended; }
    void tcp_connect_request(EndpointId id, FlowTcpConnection& connection) override {
        // add has released the mutex by the time on_connect runs, so the hook may call this
        // handler's own methods without a deadlock.
        add("tcp_connect_request", id);
        if (on_connect) {
            on_connect(connection);
        }
    }
    void tcp_connected(EndpointId id, const FlowTcpConnection&) override { add("tcp_connected", id); }
    void tcp_closed(EndpointId id, const FlowTcpConnection&) override { add("tcp_closed", id); }
    void udp_created(EndpointId id, const FlowUdpSocket& socket) override {
        add("udp_created", id);
        // Taken only after add has returned, because add locks the same mutex and std::mutex
        // cannot be locked twice by one thread.
        const std::lock_guard lock(mutex);
        created[id] = socket;
    }
    void udp_connect_request(EndpointId id, FlowUdpConnectRequest& request) override {
        add("udp_connect_request", id);
        // Every UDP connect is sent to this one address, whatever was asked for, so that a test
        // can tell the handler's change from the request.
        request.remote_address = endpoint("10.0.0.53", 53);
    }
    void udp_closed(EndpointId id, const FlowUdpSocket&) override { add("udp_closed", id); }
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        add("udp_receive", id);
        if (posting == Posting::unchanged) {
            // Called with the handler's mutex free, so the driver may take its own locks or
            // deliver further events meanwhile.
            EXPECT_EQ(driver.udp_post_receive(id, remote, data, options), FlowStatus::success);
        }
    }
    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        add("udp_send", id);
        if (posting == Posting::unchanged) {
            EXPECT_EQ(driver.udp_post_send(id, remote, data, options), FlowStatus::success);
        }
    }

    // Hands out a copy, so the caller can go through it while workers add more lines.
    [[nodiscard]] std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex);
        return events;
    }
    [[nodiscard]] std::size_t count(const std::string& name) const {
        const auto all = lines();
        return std::size_t(std::count_if(all.begin(), all.end(), [&name](const std::string& line) {
            // The space ends the event name, so that "tcp_connect" does not also count a line such
            // as "tcp_connected 5".
            return line.starts_with(name + " ");
        }));
    }
    [[nodiscard]] std::map<EndpointId, FlowUdpSocket> sockets() const {
        const std::lock_guard lock(mutex);
        return created;
    }
    // Forgets the lines only; the announced sockets and the thread counts stay.
    void clear() {
        const std::lock_guard lock(mutex);
        events.clear();
    }

    // Not guarded by the mutex: change it only while no connect is under way.
    std::function<void(FlowTcpConnection&)> on_connect;
    std::atomic<int> threads_started{0};
    std::atomic<int> threads_ended{0};

private:
    // The form "name id" is relied on by count and by the expected lists in the tests.
    void add(const char* name, EndpointId id) {
        const std::lock_guard lock(mutex);
        events.push_back(std::string(name) + " " + std::to_string(id));
    }

    FlowDriver& driver;
    Posting posting;
    // Guards events and created. It is mutable so that the const readers can lock it too.
    mutable std::mutex mutex;
    std::vector<std::string> events;
    std::map<EndpointId, FlowUdpSocket> created;
};

// The other fields keep their defaults, which match anything, so the caller narrows the rule by
// setting just the fields that matter.
FlowRule rule(std::uint32_t flag) {
    FlowRule r;
    r.filtering_flag = flag;
    return r;
}

// Fills in the address only. The family stays as it was, so a caller that wants it matched sets
// ip_family itself, as the loopback rules do.
FlowRule with_remote(FlowRule r, const char* address) {
    const FlowSockaddr sockaddr = endpoint(address, 0);
    const auto ip_bytes = flow_sockaddr_ip(sockaddr);
    std::copy(ip_bytes.begin(), ip_bytes.end(), r.remote_ip.begin());
    return r;
}

// The capture engine's table: loopback never, excluded processes' TCP never, outgoing TCP
// connects and all UDP to the handler.
std::vector<FlowRule> capture_rules(bool packet_notifications) {
    std::vector<FlowRule> rules;
    if (packet_notifications) {
        // This rule stands first and yet decides nothing for connects and datagrams: with it in
        // the table, a game's connect is still indicated and loopback is still let through.
        rules.push_back(rule(flow_filter_as_ip_packets | flow_read_only));
    }
    FlowRule loopback4 = with_remote(rule(flow_allow), "127.0.0.1");
    loopback4.ip_family = flow_family_ipv4;
    FlowRule loopback6 = with_remote(rule(flow_allow), "::1");
    loopback6.ip_family = flow_family_ipv6;
    rules.push_back(loopback4);
    rules.push_back(loopback6);
    // These must come before the general connect rule, since the first match decides. They name
    // TCP only, so the same process's datagrams fall through to the UDP rules. The names are lower
    // case because matching ignores case.
    for (const char16_t* name : {u"fc24.exe", u"eadesktop.exe"}) {
        FlowRule excluded = rule(flow_allow);
        excluded.protocol = tcp;
        excluded.direction = flow_direction_outbound;
        set_process_name(excluded, name);
        rules.push_back(excluded);
    }
    FlowRule connects = rule(flow_indicate_connect_requests);
    connects.protocol = tcp;
    connects.direction = flow_direction_outbound;
    FlowRule sent = rule(flow_indicate_connect_requests | flow_filter);
    sent.protocol = udp;
    sent.direction = flow_direction_outbound;
    FlowRule received = rule(flow_filter);
    received.protocol = udp;
    received.direction = flow_direction_inbound;
    // The order among these three does not matter, as protocol and direction keep them apart; they
    // only have to follow the allow rules.
    rules.insert(rules.end(), {connects, sent, received});
    return rules;
}

class SimFlowDriverTest : public ::testing::Test {
protected:
    SimFlowDriverTest() {
        // Rules that name a process are matched against these paths. A pid without one, such as
        // 999, matches no such rule.
        driver.set_process_path(game_pid, u"C:\\Games\\Shooter\\Game.EXE");
        driver.set_process_path(launcher_pid, u"C:\\Program Files\\EA\\EADesktop.exe");
    }
    // The handler goes before the driver: detach it first.
    ~SimFlowDriverTest() override { driver.free(); }

    // The order is fixed: set_rules answers not_initialized while no handler is attached. A failed
    // ASSERT returns from this helper only, so the calling test carries on.
    void attach(const std::vector<FlowRule>& rules) {
        ASSERT_EQ(driver.init(flow_driver_name, handler), FlowStatus::success);
        ASSERT_EQ(driver.set_rules(rules), FlowStatus::success);
    }

    // Declared before the handler, whose constructor takes a reference to it.
    SimFlowDriver driver;
    RecordingHandler handler{driver};
};

// What the handler saw of one probe: a datagram sent or received, or a TCP connect.
enum class Probe { send, receive, connect };

// One row of the rule table test. The pid picks a path set by the fixture, or none, and indicated
// says whether the handler has to see the probe.
struct RuleCase {
    const char* name;
    std::vector<FlowRule> rules;
    Probe probe;
    const char* remote;
    std::uint32_t pid;
    bool indicated;
};

TEST_F(SimFlowDriverTest, TheFirstMatchingRuleDecidesAndZeroFieldsMatchAnything) {
    // With both flags set, a matching rule indicates either kind of probe. An expected false
    // therefore comes from the match and not from a missing flag.
    const std::uint32_t both = flow_filter | flow_indicate_connect_requests;
    FlowRule tcp_only = rule(both);
    tcp_only.protocol = tcp;
    FlowRule inbound_only = rule(both);
    inbound_only.direction = flow_direction_inbound;
    FlowRule ipv6_only = rule(both);
    ipv6_only.ip_family = flow_family_ipv6;
    FlowRule named = rule(both);
    // Matches the end of the path set for game_pid, "Game.EXE", in spite of the different case.
    set_process_name(named, u"game.exe");
    FlowRule other_name = rule(both);
    set_process_name(other_name, u"other.exe");
    const FlowRule server_only = with_remote(rule(both), "93.184.216.34");

    const RuleCase cases[] = {
        {"no rule: nothing is indicated", {}, Probe::send, "93.184.216.34", game_pid, false},
        {"an all-zero rule selects a datagram", {rule(both)}, Probe::send, "93.184.216.34", game_pid, true},
        {"an all-zero rule selects a connect", {rule(both)}, Probe::connect, "93.184.216.34", game_pid, true},
        {"allow selects without indicating",
         {rule(flow_allow)},
         Probe::send,
         "93.184.216.34",
         game_pid,
         false},
        {"protocol: TCP rule, TCP connect", {tcp_only}, Probe::connect, "93.184.216.34", game_pid, true},
        {"protocol: TCP rule, UDP datagram", {tcp_only}, Probe::send, "93.184.216.34", game_pid, false},
        {"direction: inbound rule, received",
         {inbound_only},
         Probe::receive,
         "93.184.216.34",
         game_pid,
         true},
        {"direction: inbound rule, sent", {inbound_only}, Probe::send, "93.184.216.34", game_pid, false},
        {"family: IPv6 rule, IPv6 remote", {ipv6_only}, Probe::send, "2a00:1450::1", game_pid, true},
        {"family: IPv6 rule, IPv4 remote", {ipv6_only}, Probe::send, "93.184.216.34", game_pid, false},
        {"remote: the exact address", {server_only}, Probe::send, "93.184.216.34", game_pid, true},
        {"remote: the next address", {server_only}, Probe::send, "93.184.216.35", game_pid, false},
        {"process: a suffix of the path in any case", {named}, Probe::send, "93.184.216.34", game_pid, true},
        {"process: another name", {other_name}, Probe::send, "93.184.216.34", game_pid, false},
        {"process: a process without a path", {named}, Probe::send, "93.184.216.34", 999, false},
        {"first match: an allow rule before",
         {with_remote(rule(flow_allow), "93.184.216.34"), rule(both)},
         Probe::send,
         "93.184.216.34",
         game_pid,
         false},
        {"first match: an allow rule for another address",
         {with_remote(rule(flow_allow), "10.0.0.1"), rule(both)},
         Probe::send,
         "93.184.216.34",
         game_pid,
         true},
        {"capture table: a game's connect", capture_rules(false), Probe::connect, "93.184.216.34", game_pid,
         true},
        {"capture table: a game's datagram", capture_rules(false), Probe::send, "93.184.216.34", game_pid,
         true},
        {"capture table: an answer", capture_rules(false), Probe::receive, "93.184.216.34", game_pid, true},
        {"capture table: loopback", capture_rules(false), Probe::connect, "127.0.0.1", game_pid, false},
        {"capture table: IPv6 loopback", capture_rules(false), Probe::send, "::1", game_pid, false},
        {"capture table: another loopback address", capture_rules(false), Probe::send, "127.0.0.2", game_pid,
         true},
        {"capture table: an excluded process's connect", capture_rules(false), Probe::connect,
         "93.184.216.34", launcher_pid, false},
        {"capture table: an excluded process's datagram", capture_rules(false), Probe::send, "93.184.216.34",
         launcher_pid, true},
        {"capture table with the IP rule: a connect", capture_rules(true), Probe::connect, "93.184.216.34",
         game_pid, true},
        {"capture table with the IP rule: loopback", capture_rules(true), Probe::send, "127.0.0.1", game_pid,
         false},
    };
    // Attached once with an empty table; each row then puts its own rules in place.
    attach({});
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(driver.set_rules(c.rules), FlowStatus::success);
        // A udp_closed event from the row before could still come in after this. It does no harm,
        // because a row counts only udp_send or udp_receive lines.
        handler.clear();
        driver.clear_records();
        const FlowSockaddr remote = endpoint(c.remote, 27015);
        const bool ipv6 = flow_sockaddr_family(remote) == flow_family_ipv6;
        // The local address has to be of the same family as the remote one.
        const FlowSockaddr local = ipv6 ? endpoint("2a00:1450::10", 50000) : game_local;
        const Bytes payload{1, 2, 3};
        bool indicated = false;
        if (c.probe == Probe::connect) {
            // The outcome comes back from the call itself, so a connect needs no wait_idle.
            const auto outcome = driver.connect_tcp(c.pid, local, remote);
            indicated = outcome.indicated;
        } else {
            const EndpointId socket = driver.create_udp_socket(c.pid, local);
            if (c.probe == Probe::send) {
                driver.send_datagram(socket, remote, payload);
            } else {
                driver.receive_datagram(socket, remote, payload);
            }
            // Without this wait the count below could run before a worker has delivered the event.
            driver.wait_idle();
            const std::string seen = c.probe == Probe::send ? "udp_send" : "udp_receive";
            indicated = handler.count(seen) == 1;
            // Not indicated: it went its way directly. Indicated: it waits for a post.
            const auto journal = driver.journal();
            const EntryKind direct = c.probe == Probe::send ? EntryKind::sent : EntryKind::received;
            // An indicated datagram leaves the journal empty because this handler never posts it;
            // one that is not indicated appears once, as a direct delivery.
            EXPECT_EQ(journal.size(), indicated ? 0U : 1U);
            // The size check above does not stop the test, so an empty journal must not be indexed
            // here.
            if (!indicated && !journal.empty()) {
                EXPECT_EQ(journal[0], (Entry{direct, socket, remote, payload, {}}));
            }
            driver.close_udp_socket(socket);
        }
        EXPECT_EQ(indicated, c.indicated);
    }
}

TEST_F(SimFlowDriverTest, DatagramsGoOnOnlyWhenPostedAndPostsAndTogglesAreRecordedInOrder) {
    attach(capture_rules(false));
    const EndpointId socket = driver.create_udp_socket(game_pid, game_local);
    const Bytes first{1}, second{2}, reply{3};
    const FlowUdpOptions options{7, 2, {0xAA, 0xBB}};

    // Held by the driver: nothing leaves until the handler posts.
    driver.send_datagram(socket, game_server, first, options);
    driver.wait_idle();
    EXPECT_TRUE(driver.journal().empty());

    // The test posts in the handler's place, with the same options, which the journal entry must
    // then carry.
    EXPECT_EQ(driver.udp_post_send(socket, game_server, first, options), FlowStatus::success);
    EXPECT_EQ(driver.udp_disable_filtering(socket), FlowStatus::success);
    EXPECT_FALSE(driver.filtering_enabled(socket));
    // Filtering is off, so this one leaves at once as sent and causes no udp_send event. That is
    // why the handler counts one event for two datagrams.
    driver.send_datagram(socket, game_server, second);
    EXPECT_EQ(driver.udp_enable_filtering(socket), FlowStatus::success);
    // A reply made up by someone else, from an address the socket never sent to.
    const FlowSockaddr relay = endpoint("127.0.0.1", 40000);
    // A posted datagram needs no received one behind it: the driver takes any remote address and
    // any data for a known socket.
    EXPECT_EQ(driver.udp_post_receive(socket, relay, reply, {}), FlowStatus::success);
    driver.wait_idle();

    // Toggles have no remote address, data or options, so those fields stay empty in their
    // entries.
    const std::vector<Entry> expected{
        {EntryKind::post_send, socket, game_server, first, options},
        {EntryKind::filtering_disabled, socket, {}, {}, {}},
        {EntryKind::sent, socket, game_server, second, {}},
        {EntryKind::filtering_enabled, socket, {}, {}, {}},
        {EntryKind::post_receive, socket, relay, reply, {}},
    };
    EXPECT_EQ(driver.journal(), expected);
    EXPECT_EQ(handler.count("udp_send"), 1U);

    // Unknown ids, closed sockets and a detached driver refuse posts and toggles.
    EXPECT_EQ(driver.udp_post_send(socket + 1000, game_server, first, {}), FlowStatus::invalid_endpoint_id);
    driver.close_udp_socket(socket);
    EXPECT_EQ(driver.udp_disable_filtering(socket), FlowStatus::invalid_endpoint_id);
    driver.free();
    // The socket is closed as well by now, but being detached is what the driver reports.
    EXPECT_EQ(driver.udp_post_send(socket, game_server, first, {}), FlowStatus::not_initialized);
    EXPECT_EQ(driver.set_rules({}), FlowStatus::not_initialized);
    // None of the refused calls left an entry, and free kept the journal as it was: still five.
    EXPECT_EQ(driver.journal().size(), expected.size());
}

TEST_F(SimFlowDriverTest, SocketsAreAnnouncedBeforeTheirDatagramsAndOnlyWhenMadeWhileAttached) {
    // Made before a handler is attached, so neither its creation nor its closing is announced,
    // although its datagrams are filtered once the rules are in place.
    const EndpointId older = driver.create_udp_socket(game_pid, game_local);
    attach(capture_rules(false));
    const EndpointId newer = driver.create_udp_socket(game_pid, endpoint("192.0.2.10", 50001));
    driver.send_datagram(older, game_server, Bytes{1});
    driver.send_datagram(newer, game_server, Bytes{2});
    driver.close_udp_socket(older);
    driver.close_udp_socket(newer);
    const auto connect = driver.connect_tcp(game_pid, game_local, game_server);
    driver.wait_idle();

    EXPECT_NE(older, newer);
    EXPECT_NE(connect.id, older);
    EXPECT_NE(connect.id, newer);
    const auto id = [](EndpointId value) { return std::to_string(value); };
    // Follows the order of the calls above. Only the newer socket has created and closed lines.
    const std::vector<std::string> expected{
        "udp_created " + id(newer),
        "udp_send " + id(older),
        "udp_send " + id(newer),
        "udp_closed " + id(newer),
        "tcp_connect_request " + id(connect.id),
        "tcp_connected " + id(connect.id),
    };
    EXPECT_EQ(handler.lines(), expected);
    const FlowUdpSocket announced{game_pid, flow_family_ipv4, endpoint("192.0.2.10", 50001)};
    EXPECT_EQ(handler.sockets().at(newer), announced);

    // A new id for every socket and connection, never one used before.
    std::set<EndpointId> ids{older, newer, connect.id};
    for (int i = 0; i < 20; ++i) {
        const EndpointId socket = driver.create_udp_socket(game_pid, game_local);
        ids.insert(socket);
        ids.insert(driver.connect_tcp(game_pid, game_local, game_server).id);
        driver.close_udp_socket(socket);
    }
    // Three ids from above and two from each of the 20 rounds: 3 + 20 * 2 = 43. An id given out
    // again after a close would make the set smaller.
    EXPECT_EQ(ids.size(), 43U);
}

TEST_F(SimFlowDriverTest, ConnectRecordsCarryTheHandlersChanges) {
    attach(capture_rules(false));
    const FlowSockaddr relay = endpoint("127.0.0.1", 40001);
    handler.on_connect = [&relay](FlowTcpConnection& connection) {
        connection.remote_address = relay;
        // Added with |= so that the flag from the matching rule stays in place.
        connection.filtering_flags |= flow_connect_flow_control;
    };
    const auto redirected = driver.connect_tcp(game_pid, game_local, game_server);
    EXPECT_TRUE(redirected.indicated);
    EXPECT_FALSE(redirected.blocked);
    EXPECT_EQ(redirected.connection.remote_address, relay);
    EXPECT_EQ(redirected.connection.process_id, game_pid);

    handler.on_connect = [](FlowTcpConnection& connection) {
        connection.filtering_flags |= flow_connect_block;
    };
    const auto blocked = driver.connect_tcp(game_pid, game_local, game_server);
    EXPECT_TRUE(blocked.blocked);

    // Without a hook the connection goes through as it was requested.
    handler.on_connect = nullptr;
    const auto untouched = driver.connect_tcp(game_pid, game_local, game_server);
    EXPECT_FALSE(untouched.blocked);
    driver.close_tcp(redirected.id);
    driver.close_tcp(blocked.id);
    driver.close_tcp(untouched.id);
    driver.wait_idle();

    const auto changes = driver.tcp_connect_changes();
    // Three connects but two records: one that the handler leaves alone is not a change.
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes[0].id, redirected.id);
    EXPECT_EQ(changes[0].before.remote_address, game_server);
    // Before the handler touches it, the connection carries the flag of the rule that selected it.
    EXPECT_EQ(changes[0].before.filtering_flags, std::uint32_t(flow_indicate_connect_requests));
    EXPECT_EQ(changes[0].after, redirected.connection);
    EXPECT_EQ(changes[1].id, blocked.id);
    // Only the block bit is compared, because the rule's own flag is set beside it.
    EXPECT_EQ(changes[1].after.filtering_flags & flow_connect_block, std::uint32_t(flow_connect_block));
    // A blocked connect never connects and so never closes.
    EXPECT_EQ(handler.count("tcp_connected"), 2U);
    EXPECT_EQ(handler.count("tcp_closed"), 2U);
    EXPECT_EQ(handler.count("tcp_closed " + std::to_string(blocked.id)), 0U);

    const EndpointId socket = driver.create_udp_socket(game_pid, game_local);
    const auto request = driver.connect_udp(socket, endpoint("8.8.8.8", 53));
    // The caller gets the handler's address back, while the change record keeps the requested one
    // as before.
    EXPECT_EQ(request.remote_address, endpoint("10.0.0.53", 53));
    const auto udp_changes = driver.udp_connect_changes();
    ASSERT_EQ(udp_changes.size(), 1U);
    EXPECT_EQ(udp_changes[0].before.remote_address, endpoint("8.8.8.8", 53));
    EXPECT_EQ(udp_changes[0].after, request);
}

TEST_F(SimFlowDriverTest, IpPacketsReachTheIpHandlerOnlyThroughAnIpRule) {
    // Keeps no lock, so its vectors may be read only after wait_idle.
    struct IpRecorder : FlowIpEventHandler {
        void ip_received(std::span<const std::uint8_t> packet) override {
            received.emplace_back(packet.begin(), packet.end());
        }
        void ip_sent(std::span<const std::uint8_t> packet) override {
            sent.emplace_back(packet.begin(), packet.end());
        }
        std::vector<Bytes> received, sent;
    } recorder;
    // The shortest IPv4 header: 0x45 means version 4 and a header of five 32-bit words, 20 bytes
    // in all. Byte 9 holds the protocol.
    Bytes packet(20, 0);
    packet[0] = 0x45;
    packet[9] = udp;

    attach(capture_rules(false));
    ASSERT_EQ(driver.set_ip_event_handler(&recorder), FlowStatus::success);
    // The handler is set, but no rule in this table asks for IP packets, so nothing may reach it.
    driver.ip_packet(flow_direction_outbound, packet);
    driver.wait_idle();
    EXPECT_TRUE(recorder.sent.empty());

    ASSERT_EQ(driver.set_rules(capture_rules(true)), FlowStatus::success);
    driver.ip_packet(flow_direction_outbound, packet);
    driver.ip_packet(flow_direction_inbound, packet);
    // Two bytes are less than an IPv4 header, so this packet must not be delivered. Only the full
    // one is expected in received.
    driver.ip_packet(flow_direction_inbound, Bytes{0x45, 0});
    driver.wait_idle();
    EXPECT_EQ(recorder.sent, std::vector<Bytes>{packet});
    EXPECT_EQ(recorder.received, std::vector<Bytes>{packet});
}

TEST_F(SimFlowDriverTest, InitAnswersItsStatusAndFreeEndsTheWorkers) {
    // Only the name flow_driver_name is accepted.
    EXPECT_EQ(driver.init("other", handler), FlowStatus::fail);
    driver.set_init_status(FlowStatus::reboot_required);
    EXPECT_EQ(driver.init(flow_driver_name, handler), FlowStatus::reboot_required);
    // A refused init leaves the driver detached, so a later one can still succeed.
    EXPECT_FALSE(driver.attached());
    driver.set_init_status(FlowStatus::success);
    // Set before init, which starts the workers.
    driver.set_worker_threads(3);
    ASSERT_EQ(driver.init(flow_driver_name, handler), FlowStatus::success);
    // One handler at a time: a second init is refused until free has been called.
    EXPECT_EQ(driver.init(flow_driver_name, handler), FlowStatus::fail);
    driver.free();
    EXPECT_FALSE(driver.attached());
    // Each of the three workers reports its start and its end once. The counts are read after
    // free, which ends the workers.
    EXPECT_EQ(handler.threads_started, 3);
    EXPECT_EQ(handler.threads_ended, 3);
    // free also drops the rules, so they have to be set again after the next init.
    EXPECT_TRUE(driver.rules().empty());
    // Detached, the sockets carry on directly and are not announced.
    const EndpointId socket = driver.create_udp_socket(game_pid, game_local);
    driver.send_datagram(socket, game_server, Bytes{9});
    EXPECT_TRUE(handler.lines().empty());
    // There is no wait_idle here: a datagram that goes directly is in the journal as soon as the
    // call returns.
    EXPECT_EQ(driver.journal().size(), 1U);
    EXPECT_EQ(driver.init(flow_driver_name, handler), FlowStatus::success);
}

TEST_F(SimFlowDriverTest, DriverFactsAreSettable) {
    EXPECT_EQ(driver.process_name_from_kernel(game_pid), u"C:\\Games\\Shooter\\Game.EXE");
    // An unknown process gives no value, which is not the same as an empty name.
    EXPECT_FALSE(driver.process_name_from_kernel(999).has_value());
    EXPECT_EQ(driver.driver_version(), "1.7.1.6");
    EXPECT_EQ(driver.extensions_version(), 4U);
    driver.set_driver_version("", 3);
    EXPECT_EQ(driver.driver_version(), "");
    EXPECT_EQ(driver.extensions_version(), 3U);

    EXPECT_EQ(driver.service_status().current_state, flow_service_running);
    driver.set_service_status({FlowServiceLookup::found, flow_service_stopped, 0, 0});
    driver.set_start_service_error(1058);
    // The error that was set comes back unchanged, and a failed start leaves the service stopped.
    EXPECT_EQ(driver.start_service(), 1058);
    EXPECT_EQ(driver.service_status().current_state, flow_service_stopped);
    driver.set_start_service_error(0);
    EXPECT_EQ(driver.start_service(), 0);
    EXPECT_EQ(driver.service_status().current_state, flow_service_running);
    // The failed attempt counts as well, so this is 2 after one successful start.
    EXPECT_EQ(driver.service_starts(), 2);
    driver.set_service_status({FlowServiceLookup::not_installed, 0, 0, 0});
    EXPECT_EQ(driver.service_status().lookup, FlowServiceLookup::not_installed);

    // A name longer than the rule's field is cut; a shorter one ends with a zero.
    FlowRule r;
    set_process_name(r, std::u16string(300, u'a'));
    // Of the 300 letters 260 are kept.
    EXPECT_EQ(std::count(r.process_name.begin(), r.process_name.end(), u'a'), 260);
    // Reuses the rule still full of letters, so the comparison below holds only if a zero is
    // written right after the new name.
    set_process_name(r, u"b.exe");
    EXPECT_EQ(std::u16string(r.process_name.data()), u"b.exe");
}

// Under ThreadSanitizer this is the check of the simulator's own locking and of a handler that
// keeps state per socket, as the capture engine does, with eight workers at once.
TEST(SimFlowDriverThreads, EightWorkersDeliverEveryPostedDatagram) {
    SimFlowDriver driver;
    // Has to come before init, as in the fixture's thread count test.
    driver.set_worker_threads(8);
    driver.set_process_path(game_pid, u"C:\\Games\\game.exe");

    class CountingHandler : public FlowEventHandler {
    public:
        explicit CountingHandler(FlowDriver& driver) : driver(driver) {}

        void udp_created(EndpointId id, const FlowUdpSocket&) override {
            const std::lock_guard lock(mutex);
            // Relies on a socket being announced before its datagrams. A later event would set the
            // count back to 0 and wait_for would never see its target.
            datagrams[id] = 0;
        }
        void udp_closed(EndpointId id, const FlowUdpSocket&) override {
            const std::lock_guard lock(mutex);
            closed.insert(id);
        }
        void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                      const FlowUdpOptions& options) override {
            // Post first, count second. Once wait_for sees the full count, every post has been
            // made and the socket can be closed without one being refused.
            driver.udp_post_send(id, remote, data, options);
            count(id);
        }
        void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                         const FlowUdpOptions& options) override {
            driver.udp_post_receive(id, remote, data, options);
            count(id);
        }
        void tcp_connect_request(EndpointId, FlowTcpConnection& connection) override {
            // Needs no lock, as it changes only the connection it was given.
            connection.remote_address = endpoint("127.0.0.1", 40000);
        }

        // Waits until the socket's datagrams have all been handled and posted.
        void wait_for(EndpointId id, int count) {
            std::unique_lock lock(mutex);
            // There is no time limit, so a datagram that is never handled leaves the test waiting
            // here.
            handled.wait(lock, [&] { return datagrams[id] == count; });
        }

        std::map<EndpointId, int> datagrams;
        std::set<EndpointId> closed;
        std::mutex mutex;
        std::condition_variable handled;

    private:
        void count(EndpointId id) {
            const std::lock_guard lock(mutex);
            ++datagrams[id];
            // Several game threads can wait on this one condition for different sockets. Waking
            // just one could pick a thread whose count is not complete.
            handled.notify_all();
        }

        FlowDriver& driver;
    } handler(driver);

    ASSERT_EQ(driver.init(flow_driver_name, handler), FlowStatus::success);
    ASSERT_EQ(driver.set_rules(capture_rules(false)), FlowStatus::success);
    constexpr int games = 4;
    constexpr int sockets_per_game = 8;
    constexpr int datagrams_per_socket = 40;
    std::vector<std::thread> threads;
    for (int game = 0; game < games; ++game) {
        // The captured references stay valid because all threads are joined before the driver and
        // the handler go out of scope.
        threads.emplace_back([&driver, &handler] {
            for (int s = 0; s < sockets_per_game; ++s) {
                const EndpointId socket = driver.create_udp_socket(game_pid, game_local);
                for (int d = 0; d < datagrams_per_socket; ++d) {
                    // Values 0 to 39 fit into the single byte.
                    const Bytes payload{std::uint8_t(d)};
                    driver.send_datagram(socket, game_server, payload);
                    driver.receive_datagram(socket, game_server, payload);
                }
                EXPECT_EQ(driver.connect_tcp(game_pid, game_local, game_server).connection.remote_address,
                          endpoint("127.0.0.1", 40000));
                // The socket stays open until its datagrams are handled, so every post finds it.
                handler.wait_for(socket, datagrams_per_socket * 2);
                driver.close_udp_socket(socket);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Lets the last udp_closed events arrive before the workers end. After free, the handler's
    // members can be read without its mutex.
    driver.wait_idle();
    driver.free();

    // 4 games with 8 sockets each, 32 in all.
    constexpr std::size_t sockets = games * sockets_per_game;
    EXPECT_EQ(handler.datagrams.size(), sockets);
    EXPECT_EQ(handler.closed.size(), sockets);
    std::map<EndpointId, std::pair<int, int>> posted; // sends, receives
    for (const Entry& entry : driver.journal()) {
        // The table selects all UDP in both directions, so a direct delivery in the journal would
        // mean that a datagram got past the rules.
        ASSERT_TRUE(entry.kind == EntryKind::post_send || entry.kind == EntryKind::post_receive);
        // A new id starts with both counts at zero, and the names refer to the pair inside the
        // map, so the increment below changes it there.
        auto& [sends, receives] = posted[entry.id];
        ++(entry.kind == EntryKind::post_send ? sends : receives);
    }
    EXPECT_EQ(posted.size(), sockets);
    for (const auto& [id, counts] : posted) {
        // Every socket must have exactly 40 sends and 40 receives posted, which catches lost
        // datagrams as well as doubled ones.
        EXPECT_EQ(counts, std::make_pair(datagrams_per_socket, datagrams_per_socket)) << id;
    }
}

} // namespace
} // namespace platform

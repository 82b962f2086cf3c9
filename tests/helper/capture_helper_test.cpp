/*
 * Tests the message format spoken between a program and the capture helper, and the helper's
 * service as a program meets it over a socket. The protocol tests build messages with
 * HelperWriter, spoil chosen bytes and check at which reading step they are refused, or write
 * messages and compare what reads back. The service tests run serve_capture_helper on a thread at
 * one end of a socketpair, over a SimFlowDriver that the test drives directly; the other end
 * belongs to a HelperFlowDriver or to raw requests. A conversation goes hello, then init, which
 * opens the driver, and must end before the helper's thread can be joined.
 */
#include "helper/capture_helper_service.h"
#include "helper/taken_events.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "tests/sanitizer_build.h"

#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <numeric>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

// Takes the address as literal text; make_address throws on anything that is not an IP address, so
// a mistyped literal fails the test rather than becoming some other address.
FlowSockaddr address(const char* ip, std::uint16_t port) {
    return flow_sockaddr(boost::asio::ip::make_address(ip), port);
}

// Overwrites the header's length field, four bytes at offset 12 in the machine's byte order, and
// leaves the rest alone. The length counts the payload without the header. The message must hold
// at least 16 bytes, or the copy runs past its end.
Bytes with_length(Bytes message, std::uint32_t length) {
    std::memcpy(message.data() + 12, &length, sizeof length);
    return message;
}

// A helper served on a thread of the test, over a simulated driver the test drives.
class InProcessHelper {
public:
    explicit InProcessHelper(std::uint32_t user = ::getuid(), std::size_t unanswered_events_limit = 4096)
        : user(user)
        , unanswered_events_limit(unanswered_events_limit) {}
    // A std::thread destroyed while joinable ends the whole process, so the destructor joins. That
    // waits until the conversation is over: declare the helper before whatever holds the program's
    // end, so that on an early return from a failed ASSERT the other end is destroyed first.
    ~InProcessHelper() { join(); }

    // Makes the connected pair, starts the service on one end and returns the other as the
    // program's connection, or the reason as text. The result has the type HelperFlowDriver's
    // opener returns, so a test can pass this method to the driver or call it itself.
    std::variant<CaptureHelperProcess, std::string> start() {
        std::array<int, 2> ends{};
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            return std::string("socketpair failed");
        }
        theirs = ends[1];
        CaptureHelperServiceConfig config;
        config.user = user;
        config.refusal = [] { return std::string(); };
        config.unanswered_events_limit = unanswered_events_limit;
        // Runs on the helper's thread while it handles init, so opened_devices is written there
        // without a lock; tests read it after init has been answered or after join(). The service
        // comes to own the driver, and sim keeps a borrowed pointer, stored before the move
        // empties `made`.
        config.open_driver = [this](const std::vector<std::string>& devices) {
            opened_devices = devices;
            auto made = std::make_unique<SimFlowDriver>();
            sim.store(made.get());
            CaptureHelperDriver driver;
            driver.driver = std::move(made);
            return driver;
        };
        // The lambda is mutable because a config captured in a const closure could not be moved on
        // into serve_capture_helper.
        server = std::thread([this, config = std::move(config)]() mutable {
            // The service's closing text is kept for the test to read after join(). The pointer to
            // the driver is cleared once serving has returned, so that nothing follows it past the
            // conversation.
            ended = serve_capture_helper(theirs, std::move(config));
            sim.store(nullptr);
        });
        // A plain copy of the number: the Descriptor returned below owns the socket and closes it,
        // so nothing here closes program_end.
        program_end = ends[0];
        return CaptureHelperProcess(Descriptor(ends[0]), -1);
    }

    // The helper's end is closed after the thread has finished, because closing it earlier could
    // let the number be reused by another descriptor while the service still reads from it. A
    // second call finds nothing joinable and does not close twice, so tests may join early and
    // leave the destructor to run.
    void join() {
        if (server.joinable()) {
            server.join();
            ::close(theirs);
        }
    }

    const std::uint32_t user;
    const std::size_t unanswered_events_limit;
    // Null until init has opened a driver and again after serving has returned; atomic because the
    // helper's thread sets it and the test's thread reads it.
    std::atomic<SimFlowDriver*> sim{nullptr};
    std::vector<std::string> opened_devices;
    std::string ended;
    // The program's end, as long as its driver keeps it.
    int program_end = -1;

private:
    int theirs = -1;
    std::thread server;
};

// Blocks until the peer ends the conversation or sends something: 0 is the end of the connection,
// while a further message gives its length and so false.
bool closed_by_peer(int socket) {
    std::array<std::uint8_t, 64> buffer{};
    return ::recv(socket, buffer.data(), buffer.size(), 0) == 0;
}

// Shows both ways a program steers traffic: a connect is answered by changing the connection in
// place before returning, a datagram by posting it from inside its event.
class Steering final : public FlowEventHandler {
public:
    explicit Steering(FlowDriver& driver) : driver(driver) {}

    void tcp_connect_request(EndpointId, FlowTcpConnection& connection) override {
        connection.remote_address = address("127.0.0.1", 9000);
    }
    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        // Handed on changed, from within the event.
        Bytes changed(data.begin(), data.end());
        // The mark tells the handler's own post from a datagram passed through untouched: "hi"
        // must arrive in the driver's journal as "hi!".
        changed.push_back('!');
        (void)driver.udp_post_send(id, remote, changed, options);
    }

private:
    FlowDriver& driver;
};

// Reading has two steps, and a bad message must fail at the right one: read_helper_frame checks
// the header against what came, read_helper_request checks the payload's fields. Most messages
// here are made by the writer with a correct header and one bad field, so that they get as far as
// the second step.
TEST(CaptureHelperProtocol, RefusesEveryMessageThatDoesNotReadExactly) {
    const Bytes hello = HelperWriter(HelperMessage::hello, 1).u32(1000).finish();
    Bytes old_version = hello;
    // The version starts at byte 0 and the type at byte 2, so one changed byte spoils one field
    // and leaves the rest of a good hello.
    old_version[0] = std::uint8_t(capture_helper_protocol_version + 1);
    Bytes unknown_type = hello;
    unknown_type[2] = 77;
    // finish() writes a length that includes the extra byte, so the header is right and it is the
    // request reader that must notice a byte left over after the user.
    const Bytes long_hello = HelperWriter(HelperMessage::hello, 1).u32(1000).u8(0).finish();
    const Bytes bad_flag = HelperWriter(HelperMessage::set_filtering, 1).u64(5).u8(2).finish();
    // The second value of the options is how many option bytes are in use; 17 is more than the
    // field holds, and taken as it stands it would make a reader run past the field.
    const Bytes long_options = HelperWriter(HelperMessage::post, 1)
                                   .u8(1)
                                   .u64(5)
                                   .sockaddr({})
                                   .options({0, 17, {}})
                                   .blob(Bytes(4))
                                   .finish();
    // The blob is laid out by hand, as a 32-bit count and then its bytes, to claim 100 bytes where
    // one follows.
    const Bytes blob_past_end =
        HelperWriter(HelperMessage::post, 1).u8(1).u64(5).sockaddr({}).options({}).u32(100).u8(1).finish();
    const Bytes device_path = HelperWriter(HelperMessage::init, 1).u32(1000).u16(1).text("../eth0").finish();
    // Seventeen letters; Linux allows 16 bytes for an interface name with its closing zero, so 15
    // letters are the longest real name.
    const Bytes long_device =
        HelperWriter(HelperMessage::init, 1).u32(1000).u16(1).text("abcdefghijklmnopq").finish();
    const Bytes too_many_rules = HelperWriter(HelperMessage::set_rules, 1).u16(4097).finish();
    // The rule is written field by field, since it has to carry a name length of 261 with no name
    // behind it.
    const Bytes long_rule_name = HelperWriter(HelperMessage::set_rules, 1)
                                     .u16(1)
                                     .u8(6)
                                     .u32(2)
                                     .u16(2)
                                     .bytes(Bytes(16))
                                     .u32(16)
                                     .u16(261)
                                     .finish();
    const Bytes reply_as_request = HelperWriter(HelperMessage::reply, 1).u32(0).finish();
    // Builds a flow with the local address 10.0.0.0. Both addresses take 16 bytes whatever the
    // family, and an IPv4 one uses the first four, so the rest must be zero; `padding` lands in
    // the last byte to break that rule.
    const auto flow = [](std::uint8_t udp, std::uint8_t family, std::uint8_t padding) {
        Bytes local(16);
        local[0] = 10;
        local[15] = padding;
        return HelperWriter(HelperMessage::shaping_flow, 1)
            .u64(7)
            .u8(udp)
            .u8(family)
            .bytes(local)
            .u16(4000)
            .bytes(Bytes(16))
            .u16(9)
            .finish();
    };
    // The last byte goes after finish() has written the length, so the header promises one byte
    // more than came and the frame itself does not read.
    Bytes cut_flow = flow(0, 4, 0);
    cut_flow.pop_back();
    const Bytes shaping_path = HelperWriter(HelperMessage::shaping_open, 1).u16(1).text("a/b").finish();

    struct Case {
        const char* name;
        Bytes message;
        // Which step must refuse the message: false for read_helper_frame, true for
        // read_helper_request after the frame has read.
        bool frame_reads;
    };
    // A hello's payload is a single 32-bit user, four bytes, so the lengths 5 and 3 miss it by one
    // on either side.
    const std::vector<Case> cases{
        {"shorter than a header", Bytes(hello.begin(), hello.begin() + 15), false},
        {"another version", old_version, false},
        {"an unknown type", unknown_type, false},
        {"a length larger than what came", with_length(hello, 5), false},
        {"a length smaller than what came", with_length(hello, 3), false},
        {"a payload longer than its fields", long_hello, true},
        {"a flag that is neither 0 nor 1", bad_flag, true},
        {"options longer than their field", long_options, true},
        {"a blob past the end", blob_past_end, true},
        {"a device name with a slash", device_path, true},
        {"a device name longer than the kernel's", long_device, true},
        {"more rules than allowed", too_many_rules, true},
        {"a rule's name longer than its field", long_rule_name, true},
        {"a reply sent as a request", reply_as_request, true},
        {"a flow of neither IPv4 nor IPv6", flow(0, 5, 0), true},
        {"an IPv4 flow with bytes past its address", flow(0, 4, 1), true},
        {"a flow whose transport is neither flag", flow(2, 4, 0), true},
        {"a flow cut short", cut_flow, false},
        {"shaping a device name with a slash", shaping_path, true},
    };
    for (const auto& item : cases) {
        std::string error;
        const auto frame = read_helper_frame(item.message, error);
        EXPECT_EQ(frame.has_value(), item.frame_reads) << item.name << ": " << error;
        if (frame) {
            EXPECT_FALSE(read_helper_request(*frame).has_value()) << item.name;
        } else {
            EXPECT_FALSE(error.empty()) << item.name;
        }
    }
}

// A batch is a message whose payload is a 16-bit count followed by whole messages, each as a blob
// with its own header. The reader has to check the messages inside as strictly as those that come
// alone, and also that their kind belongs in that sort of batch.
TEST(CaptureHelperProtocol, ABatchReadsOnlyWhenEachMessageInItIsWholeAndOfItsKind) {
    const HelperEvent send_event{
        HelperMessage::udp_send, 2, 5, {}, {}, {true, 5, address("10.0.0.1", 53), {}, {}}};
    const Bytes datagram = write_helper_event(send_event, 9);
    const Bytes connect = write_helper_event({HelperMessage::tcp_connect_request, 1, 5, {}, {}, {}}, 10);
    const Bytes end = HelperWriter(HelperMessage::event_done, 9).u16(0).u8(1).u16(0).finish();
    Bytes cut_end = end;
    cut_end.pop_back();
    const auto batch = [](HelperMessage type, std::initializer_list<Bytes> messages) {
        HelperWriter writer(type, 0);
        writer.u16(std::uint16_t(messages.size()));
        for (const auto& message : messages) {
            writer.blob(message);
        }
        return writer.finish();
    };
    const Bytes nested = batch(HelperMessage::events, {datagram});
    // The added byte is also counted in the header's length. Without that the frame would be
    // refused first, and the batch reader would never see the byte left over.
    Bytes trailing = batch(HelperMessage::events, {datagram});
    trailing.push_back(0);
    trailing = with_length(trailing, std::uint32_t(trailing.size() - capture_helper_header_size));

    struct Case {
        const char* name;
        Bytes message;
        std::size_t reads; // messages read; 0 when it is refused
    };
    const std::vector<Case> cases{
        {"two datagram events", batch(HelperMessage::events, {datagram, datagram}), 2},
        {"an event's end", batch(HelperMessage::events_done, {end}), 1},
        {"none", batch(HelperMessage::events, {}), 0},
        {"a batch in a batch", batch(HelperMessage::events, {nested}), 0},
        {"a connect, whose answer may not wait behind others", batch(HelperMessage::events, {connect}), 0},
        {"an end among events", batch(HelperMessage::events, {end}), 0},
        {"an event among ends", batch(HelperMessage::events_done, {datagram}), 0},
        {"an end cut short", batch(HelperMessage::events_done, {cut_end}), 0},
        {"bytes past the last message", trailing, 0},
    };
    for (const auto& item : cases) {
        std::string error;
        const auto frame = read_helper_frame(item.message, error);
        ASSERT_TRUE(frame.has_value()) << item.name << ": " << error;
        const auto read = read_helper_batch(*frame);
        EXPECT_EQ(read ? read->size() : 0, item.reads) << item.name;
    }
    // The count is the first field after the header, so it can be raised past the limit in place.
    Bytes over_limit_count = batch(HelperMessage::events_done, {end});
    const auto limit = std::uint16_t(capture_helper_batch_limit + 1);
    std::memcpy(over_limit_count.data() + capture_helper_header_size, &limit, sizeof limit);
    std::string error;
    EXPECT_FALSE(read_helper_batch(*read_helper_frame(over_limit_count, error))) << "a count past the limit";

    // Written, a long run of messages is split where a batch's count or size would pass its limit,
    // and reads back whole and in order.
    std::vector<Bytes> many;
    for (std::uint32_t tag = 1; tag <= 100; ++tag) {
        many.push_back(write_helper_event(send_event, tag));
    }
    const HelperEvent large{HelperMessage::udp_receive, 2, 5, {}, {}, {false, 5, {}, {}, {}}};
    const Bytes payload(60000, 'x');
    auto large_event = large;
    large_event.datagram.data = payload;
    for (std::uint32_t tag = 101; tag <= 105; ++tag) {
        many.push_back(write_helper_event(large_event, tag));
    }
    // The 105 messages meet both limits. The count closes the first batch at 64. The second takes
    // the 36 small ones left and three large, about 180,000 bytes of datagrams; a fourth large one
    // would bring it to about 240,000, past the size limit, so the last two go in a third.
    const auto written = write_helper_batch(HelperMessage::events, many);
    std::vector<std::uint32_t> tags;
    for (const auto& message : written) {
        EXPECT_LE(message.size(), capture_helper_message_limit);
        const auto read = read_helper_batch(*read_helper_frame(message, error));
        ASSERT_TRUE(read.has_value());
        for (const auto& event : *read) {
            tags.push_back(event.header.tag);
        }
    }
    EXPECT_EQ(written.size(), 3U) << "64 small; the other 36 and three large; the last two large";
    std::vector<std::uint32_t> expected(105);
    std::iota(expected.begin(), expected.end(), 1U);
    // Comparing the tags with 1 to 105 in sequence catches a message lost, doubled or moved at a
    // split, which the number of batches alone would not show.
    EXPECT_EQ(tags, expected);

    // A message that fits the limit alone but not beside a batch's header goes as it is, between
    // the batches of its neighbours, and is not lost: its datagram makes it the limit's size.
    auto largest = large;
    // Written with no data, the event's size is what its fields and header take; a datagram of the
    // remaining bytes then brings the message to the limit exactly.
    const auto fields = write_helper_event(largest, 200).size();
    const Bytes largest_payload(capture_helper_message_limit - fields, 'y');
    largest.datagram.data = largest_payload;
    const auto largest_message = write_helper_event(largest, 200);
    ASSERT_EQ(largest_message.size(), capture_helper_message_limit);
    const std::vector<Bytes> around{write_helper_event(send_event, 199), largest_message,
                                    write_helper_event(send_event, 201)};
    const auto alone = write_helper_batch(HelperMessage::events, around);
    ASSERT_EQ(alone.size(), 3U);
    // Equal byte for byte, so it was passed through rather than wrapped. The message after it
    // travels in a batch although it is alone there.
    EXPECT_EQ(alone[1], largest_message);
    EXPECT_EQ(read_helper_frame(alone[2], error)->header.type, HelperMessage::events);
}

// Round trips through writer and reader, with values chosen so that a field swapped, shifted or
// cut would show: outbound is false, the ports differ, and the addresses have bytes set at
// opposite ends of their 16.
TEST(CaptureHelperProtocol, ARuleAPostAndAFlowReadAsTheyWereWritten) {
    FlowRule rule;
    rule.protocol = 17;
    rule.direction = flow_direction_outbound;
    rule.ip_family = flow_family_ipv4;
    rule.remote_ip[0] = 10;
    rule.filtering_flag = flow_filter;
    set_process_name(rule, u"game.exe");
    const Bytes data{1, 2, 3};
    const FlowUdpOptions options{1, 2, {7, 8}};
    const Bytes rules = HelperWriter(HelperMessage::set_rules, 4).u16(1).rule(rule).finish();
    const Bytes post = HelperWriter(HelperMessage::post, 5, 9)
                           .u8(0)
                           .u64(42)
                           .sockaddr(address("10.0.0.1", 53))
                           .options(options)
                           .blob(data)
                           .finish();

    std::string error;
    const auto rules_frame = read_helper_frame(rules, error);
    ASSERT_TRUE(rules_frame) << error;
    const auto read_rules = read_helper_request(*rules_frame);
    ASSERT_TRUE(read_rules);
    ASSERT_EQ(read_rules->rules.size(), 1U);
    // Compares the whole fixed array, so the unused units after the name must match too.
    EXPECT_EQ(std::memcmp(&read_rules->rules[0].process_name, &rule.process_name, sizeof rule.process_name),
              0);
    EXPECT_EQ(read_rules->rules[0].filtering_flag, rule.filtering_flag);
    EXPECT_EQ(read_rules->rules[0].remote_ip, rule.remote_ip);

    SocketTuple tuple;
    tuple.family = AF_INET6;
    tuple.local_ip[15] = 1;
    tuple.local_port = 4000;
    tuple.remote_ip[0] = 0xfd;
    tuple.remote_port = 9;
    const Bytes flow = HelperWriter(HelperMessage::shaping_flow, 6).u64(42).u8(1).tuple(tuple).finish();
    const auto flow_frame = read_helper_frame(flow, error);
    ASSERT_TRUE(flow_frame) << error;
    const auto read_flow = read_helper_request(*flow_frame);
    ASSERT_TRUE(read_flow);
    EXPECT_EQ(read_flow->datagram.id, 42U);
    EXPECT_TRUE(read_flow->udp);
    EXPECT_EQ(read_flow->tuple.family, AF_INET6);
    EXPECT_EQ(read_flow->tuple.local_ip, tuple.local_ip);
    EXPECT_EQ(read_flow->tuple.remote_ip, tuple.remote_ip);
    EXPECT_EQ(read_flow->tuple.local_port, 4000);
    EXPECT_EQ(read_flow->tuple.remote_port, 9);

    const auto post_frame = read_helper_frame(post, error);
    ASSERT_TRUE(post_frame) << error;
    // The third argument of the writer, here 9, names the event a post belongs to; it travels in
    // the header, apart from the request's own tag 5.
    EXPECT_EQ(post_frame->header.event, 9U);
    const auto read_post = read_helper_request(*post_frame);
    ASSERT_TRUE(read_post);
    EXPECT_FALSE(read_post->datagram.outbound);
    EXPECT_EQ(read_post->datagram.id, 42U);
    EXPECT_EQ(read_post->datagram.remote, address("10.0.0.1", 53));
    EXPECT_EQ(read_post->datagram.options, options);
    EXPECT_TRUE(std::ranges::equal(read_post->datagram.data, data));
}

// The helper acts for its own user only: a program that names another is refused before any
// driver exists, and so is a request before the hello or a message that does not read, each
// ending the conversation with why.
TEST(CaptureHelperService, RefusesAnotherUserAMalformedMessageAndARequestBeforeTheHello) {
    const std::uint32_t other = ::getuid() + 1;
    struct Case {
        const char* name;
        // Sent in order, and the answer to the last one is what is checked; those before it bring
        // the conversation to the state the case needs. The malformed init announces three devices
        // and names none, and the sixteen bytes of 9 are just long enough for a header.
        std::vector<Bytes> messages;
        const char* said;
    };
    const std::vector<Case> cases{
        {"another user's hello",
         {HelperWriter(HelperMessage::hello, 1).u32(other).finish()},
         "acts only for user"},
        {"a request before the hello", {HelperWriter(HelperMessage::probe, 1).finish()}, "before the hello"},
        {"a malformed init",
         {HelperWriter(HelperMessage::hello, 1).u32(::getuid()).finish(),
          HelperWriter(HelperMessage::init, 2).u32(::getuid()).u16(3).finish()},
         "does not read"},
        {"a message of another version",
         {HelperWriter(HelperMessage::hello, 1).u32(::getuid()).finish(), Bytes(16, 9)},
         "protocol version"},
    };
    for (const auto& item : cases) {
        InProcessHelper helper;
        auto started = helper.start();
        auto& process = std::get<CaptureHelperProcess>(started);
        std::optional<HelperAnswer> answer;
        for (const auto& message : item.messages) {
            answer = exchange_helper_message(process.socket(), message);
        }
        ASSERT_TRUE(answer) << item.name;
        EXPECT_EQ(answer->type, HelperMessage::refused) << item.name;
        HelperReader reader(answer->payload);
        EXPECT_NE(reader.text().find(item.said), std::string::npos) << item.name;
        // The service must end the connection itself: the test closes the helper's end in join(),
        // which comes after this.
        EXPECT_TRUE(closed_by_peer(process.socket())) << item.name;
        helper.join();
        EXPECT_EQ(helper.sim.load(), nullptr) << item.name;
    }

    // An init naming another user than the hello's is refused too, and opens no driver.
    InProcessHelper helper;
    auto started = helper.start();
    auto& process = std::get<CaptureHelperProcess>(started);
    ASSERT_TRUE(exchange_helper_message(process.socket(),
                                        HelperWriter(HelperMessage::hello, 1).u32(::getuid()).finish()));
    const auto answer = exchange_helper_message(
        process.socket(), HelperWriter(HelperMessage::init, 2).u32(other).u16(0).finish());
    ASSERT_TRUE(answer);
    HelperReader reader(answer->payload);
    // The reader moves forward through the payload, so the status has to be taken before the text
    // behind it.
    EXPECT_EQ(FlowStatus(reader.u32()), FlowStatus::fail);
    EXPECT_NE(reader.text().find("acts only for user"), std::string::npos);
    // This refusal is an ordinary reply with a failed status and does not end the conversation, so
    // the program has to close its end or join() would wait for ever.
    process.close();
    helper.join();
    EXPECT_TRUE(helper.opened_devices.empty());
}

// Through the helper, a held connect goes where the program's handler says, a datagram goes on
// as the handler posted it from within its event, and the program's end, without a free,
// detaches the driver.
TEST(CaptureHelperService, TheProgramDecidesConnectsAndPostsDatagramsAndItsEndFreesTheDriver) {
    InProcessHelper helper;
    HelperFlowDriver driver({"eth0"}, [&helper] { return helper.start(); });
    Steering handler(driver);
    ASSERT_EQ(driver.init(flow_driver_name, handler), FlowStatus::success) << driver.init_error();
    EXPECT_EQ(helper.opened_devices, std::vector<std::string>{"eth0"});
    SimFlowDriver* const sim = helper.sim.load();
    ASSERT_NE(sim, nullptr);

    FlowRule connects;
    connects.protocol = 6;
    connects.filtering_flag = flow_indicate_connect_requests;
    FlowRule datagrams;
    datagrams.protocol = 17;
    datagrams.filtering_flag = flow_filter;
    ASSERT_EQ(driver.set_rules(std::vector<FlowRule>{connects, datagrams}), FlowStatus::success);
    EXPECT_EQ(sim->rules().size(), 2U);

    const auto connect = sim->connect_tcp(7, address("10.0.0.2", 4000), address("10.1.1.1", 80));
    EXPECT_TRUE(connect.indicated);
    EXPECT_EQ(connect.connection.remote_address, address("127.0.0.1", 9000));

    const EndpointId socket = sim->create_udp_socket(7, address("10.0.0.2", 5000));
    const Bytes data{'h', 'i'};
    sim->send_datagram(socket, address("10.1.1.1", 53), data);
    // The event and the handler's post cross threads and the socket, so the journal is complete
    // only once the driver has come to rest.
    sim->wait_idle();
    const auto journal = sim->journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().kind, SimFlowDriver::EntryKind::post_send);
    EXPECT_EQ(journal.back().data, (Bytes{'h', 'i', '!'}));

    EXPECT_EQ(driver.udp_disable_filtering(socket), FlowStatus::success);
    EXPECT_FALSE(sim->filtering_enabled(socket));
    ASSERT_NE(driver.flow_control(), nullptr);
    FlowHandle handle = 0;
    EXPECT_EQ(driver.flow_control()->add({1000, 2000}, handle), FlowStatus::success);
    EXPECT_NE(handle, 0U);

    // The program goes without a word, as when it is killed: the helper sees its socket close and
    // frees the driver.
    ::shutdown(helper.program_end, SHUT_RDWR);
    // The shutdown ends the connection but leaves the descriptor open for the driver that owns it,
    // so the number is not closed twice.
    helper.join();
    EXPECT_EQ(helper.sim.load(), nullptr);
    EXPECT_TRUE(helper.ended.empty()) << helper.ended;
    EXPECT_EQ(driver.set_rules({}), FlowStatus::io_error);
    // Called while the handler still exists: it is declared after the driver and so is destroyed
    // before it.
    driver.free();
}

// Hands each datagram on as it came and lets its flow go; another flow it may not let go.
class LettingGo final : public FlowEventHandler {
public:
    explicit LettingGo(FlowDriver& driver) : driver(driver) {}

    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        (void)driver.udp_post_send(id, remote, data, options);
        // Tried before the real one, while the datagram's event is open: first the right socket
        // with another peer, then the right peer with another socket. Both must fail, since the
        // event covers one socket and one peer.
        others_refused = driver.udp_let_flow_go(id, address("10.9.9.9", 1)) == FlowStatus::fail &&
                         driver.udp_let_flow_go(id + 1, remote) == FlowStatus::fail;
        let_go = driver.udp_let_flow_go(id, remote);
    }

    std::atomic<bool> others_refused{false};
    // Starts as a failure, so a success seen by the test was stored from within the event; atomic
    // because the handler does not run on the test's thread.
    std::atomic<FlowStatus> let_go{FlowStatus::fail};

private:
    FlowDriver& driver;
};

TEST(CaptureHelperService, AFlowTheProgramLetsGoGoesOnInTheHelperWithoutIt) {
    InProcessHelper helper;
    HelperFlowDriver driver({}, [&helper] { return helper.start(); });
    LettingGo handler(driver);
    ASSERT_EQ(driver.init(flow_driver_name, handler), FlowStatus::success) << driver.init_error();
    SimFlowDriver* const sim = helper.sim.load();
    ASSERT_NE(sim, nullptr);
    FlowRule datagrams;
    datagrams.protocol = 17;
    datagrams.filtering_flag = flow_filter;
    ASSERT_EQ(driver.set_rules(std::vector<FlowRule>{datagrams}), FlowStatus::success);

    const EndpointId socket = sim->create_udp_socket(7, address("10.0.0.2", 5000));
    const auto peer = address("10.1.1.1", 7000);
    const Bytes data{'h', 'i'};
    sim->send_datagram(socket, peer, data);
    sim->wait_idle();
    EXPECT_EQ(handler.let_go.load(), FlowStatus::success);
    EXPECT_TRUE(handler.others_refused.load());
    sim->send_datagram(socket, peer, data);
    sim->wait_idle();
    using Kind = SimFlowDriver::EntryKind;
    std::vector<Kind> kinds;
    for (const auto& entry : sim->journal()) {
        kinds.push_back(entry.kind);
    }
    // The first datagram gives the post and the letting go, the second is sent by the driver
    // itself. Had the second still reached the handler, another post_send would stand in place of
    // `sent`.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::post_send, Kind::flow_let_go, Kind::sent}));
    // Outside the event of a datagram there is no flow to let go.
    EXPECT_EQ(driver.udp_let_flow_go(socket, peer), FlowStatus::fail);
    driver.free();
}

// The most this process's resident memory has been, in kB.
long peak_resident_kb() {
    // VmHWM is the peak, which does not fall when memory is freed, so a short burst in the helper
    // is caught as well. It covers the helper because that runs on a thread of this process. From
    // "VmHWM:   5120 kB" stol skips the blanks, stops at the unit and gives 5120; -1 means the
    // line was not found.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// A program that sends large requests and never reads a reply: the helper stops reading once a
// few wait, so the program's sends stall and the helper's memory stays small.
TEST(CaptureHelperService, AProgramThatNeverReadsItsRepliesKeepsTheHelperSmall) {
    InProcessHelper helper;
    auto started = helper.start();
    auto& process = std::get<CaptureHelperProcess>(started);
    ASSERT_TRUE(exchange_helper_message(process.socket(),
                                        HelperWriter(HelperMessage::hello, 1).u32(::getuid()).finish()));
    FlowRule rule;
    rule.protocol = 17;
    set_process_name(rule, u"a_rather_long_game_name_that_fills_the_rule.exe");
    // Some 48 kB each: what a program sends of them all would take the helper well past 64 MB.
    HelperWriter writer(HelperMessage::set_rules, 2);
    constexpr std::uint16_t rule_count = 400;
    writer.u16(rule_count);
    for (std::uint16_t i = 0; i < rule_count; ++i) {
        writer.rule(rule);
    }
    const Bytes request = writer.finish();
    ASSERT_FALSE(request.empty());
    // Keeps the test meaningful if the rule's format shrinks: 3000 requests of 40 kB are about 117
    // MB, still well past the 64 MB allowed below.
    ASSERT_GT(request.size(), 40U * 1024);
    const long before = peak_resident_kb();
    constexpr int sent_at_most = 3000;
    int accepted = 0;
    while (accepted < sent_at_most) {
        // MSG_DONTWAIT makes a full socket an error to look at rather than a hang, and
        // MSG_NOSIGNAL keeps a closed peer from killing the test with SIGPIPE. A SOCK_SEQPACKET
        // message goes whole or not at all, so the size tells whether it was accepted.
        if (::send(process.socket(), request.data(), request.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
            ssize_t(request.size())) {
            ++accepted;
            continue;
        }
        if (errno != EAGAIN) {
            break; // the helper, kept waiting for room, took the program for gone
        }
        // Stalled: the helper is given a while to read on, as it would were it not stopped.
        pollfd writable{process.socket(), POLLOUT, 0};
        // Room within half a second means the helper is still reading, and the loop sends again;
        // none means it has stopped, which is what the test wants to see.
        if (::poll(&writable, 1, 500) != 1) {
            break;
        }
    }
    const long grown_kb = peak_resident_kb() - before;
    EXPECT_LT(accepted, sent_at_most) << "the helper read every request";
    if (!QUORVEL_ADDRESS_SANITIZER) {
        // The sanitizer keeps freed memory aside for a while.
        EXPECT_LT(grown_kb, 64 * 1024) << "kB grown";
    }
    process.close();
    helper.join();
}

// Runs each answer at once, as the driver's worker does, within no event: the test's events are
// never the driver's own.
class AtOnce final : public TakenEventRunner {
public:
    void on_worker(std::function<void()> work) override { work(); }
    bool within(std::uint64_t, const std::function<void()>&, bool) override { return false; }
};

// The driver hands over the closes of the sockets it knows however many events wait: a program that
// answers none of them has its conversation ended once too many wait, not the helper grown by each.
TEST(CaptureHelperService, AProgramThatAnswersNoEventIsLetGoOnceTooManyWait) {
    constexpr std::size_t limit = 64;
    InProcessHelper helper(::getuid(), limit);
    auto started = helper.start();
    auto& process = std::get<CaptureHelperProcess>(started);
    // True for a reply alone: a refusal or a lost connection gives false, so the setup stops there
    // rather than further on.
    const auto ask = [&](const Bytes& message) {
        const auto answer = exchange_helper_message(process.socket(), message);
        return answer && answer->type == HelperMessage::reply;
    };
    ASSERT_TRUE(ask(HelperWriter(HelperMessage::hello, 1).u32(::getuid()).finish()));
    ASSERT_TRUE(ask(HelperWriter(HelperMessage::init, 2).u32(::getuid()).u16(0).finish()));
    SimFlowDriver* const sim = helper.sim.load();
    ASSERT_NE(sim, nullptr);
    // The handler attached to the simulated driver is the helper's own, so calling it here puts
    // events in as the driver's worker would.
    auto* const taker = dynamic_cast<TakenEventHandler*>(sim->attached_handler());
    ASSERT_NE(taker, nullptr);
    AtOnce runner;
    std::vector<TakenEvent> closes(8);
    // One turn past the limit: the driver's worker, which hands them over in the helper, stops
    // with the driver as the conversation ends; from here, a later turn would meet the helper gone.
    for (std::size_t turn = 0; turn <= limit / closes.size(); ++turn) {
        for (std::size_t i = 0; i < closes.size(); ++i) {
            closes[i].kind = TakenEvent::Kind::udp_closed;
            // Numbered on across the turns, so no two events share a handle and none is 0: turn 0
            // gives 1 to 8, turn 8 gives 65 to 72.
            closes[i].handle = turn * closes.size() + i + 1;
            closes[i].id = EndpointId(closes[i].handle);
        }
        taker->events_taken(closes, runner);
    }
    // What the program is told, to its end.
    std::size_t events = 0;
    std::string refused;
    while (true) {
        pollfd readable{process.socket(), POLLIN, 0};
        // One byte over the limit, so that a message too long shows as such instead of being cut
        // to a size that looks allowed.
        Bytes buffer(capture_helper_message_limit + 1);
        const ssize_t length =
            ::poll(&readable, 1, 5000) == 1 ? ::recv(process.socket(), buffer.data(), buffer.size(), 0) : -1;
        // 0 is the helper closing the connection, the end wanted here; -1 is a failed read or five
        // seconds of silence, and fails the test.
        if (length <= 0) {
            ASSERT_EQ(length, 0) << "the helper kept the conversation with " << events
                                 << " events unanswered";
            break;
        }
        buffer.resize(std::size_t(length));
        std::string error;
        const auto frame = read_helper_frame(buffer, error);
        ASSERT_TRUE(frame) << error;
        if (frame->header.type == HelperMessage::events) {
            events += read_helper_batch(*frame)->size();
        } else if (frame->header.type == HelperMessage::refused) {
            refused = HelperReader(frame->payload).text();
        }
    }
    // Counts the messages inside the batches, so it does not depend on how the 64 were grouped;
    // the ninth turn's eight must not have been handed over.
    EXPECT_EQ(events, limit) << "events handed over";
    EXPECT_NE(refused.find("more than 64 of the capture helper's events unanswered"), std::string::npos)
        << refused;
    // The program's end is still open here, so join() returns because the helper ended the
    // conversation and not because the program left.
    helper.join();
    EXPECT_EQ(helper.sim.load(), nullptr) << "the driver outlived the conversation";
}

} // namespace

#include "helper/capture_helper_service.h"

#include "helper/capture_helper_machine_settings.h"
#include "helper/taken_events.h"
#include "platform/flow_control.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <utility>

namespace platform {
namespace {

using Message = std::vector<std::uint8_t>;

// How many requests may wait in the helper, queued or in events' mailboxes, before it stops
// reading the socket: whatever a program sends, the rest waits in the socket's own bounded
// buffer, and the helper's memory stays a few messages large.
constexpr std::size_t waiting_limit = 16;
// Posts are counted apart and never stop the reading: a datagram posted while this many wait is
// dropped, as one is on any overloaded path, so that a stream of them cannot keep an event's end
// (which a free waits for) from being read.
constexpr std::size_t waiting_posts_limit = 128;
// How often a helper that stopped reading looks again whether room was made.
constexpr int waiting_poll_ms = 20;
// How often the flows shaped without a driver are checked for sockets that closed.
constexpr auto shaping_sweep_interval = std::chrono::milliseconds(250);
// How long a message may wait for room in the socket before the program counts as gone. The
// program reads on a thread that does nothing else, so room comes within moments of its being
// scheduled; a program that lets two seconds pass with the buffer full has stopped reading, and
// every thread that sends to it (the datagram worker, which reads the sockets' closes, and the
// executor, which sweeps) would wait with it.
constexpr auto program_read_limit = std::chrono::seconds(2);
// Room for several of the largest messages and for a whole hand of the worker's events at
// datagram sizes games use, whatever the program set on this end: only a program that has
// stopped reading fills it.
constexpr int program_send_buffer = 512 * 1024;

// One event waiting for the program: the requests made within it and its end arrive here.
struct EventSlot {
    bool connect_request = false;
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Message> mailbox;
    bool closed = false;
};

// An event of the datagram worker handed to the program, until its end.
struct TakenSlot {
    std::uint64_t handle = 0;
    bool datagram = false;
    EndpointId id = 0;
    FlowSockaddr remote{};
};

HelperMessage message_of(TakenEvent::Kind kind) {
    switch (kind) {
    case TakenEvent::Kind::udp_created:
        return HelperMessage::udp_created;
    case TakenEvent::Kind::udp_closed:
        return HelperMessage::udp_closed;
    case TakenEvent::Kind::tcp_closed:
        return HelperMessage::tcp_closed;
    case TakenEvent::Kind::udp_send:
        return HelperMessage::udp_send;
    case TakenEvent::Kind::udp_receive:
        break;
    }
    return HelperMessage::udp_receive;
}

class Service final : public FlowEventHandler, public TakenEventHandler {
public:
    Service(int socket, CaptureHelperServiceConfig config) : socket(socket), config(std::move(config)) {}

    std::string run();

    void tcp_connect_request(EndpointId id, FlowTcpConnection& connection) override {
        HelperEvent event{HelperMessage::tcp_connect_request, lane(), id, connection, {}, {}};
        if (const auto decided = wait_event(event)) {
            connection = *decided;
        }
    }
    void tcp_connected(EndpointId id, const FlowTcpConnection& connection) override {
        (void)wait_event({HelperMessage::tcp_connected, lane(), id, connection, {}, {}});
    }
    void tcp_closed(EndpointId id, const FlowTcpConnection& connection) override {
        (void)wait_event({HelperMessage::tcp_closed, lane(), id, connection, {}, {}});
    }
    void udp_created(EndpointId id, const FlowUdpSocket& udp) override {
        (void)wait_event({HelperMessage::udp_created, lane(), id, {}, udp, {}});
    }
    void udp_closed(EndpointId id, const FlowUdpSocket& udp) override {
        (void)wait_event({HelperMessage::udp_closed, lane(), id, {}, udp, {}});
    }
    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        (void)wait_event({HelperMessage::udp_send, lane(), id, {}, {}, {true, id, remote, options, data}});
    }
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        (void)wait_event(
            {HelperMessage::udp_receive, lane(), id, {}, {}, {false, id, remote, options, data}});
    }

    void events_taken(std::span<const TakenEvent> taken, TakenEventRunner& runner) override;

private:
    std::uint32_t lane();
    [[nodiscard]] bool acts_for(std::uint32_t user) const {
        return user == config.user || bool(config.act_for);
    }
    void send(const Message& message);
    void refuse(const std::string& why);
    // Sends the event and serves the requests made within it until it ends; for a connect
    // request, the connection as the program decided it (nothing once the program is gone).
    std::optional<FlowTcpConnection> wait_event(const HelperEvent& event);
    // What a request answers; nothing for one that is answered by no reply (a post).
    std::optional<Message> execute(const HelperRequest& request, std::uint32_t tag, bool within_event);
    void run_executor();
    void route(const HelperFrame& frame, std::span<const std::uint8_t> bytes, std::string& ended);
    // Makes the posts and flow changes of an event's end, as the event of the datagram in hand.
    void apply_end(const HelperEventEnd& end, bool datagram, EndpointId id, const FlowSockaddr& remote);
    [[nodiscard]] std::optional<TakenSlot> taken_slot(std::uint32_t tag);
    // Whether the message ends or runs within an event the datagram worker handed over: those
    // run on the worker, in the order they came.
    [[nodiscard]] bool for_taken_event(const HelperFrame& frame);
    void route_taken(const HelperFrame& frame, std::span<const std::uint8_t> bytes, std::string& ended);
    void run_taken(const Message& message, TakenEventRunner* runner);
    void end_taken(const HelperFrame& frame, TakenEventRunner* runner);
    void set_runner(TakenEventRunner* made);
    void close_all() noexcept;
    // A request or event message left the queue or a mailbox.
    void taken_one() noexcept { waiting.fetch_sub(1); }
    // Whether a message that would wait must be held back instead, until room is made.
    [[nodiscard]] bool holds_back(std::span<const std::uint8_t> bytes);

    const int socket;
    CaptureHelperServiceConfig config;
    std::mutex send_mutex;
    std::atomic<bool> closed{false};
    bool greeted = false;

    CaptureHelperDriver driver;
    HelperShaping shaping{config.shaping, [this](std::uint32_t user) { return acts_for(user); }};

    std::mutex lanes_mutex;
    std::map<std::thread::id, std::uint32_t> lanes;

    std::mutex events_mutex;
    std::map<std::uint32_t, std::shared_ptr<EventSlot>> events;
    std::map<std::uint32_t, TakenSlot> taken_events;
    std::uint32_t next_event = 1;
    // The driver's datagram worker, while a driver that hands over its events runs.
    std::mutex runner_mutex;
    TakenEventRunner* runner = nullptr;

    // Requests outside events run in order on the executor, so that the socket is read on while
    // one of them (init, free) waits for events to end.
    std::mutex queue_mutex;
    std::condition_variable queued;
    std::deque<std::pair<std::uint32_t, HelperRequest>> queue;
    // Keeps the bytes a queued request's views point into.
    std::deque<Message> queue_bytes;
    bool stopping = false;
    // Messages read but not yet taken up, queued or in mailboxes, posts aside.
    std::atomic<std::size_t> waiting{0};
    std::atomic<std::size_t> waiting_posts{0};
    // The one message read while too many waited; nothing more is read until it has its place.
    Message held_back;
};

std::uint32_t Service::lane() {
    const std::lock_guard lock(lanes_mutex);
    const auto [where, added] =
        lanes.try_emplace(std::this_thread::get_id(), std::uint32_t(lanes.size() + 1));
    return where->second;
}

// Whether the whole message went before `program_read_limit` passed without room. Each call waits
// with its own flag and its own deadline: the program made this socket and may hold this end too,
// so a time-out or non-blocking mode set on the socket could be taken back by it.
bool send_within_limit(int socket, const Message& message) {
    const auto deadline = std::chrono::steady_clock::now() + program_read_limit;
    for (;;) {
        // A sequenced packet goes whole or not at all.
        const ssize_t sent = ::send(socket, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) {
            return sent == ssize_t(message.size());
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return false;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd writable{socket, POLLOUT, 0};
        if (::poll(&writable, 1, int(left)) < 0 && errno != EINTR) {
            return false;
        }
    }
}

// Raised only: a program may have given its helper more.
void raise_send_buffer(int socket) {
    int buffer = 0;
    socklen_t length = sizeof buffer;
    // Read back doubled, as the kernel keeps it.
    if (::getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &buffer, &length) == 0 &&
        buffer >= 2 * program_send_buffer) {
        return;
    }
    if (::setsockopt(socket, SOL_SOCKET, SO_SNDBUFFORCE, &program_send_buffer, sizeof program_send_buffer) !=
        0) {
        (void)::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &program_send_buffer, sizeof program_send_buffer);
    }
}

void Service::send(const Message& message) {
    if (message.empty() || closed.load()) {
        return;
    }
    const std::lock_guard lock(send_mutex);
    // One that waited for this lock behind a send that failed need not wait its own time out.
    if (closed.load()) {
        return;
    }
    if (!send_within_limit(socket, message)) {
        // The reader sees the end and ends the conversation, which undoes everything.
        closed.store(true);
        ::shutdown(socket, SHUT_RDWR);
    }
}

void Service::refuse(const std::string& why) {
    send(HelperWriter(HelperMessage::refused, 0).text(why.substr(0, capture_helper_text_limit)).finish());
}

std::optional<FlowTcpConnection> Service::wait_event(const HelperEvent& event) {
    auto slot = std::make_shared<EventSlot>();
    slot->connect_request = event.type == HelperMessage::tcp_connect_request;
    std::uint32_t tag = 0;
    {
        const std::lock_guard lock(events_mutex);
        if (closed.load()) {
            return std::nullopt;
        }
        tag = next_event++;
        if (tag == 0) {
            tag = next_event++;
        }
        events.emplace(tag, slot);
    }
    send(write_helper_event(event, tag));
    std::optional<FlowTcpConnection> decided;
    for (;;) {
        Message message;
        {
            std::unique_lock lock(slot->mutex);
            slot->arrived.wait(lock, [&] { return slot->closed || !slot->mailbox.empty(); });
            if (slot->mailbox.empty()) {
                break;
            }
            message = std::move(slot->mailbox.front());
            slot->mailbox.pop_front();
        }
        taken_one();
        std::string error;
        const auto frame = read_helper_frame(message, error);
        if (frame->header.type == HelperMessage::event_done) {
            // Read whole when it arrived.
            const auto end = read_helper_event_end(*frame, slot->connect_request);
            decided = end->connection;
            apply_end(*end, event.type == HelperMessage::udp_send || event.type == HelperMessage::udp_receive,
                      event.id, event.datagram.remote);
            break;
        }
        if (const auto request = read_helper_request(*frame)) {
            if (const auto reply = execute(*request, frame->header.tag, true)) {
                send(*reply);
            }
        }
    }
    const std::lock_guard lock(events_mutex);
    events.erase(tag);
    // What came for the event after its end goes with it.
    const std::lock_guard slot_lock(slot->mutex);
    slot->closed = true;
    waiting.fetch_sub(slot->mailbox.size());
    slot->mailbox.clear();
    return decided;
}

void Service::apply_end(const HelperEventEnd& end, bool datagram, EndpointId id, const FlowSockaddr& remote) {
    FlowDriver* const flow = driver.driver.get();
    if (flow == nullptr) {
        return;
    }
    for (const auto& post : end.posts) {
        (void)(post.outbound ? flow->udp_post_send(post.id, post.remote, post.data, post.options)
                             : flow->udp_post_receive(post.id, post.remote, post.data, post.options));
    }
    // Only the flow of the event's own datagram: the driver checks it is the one in hand.
    if (end.let_flow_go && datagram) {
        (void)flow->udp_let_flow_go(id, remote);
    }
    if (end.steer_port != 0 && datagram) {
        (void)flow->udp_steer_flow(id, remote, end.steer_port);
    }
}

void Service::events_taken(std::span<const TakenEvent> taken, TakenEventRunner&) {
    const std::uint32_t lane_number = lane();
    std::vector<Message> messages;
    messages.reserve(taken.size());
    bool unanswered = false;
    {
        const std::lock_guard lock(events_mutex);
        if (closed.load()) {
            return; // their datagrams go on as they came when the driver ends
        }
        unanswered = taken_events.size() + taken.size() > config.unanswered_events_limit;
        for (const auto& one : unanswered ? std::span<const TakenEvent>() : taken) {
            std::uint32_t tag = next_event++;
            if (tag == 0) {
                tag = next_event++;
            }
            const bool datagram =
                one.kind == TakenEvent::Kind::udp_send || one.kind == TakenEvent::Kind::udp_receive;
            HelperEvent event{message_of(one.kind), lane_number, one.id, one.connection, one.socket, {}};
            if (datagram) {
                event.datagram = {one.kind == TakenEvent::Kind::udp_send, one.id, one.remote, {}, one.data};
            }
            messages.push_back(write_helper_event(event, tag));
            taken_events.emplace(tag, TakenSlot{one.handle, datagram, one.id, one.remote});
        }
    }
    if (unanswered) {
        // The reader sees the end and ends the conversation, which undoes everything; the events
        // end with the driver.
        refuse(
            filled(QUORVEL_TRANSLATABLE(
                       "platform", "the program left more than %1 of the capture helper's events unanswered"),
                   {std::to_string(config.unanswered_events_limit)}));
        closed.store(true);
        ::shutdown(socket, SHUT_RDWR);
        return;
    }
    for (const auto& message : write_helper_batch(HelperMessage::events, messages)) {
        send(message);
    }
}

std::optional<TakenSlot> Service::taken_slot(std::uint32_t tag) {
    const std::lock_guard lock(events_mutex);
    const auto found = taken_events.find(tag);
    return found != taken_events.end() ? std::optional(found->second) : std::nullopt;
}

bool Service::for_taken_event(const HelperFrame& frame) {
    if (frame.header.type == HelperMessage::events_done) {
        return true;
    }
    const std::uint32_t tag =
        frame.header.type == HelperMessage::event_done ? frame.header.tag : frame.header.event;
    return tag != 0 && taken_slot(tag).has_value();
}

void Service::route_taken(const HelperFrame& frame, std::span<const std::uint8_t> bytes, std::string& ended) {
    // Checked whole here, so that the worker reads only what reads.
    bool reads = false;
    if (frame.header.type == HelperMessage::events_done) {
        const auto ends = read_helper_batch(frame);
        reads = ends.has_value() && std::ranges::all_of(*ends, [this](const HelperFrame& end) {
                    return taken_slot(end.header.tag).has_value() &&
                           read_helper_event_end(end, false).has_value();
                });
    } else if (frame.header.type == HelperMessage::event_done) {
        reads = read_helper_event_end(frame, false).has_value();
    } else {
        reads = read_helper_request(frame).has_value();
    }
    if (!reads) {
        ended = QUORVEL_TRANSLATABLE("platform", "a message for no waiting event, or one that does not read");
        return;
    }
    if (holds_back(bytes)) {
        return;
    }
    waiting.fetch_add(1);
    auto work = [this, kept = Message(bytes.begin(), bytes.end())](TakenEventRunner* on) {
        run_taken(kept, on);
        taken_one();
    };
    const std::lock_guard lock(runner_mutex);
    if (runner == nullptr) {
        work(nullptr);
        return;
    }
    runner->on_worker([work = std::move(work), on = runner] { work(on); });
}

void Service::run_taken(const Message& message, TakenEventRunner* on) {
    std::string error;
    const auto frame = read_helper_frame(message, error);
    if (frame->header.type == HelperMessage::events_done) {
        const auto ends = read_helper_batch(*frame);
        for (const auto& end : *ends) {
            end_taken(end, on);
        }
        return;
    }
    if (frame->header.type == HelperMessage::event_done) {
        end_taken(*frame, on);
        return;
    }
    const auto request = read_helper_request(*frame);
    const auto slot = taken_slot(frame->header.event);
    std::optional<Message> reply;
    const bool ran = slot && on != nullptr &&
                     on->within(
                         slot->handle, [&] { reply = execute(*request, frame->header.tag, true); }, false);
    if (!ran && request->type != HelperMessage::post) {
        // Its event ended meanwhile, as the driver did: the program waits for an answer all the same.
        reply = HelperWriter(HelperMessage::reply, frame->header.tag)
                    .u32(std::uint32_t(FlowStatus::fail))
                    .finish();
    }
    if (reply) {
        send(*reply);
    }
}

void Service::end_taken(const HelperFrame& frame, TakenEventRunner* on) {
    TakenSlot slot;
    {
        const std::lock_guard lock(events_mutex);
        const auto found = taken_events.find(frame.header.tag);
        if (found == taken_events.end()) {
            return; // ended twice
        }
        slot = found->second;
        taken_events.erase(found);
    }
    const auto end = read_helper_event_end(frame, false);
    if (on != nullptr) {
        (void)on->within(
            slot.handle, [&] { apply_end(*end, slot.datagram, slot.id, slot.remote); }, true);
    }
}

void Service::set_runner(TakenEventRunner* made) {
    const std::lock_guard lock(runner_mutex);
    runner = made;
}

std::optional<Message> Service::execute(const HelperRequest& request, std::uint32_t tag, bool within_event) {
    HelperWriter reply(HelperMessage::reply, tag);
    auto status = [&](FlowStatus value) { return reply.u32(std::uint32_t(value)).finish(); };
    if (is_machine_setting_request(request.type)) {
        return serve_machine_setting(config.machine_settings.get(), request, tag);
    }
    FlowDriver* const flow = driver.driver.get();
    FlowControl* const control = flow != nullptr ? flow->flow_control() : shaping.control();
    if (is_helper_shaping_request(request.type)) {
        return within_event ? status(FlowStatus::fail) : shaping.execute(request, tag, flow != nullptr);
    }
    switch (request.type) {
    case HelperMessage::probe:
        reply.u32(std::uint32_t(FlowStatus::success)).text(config.refusal ? config.refusal() : std::string());
        return reply.finish();
    case HelperMessage::init: {
        if (within_event || flow != nullptr || shaping.is_open()) {
            return reply.u32(std::uint32_t(FlowStatus::fail))
                .text(QUORVEL_TRANSLATABLE("platform", "the capture already runs"))
                .text({})
                .u8(0)
                .finish();
        }
        if (!acts_for(request.user)) {
            return reply.u32(std::uint32_t(FlowStatus::fail))
                .text(filled(
                    QUORVEL_TRANSLATABLE("platform", "the capture helper acts only for user %1, not %2"),
                    {std::to_string(config.user), std::to_string(request.user)}))
                .text({})
                .u8(0)
                .finish();
        }
        if (config.act_for) {
            config.act_for(request.user);
        }
        driver = config.open_driver(request.devices);
        // Its worker may hand over events as soon as it runs.
        set_runner(dynamic_cast<TakenEventRunner*>(driver.driver.get()));
        const FlowStatus result = driver.driver->init(flow_driver_name, *this);
        const std::string init_error = driver.init_error ? driver.init_error() : std::string();
        const std::string control_error =
            driver.flow_control_error ? driver.flow_control_error() : std::string();
        const bool has_control = result == FlowStatus::success && driver.driver->flow_control() != nullptr;
        if (result != FlowStatus::success) {
            set_runner(nullptr);
            driver = {};
        }
        return reply.u32(std::uint32_t(result))
            .text(init_error)
            .text(control_error)
            .u8(has_control ? 1 : 0)
            .finish();
    }
    case HelperMessage::free:
        if (within_event) {
            return status(FlowStatus::fail);
        }
        if (flow != nullptr) {
            // What comes for its events from now on finds them ended.
            set_runner(nullptr);
            flow->free();
            driver = {};
        }
        return status(FlowStatus::success);
    case HelperMessage::set_rules:
        return status(flow != nullptr ? flow->set_rules(request.rules) : FlowStatus::not_initialized);
    case HelperMessage::post:
        // Answered by nothing: the program goes on at once, as the datagram would have.
        if (flow != nullptr) {
            const auto& datagram = request.datagram;
            (void)(datagram.outbound
                       ? flow->udp_post_send(datagram.id, datagram.remote, datagram.data, datagram.options)
                       : flow->udp_post_receive(datagram.id, datagram.remote, datagram.data,
                                                datagram.options));
        }
        return std::nullopt;
    case HelperMessage::set_filtering:
        if (flow == nullptr) {
            return status(FlowStatus::not_initialized);
        }
        return status(request.enable ? flow->udp_enable_filtering(request.datagram.id)
                                     : flow->udp_disable_filtering(request.datagram.id));
    case HelperMessage::end_steer:
        if (flow == nullptr) {
            return status(FlowStatus::not_initialized);
        }
        return status(flow->udp_end_steer(request.datagram.id, request.datagram.remote));
    default:
        break;
    }
    if (control == nullptr) {
        return status(FlowStatus::not_initialized);
    }
    switch (request.type) {
    case HelperMessage::control_add: {
        FlowHandle handle = 0;
        const FlowStatus result = control->add(request.limits, handle);
        return reply.u32(std::uint32_t(result)).u32(handle).finish();
    }
    case HelperMessage::control_chain:
        return status(control->chain(request.handle, request.params));
    case HelperMessage::control_modify:
        return status(control->modify(request.handle, request.limits));
    case HelperMessage::control_remove:
        return status(control->remove(request.handle));
    case HelperMessage::control_attach:
        return status(request.udp ? control->attach_udp(request.datagram.id, request.handle)
                                  : control->attach_tcp(request.datagram.id, request.handle));
    case HelperMessage::control_stats: {
        FlowCounters counters;
        const FlowStatus result = control->stats(request.handle, counters);
        return reply.u32(std::uint32_t(result)).u64(counters.in_bytes).u64(counters.out_bytes).finish();
    }
    default:
        return status(FlowStatus::fail);
    }
}

void Service::run_executor() {
    // The sweep keeps its pace however busy the queue is: a program that never stops sending
    // requests must not keep a closed socket's filters alive.
    auto next_sweep = std::chrono::steady_clock::now() + shaping_sweep_interval;
    for (;;) {
        if (std::chrono::steady_clock::now() >= next_sweep) {
            shaping.sweep();
            next_sweep = std::chrono::steady_clock::now() + shaping_sweep_interval;
        }
        std::pair<std::uint32_t, HelperRequest> next;
        {
            std::unique_lock lock(queue_mutex);
            if (!queued.wait_until(lock, next_sweep, [&] { return stopping || !queue.empty(); })) {
                continue;
            }
            if (queue.empty()) {
                return;
            }
            next = std::move(queue.front());
        }
        if (const auto reply = execute(next.second, next.first, false)) {
            send(*reply);
        }
        const std::lock_guard lock(queue_mutex);
        if (queue.front().second.type == HelperMessage::post) {
            waiting_posts.fetch_sub(1);
        } else {
            taken_one();
        }
        queue.pop_front();
        queue_bytes.pop_front();
    }
}

void Service::route(const HelperFrame& frame, std::span<const std::uint8_t> bytes, std::string& ended) {
    const HelperMessage type = frame.header.type;
    if (for_taken_event(frame)) {
        route_taken(frame, bytes, ended);
        return;
    }
    if (type == HelperMessage::event_done || frame.header.event != 0) {
        const std::uint32_t tag = type == HelperMessage::event_done ? frame.header.tag : frame.header.event;
        std::shared_ptr<EventSlot> slot;
        {
            const std::lock_guard lock(events_mutex);
            if (const auto found = events.find(tag); found != events.end()) {
                slot = found->second;
            }
        }
        // A request within an event must read as one, and name an event that waits.
        const bool reads = type == HelperMessage::event_done
                               ? slot && read_helper_event_end(frame, slot->connect_request).has_value()
                               : read_helper_request(frame).has_value();
        if (!slot || !reads) {
            ended =
                QUORVEL_TRANSLATABLE("platform", "a message for no waiting event, or one that does not read");
            return;
        }
        if (holds_back(bytes)) {
            return;
        }
        const std::lock_guard lock(slot->mutex);
        if (slot->closed) {
            return; // ended meanwhile
        }
        slot->mailbox.emplace_back(bytes.begin(), bytes.end());
        waiting.fetch_add(1);
        slot->arrived.notify_one();
        return;
    }
    const auto request = read_helper_request(frame);
    if (!request) {
        ended = filled(
            QUORVEL_TRANSLATABLE("platform", "a message of type %1 that is no request or does not read"),
            {std::to_string(std::uint16_t(type))});
        return;
    }
    if (request->type == HelperMessage::hello) {
        if (!acts_for(request->user)) {
            ended =
                filled(QUORVEL_TRANSLATABLE("platform", "the capture helper acts only for user %1, not %2"),
                       {std::to_string(config.user), std::to_string(request->user)});
            return;
        }
        greeted = true;
        send(HelperWriter(HelperMessage::reply, frame.header.tag).u32(0).finish());
        return;
    }
    if (!greeted) {
        ended = QUORVEL_TRANSLATABLE("platform", "a request before the hello");
        return;
    }
    const bool post = request->type == HelperMessage::post;
    if (post && waiting_posts.load() >= waiting_posts_limit) {
        return; // dropped
    }
    if (!post && holds_back(bytes)) {
        return;
    }
    // The request is read again where it runs, over bytes the queue keeps.
    const std::lock_guard lock(queue_mutex);
    queue_bytes.emplace_back(bytes.begin(), bytes.end());
    std::string error;
    const auto kept = read_helper_frame(queue_bytes.back(), error);
    queue.emplace_back(frame.header.tag, *read_helper_request(*kept));
    (post ? waiting_posts : waiting).fetch_add(1);
    queued.notify_one();
}

bool Service::holds_back(std::span<const std::uint8_t> bytes) {
    if (waiting.load() < waiting_limit) {
        return false;
    }
    held_back.assign(bytes.begin(), bytes.end());
    return true;
}

void Service::close_all() noexcept {
    closed.store(true);
    const std::lock_guard lock(events_mutex);
    for (auto& [tag, slot] : events) {
        const std::lock_guard slot_lock(slot->mutex);
        slot->closed = true;
        slot->arrived.notify_all();
    }
}

std::string Service::run() {
    raise_send_buffer(socket);
    std::thread executor([this] { run_executor(); });
    std::string ended;
    Message buffer(capture_helper_message_limit + 1);
    while (ended.empty()) {
        if (!held_back.empty() && waiting.load() < waiting_limit) {
            // Read whole before it was held back.
            const Message kept = std::move(held_back);
            held_back.clear();
            std::string error;
            route(*read_helper_frame(kept, error), kept, ended);
            continue;
        }
        // While a message is held back, only the program's end and the stop are watched for.
        const bool room = held_back.empty();
        std::array<pollfd, 2> watched{
            {{socket, short(room ? POLLIN : 0), 0}, {config.stop_descriptor, POLLIN, 0}}};
        const int ready =
            ::poll(watched.data(), config.stop_descriptor >= 0 ? 2 : 1, room ? -1 : waiting_poll_ms);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0) {
            ended = filled(QUORVEL_TRANSLATABLE("platform", "poll failed: %1"),
                           {platform::system_error_words(errno)});
            break;
        }
        if (config.stop_descriptor >= 0 && watched[1].revents != 0) {
            ended = QUORVEL_TRANSLATABLE("platform", "asked to stop");
            break;
        }
        if (!room) {
            if ((watched[0].revents & (POLLHUP | POLLERR)) != 0) {
                break; // the program went
            }
            continue;
        }
        const ssize_t length = ::recv(socket, buffer.data(), buffer.size(), MSG_TRUNC | MSG_DONTWAIT);
        if (length < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (length <= 0) {
            break; // the program closed its end, or went
        }
        std::string error;
        const std::span<const std::uint8_t> bytes(buffer.data(),
                                                  std::min<std::size_t>(std::size_t(length), buffer.size()));
        const auto frame = std::size_t(length) > capture_helper_message_limit
                               ? std::nullopt
                               : read_helper_frame(bytes, error);
        if (!frame) {
            ended = error.empty() ? filled(QUORVEL_TRANSLATABLE("platform", "a message larger than %1 bytes"),
                                           {std::to_string(capture_helper_message_limit)})
                                  : error;
            break;
        }
        route(*frame, bytes, ended);
    }
    if (!ended.empty()) {
        refuse(ended);
    }
    close_all();
    {
        const std::lock_guard lock(queue_mutex);
        stopping = true;
        queued.notify_one();
    }
    executor.join();
    set_runner(nullptr);
    if (driver.driver) {
        driver.driver->free();
        driver = {};
    }
    if (config.machine_settings) {
        std::string ignored;
        (void)config.machine_settings->restore_all(ignored);
    }
    shaping.close();
    // Only now, with what this conversation made put back and its owner locks let go: the program
    // takes its end for the helper's. With a supervisor the socket is left to the last copy's
    // close, the supervisor's once it has undone what the record still holds.
    if (!config.end_by_last_close) {
        ::shutdown(socket, SHUT_RDWR);
    }
    return ended;
}

} // namespace

std::string serve_capture_helper(int socket, CaptureHelperServiceConfig config) {
    Service service(socket, std::move(config));
    return service.run();
}

} // namespace platform

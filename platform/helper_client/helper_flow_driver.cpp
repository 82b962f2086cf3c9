/*
 * Serves the flow driver interface through a conversation with the capture helper. init connects,
 * starts a reader thread and sends hello and then init; free ends the conversation and joins the
 * threads. The reader matches replies to waiting calls by tag and queues events on lanes, whose
 * threads run the event handler and send back the end of each event. Thread-local state ties what
 * a handler does to its event, so that posts travel with the event's end and calls made meanwhile
 * keep their order. Once gone is set, nothing more is sent until another init.
 */
#include "platform/helper_client/helper_flow_driver.h"

#include "platform/acting_user.h"
#include "platform/kernel_path_text.h"
#include "platform/socket_owner.h"
#include "platform/translatable.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <span>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// The addresses of a flow as the socket tables name them; nothing for a family other than the two.
std::optional<SocketTuple> tuple_of(const FlowSockaddr& local, const FlowSockaddr* remote) {
    SocketTuple tuple;
    const std::uint16_t family = flow_sockaddr_family(local);
    if (family == flow_family_ipv4) {
        tuple.family = AF_INET;
    } else if (family == flow_family_ipv6) {
        tuple.family = AF_INET6;
    } else {
        return std::nullopt;
    }
    const auto local_ip = flow_sockaddr_ip(local);
    // The shorter of the two arrays bounds the copy, and bytes of the tuple beyond it keep their
    // initial value.
    std::copy_n(local_ip.begin(), std::min(local_ip.size(), tuple.local_ip.size()), tuple.local_ip.begin());
    tuple.local_port = flow_sockaddr_port(local);
    // UDP events pass no remote address, which leaves the tuple's remote side as it was
    // initialised.
    if (remote != nullptr) {
        const auto remote_ip = flow_sockaddr_ip(*remote);
        std::copy_n(remote_ip.begin(), std::min(remote_ip.size(), tuple.remote_ip.size()),
                    tuple.remote_ip.begin());
        tuple.remote_port = flow_sockaddr_port(*remote);
    }
    return tuple;
}

// The service may not look into the user's processes (it runs as another user, or holds fewer
// capabilities than they do) and names no process then: the program, which may look into its own
// user's, finds the process of its own sockets itself.
std::uint32_t own_process_of(const std::optional<SocketTuple>& tuple, bool tcp) {
    if (!tuple) {
        // 0 stands for an unknown process, here and when no socket or owner is found.
        return 0;
    }
    const auto socket = tcp ? tcp_socket(*tuple) : udp_socket(*tuple);
    // Most are the program's own (its relay sockets): found without walking every process.
    const auto self = static_cast<std::uint32_t>(::getpid());
    const auto owner = socket ? socket_inode_owner(socket->inode, std::span(&self, 1)) : std::nullopt;
    return owner.value_or(0);
}

// More than the helper's driver has workers: anything beyond is a helper gone wrong.
constexpr std::size_t lane_limit = 32;

// What the event being handled on this thread has gathered. The driver pointer says whose event it
// is: a call from another thread, or on another driver, does not match it and counts as made
// outside an event.
struct CurrentEvent {
    const void* driver = nullptr;
    std::uint32_t tag = 0;
    // The posts made within the event so far, each a whole message: sent with its end, unless
    // a call within the event comes first.
    std::vector<std::vector<std::uint8_t>> posts;
    // Sizes of the queued posts with their headers, which post checks to keep the event's end
    // within one message.
    std::size_t posted_bytes = 0;
    // The event's datagram's flow goes on without the program (told with the event's end).
    bool datagram = false;
    // With remote, names the flow of the held datagram; udp_let_flow_go and udp_steer_flow refuse
    // a different one.
    EndpointId id = 0;
    FlowSockaddr remote{};
    bool outbound = false;
    bool let_flow_go = false;
    std::uint16_t steer_port = 0;
};

// Needs no lock, since a lane's thread handles one event at a time.
thread_local CurrentEvent current;

// The ends of the events of one message handled so far on this thread, sent together.
struct HeldEnds {
    // Set while handle_batch runs, so that a call made by a handler can find the ends still held
    // back.
    const void* driver = nullptr;
    std::vector<std::vector<std::uint8_t>> ends;
};

thread_local HeldEnds held_ends;

} // namespace

HelperFlowDriver::HelperFlowDriver(std::vector<std::string> shaped_devices, Starter start,
                                   std::chrono::milliseconds answer_limit)
    : shaped_devices(std::move(shaped_devices))
    , start(start ? std::move(start) : Starter([] { return start_capture_helper(); }))
    , answer_limit(answer_limit) {
}

HelperFlowDriver::~HelperFlowDriver() {
    free();
}

std::string HelperFlowDriver::init_error() const {
    const std::lock_guard lock(mutex);
    return failure;
}

std::string HelperFlowDriver::flow_control_error() const {
    const std::lock_guard lock(mutex);
    return control_failure;
}

// The tag tells the helper which event a request belongs to, with 0 for none. This is why next_tag
// never gives out 0.
std::uint32_t HelperFlowDriver::current_event() const noexcept {
    return current.driver == this ? current.tag : 0;
}

std::uint32_t HelperFlowDriver::next_tag() noexcept {
    std::uint32_t tag = ++tags;
    // After 4294967295 the counter wraps to 0, which is skipped, so the next tag is 1.
    while (tag == 0) {
        tag = ++tags;
    }
    return tag;
}

bool HelperFlowDriver::send(const Message& message) {
    if (message.empty() || gone.load()) {
        return false;
    }
    int failed = 0;
    {
        // Other threads may post while free ends the helper: the socket goes only under this lock.
        const std::lock_guard lock(send_mutex);
        // Checked again because the conversation may have ended while this thread waited for the
        // lock.
        if (gone.load() || !helper) {
            return false;
        }
        failed = send_helper_message(helper->socket(), message, answer_limit);
    }
    // Called after the block above has released send_mutex, which abandon takes itself; calling it
    // inside would deadlock.
    if (failed == ETIMEDOUT) {
        abandon();
    }
    return failed == 0;
}

void HelperFlowDriver::abandon() noexcept {
    {
        const std::lock_guard lock(mutex);
        // Lets init report its failure as a silence and not as a conversation the helper ended.
        silent = true;
    }
    // The reader sees the socket end, and answers every waiting request with nothing. A connection
    // to the service is only said to end here: its end is the service's close, which the reader
    // sees, and which shutting this end's reading would hide (each waiting request has its own
    // limit meanwhile).
    const std::lock_guard lock(send_mutex);
    gone.store(true);
    if (helper) {
        ::shutdown(helper->socket(), helper->is_connection() ? SHUT_WR : SHUT_RDWR);
    }
}

void HelperFlowDriver::send_held_ends() {
    if (held_ends.driver != this || held_ends.ends.empty()) {
        return;
    }
    // A single end goes out as it is; several are packed into batches, in the order their events
    // were handled.
    if (held_ends.ends.size() == 1) {
        (void)send(held_ends.ends.front());
    } else {
        for (const auto& message : write_helper_batch(HelperMessage::events_done, held_ends.ends)) {
            (void)send(message);
        }
    }
    // Cleared whether or not sending worked, so no end goes out twice.
    held_ends.ends.clear();
}

void HelperFlowDriver::flush_posts() {
    if (current.driver != this) {
        return;
    }
    // The events before this one ended before anything of it happens.
    send_held_ends();
    // These posts go out as messages of their own. Emptying the list afterwards keeps handle_event
    // from repeating them: with two posts and then a call, the helper gets both posts, the
    // request, and an end that counts 0 posts.
    for (const auto& message : current.posts) {
        (void)send(message);
    }
    current.posts.clear();
    current.posted_bytes = 0;
}

std::optional<HelperFlowDriver::Message>
HelperFlowDriver::call(HelperMessage type, const std::function<void(HelperWriter&)>& fill) {
    // What the handler posted before this call reaches the helper before it.
    flush_posts();
    // The calling thread blocks until the reader thread delivers the reply with this tag, so a
    // call must not be made on the reader itself.
    const std::uint32_t tag = next_tag();
    HelperWriter writer(type, tag, current_event());
    if (fill) {
        fill(writer);
    }
    std::future<std::optional<Message>> reply;
    {
        const std::lock_guard lock(pending_mutex);
        // The reader's last step sets gone and empties pending under this same lock. A request is
        // therefore either registered in time to be answered there or turned away here, and none
        // is left waiting.
        if (gone.load()) {
            return std::nullopt;
        }
        // Registered before sending, since the reply may arrive before send returns and the reader
        // drops replies whose tag it does not find.
        reply = pending[tag].get_future();
    }
    if (!send(writer.finish())) {
        const std::lock_guard lock(pending_mutex);
        // The reader may have answered and removed the entry already; erasing by tag is then
        // harmless.
        pending.erase(tag);
        return std::nullopt;
    }
    if (reply.wait_for(answer_limit) != std::future_status::ready) {
        abandon();
    }
    // After a timeout this still waits, either for a late reply or for the empty answer the reader
    // gives when the conversation ends.
    return reply.get();
}

FlowStatus HelperFlowDriver::call_status(HelperMessage type, const std::function<void(HelperWriter&)>& fill) {
    return helper_reply_status(call(type, fill));
}

FlowStatus HelperFlowDriver::init(std::string_view driver_name, FlowEventHandler& event_handler) {
    const std::lock_guard lock(lifetime);
    // An existing helper refuses a second init, even when its conversation has already ended: free
    // must come first.
    if (driver_name != flow_driver_name || helper) {
        return FlowStatus::fail;
    }
    auto started = start();
    if (auto* why = std::get_if<std::string>(&started)) {
        const std::lock_guard guard(mutex);
        failure = *why;
        return FlowStatus::fail;
    }
    {
        const std::lock_guard guard(send_mutex);
        helper.emplace(std::move(std::get<CaptureHelperProcess>(started)));
    }
    {
        const std::lock_guard guard(mutex);
        // Clears what an earlier conversation left behind, so its errors are not reported for this
        // one.
        failure.clear();
        control_failure.clear();
        refusal.clear();
        silent = false;
    }
    // Must come before the reader starts and before the first call, because send and call give up
    // at once while gone is set.
    gone.store(false);
    // Events may come before init's reply does.
    handler.store(&event_handler);
    reader = std::thread([this] { read_helper(); });

    const std::uint32_t user = acting_user_id();
    std::string why;
    // Only the arrival of an answer to hello matters here; its payload is not looked at. Without
    // one, init is not sent.
    auto reply = call(HelperMessage::hello, [&](HelperWriter& writer) { writer.u32(user); });
    FlowStatus status = FlowStatus::fail;
    if (reply) {
        reply = call(HelperMessage::init, [&](HelperWriter& writer) {
            // The count is cut to the same limit as the loop below, so it matches the number of
            // names that follow. Devices beyond the limit are left out without an error.
            writer.u32(user).u16(
                std::uint16_t(std::min<std::size_t>(shaped_devices.size(), capture_helper_device_limit)));
            for (std::size_t i = 0; i < shaped_devices.size() && i < capture_helper_device_limit; ++i) {
                writer.text(shaped_devices[i]);
            }
        });
        if (reply) {
            HelperReader reader(*reply);
            // The reply holds the status, the reason for a failure, the reason flow control is
            // missing, and whether there is flow control, in that order.
            status = static_cast<FlowStatus>(reader.u32());
            why = reader.text();
            std::string control_why = reader.text();
            has_control = reader.flag();
            if (!reader.done()) {
                status = FlowStatus::fail;
                why = QUORVEL_TRANSLATABLE("platform", "the capture helper's answer does not read");
            }
            const std::lock_guard guard(mutex);
            control_failure = std::move(control_why);
        }
    }
    if (!reply) {
        const std::lock_guard guard(mutex);
        // No reply has three causes: a timeout, a refusal whose text the reader stored, or a plain
        // end. The timeout is tested first.
        why = silent ? helper_silence_text(answer_limit)
              : refusal.empty()
                  ? std::string(QUORVEL_TRANSLATABLE("platform", "the capture helper ended the conversation"))
                  : filled(QUORVEL_TRANSLATABLE("platform", "the capture helper ended the conversation: %1"),
                           {refusal});
    }
    if (status != FlowStatus::success) {
        // Runs without mutex held, because it joins the reader, which may need mutex to store a
        // refusal.
        shut_down();
        const std::lock_guard guard(mutex);
        failure = why;
        return status == FlowStatus::success ? FlowStatus::fail : status;
    }
    return FlowStatus::success;
}

// Does nothing without a helper, so it may be called repeatedly and again by the destructor. It
// must not be called from an event handler: shut_down would then join the very thread it runs on.
void HelperFlowDriver::free() {
    const std::lock_guard lock(lifetime);
    if (!helper) {
        return;
    }
    // The helper answers once its driver is freed: no event of it runs any more.
    (void)call_status(HelperMessage::free, {});
    shut_down();
}

// The order matters: the socket ends first so that the reader leaves recv, then the reader is
// joined, then the lanes, and the helper goes last. Both callers hold lifetime.
void HelperFlowDriver::shut_down() noexcept {
    if (helper) {
        // A connection to the service is over once the service has ended it: the reader and the
        // lanes answer its last events meanwhile.
        (void)helper->await_end();
        ::shutdown(helper->socket(), SHUT_RDWR);
    }
    if (reader.joinable()) {
        // Only the reader adds lanes, and it uses the helper without a lock. Once it is joined,
        // the lanes can be collected and the helper taken away.
        reader.join();
    }
    std::map<std::uint32_t, std::unique_ptr<Lane>> ended;
    {
        const std::lock_guard lock(lanes_mutex);
        // Taken out under the lock but joined outside it.
        ended.swap(lanes);
    }
    for (auto& [number, lane] : ended) {
        {
            const std::lock_guard lock(lane->mutex);
            // run_lane looks at this before its queue, so events still queued are dropped
            // unhandled.
            lane->stopping = true;
            lane->arrived.notify_one();
        }
        lane->thread.join();
    }
    // Cleared after the lanes are joined, since each of them still needs the handler for
    // thread_end.
    handler.store(nullptr);
    has_control = false;
    std::optional<CaptureHelperProcess> ended_helper;
    {
        const std::lock_guard lock(send_mutex);
        gone.store(true);
        if (helper) {
            // Moved out under send_mutex so that no sender is using the socket, then closed after
            // the lock is released, because close may wait as long as helper_exit_limit.
            ended_helper.emplace(std::move(*helper));
            helper.reset();
        }
    }
    if (ended_helper) {
        ended_helper->close();
    }
}

void HelperFlowDriver::read_helper() {
    // MSG_TRUNC makes recv return a message's full length even where the buffer cut it, so an
    // oversized message is recognised below and ends the conversation.
    Message buffer(capture_helper_message_limit + 1);
    for (;;) {
        const ssize_t length = ::recv(helper->socket(), buffer.data(), buffer.size(), MSG_TRUNC);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length <= 0 || std::size_t(length) > capture_helper_message_limit) {
            break;
        }
        std::string error;
        const std::span<const std::uint8_t> bytes(buffer.data(), std::size_t(length));
        const auto frame = read_helper_frame(bytes, error);
        if (!frame) {
            break;
        }
        const HelperMessage type = frame->header.type;
        if (type == HelperMessage::reply) {
            const std::lock_guard lock(pending_mutex);
            // A reply with no entry is ignored; its call has already given up after a failed send.
            if (const auto found = pending.find(frame->header.tag); found != pending.end()) {
                found->second.set_value(Message(frame->payload.begin(), frame->payload.end()));
                pending.erase(found);
            }
            continue;
        }
        if (type == HelperMessage::refused) {
            HelperReader reader(frame->payload);
            const std::lock_guard lock(mutex);
            // Stored before the final sweep wakes the waiting call, so init finds the text when it
            // words its error.
            refusal = reader.text();
            break;
        }
        std::optional<HelperEvent> event;
        if (type == HelperMessage::events) {
            // Every event of it comes from one worker: the lane is the first's.
            if (const auto inner = read_helper_batch(*frame)) {
                event = read_helper_event(inner->front());
            }
        } else {
            event = read_helper_event(*frame);
        }
        if (!event) {
            break;
        }
        const std::lock_guard lock(lanes_mutex);
        // Events of one lane are handled in the order they arrived, while different lanes run side
        // by side. A lane and its thread are made when its number first appears.
        auto found = lanes.find(event->lane);
        if (found == lanes.end()) {
            // With 32 lanes running, an event for a 33rd ends the conversation.
            if (lanes.size() == lane_limit) {
                break;
            }
            found = lanes.emplace(event->lane, std::make_unique<Lane>()).first;
            Lane& lane = *found->second;
            // The reference stays good while the map grows, as each Lane is held by its own
            // pointer.
            lane.thread = std::thread([this, &lane] { run_lane(lane); });
        }
        const std::lock_guard lane_lock(found->second->mutex);
        // A copy of the whole message, because the next recv overwrites the buffer.
        found->second->events.emplace_back(bytes.begin(), bytes.end());
        found->second->arrived.notify_one();
    }
    // Whatever waits for an answer gets none.
    const std::lock_guard lock(pending_mutex);
    // The helper object stays in place until free, so calls fail from here on but init is still
    // refused.
    gone.store(true);
    for (auto& [tag, promise] : pending) {
        promise.set_value(std::nullopt);
    }
    pending.clear();
}

void HelperFlowDriver::run_lane(Lane& lane) {
    // Told on the lane's own thread, so a handler can set up per-thread state there and undo it in
    // thread_end.
    if (auto* const events = handler.load()) {
        events->thread_start();
    }
    for (;;) {
        Message message;
        {
            std::unique_lock lock(lane.mutex);
            lane.arrived.wait(lock, [&] { return lane.stopping || !lane.events.empty(); });
            if (lane.stopping) {
                break;
            }
            message = std::move(lane.events.front());
            lane.events.pop_front();
        }
        // Handled with the lane unlocked, so the reader can queue more events while the handler
        // runs.
        handle_message(message);
    }
    if (auto* const events = handler.load()) {
        events->thread_end();
    }
}

void HelperFlowDriver::handle_message(const Message& message) {
    // Read whole when it arrived.
    std::string error;
    const auto frame = read_helper_frame(message, error);
    if (frame->header.type == HelperMessage::events) {
        handle_batch(*frame);
        return;
    }
    (void)send(handle_event(*frame));
}

void HelperFlowDriver::handle_batch(const HelperFrame& frame) {
    const auto events = read_helper_batch(frame);
    // Lets flush_posts find the ends held here. Of three events where the second makes a call, the
    // first end goes out before that request, and the second and third go together afterwards.
    held_ends.driver = this;
    for (const auto& event : *events) {
        held_ends.ends.push_back(handle_event(event));
    }
    send_held_ends();
    held_ends.driver = nullptr;
}

HelperFlowDriver::Message HelperFlowDriver::handle_event(const HelperFrame& frame) {
    const auto event = read_helper_event(frame);
    FlowEventHandler* const events = handler.load();
    // The end carries the event's own tag, by which it answers that event. It is built without a
    // handler too; a connect request then gets its connection back unchanged.
    HelperWriter done(HelperMessage::event_done, frame.header.tag);
    if (events != nullptr) {
        // Set before the handler runs, so that its posts, calls and flow decisions are credited to
        // this event.
        current.driver = this;
        current.tag = frame.header.tag;
        current.datagram =
            event->type == HelperMessage::udp_send || event->type == HelperMessage::udp_receive;
        current.outbound = event->type == HelperMessage::udp_send;
        current.id = event->id;
        current.remote = event->datagram.remote;
        // Copies, so that the process can be filled in and the handler can make changes while the
        // event keeps what the helper sent.
        auto connection = event->connection;
        auto socket = event->socket;
        const auto& datagram = event->datagram;
        const bool tcp = event->type == HelperMessage::tcp_connect_request ||
                         event->type == HelperMessage::tcp_connected ||
                         event->type == HelperMessage::tcp_closed;
        if (tcp && connection.process_id == 0) {
            connection.process_id =
                own_process_of(tuple_of(connection.local_address, &connection.remote_address), true);
        } else if ((event->type == HelperMessage::udp_created || event->type == HelperMessage::udp_closed) &&
                   socket.process_id == 0) {
            socket.process_id = own_process_of(tuple_of(socket.local_address, nullptr), false);
        }
        switch (event->type) {
        case HelperMessage::tcp_connect_request:
            events->tcp_connect_request(event->id, connection);
            // What the service named stays its own; the handler's changes go back.
            connection.process_id = event->connection.process_id;
            done.connection(connection);
            break;
        case HelperMessage::tcp_connected:
            events->tcp_connected(event->id, connection);
            break;
        case HelperMessage::tcp_closed:
            events->tcp_closed(event->id, connection);
            break;
        case HelperMessage::udp_created:
            events->udp_created(event->id, socket);
            break;
        case HelperMessage::udp_closed:
            events->udp_closed(event->id, socket);
            break;
        case HelperMessage::udp_send:
            events->udp_send(event->id, datagram.remote, datagram.data, datagram.options);
            break;
        default:
            events->udp_receive(event->id, datagram.remote, datagram.data, datagram.options);
            break;
        }
    } else if (event->type == HelperMessage::tcp_connect_request) {
        done.connection(event->connection);
    }
    // False when there was no handler, and the end then reports no posts, no flow let go and port
    // 0.
    const bool ours = current.driver == this;
    done.u16(std::uint16_t(ours ? current.posts.size() : 0));
    if (ours) {
        for (const auto& post : current.posts) {
            // Each post was built as a message that could go alone; inside the end its header is
            // dropped. Two posts and a flow let go give the count 2, two bodies, 1, and port 0.
            done.bytes(std::span(post).subspan(capture_helper_header_size));
        }
    }
    done.u8(ours && current.let_flow_go ? 1 : 0);
    done.u16(ours ? current.steer_port : 0);
    // Later calls on this thread, such as those from thread_end, then count as outside an event.
    current = {};
    return done.finish();
}

FlowStatus HelperFlowDriver::set_rules(std::span<const FlowRule> rules) {
    // Too many rules are refused as a whole, before anything is sent, and are not cut short.
    if (rules.size() > capture_helper_rule_limit) {
        return FlowStatus::fail;
    }
    return call_status(HelperMessage::set_rules, [&](HelperWriter& writer) {
        writer.u16(std::uint16_t(rules.size()));
        for (const auto& rule : rules) {
            writer.rule(rule);
        }
    });
}

FlowStatus HelperFlowDriver::set_ip_event_handler(FlowIpEventHandler* /*handler*/) {
    // The helper reports no IP packets.
    return gone.load() ? FlowStatus::not_initialized : FlowStatus::fail;
}

FlowStatus HelperFlowDriver::post(bool outbound, EndpointId id, const FlowSockaddr& remote,
                                  std::span<const std::uint8_t> data, const FlowUdpOptions& options) {
    if (gone.load()) {
        return FlowStatus::not_initialized;
    }
    // The tag is not entered in pending, as nothing waits for an answer to a post.
    HelperWriter writer(HelperMessage::post, next_tag(), current_event());
    writer.u8(outbound ? 1 : 0).u64(id).sockaddr(remote).options(options).blob(data);
    auto message = writer.finish();
    if (message.empty()) {
        return FlowStatus::fail;
    }
    // Within an event, the post goes with the event's end, in one message.
    if (current.driver == this && current.posts.size() < capture_helper_post_limit &&
        current.posted_bytes + message.size() < capture_helper_message_limit / 2) {
        // Queued posts stay below half the message limit together, which leaves room for the rest
        // of the end. Success here means queued and not yet sent.
        current.posted_bytes += message.size();
        current.posts.push_back(std::move(message));
        return FlowStatus::success;
    }
    // Earlier posts of the event go first, so a post too large or too many to queue does not
    // overtake them. Outside an event this does nothing.
    flush_posts();
    return send(message) ? FlowStatus::success : FlowStatus::io_error;
}

FlowStatus HelperFlowDriver::udp_post_send(EndpointId id, const FlowSockaddr& remote,
                                           std::span<const std::uint8_t> data,
                                           const FlowUdpOptions& options) {
    return post(true, id, remote, data, options);
}

FlowStatus HelperFlowDriver::udp_post_receive(EndpointId id, const FlowSockaddr& remote,
                                              std::span<const std::uint8_t> data,
                                              const FlowUdpOptions& options) {
    return post(false, id, remote, data, options);
}

FlowStatus HelperFlowDriver::udp_let_flow_go(EndpointId id, const FlowSockaddr& remote) {
    // The helper's driver lets go only the flow of the datagram it holds for this event.
    if (current.driver != this || !current.datagram || current.id != id || current.remote != remote) {
        return FlowStatus::fail;
    }
    // Only noted here; the helper learns of it with the event's end, so this works solely on the
    // thread handling the event.
    current.let_flow_go = true;
    return FlowStatus::success;
}

FlowStatus HelperFlowDriver::udp_steer_flow(EndpointId id, const FlowSockaddr& remote, std::uint16_t port) {
    // As a flow let go: only the sent datagram the helper holds for this event.
    if (current.driver != this || !current.datagram || !current.outbound || current.id != id ||
        current.remote != remote || port == 0) {
        return FlowStatus::fail;
    }
    // A later call in the same event replaces the port.
    current.steer_port = port;
    return FlowStatus::success;
}

FlowStatus HelperFlowDriver::udp_end_steer(EndpointId id, const FlowSockaddr& remote) {
    // Unlike steering, this is a request of its own, so it needs no current event and waits for
    // the reply.
    return call_status(HelperMessage::end_steer,
                       [&](HelperWriter& writer) { writer.u64(id).sockaddr(remote); });
}

FlowStatus HelperFlowDriver::udp_disable_filtering(EndpointId id) {
    // The last byte is the wanted state: 0 turns filtering off, 1 turns it on.
    return call_status(HelperMessage::set_filtering, [&](HelperWriter& writer) { writer.u64(id).u8(0); });
}

FlowStatus HelperFlowDriver::udp_enable_filtering(EndpointId id) {
    return call_status(HelperMessage::set_filtering, [&](HelperWriter& writer) { writer.u64(id).u8(1); });
}

std::optional<std::u16string> HelperFlowDriver::process_name_from_kernel(std::uint32_t process_id) {
    // The user's own processes are readable here; the helper could read no more.
    const auto path = process_executable(process_id);
    if (!path) {
        return std::nullopt;
    }
    return kernel_path_utf16(*path);
}

std::string HelperFlowDriver::driver_version() const {
    return flow_driver_build;
}

std::uint32_t HelperFlowDriver::extensions_version() const {
    return flow_driver_extensions;
}

FlowServiceStatus HelperFlowDriver::service_status() const {
    // A fixed answer that does not look at the conversation; whether the service was reached shows
    // in init's result and init_error.
    return {FlowServiceLookup::found, flow_service_running, 0, 0};
}

int HelperFlowDriver::start_service() {
    // Nothing is started here: the connection is made in init.
    return 0;
}

FlowControl* HelperFlowDriver::flow_control() {
    // The pointer is to a member and lasts as long as the driver, but requests through one kept
    // after the conversation ends give io_error.
    return has_control && !gone.load() ? &control : nullptr;
}

} // namespace platform

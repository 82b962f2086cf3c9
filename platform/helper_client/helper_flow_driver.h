#pragma once

#include "platform/flow_control.h"
#include "platform/flow_driver.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_control.h"
#include "platform/helper_protocol/capture_helper_protocol.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

// The flow filter as the program sees it: the netfilter driver runs in the capture helper, which
// holds the rights it needs, and this forwards the calls to it and its events back. Each init
// starts a helper of its own; free (or this object's end, or the program's) ends it, and the
// helper then removes everything the driver installed.
//
// Events of one helper worker arrive in order on a thread of ours for that worker, so that a
// connect held by the connect worker never waits behind datagrams. The helper's datagram worker
// hands over what it took in one turn in one message and reads on meanwhile; events that arrive
// together are answered together, in one message, unless a call made within one sends the ends
// before it. Calls the handler makes within an event run within it in the helper, as they would
// in process: a datagram handed back unchanged from its event still goes on from the queue. A
// post is not answered: it succeeds once the helper has it, and what the driver then says of it
// is not reported.
namespace platform {

class HelperFlowDriver final : public FlowDriver {
public:
    // Starts a helper, or says why it cannot.
    using Starter = std::function<std::variant<CaptureHelperProcess, std::string>()>;

    // `shaped_devices` are the devices bandwidth control shapes the flows on; `start` defaults to
    // start_capture_helper. A request waits at most `answer_limit` for its answer, and a message
    // as long for room on the socket; a helper that keeps either waiting longer is ended.
    explicit HelperFlowDriver(std::vector<std::string> shaped_devices = {}, Starter start = {},
                              std::chrono::milliseconds answer_limit = helper_answer_limit);
    ~HelperFlowDriver() override;
    HelperFlowDriver(const HelperFlowDriver&) = delete;
    HelperFlowDriver& operator=(const HelperFlowDriver&) = delete;

    // Why the last init failed; empty after a successful one.
    [[nodiscard]] std::string init_error() const;
    // Why the capture has no bandwidth control, or which devices it could not shape.
    [[nodiscard]] std::string flow_control_error() const;

    FlowStatus init(std::string_view driver_name, FlowEventHandler& handler) override;
    void free() override;
    FlowStatus set_rules(std::span<const FlowRule> rules) override;
    FlowStatus set_ip_event_handler(FlowIpEventHandler* handler) override;
    FlowStatus udp_post_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                             const FlowUdpOptions& options) override;
    FlowStatus udp_post_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                                const FlowUdpOptions& options) override;
    FlowStatus udp_disable_filtering(EndpointId id) override;
    FlowStatus udp_enable_filtering(EndpointId id) override;
    FlowStatus udp_let_flow_go(EndpointId id, const FlowSockaddr& remote) override;
    FlowStatus udp_steer_flow(EndpointId id, const FlowSockaddr& remote, std::uint16_t port) override;
    FlowStatus udp_end_steer(EndpointId id, const FlowSockaddr& remote) override;
    std::optional<std::u16string> process_name_from_kernel(std::uint32_t process_id) override;
    std::string driver_version() const override;
    std::uint32_t extensions_version() const override;
    FlowServiceStatus service_status() const override;
    int start_service() override;
    FlowControl* flow_control() override;

private:
    using Message = std::vector<std::uint8_t>;

    // The events of one helper worker, handled in order on a thread of their own.
    struct Lane {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<Message> events;
        bool stopping = false;
        std::thread thread;
    };

    // The event the calling thread handles now, if it is one of ours: requests carry its tag.
    [[nodiscard]] std::uint32_t current_event() const noexcept;
    [[nodiscard]] std::uint32_t next_tag() noexcept;
    bool send(const Message& message);
    // Sends the posts the calling thread's event holds back, if it is one of ours.
    void flush_posts();
    // Sends a request and waits for its reply's payload (after its status); nothing once the
    // helper is gone.
    std::optional<Message> call(HelperMessage type, const std::function<void(HelperWriter&)>& fill);
    FlowStatus call_status(HelperMessage type, const std::function<void(HelperWriter&)>& fill);
    FlowStatus post(bool outbound, EndpointId id, const FlowSockaddr& remote,
                    std::span<const std::uint8_t> data, const FlowUdpOptions& options);
    void read_helper();
    void run_lane(Lane& lane);
    void handle_message(const Message& message);
    // Handles one event and gives its end, to be sent.
    [[nodiscard]] Message handle_event(const HelperFrame& frame);
    // Handles the events of one message, and answers them together.
    void handle_batch(const HelperFrame& frame);
    // Sends the ends of a batch's events handled so far, if the calling thread holds any.
    void send_held_ends();
    // Ends the helper and our threads; what was attached is detached.
    void shut_down() noexcept;
    // The helper kept us waiting too long: it takes nothing more, and every wait on it ends.
    void abandon() noexcept;

    const std::vector<std::string> shaped_devices;
    const Starter start;
    const std::chrono::milliseconds answer_limit;
    HelperFlowControl control{[this](HelperMessage type, const std::function<void(HelperWriter&)>& fill) {
        return call(type, fill);
    }};

    // Held by init and free, so that the two never overlap.
    std::mutex lifetime;
    std::optional<CaptureHelperProcess> helper;
    std::thread reader;
    std::atomic<FlowEventHandler*> handler{nullptr};
    bool has_control = false;

    mutable std::mutex mutex;
    std::string failure;
    std::string control_failure;
    // What the helper said when it refused a message of ours.
    std::string refusal;
    // Set when the helper did not answer, or take a message, in time.
    bool silent = false;

    std::mutex send_mutex;
    std::atomic<bool> gone{true};
    std::atomic<std::uint32_t> tags{0};

    std::mutex pending_mutex;
    std::map<std::uint32_t, std::promise<std::optional<Message>>> pending;

    // Lanes are made by the reader as events arrive, and ended by shut_down.
    std::mutex lanes_mutex;
    std::map<std::uint32_t, std::unique_ptr<Lane>> lanes;
};

} // namespace platform

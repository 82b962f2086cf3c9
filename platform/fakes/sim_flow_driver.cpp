#include "platform/fakes/sim_flow_driver.h"

#include "platform/ip_protocols.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// The datagram whose event runs on this thread.
struct SimDatagramInHand {
    const SimFlowDriver* driver = nullptr;
    EndpointId id = 0;
    FlowSockaddr remote{};
};
thread_local SimDatagramInHand sim_datagram_in_hand;

} // namespace

namespace {

std::vector<std::uint8_t> copy(std::span<const std::uint8_t> data) {
    return {data.begin(), data.end()};
}

} // namespace

SimFlowDriver::~SimFlowDriver() {
    free();
}

void SimFlowDriver::set_worker_threads(std::size_t count) {
    const std::lock_guard lock(mutex);
    worker_count = std::max<std::size_t>(count, 1);
}

void SimFlowDriver::set_init_status(FlowStatus status) {
    const std::lock_guard lock(mutex);
    init_status = status;
}

void SimFlowDriver::set_process_path(std::uint32_t process_id, std::u16string image_path) {
    const std::lock_guard lock(mutex);
    process_paths[process_id] = std::move(image_path);
}

void SimFlowDriver::set_driver_version(std::string version, std::uint32_t extensions_version) {
    const std::lock_guard lock(mutex);
    version_text = std::move(version);
    extensions = extensions_version;
}

void SimFlowDriver::set_service_status(FlowServiceStatus status) {
    const std::lock_guard lock(mutex);
    service = status;
}

void SimFlowDriver::set_start_service_error(int error) {
    const std::lock_guard lock(mutex);
    start_error = error;
}

EndpointId SimFlowDriver::create_udp_socket(std::uint32_t process_id, const FlowSockaddr& local) {
    std::future<void> announced;
    EndpointId id = 0;
    {
        const std::lock_guard lock(mutex);
        id = next_id++;
        Socket& socket = sockets[id];
        socket.info = {process_id, flow_sockaddr_family(local), local};
        if (handler != nullptr) {
            socket.announced = true;
            announced = dispatch([h = handler, id, info = socket.info] { h->udp_created(id, info); });
        }
    }
    if (announced.valid()) {
        announced.wait();
    }
    return id;
}

void SimFlowDriver::close_udp_socket(EndpointId id) {
    const std::lock_guard lock(mutex);
    const auto found = sockets.find(id);
    if (found == sockets.end()) {
        return;
    }
    if (found->second.announced && handler != nullptr) {
        dispatch([h = handler, id, info = found->second.info] { h->udp_closed(id, info); });
    }
    sockets.erase(found);
}

void SimFlowDriver::send_datagram(EndpointId id, const FlowSockaddr& remote,
                                  std::span<const std::uint8_t> data, const FlowUdpOptions& options) {
    datagram(id, remote, data, options, flow_direction_outbound);
}

void SimFlowDriver::receive_datagram(EndpointId id, const FlowSockaddr& remote,
                                     std::span<const std::uint8_t> data, const FlowUdpOptions& options) {
    datagram(id, remote, data, options, flow_direction_inbound);
}

FlowUdpConnectRequest SimFlowDriver::connect_udp(EndpointId id, const FlowSockaddr& remote) {
    auto request = std::make_shared<FlowUdpConnectRequest>();
    request->ip_family = flow_sockaddr_family(remote);
    request->remote_address = remote;
    FlowUdpConnectRequest before;
    std::future<void> handled;
    {
        const std::lock_guard lock(mutex);
        const auto found = sockets.find(id);
        if (found == sockets.end() || handler == nullptr) {
            return *request;
        }
        const std::uint32_t flag =
            flow_flag(protocol_udp, flow_direction_outbound, remote, found->second.info.process_id);
        if ((flag & flow_indicate_connect_requests) == 0) {
            return *request;
        }
        request->filtering_flags = flag;
        before = *request;
        handled = dispatch([h = handler, id, request] { h->udp_connect_request(id, *request); });
    }
    handled.wait();
    const std::lock_guard lock(mutex);
    if (*request != before) {
        udp_changes.push_back({id, before, *request});
    }
    return *request;
}

SimFlowDriver::TcpConnect SimFlowDriver::connect_tcp(std::uint32_t process_id, const FlowSockaddr& local,
                                                     const FlowSockaddr& remote) {
    auto connection = std::make_shared<FlowTcpConnection>();
    connection->process_id = process_id;
    connection->direction = flow_direction_outbound;
    connection->ip_family = flow_sockaddr_family(remote);
    connection->local_address = local;
    connection->remote_address = remote;
    TcpConnect outcome;
    FlowTcpConnection before;
    std::future<void> handled;
    {
        const std::lock_guard lock(mutex);
        outcome.id = next_id++;
        const std::uint32_t flag = handler != nullptr
                                       ? flow_flag(protocol_tcp, flow_direction_outbound, remote, process_id)
                                       : flow_allow;
        if ((flag & flow_indicate_connect_requests) == 0) {
            outcome.connection = *connection;
            tcp_flows[outcome.id].connection = *connection;
            return outcome;
        }
        connection->filtering_flags = flag;
        before = *connection;
        outcome.indicated = true;
        handled =
            dispatch([h = handler, id = outcome.id, connection] { h->tcp_connect_request(id, *connection); });
    }
    handled.wait();
    const std::lock_guard lock(mutex);
    outcome.connection = *connection;
    outcome.blocked = (connection->filtering_flags & flow_connect_block) != 0;
    if (outcome.connection != before) {
        tcp_changes.push_back({outcome.id, before, outcome.connection});
    }
    if (outcome.blocked) {
        return outcome;
    }
    TcpFlow& flow = tcp_flows[outcome.id];
    flow.connection = outcome.connection;
    if (handler != nullptr) {
        flow.reported = true;
        dispatch([h = handler, id = outcome.id, connected = outcome.connection] {
            h->tcp_connected(id, connected);
        });
    }
    return outcome;
}

void SimFlowDriver::close_tcp(EndpointId id) {
    const std::lock_guard lock(mutex);
    const auto found = tcp_flows.find(id);
    if (found == tcp_flows.end()) {
        return;
    }
    if (found->second.reported && handler != nullptr) {
        dispatch([h = handler, id, connection = found->second.connection] { h->tcp_closed(id, connection); });
    }
    tcp_flows.erase(found);
}

void SimFlowDriver::ip_packet(FlowDirection direction, std::span<const std::uint8_t> packet) {
    FlowRuleKey key;
    key.direction = direction;
    const bool outbound = direction == flow_direction_outbound;
    if (packet.size() >= 20 && (packet[0] >> 4) == 4) {
        key.family = flow_family_ipv4;
        key.protocol = packet[9];
        key.remote_ip = packet.subspan(outbound ? 16 : 12, 4);
    } else if (packet.size() >= 40 && (packet[0] >> 4) == 6) {
        key.family = flow_family_ipv6;
        key.protocol = packet[6];
        key.remote_ip = packet.subspan(outbound ? 24 : 8, 16);
    } else {
        return;
    }
    const std::lock_guard lock(mutex);
    if (handler == nullptr || ip_handler == nullptr) {
        return;
    }
    const auto rule = std::find_if(rule_table.begin(), rule_table.end(), [&key](const FlowRule& candidate) {
        return flow_rule_matches(candidate, key);
    });
    if (rule == rule_table.end() || (rule->filtering_flag & flow_filter_as_ip_packets) == 0) {
        return;
    }
    dispatch([h = ip_handler, outbound, bytes = copy(packet)] {
        if (outbound) {
            h->ip_sent(bytes);
        } else {
            h->ip_received(bytes);
        }
    });
}

void SimFlowDriver::wait_idle() {
    std::unique_lock lock(queue_mutex);
    idle.wait(lock, [this] { return tasks.empty() && running_tasks == 0; });
}

bool SimFlowDriver::attached() const {
    const std::lock_guard lock(mutex);
    return handler != nullptr;
}

std::vector<SimFlowDriver::Entry> SimFlowDriver::journal() const {
    const std::lock_guard lock(mutex);
    return entries;
}

std::vector<SimFlowDriver::TcpConnectChange> SimFlowDriver::tcp_connect_changes() const {
    const std::lock_guard lock(mutex);
    return tcp_changes;
}

std::vector<SimFlowDriver::UdpConnectChange> SimFlowDriver::udp_connect_changes() const {
    const std::lock_guard lock(mutex);
    return udp_changes;
}

std::vector<FlowRule> SimFlowDriver::rules() const {
    const std::lock_guard lock(mutex);
    return rule_table;
}

bool SimFlowDriver::filtering_enabled(EndpointId id) const {
    const std::lock_guard lock(mutex);
    const auto found = sockets.find(id);
    return found != sockets.end() && found->second.filtering;
}

int SimFlowDriver::service_starts() const {
    const std::lock_guard lock(mutex);
    return starts;
}

FlowEventHandler* SimFlowDriver::attached_handler() const {
    const std::lock_guard lock(mutex);
    return handler;
}

void SimFlowDriver::clear_records() {
    const std::lock_guard lock(mutex);
    entries.clear();
    tcp_changes.clear();
    udp_changes.clear();
}

FlowStatus SimFlowDriver::init(std::string_view driver_name, FlowEventHandler& attached_handler) {
    const std::lock_guard lock(mutex);
    if (driver_name != flow_driver_name || initialized) {
        return FlowStatus::fail;
    }
    if (init_status != FlowStatus::success) {
        return init_status;
    }
    initialized = true;
    handler = &attached_handler;
    {
        const std::lock_guard queue_lock(queue_mutex);
        stopping = false;
    }
    for (std::size_t i = 0; i < worker_count; ++i) {
        workers.emplace_back([this, h = handler] { run_worker(h); });
    }
    return FlowStatus::success;
}

void SimFlowDriver::free() {
    {
        const std::lock_guard lock(mutex);
        if (!initialized || handler == nullptr) {
            return;
        }
        // No new events from here on; those already queued still reach the handler.
        handler = nullptr;
    }
    {
        const std::lock_guard queue_lock(queue_mutex);
        stopping = true;
    }
    work_available.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
    workers.clear();
    const std::lock_guard lock(mutex);
    initialized = false;
    ip_handler = nullptr;
    rule_table.clear();
}

FlowStatus SimFlowDriver::set_rules(std::span<const FlowRule> rules) {
    const std::lock_guard lock(mutex);
    if (!initialized) {
        return FlowStatus::not_initialized;
    }
    rule_table.assign(rules.begin(), rules.end());
    for (auto& [id, socket] : sockets) {
        socket.let_go.clear();
    }
    return FlowStatus::success;
}

FlowStatus SimFlowDriver::set_ip_event_handler(FlowIpEventHandler* new_handler) {
    const std::lock_guard lock(mutex);
    if (!initialized) {
        return FlowStatus::not_initialized;
    }
    ip_handler = new_handler;
    return FlowStatus::success;
}

FlowStatus SimFlowDriver::udp_post_send(EndpointId id, const FlowSockaddr& remote,
                                        std::span<const std::uint8_t> data, const FlowUdpOptions& options) {
    return post(EntryKind::post_send, id, remote, data, options);
}

FlowStatus SimFlowDriver::udp_post_receive(EndpointId id, const FlowSockaddr& remote,
                                           std::span<const std::uint8_t> data,
                                           const FlowUdpOptions& options) {
    return post(EntryKind::post_receive, id, remote, data, options);
}

FlowStatus SimFlowDriver::udp_disable_filtering(EndpointId id) {
    return toggle(id, false);
}

FlowStatus SimFlowDriver::udp_enable_filtering(EndpointId id) {
    return toggle(id, true);
}

std::optional<std::u16string> SimFlowDriver::process_name_from_kernel(std::uint32_t process_id) {
    const std::lock_guard lock(mutex);
    const auto found = process_paths.find(process_id);
    if (found == process_paths.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string SimFlowDriver::driver_version() const {
    const std::lock_guard lock(mutex);
    return version_text;
}

std::uint32_t SimFlowDriver::extensions_version() const {
    const std::lock_guard lock(mutex);
    return extensions;
}

FlowServiceStatus SimFlowDriver::service_status() const {
    const std::lock_guard lock(mutex);
    return service;
}

int SimFlowDriver::start_service() {
    const std::lock_guard lock(mutex);
    ++starts;
    if (start_error == 0) {
        service.current_state = flow_service_running;
    }
    return start_error;
}

std::uint32_t SimFlowDriver::flow_flag(std::uint8_t protocol, std::uint32_t direction,
                                       const FlowSockaddr& remote, std::uint32_t process_id) const {
    const auto path = process_paths.find(process_id);
    const FlowRuleKey key{protocol, direction, flow_sockaddr_family(remote), flow_sockaddr_ip(remote),
                          path != process_paths.end() ? &path->second : nullptr};
    for (const FlowRule& rule : rule_table) {
        if ((rule.filtering_flag & flow_filter_as_ip_packets) == 0 && flow_rule_matches(rule, key)) {
            return rule.filtering_flag;
        }
    }
    return flow_allow;
}

void SimFlowDriver::datagram(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                             const FlowUdpOptions& options, std::uint32_t direction) {
    const std::lock_guard lock(mutex);
    const auto found = sockets.find(id);
    if (found == sockets.end()) {
        return;
    }
    const Socket& socket = found->second;
    const bool outbound = direction == flow_direction_outbound;
    if (handler != nullptr && socket.filtering && !socket.let_go.contains(remote) &&
        (flow_flag(protocol_udp, direction, remote, socket.info.process_id) & flow_filter) != 0) {
        dispatch([this, h = handler, id, remote, bytes = copy(data), options, outbound] {
            sim_datagram_in_hand = {this, id, remote};
            if (outbound) {
                h->udp_send(id, remote, bytes, options);
            } else {
                h->udp_receive(id, remote, bytes, options);
            }
            sim_datagram_in_hand = {};
        });
        return;
    }
    entries.push_back({outbound ? EntryKind::sent : EntryKind::received, id, remote, copy(data), options});
}

FlowStatus SimFlowDriver::post(EntryKind kind, EndpointId id, const FlowSockaddr& remote,
                               std::span<const std::uint8_t> data, const FlowUdpOptions& options) {
    const std::lock_guard lock(mutex);
    if (!initialized) {
        return FlowStatus::not_initialized;
    }
    if (!sockets.contains(id)) {
        return FlowStatus::invalid_endpoint_id;
    }
    entries.push_back({kind, id, remote, copy(data), options});
    return FlowStatus::success;
}

FlowStatus SimFlowDriver::udp_let_flow_go(EndpointId id, const FlowSockaddr& remote) {
    if (sim_datagram_in_hand.driver != this || sim_datagram_in_hand.id != id ||
        sim_datagram_in_hand.remote != remote) {
        return FlowStatus::fail;
    }
    const std::lock_guard lock(mutex);
    const auto found = sockets.find(id);
    if (found == sockets.end()) {
        return FlowStatus::invalid_endpoint_id;
    }
    found->second.let_go.insert(remote);
    entries.push_back({EntryKind::flow_let_go, id, remote, {}, {}});
    return FlowStatus::success;
}

FlowStatus SimFlowDriver::toggle(EndpointId id, bool enable) {
    const std::lock_guard lock(mutex);
    if (!initialized) {
        return FlowStatus::not_initialized;
    }
    const auto found = sockets.find(id);
    if (found == sockets.end()) {
        return FlowStatus::invalid_endpoint_id;
    }
    found->second.filtering = enable;
    if (enable) {
        found->second.let_go.clear();
    }
    entries.push_back(
        {enable ? EntryKind::filtering_enabled : EntryKind::filtering_disabled, id, FlowSockaddr{}, {}, {}});
    return FlowStatus::success;
}

std::future<void> SimFlowDriver::dispatch(std::function<void()> task) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ready = done->get_future();
    {
        const std::lock_guard queue_lock(queue_mutex);
        tasks.push_back([task = std::move(task), done] {
            task();
            done->set_value();
        });
    }
    work_available.notify_one();
    return ready;
}

void SimFlowDriver::run_worker(FlowEventHandler* attached_handler) {
    attached_handler->thread_start();
    std::unique_lock lock(queue_mutex);
    while (true) {
        work_available.wait(lock, [this] { return stopping || !tasks.empty(); });
        if (tasks.empty()) {
            break;
        }
        std::function<void()> task = std::move(tasks.front());
        tasks.pop_front();
        ++running_tasks;
        lock.unlock();
        task();
        lock.lock();
        --running_tasks;
        if (tasks.empty() && running_tasks == 0) {
            idle.notify_all();
        }
    }
    lock.unlock();
    attached_handler->thread_end();
}

} // namespace platform

/*
 * Answers requests to shape a program's traffic, passing them to the traffic control of the opened
 * devices once the socket behind an id is found and its user accepted. execute() opens the devices
 * and takes, forgets or blocks flows, keeping in `flows` the socket each id was accepted for. The
 * object control() hands out forwards limits and attachments to the same `devices`, and checks the
 * owner before it attaches. Opening has to come first: until then execute() answers the other
 * requests with not_initialized and control() gives null. A flow is dropped from `devices` and
 * `flows` together, so the two agree on which ids are known.
 */
#include "helper/capture_helper_shaping.h"

#include "helper/tc_flow_control_group.h"
#include "platform/translatable.h"

#include <algorithm>
#include <set>
#include <sys/socket.h>

namespace platform {
namespace {

boost::asio::ip::address address_of(int family, const std::array<std::uint8_t, 16>& bytes) {
    if (family == AF_INET6) {
        return boost::asio::ip::address_v6(bytes);
    }
    boost::asio::ip::address_v4::bytes_type v4{};
    std::copy_n(bytes.begin(), v4.size(), v4.begin());
    return boost::asio::ip::address_v4(v4);
}

// The socket's own addresses: an unconnected one's remote end is any address and port.
FlowTuple flow_tuple(bool udp, const SocketTuple& bound) {
    const bool connected = bound.remote_port != 0;
    return {!udp, address_of(bound.family, bound.local_ip), bound.local_port,
            connected ? address_of(bound.family, bound.remote_ip)
                      : address_of(bound.family, std::array<std::uint8_t, 16>{}),
            connected ? bound.remote_port : std::uint16_t(0)};
}

std::optional<SocketIdentity> kernel_socket(bool udp, const SocketTuple& tuple) {
    return udp ? udp_socket(tuple) : tcp_socket(tuple);
}

} // namespace

bool is_helper_shaping_request(HelperMessage type) noexcept {
    // This rests on the order of the enumeration: a new shaping request must lie between these two
    // to be recognised.
    return type >= HelperMessage::shaping_open && type <= HelperMessage::shaping_block;
}

HelperShaping::HelperShaping(HelperShapingConfig config_, std::function<bool(std::uint32_t)> acts_for)
    : config(std::move(config_))
    , acts_for(std::move(acts_for)) {
    // Filled in here so that owned() and execute() can call it without a check; calling an empty
    // std::function throws.
    if (!config.socket_of) {
        config.socket_of = kernel_socket;
    }
}

HelperShaping::~HelperShaping() {
    close();
}

void HelperShaping::close() noexcept {
    // A second close, such as the destructor's after an explicit one, finds nothing to remove.
    // With `devices` null again, a later open is accepted.
    if (devices) {
        (void)devices->remove(0);
        devices.reset();
    }
    flows.clear();
}

FlowControl* HelperShaping::control() noexcept {
    // The object's methods use `devices` without a check, so a pointer got here must not be used
    // after close().
    return devices ? &own : nullptr;
}

bool HelperShaping::owned(const Flow& flow) const {
    // Looked up afresh by the addresses the program named. A new socket that took them over
    // differs in cookie or inode and fails, and acts_for is asked again, so a changed answer
    // counts.
    const auto found = config.socket_of(flow.udp, flow.tuple);
    return found && found->cookie == flow.socket.cookie && found->inode == flow.socket.inode &&
           found->uid == flow.socket.uid && acts_for(found->uid);
}

void HelperShaping::sweep() {
    if (!devices) {
        return;
    }
    // Another user's socket may have taken a shaped UDP socket's port beside it since: one listing
    // of the namespace's UDP sockets at those ports finds it (one that fails checks nothing).
    std::set<std::uint16_t> ports;
    for (const auto& [id, flow] : flows) {
        if (flow.udp) {
            ports.insert(flow.socket.bound.local_port);
        }
    }
    const auto at_ports = udp_sockets_at(ports);
    const auto shared = [&](const Flow& flow) {
        return flow.udp && at_ports &&
               udp_port_shared_with_another_user(flow.socket.bound, flow.socket.uid, *at_ports);
    };
    std::erase_if(flows, [&](const auto& flow) {
        if (owned(flow.second) && !shared(flow.second)) {
            return false;
        }
        // erase_if drops the map entry only after this returns true, so the devices forget the
        // flow while its id is still at hand.
        devices->forget_flow(flow.first);
        return true;
    });
}

bool HelperShaping::still_owned(EndpointId id) {
    // An id that was never taken is refused without a lookup. An entry found here means the
    // devices are open, since close() clears both, so `devices` needs no check below.
    const auto found = flows.find(id);
    if (found == flows.end()) {
        return false;
    }
    if (owned(found->second)) {
        return true;
    }
    devices->forget_flow(id);
    flows.erase(found);
    return false;
}

std::vector<std::uint8_t> HelperShaping::open(const std::vector<std::string>& names, std::uint32_t tag,
                                              bool driver_runs) {
    // The reply has one layout: status, number of refused devices, a name and a reason for each,
    // then a closing text. That text says why when the request is turned down before any device is
    // tried, and is empty otherwise. Two refused devices give the count 2, four texts and an empty
    // one.
    HelperWriter reply(HelperMessage::reply, tag);
    if (driver_runs || devices) {
        return reply.u32(std::uint32_t(FlowStatus::fail))
            .u16(0)
            .text(driver_runs ? QUORVEL_TRANSLATABLE("platform", "the capture's own traffic control runs")
                              : QUORVEL_TRANSLATABLE("platform", "traffic control is open already"))
            .finish();
    }
    auto opening = open_tc_flow_control_group(names, config.make_device);
    devices = std::move(opening.control);
    reply.u32(std::uint32_t(devices ? FlowStatus::success : FlowStatus::fail))
        .u16(std::uint16_t(opening.refusals.size()));
    for (const auto& [device, why] : opening.refusals) {
        // A reason longer than the limit loses its end; the device's name is sent whole.
        reply.text(device).text(why.substr(0, capture_helper_text_limit));
    }
    return reply.text({}).finish();
}

std::vector<std::uint8_t> HelperShaping::execute(const HelperRequest& request, std::uint32_t tag,
                                                 bool driver_runs) {
    // Handled before the check for open devices, which an opening request could not pass.
    if (request.type == HelperMessage::shaping_open) {
        return open(request.devices, tag, driver_runs);
    }
    HelperWriter reply(HelperMessage::reply, tag);
    // Finishes the reply, so it is called once, on the way out.
    auto status = [&](FlowStatus value) { return reply.u32(std::uint32_t(value)).finish(); };
    if (!devices) {
        return status(FlowStatus::not_initialized);
    }
    const EndpointId id = request.datagram.id;
    switch (request.type) {
    case HelperMessage::shaping_flow: {
        const auto found = config.socket_of(request.udp, request.tuple);
        if (id == 0 || !found || !acts_for(found->uid)) {
            // An id the program reuses for another user's socket keeps nothing of its former flow.
            devices->forget_flow(id);
            flows.erase(id);
            return status(FlowStatus::invalid_endpoint_id);
        }
        // A filter on a UDP socket's address and port would hold another user's socket there too;
        // so would one on a listening TCP socket's, which the kernel gives four addresses that no
        // connection has: another user's connection may have that port beside it.
        if ((request.udp && udp_port_shared_with_another_user(found->bound, found->uid)) ||
            (!request.udp && found->bound.remote_port == 0)) {
            devices->forget_flow(id);
            flows.erase(id);
            return status(FlowStatus::invalid_endpoint_id);
        }
        // Only a new id counts against the limit: with max_shaped_flows held, a known id can still
        // be taken again, while an unknown one gets fail.
        if (!flows.contains(id) && flows.size() >= max_shaped_flows) {
            return status(FlowStatus::fail);
        }
        // Keeps the addresses as named, for later lookups, and the identity found now, to compare
        // those lookups with.
        const Flow flow{request.udp, request.tuple, *found};
        // A flow taken again for another socket drops the filters of the former.
        if (const auto known = flows.find(id);
            known != flows.end() && known->second.socket.cookie != found->cookie) {
            devices->forget_flow(id);
        }
        devices->set_flow(id, flow_tuple(flow.udp, found->bound));
        flows[id] = flow;
        return status(FlowStatus::success);
    }
    // Needs no owner and succeeds for an unknown id too, so it can be repeated.
    case HelperMessage::shaping_forget:
        devices->forget_flow(id);
        flows.erase(id);
        return status(FlowStatus::success);
    case HelperMessage::shaping_block:
        return status(still_owned(id) ? devices->block(id) : FlowStatus::invalid_endpoint_id);
    default:
        return status(FlowStatus::fail);
    }
}

// A limit names no socket, so no owner is checked here; that happens when a flow is attached to
// the handle.
FlowStatus HelperShaping::OwnFlows::add(const FlowLimits& limits, FlowHandle& handle) {
    return shaping.devices->add(limits, handle);
}

FlowStatus HelperShaping::OwnFlows::chain(FlowHandle handle, const FlowQueueParams& params) {
    return shaping.devices->chain(handle, params);
}

FlowStatus HelperShaping::OwnFlows::modify(FlowHandle handle, const FlowLimits& limits) {
    return shaping.devices->modify(handle, limits);
}

FlowStatus HelperShaping::OwnFlows::remove(FlowHandle handle) {
    return shaping.devices->remove(handle);
}

FlowStatus HelperShaping::OwnFlows::attach_tcp(EndpointId id, FlowHandle handle) {
    // Detaching needs no check: it only ever frees the flow.
    if (handle != 0 && !shaping.still_owned(id)) {
        return FlowStatus::invalid_endpoint_id;
    }
    return shaping.devices->attach_tcp(id, handle);
}

FlowStatus HelperShaping::OwnFlows::attach_udp(EndpointId id, FlowHandle handle) {
    // Handle 0 detaches, as in attach_tcp, and passes even for an id already forgotten.
    if (handle != 0 && !shaping.still_owned(id)) {
        return FlowStatus::invalid_endpoint_id;
    }
    return shaping.devices->attach_udp(id, handle);
}

FlowStatus HelperShaping::OwnFlows::stats(FlowHandle handle, FlowCounters& counters) {
    return shaping.devices->stats(handle, counters);
}

} // namespace platform

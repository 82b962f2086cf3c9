/*
 * Shapes traffic on network devices by asking a helper process, one request and one answer at a
 * time. The static open filters the names, starts and greets the helper, sends shaping_open and
 * builds the object from the devices that remain. After that, requests go through call, and
 * control reaches it through a lambda. call guards the socket, the tag counter and the gone flag
 * with one mutex. Once gone is set, later requests return without touching the socket.
 */
#include "platform/helper_client/helper_traffic_control.h"

#include "platform/translatable.h"

#include <algorithm>
#include <sys/socket.h>

namespace platform {
namespace {

boost::asio::ip::address plain(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

// An IPv4 address fills the first 4 bytes and leaves the other 12 as they were. The array must
// arrive zeroed, since read_tuple refuses an IPv4 tuple with other values there.
void copy_address(const boost::asio::ip::address& address, std::array<std::uint8_t, 16>& into) {
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        std::copy(bytes.begin(), bytes.end(), into.begin());
    } else {
        into = address.to_v6().to_bytes();
    }
}

} // namespace

HelperTrafficControl::HelperTrafficControl(CaptureHelperProcess helper, std::vector<std::string> devices,
                                           std::chrono::milliseconds answer_limit)
    : helper(std::move(helper))
    , answer_limit(answer_limit)
    , devices(std::move(devices)) {
}

HelperTrafficControl::~HelperTrafficControl() {
    // The helper removes what it made as it sees its socket close.
    helper.close();
}

ShapedDevicesOpening HelperTrafficControl::open(const std::vector<std::string>& names, const Starter& start,
                                                std::chrono::milliseconds answer_limit) {
    ShapedDevicesOpening opening;
    std::vector<std::string> asked;
    for (const auto& name : names) {
        if (!is_helper_device_name(name)) {
            opening.refusals.emplace_back(
                name,
                filled(QUORVEL_TRANSLATABLE("platform", "\"%1\" is not a network device name"), {name}));
        } else if (asked.size() == capture_helper_device_limit) {
            // Only valid names count towards the limit, so after 64 of them the next is refused
            // alone. Sent along, it would make the helper's count check fail the whole request.
            opening.refusals.emplace_back(
                name, QUORVEL_TRANSLATABLE("platform", "more network devices than traffic control takes"));
        } else {
            asked.push_back(name);
        }
    }
    // With no name left, no helper is started; the result carries just the refusals, if there were
    // names at all.
    if (asked.empty()) {
        return opening;
    }
    auto started = start ? start() : start_capture_helper();
    if (auto* why = std::get_if<std::string>(&started)) {
        opening.failure = std::move(*why);
        return opening;
    }
    auto& process = std::get<CaptureHelperProcess>(started);
    bool timed_out = false;
    const auto refused = [&](const std::optional<HelperAnswer>& answer) {
        if (timed_out) {
            return helper_silence_text(answer_limit);
        }
        if (answer && answer->type == HelperMessage::refused) {
            return filled(QUORVEL_TRANSLATABLE("platform", "the capture helper refused the program: %1"),
                          {helper_refusal_text(answer)});
        }
        return std::string(QUORVEL_TRANSLATABLE("platform", "the capture helper ended the conversation"));
    };
    const auto hello = greet_capture_helper(process.socket(), 1, answer_limit, &timed_out);
    if (!hello || hello->type != HelperMessage::reply) {
        opening.failure = refused(hello);
        return opening;
    }
    HelperWriter request(HelperMessage::shaping_open, 2);
    request.u16(std::uint16_t(asked.size()));
    for (const auto& name : asked) {
        request.text(name);
    }
    const auto answer = exchange_helper_message(process.socket(), request.finish(), answer_limit, &timed_out);
    if (!answer || answer->type != HelperMessage::reply) {
        opening.failure = refused(answer);
        return opening;
    }
    HelperReader reader(answer->payload);
    const auto status = FlowStatus(reader.u32());
    const std::size_t count = reader.count(asked.size());
    for (std::size_t i = 0; i < count && reader.ok(); ++i) {
        auto device = reader.text();
        auto why = reader.text();
        // Drops every equal entry, so a name passed twice and refused once goes completely. If
        // eth0 and eth1 were asked for and eth1 is refused, asked keeps eth0 and becomes the
        // object's device list. This must come before device is moved from.
        std::erase(asked, device);
        opening.refusals.emplace_back(std::move(device), std::move(why));
    }
    auto failure = reader.text();
    // Tested before status is used, because a payload that ends early reads as zeros. Bytes left
    // over after the failure text are refused as well.
    if (!reader.done()) {
        opening.failure = QUORVEL_TRANSLATABLE("platform", "the capture helper's answer does not read");
        return opening;
    }
    if (status != FlowStatus::success) {
        opening.failure = std::move(failure);
        return opening;
    }
    opening.control =
        std::make_unique<HelperTrafficControl>(std::move(process), std::move(asked), answer_limit);
    return opening;
}

std::optional<std::vector<std::uint8_t>>
HelperTrafficControl::call(HelperMessage type, const std::function<void(HelperWriter&)>& fill) {
    // One request at a time: the helper answers each before it reads the next.
    const std::lock_guard lock(mutex);
    if (gone) {
        return std::nullopt;
    }
    HelperWriter writer(type, ++tags);
    // This runs with the mutex held, and the mutex is not recursive: fill may add fields but must
    // not make another request.
    fill(writer);
    auto answer = exchange_helper_message(helper.socket(), writer.finish(), answer_limit);
    if (!answer || answer->type != HelperMessage::reply) {
        // Refused, ended or silent: the helper takes nothing more from us.
        gone = true;
        return std::nullopt;
    }
    return std::move(answer->payload);
}

FlowStatus HelperTrafficControl::add(const FlowLimits& limits, FlowHandle& handle) {
    return control.add(limits, handle);
}

FlowStatus HelperTrafficControl::chain(FlowHandle handle, const FlowQueueParams& params) {
    return control.chain(handle, params);
}

FlowStatus HelperTrafficControl::modify(FlowHandle handle, const FlowLimits& limits) {
    return control.modify(handle, limits);
}

FlowStatus HelperTrafficControl::remove(FlowHandle handle) {
    return control.remove(handle);
}

FlowStatus HelperTrafficControl::attach_tcp(EndpointId id, FlowHandle handle) {
    return control.attach_tcp(id, handle);
}

FlowStatus HelperTrafficControl::attach_udp(EndpointId id, FlowHandle handle) {
    return control.attach_udp(id, handle);
}

FlowStatus HelperTrafficControl::stats(FlowHandle handle, FlowCounters& counters) {
    return control.stats(handle, counters);
}

void HelperTrafficControl::set_flow(EndpointId id, const FlowTuple& flow) {
    const auto local = plain(flow.local);
    const auto remote = plain(flow.remote);
    if (local.is_v4() != remote.is_v4()) {
        // No filter can match it; whatever the id named before goes.
        forget_flow(id);
        return;
    }
    SocketTuple tuple;
    tuple.family = local.is_v4() ? AF_INET : AF_INET6;
    copy_address(local, tuple.local_ip);
    copy_address(remote, tuple.remote_ip);
    tuple.local_port = flow.local_port;
    tuple.remote_port = flow.remote_port;
    (void)helper_reply_status(call(HelperMessage::shaping_flow, [&](HelperWriter& writer) {
        // The order is the one read_helper_request expects for shaping_flow. The byte says whether
        // the flow is UDP, hence 0 for TCP and 1 otherwise.
        writer.u64(id).u8(flow.tcp ? 0 : 1).tuple(tuple);
    }));
}

void HelperTrafficControl::forget_flow(EndpointId id) {
    (void)helper_reply_status(
        call(HelperMessage::shaping_forget, [&](HelperWriter& writer) { writer.u64(id); }));
}

FlowStatus HelperTrafficControl::block(EndpointId id) {
    // Unlike set_flow and forget_flow, which drop the outcome, this one hands the status to the
    // caller.
    return helper_reply_status(
        call(HelperMessage::shaping_block, [&](HelperWriter& writer) { writer.u64(id); }));
}

} // namespace platform

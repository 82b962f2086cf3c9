/*
 * Encodes and decodes the messages that the program and its helper exchange. HelperWriter appends
 * fields behind a 16-byte header, and finish fills in the length. On the other side
 * read_helper_frame checks the header and yields a payload view, which the request, event,
 * event-end and batch readers take apart with a HelperReader. Fields carry no names or types, so
 * each reader must take them in exactly the order the writer put them. A reader's failure sticks,
 * which lets callers read a whole message and check done once at the end. Payloads and datagram
 * data are views, so the received bytes must outlive what is read from them.
 */
#include "platform/helper_protocol/capture_helper_protocol.h"

#include "platform/translatable.h"

#include <algorithm>
#include <cstring>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {
namespace {

// Accepts 1 to 14, the machine settings 20 to 23 and shaping 30 to 33. A request type added
// outside these ranges is refused until it is listed here. network_namespace (16) is known but is
// not a request, so read_helper_request gives nothing for it.
bool is_request(std::uint16_t type) {
    return (type >= std::uint16_t(HelperMessage::hello) && type <= std::uint16_t(HelperMessage::end_steer)) ||
           is_machine_setting_request(HelperMessage(type)) ||
           (type >= std::uint16_t(HelperMessage::shaping_open) &&
            type <= std::uint16_t(HelperMessage::shaping_block));
}

// The last range runs from 100 to 107 and so takes in events; event_done (120) and events_done
// (121) are named one by one, which leaves 108 to 119 unknown.
bool is_known(std::uint16_t type) {
    return is_request(type) || type == std::uint16_t(HelperMessage::network_namespace) ||
           type == std::uint16_t(HelperMessage::reply) || type == std::uint16_t(HelperMessage::refused) ||
           type == std::uint16_t(HelperMessage::event_done) ||
           type == std::uint16_t(HelperMessage::events_done) ||
           (type >= std::uint16_t(HelperMessage::tcp_connect_request) &&
            type <= std::uint16_t(HelperMessage::events));
}

// Copies instead of casting the pointer, because a field can start at any offset in the payload
// and may be misaligned for T. The caller must pass at least sizeof(T) bytes.
template <typename T>
T load(std::span<const std::uint8_t> bytes) noexcept {
    T value{};
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// A flow's addresses, each 16 bytes whatever the family, so that every field has one place.
SocketTuple read_tuple(HelperReader& reader) {
    SocketTuple tuple;
    const auto family = reader.u8();
    tuple.family = family == 4 ? AF_INET : family == 6 ? AF_INET6 : 0;
    std::ranges::copy(reader.bytes(16), tuple.local_ip.begin());
    tuple.local_port = reader.u16();
    std::ranges::copy(reader.bytes(16), tuple.remote_ip.begin());
    tuple.remote_port = reader.u16();
    // An IPv4 address uses bytes 0 to 3, and the 12 after them must be zero. This gives each IPv4
    // flow a single encoding, so equal flows also have equal tuples.
    const auto padded = [](const auto& ip) {
        return std::all_of(ip.begin() + 4, ip.end(), [](auto b) { return b == 0; });
    };
    if (tuple.family == 0 ||
        (tuple.family == AF_INET && (!padded(tuple.local_ip) || !padded(tuple.remote_ip)))) {
        reader.fail();
    }
    return tuple;
}

// The family byte of a metric request: 4 or 6, nothing else.
bool read_family(HelperReader& reader) noexcept {
    const std::uint8_t family = reader.u8();
    if (family != 4 && family != 6) {
        reader.fail();
    }
    return family == 6;
}

} // namespace

bool is_machine_setting_request(HelperMessage type) noexcept {
    return type >= HelperMessage::machine_probe && type <= HelperMessage::machine_restore;
}

// A device name the kernel could take: not empty, shorter than its name field, no slash or blank.
bool is_helper_device_name(const std::string& name) {
    // IFNAMSIZ counts the terminating zero, so with its Linux value of 16 a name has at most 15
    // characters. The zero byte is tested because a std::string read from a message can hold one,
    // and C interfaces would see the name cut short there.
    return !name.empty() && name.size() < IFNAMSIZ && name != "." && name != ".." &&
           std::ranges::none_of(name, [](char c) { return c == '/' || c == '\0' || c == ' ' || c == ':'; });
}

std::optional<HelperFrame> read_helper_frame(std::span<const std::uint8_t> bytes, std::string& error) {
    // The size comes first: the header reads below need 16 bytes, and the subtraction in the
    // length check would wrap for anything shorter.
    if (bytes.size() < capture_helper_header_size || bytes.size() > capture_helper_message_limit) {
        error =
            filled(QUORVEL_TRANSLATABLE("platform", "a message of %1 bytes"), {std::to_string(bytes.size())});
        return std::nullopt;
    }
    HelperReader reader(bytes.first(capture_helper_header_size));
    HelperFrame frame;
    frame.header.version = reader.u16();
    const std::uint16_t type = reader.u16();
    frame.header.tag = reader.u32();
    frame.header.event = reader.u32();
    frame.header.length = reader.u32();
    // The version is judged before the type, since a type number has a meaning only within its own
    // version.
    if (frame.header.version != capture_helper_protocol_version) {
        error =
            filled(QUORVEL_TRANSLATABLE("platform", "protocol version %1, not %2"),
                   {std::to_string(frame.header.version), std::to_string(capture_helper_protocol_version)});
        return std::nullopt;
    }
    if (!is_known(type)) {
        error = filled(QUORVEL_TRANSLATABLE("platform", "unknown message type %1"), {std::to_string(type)});
        return std::nullopt;
    }
    // Both directions count as a mismatch. A packet of 40 bytes must state 24; with 23 or 25 it is
    // refused.
    if (frame.header.length != bytes.size() - capture_helper_header_size) {
        error = filled(
            QUORVEL_TRANSLATABLE("platform", "a message that says %1 payload bytes and holds %2"),
            {std::to_string(frame.header.length), std::to_string(bytes.size() - capture_helper_header_size)});
        return std::nullopt;
    }
    frame.header.type = HelperMessage(type);
    frame.payload = bytes.subspan(capture_helper_header_size);
    return frame;
}

HelperWriter::HelperWriter(HelperMessage type, std::uint32_t tag, std::uint32_t event) {
    buffer.reserve(64);
    // The fields take 2 + 2 + 4 + 4 + 4 = 16 bytes, the header size. The final zero holds the
    // place of the length at offset 12, which finish overwrites.
    u16(capture_helper_protocol_version).u16(std::uint16_t(type)).u32(tag).u32(event).u32(0);
}

HelperWriter& HelperWriter::u8(std::uint8_t value) {
    buffer.push_back(value);
    return *this;
}

// Like u32 and u64 below, this writes the value in the machine's own byte order. That works
// because both ends of the socket pair run on one machine, and load reads it back the same way.
HelperWriter& HelperWriter::u16(std::uint16_t value) {
    return bytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
}

HelperWriter& HelperWriter::u32(std::uint32_t value) {
    return bytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
}

HelperWriter& HelperWriter::u64(std::uint64_t value) {
    return bytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
}

HelperWriter& HelperWriter::bytes(std::span<const std::uint8_t> value) {
    buffer.insert(buffer.end(), value.begin(), value.end());
    return *this;
}

HelperWriter& HelperWriter::blob(std::span<const std::uint8_t> value) {
    // Only the stated length is capped, which keeps the conversion to 32 bits from wrapping; the
    // bytes are still appended in full. A value above the limit thus makes the buffer too large,
    // and finish returns an empty message instead of a truncated one.
    return u32(std::uint32_t(std::min<std::size_t>(value.size(), capture_helper_message_limit))).bytes(value);
}

HelperWriter& HelperWriter::text(std::string_view value) {
    return blob({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

HelperWriter& HelperWriter::sockaddr(const FlowSockaddr& value) {
    return bytes(value);
}

HelperWriter& HelperWriter::options(const FlowUdpOptions& value) {
    // The whole data array is sent whatever length says, so the options always take the same space
    // and the reader needs no length to find the next field.
    return u32(value.flags).u32(value.length).bytes(value.data);
}

HelperWriter& HelperWriter::connection(const FlowTcpConnection& value) {
    return u32(value.filtering_flags)
        .u32(value.process_id)
        .u32(value.direction)
        .u16(value.ip_family)
        .sockaddr(value.local_address)
        .sockaddr(value.remote_address);
}

HelperWriter& HelperWriter::socket(const FlowUdpSocket& value) {
    return u32(value.process_id).u16(value.ip_family).sockaddr(value.local_address);
}

HelperWriter& HelperWriter::tuple(const SocketTuple& value) {
    // Any family other than AF_INET6 is written as 4, so the caller must have set the family.
    // Addresses always take 16 bytes, which makes a tuple 37 bytes long.
    return u8(value.family == AF_INET6 ? 6 : 4)
        .bytes(value.local_ip)
        .u16(value.local_port)
        .bytes(value.remote_ip)
        .u16(value.remote_port);
}

HelperWriter& HelperWriter::rule(const FlowRule& value) {
    u8(value.protocol)
        .u32(value.direction)
        .u16(value.ip_family)
        .bytes(value.remote_ip)
        .u32(value.filtering_flag);
    // Only the part before the first zero is sent, as a count of 16-bit units and then the units.
    // A name of 4 units takes 2 + 8 bytes. If the name fills the array there is no zero, find
    // returns the end and the full array is sent.
    const auto end = std::ranges::find(value.process_name, u'\0');
    const auto length = std::size_t(end - value.process_name.begin());
    u16(std::uint16_t(length));
    for (std::size_t i = 0; i < length; ++i) {
        u16(std::uint16_t(value.process_name[i]));
    }
    return *this;
}

std::vector<std::uint8_t> HelperWriter::finish() {
    if (buffer.size() > capture_helper_message_limit) {
        return {};
    }
    const auto length = std::uint32_t(buffer.size() - capture_helper_header_size);
    std::memcpy(buffer.data() + 12, &length, sizeof length);
    // Hands the buffer over, so the writer is spent: finish may be called once, and nothing may be
    // added afterwards.
    return std::move(buffer);
}

std::span<const std::uint8_t> HelperReader::bytes(std::size_t count) noexcept {
    // A read that does not fit consumes nothing and blocks all later ones. With 3 bytes left, u32
    // fails, and a following u8 fails too although a byte is there. An empty result is not itself
    // a failure, since a count of 0 gives one as well.
    if (failed || rest.size() < count) {
        failed = true;
        return {};
    }
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

std::uint8_t HelperReader::u8() noexcept {
    const auto taken = bytes(1);
    return taken.empty() ? 0 : taken[0];
}

std::uint16_t HelperReader::u16() noexcept {
    const auto taken = bytes(2);
    return taken.empty() ? 0 : load<std::uint16_t>(taken);
}

std::uint32_t HelperReader::u32() noexcept {
    const auto taken = bytes(4);
    return taken.empty() ? 0 : load<std::uint32_t>(taken);
}

std::uint64_t HelperReader::u64() noexcept {
    const auto taken = bytes(8);
    return taken.empty() ? 0 : load<std::uint64_t>(taken);
}

bool HelperReader::flag() noexcept {
    const auto value = u8();
    if (value > 1) {
        failed = true;
    }
    return value == 1;
}

std::size_t HelperReader::count(std::size_t limit) noexcept {
    const std::size_t value = u16();
    // Giving 0 instead of the excessive value keeps callers from reserving memory or looping on a
    // number the message made up.
    if (value > limit) {
        failed = true;
        return 0;
    }
    return value;
}

std::span<const std::uint8_t> HelperReader::blob() noexcept {
    // A length that cannot be read comes back as 0, but the failure already stands, so bytes still
    // fails. A huge length is merely compared with what is left, and nothing is allocated for it.
    return bytes(u32());
}

std::string HelperReader::text(std::size_t limit) {
    const auto taken = blob();
    if (taken.size() > limit) {
        failed = true;
        return {};
    }
    return {reinterpret_cast<const char*>(taken.data()), taken.size()};
}

FlowSockaddr HelperReader::sockaddr() noexcept {
    FlowSockaddr value{};
    const auto taken = bytes(value.size());
    std::ranges::copy(taken, value.begin());
    return value;
}

FlowUdpOptions HelperReader::options() noexcept {
    FlowUdpOptions value;
    value.flags = u32();
    value.length = u32();
    std::ranges::copy(bytes(value.data.size()), value.data.begin());
    // The length is set to 0 as well as failing the reader, so that even a caller who looks at the
    // value before checking done cannot run past data.
    if (value.length > value.data.size()) {
        failed = true;
        value.length = 0;
    }
    return value;
}

FlowTcpConnection HelperReader::connection() noexcept {
    FlowTcpConnection value;
    value.filtering_flags = u32();
    value.process_id = u32();
    value.direction = u32();
    value.ip_family = u16();
    value.local_address = sockaddr();
    value.remote_address = sockaddr();
    return value;
}

FlowUdpSocket HelperReader::socket() noexcept {
    FlowUdpSocket value;
    value.process_id = u32();
    value.ip_family = u16();
    value.local_address = sockaddr();
    return value;
}

FlowRule HelperReader::rule() noexcept {
    FlowRule value;
    value.protocol = u8();
    value.direction = u32();
    value.ip_family = u16();
    std::ranges::copy(bytes(value.remote_ip.size()), value.remote_ip.begin());
    value.filtering_flag = u32();
    const std::size_t length = u16();
    // A length equal to the array size is allowed, matching what the writer sends for a name
    // without a closing zero. A longer one would write past the array in the loop below.
    if (length > value.process_name.size()) {
        failed = true;
        return FlowRule{};
    }
    for (std::size_t i = 0; i < length && !failed; ++i) {
        value.process_name[i] = char16_t(u16());
    }
    return value;
}

std::optional<HelperRequest> read_helper_request(const HelperFrame& frame) {
    if (!is_request(std::uint16_t(frame.header.type))) {
        return std::nullopt;
    }
    HelperReader reader(frame.payload);
    HelperRequest request;
    request.type = frame.header.type;
    switch (frame.header.type) {
    case HelperMessage::hello:
        request.user = reader.u32();
        break;
    case HelperMessage::init:
        request.user = reader.u32();
        [[fallthrough]];
    case HelperMessage::shaping_open: {
        const std::size_t count = reader.count(capture_helper_device_limit);
        for (std::size_t i = 0; i < count && reader.ok(); ++i) {
            // This limit lets 16 characters through, one more than a name may have;
            // is_helper_device_name makes the exact check. A bad name fails the reader, which ends
            // the loop and refuses the whole request.
            request.devices.push_back(reader.text(IFNAMSIZ));
            if (!is_helper_device_name(request.devices.back())) {
                reader.fail();
            }
        }
        break;
    }
    case HelperMessage::set_rules: {
        const std::size_t count = reader.count(capture_helper_rule_limit);
        request.rules.reserve(count);
        for (std::size_t i = 0; i < count && reader.ok(); ++i) {
            request.rules.push_back(reader.rule());
        }
        break;
    }
    case HelperMessage::post:
        request.datagram.outbound = reader.flag();
        request.datagram.id = reader.u64();
        request.datagram.remote = reader.sockaddr();
        request.datagram.options = reader.options();
        // A view into the frame's bytes, not a copy: the request must be used up before the
        // receive buffer is reused.
        request.datagram.data = reader.blob();
        break;
    case HelperMessage::set_filtering:
        request.datagram.id = reader.u64();
        request.enable = reader.flag();
        break;
    case HelperMessage::end_steer:
        request.datagram.id = reader.u64();
        request.datagram.remote = reader.sockaddr();
        break;
    case HelperMessage::control_add:
        request.limits.in_Bps = reader.u64();
        request.limits.out_Bps = reader.u64();
        break;
    case HelperMessage::control_chain:
        request.handle = reader.u32();
        for (auto& value : request.params) {
            value = reader.u32();
        }
        break;
    case HelperMessage::control_modify:
        request.handle = reader.u32();
        request.limits.in_Bps = reader.u64();
        request.limits.out_Bps = reader.u64();
        break;
    case HelperMessage::control_attach:
        request.udp = reader.flag();
        request.datagram.id = reader.u64();
        request.handle = reader.u32();
        break;
    case HelperMessage::control_remove:
    case HelperMessage::control_stats:
        request.handle = reader.u32();
        break;
    case HelperMessage::machine_metric:
        request.machine.ipv6 = read_family(reader);
        request.machine.interface_index = reader.u32();
        request.machine.metric = reader.u32();
        // Interface indexes start at 1, and 0 stands for no interface, so it cannot name one to
        // change.
        if (request.machine.interface_index == 0) {
            reader.fail();
        }
        break;
    case HelperMessage::machine_eee:
        request.machine.interface_name = reader.text(IFNAMSIZ);
        request.enable = reader.flag();
        if (!is_helper_device_name(request.machine.interface_name)) {
            reader.fail();
        }
        break;
    case HelperMessage::shaping_flow:
        request.datagram.id = reader.u64();
        request.udp = reader.flag();
        request.tuple = read_tuple(reader);
        break;
    case HelperMessage::shaping_forget:
    case HelperMessage::shaping_block:
        request.datagram.id = reader.u64();
        break;
    default: // probe, free, machine_probe and machine_restore carry nothing
        break;
    }
    // The one place where failures from the cases above are noticed. It also refuses leftover
    // bytes, so a probe or free with any payload gives nothing.
    if (!reader.done()) {
        return std::nullopt;
    }
    return request;
}

std::optional<HelperEvent> read_helper_event(const HelperFrame& frame) {
    HelperReader reader(frame.payload);
    HelperEvent event;
    event.type = frame.header.type;
    event.lane = reader.u32();
    event.id = reader.u64();
    switch (frame.header.type) {
    case HelperMessage::tcp_connect_request:
    case HelperMessage::tcp_connected:
    case HelperMessage::tcp_closed:
        event.connection = reader.connection();
        break;
    case HelperMessage::udp_created:
    case HelperMessage::udp_closed:
        event.socket = reader.socket();
        break;
    case HelperMessage::udp_send:
    case HelperMessage::udp_receive:
        // The direction is not in the payload; the message type alone carries it. The endpoint id
        // is sent once and stored in both the event and its datagram.
        event.datagram.outbound = frame.header.type == HelperMessage::udp_send;
        event.datagram.id = event.id;
        event.datagram.remote = reader.sockaddr();
        event.datagram.options = reader.options();
        event.datagram.data = reader.blob();
        break;
    default:
        return std::nullopt;
    }
    if (!reader.done()) {
        return std::nullopt;
    }
    return event;
}

std::optional<HelperEventEnd> read_helper_event_end(const HelperFrame& frame, bool connect_request) {
    if (frame.header.type != HelperMessage::event_done) {
        return std::nullopt;
    }
    HelperReader reader(frame.payload);
    HelperEventEnd end;
    // Nothing in the frame says which kind of event it ends, so the caller must know from the
    // event that waits. A wrong answer shifts every field after it.
    if (connect_request) {
        end.connection = reader.connection();
    }
    const std::size_t count = reader.count(capture_helper_post_limit);
    for (std::size_t i = 0; i < count && reader.ok(); ++i) {
        HelperDatagram post;
        post.outbound = reader.flag();
        post.id = reader.u64();
        post.remote = reader.sockaddr();
        post.options = reader.options();
        post.data = reader.blob();
        end.posts.push_back(post);
    }
    end.let_flow_go = reader.flag();
    end.steer_port = reader.u16();
    if (!reader.done()) {
        return std::nullopt;
    }
    return end;
}

std::optional<std::vector<HelperFrame>> read_helper_batch(const HelperFrame& frame) {
    const bool ends = frame.header.type == HelperMessage::events_done;
    if (!ends && frame.header.type != HelperMessage::events) {
        return std::nullopt;
    }
    HelperReader reader(frame.payload);
    const std::size_t count = reader.count(capture_helper_batch_limit);
    std::vector<HelperFrame> frames;
    frames.reserve(count);
    for (std::size_t i = 0; i < count && reader.ok(); ++i) {
        std::string error;
        const auto inner = read_helper_frame(reader.blob(), error);
        // Only what the datagram worker reports, or ends, travels together: never a batch in a
        // batch, nor a connect, whose answer the program must not hold back behind others.
        const HelperMessage type = inner ? inner->header.type : HelperMessage{};
        // Events must lie between tcp_closed (102) and udp_receive (106), which also shuts out a
        // nested events (107). A frame that did not read has type 0 and fits neither kind.
        const bool fits = ends ? type == HelperMessage::event_done
                               : type >= HelperMessage::tcp_closed && type <= HelperMessage::udp_receive;
        // Events are parsed in full here, but ends only as far as their header: reading one needs
        // to know whether it answers a connect request. The caller still has to run
        // read_helper_event_end and handle its failure.
        if (!fits || (!ends && !read_helper_event(*inner))) {
            return std::nullopt;
        }
        frames.push_back(*inner);
    }
    if (count == 0 || !reader.done()) {
        return std::nullopt;
    }
    return frames;
}

std::vector<std::vector<std::uint8_t>>
write_helper_batch(HelperMessage type, std::span<const std::vector<std::uint8_t>> messages) {
    std::vector<std::vector<std::uint8_t>> written;
    // Room for the header, the count, and each message's length.
    constexpr std::size_t frame_room = capture_helper_header_size + 2;
    std::size_t first = 0;
    while (first < messages.size()) {
        std::size_t size = frame_room;
        std::size_t end = first;
        // Takes messages while both limits hold. Two of 100000 bytes bring size to 18 + 4 + 100000
        // = 100022 and then to 200026, above 196608, so they go in separate batches. A hundred
        // small ones split into 64 and 36. Since size counts exactly what the writer adds, finish
        // below cannot come back empty.
        while (end < messages.size() && end - first < capture_helper_batch_limit &&
               size + 4 + messages[end].size() <= capture_helper_message_limit) {
            size += 4 + messages[end].size();
            ++end;
        }
        if (end == first) {
            // A batch's own header and length leave it no room: it goes alone, as both sides
            // read a single message too.
            written.push_back(messages[first]);
            ++first;
            continue;
        }
        // The batch itself has tag 0; each message inside keeps its own header, and with it the
        // tag its answer is matched by.
        HelperWriter writer(type, 0);
        writer.u16(std::uint16_t(end - first));
        for (std::size_t i = first; i < end; ++i) {
            writer.blob(messages[i]);
        }
        written.push_back(writer.finish());
        first = end;
    }
    return written;
}

std::vector<std::uint8_t> write_helper_event(const HelperEvent& event, std::uint32_t tag) {
    HelperWriter writer(event.type, tag);
    writer.u32(event.lane).u64(event.id);
    switch (event.type) {
    case HelperMessage::tcp_connect_request:
    case HelperMessage::tcp_connected:
    case HelperMessage::tcp_closed:
        writer.connection(event.connection);
        break;
    case HelperMessage::udp_created:
    case HelperMessage::udp_closed:
        writer.socket(event.socket);
        break;
    default:
        // The counterpart of the datagram case in read_helper_event. Neither outbound nor the
        // datagram's own id is written, so event.type and event.id must be right.
        writer.sockaddr(event.datagram.remote).options(event.datagram.options).blob(event.datagram.data);
        break;
    }
    return writer.finish();
}

} // namespace platform

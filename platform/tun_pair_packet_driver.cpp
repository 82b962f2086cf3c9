/*
 * Forwards IP packets between two TUN devices and lets a program step into that path. A thread
 * reads both devices, puts a synthetic Ethernet header in front of a packet, and either writes the
 * packet to the other device or queues the frame for the program, as the mode and filter table
 * decide. Frames the program hands back are written straight to a device and pass neither table
 * nor queue. One mutex guards mode, table, event, ring and the thread's counts. The descriptors
 * need no lock: they are set before the thread starts and closed after it has been joined.
 */
#include "platform/tun_pair_packet_driver.h"

#include "platform/manual_reset_event.h"
#include "platform/packet_filter.h"
#include "platform/privileges.h"
#include "platform/system_error_words.h"
#include "platform/thread_priority.h"
#include "platform/translatable.h"
#include "platform/tun_device_rights.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <linux/capability.h>
#include <linux/if.h>
#include <linux/if_tun.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace tun_pair_detail {

// The devices carry bare IP packets, while the program sees Ethernet frames. These 14 bytes are
// two 6-byte addresses and a 2-byte type, written by take_packet and skipped again by inject.
constexpr std::size_t ethernet_header_length = 14;
// More than any packet the MTU lets through, so an oversized one is seen whole and dropped.
constexpr std::size_t read_buffer_length = 65536;
// Packets taken from one device before the other gets its turn.
constexpr int packets_per_turn = 64;

// Reads errno at the time of the call, so it has to run before a close or another system call can
// overwrite the value.
std::string system_error(const std::string& what) {
    return what + ": " + platform::system_error_words(errno);
}

// IFNAMSIZ is 16 with the terminating zero, so 15 characters pass and 16 do not. "." and ".."
// consist of permitted characters and need their own test. Leaving out '%' also keeps the kernel
// from taking a name such as "tun%d" as a pattern to number.
bool valid_device_name(std::string_view name) {
    if (name.empty() || name.size() >= IFNAMSIZ || name == "." || name == "..") {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

// The result is a view into the given text and lives only as long as that does. Counting '\r' as
// blank lets files with CRLF line ends parse.
std::string_view trimmed_field(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // A text of blanks only has nothing to keep, and substr would throw if it were given npos as
    // its start.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The device's MTU, queue length and up flag, set through an ordinary socket of this namespace
// where they differ: a user without CAP_NET_ADMIN may use a device an administrator set up, but
// changes nothing on it. A shorter queue than ours only drops sooner in a burst, so it does not
// keep such a user from the device.
std::string bring_up(const std::string& name) {
    const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (control < 0) {
        return system_error("socket");
    }
    ifreq request{};
    // The request was zeroed and at most 15 characters are copied, so the name stays terminated.
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    std::string error;
    // The values of an ifreq share a union, so each query overwrites the previous answer while the
    // name beside it survives; that is why one request serves every step. When the MTU already
    // fits, the set call, which needs CAP_NET_ADMIN, is not made at all.
    if (::ioctl(control, SIOCGIFMTU, &request) != 0 || request.ifr_mtu != TunPairPacketDriver::mtu) {
        request.ifr_mtu = TunPairPacketDriver::mtu;
        if (::ioctl(control, SIOCSIFMTU, &request) != 0) {
            error = system_error(filled(QUORVEL_TRANSLATABLE("platform", "MTU of %1"), {name}));
            ::close(control);
            return error;
        }
    }
    // The queue between the kernel and the forwarding thread: long enough for a burst a busy
    // machine keeps the thread from at once.
    const bool may_configure = holds_capability(CAP_NET_ADMIN);
    if (::ioctl(control, SIOCGIFTXQLEN, &request) != 0 ||
        request.ifr_qlen != static_cast<int>(TunPairPacketDriver::queue_limit)) {
        request.ifr_qlen = TunPairPacketDriver::queue_limit;
        // The capability was looked up before this call, so errno still belongs to the ioctl when
        // the message is made. Without the capability a refusal is passed over and the device
        // keeps its queue length.
        if (::ioctl(control, SIOCSIFTXQLEN, &request) != 0 && may_configure) {
            error = system_error(filled(QUORVEL_TRANSLATABLE("platform", "queue length of %1"), {name}));
        }
    }
    if (error.empty() && ::ioctl(control, SIOCGIFFLAGS, &request) != 0) {
        error = system_error(filled(QUORVEL_TRANSLATABLE("platform", "flags of %1"), {name}));
    } else if (error.empty() && (request.ifr_flags & IFF_UP) == 0) {
        // SIOCSIFFLAGS writes the whole set of flags, so IFF_UP is added to those just read rather
        // than sent alone.
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        if (::ioctl(control, SIOCSIFFLAGS, &request) != 0) {
            error = system_error(filled(QUORVEL_TRANSLATABLE("platform", "bringing up %1"), {name}));
        }
    }
    ::close(control);
    return error;
}

// Storing -1 makes a second call do nothing. The constructor closes descriptors on its failure
// paths, and the destructor still runs for such an object and passes them here again.
void close_fd(int& fd) noexcept {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace tun_pair_detail

// On success the caller owns the descriptor; every failure after the open closes it first. A
// device that TUNSETIFF creates here is not persistent and goes away with its last descriptor.
int open_tun_device(const std::string& name, std::string& error) {
    // Without CAP_NET_ADMIN only a device an administrator made for this user opens: say which,
    // and what to do, rather than the kernel's bare refusal.
    if (auto refusal = tun_device_refusal(name); !refusal.empty()) {
        error = std::move(refusal);
        return -1;
    }
    // Non-blocking, so that pump can read until nothing is left without getting stuck on one
    // device while the other has packets waiting.
    const int fd = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = tun_pair_detail::system_error("/dev/net/tun");
        return -1;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    // IFF_NO_PI leaves out the 4-byte prefix, so the first byte of a read is the IP version byte
    // that take_packet looks at.
    request.ifr_flags = IFF_TUN | IFF_NO_PI;
    if (::ioctl(fd, TUNSETIFF, &request) != 0) {
        error =
            tun_pair_detail::system_error(filled(QUORVEL_TRANSLATABLE("platform", "TUN device %1"), {name}));
        ::close(fd);
        return -1;
    }
    // Works by name, so it has to follow TUNSETIFF, which may only just have created the device.
    error = tun_pair_detail::bring_up(name);
    if (!error.empty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

using namespace tun_pair_detail;

// Each turn cuts one line off the front of the text, and the first problem ends the parse with its
// message. Both names must be given, once each, in either order.
std::variant<TunPairConfig, std::string> parse_tun_pair_configuration(std::string_view text) {
    TunPairConfig config;
    std::size_t line_number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed_field(text.substr(0, end));
        // A last line without a newline ends the loop here. With npos, end + 1 would wrap to 0 and
        // start the same text over.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and remarks are skipped, so the number in a message is the
        // one an editor shows.
        ++line_number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto where = filled(QUORVEL_TRANSLATABLE("platform", "line %1"), {std::to_string(line_number)});
        // Splits at the first '='. A further one lands in the value, where valid_device_name
        // refuses it.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            return filled(QUORVEL_TRANSLATABLE("platform", "%1: expected NAME = VALUE"), {where});
        }
        const std::string_view key = trimmed_field(line.substr(0, equals));
        const std::string_view value = trimmed_field(line.substr(equals + 1));
        std::string* target = key == "stack_device"  ? &config.stack_device
                              : key == "wire_device" ? &config.wire_device
                                                     : nullptr;
        if (target == nullptr) {
            return filled(QUORVEL_TRANSLATABLE("platform", "%1: unknown setting \"%2\""), {where, key});
        }
        // An empty target means "not set yet". That holds because an empty value, as in
        // "stack_device =", is refused below and so is never stored.
        if (!target->empty()) {
            return filled(QUORVEL_TRANSLATABLE("platform", "%1: %2 is set twice"), {where, key});
        }
        if (!valid_device_name(value)) {
            return filled(QUORVEL_TRANSLATABLE("platform", "%1: \"%2\" is not a network device name"),
                          {where, value});
        }
        *target = value;
    }
    if (config.stack_device.empty() || config.wire_device.empty()) {
        return std::string(QUORVEL_TRANSLATABLE("platform", "both stack_device and wire_device are needed"));
    }
    if (config.stack_device == config.wire_device) {
        return std::string(QUORVEL_TRANSLATABLE("platform", "stack_device and wire_device must differ"));
    }
    return config;
}

std::variant<TunPairConfig, std::string> read_tun_pair_configuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot read %1"), {file.string()});
    }
    // A configuration is a few lines; anything much longer is not one.
    constexpr std::streamsize longest = 4096;
    // Room for one byte beyond the limit tells the two cases apart: 4096 bytes read are accepted,
    // 4097 mean the file is too long, and the rest need not be read.
    std::string content(longest + 1, '\0');
    in.read(content.data(), longest + 1);
    // A file shorter than the request puts the stream into a failed state, which is the normal
    // case here, so the byte count is what matters and not the stream's state.
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (content.size() > static_cast<std::size_t>(longest)) {
        return filled(QUORVEL_TRANSLATABLE("platform", "%1 is too long for a configuration"),
                      {file.string()});
    }
    auto parsed = parse_tun_pair_configuration(content);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        *error = file.string() + ": " + *error;
    }
    return parsed;
}

// Acquires the wire device, the stack device, the stop event and the thread in that order. Each
// failure releases what came before and leaves pump_thread without a thread, which is what
// is_driver_loaded reports. The thread comes last because it uses all three descriptors without a
// lock.
TunPairPacketDriver::TunPairPacketDriver(TunPairConfig configuration)
    : config(std::move(configuration))
    , queue(queue_limit) {
    // Checked here as well, since a configuration can be filled in by hand without passing through
    // the parser.
    if (!valid_device_name(config.stack_device) || !valid_device_name(config.wire_device) ||
        config.stack_device == config.wire_device) {
        failure = QUORVEL_TRANSLATABLE("platform", "the TUN pair needs two different device names");
        return;
    }
    // The wire side first: it must exist before the network around it moves it away.
    wire_fd = open_tun_device(config.wire_device, failure);
    if (wire_fd < 0) {
        return;
    }
    stack_fd = open_tun_device(config.stack_device, failure);
    if (stack_fd < 0) {
        close_fd(wire_fd);
        return;
    }
    // The forwarding thread polls without a timeout, so this event is what wakes it for shutdown
    // when no packet arrives.
    stop_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop_fd < 0) {
        failure = system_error("eventfd");
        close_fd(stack_fd);
        close_fd(wire_fd);
        return;
    }
    try {
        pump_thread = std::thread([this] { pump(); });
    } catch (const std::system_error& error) {
        // A thread that cannot be started makes std::thread throw; it is turned into the same "not
        // loaded" state as the other failures.
        failure = filled(QUORVEL_TRANSLATABLE("platform", "forwarding thread: %1"), {error.what()});
        close_fd(stop_fd);
        close_fd(stack_fd);
        close_fd(wire_fd);
    }
}

// The thread must be joined before the descriptors are closed, or it could read or write a number
// the process has since reused. Frames still queued are discarded, and the program's own event is
// left open.
TunPairPacketDriver::~TunPairPacketDriver() {
    stop_pump();
    close_fd(stop_fd);
    close_fd(stack_fd);
    close_fd(wire_fd);
}

// When construction failed there is no thread to join and no stop event to write to, so nothing
// happens.
void TunPairPacketDriver::stop_pump() noexcept {
    if (pump_thread.joinable()) {
        // An eventfd takes an 8-byte number. The thread never reads it back, so the event stays
        // readable and is seen even if the thread is busy with packets at this moment.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_fd, &one, sizeof one);
        pump_thread.join();
    }
}

void TunPairPacketDriver::pump() {
    // Started by the GUI thread, which runs at normal priority: game traffic keeps the raised level.
    (void)platform::set_current_thread_priority(platform::ThreadPriority::time_critical);
    // One buffer for every packet, with the Ethernet header's room in front of what is read.
    std::vector<std::uint8_t> frame(ethernet_header_length + read_buffer_length);
    // The order matters: index 0 is the stack side and 1 the wire side for the loop below, and
    // index 2 is the stop event.
    std::array<pollfd, 3> watched{{{stack_fd, POLLIN, 0}, {wire_fd, POLLIN, 0}, {stop_fd, POLLIN, 0}}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Looked at before the devices, so under constant traffic a stop waits for no more than
        // the rest of one round, at most 64 packets from each side.
        if (watched[2].revents != 0) {
            return;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            if (watched[side].revents == 0) {
                continue;
            }
            const std::uint32_t direction = side == 0 ? packet_sent_by_stack : packet_received_from_adapter;
            // Stopping at the limit loses nothing: poll reports a device as readable for as long
            // as packets remain in it.
            for (int i = 0; i < packets_per_turn; ++i) {
                // One read returns one packet. Placing it behind the header's room lets
                // take_packet complete the frame without moving the packet.
                const auto n =
                    ::read(watched[side].fd, frame.data() + ethernet_header_length, read_buffer_length);
                // Usually -1 with EAGAIN, meaning this device is empty for now; the other side
                // gets its turn.
                if (n <= 0) {
                    break;
                }
                take_packet(direction, frame.data(), static_cast<std::size_t>(n));
            }
        }
    }
}

// Runs on the forwarding thread only. A packet ends in one of three ways: dropped, queued for the
// program, or written to the opposite device, and each outcome adds to a counter.
void TunPairPacketDriver::take_packet(std::uint32_t direction, std::uint8_t* frame,
                                      std::size_t packet_length) {
    const bool sent = direction == packet_sent_by_stack;
    // The limit applies to the whole frame, so a 1500-byte packet is compared as 1514.
    // read_packets copies queued frames without a length test of its own and relies on this one.
    if (packet_length + ethernet_header_length > max_frame_length) {
        const std::lock_guard lock(mutex);
        ++counts.dropped_too_long;
        return;
    }
    const std::uint8_t* packet = frame + ethernet_header_length;
    // Ethernet puts the destination first. What the stack sent goes from adapter_mac to wire_mac;
    // what the adapter received goes the other way.
    const MacAddress& destination = sent ? wire_mac : adapter_mac;
    const MacAddress& source = sent ? adapter_mac : wire_mac;
    std::copy(destination.begin(), destination.end(), frame);
    std::copy(source.begin(), source.end(), frame + 6);
    // The upper four bits of the first byte are the IP version: 0x60 gives 6 and type 0x86DD, 0x45
    // gives 4 and type 0x0800. Anything that is not 6 is labelled IPv4.
    const bool ipv6 = packet_length != 0 && (packet[0] >> 4) == 6;
    frame[12] = ipv6 ? 0x86 : 0x08;
    frame[13] = ipv6 ? 0xDD : 0x00;
    const std::span<const std::uint8_t> whole{frame, packet_length + ethernet_header_length};
    {
        const std::lock_guard lock(mutex);
        // The direction values double as mode bits. A direction whose bit is not set skips the
        // table and is forwarded.
        if ((mode & direction) != 0) {
            std::uint32_t filter_id = 0;
            // Until a table has been set, frames of a watched direction all go to the program.
            // Once there is one, even an empty one, a frame that matches no entry passes.
            std::uint32_t action = has_table ? filter_action_pass : filter_action_divert;
            for (std::size_t i = 0; has_table && i < table.size(); ++i) {
                if (filter_matches(table[i], adapter_handle, direction, whole)) {
                    // Numbered from 1, so that 0 can say no entry decided. The first match wins,
                    // which makes the order of the table significant.
                    filter_id = std::uint32_t(i + 1);
                    action = table[i].action;
                    break;
                }
            }
            if (action == filter_action_divert) {
                // When the ring is full the new frame is lost and the waiting ones stay. It is not
                // forwarded instead, since the program was meant to decide on it.
                if (queue_count >= queue_limit) {
                    ++counts.dropped_queue_full;
                } else {
                    // The first free slot lies behind the waiting frames and wraps round: with the
                    // head at 8190 and 3 frames waiting, 8193 % 8192 gives slot 1.
                    QueuedFrame& slot = queue[(queue_head + queue_count) % queue_limit];
                    if (slot.frame.capacity() < max_frame_length) {
                        slot.frame.reserve(max_frame_length);
                    }
                    slot.frame.assign(whole.begin(), whole.end());
                    slot.direction = direction;
                    slot.filter_id = filter_id;
                    ++queue_count;
                    ++counts.diverted;
                    // The event stays set until a read empties the queue: only the first frame
                    // of a burst needs to wake the program.
                    if (queue_count == 1) {
                        set_event(event_fd);
                        event_signalled = true;
                    }
                }
                return;
            }
        }
    }
    // Passed frames cross to the other device, outside the lock: the program may be reading.
    const int target = sent ? wire_fd : stack_fd;
    // A TUN device takes one packet per write, so a short count is a failure just like -1. The
    // synthetic header is left out.
    const bool written = ::write(target, packet, packet_length) == static_cast<ssize_t>(packet_length);
    const std::lock_guard lock(mutex);
    if (!written) {
        ++counts.write_failures;
    } else if (sent) {
        ++counts.passed_to_wire;
    } else {
        ++counts.passed_to_stack;
    }
}

// The atomics are read outside the lock, so the figures may stem from slightly different moments.
// write_failures adds up the failures of the forwarding thread and those of inject.
TunPairPacketDriver::Counters TunPairPacketDriver::counters() const {
    Counters all;
    {
        const std::lock_guard lock(mutex);
        all = counts;
    }
    all.injected_to_stack = injected_to_stack.load(std::memory_order_relaxed);
    all.injected_to_wire = injected_to_wire.load(std::memory_order_relaxed);
    all.write_failures += failed_injections.load(std::memory_order_relaxed);
    return all;
}

std::size_t TunPairPacketDriver::queued() const {
    const std::lock_guard lock(mutex);
    return queue_count;
}

// The constructor starts the thread last and only the destructor joins it, so a joinable thread
// also means that all descriptors were opened.
bool TunPairPacketDriver::is_driver_loaded() const {
    return pump_thread.joinable();
}

std::uint32_t TunPairPacketDriver::version() const {
    return driver_version;
}

std::optional<std::vector<AdapterInfo>> TunPairPacketDriver::adapters() {
    if (!is_driver_loaded()) {
        return std::nullopt;
    }
    return std::vector<AdapterInfo>{{config.stack_device, adapter_handle, adapter_mac, mtu}};
}

// Passing -1 detaches the event.
bool TunPairPacketDriver::set_packet_event(AdapterHandle adapter, int event) {
    if (adapter != adapter_handle || !is_driver_loaded() || (event != -1 && !is_event_descriptor(event))) {
        return false;
    }
    const std::lock_guard lock(mutex);
    event_fd = event;
    // take_packet sets the event only when the ring goes from empty to one frame. An event
    // attached while frames are already waiting has to be set here, or the program could sleep on
    // them.
    event_signalled = queue_count != 0;
    if (event_signalled) {
        set_event(event_fd);
    }
    return true;
}

// Affects frames read from now on; those already queued stay for the program.
bool TunPairPacketDriver::set_adapter_mode(AdapterHandle adapter, std::uint32_t new_mode) {
    if (adapter != adapter_handle || !is_driver_loaded() || new_mode > adapter_mode_divert_both) {
        return false;
    }
    const std::lock_guard lock(mutex);
    mode = new_mode;
    return true;
}

// Waiting frames are discarded, neither forwarded nor counted as dropped. Only the positions are
// reset, so the slots keep their storage.
bool TunPairPacketDriver::flush_adapter_queue(AdapterHandle adapter) {
    if (adapter != adapter_handle || !is_driver_loaded()) {
        return false;
    }
    const std::lock_guard lock(mutex);
    queue_head = 0;
    queue_count = 0;
    reset_event(event_fd);
    event_signalled = false;
    return true;
}

bool TunPairPacketDriver::set_adapter_list_change_event(int event) {
    // The pair is one adapter for the driver's whole life: the event is accepted and never set.
    return is_driver_loaded() && (event == -1 || is_event_descriptor(event));
}

// All entries are checked before anything changes, so one unsupported filter leaves the previous
// table in force. An empty list is valid and makes unmatched frames pass instead of being
// diverted.
bool TunPairPacketDriver::set_filter_table(std::span<const PacketFilter> filters) {
    if (!is_driver_loaded() || !std::all_of(filters.begin(), filters.end(), filter_is_supported)) {
        return false;
    }
    const std::lock_guard lock(mutex);
    table.assign(filters.begin(), filters.end());
    has_table = true;
    return true;
}

// Hands out the oldest frames first and stops at an empty ring, a null buffer or the end of the
// list. The result says how many buffers were filled.
std::size_t TunPairPacketDriver::read_packets(AdapterHandle adapter,
                                              std::span<IntermediateBuffer* const> buffers) {
    if (adapter != adapter_handle) {
        return 0;
    }
    const std::lock_guard lock(mutex);
    std::size_t count = 0;
    for (IntermediateBuffer* buffer : buffers) {
        if (queue_count == 0 || buffer == nullptr) {
            break;
        }
        const QueuedFrame& queued_frame = queue[queue_head];
        // Clears only the fields in front of the frame; bytes of the frame beyond length keep
        // whatever the buffer held before.
        std::memset(buffer, 0, offsetof(IntermediateBuffer, frame));
        buffer->device_flags = queued_frame.direction;
        buffer->length = std::uint32_t(queued_frame.frame.size());
        buffer->filter_id = queued_frame.filter_id;
        std::memcpy(buffer->frame, queued_frame.frame.data(), queued_frame.frame.size());
        queue_head = (queue_head + 1) % queue_limit;
        --queue_count;
        ++count;
    }
    // Reset once per emptying, not by every read that finds nothing.
    if (queue_count == 0 && event_signalled) {
        // Reached only with an empty ring. After a partial read the event stays set, so a waiting
        // program comes back for the rest.
        reset_event(event_fd);
        event_signalled = false;
    }
    return count;
}

bool TunPairPacketDriver::send_packets_to_adapter(AdapterHandle adapter,
                                                  std::span<IntermediateBuffer* const> buffers) {
    return inject(adapter, buffers, false);
}

bool TunPairPacketDriver::send_packets_to_stack(AdapterHandle adapter,
                                                std::span<IntermediateBuffer* const> buffers) {
    return inject(adapter, buffers, true);
}

bool TunPairPacketDriver::send_packet_to_adapter(const PacketRequest& request) {
    // inject takes a list of pointers, so a single request is passed as a list of one, pointing at
    // this local. A null buffer is refused there.
    IntermediateBuffer* const buffer = request.buffer;
    return inject(request.adapter, {&buffer, 1}, false);
}

bool TunPairPacketDriver::send_packet_to_stack(const PacketRequest& request) {
    IntermediateBuffer* const buffer = request.buffer;
    return inject(request.adapter, {&buffer, 1}, true);
}

// Takes no lock, as it touches only fixed descriptors and atomic counters. True means the batch
// was well formed and was tried; packets the kernel refused show up only in the counters.
bool TunPairPacketDriver::inject(AdapterHandle adapter, std::span<IntermediateBuffer* const> buffers,
                                 bool to_stack) {
    if (adapter != adapter_handle || !is_driver_loaded()) {
        return false;
    }
    // The whole batch is checked before the first write, so it is never refused halfway through. A
    // length of exactly 14 would be a header without a packet and is turned down.
    const bool all_valid = std::all_of(buffers.begin(), buffers.end(), [](const IntermediateBuffer* buffer) {
        return buffer != nullptr && buffer->length > ethernet_header_length &&
               buffer->length <= max_frame_length;
    });
    if (!all_valid) {
        return false;
    }
    const int target = to_stack ? stack_fd : wire_fd;
    std::uint64_t written = 0;
    std::uint64_t failed = 0;
    for (const IntermediateBuffer* buffer : buffers) {
        // The Ethernet header is not sent, so addresses the program wrote there have no effect: a
        // 1514-byte frame becomes a 1500-byte write starting at offset 14.
        const std::size_t length = buffer->length - ethernet_header_length;
        if (::write(target, buffer->frame + ethernet_header_length, length) == static_cast<ssize_t>(length)) {
            ++written;
        } else {
            // A packet the kernel refuses is lost as it would be on a wire.
            ++failed;
        }
    }
    (to_stack ? injected_to_stack : injected_to_wire).fetch_add(written, std::memory_order_relaxed);
    failed_injections.fetch_add(failed, std::memory_order_relaxed);
    return true;
}

} // namespace platform

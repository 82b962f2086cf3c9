// Feeds arbitrary bytes to the readers of the capture helper's messages, as the helper (requests)
// and the program (events) read them. A frame reads only when its length is exact, and what a
// request or an event reads is written again to the same bytes.
#include "platform/helper_protocol/capture_helper_protocol.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <sys/socket.h>

namespace {

// Ends the process through abort rather than assert, so a broken rule stops the run even in a
// build that defines NDEBUG.
void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    const auto frame = platform::read_helper_frame(bytes, error);
    // A refused frame is a normal outcome for arbitrary bytes, but the reader must then have said
    // why in error.
    if (!frame) {
        check(!error.empty());
        return 0;
    }
    check(frame->header.length == frame->payload.size());
    if (const auto request = platform::read_helper_request(*frame)) {
        if (request->type == platform::HelperMessage::post) {
            // The options sit in storage of a set size with a separate length, so a length beyond
            // that storage would send whoever copies them past its end.
            check(request->datagram.options.length <= request->datagram.options.data.size());
            // The header size is added on the left instead of subtracted from size, as an unsigned
            // subtraction would wrap for a small size.
            check(request->datagram.data.size() + platform::capture_helper_header_size <= size);
        }
        if (request->type == platform::HelperMessage::shaping_flow) {
            const auto& tuple = request->tuple;
            check(tuple.family == AF_INET || tuple.family == AF_INET6);
            // An IPv4 address fills the first 4 bytes of the address array, and the remaining
            // bytes must be zero.
            if (tuple.family == AF_INET) {
                check(std::all_of(tuple.local_ip.begin() + 4, tuple.local_ip.end(),
                                  [](auto b) { return b == 0; }));
                check(std::all_of(tuple.remote_ip.begin() + 4, tuple.remote_ip.end(),
                                  [](auto b) { return b == 0; }));
            }
            // Rebuilds the frame from the parsed fields and compares it with the whole input. This
            // also catches values the reader would silently normalise: a flag byte of 2 read as
            // true would be written back as 1 and differ.
            const auto again =
                platform::HelperWriter(frame->header.type, frame->header.tag, frame->header.event)
                    .u64(request->datagram.id)
                    .u8(request->udp ? 1 : 0)
                    .tuple(tuple)
                    .finish();
            check(std::ranges::equal(again, bytes));
        }
        // A device name has 1 to 15 characters, which leaves room for the closing null in the 16
        // bytes Linux gives interface names, and holds no slash, so it stays a single path
        // component.
        for (const auto& device : request->devices) {
            check(!device.empty() && device.size() < 16 && device.find('/') == std::string::npos);
        }
        if (request->type == platform::HelperMessage::machine_eee) {
            check(platform::is_helper_device_name(request->machine.interface_name));
        }
        // The system numbers interfaces from 1; index 0 stands for no interface.
        if (request->type == platform::HelperMessage::machine_metric) {
            check(request->machine.interface_index != 0);
        }
    }
    // The reader has to be told whether the frame ends a connect request, so the same frame is
    // read both ways; a connection must be present in exactly the one case.
    for (const bool connect_request : {false, true}) {
        if (const auto end = platform::read_helper_event_end(*frame, connect_request)) {
            check(end->connection.has_value() == connect_request);
            check(end->posts.size() <= platform::capture_helper_post_limit);
            for (const auto& post : end->posts) {
                check(post.options.length <= post.options.data.size());
            }
        }
    }
    // Only the payload is compared here, so the rewritten header is cut off first.
    if (const auto event = platform::read_helper_event(*frame)) {
        const auto again = platform::write_helper_event(*event, frame->header.tag);
        check(std::ranges::equal(std::span(again).subspan(platform::capture_helper_header_size),
                                 frame->payload));
    }
    return 0;
}

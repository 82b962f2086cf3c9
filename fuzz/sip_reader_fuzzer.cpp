// Feeds arbitrary UDP payloads to the voice-chat readers the way the capture thread does: the SIP
// message reader with its first line, Call-ID header and body, then the session-description reader
// over that body (and over the whole payload, which reaches it with any prefix). Every view the
// readers hand back must lie inside the payload.
#include "client/apps/sdp_reader.h"
#include "client/apps/sip_message.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using namespace quorvel;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void check_inside(std::string_view part, std::string_view whole) {
    if (part.empty()) {
        return;
    }
    check(part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void read_sdp(std::string_view body) {
    for (const char letter : {'c', 'm', 'v'}) {
        const SdpLine line = sdp_line(body, letter);
        check_inside(line.value, body);
        check(!line.too_short || line.value.empty());
    }
    const SdpRtpEndpoint endpoint = read_sdp_rtp_endpoint(body);
    check(!endpoint.port || endpoint.address);
    check(!endpoint.port || endpoint.error.empty());
    if (endpoint.address) {
        volatile std::size_t dotted = ipv4_dotted(*endpoint.address).size();
        (void)dotted;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A buffer of exactly the payload's size, so any read past it is caught.
    const std::vector<std::uint8_t> payload(data, data + size);
    const std::string_view text = sip_text(payload.data(), payload.size());

    const SipMessage message = SipMessage::parse(text);
    check(!(message.is_request() && message.is_response()));
    check_inside(message.method_token, text);
    check_inside(message.first_line(), text);
    const std::string_view call_id = message.header("Call-ID");
    check_inside(call_id, text);
    check(call_id.empty() || (call_id.front() != ' ' && call_id.back() != ' '));
    const std::string_view body = message.body();
    check_inside(body, text);

    read_sdp(body);
    read_sdp(text);
    const std::optional<std::uint16_t> port = sdp_port(text.substr(0, 24));
    (void)port;
    (void)ipv4_host_order(text.substr(0, 24));
    return 0;
}

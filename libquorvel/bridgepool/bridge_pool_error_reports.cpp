// The relays' error reports: logged, never acted upon. Their texts are foreign, so each is made
// printable and short, and a pool's relays get a share of lines rather than the whole log.
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/proxy_protocol/error_report.h"

namespace libquorvel {

void BridgePool::process_error_message(const std::shared_ptr<BridgePoolSocket>& socket, BufferView body,
                                       Clock::time_point received) {
    const auto malformed = proxy_protocol::for_each_error_text(body, [&](std::string_view text) {
        if (admit_relay_error_line(received)) {
            libquorvel::log_error("[BridgePool #{}] Socket {} sent error: {}", id.value,
                                  fmt::ptr(socket.get()), printable_relay_text(text));
        }
    });
    if (malformed.failed() && admit_relay_error_line(received)) {
        libquorvel::log_error("[BridgePool #{}] Socket {} sent a malformed error report: {}", id.value,
                              fmt::ptr(socket.get()), malformed.text());
    }
}

bool BridgePool::admit_relay_error_line(Clock::time_point now) {
    switch (relay_error_lines.admit(now)) {
    case RelayErrorLines::Verdict::write:
        if (const auto dropped = relay_error_lines.take_dropped(); dropped != 0) {
            log_warning("[BridgePool #{}] {} error reports of relays were not logged", id.value, dropped);
        }
        return true;
    case RelayErrorLines::Verdict::drop_and_say_so:
        log_warning("[BridgePool #{}] Relays report errors too often: further error reports are not logged "
                    "for up to {} s",
                    id.value, relay_error_window.count());
        return false;
    case RelayErrorLines::Verdict::drop:
        return false;
    }
    return false;
}

} // namespace libquorvel

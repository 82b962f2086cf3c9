#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"

#include <string>

namespace libquorvel {

void BridgePool::print_packet_writer_usage(const proxy_protocol::PacketBufferWriter& writer,
                                           std::string_view name) const {
    if (writer.capacity() == 0) {
        return;
    }
    const auto usage = writer.size() * 100 / writer.capacity();
    if (usage > 74) {
        log_debug("[BridgePool #{}] Usage of buffer `{}` is {}% ({} of {} bytes)", id.value, name, usage,
                  writer.size(), writer.capacity());
    }
}

void BridgePool::print_outbound_packets_memory_usage() const {
    const auto packets = outbound_packets.read();
    struct Tally {
        std::uint64_t count = 0;
        std::uint64_t bytes = 0;
    };
    Tally unconfirmed;
    Tally confirmed;
    for (const auto& packet : *packets) {
        auto& tally = packet->confirmed_by_any() ? confirmed : unconfirmed;
        ++tally.count;
        tally.bytes += packet->bytes.size();
    }
    const auto count = unconfirmed.count + confirmed.count;
    if (count == 0) {
        log_debug("[BridgePool #{}] No outbound packets", id.value);
    } else if (is_log_level_active(LogLevel::debug)) {
        auto text =
            fmt::format("[BridgePool #{}] Outbound packets: total {} {} ({} bytes), where: ", id.value, count,
                        count == 1 ? "packet" : "packets", unconfirmed.bytes + confirmed.bytes);
        const auto append = [&text](const Tally& tally, std::string_view kind) {
            if (tally.count != 0) {
                fmt::format_to(std::back_inserter(text), "{} {} data packet{} ({} bytes), ", tally.count,
                               kind, tally.count == 1 ? "" : "s", tally.bytes);
            }
        };
        append(unconfirmed, "unconfirmed");
        append(confirmed, "confirmed");
        log_text(LogLevel::debug, text.c_str());
    }
    if (unconfirmed.count != unconfirmed_count) {
        log_warning("[BridgePool #{}] Cached number of unconfirmed outbound data packets is wrong ({} != {})",
                    id.value, unconfirmed_count, unconfirmed.count);
    }
}

// The pool's error lines, whatever caused them, take their share of the log: most answer what a
// relay sent, and a local fault repeats no faster than the relay's packets that meet it.
int BridgePool::and_log_error(std::string_view text, int code) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] {}", id.value, text);
    return code;
}

// The percent sign before the pool ID is part of these two lines as the program's log readers
// know them.
int BridgePool::and_log_error(const BridgePoolSocket& socket, std::string_view text, int code) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #%{}] [Socket {}] {}", id.value,
                fmt::ptr(&socket), text);
    return code;
}

int BridgePool::and_log_exception(std::string_view text, const std::exception& exception) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #%{}] {}: {}", id.value, text, exception.what());
    return low_level_exception;
}

void BridgePool::log_error(std::string_view text, const Error& error) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] {}: {}", id.value, text, error.text());
}

void BridgePool::log_error(std::string_view text, int code) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] {}: {}", id.value, text,
                quorvel_error_to_string(code));
}

void BridgePool::log_error(std::string_view text, const boost::system::error_code& error) const {
    if (is_log_level_active(LogLevel::error)) {
        log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] {}: {}", id.value, text,
                    error.message());
    }
}

void BridgePool::log_exception(std::string_view text, const std::exception& exception) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] {}: {}", id.value, text, exception.what());
}

void BridgePool::log_error(const BridgePoolSocket& socket, std::string_view text) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] [Socket {}] {}", id.value, fmt::ptr(&socket),
                text);
}

void BridgePool::log_error(const BridgePoolSocket& socket, std::string_view text, const Error& error) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] [Socket {}] {}: {}", id.value,
                fmt::ptr(&socket), text, error.text());
}

void BridgePool::log_error(const BridgePoolSocket& socket, std::string_view text,
                           const std::exception& exception) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] [Socket {}] {}: {}", id.value,
                fmt::ptr(&socket), text, exception.what());
}

void BridgePool::log_error(const BridgePoolSocket& socket, std::string_view text, int code) const {
    log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] [Socket {}] {}: {}", id.value,
                fmt::ptr(&socket), text, quorvel_error_to_string(code));
}

void BridgePool::log_error(const BridgePoolSocket& socket, std::string_view text,
                           const boost::system::error_code& error) const {
    if (is_log_level_active(LogLevel::error)) {
        log_limited(LogLevel::error, Clock::now(), "[BridgePool #{}] [Socket {}] {}: {}", id.value,
                    fmt::ptr(&socket), text, error.message());
    }
}

} // namespace libquorvel

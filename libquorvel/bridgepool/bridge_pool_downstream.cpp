/*
 * Turns packets arriving on a pool's sockets into payload callbacks, state changes and replies.
 * Control enters at process_packet_from_bridge, which stamps the arrival time, decodes the fields
 * and dispatches on the message ID. Stream data goes through inbound_stream, and the gaps it shows
 * become requests remembered in requested_retransmissions; datagrams reach the program as they
 * come, minus duplicates. Confirmations and the relay's resend requests work on outbound_packets,
 * with resend_pacer limiting repeats. A remote FIN waits in remote_fin_held while stream packets
 * are pending, so the data path has to call take_remote_fin_when_due after draining them.
 */
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/outbound_store.h"
#include "libquorvel/bridgepool/outbound_writer.h"
#include "libquorvel/bridgepool/proxy_protocol/error_report.h"
#include "libquorvel/bridgepool/proxy_protocol/field_table.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"

#include <algorithm>

// Everything a pool's bridges send it: data in TCP or UDP order, confirmations both ways with the
// round-trip time, retransmission requests both ways, keep-alive, the remote peer's FIN and RST
// and the relay's error reports.
namespace libquorvel {

namespace {

namespace field = proxy_protocol::field;
namespace message = proxy_protocol::message;
using proxy_protocol::read_uint;

// These sizes go to make_shared_outbound_packet when the matching control message is built. The
// request for retransmission carries two 64-bit fields, the confirmation one and the keep-alive
// response none, so a new field in a message calls for another look at its number.
constexpr std::size_t confirmation_reserve = 50;
constexpr std::size_t retransmission_request_reserve = 60;
constexpr std::size_t keep_alive_response_reserve = 40;

// The implicit conversion shares ownership, so the callback gets the same socket, but through a
// pointer to const.
std::shared_ptr<const BridgePoolSocket> read_only(const std::shared_ptr<BridgePoolSocket>& socket) {
    return socket;
}

} // namespace

// Splits packets by kind first and decodes fields only for those that have them. Handlers that
// return a code or an Error are logged here; nothing goes back to the caller, so one bad packet
// does not stop the packets after it.
void BridgePool::process_packet_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                            BufferView packet,
                                            proxy_protocol::PacketBuffer::CompletePacket complete,
                                            Clock::time_point received) {
    // Set ahead of the closed check, so packets on a closed socket, error reports and messages
    // with an unknown ID move this time forward too.
    last_bridge_packet_time = received;
    if (socket->is_closed()) {
        log_limited(LogLevel::error, received,
                    "[BridgePool #{}] Prevented attempt to process message from closed socket {}", id.value,
                    fmt::ptr(socket.get()));
        return;
    }
    // Kind 2 is read as a report instead of a field table. A report of another type ends here
    // without a log line, and the return keeps its bytes away from the field decoder below.
    if (complete.kind == 2) {
        const auto report = proxy_protocol::read_report_packet(packet);
        if (report.type == proxy_protocol::error_report_type) {
            process_error_message(socket, report.body, received);
        }
        return;
    }

    // Decoded once: a data message alone reads four of its fields.
    const proxy_protocol::FieldTable fields(packet);
    const auto id_field = fields.find(field::message_id);
    if (!id_field.present()) {
        log_limited(LogLevel::warning, received,
                    "[BridgePool #{}] No message ID found in packet from socket {}", id.value,
                    fmt::ptr(socket.get()));
        return;
    }
    // An ID that is present but empty is dropped silently, unlike a missing one, and never reaches
    // read_uint.
    if (id_field.size == 0) {
        return;
    }
    switch (read_uint<std::uint32_t>(id_field)) {
    case message::setup_response:
        process_connection_setup_response(socket, read_uint<std::uint32_t>(fields.find(field::setup_status)));
        break;
    case message::server_port_changed:
        if (auto error = process_server_port_changed(
                socket, read_uint<std::uint16_t>(fields.find(field::new_remote_port)));
            error.failed()) {
            log_error(*socket, "Cannot process server port changed event", error);
        }
        break;
    case message::keep_alive_request:
        process_keep_alive_request(socket, received);
        break;
    case message::keep_alive_response:
        processKeepAliveResponse();
        break;
    case message::data:
        if (const int code = process_data_message_from_bridge(socket, fields, received); code != success) {
            log_error(*socket, "Cannot process data packet", code);
        }
        break;
    case message::confirmation:
        if (const int code = process_confirmation(socket, fields, received); code != success) {
            log_error(*socket, "Cannot process confirmation", code);
        }
        break;
    case message::tcp_fin:
        process_tcp_fin_from_original_remote_peer();
        break;
    case message::tcp_rst:
        process_tcp_rst_from_original_remote_peer();
        break;
    case message::retransmission_request:
        if (const int code = process_retransmission_request(socket, fields, received); code != success) {
            log_error(*socket, "Cannot process retransmission request", code);
        }
        break;
    // Unknown message IDs are ignored without a log line.
    default:
        break;
    }
}

// Delivers first and confirms afterwards, so a packet whose handling failed returns early and
// stays unconfirmed. The stream and datagram paths share this tail, but only the stream path can
// withdraw the confirmation.
int BridgePool::process_data_message_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                                 const proxy_protocol::FieldTable& fields,
                                                 Clock::time_point received) {
    const auto number = read_uint<std::uint64_t>(fields.find(field::packet_number));
    const auto payload = fields.find(field::payload);
    // A packet refused for lying too far ahead stays unconfirmed, so that the relay sends it again.
    bool keep_confirmation = true;
    // Number 0 or an empty payload skips delivery, yet the confirmation below is still sent if the
    // packet asks for one.
    if (number != 0 && payload.size != 0) {
        const int code = is_original_conn_tcp()
                             ? receive_stream_packet(socket, number, payload, received, keep_confirmation)
                             : receive_datagram_packet(socket, number, payload, received);
        if (code != success) {
            return code;
        }
    }
    const auto wants_confirmation = fields.find(field::confirmation_requested);
    // The size is tested before the first byte is read, since the field may be absent or empty.
    // Duplicates are confirmed again: the relay may be repeating the packet because the earlier
    // confirmation got lost.
    if (keep_confirmation && wants_confirmation.size != 0 && wants_confirmation.data[0] != 0) {
        if (const int code = send_confirmation(socket, number, received); code != success) {
            return and_log_error("Cannot send confirmation", code);
        }
    }
    return success;
}

// Hands the packet to inbound_stream and acts on its verdict: deliver it and whatever it unblocks,
// keep it and ask for the gaps, or drop it. Only the refused branch clears confirm; duplicates
// leave it set. An exception from accept becomes an error code, so nothing is delivered or
// confirmed for that packet.
int BridgePool::receive_stream_packet(const std::shared_ptr<BridgePoolSocket>& socket, std::uint64_t number,
                                      BufferView payload, Clock::time_point received, bool& confirm) {
    using enum downstream::InboundStream::Arrival;
    // Taken before accept, so that the request and the log lines below name the number that was
    // due when this packet arrived.
    const auto expected = inbound_stream.next_expected();
    downstream::InboundStream::Arrival arrival{};
    try {
        arrival = inbound_stream.accept(number, payload);
    } catch (const std::exception& e) {
        return and_log_exception("Cannot save out-of-order TCP-packet", e);
    }
    switch (arrival) {
    case deliver:
        log_limited(LogLevel::debug, received,
                    "[BridgePool #{}] Received new packet {} from BS via socket {} ({} bytes)", id.value,
                    number, fmt::ptr(socket.get()), payload.size);
        // A packet that has arrived no longer needs its request record. Those drained in the loop
        // below had theirs dropped when they were stored.
        requested_retransmissions.forget(number);
        process_payload_from_original_remote_peer(payload.data, payload.size);
        // Delivery stops with the pool: the program may close it from the payload callback.
        while (!is_closed()) {
            // Takes one stored packet per round until the next number is not there. With 6, 7 and
            // 9 stored, the arrival of 5 delivers 5, 6 and 7, while 9 stays pending until 8 comes.
            auto ready = inbound_stream.take_ready();
            if (!ready) {
                break;
            }
            log_limited(LogLevel::debug, received,
                        "[BridgePool #{}] Restore pending downstream packet {} (left: {} packets)", id.value,
                        ready->first, inbound_stream.pending_count());
            process_payload_from_original_remote_peer(ready->second.data(), ready->second.size());
        }
        // The drain may have closed the last gap in front of a FIN that came early, and no later
        // packet need arrive to trigger this check.
        take_remote_fin_when_due();
        break;
    case stored_duplicate:
        log_limited(LogLevel::debug, received,
                    "[BridgePool #{}] Received out-of-order duplicate packet {} from BS via socket {}",
                    id.value, number, fmt::ptr(socket.get()));
        requested_retransmissions.forget(number);
        break;
    case stored: {
        log_limited(LogLevel::debug, received,
                    "[BridgePool #{}] Store packet {} from socket {} because expected packet {} (pending: {} "
                    "packets)",
                    id.value, number, fmt::ptr(socket.get()), expected, inbound_stream.pending_count());
        // The packet was just stored, so the pending set is not empty and its lowest number lies
        // above the expected one. The range ending one below it is the gap at the head of the
        // stream.
        const auto first_pending = *inbound_stream.first_pending();
        int code =
            send_retransmission_request_if_not_requested_yet(socket, expected, first_pending - 1, received);
        // A packet beyond a later gap reveals that gap too. Left for the stream to reach, it would
        // be asked for only if more packets came after the earlier gap closed; when none come,
        // the pool would hold the rest of the stream for ever without asking.
        if (code == success && number != first_pending) {
            // Finds the gap right below the new packet. With 5 expected and 8 stored, packet 12
            // first leads to a request for 5..7; then gap_start is 8 + 1 = 9 and 9..11 is asked
            // for as well. Had 9 arrived instead, gap_start would equal the number and there would
            // be nothing to ask.
            const auto gap_start = *inbound_stream.pending_before(number) + 1;
            if (gap_start < number) {
                code =
                    send_retransmission_request_if_not_requested_yet(socket, gap_start, number - 1, received);
            }
        }
        // Done before the code is checked, so the record goes even when a request failed. Neither
        // range above includes this number.
        requested_retransmissions.forget(number);
        if (code != success) {
            return and_log_error("Cannot send send retransmission request", code);
        }
        break;
    }
    case refused:
        log_limited(
            LogLevel::debug, received,
            "[BridgePool #{}] Refused packet {} from BS via socket {}: expected packet {}, pending {} bytes",
            id.value, number, fmt::ptr(socket.get()), expected, inbound_stream.pending_bytes());
        // The only verdict that withholds the confirmation: the packet was not kept, and
        // confirming it would tell the relay that it had arrived.
        confirm = false;
        break;
    case duplicate:
        log_limited(LogLevel::debug, received,
                    "[BridgePool #{}] Received duplicate packet {} from BS via socket {}", id.value, number,
                    fmt::ptr(socket.get()));
        break;
    }
    return success;
}

// Datagrams are not held back for order and no retransmission is requested: what is expected,
// ahead or late goes straight to the program. If 8 comes before 6, the program gets 8 first and 6
// when it turns up. The number is registered before delivery, and an exception there returns
// early, leaving the payload undelivered and unconfirmed.
int BridgePool::receive_datagram_packet(const std::shared_ptr<BridgePoolSocket>& socket, std::uint64_t number,
                                        BufferView payload, Clock::time_point received) {
    using enum downstream::InboundDatagrams::Arrival;
    downstream::InboundDatagrams::Arrival arrival{};
    try {
        arrival = inbound_datagrams.accept(number, received);
    } catch (const std::exception& e) {
        return and_log_exception("Cannot remember missing UDP packet number", e);
    }
    switch (arrival) {
    case expected:
        log_limited(LogLevel::debug, received,
                    "[BridgePool #{}] Received expected packet {} from BS via socket {} ({} bytes)", id.value,
                    number, fmt::ptr(socket.get()), payload.size);
        break;
    case ahead:
        log_limited(LogLevel::debug, received,
                    "[BridgePool #{}] Received out-of-order packet {} from BS via socket {} ({} bytes)",
                    id.value, number, fmt::ptr(socket.get()), payload.size);
        break;
    case late:
        log_limited(
            LogLevel::debug, received,
            "[BridgePool #{}] Received missing packet {} from BS via socket {} ({} bytes), left {} missing "
            "packets",
            id.value, number, fmt::ptr(socket.get()), payload.size, inbound_datagrams.missing_count());
        break;
    case duplicate:
        log_limited(LogLevel::debug, received,
                    "[BridgePool #{}] Received duplicate packet {} from BS via socket {}", id.value, number,
                    fmt::ptr(socket.get()));
        // Leaves before the delivery below, so the program does not see the datagram twice.
        // Success lets the caller confirm it again.
        return success;
    }
    process_payload_from_original_remote_peer(payload.data, payload.size);
    return success;
}

// The single way to the program's payload callback for both transports. The program may close the
// pool from inside it, so callers that go on delivering must check is_closed first, as the stream
// loop does.
void BridgePool::process_payload_from_original_remote_peer(const std::uint8_t* data, std::uint64_t length) {
    // Stamped before the callback is looked up, so UDP payload counts as received even when the
    // program has set no callback.
    if (is_original_conn_udp()) {
        last_remote_payload_time = Clock::now();
    }
    if (quorvel_callback_connection_payload_received == nullptr) {
        log_limited(
            LogLevel::warning, Clock::now(),
            "Payload received, but callback `quorvel_callback_connection_payload_received` is not defined");
        return;
    }
    quorvel_callback_connection_payload_received(*this, reinterpret_cast<const char*>(data),
                                                 static_cast<std::size_t>(length));
}

// The socket is unused: the confirmation goes out through send_to_bridges, not necessarily the way
// the packet came. The packet is built in a fixed order: header, field, finish, send.
int BridgePool::send_confirmation(const std::shared_ptr<BridgePoolSocket>& /*socket*/, std::uint64_t number,
                                  Clock::time_point time) {
    std::size_t head = 0;
    auto packet = make_shared_outbound_packet(message::confirmation, confirmation_reserve, time, &head);
    OutboundWriter writer(*packet, head);
    if (!writer.write([&](auto& w) {
            proxy_protocol::append_uint64_field(w, field::confirmed_packet_number, number);
        })) {
        return and_log_error("Cannot add confirmed packet number", low_level_exception);
    }
    if (is_logging_enabled()) {
        print_packet_writer_usage(writer.buffer(), "confirmation");
    }
    writer.finish();
    return send_to_bridges(packet, time);
}

// Matches the number to a stored packet, passes on the round-trip time, updates the count and the
// pacer, then lets waiting work go on. The first confirmation of a packet and later ones from
// other sockets differ: the socket time is reported for both, but the count and the pool-wide ping
// follow the first only.
int BridgePool::process_confirmation(const std::shared_ptr<BridgePoolSocket>& socket,
                                     const proxy_protocol::FieldTable& fields, Clock::time_point received) {
    const auto number_field = fields.find(field::confirmed_packet_number);
    if (!number_field.present()) {
        return invalid_remote_data;
    }
    const auto number = read_uint<std::uint64_t>(number_field);
    {
        // The write guard lives only in this block, so resuming upstream, sending a FIN and
        // closing run after its release.
        auto stored = outbound_packets.write();
        const auto confirmation = upstream::confirm(*stored, number, socket, received);
        // A number no longer stored is normal, for instance after its packet was fully confirmed
        // and deleted, so it is no error.
        if (!confirmation.found) {
            return success;
        }
        if (quorvel_callback_connection_socket_rtt_measured != nullptr) {
            quorvel_callback_connection_socket_rtt_measured(read_only(socket), confirmation.rtt);
        }
        // The zero test keeps the count from wrapping below zero. Confirmations after the first
        // must not lower it, or one packet sent over two sockets would be counted off twice.
        if (confirmation.first && unconfirmed_count != 0) {
            --unconfirmed_count;
        }
        // A confirmation of a resent packet could belong to either sending, so its time says
        // little about the route and is kept out of the pacer's estimate.
        if (confirmation.first && !confirmation.resent) {
            resend_pacer.add_round_trip(std::chrono::milliseconds(confirmation.rtt));
        }
        // The note on what is left is built only for a line that is written: it allocates.
        if (is_log_level_active(LogLevel::debug) && admit_peer_line(LogLevel::debug, received)) {
            log_debug("[BridgePool #{}] Received {} confirmation for outbound packet {} via socket {} (RTT: "
                      "{} ms){}",
                      id.value, confirmation.first ? "first" : "duplicate", number, fmt::ptr(socket.get()),
                      confirmation.rtt,
                      unconfirmed_count != 0
                          ? fmt::format(" (left: {} unconfirmed packets)", unconfirmed_count)
                          : std::string());
        }
        if (confirmation.first && quorvel_callback_connection_ping_measured != nullptr) {
            quorvel_callback_connection_ping_measured(*this, confirmation.rtt);
        }
        if (confirmation.removed) {
            log_limited(LogLevel::debug, received,
                        "[BridgePool #{}] Delete fully confirmed outbound data packet {}", id.value, number);
        }
    }
    // Confirmation may have made room upstream, settled the data that the program's own FIN waits
    // for, or completed the close, so these are tried in that order on each matched confirmation.
    resume_upstream_if_possible();
    send_tcp_fin_when_due(received);
    close_if_both_sides_finished("App and DS sent TCP FIN");
    return success;
}

// Both ends of the range are inclusive: 5 and 7 ask for 5, 6 and 7. Nothing is recorded here;
// send_retransmission_request_if_ranges_defined does that once the send has succeeded.
int BridgePool::send_retransmission_request(std::uint64_t first, std::uint64_t last, Clock::time_point time) {
    std::size_t head = 0;
    auto packet = make_shared_outbound_packet(message::retransmission_request, retransmission_request_reserve,
                                              time, &head);
    OutboundWriter writer(*packet, head);
    if (!writer.write(
            [&](auto& w) { proxy_protocol::append_uint64_field(w, field::first_missing_packet, first); })) {
        return and_log_error("Cannot add first expected packet number", low_level_exception);
    }
    if (!writer.write(
            [&](auto& w) { proxy_protocol::append_uint64_field(w, field::last_missing_packet, last); })) {
        return and_log_error("Cannot add last expected packet number", low_level_exception);
    }
    writer.finish();
    log_limited(LogLevel::debug, time, "[BridgePool #{}] Request to retransmit packets {}..{}", id.value,
                first, last);
    return send_to_bridges(packet, time);
}

int BridgePool::send_retransmission_request_if_ranges_defined(const std::shared_ptr<BridgePoolSocket>& socket,
                                                              std::uint64_t first, std::uint64_t last,
                                                              Clock::time_point time) {
    // Zero at either end means that no range is defined, which counts as success with nothing
    // sent.
    if (first == 0 || last == 0) {
        return success;
    }
    if (const int code = send_retransmission_request(first, last, time); code != success) {
        return and_log_error("Cannot send retransmission request", code);
    }
    try {
        // Recorded only after a successful send, so a range that could not be requested is not
        // mistaken for one already asked for. The socket is part of the record because the lookup
        // for unrequested runs is made per socket.
        requested_retransmissions.record({first, last}, socket.get());
    } catch (const std::exception& e) {
        log_limited(LogLevel::error, time, "[BridgePool #{}] Cannot save retransmitted packet: {}", id.value,
                    e.what());
        return low_level_exception;
    }
    return success;
}

// Cuts the range down to the runs not yet asked for through this socket. If 6 of 5..7 had been
// requested already, 5..5 and 7..7 would go out as two requests. The first failure ends the loop,
// leaving later runs unrecorded and free to be asked for again.
int BridgePool::send_retransmission_request_if_not_requested_yet(
    const std::shared_ptr<BridgePoolSocket>& socket, std::uint64_t first, std::uint64_t last,
    Clock::time_point time) {
    for (const auto& run : requested_retransmissions.unrequested_runs(first, last, socket.get())) {
        if (const int code = send_retransmission_request_if_ranges_defined(socket, run.first, run.last, time);
            code != success) {
            return code;
        }
    }
    return success;
}

// Resends the stored packets in the range that no socket has confirmed, as far as the pacer
// allows. Walking the store rather than the range keeps the work bounded by what is stored,
// however wide a range the relay names.
int BridgePool::process_retransmission_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                               const proxy_protocol::FieldTable& fields,
                                               Clock::time_point time) {
    // With nothing unconfirmed there is nothing to resend, so the request is not even parsed and
    // missing fields go unreported.
    if (unconfirmed_count == 0) {
        return success;
    }
    const auto first_field = fields.find(field::first_missing_packet);
    if (!first_field.present()) {
        return and_log_error(*socket, "First expected packet number not found", incomplete_packet);
    }
    const auto last_field = fields.find(field::last_missing_packet);
    if (!last_field.present()) {
        return and_log_error(*socket, "Last expected packet number not found", incomplete_packet);
    }
    const auto first = read_uint<std::uint64_t>(first_field);
    const auto last = read_uint<std::uint64_t>(last_field);
    log_limited(LogLevel::debug, time,
                "[BridgePool #{}] Received retransmission request from socket {} for packets {}..{}",
                id.value, fmt::ptr(socket.get()), first, last);
    std::size_t resent = 0;
    {
        const auto stored = outbound_packets.read();
        const auto window = resend_window(*stored);
        for (const auto& candidate : *stored) {
            // A packet without a number counts as 0 and so falls outside a range that starts at 1
            // or higher. Should first exceed last, no packet matches.
            const auto number = candidate->packet_number.value_or(0);
            if (number < first || number > last || candidate->confirmed_by_any()) {
                continue;
            }
            int code = success;
            if (resend_paced(candidate, time, window, code)) {
                log_limited(LogLevel::debug, time,
                            "[BridgePool #{}] Add packet {} to the retransmission queue", id.value, number);
                ++resent;
            }
        }
    }
    note_resend_request(resent);
    return success;
}

// True from the moment a FIN is kept until the relay's side ends by FIN or reset. A remote FIN
// still held back behind a gap does not count yet, as its flag is set only when it is taken.
bool BridgePool::tcp_fin_unanswered() const noexcept {
    return kept_tcp_fin != nullptr && (flags & flag_remote_fin_received) == 0 && !rst_received;
}

// Over UDP bridges carrying a TCP connection, a keep-alive request serves as a cue to repeat what
// may have been lost. If packets are stored or the FIN is unanswered, the resend replaces the
// response, even when the pacer lets nothing through.
void BridgePool::process_keep_alive_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                            Clock::time_point time) {
    const bool fin_unanswered = tcp_fin_unanswered();
    if (is_tcp_over_udp_bridges() && (fin_unanswered || !outbound_packets.read()->empty())) {
        log_limited(LogLevel::debug, time,
                    "[BridgePool #{}] Resend all queued packets instead of keep-alive response, because just "
                    "unreliable bridges is used for reliable connection...",
                    id.value);
        std::size_t resent = 0;
        int code = success;
        {
            const auto stored = outbound_packets.read();
            const auto window = resend_window(*stored);
            for (const auto& packet : *stored) {
                // The relay has what any socket confirmed: sending it again serves nobody.
                if (packet->confirmed_by_any()) {
                    continue;
                }
                // False has two meanings: with code still success the pacer held the packet back
                // and the loop goes on; with an error the send failed and the loop stops.
                if (resend_paced(packet, time, window, code)) {
                    ++resent;
                } else if (code != success) {
                    break;
                }
            }
            // The FIN goes after the data it follows; nothing confirms it, so it goes out with
            // every resend until the relay answers with its own FIN or a reset.
            if (code == success && fin_unanswered && resend_paced(kept_tcp_fin, time, window, code)) {
                log_limited(LogLevel::debug, time, "[BridgePool #{}] Send TCP FIN to DS again", id.value);
                ++resent;
            }
        }
        if (code != success) {
            log_error(*socket, "Cannot resend queued packets", code);
        }
        note_resend_request(resent);
        return;
    }
    log_limited(LogLevel::debug, time, "[BridgePool #{}] Send keep-alive response to socket {}", id.value,
                fmt::ptr(socket.get()));
    if (const int code = send_to_bridges(
            make_shared_outbound_packet(message::keep_alive_response, keep_alive_response_reserve, time),
            time);
        code != success) {
        log_limited(LogLevel::error, time, "[BridgePool #{}] Cannot send keep-alive response: {}", id.value,
                    quorvel_error_to_string(code));
    }
}

// Counts occupied slots, including a closed socket that waits in its slot for a replacement.
std::size_t BridgePool::socket_count() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(sockets.begin(), sockets.end(), [](const auto& socket) { return socket != nullptr; }));
}

// Gives the pacer the bytes needed to send everything stored, plus the kept FIN, once per socket.
// Three packets of 1000 bytes and a FIN of 60 over two sockets make (3000 + 60) * 2 = 6120.
// Callers compute it once per pass, before the loop.
std::uint64_t BridgePool::resend_window(const OutboundPacketList& stored) const noexcept {
    std::uint64_t bytes = kept_tcp_fin != nullptr ? kept_tcp_fin->bytes.size() : 0;
    for (const auto& packet : stored) {
        bytes += packet->bytes.size();
    }
    return bytes * socket_count();
}

// Charges the pacer for one copy per occupied slot, so 1000 bytes with two sockets cost 2000. It
// writes code only when a send was tried; callers must set code to success beforehand to tell a
// held packet from a failed one.
bool BridgePool::resend_paced(const std::shared_ptr<OutboundPacket>& packet, Clock::time_point time,
                              std::uint64_t window, int& code) {
    if (!resend_pacer.allow(*packet, packet->bytes.size() * socket_count(), window, time)) {
        return false;
    }
    code = send_to_bridges(packet, time);
    return code == success;
}

// Counts only requests that led to no resend at all; a single packet sent again is enough to leave
// the counter alone.
void BridgePool::note_resend_request(std::size_t resent) {
    if (resent != 0) {
        return;
    }
    ++idle_resend_requests;
    log_limited(LogLevel::debug, Clock::now(),
                "[BridgePool #{}] Nothing to resend: what was asked for went out again less than {} ms ago, "
                "is not stored or exceeds what the pool may resend now",
                id.value, resend_pacer.period().count());
}

// Changes no state: the arrival time was already stored by process_packet_from_bridge.
void BridgePool::processKeepAliveResponse() {
    log_limited(LogLevel::debug, Clock::now(), "[BridgePool #{}] Received keep-alive response", id.value);
}

// A repeated FIN is ignored whether the first is still held or already taken, so the program is
// told once.
void BridgePool::process_tcp_fin_from_original_remote_peer() {
    if ((flags & flag_remote_fin_received) != 0 || remote_fin_held) {
        return;
    }
    remote_fin_held = true;
    take_remote_fin_when_due();
}

// Called when the FIN arrives and again after stream delivery. If the FIN comes with 8 missing and
// 9 stored, it stays held; once 8 arrives, 8 and 9 are delivered, nothing is pending and the FIN
// is reported after them.
void BridgePool::take_remote_fin_when_due() {
    // Data sent before the FIN may still be under way on another route: a known gap holds the
    // FIN back until it closes.
    if (!remote_fin_held || is_closed() || inbound_stream.pending_count() != 0) {
        return;
    }
    remote_fin_held = false;
    log_limited(LogLevel::debug, Clock::now(), "[BridgePool #{}] DS sent TCP FIN", id.value);
    // Set before the callback, so that a FIN handled while it runs counts as a repeat and
    // tcp_fin_unanswered is already false.
    flags |= flag_remote_fin_received;
    if (quorvel_callback_connection_tcp_fin_received != nullptr) {
        quorvel_callback_connection_tcp_fin_received(*this);
    }
    close_if_both_sides_finished("App and DS sent TCP FIN");
}

// Unlike a FIN, a reset does not wait for gaps to close. The flag is set first, so a repeat
// neither calls back nor closes again, and the callback runs before the pool closes.
void BridgePool::process_tcp_rst_from_original_remote_peer() {
    if (rst_received) {
        return;
    }
    rst_received = true;
    if (quorvel_callback_connection_tcp_rst_received != nullptr) {
        quorvel_callback_connection_tcp_rst_received(*this);
    }
    close("DS sent TCP RST");
}

// Keeps the remote address and swaps only the port, on the same UDP socket. Each step needs the
// one before it: read the endpoint, connect to the new port, start a new flow, then send the
// routing packet.
Error BridgePool::process_server_port_changed(const std::shared_ptr<BridgePoolSocket>& socket,
                                              std::uint16_t port) {
    if (port == 0) {
        return "New port is undefined";
    }
    if (socket->is_closed()) {
        return "Cannot change port of closed socket";
    }
    auto* udp = socket->as_nullable_udp();
    if (udp == nullptr) {
        return "Not an UDP socket";
    }
    boost::system::error_code error;
    auto endpoint = udp->remote_endpoint(error);
    if (error) {
        return make_error("Cannot get current remote IP: {}", error.message());
    }
    endpoint.port(port);
    if (!udp->is_open()) {
        udp->open(endpoint.protocol(), error);
    }
    // Skipped if opening failed, so the first error is the one reported.
    if (!error) {
        udp->connect(endpoint, error);
    }
    if (error) {
        return make_error("Cannot reconnect: {}", error.message());
    }
    socket->joined_runs->new_flow();
    log_limited(LogLevel::debug, Clock::now(),
                "[BridgePool #{}] Remote port of bridge socket {} has been changed to {}", id.value,
                fmt::ptr(socket.get()), port);
    // Sent over the newly connected socket, hence only after connect; its size joins the socket's
    // traffic count only when the send succeeded.
    udp->send(boost::asio::buffer(proxy_protocol::routing_packet), 0, error);
    if (error) {
        return make_error("Cannot send routing packet: {}", error.message());
    }
    socket->bytes_sent.fetch_add(proxy_protocol::routing_packet.size());
    return {};
}

// Holds back reading for one millisecond per queued packet, at most five seconds: 200 packets give
// 200 ms, 12000 give 5000 ms. The sockets get the same moment, and a later call overwrites it,
// even with an earlier one.
void BridgePool::suspend_downstream(std::uint64_t queued_packets) {
    const auto until =
        Clock::now() + std::chrono::milliseconds(std::min<std::uint64_t>(queued_packets, 5000));
    for (const auto& socket : sockets) {
        if (socket != nullptr) {
            socket->receive_not_before = until;
        }
    }
}

} // namespace libquorvel

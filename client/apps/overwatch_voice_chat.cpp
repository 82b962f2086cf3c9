#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/overwatch.h"
#include "client/apps/sdp_reader.h"
#include "client/apps/sip_message.h"

#include <algorithm>
#include <exception>

namespace quorvel {

namespace {

using State = Overwatch::VoiceChatSession::State;

constexpr std::uint16_t status_ok = 200;
constexpr std::uint16_t status_forbidden = 403;

void log_call(LogLevel level, const char* pattern, const std::string& call_id) {
    if (!logging_enabled()) {
        return;
    }
    const boost::format message = log_format(pattern) % call_id;
    switch (level) {
    case LogLevel::notice:
        log_notice_fmt(message);
        break;
    case LogLevel::warning:
        log_warning_fmt(message);
        break;
    default:
        log_debug_fmt(message);
        break;
    }
}

void log_first_line(const char* prefix, const SipMessage& message) {
    if (logging_enabled()) {
        log_debug(prefix + std::string(message.first_line()));
    }
}

} // namespace

std::optional<UdpPacketFilter::Verdict> Overwatch::on_outbound_packet(const ProxyConn& connection,
                                                                      std::span<std::uint8_t> payload) {
    try {
        return read_outbound(connection, payload);
    } catch (const std::exception& error) {
        // Only memory can run out here; the datagram is left to the capture engine.
        log_error(std::string("[Overwatch] Cannot read outbound datagram: ") + error.what());
        return std::nullopt;
    }
}

std::optional<UdpPacketFilter::Verdict> Overwatch::on_inbound_packet(const ProxyConn& connection,
                                                                     std::span<std::uint8_t> payload) {
    try {
        return read_inbound(connection, payload);
    } catch (const std::exception& error) {
        log_error(std::string("[Overwatch] Cannot read inbound datagram: ") + error.what());
        return std::nullopt;
    }
}

bool Overwatch::voice_chat_active(const ProxyConn& connection) const noexcept {
    return use_specific_ds() && connection.remote_address.is_v4();
}

bool Overwatch::is_rtp_datagram(const ProxyConn& connection, const char* direction) const {
    const std::uint32_t address = connection.remote_address.to_v4().to_uint();
    if (!is_rtp_endpoint(address, connection.remote_port)) {
        return false;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Overwatch] %1% UDP-packet to %2%:%3% belongs to RTP-session") % direction %
                      ipv4_dotted(address) % connection.remote_port);
    }
    return true;
}

bool Overwatch::is_rtp_endpoint(std::uint32_t address, std::uint16_t port) const {
    return std::any_of(voice_chat_sessions_.begin(), voice_chat_sessions_.end(), [&](const auto& entry) {
        const VoiceChatSession& session = entry.second;
        return session.is_registered() && *session.rtp_address == address && *session.rtp_port == port;
    });
}

std::optional<UdpPacketFilter::Verdict> Overwatch::read_outbound(const ProxyConn& connection,
                                                                 std::span<std::uint8_t> payload) {
    if (!voice_chat_active(connection)) {
        return std::nullopt;
    }
    if (is_rtp_datagram(connection, "Outbound")) {
        return Verdict::pass;
    }
    if (connection.remote_port != sip_server_port) {
        return std::nullopt;
    }
    const SipMessage message = SipMessage::parse(sip_text(payload.data(), payload.size()));
    if (!message.is_request() && !message.is_response()) {
        return std::nullopt;
    }
    log_first_line("[Overwatch] Outbound SIP-message: ", message);
    if (message.is_response()) {
        log_debug("[Overwatch] Not a SIP-request, ignore");
        return Verdict::pass;
    }
    const std::string call_id(message.header("Call-ID"));
    if (call_id.empty()) {
        log_warning("[Overwatch] No Call-ID found in the SIP-message");
        return Verdict::pass;
    }
    if (*message.method == SipMethod::invite) {
        on_invite(call_id);
    } else if (*message.method == SipMethod::bye) {
        on_bye(call_id);
    }
    return Verdict::pass;
}

std::optional<UdpPacketFilter::Verdict> Overwatch::read_inbound(const ProxyConn& connection,
                                                                std::span<std::uint8_t> payload) {
    if (!voice_chat_active(connection)) {
        return std::nullopt;
    }
    if (is_rtp_datagram(connection, "Inbound")) {
        return Verdict::pass;
    }
    const SipMessage message = SipMessage::parse(sip_text(payload.data(), payload.size()));
    if (!message.is_request() && !message.is_response()) {
        return std::nullopt;
    }
    log_first_line("[Overwatch] Inbound SIP-message: ", message);
    if (message.is_request()) {
        log_debug("[Overwatch] Not a SIP-response, ignore");
        return Verdict::pass;
    }
    const std::string call_id(message.header("Call-ID"));
    if (call_id.empty()) {
        log_warning("[Overwatch] No Call-ID found in the SIP-message");
        return Verdict::pass;
    }
    const auto session = voice_chat_sessions_.find(call_id);
    if (session == voice_chat_sessions_.end()) {
        log_call(LogLevel::notice,
                 "[Overwatch] [Call #%1%] No associated voice chat session found for inbound message",
                 call_id);
        return std::nullopt;
    }
    on_response(session, *message.status_code, message.body());
    return Verdict::pass;
}

void Overwatch::on_invite(const std::string& call_id) {
    if (voice_chat_sessions_.contains(call_id)) {
        log_call(LogLevel::notice, "[Overwatch] [Call #%1%] INVITE: Duplicate, ignore", call_id);
        return;
    }
    if (voice_chat_sessions_.size() >= max_voice_chat_sessions) {
        evict_oldest_session();
    }
    VoiceChatSession& session = voice_chat_sessions_.try_emplace(call_id).first->second;
    session.order = next_session_order++;
    log_call(LogLevel::debug, "[Overwatch] [Call #%1%] INVITE: Connection setup initiated", call_id);
    session.state = State::invite_sent;
}

void Overwatch::on_bye(const std::string& call_id) {
    const auto session = voice_chat_sessions_.find(call_id);
    if (session == voice_chat_sessions_.end()) {
        log_call(LogLevel::notice, "[Overwatch] [Call #%1%] BYE: No associated session found", call_id);
        return;
    }
    session->second.state = State::bye_sent;
    log_call(LogLevel::debug, "[Overwatch] [Call #%1%] BYE: connection terminate initiated", call_id);
}

void Overwatch::on_response(VoiceChatSessions::iterator session, std::uint16_t status,
                            std::string_view payload_body) {
    const std::string& call_id = session->first;
    VoiceChatSession& call = session->second;
    if (status == status_ok) {
        if (call.state == State::invite_sent) {
            log_call(LogLevel::debug, "[Overwatch] [Call #%1%] 200 OK: INVITE is accepted by the remote peer",
                     call_id);
            call.state = State::established;
            register_rtp_session(call, payload_body);
        } else if (call.state == State::bye_sent) {
            log_call(LogLevel::debug, "[Overwatch] [Call #%1%] 200 OK: BYE is accepted by the remote peer",
                     call_id);
            voice_chat_sessions_.erase(session);
        }
    } else if (status == status_forbidden) {
        log_call(LogLevel::debug, "[Overwatch] [Call #%1%] Ignore error 403 (access token already used)",
                 call_id);
    } else if (status >= 400 && status <= 699) {
        if (logging_enabled()) {
            log_notice_fmt(log_format("[Overwatch] [Call #%1%] Close due to bad response code (%2%)") %
                           call_id % status);
        }
        voice_chat_sessions_.erase(session);
    }
}

void Overwatch::evict_oldest_session() {
    // A call still being set up or torn down goes before one that carries voice.
    auto oldest = voice_chat_sessions_.end();
    auto oldest_established = voice_chat_sessions_.end();
    for (auto entry = voice_chat_sessions_.begin(); entry != voice_chat_sessions_.end(); ++entry) {
        auto& candidate = entry->second.state == State::established ? oldest_established : oldest;
        if (candidate == voice_chat_sessions_.end() || entry->second.order < candidate->second.order) {
            candidate = entry;
        }
    }
    if (oldest == voice_chat_sessions_.end()) {
        oldest = oldest_established;
    }
    if (oldest == voice_chat_sessions_.end()) {
        return;
    }
    if (logging_enabled()) {
        log_notice_fmt(
            log_format("[Overwatch] [Call #%1%] Session table full (%2% calls), forgetting the oldest") %
            oldest->first % voice_chat_sessions_.size());
    }
    voice_chat_sessions_.erase(oldest);
}

void Overwatch::register_rtp_session(VoiceChatSession& session, std::string_view body) const {
    const SdpRtpEndpoint endpoint = read_sdp_rtp_endpoint(body);
    if (endpoint.address) {
        session.rtp_address = endpoint.address;
    }
    if (!endpoint.error.empty()) {
        log_error(endpoint.error);
        return;
    }
    if (!endpoint.port) {
        return;
    }
    session.rtp_port = endpoint.port;
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Overwatch] Registered RTP-session with %1%:%2%") %
                      ipv4_dotted(*session.rtp_address) % *session.rtp_port);
    }
}

} // namespace quorvel

#pragma once

#include <QObject>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/proxy/countable.h"
#include "client/proxy/ip_prefix_set.h"

#include <QString>
#include <QVariant>
#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// A game whose rules list its destination servers as forceregion records (name, alias, remote
// ranges). The player may pin one of them: the app then blocks the ranges of all the others, and
// the capture engine drops the game's UDP traffic there, so the game can only reach the pinned
// server.
//
// Pinning, unpinning and stored properties run on the GUI thread; the capture threads ask
// should_drop_connection concurrently. The blocked ranges are built without a lock and swapped in
// under the exclusive side, so a lookup never waits for a rebuild.
//
// The game's voice chat may use servers inside the blocked ranges. While a server is pinned, the
// app reads the game's SIP signalling, learns the voice server's RTP endpoint from every accepted
// call, and lets the signalling and that endpoint's datagrams pass unchanged, so voice chat goes
// direct. The session table is touched only by the two datagram handlers, which the capture
// engine calls on its one packet-filter capture thread; it takes no lock.
class Overwatch : public App {
public:
    // One call of the voice chat, keyed by its Call-ID.
    struct VoiceChatSession : Countable<VoiceChatSession> {
        static constexpr std::string_view countable_name = "Overwatch::VoiceChatSession";

        enum class State : std::uint32_t { created, invite_sent, established, bye_sent };

        State state = State::created;
        // Host byte order.
        std::optional<std::uint32_t> rtp_address;
        std::optional<std::uint16_t> rtp_port;
        // Creation order within the table, so a full table knows its oldest session.
        std::uint64_t order = 0;

        // Only a session with both parts of its endpoint matches datagrams.
        [[nodiscard]] bool is_registered() const noexcept { return rtp_address && rtp_port; }
    };
    using VoiceChatSessions = std::unordered_map<std::string, VoiceChatSession>;

    // The remote port of the game's SIP servers; outbound datagrams are read only there.
    static constexpr std::uint16_t sip_server_port = 6250;
    // Every INVITE the game's processes exchange adds a session whose endpoint then bypasses the
    // drop check and the proxy rules, so the table is bounded.
    static constexpr std::size_t max_voice_chat_sessions = 64;

    static constexpr const char* use_specific_ds_property = "use_specific_ds";
    static constexpr const char* specific_ds_alias_property = "specific_ds_alias";

    Overwatch(AppDefinition definition, std::shared_ptr<Datacenters> datacenters,
              std::optional<AppRules> rules, Services services, QObject* parent = nullptr);
    ~Overwatch() override;

    // Any thread.
    [[nodiscard]] bool use_specific_ds() const noexcept { return use_specific_ds_.load(); }
    // The alias of the pinned (or last pinned) destination server; empty when none was ever
    // chosen. Any thread.
    [[nodiscard]] QString specific_ds_alias() const;

    // Pins the destination server of that index (forceregion records counted from 0) and stores
    // the choice. False, changing nothing, for an index without an entry, or for an entry without
    // alias while another alias is chosen. An entry without alias while none is chosen is taken
    // as no change (true).
    bool select_game_server(int index);
    // Unpins; the alias stays, so the game page can offer the same server next time.
    void clear_specific_ds();

    // UDP to a blocked range is dropped; TCP never is.
    [[nodiscard]] bool should_drop_connection(const boost::asio::ip::address& remote_address,
                                              std::uint8_t ip_protocol) const override;
    void reset_settings() override;

    // Takes one of the app's stored properties. Once both the pin and the alias are back, a
    // stored pin is enforced at once rather than waiting for the game page to pin again.
    void on_disk_property(const QString& name, const QVariant& value);

    // The voice-chat handlers: `pass` for SIP signalling and for datagrams of a learned RTP
    // endpoint, nothing for everything else and whenever no server is pinned. Capture thread.
    std::optional<Verdict> on_outbound_packet(const ProxyConn& connection,
                                              std::span<std::uint8_t> payload) override;
    std::optional<Verdict> on_inbound_packet(const ProxyConn& connection,
                                             std::span<std::uint8_t> payload) override;

    // Whether a registered session has exactly this endpoint (address in host order). Capture
    // thread.
    [[nodiscard]] bool is_rtp_endpoint(std::uint32_t address, std::uint16_t port) const;
    // Fills the session's RTP endpoint from the session description of the call's 200 OK.
    void register_rtp_session(VoiceChatSession& session, std::string_view body) const;
    // Capture thread.
    [[nodiscard]] const VoiceChatSessions& voice_chat_sessions() const noexcept {
        return voice_chat_sessions_;
    }

private:
    // The remote ranges of every entry but the one at `pinned`.
    [[nodiscard]] IpPrefixSet ranges_except(std::size_t pinned) const;
    void swap_blocked_ranges(IpPrefixSet& ranges);
    void restore_stored_pin();
    // The handlers' common start: the handlers look only at IPv4 flows while a server is
    // pinned, and pass a learned RTP endpoint's datagrams unread.
    [[nodiscard]] bool voice_chat_active(const ProxyConn& connection) const noexcept;
    [[nodiscard]] bool is_rtp_datagram(const ProxyConn& connection, const char* direction) const;
    std::optional<Verdict> read_outbound(const ProxyConn& connection, std::span<std::uint8_t> payload);
    std::optional<Verdict> read_inbound(const ProxyConn& connection, std::span<std::uint8_t> payload);
    void on_invite(const std::string& call_id);
    void on_bye(const std::string& call_id);
    void on_response(VoiceChatSessions::iterator session, std::uint16_t status,
                     std::string_view payload_body);
    // Makes room for one more session when the table is full.
    void evict_oldest_session();

    // The forceregion records in rule order; fixed at construction.
    std::vector<std::shared_ptr<const ProxyRule>> entries;

    std::atomic<bool> use_specific_ds_{false};

    mutable std::shared_mutex alias_mutex;
    QString specific_ds_alias_;

    mutable std::shared_mutex ranges_mutex;
    IpPrefixSet blocked_ds_ranges;

    // Which stored properties have come back from disk. GUI thread.
    bool stored_pin_arrived = false;
    bool stored_alias_arrived = false;

    // Capture thread only.
    VoiceChatSessions voice_chat_sessions_;
    std::uint64_t next_session_order = 0;
};

// The same game model for the sequel's app ids.
class Overwatch2 : public Overwatch {
public:
    using Overwatch::Overwatch;
    ~Overwatch2() override;
};

} // namespace quorvel

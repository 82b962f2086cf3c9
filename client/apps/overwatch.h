#pragma once

#include <QObject>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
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
class Overwatch : public App {
public:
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

private:
    // The remote ranges of every entry but the one at `pinned`.
    [[nodiscard]] IpPrefixSet ranges_except(std::size_t pinned) const;
    void swap_blocked_ranges(IpPrefixSet& ranges);
    void restore_stored_pin();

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
};

// The same game model for the sequel's app ids.
class Overwatch2 : public Overwatch {
public:
    using Overwatch::Overwatch;
    ~Overwatch2() override;
};

} // namespace quorvel

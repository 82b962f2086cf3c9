#pragma once

#include <boost/asio/ip/address_v4.hpp>

#include <memory>
#include <optional>
#include <string>

namespace quorvel {

class DnsOverrideNatTable;
class DomainNameServer;

// One content-delivery redirection of an app, as the app drives it: it runs while the app is
// switched on. The redirection itself (rewriting the DNS answers for its source domain) belongs to
// the capture side.
class GameRedirectorControl {
public:
    virtual ~GameRedirectorControl() = default;

    // Does nothing when already started.
    virtual void start(const std::shared_ptr<DomainNameServer>& name_server) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool is_started() const = 0;
    // Where a connection to `address` goes instead; nothing when this redirection does not take it.
    // The capture threads call it, several at a time.
    [[nodiscard]] virtual std::optional<boost::asio::ip::address_v4>
    translate(const boost::asio::ip::address_v4& address) const = 0;
    // The app's name, for the capture engine's log lines.
    [[nodiscard]] virtual std::string name() const { return {}; }
    // Where the packet-filter capture thread remembers the translated connections so that their
    // replies come back from the address the program asked for; none when it keeps no record.
    [[nodiscard]] virtual DnsOverrideNatTable* translation_table() { return nullptr; }
};

} // namespace quorvel

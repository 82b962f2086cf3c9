#pragma once

#include "client/apps/game_redirector_control.h"
#include "client/proxy/dns_override_nat_table.h"
#include "client/proxy/domain_name_records.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorvel {

// Sends an app's TCP connections to the addresses its source domain resolved to (as the DNS
// sniffer learned them) to the address of its destination domain instead, while the app is
// switched on. Started and stopped on the GUI thread; translated from the capture threads.
class GameRedirector final : public GameRedirectorControl {
public:
    GameRedirector(std::string name, std::string source, std::string destination);

    // Takes the source template's address sets and a new record of the destination, which the
    // name server's resolver thread resolves. An invalid source template leaves it without both.
    void start(const std::shared_ptr<DomainNameServer>& name_server) override;
    // The sets stay for the next start; connections are no longer translated.
    void stop() override;
    [[nodiscard]] bool is_started() const override { return started.load(); }
    // The destination's address for an address of the source; nothing while the destination is
    // not resolved yet.
    [[nodiscard]] std::optional<boost::asio::ip::address_v4>
    translate(const boost::asio::ip::address_v4& address) const override;
    [[nodiscard]] std::string name() const override { return name_; }
    // Key (new destination, the program's port) -> the destination it asked for. Packet-filter
    // capture thread only.
    [[nodiscard]] DnsOverrideNatTable* translation_table() override { return &table; }

private:
    DnsOverrideNatTable table;
    const std::string name_;
    const std::string source;
    const std::string destination;
    std::atomic<bool> started{false};
    mutable std::mutex source_mutex;
    std::shared_ptr<domain_name_server::SniffedRecord> source_record;
    mutable std::mutex destination_mutex;
    std::shared_ptr<domain_name_server::SimpleRecord> destination_record;
};

} // namespace quorvel

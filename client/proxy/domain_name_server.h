#pragma once

#include "client/proxy/domain_name_records.h"
#include "client/proxy/domain_template_tree.h"
#include "client/proxy/resolver_clock.h"
#include "client/proxy/udp_packet_filter.h"
#include "client/proxy/wake_up_event.h"

#include <boost/asio/ip/address_v4.hpp>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quorvel {

// Tells the rest of the client which addresses belong to given domain names. Mostly passive:
// registered with the capture engine as a UDP packet filter, it reads the DNS answers that reach
// local programs and adds the A and AAAA addresses of a question that matches a registered
// template to that template's sets. For the few names that need an address before any program
// asks for them, a resolver thread of its own resolves them and keeps them fresh.
//
// Always owned by a shared pointer: the resolver thread holds one, so the server can go only
// after stop_resolver.
class DomainNameServer : public std::enable_shared_from_this<DomainNameServer>, public UdpPacketFilter {
public:
    // What the server calls outside itself; tests put in their own.
    struct Services {
        // One name to an IPv4 address; nothing (or a standard exception) when it does not resolve.
        std::function<std::optional<boost::asio::ip::address_v4>(const std::string& name)> resolve;
        std::shared_ptr<ResolverClock> clock;
        // Called once by the constructor.
        std::function<void()> flush_dns_cache;
    };

    // A failed resolution is tried again after this long; a resolved name after the expiry.
    static constexpr ResolverClock::Ticks retry_delay = std::chrono::seconds(3);
    static constexpr ResolverClock::Ticks expiry = std::chrono::hours(3);

    // The system's resolver, wall clock and DNS cache flush.
    DomainNameServer();
    // A service left empty is the system's.
    explicit DomainNameServer(Services services);
    ~DomainNameServer() override;

    DomainNameServer(const DomainNameServer&) = delete;
    DomainNameServer& operator=(const DomainNameServer&) = delete;

    // The address sets of a template ("name.tld", or "*.name.tld" for the subdomains); the same
    // sets for the same template. An empty reference (and an Error line) for an asterisk
    // anywhere but at the front of a subdomain template.
    std::shared_ptr<domain_name_server::SniffedRecord> add_domain_template(const std::string& name);

    // A new record for the name (also for a name already listed) that the resolver thread,
    // started by the first call, resolves and keeps fresh while the caller holds it.
    std::shared_ptr<domain_name_server::SimpleRecord> add_simple_record(const std::string& name);

    // The DNS answer sniffer. Never gives a verdict.
    std::optional<Verdict> on_inbound_packet(const ProxyConn& connection,
                                             std::span<std::uint8_t> payload) override;

    // Stops and joins the resolver thread; once stopped it never starts again. Any thread.
    void stop_resolver();

private:
    using RecordPointer = std::shared_ptr<domain_name_server::SimpleRecord>;

    void run_resolver();
    void resolve_next();
    // The first record, in list order, that needs resolving, moved to the end of the list; or
    // nothing, with the earliest expiry of the fresh ones in `wake_up`.
    RecordPointer choose_record(std::optional<ResolverClock::Time>& wake_up);
    // Waits on the current wake-up event, then replaces it by a fresh one.
    void wait(std::optional<ResolverClock::Time> deadline);
    std::optional<boost::asio::ip::address_v4> resolve(const std::string& name) const;

    const Services services;

    std::atomic<bool> stop{false};
    // Guards the start of the thread against a stop at the same time.
    std::mutex thread_mutex;
    bool resolver_started = false;
    std::optional<std::thread> resolver_thread;

    std::mutex wake_up_mutex;
    std::shared_ptr<Event> wake_up_event;

    std::mutex list_mutex;
    // Served in turn: the examined record moves to the end.
    std::list<std::weak_ptr<domain_name_server::SimpleRecord>> simple_records;

    std::mutex template_mutex;
    DomainTemplateTree<domain_name_server::SniffedRecord> templates;
};

// The first IPv4 address the system resolver gives for the name; nothing on any failure.
[[nodiscard]] std::optional<boost::asio::ip::address_v4> resolve_ipv4(const std::string& name);

// Sends the text as the named event to the remote diagnostics link. Null is taken as empty.
void send_diagnostic_text(const char* tag, const char* text);

} // namespace quorvel

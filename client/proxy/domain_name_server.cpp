#include "client/proxy/domain_name_server.h"

#include "client/app/log.h"
#include "client/diagnostics/diagnostics.h"
#include "client/proxy/dns_answer.h"
#include "client/proxy/dns_cache_flush.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace quorvel {

using domain_name_server::SimpleRecord;
using domain_name_server::SniffedRecord;

namespace {

DomainNameServer::Services with_system_services(DomainNameServer::Services services) {
    if (!services.resolve) {
        services.resolve = resolve_ipv4;
    }
    if (!services.clock) {
        services.clock = system_resolver_clock();
    }
    if (!services.flush_dns_cache) {
        services.flush_dns_cache = [] { flush_windows_dns_cache(); };
    }
    return services;
}

std::uint32_t network_order(const boost::asio::ip::address_v4& address) {
    const auto bytes = address.to_bytes();
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

} // namespace

DomainNameServer::DomainNameServer() : DomainNameServer(Services{}) {
}

DomainNameServer::DomainNameServer(Services given)
    : services(with_system_services(std::move(given)))
    , wake_up_event(std::make_shared<Event>()) {
    // Programs then ask again for the names already in the cache, and the sniffer sees the answers.
    services.flush_dns_cache();
}

DomainNameServer::~DomainNameServer() {
    // The thread holds the server, so it has ended here unless the last reference went with it.
    const std::lock_guard lock(thread_mutex);
    if (resolver_thread && resolver_thread->joinable()) {
        if (resolver_thread->get_id() == std::this_thread::get_id()) {
            resolver_thread->detach();
        } else {
            resolver_thread->join();
        }
    }
}

std::shared_ptr<SniffedRecord> DomainNameServer::add_domain_template(const std::string& name) {
    const std::lock_guard lock(template_mutex);
    return templates.insert(name);
}

std::shared_ptr<SimpleRecord> DomainNameServer::add_simple_record(const std::string& name) {
    {
        const std::lock_guard lock(thread_mutex);
        if (!resolver_started) {
            // A stop comes first or finds the thread: the thread never outlives a stop.
            if (!stop) {
                resolver_thread.emplace([self = shared_from_this()] { self->run_resolver(); });
            }
            resolver_started = true;
        }
    }
    auto record = std::make_shared<SimpleRecord>(name);
    {
        const std::lock_guard lock(list_mutex);
        simple_records.push_back(record);
    }
    const std::lock_guard lock(wake_up_mutex);
    wake_up_event->notify();
    return record;
}

std::optional<UdpPacketFilter::Verdict> DomainNameServer::on_inbound_packet(const ProxyConn& connection,
                                                                            std::span<std::uint8_t> payload) {
    if (connection.remote_port != dns_port) {
        return std::nullopt;
    }
    try {
        std::vector<std::shared_ptr<SniffedRecord>> records;
        sniff_dns_answer(
            payload,
            [&](const std::vector<std::string>& question) {
                const std::lock_guard lock(template_mutex);
                records = templates.find(question);
                return !records.empty();
            },
            [&](const std::vector<std::string>& question, const boost::asio::ip::address& address) {
                if (logging_enabled()) {
                    log_debug(std::string(address.is_v4() ? "[DNS] Sniffed IPv4: " : "[DNS] Sniffed IPv6: ") +
                              join_dns_labels(question) + " -> " + address.to_string());
                }
                for (const auto& record : records) {
                    record->add(address);
                }
            });
    } catch (const std::exception& error) {
        // Only memory can run out here; the datagram goes on untouched.
        log_error(std::string("[DNS] Cannot read DNS answer: ") + error.what());
    }
    return std::nullopt;
}

void DomainNameServer::stop_resolver() {
    try {
        if (stop.exchange(true)) {
            return;
        }
        std::optional<std::thread> thread;
        {
            const std::lock_guard lock(thread_mutex);
            thread.swap(resolver_thread);
        }
        if (!thread || !thread->joinable()) {
            return;
        }
        {
            const std::lock_guard lock(wake_up_mutex);
            wake_up_event->notify_all();
        }
        if (thread->get_id() == std::this_thread::get_id()) {
            // Called on the resolver thread itself: it ends by itself at its next pass. Joining
            // oneself is refused anyway; asking the system to try would hide the thread from
            // the thread sanitizer's bookkeeping before the detach.
            thread->detach();
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
        }
        thread->join();
    } catch (const std::exception& error) {
        log_error(std::string("Cannot stop DNS-resolver: ") + error.what());
    }
}

void DomainNameServer::run_resolver() {
    log_debug("DNS-resolver started");
    while (!stop) {
        try {
            resolve_next();
        } catch (const std::exception& error) {
            log_error(std::string("DNS resolver: ") + error.what());
        }
    }
    log_debug("DNS-resolver finished");
}

void DomainNameServer::resolve_next() {
    std::optional<ResolverClock::Time> wake_up;
    const RecordPointer record = choose_record(wake_up);
    if (!record) {
        wait(wake_up);
        return;
    }
    if (const auto address = resolve(record->name())) {
        record->set_resolved(network_order(*address), services.clock->now() + expiry.count());
        if (logging_enabled()) {
            log_debug("[DNS] Resolved: " + record->name() + " -> " + address->to_string());
        }
        return;
    }
    // The record is now at the end of the list: the others are served before it comes again.
    wait(services.clock->now() + retry_delay.count());
}

DomainNameServer::RecordPointer DomainNameServer::choose_record(std::optional<ResolverClock::Time>& wake_up) {
    std::size_t count = 0;
    {
        const std::lock_guard lock(list_mutex);
        count = simple_records.size();
    }
    const ResolverClock::Time now = services.clock->now();
    for (; count > 0; --count) {
        RecordPointer record;
        {
            const std::lock_guard lock(list_mutex);
            if (simple_records.empty()) {
                break;
            }
            record = simple_records.front().lock();
            if (!record) {
                simple_records.pop_front();
                continue;
            }
            simple_records.splice(simple_records.end(), simple_records, simple_records.begin());
        }
        const std::optional<ResolverClock::Time> fresh_until = record->fresh_until(now);
        if (!fresh_until) {
            return record;
        }
        wake_up = wake_up ? std::min(*wake_up, *fresh_until) : *fresh_until;
    }
    return nullptr;
}

void DomainNameServer::wait(std::optional<ResolverClock::Time> deadline) {
    std::shared_ptr<Event> event;
    {
        const std::lock_guard lock(wake_up_mutex);
        event = wake_up_event;
    }
    services.clock->wait(*event, deadline);
    const std::lock_guard lock(wake_up_mutex);
    wake_up_event = std::make_shared<Event>();
}

std::optional<boost::asio::ip::address_v4> DomainNameServer::resolve(const std::string& name) const {
    try {
        return services.resolve(name);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<boost::asio::ip::address_v4> resolve_ipv4(const std::string& name) {
    try {
        boost::asio::io_context context;
        boost::asio::ip::udp::resolver resolver(context);
        const auto results =
            resolver.resolve(boost::asio::ip::udp::v4(), name, "", boost::asio::ip::resolver_base::flags(0));
        if (results.empty()) {
            return std::nullopt;
        }
        const boost::asio::ip::address address = results.begin()->endpoint().address();
        if (!address.is_v4()) {
            return std::nullopt;
        }
        return address.to_v4();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void send_diagnostic_text(const char* tag, const char* text) {
    Diagnostics::sendEvent(tag != nullptr ? tag : "", text != nullptr ? text : "");
}

} // namespace quorvel

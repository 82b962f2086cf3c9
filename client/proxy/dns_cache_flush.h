#pragma once

#include <functional>
#include <string>

namespace quorvel {

// What one call of the system's DNS cache flush came to.
struct DnsCacheFlushResult {
    enum class Status { no_entry_point, flushed, failed };

    Status status = Status::no_entry_point;
    // For a failure: the system's error, by its code or its name.
    std::string error;
};

// The system's DNS cache flush. May throw a standard exception.
using DnsCacheFlushCall = std::function<DnsCacheFlushResult()>;

// FlushCaches of systemd-resolved (org.freedesktop.resolve1) on the system bus when resolved
// runs there; no entry point when there is no system bus or no resolved on it. Never starts
// resolved by bus activation.
[[nodiscard]] DnsCacheFlushResult flush_resolved_caches();

// Empties the system's DNS cache through `call`, so that programs ask again for the names the
// DNS sniffer watches, and logs how that went. Never fails and never throws.
void flush_windows_dns_cache(const DnsCacheFlushCall& call) noexcept;
// The same through flush_resolved_caches.
void flush_windows_dns_cache() noexcept;

} // namespace quorvel

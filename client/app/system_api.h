#pragma once

#include <functional>
#include <mutex>

namespace quorvel {

// System entry points the program does not link but looks up at run time, in modules that are
// already loaded. Each is null when its module is not loaded or does not export it; users test
// the pointer and cast it to the signature they call. Off Windows all of them are null.
struct SystemApi {
    using EntryPoint = void (*)();

    EntryPoint set_process_information = nullptr;     // "kernel32" SetProcessInformation
    EntryPoint nt_query_system_information = nullptr; // "ntdll" NtQuerySystemInformation
    EntryPoint nt_query_timer_resolution = nullptr;   // "ntdll" NtQueryTimerResolution
    EntryPoint nt_set_timer_resolution = nullptr;     // "ntdll" NtSetTimerResolution
    EntryPoint dns_flush_resolver_cache = nullptr;    // "dnsapi" DnsFlushResolverCache
    EntryPoint nsi_set_all_parameters = nullptr;      // "nsi" NsiSetAllParameters
    EntryPoint nt_set_system_information = nullptr;   // "ntdll" NtSetSystemInformation
};

// Looks the entry points up once, on first use, from any number of threads, and hands out the
// same addresses afterwards.
class SystemApiResolver {
public:
    // Gives an entry point's address in an already loaded module, or null; never loads one.
    using Lookup = std::function<void*(const char* module, const char* name)>;

    explicit SystemApiResolver(Lookup lookup);
    // Clears the record, then fills it.
    void get(SystemApi& api);

private:
    Lookup lookup;
    std::once_flag once;
    SystemApi resolved;
};

// The process's entry points.
void get_system_api(SystemApi& api);

} // namespace quorvel

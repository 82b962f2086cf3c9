#include "client/app/system_api.h"

#include "platform/loaded_symbols.h"

namespace quorvel {

SystemApiResolver::SystemApiResolver(Lookup look_up) : lookup(std::move(look_up)) {
}

void SystemApiResolver::get(SystemApi& api) {
    api = {};
    std::call_once(once, [this] {
        const auto find = [this](const char* module, const char* name) {
            return reinterpret_cast<SystemApi::EntryPoint>(lookup(module, name));
        };
        resolved.set_process_information = find("kernel32", "SetProcessInformation");
        resolved.nt_query_system_information = find("ntdll", "NtQuerySystemInformation");
        resolved.nt_set_system_information = find("ntdll", "NtSetSystemInformation");
        resolved.nt_query_timer_resolution = find("ntdll", "NtQueryTimerResolution");
        resolved.nt_set_timer_resolution = find("ntdll", "NtSetTimerResolution");
        resolved.dns_flush_resolver_cache = find("dnsapi", "DnsFlushResolverCache");
        resolved.nsi_set_all_parameters = find("nsi", "NsiSetAllParameters");
    });
    api = resolved;
}

void get_system_api(SystemApi& api) {
    static SystemApiResolver resolver(platform::find_loaded_symbol);
    resolver.get(api);
}

} // namespace quorvel

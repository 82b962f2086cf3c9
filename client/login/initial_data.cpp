#include "client/login/initial_data.h"

#include "libquorvel/api/start_records.h"
#include "libquorvel/networkmap/server_info.h"

#include <algorithm>

namespace quorvel {
namespace {

QString utf8_text(const char* text, std::uint64_t length) {
    return text != nullptr ? QString::fromUtf8(text, static_cast<qsizetype>(length)) : QString();
}

std::string byte_text(const char* text, std::uint64_t length) {
    return text != nullptr ? std::string(text, length) : std::string();
}

// The library fills the code of a server without a country with zero bytes.
std::string country_code_text(const char* text, std::uint64_t length) {
    std::string code = byte_text(text, length);
    code.erase(std::find(code.begin(), code.end(), '\0'), code.end());
    return code;
}

} // namespace

InitialData::BridgeServerEntry to_bridge_server_entry(const libquorvel::BridgeServerInfo& info) {
    InitialData::BridgeServerEntry entry;
    entry.id = info.id;
    entry.name = utf8_text(info.name, info.name_length);
    entry.ipv4 = info.ipv4_slot;
    entry.ipv6 = info.ipv6_slot;
    entry.tcp_port = info.tcp_port;
    entry.udp_port = info.udp_port;
    entry.country_code = country_code_text(info.country_code, info.country_code_length);
    entry.continent = info.continent;
    return entry;
}

InitialData::FinalServerEntry to_final_server_entry(const libquorvel::FinalServerInfo& info) {
    InitialData::FinalServerEntry entry;
    entry.id = info.id;
    entry.name = utf8_text(info.name, info.name_length);
    entry.alias = byte_text(info.alias, info.alias_length);
    entry.group_alias = byte_text(info.group_alias, info.group_alias_length);
    entry.country_code = country_code_text(info.country_code, info.country_code_length);
    entry.continent = info.continent;
    entry.can_proxify_ipv6 = info.can_proxify_ipv6 != 0;
    return entry;
}

InitialData::CityEntry to_city_entry(const libquorvel::CityInfo& info) {
    return {static_cast<std::uint32_t>(info.id), utf8_text(info.name, info.name_length),
            QString::fromStdString(country_code_text(info.country_code, info.country_code_length)),
            info.continent};
}

void register_initial_data_metatypes() {
    qRegisterMetaType<InitialData>("InitialData");
    qRegisterMetaType<QSharedPointer<InitialData>>("QSharedPointer<InitialData>");
}

} // namespace quorvel

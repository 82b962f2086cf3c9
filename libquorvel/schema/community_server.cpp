#include "libquorvel/schema/community_server.h"

#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <boost/numeric/conversion/cast.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace libquorvel {
namespace {

template <typename Image>
std::optional<RemoteImage> copy_image(bool present, const Image& image) {
    if (!present) {
        return std::nullopt;
    }
    return RemoteImage{image.url(), image.md5()};
}

} // namespace

CommunityServer::CommunityServer(const Quorvel_WebService_Protocol_L2::CommunityServer* message,
                                 const NetworkMap* network_map) {
    if (message == nullptr || network_map == nullptr) {
        throw std::logic_error("Envronment to construct community server is not defined");
    }
    if (!message->has_id()) {
        throw std::runtime_error("ID is not specified");
    }
    try {
        id = CommunityServerID(boost::numeric_cast<std::uint32_t>(message->id()));
    } catch (const boost::numeric::bad_numeric_cast& e) {
        throw std::runtime_error(e.what());
    }
    if (!message->has_original_app_id()) {
        throw std::runtime_error("Original app ID is not specified");
    }
    original_app_id = AppID(static_cast<std::uint32_t>(message->original_app_id()));
    status = static_cast<Status>(message->status());

    append_found(
        servers.final_servers, message->allowed_fs_ids(),
        [&](std::int32_t fs) { return network_map->find_fs(FinalServerID(fs)); }, [](std::int32_t) {});
    if (servers.final_servers.empty() && status == online) {
        log_warning("[CommunityServer #{}] There are no allowed final servers", id.value);
    }
    append_found(
        servers.datacenters, message->datacenter_ids(),
        [&](std::uint32_t dc) {
            return find_record(network_map->datacenters, DatacenterID(static_cast<std::int32_t>(dc)));
        },
        [&](std::uint32_t dc) {
            log_error("[CommunityServer #{}] Datacenter #{} was not found", id.value, dc);
        });
    append_found(
        servers.ip_groups, message->ip_group_ids(),
        [&](std::uint32_t group) { return find_record(network_map->ip_groups, IpGroupID(group)); },
        [&](std::uint32_t group) {
            log_error("[CommunityServer #{}] IpGroup #{} was not found", id.value, group);
        });

    proxy_rules = message->proxy_rules();
    name = message->name();
    description = message->description();
    game_name = message->game_name();
    if (message->has_created_at_timestamp()) {
        created_at_timestamp = message->created_at_timestamp();
    }
    thumb = copy_image(message->has_thumb(), message->thumb());
    partner_name = message->partner_name();
    partner_logo = copy_image(message->has_partner_logo(), message->partner_logo());
    partner_home_url = message->partner_home_url();
    ipv4 = message->ipv4();
    try {
        port = boost::numeric_cast<std::uint16_t>(message->port());
    } catch (const boost::numeric::bad_numeric_cast& e) {
        throw std::runtime_error(fmt::format("Invalid port: {}", e.what()));
    }
    protocol = static_cast<std::uint8_t>(message->protocol());
    genre_names.assign(message->genre_names().begin(), message->genre_names().end());
}

} // namespace libquorvel

// The route queries of the network map: its records and remote pings handed to
// the route choice.
#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/final_server_choice.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"
#include "libquorvel/networkmap/route_selection.h"
#include "libquorvel/networkmap/spare_route.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/server_lists.h"

namespace libquorvel {

// Reduces either kind of target to one application id, then gives select_initial_routes a view of
// the map. A community server stands for its original_app_id, so both that server and that
// application must be known. Each error return comes before out is touched.
Error NetworkMap::get_best_initial_routes(
    const std::variant<AppID, CommunityServerID> &target, FinalServerID fs,
    Port port, GetBestInitialRoutesFlags flags, std::size_t count,
    InitialRoutesByInterface &out) const {
  AppID app_id;
  if (const auto *id = std::get_if<AppID>(&target)) {
    app_id = *id;
  } else if (const auto *server_id = std::get_if<CommunityServerID>(&target)) {
    const auto server = find_record(community_servers, *server_id);
    if (!server) {
      return make_error("Community server #{} not found", server_id->value);
    }
    app_id = server->original_app_id;
    log_debug("Community server #{} points to application #{}",
              server_id->value, app_id.value);
  } else {
    return Error("ID of app or community server must be defined");
  }
  // The strong reference is held until return because the application list and the settings are
  // both read through the session.
  const auto session = api.lock();
  if (!session) {
    return Error("Pointer to the API is undefined or expired.");
  }
  const auto apps = session->get_nullable_apps();
  if (!apps) {
    return Error("Applications have not been loaded");
  }
  const auto app = find_record(*apps, app_id);
  if (!app) {
    return make_error("Application #{} not found", app_id.value);
  }
  // The raw setting, not the probes' resolved one: automatic keeps the IPv6
  // preference.
  const auto user_protocol = LowerPingProtocols::m_user_protocols.load();
  // With the user at automatic and the remote value at ipv4_only, the request carries ipv4_only.
  // With both at automatic it carries automatic, where effective() would answer ipv4_and_ipv6.
  const auto lower_protocol =
      user_protocol != LowerPingProtocols::automatic
          ? user_protocol
          : LowerPingProtocols::m_remote_protocols.load();
  const InitialRoutesRequest request{
      *app,
      fs,
      port,
      flags,
      session->get_settings().multibridge_routes.load(),
      lower_protocol,
      count};
  // RouteSources gets a bare pointer, so this local copy keeps the tables alive for the whole
  // selection even if apply_remote_pings installs new ones meanwhile.
  const auto pings = remote_pings;
  const auto nics = interfaces.read();
  return select_initial_routes(RouteSources{bridges, pings.get(), *nics},
                               request, out);
}

// Needs no API session, since the caller passes the application itself. A null community_server is
// not an error: it becomes a null server list in the request. The return code is that of
// choose_final_server.
std::int32_t
NetworkMap::get_best_fs(const App &app, const CommunityServer *community_server,
                        const RegionID *region, const Continents *continents,
                        const QUORVEL_HOST_ADDRESS &destination, Port port,
                        std::size_t connection, FinalServerID *out_fs,
                        bool *out_registered) const {
  const FinalServerRequest request{
      app,
      community_server != nullptr ? &community_server->servers : nullptr,
      region,
      continents,
      destination,
      port,
      connection};
  const auto pings = remote_pings;
  const auto nics = interfaces.read();
  return choose_final_server(RouteSources{bridges, pings.get(), *nics}, request,
                             out_fs, out_registered);
}

std::int32_t NetworkMap::get_best_spare_route(
    const App *app, FinalServerID fs, const BridgeServerID *excluded,
    std::size_t excluded_count, bool allow_expensive,
    const std::shared_ptr<NetworkInterface> &network_interface,
    Route *route) const {
  if (route == nullptr) {
    return not_found;
  }
  // A null excluded gives an empty span whatever excluded_count says, so (nullptr, 3) excludes
  // nothing instead of reading three ids through a null pointer.
  const SpareRouteRequest request{app, fs,
                                  excluded != nullptr
                                      ? std::span(excluded, excluded_count)
                                      : std::span<const BridgeServerID>(),
                                  allow_expensive, network_interface.get()};
  const auto pings = remote_pings;
  // The interface source is left empty here, as the caller's interface travels in the request.
  return choose_spare_route(RouteSources{bridges, pings.get(), {}}, request,
                            *route);
}

} // namespace libquorvel

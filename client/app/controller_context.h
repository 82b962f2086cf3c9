#pragma once

#include "client/app/step_timer.h"

#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace quorvel {

struct Account;
class App;
class ClientBase;
class CommunityServer;
struct Datacenter;
class DiskStorage;
class NetworkMap;
class NetworkMapController;
class Pinger;
class PingTask;

// A city of the login's city table as the views show it.
struct CityRecord {
    QString name;
    QString country;
    // One continent bit.
    std::uint8_t continent = 0;
};

// A row of the game page's list of network interfaces, as the route diagram picks its routes.
struct NetworkInterfaceRow {
    enum class Kind : std::uint8_t {
        no_list,
        no_row,
        // The routes of every interface.
        all,
        // An interface that no longer exists.
        gone,
        interface,
    };
    Kind kind = Kind::no_list;
    libquorvel::NetworkInterfaceID id{};
};

// Where the IPv6 availability test connects, and how long it waits for an answer.
struct Ipv6TestTarget {
    QString host;
    std::uint16_t port = 80;
    std::chrono::milliseconds timeout{3000};
};

// What a view controller reaches of the rest of the client. The application's context reaches
// the application object at each call, so that a controller created before a login sees that
// login's apps; a test gives its own stand-ins instead and needs no login.
struct ControllerContext {
    // The app of the current apps registry with the id; null without a registry or app.
    std::function<App*(std::int32_t)> find_app;
    // Whether the login's apps registry exists (it does from the login's network map until
    // logout).
    std::function<bool()> apps_ready;
    std::function<std::optional<CityRecord>(std::int32_t)> find_city;
    // The logged-in account; null while nobody is logged in.
    std::function<std::shared_ptr<const Account>()> account;
    // The settings database; null when there is none.
    std::function<DiskStorage*()> storage;
    // A pinger for the datacenter's ping method, a child of `parent`; null for a method that
    // cannot be pinged.
    std::function<Pinger*(const Datacenter&, QObject* parent)> make_pinger;
    StepTimerFactory make_timer = make_qt_step_timer;
    // The client network map of the current login; null before it is built and after logout.
    std::function<std::shared_ptr<const NetworkMap>()> network_map;
    // The app's estimated ping to the final server over its best routes; none when a leg is
    // unknown. Blocks while the routing library answers; any thread.
    std::function<std::optional<std::int32_t>(const NetworkMap&, const App&, libquorvel::FinalServerID)>
        estimate_fs_ping;
    // Runs `handler` on the GUI thread after every completed logout, for as long as `receiver`
    // exists.
    std::function<void(QObject* receiver, std::function<void()> handler)> on_logged_out;
    // The process-wide network map controller; null while none exists.
    std::function<NetworkMapController*()> network_map_controller;
    // Any community server of the login; null without a registry or server.
    std::function<std::shared_ptr<CommunityServer>(std::uint32_t)> find_community_server;
    // Records the app among the recently used ones.
    std::function<void(App*)> add_recent_app;
    std::function<bool()> proxy_running;
    // Whether the in-game overlay is offered for the app; none is while this is empty.
    std::function<bool(const App&)> overlay_supports_app;
    // Whether several Internet connections carry the routes, and the game page's row of them.
    std::function<bool()> multi_internet_enabled;
    std::function<NetworkInterfaceRow(int)> network_interface_row;
    // The routing library's session of the current login; null before login and after logout.
    std::function<std::shared_ptr<ClientBase>()> client_base;
    // Starts a prepared route-ping task and answers whether it began; PingTask::start when empty.
    std::function<bool(PingTask&)> start_ping_task;
    // The clock that request throttles measure with.
    std::function<std::chrono::steady_clock::time_point()> steady_now = [] {
        return std::chrono::steady_clock::now();
    };
    // A pinger for one community server, a child of `parent`; ICMP when empty.
    std::function<Pinger*(QObject* parent)> make_community_server_pinger;
    // The IPv6 availability test's endpoint; with none the test has nowhere to go and fails.
    std::function<Ipv6TestTarget()> ipv6_test_target;
};

// The context of the running application.
[[nodiscard]] ControllerContext application_context();

} // namespace quorvel

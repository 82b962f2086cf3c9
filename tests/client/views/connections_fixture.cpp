/*
 * Sets up real model objects (a client base, a server map, apps, connections and sockets) that
 * view tests script by id. Connections are kept in a map and announced to the connections model;
 * routes are kept in a list, where the index is the key handed back to the test, and announced to
 * the watched details objects. The models read this state through callbacks that capture the
 * fixture, so it must outlive them. A details object created by a view finds the fixture through a
 * static pointer, so the fixture has to be constructed first.
 */
#include "connections_fixture.h"

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/connections_model.h"
#include "client/ping/rtt_samples_generator.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace quorvel::testing {

namespace {

// The ids are relied on further down: add() falls back to final server 3 and addRoute() to bridge
// 21, so both must stay in these lists.
std::shared_ptr<const NetworkMap> final_servers() {
    struct Server {
        std::uint32_t id;
        const char* name;
        const char* country;
    };
    // 9 has a country code without a flag picture.
    constexpr Server servers[] = {
        {3, "Amsterdam 1", "NL"}, {4, "Frankfurt 1", "DE"}, {5, "Ashburn 2", "US"}, {9, "Atlantis 1", "QQ"}};
    InitialData data;
    constexpr Server bridges[] = {
        {21, "Loopback A", "DE"}, {22, "Loopback B", "NL"}, {23, "Warsaw Relay 3", "PL"}};
    for (const Server& bridge : bridges) {
        InitialData::BridgeServerEntry entry;
        entry.id = bridge.id;
        entry.name = QString::fromLatin1(bridge.name);
        entry.country_code = bridge.country;
        entry.continent = 4;
        // A relay needs an address: 127.0.0.<id>, in host order.
        entry.ipv4.version = 4;
        // Bridge 21 gives 0x7F000015, which is 127.0.0.21. The id fills only the last octet as
        // long as it is at most 255.
        const std::uint32_t address = 0x7F000000U | bridge.id;
        std::memcpy(entry.ipv4.address, &address, sizeof(address));
        data.bridge_servers.append(entry);
    }
    for (const Server& server : servers) {
        InitialData::FinalServerEntry entry;
        entry.id = server.id;
        entry.name = QString::fromLatin1(server.name);
        entry.alias = "fs" + std::to_string(server.id);
        entry.country_code = server.country;
        entry.continent = 4;
        data.final_servers.append(entry);
    }
    // Filled while still mutable; the return type then hands it on as read-only.
    auto registry = std::make_shared<NetworkMap>(nullptr);
    registry->init(data);
    return registry;
}

} // namespace

ConnectionsFixture::ConnectionsFixture() : map(final_servers()) {
    current = this;
    const auto options = client_test::command_line();
    client = std::make_shared<ClientBase>();
    if (!client->init(*options)) {
        throw std::runtime_error("The client base of the view tests did not start");
    }
    // The callbacks read the fixture's members when called, so an app added later is found without
    // telling the model.
    ConnectionsModel::Sources sources;
    sources.client_base = [this] { return client; };
    sources.network_map = [this] { return map; };
    sources.find_app = [this](std::uint32_t id) -> std::optional<App*> {
        const auto found = apps.find(id);
        // Both branches are an App*, so an unknown id yields an optional that holds a null
        // pointer, not an empty optional.
        return found != apps.end() ? found->second.get() : nullptr;
    };
    // The views' tests ask for no rating.
    sources.dont_show_csat = [] { return true; };
    connections = std::make_unique<ConnectionsModel>(nullptr, std::move(sources));
}

// The model goes first because its callbacks reach into the client, the map and the apps. The
// connections are let go next, and the client is joined after both.
ConnectionsFixture::~ConnectionsFixture() {
    current = nullptr;
    connections.reset();
    live.clear();
    client->join();
}

// The first call for an id creates the app; later calls return the same object and ignore the
// name. The session callback does nothing, so test apps save no session through it.
App* ConnectionsFixture::app(const QString& name, std::uint32_t id) {
    auto& slot = apps[id];
    if (!slot) {
        App::Services services;
        services.save_last_session = [](const LastSessionRecord&) {};
        auto definition = apps_test::definition(id);
        definition.name = name;
        slot = std::make_unique<App>(definition, nullptr, std::nullopt, std::move(services));
    }
    return slot.get();
}

int ConnectionsFixture::add(const QVariantMap& wanted) {
    // Without an "appId", the name's hash gives an id from 1000 to 100999, which keeps clear of
    // small ids a test picks itself.
    const QString name = wanted.value(QStringLiteral("app"), QStringLiteral("Game")).toString();
    // Names told apart by their text: the same name is the same app.
    const auto app_id = wanted.contains(QStringLiteral("appId"))
                            ? wanted.value(QStringLiteral("appId")).toUInt()
                            : 1000 + static_cast<std::uint32_t>(qHash(name) % 100000);
    const int id = wanted.value(QStringLiteral("id"), next_id).toInt();
    // Keeps automatic ids ahead of those used so far. With next_id at 1, adding id 5 makes the
    // next one 6; adding id 2 after that makes it 7.
    next_id = std::max(next_id, id) + 1;

    auto args = apps_test::udp_args();
    args.target = libquorvel::AppID(app_id);
    if (wanted.value(QStringLiteral("tcp")).toBool()) {
        args.protocol = libquorvel::connection_protocol_tcp;
    }
    // Throws if the text is not an IPv4 or IPv6 address. The parsed address also decides the IPv6
    // argument of the connection below.
    const auto remote = boost::asio::ip::make_address(
        wanted.value(QStringLiteral("remote"), QStringLiteral("45.10.20.30")).toString().toStdString());
    // The relay pool is built with the connection's id; addRoute() later asks this pool for the id
    // it gives a socket.
    auto connection = std::make_shared<Connection>(
        args,
        std::make_shared<proxy_test::InertRelayPool>(static_cast<std::uint32_t>(id), RelayPool::Uuid{},
                                                     wanted.value(QStringLiteral("finalServer"), 3).toUInt()),
        app(name, app_id), nullptr, remote.is_v6(), false, std::nullopt);
    connection->conn.remote_address = remote;
    connection->conn.remote_port =
        static_cast<std::uint16_t>(wanted.value(QStringLiteral("port"), 7000).toUInt());
    connection->upstream_bytes = wanted.value(QStringLiteral("sent")).toULongLong();
    connection->downstream_bytes = wanted.value(QStringLiteral("received")).toULongLong();
    // Tested by presence, not value, so a ping of 0 is a sample and a missing one leaves the
    // connection without any.
    if (wanted.contains(QStringLiteral("ping"))) {
        connection->add_rtt_sample(wanted.value(QStringLiteral("ping")).toInt());
    }
    // Stored before it is announced, so a lookup by id already succeeds while the model reacts.
    // Traffic and ping are set by then, too, so the first refresh sees them.
    live[id] = connection;
    connections->onConnectionCreated(connection);
    connections->refreshStatistics();
    return id;
}

void ConnectionsFixture::close(int id) {
    const auto found = live.find(id);
    if (found == live.end()) {
        return;
    }
    // A copy, because erasing the entry invalidates the iterator and may drop the last other
    // owner. When the model hears of the closing, the id no longer resolves.
    const auto connection = found->second;
    live.erase(found);
    connections->onConnectionClosed(connection);
}

// Starts ids again at 1 and route keys at 0, so values a test kept from before must not be reused.
// The apps stay, and a name seen earlier gets its old app back.
void ConnectionsFixture::closeAll() {
    connections->clear();
    live.clear();
    sockets.clear();
    library_sockets.clear();
    next_id = 1;
}

// The values replace the totals, they are not added to them. An unknown or closed id is ignored.
void ConnectionsFixture::setTraffic(int id, std::uint64_t sent, std::uint64_t received) {
    const auto found = live.find(id);
    if (found == live.end()) {
        return;
    }
    found->second->upstream_bytes = sent;
    found->second->downstream_bytes = received;
    connections->refreshStatistics();
}

// Unlike setTraffic(), this does not refresh the model's statistics.
void ConnectionsFixture::addPing(int id, int milliseconds) {
    if (const auto found = live.find(id); found != live.end()) {
        found->second->add_rtt_sample(milliseconds);
    }
}

ConnectionsFixture* ConnectionsFixture::current = nullptr;

ConnectionDetails::Sources ConnectionsFixture::detailsSources() {
    ConnectionDetails::Sources sources;
    sources.find_connection = [this](int id) -> std::shared_ptr<Connection> {
        const auto found = live.find(id);
        return found != live.end() ? found->second : nullptr;
    };
    // Closed sockets are filtered out here instead of being removed from the list, since removal
    // would shift the keys of later routes.
    sources.bridge_pool_sockets = [this](int id) {
        std::vector<std::shared_ptr<Socket>> of_connection;
        for (const auto& [owner, socket] : sockets) {
            if (owner == id && !socket->closed) {
                of_connection.push_back(socket);
            }
        }
        return of_connection;
    };
    sources.network_map = [this] { return map; };
    sources.client_base = [this] { return client; };
    // Passing 11 or 12 as "interface" to addRoute() gives a route with a name to show; other ids
    // have an empty one.
    sources.interface_name = [](int id) {
        return id == 11 ? QStringLiteral("Ethernet") : id == 12 ? QStringLiteral("Wi-Fi") : QString();
    };
    return sources;
}

// Returns the route's key for closeRoute() and addRouteSample(), 0 for the first route, or -1 if
// the connection is not live.
int ConnectionsFixture::addRoute(int connectionId, const QVariantMap& wanted) {
    const auto found = live.find(connectionId);
    if (found == live.end()) {
        return -1;
    }
    std::shared_ptr<const libquorvel::NetworkInterface> bound;
    // A missing "interface" converts to 0, which leaves the route bound to no interface.
    if (const int interface_id = wanted.value(QStringLiteral("interface")).toInt(); interface_id != 0) {
        auto network_interface = std::make_shared<libquorvel::NetworkInterface>();
        network_interface->id = libquorvel::NetworkInterfaceID(interface_id);
        bound = network_interface;
    }
    const bool tcp = wanted.value(QStringLiteral("tcp")).toBool();
    libquorvel::Route route{};
    route.first_bridge = libquorvel::BridgeServerID(wanted.value(QStringLiteral("bridge"), 21).toInt());
    auto library_socket = std::make_shared<libquorvel::BridgePoolSocket>(
        socket_context, libquorvel::BridgePoolID(found->second->bridge_pool->id()),
        tcp ? libquorvel::BridgeProtocol::tcp : libquorvel::BridgeProtocol::udp, route, bound);
    library_sockets.push_back(library_socket);
    libquorvel::BridgePoolSocketStartupInfo info;
    info.socket = library_socket;
    info.protocol = tcp ? 2 : 4;
    info.ip_version = wanted.value(QStringLiteral("ipv6")).toBool() ? 6 : 4;
    info.route = route;
    info.creation_time = std::chrono::steady_clock::now();
    auto socket = std::make_shared<Socket>(info);
    // Gives the route a series of its own, which addRouteSample() needs to place a sample at a
    // chosen time.
    socket->rtt_series = new RTT_SamplesGenerator(&series_owner, 0, true);
    // Listed before the details objects are told, so one that asks for its sockets in response
    // already finds this one. All watched objects are told, whichever connection they show.
    sockets.emplace_back(connectionId, socket);
    for (const auto& details : details_objects) {
        if (details) {
            details->onSocketCreated(socket);
        }
    }
    return static_cast<int>(sockets.size()) - 1;
}

void ConnectionsFixture::closeRoute(int key) {
    if (key < 0 || key >= static_cast<int>(sockets.size())) {
        return;
    }
    const auto socket = sockets[static_cast<std::size_t>(key)].second;
    // Set before the announcement, so a details object that asks again no longer gets this socket.
    // The entry stays in the list and other keys keep their meaning.
    socket->closed = true;
    for (const auto& details : details_objects) {
        if (details) {
            details->onSocketClosed(socket);
        }
    }
}

void ConnectionsFixture::addRouteSample(int key, int milliseconds, double msecsSinceEpoch) {
    if (key < 0 || key >= static_cast<int>(sockets.size())) {
        return;
    }
    Socket& socket = *sockets[static_cast<std::size_t>(key)].second;
    // Limits the value to what 16 bits hold instead of letting it wrap: 70000 becomes 65535 and -5
    // becomes 0.
    const auto value = static_cast<std::uint16_t>(std::clamp(milliseconds, 0, 0xFFFF));
    // Without a positive time the sample goes through the socket's own call; with one it is
    // written straight into the series at that moment.
    if (msecsSinceEpoch <= 0 || !socket.rtt_series) {
        socket.addRttSample(value);
        return;
    }
    // The cast drops fractions of a millisecond, so 1500.9 becomes 1500.
    const std::chrono::milliseconds since_epoch{static_cast<std::int64_t>(msecsSinceEpoch)};
    std::optional<RTT_Sample::time_point> time =
        RTT_Sample::time_point(std::chrono::duration_cast<RTT_Sample::ticks>(since_epoch));
    socket.rtt_series->samples().addSample(value, time);
}

void ConnectionsFixture::refreshDetails() {
    for (const auto& details : details_objects) {
        if (details) {
            // Called by name through Qt's meta-object system, so renaming the method still
            // compiles and only fails when the tests run.
            QMetaObject::invokeMethod(details, "refresh");
        }
    }
}

// Dereferences the current fixture while the base is being built, so a fixture must be alive.
// Registering with watch() is what brings it the route announcements.
ScriptedConnectionDetails::ScriptedConnectionDetails(QObject* parent)
    : ConnectionDetails(parent, ConnectionsFixture::current->detailsSources()) {
    ConnectionsFixture::current->watch(this);
}

// Claims multi-internet use for each valid row, whatever the source model says, and passes other
// roles through.
QVariant MultiInternetConnections::data(const QModelIndex& index, int role) const {
    if (role == ConnectionsModel::UsesMultiInternet && index.isValid()) {
        return true;
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace quorvel::testing

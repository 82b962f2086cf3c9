#include "connections_fixture.h"

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/connections_model.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <boost/asio/ip/address.hpp>

#include <stdexcept>

namespace quorvel::testing {

namespace {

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
    for (const Server& server : servers) {
        InitialData::FinalServerEntry entry;
        entry.id = server.id;
        entry.name = QString::fromLatin1(server.name);
        entry.alias = "fs" + std::to_string(server.id);
        entry.country_code = server.country;
        entry.continent = 4;
        data.final_servers.append(entry);
    }
    auto registry = std::make_shared<NetworkMap>(nullptr);
    registry->init(data);
    return registry;
}

} // namespace

ConnectionsFixture::ConnectionsFixture() : map(final_servers()) {
    const auto options = client_test::command_line();
    client = std::make_shared<ClientBase>();
    if (!client->init(*options)) {
        throw std::runtime_error("The client base of the view tests did not start");
    }
    ConnectionsModel::Sources sources;
    sources.client_base = [this] { return client; };
    sources.network_map = [this] { return map; };
    sources.find_app = [this](std::uint32_t id) -> std::optional<App*> {
        const auto found = apps.find(id);
        return found != apps.end() ? found->second.get() : nullptr;
    };
    // The views' tests ask for no rating.
    sources.dont_show_csat = [] { return true; };
    connections = std::make_unique<ConnectionsModel>(nullptr, std::move(sources));
}

ConnectionsFixture::~ConnectionsFixture() {
    connections.reset();
    live.clear();
    client->join();
}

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

int ConnectionsFixture::add(const QVariantMap& spec) {
    const QString name = spec.value(QStringLiteral("app"), QStringLiteral("Game")).toString();
    // Names told apart by their text: the same name is the same app.
    const auto app_id = spec.contains(QStringLiteral("appId"))
                            ? spec.value(QStringLiteral("appId")).toUInt()
                            : 1000 + static_cast<std::uint32_t>(qHash(name) % 100000);
    const int id = spec.value(QStringLiteral("id"), next_id).toInt();
    next_id = std::max(next_id, id) + 1;

    auto args = apps_test::udp_args();
    args.target = libquorvel::AppID(app_id);
    if (spec.value(QStringLiteral("tcp")).toBool()) {
        args.protocol = libquorvel::connection_protocol_tcp;
    }
    const auto remote = boost::asio::ip::make_address(
        spec.value(QStringLiteral("remote"), QStringLiteral("45.10.20.30")).toString().toStdString());
    auto connection = std::make_shared<Connection>(
        args,
        std::make_shared<proxy_test::InertRelayPool>(static_cast<std::uint32_t>(id), RelayPool::Uuid{},
                                                     spec.value(QStringLiteral("finalServer"), 3).toUInt()),
        app(name, app_id), nullptr, remote.is_v6(), false, std::nullopt);
    connection->conn.remote_address = remote;
    connection->conn.remote_port =
        static_cast<std::uint16_t>(spec.value(QStringLiteral("port"), 7000).toUInt());
    connection->upstream_bytes = spec.value(QStringLiteral("sent")).toULongLong();
    connection->downstream_bytes = spec.value(QStringLiteral("received")).toULongLong();
    if (spec.contains(QStringLiteral("ping"))) {
        connection->add_rtt_sample(spec.value(QStringLiteral("ping")).toInt());
    }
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
    const auto connection = found->second;
    live.erase(found);
    connections->onConnectionClosed(connection);
}

void ConnectionsFixture::closeAll() {
    connections->clear();
    live.clear();
}

void ConnectionsFixture::setTraffic(int id, std::uint64_t sent, std::uint64_t received) {
    const auto found = live.find(id);
    if (found == live.end()) {
        return;
    }
    found->second->upstream_bytes = sent;
    found->second->downstream_bytes = received;
    connections->refreshStatistics();
}

QVariant MultiInternetConnections::data(const QModelIndex& index, int role) const {
    if (role == ConnectionsModel::UsesMultiInternet && index.isValid()) {
        return true;
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace quorvel::testing

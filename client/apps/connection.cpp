#include "client/apps/connection.h"

#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "libquorvel/api/api.h"

#include <boost/asio/ip/address_v4.hpp>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorvel {

namespace {

const RelayPool& checked(const std::shared_ptr<RelayPool>& pool) {
    if (!pool) {
        throw std::invalid_argument("A connection needs a relay pool");
    }
    return *pool;
}

std::uint32_t community_server_of(const libquorvel::CreateConnectionArgs& args) noexcept {
    const auto* community_server = std::get_if<libquorvel::CommunityServerID>(&args.target);
    return community_server ? community_server->value : 0;
}

bool multi_internet_now() noexcept {
    const QuorvelApp* application = QuorvelApp::instance();
    return application && application->multiInternetEnabled();
}

} // namespace

QString uuid_text(const RelayPool::Uuid& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(36);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (k == 4 || k == 6 || k == 8 || k == 10) {
            text.append(QLatin1Char('-'));
        }
        text.append(QLatin1Char(digits[bytes[k] >> 4]));
        text.append(QLatin1Char(digits[bytes[k] & 0x0f]));
    }
    return text;
}

std::uint32_t fs_selection_mode_of(const libquorvel::CreateConnectionArgs& args) noexcept {
    return std::visit(
        [](const auto& choice) -> std::uint32_t {
            using Choice = std::decay_t<decltype(choice)>;
            if constexpr (std::is_same_v<Choice, libquorvel::FinalServerID>) {
                return 1;
            } else if constexpr (std::is_same_v<Choice, libquorvel::RegionID>) {
                return 4;
            } else if constexpr (std::is_same_v<Choice, libquorvel::Continents>) {
                return 3;
            } else {
                return 2;
            }
        },
        args.fs_choice);
}

Connection::Connection(const libquorvel::CreateConnectionArgs& args, std::shared_ptr<RelayPool> pool,
                       App* app, std::shared_ptr<ProxyConnOwner> owner, bool remote_is_ipv6,
                       bool launcher_rule, std::optional<std::chrono::duration<std::int64_t>> log_duration)
    : app(app)
    , id(checked(pool).id())
    , bridge_pool(std::move(pool))
    , uuid(uuid_text(bridge_pool->uuid()))
    , protocol(args.protocol)
    , owner(std::move(owner))
    , created_at(std::chrono::steady_clock::now())
    , remote_is_ipv6(remote_is_ipv6)
    , launcher_rule(launcher_rule)
    , log_duration(log_duration)
    , fs_id(bridge_pool->final_server_id())
    , community_server_id(community_server_of(args))
    , fs_selection_mode(fs_selection_mode_of(args))
    , multi_internet(multi_internet_now()) {
    const std::int64_t total = alive.fetch_add(1) + 1;
    if (logging_enabled()) {
        log_debug("Constructed Connection (total: " + std::to_string(total) + ")");
    }
}

Connection::~Connection() {
    const std::int64_t total = alive.fetch_sub(1) - 1;
    if (logging_enabled()) {
        log_debug("Destructed Connection (total: " + std::to_string(total) + ")");
    }
}

QString Connection::get_country_and_city_of_remote_address(ClientBase* client) const {
    QString location;
    boost::asio::ip::address remote = conn.remote_address;
    if (remote.is_v6() && remote.to_v6().is_v4_mapped()) {
        remote = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, remote.to_v6());
    }
    if (!remote.is_v4() || client == nullptr) {
        return location;
    }
    const boost::asio::ip::address_v4 address = remote.to_v4();
    std::optional<std::variant<libquorvel::Error, libquorvel::Geolocation>> answer;
    const auto& api = client->api();
    if (!api || !client->dispatch_and_wait([&] { answer = api->get_ip_geolocation(address); })) {
        return location;
    }
    if (answer) {
        if (const auto* found = std::get_if<libquorvel::Geolocation>(&*answer)) {
            location = QStringLiteral("%1 %2").arg(QString::fromStdString(found->country_code),
                                                   QString::fromStdString(found->city));
        }
    }
    return location;
}

} // namespace quorvel

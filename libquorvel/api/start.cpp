// The start of a session: from the credentials to a running session with its network map, its
// 1-second loop and its server-events poll, with the phase recorded for the loading view.

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/api/login.h"
#include "libquorvel/api/start_records.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/continents.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/initial_data.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/webservice/decompressor.h"
#include "libquorvel/webservice/http_request.h"
#include "libquorvel/webservice/rsa_public_key.h"
#include "libquorvel/webservice/timing.h"
#include "libquorvel/webservice/web_service.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <algorithm>
#include <variant>
#include <vector>

namespace libquorvel {

namespace protocol = Quorvel_WebService_Protocol_L2;
namespace asio = boost::asio;

// What one start owns while it runs; released when the start ends, whatever the outcome.
struct API::StartScratch {
    protocol::AuthRequest request;
    LoginResult login;
    QUORVEL_INITIAL_DATA initial_data;
};

namespace {

// Whether the credentials log in with the account's e-mail: a password, plain or stored, or none.
bool needs_email(const Credentials& credentials) {
    return credentials.index() <= 2;
}

void fill_credentials(protocol::AuthRequest& request, const Credentials& credentials) {
    std::visit(
        [&](const auto& credential) {
            using T = std::decay_t<decltype(credential)>;
            if constexpr (std::is_same_v<T, EncryptedPassword>) {
                request.set_encrypted_password(credential.ciphertext);
            } else if constexpr (std::is_same_v<T, GoogleAccountCredential>) {
                request.set_google_account_credential(credential.credential);
                request.set_auth_method(protocol::AuthRequest::AUTH_METHOD_GOOGLE_OAUTH);
            } else if constexpr (std::is_same_v<T, AppleAccountCredential>) {
                request.set_apple_account_credential(credential.credential);
                request.set_apple_account_first_name(credential.first_name);
                request.set_apple_account_last_name(credential.last_name);
                request.set_auth_method(protocol::AuthRequest::AUTH_METHOD_APPLE_OAUTH);
            } else if constexpr (std::is_same_v<T, AuthenticationToken>) {
                request.set_authentication_token(credential.token);
                request.set_auth_method(protocol::AuthRequest::AUTH_METHOD_AUTHENTICATION_TOKEN);
            } else if constexpr (std::is_same_v<T, DiscordAccountCredential>) {
                request.set_discord_account_credential(credential.credential);
                request.set_auth_method(protocol::AuthRequest::AUTH_METHOD_DISCORD_OAUTH);
            }
            // A plain password is encrypted once the service's key is known; none adds nothing.
        },
        credentials);
}

void hand_over_cities(const StartupOptions& options, const std::vector<City>& cities) {
    if (options.on_city == nullptr) {
        return;
    }
    for (const auto& city : cities) {
        const auto continent = continent_by_country_code(city.country_code[0], city.country_code[1]);
        if (continent == 0) {
            const char code[3] = {city.country_code[0], city.country_code[1], '\0'};
            log_error_printf("Cannot get continent for %s", code);
            continue;
        }
        const CityInfo info{.id = city.id,
                            .name = city.name.data(),
                            .name_length = city.name.size(),
                            .country_code = city.country_code,
                            .country_code_length = 2,
                            .continent = continent};
        options.on_city(&info, options.user_data);
    }
}

void hand_over_datacenters(const StartupOptions& options, const DatacenterMap& datacenters,
                           const IpGroupMap& ip_groups) {
    if (options.on_datacenters_count != nullptr) {
        options.on_datacenters_count(datacenters.size());
    }
    if (options.on_datacenter != nullptr) {
        // One list for every datacenter, cleared for each.
        std::vector<QUORVEL_IP_RANGE> ranges;
        for (const auto& [id, datacenter] : datacenters) {
            ranges.clear();
            for (const auto& group : datacenter->subnets.groups()) {
                for (const auto network : group.networks) {
                    ranges.push_back({.mask = group.mask, .subnet = network});
                }
            }
            DatacenterInfo info{.id = static_cast<std::uint32_t>(datacenter->id.value),
                                .city_id = static_cast<std::uint32_t>(datacenter->city_id),
                                .range_count = ranges.size(),
                                .ranges = ranges.data(),
                                .alias = datacenter->alias.data(),
                                .alias_length = datacenter->alias.size()};
            if (const auto& ping = datacenter->game_ping) {
                info.game_ping_ipv4 = ping->ipv4;
                info.game_ping_protocol = static_cast<std::uint32_t>(ping->protocol);
                info.game_ping_port = ping->port;
                info.game_ping_payload = ping->payload.data();
                info.game_ping_payload_length = ping->payload.size();
            }
            options.on_datacenter(&info, options.user_data);
        }
    }
    if (options.on_datacenters != nullptr) {
        options.on_datacenters(&datacenters, options.user_data);
    }
    if (options.on_ip_groups != nullptr) {
        options.on_ip_groups(&ip_groups, options.user_data);
    }
}

// Apps may name final servers that the map filtered out (by branch or group); they must not
// offer them.
void drop_final_servers_outside(AppsMap& apps, const FinalServerMap& kept) {
    const auto outside = [&](const std::shared_ptr<const FinalServer>& final_server) {
        return !kept.contains(final_server->id);
    };
    for (auto& [id, app] : apps) {
        std::erase_if(app->servers.final_servers, outside);
        for (auto& region : app->regions) {
            std::erase_if(region.servers.final_servers, outside);
        }
    }
}

void build_community_servers(const StartupOptions& options, const protocol::InitialData2& message,
                             NetworkMap& network_map) {
    for (const auto& entry : message.sorted_community_servers()) {
        try {
            auto server = std::make_shared<CommunityServer>(&entry, &network_map);
            if (options.on_community_server != nullptr) {
                options.on_community_server(server, options.user_data);
            }
            const auto id = server->id;
            network_map.community_servers.insert_or_assign(id, std::move(server));
        } catch (const std::exception& e) {
            log_error("[CommunityServer #{}] Cannot construct: {}", entry.id(), e.what());
        }
    }
}

} // namespace

asio::awaitable<Error> API::start(const StartupOptions& options) {
    stop_flag = std::make_shared<std::atomic<bool>>(false);
    const BorrowedStopFlag stop_view(stop_flag);
    StartScratch scratch;
    Error result;
    try {
        result = co_await run_start(options, scratch, stop_view);
    } catch (...) {
        // Whatever was started ends before the exception reaches the caller.
        stop();
        throw;
    }
    if (result.failed()) {
        stop();
    }
    co_return result;
}

asio::awaitable<Error> API::run_start(const StartupOptions& options, StartScratch& scratch,
                                      const BorrowedStopFlag& stop_view) {
    if (auto error = co_await authenticate(options, scratch, stop_view); error.failed()) {
        co_return error;
    }
    if (auto error = co_await download_initial_data(scratch, stop_view); error.failed()) {
        co_return error;
    }
    if (auto error = unpack_initial_data(options, scratch); error.failed()) {
        co_return error;
    }
    build_network_map(options, scratch);
    start_progress.advance_to(StartProgress::completed);
    co_return start_background_work(stop_view);
}

asio::awaitable<Error> API::authenticate(const StartupOptions& options, StartScratch& scratch,
                                         const BorrowedStopFlag& stop_view) {
    auto& request = scratch.request;
    fill_common_auth_request(request, options);
    fill_credentials(request, options.credentials);
    if (needs_email(options.credentials)) {
        if (options.email.empty()) {
            co_return Error("E-mail is not specified.");
        }
        user_email = options.email;
    }
    auto& ping_rule = *request.mutable_ping_rule_request();
    ping_rule.set_os(protocol::OPERATING_SYSTEM_WINDOWS);
    ping_rule.set_is_mobile_isp(options.is_mobile_isp);
    web_service->on_webservices_pinged = options.on_webservices_pinged;

    if (const auto* password = std::get_if<PlainPassword>(&options.credentials)) {
        start_progress.advance_to(StartProgress::request_authentication_environment);
        const auto key_request =
            std::make_shared<HttpRequest>(HttpRequest::get, std::string(public_key_path));
        QUORVEL_HTTP_CODE status = 0;
        std::string pem;
        if (auto error = co_await web_service->send_http_request(key_request, status, pem, stop_view);
            error.failed()) {
            co_return make_error("Cannot request public key: {}", error.text());
        }
        if (status != http_ok) {
            co_return make_error("Received HTTP {} instead of public key.", status);
        }
        log_debug_printf("[Authenticator] Data received");
        const auto key = std::make_shared<RsaPublicKey>(pem.data(), pem.size());
        if (options.on_public_key_received != nullptr) {
            options.on_public_key_received(key, options.user_data);
        }
        EncryptedPassword encrypted;
        if (auto error = key->encrypt(password->password, encrypted.ciphertext); error.failed()) {
            co_return error;
        }
        if (options.on_encrypted_password_generated != nullptr) {
            options.on_encrypted_password_generated(encrypted, options.user_data);
        }
        request.set_encrypted_password(encrypted.ciphertext);
    }

    start_progress.advance_to(StartProgress::authentication);
    auto& result = scratch.login;
    if (auto error = co_await exchange_login(request, result, stop_view); error.failed()) {
        // A refusal reaches the program through the account data, whose first text names it.
        if (!result.failure_tag.empty() && options.on_authentication_response != nullptr) {
            options.on_authentication_response(&result, options.user_data);
        }
        co_return error;
    }
    authentication_token = result.authentication_token;
    authentication_session_id = result.authentication_session_id;
    user_id = result.user_id;
    // An answer without an e-mail keeps the one the user logged in with: a later re-login
    // compares the options' e-mail with it.
    if (!result.email.empty()) {
        user_email = result.email;
    }
    if (result.country_code.size() == 2) {
        user_country_code[0] = result.country_code[0];
        user_country_code[1] = result.country_code[1];
    } else {
        user_country_code[0] = user_country_code[1] = 0;
    }
    user_country_name = result.country;
    user_continent = result.continent;
    user_asn = result.asn;
    if (options.on_authentication_response != nullptr) {
        options.on_authentication_response(&result, options.user_data);
    }
    co_return Error();
}

asio::awaitable<Error> API::download_initial_data(StartScratch& scratch, const BorrowedStopFlag& stop_view) {
    log_debug_printf("[WebService] Download initial data...");
    start_progress.advance_to(StartProgress::loading_magic_routes);
    const auto self = shared_from_this();

    const auto request =
        std::make_shared<HttpRequest>(HttpRequest::get, scratch.login.initial_data_relative_link);
    request->on_content_length = [self](std::uint64_t length) {
        self->start_progress.set_download_total(length);
    };
    request->on_bytes_received = [self](std::uint64_t bytes) {
        self->start_progress.set_download_done(bytes);
    };
    QUORVEL_HTTP_CODE status = 0;
    std::string body;
    if (auto error = co_await web_service->send_http_request(request, status, body, stop_view);
        error.failed()) {
        co_return make_error("Cannot download initial data: {}", error.text());
    }
    if (status != http_ok) {
        co_return make_error("Initial data response is HTTP {}: {}", status, body);
    }
    log_debug_printf("[WebService] Initial data received");

    start_progress.advance_to(StartProgress::decompress_initial_data);
    // Failing here with the decompressor's reason matters: an empty buffer would unpack as
    // valid, empty initial data and the start would fail later for a misleading reason. This runs
    // on the I/O thread, so a stop must be able to end it.
    auto inflated = Decompressor::decompress_or_error(
        BufferView(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()),
        InflateLimits{max_inflated_size, stop_view});
    if (const auto* error = std::get_if<Error>(&inflated)) {
        co_return make_error("Cannot decompress initial data: {}", error->text());
    }
    scratch.initial_data.buffer = std::move(std::get<std::string>(inflated));
    co_return Error();
}

Error API::unpack_initial_data(const StartupOptions& options, StartScratch& scratch) {
    auto& data = scratch.initial_data;
    start_progress.advance_to(StartProgress::deserialize_initial_data);
    const auto country = static_cast<std::uint16_t>(static_cast<std::uint8_t>(user_country_code[0]) |
                                                    (static_cast<std::uint8_t>(user_country_code[1]) << 8));
    if (const auto code = parse_initial_data(data, country); code != success) {
        return make_error("Cannot deserialize initial data: {}", quorvel_error_to_string(code));
    }
    apps = std::make_shared<AppsMap>(std::move(data.apps));

    start_progress.advance_to(StartProgress::unpack_geo_information);
    geo_dictionary.emplace(data.cities);
    hand_over_cities(options, data.cities);
    hand_over_datacenters(options, data.datacenters, data.ip_groups);

    start_progress.advance_to(StartProgress::unpack_applications);
    if (options.on_app != nullptr) {
        for (const auto& [id, app] : *apps) {
            options.on_app(app, options.user_data);
        }
    }
    return {};
}

void API::build_network_map(const StartupOptions& options, StartScratch& scratch) {
    auto& data = scratch.initial_data;
    start_progress.advance_to(StartProgress::unpack_available_servers);
    const auto country =
        static_cast<QUORVEL_COUNTRY_CODE>(static_cast<std::uint8_t>(user_country_code[0]) |
                                          (static_cast<std::uint8_t>(user_country_code[1]) << 8));
    network_map = std::make_shared<NetworkMap>(shared_from_this(), &options, data, country, web_service);
    network_map->datacenters = std::move(data.datacenters);
    network_map->ip_groups = std::move(data.ip_groups);

    log_debug_printf(
        "Erase references from apps to final servers that were not included in the network map...");
    drop_final_servers_outside(*apps, network_map->finals);
    build_community_servers(options, data.message, *network_map);
}

Error API::start_background_work(const BorrowedStopFlag& stop_view) {
    if (settings.background_routes_update.load()) {
        log_debug_printf("Bridges will be pinged in background");
        // A failed first ping leaves the remote-pings refresh off; the session starts anyway.
        if (auto error = network_map->start_background_update(stop_view); error.failed()) {
            log_warning("First background ping failed: {}", error.text());
        }
    }

    // The loop's frame holds the context and the session, so both outlive the start.
    asio::co_spawn(
        *io_context,
        [](std::shared_ptr<asio::io_context>, std::shared_ptr<API> self,
           BorrowedStopFlag stop) -> asio::awaitable<void> {
            co_await self->run_timer_events_loop(stop);
        }(io_context, shared_from_this(), stop_view),
        CoroutineExceptionLogger{"Cannot process timer events (exception): "});

    if (auto error = web_service->start_get_server_events(shared_from_this(), stop_view); error.failed()) {
        return make_error("Cannot start getting server events: {}", error.text());
    }
    return {};
}

asio::awaitable<void> API::run_timer_events_loop(BorrowedStopFlag stop_view) {
    const auto timer = std::make_shared<asio::steady_timer>(*io_context);
    events_timer = timer;
    while (!stop_view.is_stop_requested()) {
        // Armed from now: ticks drift by the time each tick's work takes.
        timer->expires_at(deadline_after(timer_events_period));
        boost::system::error_code ec;
        co_await timer->async_wait(asio::redirect_error(asio::use_awaitable, ec));
        if (ec == asio::error::operation_aborted) {
            log_debug_printf("Event timer has been stopped");
            co_return;
        }
        if (ec) {
            log_error("Cannot process timer events: {}", ec.message());
            co_return;
        }
        if (const auto map = network_map) {
            try {
                map->process_1s_timer_event(quorvel_steady_clock_now(), stop_view);
            } catch (const std::exception& e) {
                log_error("Cannot process timer events: {}", e.what());
            }
        }
    }
}

} // namespace libquorvel

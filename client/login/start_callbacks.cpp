// The routing library's start callbacks of the login: they run on the library's I/O thread and
// fill the start's InitialData, which the GUI thread reads only after the start's completion was
// posted there. Each checks its context first; those whose work may fail on one record log the
// failure and let the start go on.

#include "client/app/conversions.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app_definition.h"
#include "client/apps/datacenter.h"
#include "client/login/login_controller.h"
#include "libquorvel/api/api.h"
#include "libquorvel/api/login.h"
#include "libquorvel/api/start_records.h"
#include "libquorvel/networkmap/server_info.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/ip_group.h"
#include "libquorvel/schema/remote_pings.h"
#include "libquorvel/webservice/web_service_endpoint.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

using Context = LoginController::InitialDataWithThis;

constexpr const char* no_context = "Context (initial data) is not defined";

Context* context_of(QUORVEL_USER_DATA user_data) {
    return static_cast<Context*>(user_data.pointer);
}

// The start's record, or null after logging `missing` when the user data carries none.
InitialData* initial_data_of(QUORVEL_USER_DATA user_data, const char* missing = no_context) {
    const Context* context = context_of(user_data);
    if (context == nullptr || context->initial_data.isNull()) {
        log_error(missing);
        return nullptr;
    }
    return context->initial_data.get();
}

// Runs the work; what it throws is logged with `pattern` ("...: %1%") and goes no further.
template <typename Work>
void logging_failures(const char* pattern, Work&& work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        if (logging_enabled()) {
            log_error_fmt(log_format(pattern) % error.what());
        }
    } catch (...) {
        if (logging_enabled()) {
            log_error_fmt(log_format(pattern) % "unknown exception");
        }
    }
}

template <typename Servers>
auto ids_of(const Servers& servers) {
    std::vector<decltype(servers.front()->id)> ids;
    ids.reserve(servers.size());
    for (const auto& server : servers) {
        ids.push_back(server->id);
    }
    return ids;
}

std::string port_text(const std::optional<std::uint32_t>& port) {
    return port ? std::to_string(*port) : std::string("null");
}

// The rules that tell which of the app's traffic measures its connection quality.
std::vector<QualityMeasurementRule> quality_measurement_rules(const libquorvel::App& app,
                                                              const AppDefinition& definition) {
    const bool logging = logging_enabled();
    const std::string name = definition.name.toStdString();
    if (logging) {
        log_debug_fmt(log_format("[QualityMeasurement] Rules for app #%1% (%2%)") % definition.id.value %
                      name);
    }
    std::vector<QualityMeasurementRule> rules;
    for (const libquorvel::AppInfoPort& entry : app.ports) {
        if (!entry.protocol) {
            log_debug("[QualityMeasurement] Protocol is undefined, skipping");
            continue;
        }
        QualityMeasurementRule rule;
        rule.protocol = *entry.protocol;
        const char* protocol_name = rule.protocol == QualityMeasurementRule::tcp ? "TCP" : "UDP";
        for (const libquorvel::AppInfoPortRange& range : entry.port_ranges) {
            const auto first = range.first ? range.first : range.last;
            const auto last = range.last ? range.last : range.first;
            if (first && last && *last != 0 && *last >= *first) {
                rule.port_ranges.push_back({*first, *last});
                if (logging) {
                    log_debug_fmt(log_format("[QualityMeasurement]   port range: %1% %2%-%3%") %
                                  protocol_name % *first % *last);
                }
            } else if (logging) {
                log_error_fmt(log_format("[QualityMeasurement] App #%1% (%2%) misconfiguration: invalid port "
                                         "range - first=%3%,last=%4%") %
                              definition.id.value % name % port_text(range.first) % port_text(range.last));
            }
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

void fill_app_definition(AppDefinition& definition, const std::shared_ptr<libquorvel::App>& app,
                         const InitialData& data) {
    definition.library_app = app;
    definition.id = app->id;
    definition.tags = QString::fromStdString(app->tag);
    definition.name = QString::fromStdString(app->name);
    definition.category = QString::fromStdString(app->category);
    definition.icon_url = QString::fromStdString(app->icon_url);
    definition.icon_hash = QString::fromStdString(app->icon_md5);
    definition.final_servers = ids_of(app->servers.final_servers);

    if (data.datacenters == nullptr) {
        log_error("Assetion failed: Datacenters are not defined");
        return;
    }
    for (const auto& library_datacenter : app->servers.datacenters) {
        const auto found = data.datacenters->find(library_datacenter->id);
        if (found == data.datacenters->end()) {
            if (logging_enabled()) {
                log_error_fmt(log_format("[App #%1%] Datacenter #%2% not found") % definition.id.value %
                              library_datacenter->id.value);
            }
            continue;
        }
        definition.datacenters.push_back(found->second);
    }

    definition.regions.reserve(app->regions.size());
    for (const libquorvel::AppRegion& region : app->regions) {
        definition.regions.push_back({region.id, QString::fromStdString(region.name), region.continent,
                                      ids_of(region.servers.final_servers),
                                      ids_of(region.servers.datacenters)});
    }

    definition.rules_text = QString::fromStdString(app->proxy_rules);
    definition.created_at = app->created_at_timestamp;
    definition.has_quality_measurement_rules = app->measure_quality;
    if (definition.has_quality_measurement_rules) {
        definition.quality_measurement_rules = quality_measurement_rules(*app, definition);
    }
}

} // namespace

void LoginController::on_libquorvel_public_key_received(const std::shared_ptr<libquorvel::RsaPublicKey>& key,
                                                        QUORVEL_USER_DATA user_data) {
    const Context* context = context_of(user_data);
    if (context == nullptr || context->initiator.isNull()) {
        return;
    }
    LoginController* controller = context->initiator.data();
    post_to_gui_thread(controller, [controller, key] { controller->setPublicKey(key); });
}

void LoginController::on_libquorvel_encrypted_password_generated(
    const libquorvel::EncryptedPassword& password, QUORVEL_USER_DATA user_data) {
    if (initial_data_of(user_data) == nullptr) {
        return;
    }
    logging_failures("Cannot handle generate authentication data: %1%", [&] {
        LoginController* controller = context_of(user_data)->initiator.data();
        if (controller == nullptr) {
            log_error("Initiator of the start does not exist");
            return;
        }
        post_to_gui_thread(controller, [controller, text = password.ciphertext]() mutable {
            controller->setEncryptedPassword(std::move(text));
        });
    });
}

void LoginController::on_authentication_response(const libquorvel::LoginResult* result,
                                                 QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data);
    if (data == nullptr || result == nullptr) {
        return;
    }
    logging_failures("Cannot handle authentication response: %1%",
                     [&] { to_initial_data_properties(*result, *data); });
}

void LoginController::on_city_received(const libquorvel::CityInfo* city, QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data, "Context (initial data) is not defined for city");
    if (data == nullptr || city == nullptr) {
        return;
    }
    logging_failures("Cannot process received city: %1%", [&] {
        InitialData::CityEntry entry = to_city_entry(*city);
        // A city delivered again keeps its first entry.
        data->cities.try_emplace(entry.id, std::move(entry));
    });
}

void LoginController::on_bridge_server_received(const libquorvel::BridgeServerInfo* server,
                                                QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data);
    if (data == nullptr || server == nullptr) {
        return;
    }
    logging_failures("Cannot process received bridge server: %1%", [&] {
        if (data->bridge_servers.isEmpty()) {
            data->bridge_servers.reserve(InitialData::bridge_servers_reserve);
        }
        data->bridge_servers.append(to_bridge_server_entry(*server));
    });
}

void LoginController::on_final_server_received(const libquorvel::FinalServerInfo* server,
                                               QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data);
    if (data == nullptr || server == nullptr) {
        return;
    }
    logging_failures("Cannot process received final server: %1%", [&] {
        if (data->final_servers.isEmpty()) {
            data->final_servers.reserve(InitialData::final_servers_reserve);
        }
        data->final_servers.append(to_final_server_entry(*server));
    });
}

void LoginController::on_datacenter_received(const libquorvel::DatacenterInfo* datacenter,
                                             QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data);
    if (data == nullptr || datacenter == nullptr) {
        return;
    }
    logging_failures("Cannot process received datacenter: %1%", [&] {
        if (data->datacenters == nullptr) {
            throw std::logic_error("Datacenters are not defined");
        }
        add_datacenter(*data->datacenters, *datacenter);
    });
}

void LoginController::on_datacenters_received(const libquorvel::DatacenterMap* datacenters,
                                              QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data);
    if (data == nullptr || datacenters == nullptr || data->datacenters == nullptr) {
        return;
    }
    for (const auto& [id, datacenter] : *data->datacenters) {
        const auto found = datacenters->find(id);
        if (found == datacenters->end()) {
            continue;
        }
        const auto& bridges = found->second->sorted_bridge_ids;
        datacenter->sorted_bridge_ids.assign(bridges.size(), 0);
        for (std::size_t i = 0; i < bridges.size(); ++i) {
            datacenter->sorted_bridge_ids[i] = static_cast<std::uint32_t>(bridges[i].value);
        }
    }
    if (QuorvelApp* app = QuorvelApp::instance()) {
        app->setDatacenters(data->datacenters);
    }
}

void LoginController::on_ip_groups_received(const libquorvel::IpGroupMap* groups,
                                            QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data, "Context (initial data) is not defined (for IpGroups)");
    if (data == nullptr || groups == nullptr) {
        return;
    }
    if (!groups->empty() && logging_enabled()) {
        log_debug_fmt(log_format("Received %1% IpGroups") % groups->size());
    }
    auto copy = std::make_shared<IpGroups>(groups->begin(), groups->end());
    data->ip_groups = copy;
    if (QuorvelApp* app = QuorvelApp::instance()) {
        app->setIpGroups(std::move(copy));
    }
}

void LoginController::on_app_received(const std::shared_ptr<libquorvel::App>& app,
                                      QUORVEL_USER_DATA user_data) {
    const Context* context = context_of(user_data);
    if (context == nullptr || context->initial_data.isNull() || context->initiator.isNull()) {
        log_error(no_context);
        return;
    }
    if (app == nullptr) {
        return;
    }
    InitialData& data = *context->initial_data;
    logging_failures("Cannot process received application: %1%", [&] {
        if (data.apps.isEmpty()) {
            data.apps.reserve(InitialData::apps_reserve);
        }
        // Appended first: a definition that cannot be completed stays as far as it was filled.
        fill_app_definition(data.apps.emplaceBack(), app, data);
    });
}

void LoginController::on_community_server_received(const std::shared_ptr<libquorvel::CommunityServer>& server,
                                                   QUORVEL_USER_DATA user_data) {
    InitialData* data = initial_data_of(user_data);
    if (data == nullptr) {
        return;
    }
    data->community_servers.append(server);
}

void LoginController::on_webservices_pinged(
    const boost::container::small_vector<libquorvel::PingedWebService, 5>& pinged) {
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr || app->status() == AppStatus::do_logout || app->status() == AppStatus::logout) {
        return;
    }
    logging_failures("Cannot handle pinged webservices: %1%", [&] {
        if (logging_enabled()) {
            log_debug("Updated pings to webservices: ");
            std::size_t position = 0;
            for (const auto& endpoint : pinged) {
                log_debug_fmt(log_format("%1%) Ping %2%:%3% is %4% ms.") % ++position % endpoint.host %
                              endpoint.port % endpoint.ping);
            }
        }
        std::vector<std::pair<QString, std::uint16_t>> endpoints;
        endpoints.reserve(pinged.size());
        for (const auto& endpoint : pinged) {
            endpoints.emplace_back(QString::fromStdString(endpoint.host), endpoint.port);
        }
        post_to_gui_thread(
            app, [app, endpoints = std::move(endpoints)] { app->setWebServiceEndpoints(endpoints); });
    });
}

void on_remote_pings_updated(const std::shared_ptr<libquorvel::RemotePings>& pings) {
    const QuorvelApp* app = QuorvelApp::instance();
    if (pings == nullptr || app == nullptr) {
        return;
    }
    const std::shared_ptr<Datacenters> datacenters = app->datacenters();
    if (datacenters == nullptr) {
        return;
    }
    const auto table = pings->datacenter_to_final.read();
    for (const auto& [datacenter_id, targets] : *table) {
        const auto found =
            datacenters->find(libquorvel::DatacenterID(static_cast<std::int32_t>(datacenter_id)));
        if (found == datacenters->end()) {
            continue;
        }
        Datacenter::FinalServerPings list;
        list.reserve(targets.size());
        for (const auto& [final_server, ping] : targets) {
            list.emplace_back(static_cast<std::uint32_t>(final_server.value), ping);
        }
        found->second->set_final_server_pings(std::move(list));
    }
}

} // namespace quorvel

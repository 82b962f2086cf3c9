// The local stand-in of the service's web API, for running the program against: it makes a fresh
// test CA, writes the CA certificate into the data folder for the program to trust, prints the
// port it listens on and the one account it knows (its password made fresh each run, or kept with
// the service's key in the folder of "--state-dir") and answers until it is stopped (SIGINT or
// SIGTERM). After the login it serves a small relay network on this machine as the initial data
// and the remote pings, answers the events poll with none (or first with the alert given), the
// user's in-app messages with none or the file given, and
// the ping-for-games request with regions for the network's app (scriptable through its control
// route, see testing/ping_for_games_service.h), the remote configuration with one that sets
// nothing but the speed test's addresses and a short news list, or the file given (with those
// added unless it names its own), the home page's product statistics, the public-IP lookup with 127.0.0.1,
// takes analytics batches, runs a speed test against one local server paced like a home line, and answers the
// update check with no update, or with the version given, whose package (a small empty Debian package of that
// version, or the file given) and signature file it serves too.

#include "testing/analytics_service.h"
#include "testing/command_line.h"
#include "testing/event_service_recorder.h"
#include "testing/game_request_service.h"
#include "testing/home_content_service.h"
#include "testing/initial_data_service.h"
#include "testing/ip_lookup_service.h"
#include "testing/login_service.h"
#include "testing/ping_for_games_service.h"
#include "testing/remote_config_service.h"
#include "testing/server_events_service.h"
#include "testing/service_state.h"
#include "testing/speedtest_service.h"
#include "testing/test_pki.h"
#include "testing/update_service.h"
#include "testing/webapi_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Arguments {
    // Text, not a path: a path would read only up to the first space.
    std::string data_dir = "standin";
    // Empty: a fresh password and key each run.
    std::string state_dir;
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;
    bool quiet = false;
    bool print_events = false;
    // Empty: the network's own rules.
    std::string app_rules;
    // Empty: a configuration that sets nothing.
    std::string remote_config;
    // Empty: no update is offered.
    std::string offer_update;
    // Empty: the offered update is a small text of its own.
    std::string update_package;
    // Empty: the user has no messages.
    std::string user_messages;
    // Empty: the events poll carries no alert.
    std::string alert;
    // ID=ADDRESS each: bridges placed on a test network.
    std::vector<std::string> bridge_addresses;
    // Where the relay stand-in listens; a test gives it ports of its own so that test programs
    // running at once never share one relay.
    testing_support::LoopbackNetwork bridge_ports;
    // A home line's pace rather than loopback's: the speed test shows figures a user could see,
    // and does not spend a core of each side moving gigabytes for them.
    double speedtest_download_mbps = 300.0;
    double speedtest_upload_mbps = 50.0;
};

// The user-messages list, as the client asks for it in each of its languages.
void serve_user_messages(testing_support::WebApiServer& server, const std::string& body) {
    for (const char* tag : {"en-US", "pt-BR", "es-ES", "ru-RU", "zh-CN", "zh-TW", "vi-VN", "ar-SA"}) {
        server.set_reply(std::string("/v1/user/messages/") + tag, testing_support::Reply::text(body));
    }
}

std::string read_file(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        throw std::runtime_error(std::string("Cannot read the ") + what + " " + path);
    }
    return text;
}

void write_text_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

constexpr const char* account_email = "player@quorvel.test";

std::string fresh_password() {
    static constexpr char letters[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string password;
    for (int i = 0; i < 16; ++i) {
        password += letters[pick(random)];
    }
    return password;
}

namespace po = boost::program_options;

// The offered version names the package's file, so it stays a plain dotted number.
void require_version(const std::string& text) {
    const bool digits_and_dots = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
    if (!digits_and_dots || text.front() == '.' || text.back() == '.' ||
        text.find("..") != std::string::npos) {
        throw po::error("--offer-update must be a dotted version such as 5.20.0, not \"" + text + "\"");
    }
}

po::options_description describe(Arguments& out) {
    po::options_description options("Options");
    auto add = options.add_options();
    add("data-dir", po::value(&out.data_dir)->default_value(out.data_dir),
        "where ca.pem, the certificate to trust, is written");
    add("state-dir", po::value(&out.state_dir),
        "folder that keeps the account's password and the service's key across restarts, so stored "
        "credentials log in again");
    add("address",
        po::value(&out.address)
            ->default_value(out.address)
            ->notifier(testing_support::require_loopback_address),
        "loopback address to listen on");
    add("port", po::value(&out.port)->default_value(out.port), "port to listen on; 0 picks a free one");
    add("quiet", po::bool_switch(&out.quiet), "do not print each request");
    add("print-events", po::bool_switch(&out.print_events), "print the body of each event-service report");
    add("app-rules", po::value(&out.app_rules),
        "test networks only: the proxy rules of the network's app, in place of its own");
    add("remote-config", po::value(&out.remote_config),
        "JSON file served as the remote configuration, in place of one that sets nothing; the speed "
        "test's addresses are added unless it names its own");
    add("offer-update", po::value(&out.offer_update)->notifier(require_version),
        "the update check offers this version, whose package and .sig signature file are served too; "
        "the signing key's public half is written as update-key.pem to the data folder");
    add("update-package", po::value(&out.update_package),
        "with --offer-update: the package file served as quorvel_VERSION_amd64.deb, signed as it is at "
        "the start and read afresh for each download; without it a Debian package of that version holding no "
        "files is served");
    add("user-messages", po::value(&out.user_messages),
        "JSON file served as the user's in-app messages ({\"data\": [...]}), in place of none; their "
        "acknowledgements are event-service reports");
    add("bridge-address", po::value(&out.bridge_addresses)->composing(),
        "test networks only: the network names this IPv4 address for the bridge, and no IPv6 one "
        "(ID=ADDRESS; repeatable)");
    add("bridge-tcp-port",
        po::value(&out.bridge_ports.bridge_tcp_port)
            ->default_value(out.bridge_ports.bridge_tcp_port)
            ->notifier(testing_support::require_port),
        "the TCP port the network names for its bridges (the relay stand-in's --tcp-port)");
    add("bridge-udp-port",
        po::value(&out.bridge_ports.bridge_udp_port)
            ->default_value(out.bridge_ports.bridge_udp_port)
            ->notifier(testing_support::require_port),
        "the UDP port the network names for its bridges (the relay stand-in's --udp-port)");
    add("alert", po::value(&out.alert),
        "the first events poll carries this alert script, created at the start");
    add("speedtest-download-mbps",
        po::value(&out.speedtest_download_mbps)
            ->default_value(out.speedtest_download_mbps)
            ->notifier(testing_support::require_pace),
        "pace of the speed test's downloads together in Mbit/s; 0 is unpaced");
    add("speedtest-upload-mbps",
        po::value(&out.speedtest_upload_mbps)
            ->default_value(out.speedtest_upload_mbps)
            ->notifier(testing_support::require_pace),
        "pace of the speed test's uploads together in Mbit/s; 0 is unpaced");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    return testing_support::run_stand_in(argc, argv, "quorvel-service", describe(arguments), [&] {
        if (!arguments.update_package.empty() && arguments.offer_update.empty()) {
            throw std::runtime_error("--update-package is the package of --offer-update, which is missing");
        }
        const testing_support::TestPki pki;
        std::filesystem::create_directories(arguments.data_dir);
        const auto ca_file = std::filesystem::path(arguments.data_dir) / "ca.pem";
        pki.write_ca_file(ca_file);

        boost::asio::io_context context;
        testing_support::WebApiServer::Options options;
        options.address = arguments.address;
        options.port = arguments.port;
        options.keep_records = false;
        if (!arguments.quiet) {
            options.on_request = [](const testing_support::RecordedRequest& request) {
                std::cout << "#" << request.connection << " " << request.method << " " << request.target
                          << std::endl;
            };
        }
        testing_support::ServiceState state;
        if (arguments.state_dir.empty()) {
            state.password = fresh_password();
        } else {
            state = testing_support::load_service_state(arguments.state_dir, fresh_password);
        }
        const std::string& password = state.password;
        // Before the server, whose login route calls it.
        testing_support::LoginService login(state.key ? *state.key
                                                      : testing_support::ServiceRsaKey::shared());
        login.add_account({.email = account_email, .password = password});
        testing_support::ServerEventsService events;
        testing_support::GameRequestService game_requests;
        // Every report to the event service is answered 200 "{}" and, with --print-events, printed
        // as "event <method> <body>".
        testing_support::EventServiceRecorder reports([&arguments](const auto& event) {
            if (arguments.print_events) {
                std::cout << "event " << event.method << " " << event.body << std::endl;
            }
        });
        testing_support::RemoteConfigService remote_config;
        testing_support::AnalyticsService analytics;
        std::string configuration(testing_support::RemoteConfigService::empty_configuration);
        if (!arguments.remote_config.empty()) {
            configuration = read_file(arguments.remote_config, "remote configuration");
        }
        if (!arguments.alert.empty()) {
            testing_support::ServerEventsService::Events alert;
            alert.alert_content = arguments.alert;
            alert.alert_created_at = std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count();
            events.queue(std::move(alert));
        }
        testing_support::PingForGamesService ping_for_games(
            [&login](std::string_view token) { return login.issued(token); },
            testing_support::loopback_ping_for_games_data());
        testing_support::WebApiServer server(context, pki.localhost(), std::move(options));
        login.install(server);
        events.install(server);
        game_requests.install(server);
        reports.install(server);
        ping_for_games.install(server);
        remote_config.install(server);
        analytics.install(server);
        testing_support::SpeedtestService::Options speedtest_options;
        speedtest_options.address = arguments.address;
        speedtest_options.download_mbps = arguments.speedtest_download_mbps;
        speedtest_options.upload_mbps = arguments.speedtest_upload_mbps;
        testing_support::SpeedtestService speedtest(context, pki.localhost(), speedtest_options);
        speedtest.install(server);
        const bool ipv6_host = arguments.address.find(':') != std::string::npos;
        const std::string origin = "https://" +
                                   (ipv6_host ? "[" + arguments.address + "]" : arguments.address) + ":" +
                                   std::to_string(server.port());
        testing_support::HomeContentService::install(server);
        remote_config.set_configuration(testing_support::with_remote_config_pair(
            testing_support::with_remote_config_pair(configuration, "speedtest_endpoints",
                                                     speedtest.remote_config_pair()),
            testing_support::HomeContentService::news_key,
            testing_support::HomeContentService::news_remote_config_pair(origin)));
        testing_support::IpLookupService::install(server);
        serve_user_messages(server, arguments.user_messages.empty()
                                        ? std::string("{\"data\":[]}")
                                        : read_file(arguments.user_messages, "user messages"));
        testing_support::UpdateService updates;
        updates.install(server);
        write_text_file(std::filesystem::path(arguments.data_dir) / "update-key.pem",
                        updates.signing_key().public_key_pem());
        if (!arguments.offer_update.empty()) {
            std::cout << "quorvel-service: offering the update "
                      << (arguments.update_package.empty()
                              ? updates.offer(server, origin, arguments.offer_update,
                                              testing_support::UpdateService::debian_package(
                                                  "quorvel", arguments.offer_update,
                                                  "Quorvel " + arguments.offer_update + " stand-in package"))
                              : updates.offer_file(server, origin, arguments.offer_update,
                                                   arguments.update_package))
                      << std::endl;
        }
        auto network = testing_support::loopback_initial_data(arguments.bridge_ports);
        if (!arguments.app_rules.empty()) {
            network.mutable_sorted_apps(0)->set_proxy_rules(arguments.app_rules);
        }
        for (const auto& text : arguments.bridge_addresses) {
            const auto placed = testing_support::parse_bridge_address(text, "--bridge-address");
            auto& bridges = *network.mutable_sorted_bridges();
            const auto bridge = std::find_if(bridges.begin(), bridges.end(), [&](const auto& listed) {
                return listed.id() == static_cast<std::int32_t>(placed.id);
            });
            if (bridge == bridges.end()) {
                throw std::runtime_error("--bridge-address: the network has no bridge #" +
                                         std::to_string(placed.id));
            }
            bridge->set_ipv4(placed.address.to_string());
            bridge->clear_ipv6();
        }
        testing_support::serve_initial_data(server, network);
        testing_support::serve_remote_pings(server, network.remote_pings3());

        boost::asio::signal_set signals(context, SIGINT, SIGTERM);
        signals.async_wait([&](const boost::system::error_code&, int) {
            server.stop();
            context.stop();
        });

        const bool ipv6 = arguments.address.find(':') != std::string::npos;
        std::cout << "quorvel-service: listening on port " << server.port() << " (https://"
                  << (ipv6 ? "[" : "") << arguments.address << (ipv6 ? "]" : "") << ":" << server.port()
                  << ")\n"
                  << "quorvel-service: CA certificate to trust: "
                  << std::filesystem::absolute(ca_file).string() << "\n"
                  << "quorvel-service: account " << account_email << ", password " << password << std::endl;
        context.run();
    });
}

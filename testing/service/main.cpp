// The local stand-in of the service's web API, for running the program against: it makes a fresh
// test CA, writes the CA certificate into the data folder for the program to trust, prints the
// port it listens on and the one account it knows (its password made fresh each run) and answers
// until it is stopped (SIGINT or SIGTERM). After the login it serves a small relay network on
// this machine as the initial data and the remote pings, and answers the events poll with none.

#include "testing/initial_data_service.h"
#include "testing/login_service.h"
#include "testing/server_events_service.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/signal_set.hpp>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

namespace {

struct Arguments {
    std::filesystem::path data_dir = "standin";
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;
    bool quiet = false;
};

constexpr const char* usage =
    "usage: quorvel-service [--data-dir DIR] [--address IP] [--port N] [--quiet]\n"
    "  --data-dir DIR  where ca.pem, the certificate to trust, is written (default: standin)\n"
    "  --address IP    loopback address to listen on (default: 127.0.0.1)\n"
    "  --port N        port to listen on; 0 picks a free one (default: 0)\n"
    "  --quiet         do not print each request\n";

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

bool parse_port(std::string_view text, std::uint16_t& port) {
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, port);
    return error == std::errc() && last == end;
}

// Returns false with a message on bad input.
bool parse(int argc, char** argv, Arguments& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--quiet") {
            out.quiet = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            std::cout << usage;
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::cerr << "quorvel-service: " << option << " needs a value\n" << usage;
            return false;
        }
        const std::string_view value = argv[++i];
        if (option == "--data-dir") {
            out.data_dir = value;
        } else if (option == "--address") {
            // The stand-in serves this machine only.
            boost::system::error_code ec;
            const auto address = boost::asio::ip::make_address(value, ec);
            if (ec || !address.is_loopback()) {
                std::cerr << "quorvel-service: --address must be a loopback address, not \"" << value
                          << "\"\n";
                return false;
            }
            out.address = value;
        } else if (option == "--port") {
            if (!parse_port(value, out.port)) {
                std::cerr << "quorvel-service: bad port \"" << value << "\"\n";
                return false;
            }
        } else {
            std::cerr << "quorvel-service: unknown option " << option << "\n" << usage;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parse(argc, argv, arguments)) {
        return 2;
    }
    try {
        const testing_support::TestPki pki;
        std::filesystem::create_directories(arguments.data_dir);
        const auto ca_file = arguments.data_dir / "ca.pem";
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
        // Before the server, whose login route calls it.
        testing_support::LoginService login;
        const auto password = fresh_password();
        login.add_account({.email = account_email, .password = password});
        testing_support::ServerEventsService events;
        testing_support::WebApiServer server(context, pki.localhost(), std::move(options));
        login.install(server);
        events.install(server);
        const auto network = testing_support::loopback_initial_data();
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
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quorvel-service: " << e.what() << "\n";
        return 1;
    }
}

// The speed-test service on its own, for a speed test against a line of known pace: it makes a
// fresh test CA, writes its certificate into the data folder for the program to trust, serves the
// configuration, the two server lists and one test server per --latency-ms value, prints the
// remote-configuration pair that points the program at it and answers until it is stopped
// (SIGINT or SIGTERM). Run it inside a network namespace to keep the paced traffic there.

#include "testing/command_line.h"
#include "testing/speedtest_service.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace po = boost::program_options;

struct Arguments {
    std::string data_dir = "standin";
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;
    double download_mbps = 0.0;
    double upload_mbps = 0.0;
    std::vector<unsigned> latencies_ms{0};
};

po::options_description describe(Arguments& out) {
    po::options_description options("Options");
    auto add = options.add_options();
    add("data-dir", po::value(&out.data_dir)->default_value(out.data_dir),
        "where ca.pem, the certificate to trust, is written");
    add("address",
        po::value(&out.address)
            ->default_value(out.address)
            ->notifier(testing_support::require_loopback_address),
        "loopback address to listen on");
    add("port", po::value(&out.port)->default_value(out.port),
        "port of the configuration and the lists; 0 picks a free one");
    add("download-mbps",
        po::value(&out.download_mbps)->default_value(0.0)->notifier(testing_support::require_pace),
        "pace of all downloads together in Mbit/s; 0 is unpaced");
    add("upload-mbps",
        po::value(&out.upload_mbps)->default_value(0.0)->notifier(testing_support::require_pace),
        "pace of all uploads together in Mbit/s; 0 is unpaced");
    add("latency-ms", po::value(&out.latencies_ms)->multitoken(),
        "one test server per value, answering after that many milliseconds (default: one, 0)");
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    return testing_support::run_stand_in(argc, argv, "quorvel-speedtest", describe(arguments), [&] {
        const testing_support::TestPki pki;
        std::filesystem::create_directories(arguments.data_dir);
        const auto ca_file = std::filesystem::path(arguments.data_dir) / "ca.pem";
        pki.write_ca_file(ca_file);

        boost::asio::io_context context;
        testing_support::SpeedtestService::Options options;
        options.address = arguments.address;
        options.download_mbps = arguments.download_mbps;
        options.upload_mbps = arguments.upload_mbps;
        options.servers.clear();
        for (const unsigned latency : arguments.latencies_ms) {
            testing_support::SpeedtestService::TestServer server;
            server.name = "Stand-in Server " + std::to_string(options.servers.size() + 1);
            server.latency = std::chrono::milliseconds(latency);
            options.servers.push_back(server);
        }
        testing_support::WebApiServer::Options documents;
        documents.address = arguments.address;
        documents.port = arguments.port;
        documents.keep_records = false;
        testing_support::WebApiServer server(context, pki.localhost(), documents);
        testing_support::SpeedtestService speedtest(context, pki.localhost(), options);
        speedtest.install(server);

        boost::asio::signal_set signals(context, SIGINT, SIGTERM);
        signals.async_wait([&](const boost::system::error_code&, int) {
            server.stop();
            context.stop();
        });
        std::cout << "quorvel-speedtest: documents at " << speedtest.documents_origin() << "\n"
                  << "quorvel-speedtest: CA certificate to trust: "
                  << std::filesystem::absolute(ca_file).string() << "\n"
                  << "quorvel-speedtest: remote configuration pair: " << speedtest.remote_config_pair()
                  << std::endl;
        context.run();
    });
}

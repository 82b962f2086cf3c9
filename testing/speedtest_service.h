#pragma once

#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <boost/asio/io_context.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The speed-test service on this machine: its configuration and two server lists as routes of a
// web-API stand-in, and test servers on HTTPS ports of their own that answer latency probes,
// serve download images and take uploads. Transfers are paced inside the stand-in (per direction,
// shared by all test servers like one access line) and every test server can add latency of its
// own, since this machine has no queueing discipline that delays. Runs on the I/O context it is
// given; ports() and the document texts may be read from any thread.
class SpeedtestService {
public:
    static constexpr std::string_view config_path = "/speedtest/config.xml";
    static constexpr std::array<std::string_view, 2> server_list_paths{"/speedtest/servers-0.xml",
                                                                       "/speedtest/servers-1.xml"};
    static constexpr std::string_view latency_path = "/speedtest/latency.txt";
    static constexpr std::string_view upload_path = "/speedtest/upload";
    // Followed by "<size>x<size>.jpg": an image of (size / 350)² × 245388 bytes.
    static constexpr std::string_view download_prefix = "/speedtest/random";

    static constexpr std::string_view client_ip = "127.0.0.1";
    static constexpr std::string_view client_isp = "Stand-in Network";

    struct TestServer {
        std::string name = "Stand-in Server";
        // Added before each latency probe's answer and before each download's first byte.
        std::chrono::milliseconds latency{0};
        // Anything but 200 makes the server one that never answers a probe well.
        unsigned probe_status = 200;
        // Anything but 200 answers every download with that status and no body.
        unsigned download_status = 200;
        double lat = 0.0;
        double lon = 0.0;
    };

    struct Options {
        std::string address = "127.0.0.1";
        std::vector<TestServer> servers{TestServer{}};
        // Mbit/s; 0 leaves the direction unpaced.
        double download_mbps = 0.0;
        double upload_mbps = 0.0;
        // The first uploads the test servers are sent are answered 500 before their body is read.
        unsigned failing_uploads = 0;
    };

    SpeedtestService(boost::asio::io_context& context, const CertifiedKey& identity, Options options);
    // Stops the test servers; their connections end the next time the context runs.
    ~SpeedtestService();

    SpeedtestService(const SpeedtestService&) = delete;
    SpeedtestService& operator=(const SpeedtestService&) = delete;

    // Serves the configuration and the lists on this server from now on; the addresses below
    // name it. The service must outlive the server.
    void install(WebApiServer& server);

    [[nodiscard]] std::vector<std::uint16_t> ports() const;
    // "https://<address>:<port>" of the server installed on, or of the first test server before.
    [[nodiscard]] std::string documents_origin() const;
    [[nodiscard]] std::string config_document() const;
    [[nodiscard]] std::string server_list() const;
    // {"config": ..., "servers": [...], "latency": ...}: what the client is told to ask.
    [[nodiscard]] std::string endpoints_json() const;
    // The remote-configuration pair that hands the endpoints to the client.
    [[nodiscard]] std::string remote_config_pair() const;
    // How many latency probes each test server was asked so far, in the order of the options.
    [[nodiscard]] std::vector<unsigned> latency_probes() const;
    // Bytes the test servers took in uploads so far.
    [[nodiscard]] std::uint64_t uploaded_bytes() const;
    // Download requests answered to their end so far (images and refusals).
    [[nodiscard]] unsigned downloads_answered() const;

    // Bytes of a download image of that size.
    [[nodiscard]] static std::uint64_t image_bytes(unsigned size);

    struct State;

private:
    std::shared_ptr<State> state;
};

// A remote-configuration body {"data": [...]} with the pair added, unless it names the key
// already; a body that is not such a document comes back unchanged.
[[nodiscard]] std::string with_remote_config_pair(const std::string& body, std::string_view key,
                                                  const std::string& pair);

} // namespace testing_support

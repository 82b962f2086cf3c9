#pragma once

#include "client/diagnostics/speedtest.h"
#include "client/services/remote_config_answer.h"
#include "testing/io_thread.h"
#include "testing/speedtest_service.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <QByteArray>
#include <QJsonDocument>

#include <memory>
#include <utility>
#include <vector>

namespace speedtest_test {

using testing_support::SpeedtestService;

// The speed-test stand-in on its own thread: the documents on a web-API stand-in that a test can
// script, and one test server per entry.
struct Service {
    explicit Service(SpeedtestService::Options options) : speedtest(make(std::move(options), io)) {
        speedtest->install(documents);
    }
    explicit Service(std::vector<SpeedtestService::TestServer> servers)
        : Service(with_servers(std::move(servers))) {}
    ~Service() { documents.stop(); }

    static SpeedtestService::Options with_servers(std::vector<SpeedtestService::TestServer> servers) {
        SpeedtestService::Options options;
        options.servers = std::move(servers);
        return options;
    }
    static std::unique_ptr<SpeedtestService> make(SpeedtestService::Options options,
                                                  testing_support::IoThread& io) {
        return std::make_unique<SpeedtestService>(
            io.io_context(), testing_support::TestPki::shared().localhost(), std::move(options));
    }

    [[nodiscard]] quorvel::SpeedtestEndpoints endpoints() const {
        const auto parsed = quorvel::parse_speedtest_endpoints(
            QJsonDocument::fromJson(QByteArray::fromStdString(speedtest->endpoints_json())).object());
        return parsed.value_or(quorvel::SpeedtestEndpoints{});
    }

    testing_support::IoThread io;
    testing_support::WebApiServer documents{io.io_context(), testing_support::TestPki::shared().localhost()};
    std::unique_ptr<SpeedtestService> speedtest;
};

} // namespace speedtest_test

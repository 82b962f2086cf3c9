// Feeds arbitrary bytes to the speed test's readers of the configuration and server-list
// documents, the way a reply body reaches them, and orders what the list gave as the server
// choice does. Every kept server must be one the test may send to; a crash, a sanitizer report,
// a broken ordering or a hang is a finding.
#include "client/diagnostics/speedtest_records.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<quorvel::SpeedtestConfig> config = quorvel::parse_speedtest_config(body);
    if (config && (config->ip.isEmpty() || config->isp.isEmpty() || config->threads < 1)) {
        std::abort();
    }
    std::vector<quorvel::SpeedtestServer> servers =
        quorvel::parse_speedtest_servers(body, config.value_or(quorvel::SpeedtestConfig{}));
    for (std::size_t i = 0; i < servers.size(); ++i) {
        const auto& server = servers[i];
        if (server.id.isEmpty() || server.name.isEmpty() || !quorvel::is_speedtest_address(server.url) ||
            !(server.distance >= 0.0)) {
            std::abort();
        }
        servers[i].latency = size > 0 ? data[i % size] % 4 : 0;
    }
    quorvel::sort_by_latency(servers);
    for (std::size_t i = 1; i < servers.size(); ++i) {
        const auto& a = servers[i - 1];
        const auto& b = servers[i];
        const bool ordered =
            (a.latency > 0 && b.latency == 0) ||
            ((a.latency > 0) == (b.latency > 0) &&
             (a.latency < b.latency || (a.latency == b.latency && a.distance <= b.distance)));
        if (!ordered) {
            std::abort();
        }
    }
    return 0;
}

#pragma once

#include <QPointer>
#include <QString>
#include <QTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/diagnostics/firewall_detector.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "tests/client/proxy/capture_engine_support.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace firewall_test {

// A packet-filter capture engine over `driver`, without apps, with the detector the application
// installs; it keeps the error codes the engine reports. Stops on destruction, once the detector
// the engine hands back to this thread is deleted too.
class DetectorEngine {
public:
    DetectorEngine(std::shared_ptr<platform::PacketDriver> driver, const QString& test_host,
                   std::uint16_t tcp_port, quorvel::SynFirewallDetector::Options options) {
        auto env = capture_test::environment({});
        env.traffic_shaper = &shaper;
        env.packet_driver = [driver = std::move(driver)] { return driver; };
        env.firewall_test_host = test_host;
        env.firewall_detector =
            [this, make = quorvel::make_firewall_detector_factory(std::move(options))](std::uint16_t port) {
                detector = make(port);
                return detector.data();
            };
        engine = std::make_shared<quorvel::WinpkFilterThread>(
            quorvel::WinpkFilterThread::mode_packet_filter,
            std::make_shared<quorvel::ProtocolControlBlocks>(), std::move(env));
        engine->set_tcp_server_ports(tcp_port, std::uint16_t(tcp_port + 1));
        engine->set_udp_server_port(std::uint16_t(tcp_port + 2));
        QObject::connect(
            engine.get(), &quorvel::WinpkFilterThread::specific_error_occurred, engine.get(),
            [this](quorvel::ProxyErrorCode code) {
                const std::lock_guard lock(mutex);
                errors.push_back(code);
            },
            Qt::DirectConnection);
    }

    ~DetectorEngine() {
        engine->stop(true);
        const std::weak_ptr<quorvel::WinpkFilterThread> weak = engine;
        engine.reset();
        (void)QTest::qWaitFor([&] { return weak.expired(); }, 20000);
        (void)QTest::qWaitFor([&] { return detector.isNull(); }, 20000);
    }

    DetectorEngine(const DetectorEngine&) = delete;
    DetectorEngine& operator=(const DetectorEngine&) = delete;

    [[nodiscard]] bool start() { return engine->start(); }

    [[nodiscard]] std::vector<quorvel::ProxyErrorCode> reported() {
        const std::lock_guard lock(mutex);
        return errors;
    }

private:
    quorvel::TrafficShaper shaper;
    std::shared_ptr<quorvel::WinpkFilterThread> engine;
    QPointer<quorvel::FirewallDetector> detector;
    std::mutex mutex;
    std::vector<quorvel::ProxyErrorCode> errors;
};

} // namespace firewall_test

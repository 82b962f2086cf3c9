#pragma once

#include "client/app/quorvel_app.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "platform/fakes/sim_flow_driver.h"
#include "platform/fakes/sim_packet_driver.h"
#include "tests/client/app/driver_support.h"

#include <memory>

namespace client_test {

// The real capture engine over the simulated packet and flow drivers. The shaper must outlive it.
inline std::shared_ptr<quorvel::CaptureEngine>
simulated_capture_engine(quorvel::DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table,
                         quorvel::TrafficShaper& shaper) {
    quorvel::WinpkFilterThread::Environment environment;
    environment.has_apps_registry = true;
    environment.traffic_shaper = &shaper;
    environment.show_error = [](const QString&, const QString&) {};
    environment.packet_driver = [] { return std::make_shared<platform::SimPacketDriver>(); };
    environment.flow_driver = [] { return std::make_shared<platform::SimFlowDriver>(); };
    return std::make_shared<quorvel::WinpkFilterThread>(static_cast<int>(mode), std::move(table),
                                                        std::move(environment));
}

// The application's proxy on the simulated packet filter: the driver detection finds the driver,
// the stored setting chooses it, and the capture engine runs over the simulated drivers with the
// relay server on the application's client base. The shaper must outlive the proxy.
inline void use_simulated_packet_filter(quorvel::QuorvelApp& app, quorvel::DiskStorage& storage,
                                        quorvel::TrafficShaper& shaper) {
    app.setDriverDetection(driver_detection(true, false));
    storage.packet_redirection.method2.set(QStringLiteral("winpkf"));
    app.setProxyFactories(
        [&shaper](quorvel::DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
            return simulated_capture_engine(mode, std::move(table), shaper);
        },
        [&app](quorvel::DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
            return std::make_shared<quorvel::LocalServer>(mode, std::move(table), app.clientBase(), nullptr);
        });
}

} // namespace client_test

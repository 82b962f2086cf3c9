#pragma once

#include "client/app/quorvel_app.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "platform/fakes/fake_network_interface_list.h"
#include "tests/client/multiinternet/fake_reachability.h"

#include <memory>

namespace multiinternet_test {

// An interface list that probes nothing, lists no system interface and hears the system
// reporting Online: for tests of its neighbours.
inline quorvel::NetworkInterfacesModel::Environment quiet_environment() {
    quorvel::NetworkInterfacesModel::Environment environment;
    environment.probeTargets.emplace();
    environment.reachability = std::make_shared<FakeReachability>();
    environment.interfaceList = std::make_shared<platform::FakeNetworkInterfaceList>();
    return environment;
}

// Makes the application's interface list on that environment when it initialises.
inline void keep_interfaces_quiet(quorvel::QuorvelApp& app) {
    app.setNetworkInterfacesFactory(
        [](QObject* parent) { return new quorvel::NetworkInterfacesModel(quiet_environment(), parent); });
}

} // namespace multiinternet_test

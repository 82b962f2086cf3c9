#pragma once

#include "client/login/credential_store.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/login/network_map_controller.h"
#include "client/login/sso_flow.h"
#include "tests/client/apps/service_session.h"

#include <QSharedPointer>
#include <QtTest>

#include <memory>

namespace client_test {

// The running program's login on the service stand-in as its login page makes it, with the network
// map started once the login succeeded.
class ProgramLogin {
public:
    ProgramLogin() {
        QObject::connect(&controller, &quorvel::LoginController::loginSuccessful, &network_map,
                         [this](const QSharedPointer<quorvel::InitialData>& data) {
                             QVERIFY(network_map.startNetworkMap(false, data));
                         });
    }

    // False when the login could not start.
    [[nodiscard]] bool start(const apps_test::ServiceStandIn& service) {
        return controller.startLogin(QString::fromStdString(service.email),
                                     QString::fromStdString(service.password), false);
    }
    void logout() { controller.logout(false); }

private:
    quorvel::NetworkMapController network_map;
    quorvel::LoginController controller{std::make_unique<quorvel::MemoryCredentialStore>(),
                                        new quorvel::SsoFlow};
};

} // namespace client_test

#pragma once

#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/app/view_engine.h"
#include "client/login/credential_store.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/login/network_map_controller.h"
#include "client/login/sso_flow.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "tests/client/app/scene_items.h"
#include "tests/client/apps/service_session.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace client_test {

// A session of the application object logged in to the service stand-in through the real login
// and network-map controllers, up to its running state, and the view engine over it: for tests
// that place views on a session's real controllers.
class LoggedInViews {
public:
    static constexpr int wait_ms = 60'000;

    // Logs in with the stand-in's account, the settings in `dir`; fails the running test when the
    // session does not come up.
    void start(const apps_test::ServiceStandIn& service, const QTemporaryDir& dir) {
        quorvel::QuorvelApp& app = *quorvel::QuorvelApp::instance();
        auto* storage = new quorvel::DiskStorage(&app);
        QString error;
        QVERIFY(dir.isValid() && storage->open(QDir(dir.path()), error));
        QSignalSpy started(&app, &quorvel::QuorvelApp::started);
        app.init(storage);
        QVERIFY(started.wait(wait_ms));
        quorvel::trust_service_ca_file(*app.clientBase()->api()->get_web_service(), service.ca_file());

        connect_network_map();
        QSignalSpy loaded(&app, &quorvel::QuorvelApp::appsLoaded);
        QVERIFY(login.startLogin(QString::fromStdString(service.email),
                                 QString::fromStdString(service.password), false));
        QVERIFY(loaded.wait(wait_ms));
        QTRY_COMPARE_WITH_TIMEOUT(app.status(), quorvel::AppStatus::running, wait_ms);

        views.emplace(quorvel::ViewEngineHooks{&app, quorvel::ErrorInterface::instance(), {}, {}, {}});
        views->setUp();
        views->engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    [[nodiscard]] QQmlApplicationEngine& engine() { return views->engine(); }

    // A singleton of the views' module, such as "AppController".
    [[nodiscard]] QObject* singleton(const char* name) {
        return engine().singletonInstance<QObject*>(qmlTypeId("quorvel", 1, 0, name));
    }

    void logout() { login.logout(false); }

private:
    void connect_network_map() {
        QObject::connect(&login, &quorvel::LoginController::loginSuccessful, &network_map,
                         [this](const QSharedPointer<quorvel::InitialData>& data) {
                             QVERIFY(network_map.startNetworkMap(false, data));
                         });
    }

    quorvel::NetworkMapController network_map;
    quorvel::LoginController login{std::make_unique<quorvel::MemoryCredentialStore>(), new quorvel::SsoFlow};
    std::optional<quorvel::ViewEngine> views;
};

} // namespace client_test

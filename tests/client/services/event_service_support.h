#pragma once

#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/storage/disk_storage.h"
#include "testing/event_service_recorder.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace client_test {

// The web-API stand-in with the event service's routes, on a thread of its own. Made before the
// application object, whose command line names its port.
struct EventServiceStandIn {
    EventServiceStandIn() {
        recorder.install(server);
        // The login's statistics request, when a case logs in.
        server.set_reply("/v1/stats/product", testing_support::Reply::text("{}"));
    }
    ~EventServiceStandIn() { server.stop(); }

    [[nodiscard]] std::string address() const { return "127.0.0.1:" + std::to_string(server.port()); }

    testing_support::IoThread io;
    testing_support::WebApiServer server{io.io_context(), testing_support::TestPki::shared().localhost()};
    testing_support::EventServiceRecorder recorder;
};

// Logs the application in once, with a settings database in `dir`, the stand-in as its web
// service and an account of this id, so that the session's clients exist; later calls only tell
// whether that worked.
inline bool log_in_once(EventServiceStandIn& service, QTemporaryDir& dir, std::int32_t account_id) {
    quorvel::QuorvelApp& app = *quorvel::QuorvelApp::instance();
    if (quorvel::QuorvelApp::eventService() != nullptr) {
        return true;
    }
    auto* storage = new quorvel::DiskStorage(&app);
    QString error;
    if (!dir.isValid() || !storage->open(QDir(dir.path()), error)) {
        return false;
    }
    QSignalSpy started(&app, &quorvel::QuorvelApp::started);
    app.init(storage);
    if (!started.wait(20'000)) {
        return false;
    }
    app.setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), service.server.port()}});
    auto account = std::make_shared<quorvel::Account>();
    account->id = account_id;
    account->token = QStringLiteral("token-%1").arg(account_id);
    app.setAccount(account);
    app.onLoggedIn(QStringLiteral("session-%1").arg(account_id));
    return quorvel::QuorvelApp::eventService() != nullptr;
}

inline QJsonObject json_object(const std::string& body) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

} // namespace client_test

#pragma once

#include "testing/event_service_recorder.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <QJsonDocument>
#include <QJsonObject>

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

inline QJsonObject json_object(const std::string& body) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

} // namespace client_test

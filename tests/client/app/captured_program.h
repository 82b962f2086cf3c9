#pragma once

#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/app/service_trust.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/capture_network.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/capture_program_home.h"
#include "tests/client/apps/service_session.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The running program on its real capture path: the test program lives, before any thread starts,
// in a network namespace of its own around the capture runs' TUN pair, and the program's packet
// backend is that pair.
namespace client_test {

// Runs a Qt Test object inside the application object, in the capture namespace when it can be
// made (otherwise `refusal` says why and the test skips itself), with the service stand-in
// started on `service_arguments` and named by `words` (the command line before "--ws").
template <typename Test>
int exec_in_capture_namespace(int argc, char** argv, std::string& refusal,
                              const QStringList& service_arguments, std::vector<std::string> words) {
    // Before any thread exists, so the whole program and every child it starts live there.
    refusal = testing_support::enter_capture_namespace();
    // The data directory lies under the configuration home: the backend's configuration goes there
    // before the program looks for it.
    const QTemporaryDir config_home;
    if (!config_home.isValid()) {
        qCritical("Cannot make a configuration folder for the test");
        return 1;
    }
    use_capture_tun_pair(config_home.path());

    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::string address = "127.0.0.1:1";
    if (refusal.empty()) {
        service = std::make_unique<apps_test::ServiceStandIn>(service_arguments);
        address = "127.0.0.1:" + std::to_string(service->port);
    }
    words.insert(words.end(), {"--ws", address, "--eventservice", address});
    return exec_in_application<Test>(argc, argv, words, std::move(service));
}

// Starts the application object on the settings in `dir`, after `configure` has changed them,
// trusting the stand-in's authority, and builds the capture network around its open packet
// backend into `network`; fails the running test when any of it does not come up.
inline void start_on_capture_path(const QTemporaryDir& dir, const apps_test::ServiceStandIn& service,
                                  std::unique_ptr<testing_support::CaptureNetwork>& network,
                                  const std::function<void(quorvel::DiskStorage&)>& configure = {}) {
    constexpr int wait_ms = 120'000;
    quorvel::QuorvelApp& app = *quorvel::QuorvelApp::instance();
    auto* storage = new quorvel::DiskStorage(&app);
    QString error;
    QVERIFY2(dir.isValid() && storage->open(QDir(dir.path()), error), qPrintable(error));
    // The run is the packet filter's: where the flow filter's netfilter backend can run too, the
    // program would prefer that.
    storage->packet_redirection.method2.set(QStringLiteral("winpkf"));
    if (configure) {
        configure(*storage);
    }
    QSignalSpy started(&app, &quorvel::QuorvelApp::started);
    app.init(storage);
    QVERIFY(started.wait(wait_ms));
    quorvel::trust_service_ca_file(*app.clientBase()->api()->get_web_service(), service.ca_file());

    const auto driver = quorvel::open_default_packet_driver();
    QVERIFY(driver != nullptr && driver->is_driver_loaded());
    auto built = testing_support::CaptureNetwork::build(testing_support::capture_stack_device,
                                                        testing_support::capture_wire_device);
    if (auto* failure = std::get_if<std::string>(&built)) {
        QFAIL(failure->c_str());
    }
    network = std::move(std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built));
}

} // namespace client_test

#pragma once

#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/network_requests.h"
#include "tests/client/multiinternet/quiet_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace client_test {

// One application object with its own settings database; each case makes its own, one at a time.
struct AppFixture {
    explicit AppFixture(const std::vector<std::string>& words) : options(command_line(words)) {
        app = std::make_unique<quorvel::QuorvelApp>(argc, argv, *options);
        quorvel::QuorvelApp::setInstance(app.get());
        // No connectivity probe leaves the machine, and the system's interfaces stay unlisted.
        multiinternet_test::keep_interfaces_quiet(*app);
        storage = new quorvel::DiskStorage(app.get());
        QString error;
        opened = dir.isValid() && storage->open(QDir(dir.path()), error);
    }
    ~AppFixture() {
        finish_network_requests(*app);
        quorvel::QuorvelApp::setInstance(nullptr);
        app.reset();
    }
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    // Returns once the GUI thread has run two more turns of its event loop.
    void settle() {
        bool done = false;
        quorvel::post_to_gui_thread(app.get(),
                                    [&] { quorvel::post_to_gui_thread(app.get(), [&] { done = true; }); });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    }

    int argc = 1;
    char program[8] = "Quorvel";
    char* argv[2] = {program, nullptr};
    QTemporaryDir dir;
    std::unique_ptr<quorvel::CommandLineInterface> options;
    std::unique_ptr<quorvel::QuorvelApp> app;
    quorvel::DiskStorage* storage = nullptr;
    bool opened = false;
};

} // namespace client_test

#pragma once

#include "client/app/quorvel_app.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/network_requests.h"
#include "tests/client/multiinternet/quiet_environment.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <utility>
#include <vector>

namespace client_test {

// Runs a Qt Test object inside the application object that the code under test reaches through
// `QuorvelApp::instance()`, started with the given command-line words. The test object goes
// before the application does.
template <typename Test, typename... TestArguments>
int exec_in_application(int argc, char** argv, const std::vector<std::string>& words,
                        TestArguments&&... test_arguments) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto options = command_line(words);
    quorvel::QuorvelApp app(argc, argv, *options);
    quorvel::QuorvelApp::setInstance(&app);
    // No connectivity probe leaves the machine, and the system's interfaces stay unlisted.
    multiinternet_test::keep_interfaces_quiet(app);
    int status = 0;
    {
        Test test(std::forward<TestArguments>(test_arguments)...);
        status = QTest::qExec(&test, argc, argv);
    }
    finish_network_requests(app);
    quorvel::QuorvelApp::setInstance(nullptr);
    return status;
}

// Runs a Qt Test object with the standard folders in test mode, which puts them under the home
// folder: a home of its own keeps programs that run side by side out of each other's caches.
template <typename Test>
int exec_in_private_home(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid()) {
        qCritical("Cannot make a home folder for the test: %s", qPrintable(home.errorString()));
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace client_test

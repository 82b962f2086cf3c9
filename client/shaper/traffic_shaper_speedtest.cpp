// The bandwidth drawer's speed test and the probe for the interface that reaches the Internet.
#include "client/shaper/changed_value.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/storage/settings_catalogue.h"

#include <QNetworkInterface>
#include <QTcpSocket>

namespace quorvel {

// Does nothing while a test is running or when the host has no factory for one. Otherwise it
// connects the new test's signals, clears the previous results, starts the probe and only then
// starts the test, so nothing the test reports from start() on is missed or wiped by the reset.
void TrafficShaperController::startSpeedtest() {
    if (runningTest != nullptr || !host.makeSpeedtest) {
        return;
    }
    runningTest = host.makeSpeedtest(this);
    Speedtest* test = runningTest;
    connect(test, &Speedtest::configRetrieved, this, [this](const SpeedtestConfig& config) {
        setSpeedtestIsp(config.isp);
        setSpeedtestPublicIp(config.ip);
    });
    connect(test, &Speedtest::stateChanged, this, &TrafficShaperController::setSpeedtestState);
    connect(test, &Speedtest::currentMbpsChanged, this, [this](float mbps) {
        // stopSpeedtest() clears runningTest before it stops the test, so a rate that arrives
        // during the stop is dropped here.
        if (runningTest == nullptr) {
            return;
        }
        // Only the main transfer phases' live rates are speeds of the line.
        if (runningTest->state() == Speedtest::State::DownloadTest) {
            setSpeedtestDownloadSpeed(mbps);
        } else if (runningTest->state() == Speedtest::State::UploadTest) {
            setSpeedtestUploadSpeed(mbps);
        }
    });
    // The measured result of a direction goes through the same setter as its live rates and so
    // replaces the last of them.
    connect(test, &Speedtest::downloadSpeedMeasured, this,
            &TrafficShaperController::setSpeedtestDownloadSpeed);
    connect(test, &Speedtest::uploadSpeedMeasured, this, &TrafficShaperController::setSpeedtestUploadSpeed);
    connect(test, &DiagnosticTest::errorOccurred, this,
            [this](const QString& error) { emit speedtestError(error); });
    connect(test, &DiagnosticTest::finished, this, &TrafficShaperController::onSpeedtestFinished);
    setSpeedtestIsp({});
    setSpeedtestPublicIp({});
    setSpeedtestInterface({});
    // The state is reset before probeInterface() connects to speedtestStateChanged, so this change
    // cannot delete the new probe's socket.
    setSpeedtestState(test->state());
    setSpeedtestDownloadSpeed(0);
    setSpeedtestUploadSpeed(0);
    probeInterface();
    test->start();
    emit speedtestRunningChanged(true);
}

void TrafficShaperController::onSpeedtestFinished(DiagnosticTest::Result* result) {
    // The cast gives null for a null result as well as for one of another type, and both count as
    // a failed test.
    if (const auto* outcome = dynamic_cast<const Speedtest::Result*>(result)) {
        setSpeedtestDownloadSpeed(outcome->downloadSpeed);
        setSpeedtestUploadSpeed(outcome->uploadSpeed);
        // Both directions must have moved data: 94.2 down with 0 up is reported as a failure.
        lastTestSucceeded = outcome->downloadSpeed > 0 && outcome->uploadSpeed > 0;
    } else {
        lastTestSucceeded = false;
    }
    emit speedtestFinished(lastTestSucceeded);
    // Listeners hear speedtestFinished before speedtestRunningChanged(false). When the finish
    // comes from inside stopSpeedtest(), runningTest is already null and this call returns at
    // once.
    stopSpeedtest();
}

void TrafficShaperController::stopSpeedtest() {
    if (runningTest == nullptr) {
        return;
    }
    // Cleared first: the test's finish, delivered inside stop(), calls back in here.
    Speedtest* test = std::exchange(runningTest, nullptr);
    test->stop();
    // Deletion waits for the event loop, because this can run inside a slot called by the test's
    // own finished signal.
    test->deleteLater();
    emit speedtestRunningChanged(false);
}

// Opens a TCP connection only to learn which local address the system picks for it;
// onProbeConnected() turns that address into an interface name. The socket is the context of the
// connections below, so they go with it.
void TrafficShaperController::probeInterface() {
    auto* socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, socket, [this, socket] { onProbeConnected(socket); });
    // A probe that never connects goes once the test has found its servers, or ends.
    connect(this, &TrafficShaperController::speedtestStateChanged, socket, [socket](Speedtest::State state) {
        // This relies on the order of the State values: each state declared after FetchServers
        // ends the probe.
        if (state > Speedtest::State::FetchServers) {
            socket->deleteLater();
        }
    });
    // Covers a test that ends without getting past FetchServers. More than one of these paths may
    // ask for the deletion, and Qt still deletes the socket once.
    connect(this, &TrafficShaperController::speedtestFinished, socket, &QObject::deleteLater);
    const QString probe_host = host.settings != nullptr ? host.settings->speedtest_probe_host.get().toString()
                                                        : QStringLiteral("www.example.com");
    socket->connectToHost(probe_host, host.probePort);
}

void TrafficShaperController::onProbeConnected(QTcpSocket* socket) {
    // The deletion is deferred, so the socket can still be read below.
    socket->deleteLater();
    const QHostAddress local = socket->localAddress();
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (entry.ip() == local) {
                setSpeedtestInterface(interface.humanReadableName());
                return;
            }
        }
    }
}

// Changes of testState must pass through here, since the signal also cleans up the probe's socket.
void TrafficShaperController::setSpeedtestState(Speedtest::State value) {
    set_changed(testState, value, this, &TrafficShaperController::speedtestStateChanged);
}

void TrafficShaperController::setSpeedtestDownloadSpeed(float value) {
    set_changed(testDownload, value, this, &TrafficShaperController::speedtestDownloadSpeedChanged);
}

void TrafficShaperController::setSpeedtestUploadSpeed(float value) {
    set_changed(testUpload, value, this, &TrafficShaperController::speedtestUploadSpeedChanged);
}

void TrafficShaperController::setSpeedtestIsp(const QString& value) {
    set_changed(testIsp, value, this, &TrafficShaperController::speedtestIspChanged);
}

void TrafficShaperController::setSpeedtestPublicIp(const QString& value) {
    set_changed(testPublicIp, value, this, &TrafficShaperController::speedtestPublicIpChanged);
}

void TrafficShaperController::setSpeedtestInterface(const QString& value) {
    set_changed(testInterface, value, this, &TrafficShaperController::speedtestInterfaceChanged);
}

} // namespace quorvel

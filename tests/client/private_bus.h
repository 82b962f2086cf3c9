#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace client_test {

// A D-Bus daemon of the test's own, so that nothing reaches the host's buses. Empty address()
// when dbus-daemon is not installed (./dev installs it) or did not start.
class PrivateBus {
public:
    PrivateBus() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty() || !directory.isValid()) {
            return;
        }
        QFile config(directory.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            return;
        }
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>custom</type><listen>unix:dir=" +
                     directory.path().toUtf8() +
                     "</listen><auth>EXTERNAL</auth>"
                     "<policy context=\"default\"><allow send_destination=\"*\"/><allow own=\"*\"/>"
                     "<allow receive_sender=\"*\"/></policy></busconfig>\n");
        config.close();
        daemon.start(program, {QStringLiteral("--config-file=") + config.fileName(),
                               QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted()) {
            return;
        }
        while (!daemon.canReadLine()) {
            if (!daemon.waitForReadyRead(-1)) {
                return;
            }
        }
        busAddress = QString::fromUtf8(daemon.readLine()).trimmed();
    }

    ~PrivateBus() {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.kill();
            daemon.waitForFinished();
        }
    }

    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    [[nodiscard]] const QString& address() const noexcept { return busAddress; }

    // Makes it the system bus of this process; before anything here opens the system bus.
    void standForSystemBus() const {
        if (!busAddress.isEmpty()) {
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress.toUtf8());
        }
    }

private:
    QTemporaryDir directory;
    QProcess daemon;
    QString busAddress;
};

} // namespace client_test

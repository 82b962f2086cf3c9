#include "client/multiinternet/address_renewal.h"

#include "platform/network_manager.h"

#include <QFileInfo>
#include <QProcess>

namespace quorvel {
namespace {

QString run(const AddressRenewalTools& tools, const QStringList& arguments) {
    const QString line = tools.nmcli + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tools.nmcli, arguments);
    if (!process.waitForStarted(static_cast<int>(tools.limit.count()))) {
        return QStringLiteral("%1 could not be started: %2").arg(line, process.errorString());
    }
    if (!process.waitForFinished(static_cast<int>(tools.limit.count()))) {
        process.kill();
        process.waitForFinished(-1);
        return QStringLiteral("%1 ran longer than %2 ms and was killed").arg(line).arg(tools.limit.count());
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("%1 crashed").arg(line);
    }
    if (process.exitCode() != 0) {
        return QStringLiteral("%1 failed with exit code %2").arg(line).arg(process.exitCode());
    }
    return {};
}

} // namespace

bool address_renewal_available(const AddressRenewalTools& tools) {
    if (!QFileInfo(tools.nmcli).isExecutable()) {
        return false;
    }
    return tools.network_manager_running ? tools.network_manager_running()
                                         : platform::network_manager_on_system_bus();
}

QString renew_addresses(const AddressRenewalTools& tools, const QStringList& devices) {
    for (const QString& device : devices) {
        for (const char* step : {"disconnect", "connect"}) {
            if (QString error = run(tools, {QStringLiteral("device"), QLatin1String(step), device});
                !error.isEmpty()) {
                return error;
            }
        }
    }
    return {};
}

} // namespace quorvel

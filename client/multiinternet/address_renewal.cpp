#include "client/multiinternet/address_renewal.h"

#include "client/app/platform_text.h"
#include "platform/command_runner.h"
#include "platform/network_manager.h"

#include <QFileInfo>

#include <string>
#include <vector>

namespace quorvel {
namespace {

QString run(const AddressRenewalTools& tools, const QStringList& arguments) {
    std::vector<std::string> command{tools.nmcli.toStdString()};
    for (const QString& argument : arguments) {
        command.push_back(argument.toStdString());
    }
    // The platform's runner rather than QProcess: Qt starts a child with a clone that shares this
    // process's memory until the exec, and ThreadSanitizer's fork handling then rewrites its own
    // state under the parent's threads (it reports races that are not there and refuses new threads).
    const platform::CommandOutcome outcome = platform::run_program(command, tools.limit);
    return shown_platform_text(outcome.failure);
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

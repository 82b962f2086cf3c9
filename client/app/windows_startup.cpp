#include "client/app/windows_startup.h"

#include "client/app/data_directory.h"
#include "client/app/log.h"
#include "platform/autostart.h"
#include "platform/spawn.h"

#include <stdexcept>
#include <unistd.h>

namespace quorvel {
namespace {

std::string task_id(const QString& name) {
    return startup_task_name(name, current_user_sid()).toStdString();
}

} // namespace

QString current_user_sid() {
    return QString::number(::getuid());
}

QString startup_task_name(const QString& name, const QString& user_sid) {
    return name + QLatin1Char('-') + user_sid;
}

WindowsStartup::WindowsStartup() : WindowsStartup(quorvel::config_home().toStdString()) {
}

WindowsStartup::WindowsStartup(std::filesystem::path config) : config_home(std::move(config)) {
    log_info("Autostart initialized");
}

void WindowsStartup::add(const QString& name, const QString& program, const QString& arguments,
                         const QString& working_directory) {
    const auto id = task_id(name);
    const platform::AutostartEntry entry{name.toStdString(), program.toStdString(),
                                         platform::split_arguments(arguments.toStdString()),
                                         working_directory.toStdString()};
    // The user must know when the program will not start at login: a failure is raised, not only
    // logged.
    if (const int error = platform::AutostartDirectory(config_home).write(id, entry); error != 0) {
        const auto message = "Cannot save the task: error " + std::to_string(error);
        log_error(message);
        throw std::runtime_error(message);
    }
}

bool WindowsStartup::exists(const QString& name) const {
    return platform::AutostartDirectory(config_home).exists(task_id(name));
}

void WindowsStartup::remove(const QString& name) {
    if (const int error = platform::AutostartDirectory(config_home).remove(task_id(name)); error != 0) {
        const auto message = "Cannot remove the task: error " + std::to_string(error);
        log_error(message);
        throw std::runtime_error(message);
    }
}

} // namespace quorvel

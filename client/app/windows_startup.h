#pragma once

#include <QString>

#include <filesystem>

namespace quorvel {

// Starts the program when the user logs in: an autostart entry of the user's desktop session,
// named after the caller's name and the user. It runs with the user's own rights (there is no
// elevation at login here). Objects are short-lived: one per operation.
class WindowsStartup {
public:
    // The user's configuration directory (XDG_CONFIG_HOME, else ~/.config).
    WindowsStartup();
    explicit WindowsStartup(std::filesystem::path config_home);

    // Creates or replaces the entry for the program with its arguments (a parameter text, split
    // as a command line) and working directory (either may be empty). Throws std::runtime_error
    // "Cannot save the task: error <number>" when the entry cannot be written.
    void add(const QString& name, const QString& program, const QString& arguments,
             const QString& working_directory);
    [[nodiscard]] bool exists(const QString& name) const;
    // Removing a missing entry is no error; throws std::runtime_error "Cannot remove the task:
    // error <number>" when an entry cannot be removed.
    void remove(const QString& name);

private:
    std::filesystem::path config_home;
};

// The user's identifier as text (the user id here).
[[nodiscard]] QString current_user_sid();
// name + "-" + identifier: one entry per user.
[[nodiscard]] QString startup_task_name(const QString& name, const QString& user_sid);

} // namespace quorvel

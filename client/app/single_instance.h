#pragma once

#include <QLocalServer>
#include <QString>

#include <chrono>

class QLocalSocket;
class QObject;

namespace quorvel {

// The machine-wide name of the single-instance guard and the local server through which a
// later start asks the running client to come to the front.
inline constexpr const char* instance_guard_name = "Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
inline constexpr const char* activation_server_name = "QuorvelInstanceServer";
inline constexpr std::chrono::milliseconds activation_wait{500};

// Where the activation server of that name listens: a socket in the user's private runtime
// directory, so only the user's own processes can reach it; empty when there is none, and then no
// server is started or asked.
[[nodiscard]] QString activation_server_address(const QString& name);

// Run by a start that found the guard taken: asks the running client to show its window.
// Waits at most 500 ms to connect and 500 ms to write; true when the message went out.
bool activate_running_instance(const QString& server_name);

// Removes a server left behind by a process that died, then listens (user access only). On
// success each connection's first read is handed to on_activation_data; the window activation
// is posted to `app`'s thread.
bool start_activation_server(QLocalServer& server, const QString& name, QObject* app);

// Reads what one activation connection sent so far, closes it, and when that is exactly "show"
// posts post_show_main_window to `app`'s event queue. Anything else is ignored.
void on_activation_data(QLocalSocket* socket, QObject* app);

// Posts show_main_window once more through `app`'s event queue.
void post_show_main_window(QObject* app);

// Brings the main window to the front: the top-level window named "main", else the first Qt
// Quick window; restored when minimized, shown when hidden, raised and activated.
void show_main_window();

} // namespace quorvel

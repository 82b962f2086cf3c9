/*
 * Lets a later start of the program bring the running one's window to the front over a local
 * socket. The later start connects and writes one short message; the running one accepts the
 * connection, reads once, closes it and, if the message matches, queues the activation on the
 * application object. An empty address switches off both sides.
 */
#include "client/app/single_instance.h"

#include "platform/runtime_directory.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QMetaObject>
#include <QQuickWindow>
#include <QWindow>

namespace quorvel {

namespace {

const QByteArray activation_message = QByteArrayLiteral("show");

// One newConnection signal may stand for several waiting clients, so the queue is drained until it
// yields null.
void on_activation_connection(QLocalServer* server, QObject* app) {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        QObject::connect(
            socket, &QLocalSocket::readyRead, socket, [socket, app] { on_activation_data(socket, app); },
            Qt::DirectConnection);
        // A client that closes without sending still needs its socket released.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Two passes, so a window named main wins even when another Qt Quick window comes earlier in the
// list.
QWindow* main_window() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->objectName() == QLatin1String("main")) {
            return window;
        }
    }
    for (QWindow* window : windows) {
        if (qobject_cast<QQuickWindow*>(window) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

QString activation_server_address(const QString& name) {
    if (const auto directory = platform::runtime_directory()) {
        return QString::fromStdString(*directory) + QLatin1Char('/') + name;
    }
    // A bare name would be a socket in the shared temporary folder, open to every user's taking.
    return {};
}

bool activate_running_instance(const QString& server_name) {
    if (server_name.isEmpty()) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(server_name, QIODevice::ReadWrite);
    if (!socket.waitForConnected(static_cast<int>(activation_wait.count()))) {
        return false;
    }
    socket.write(activation_message);
    socket.flush();
    // flush may already have sent everything, and waitForBytesWritten returns false when nothing
    // is left to write, so the count is tested first.
    return socket.bytesToWrite() == 0 ||
           socket.waitForBytesWritten(static_cast<int>(activation_wait.count()));
}

bool start_activation_server(QLocalServer& server, const QString& name, QObject* app) {
    if (name.isEmpty()) {
        return false;
    }
    // A socket file left by a dead process would make listen fail. A live server's socket would be
    // removed just as well, so call this only while holding the instance guard, as run_client
    // does.
    QLocalServer::removeServer(name);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) {
        return false;
    }
    QObject::connect(&server, &QLocalServer::newConnection, app,
                     [&server, app] { on_activation_connection(&server, app); });
    return true;
}

void on_activation_data(QLocalSocket* socket, QObject* app) {
    const QByteArray received = socket->readAll();
    // One read per connection: a message split over several writes does not count.
    QObject::disconnect(socket, &QLocalSocket::readyRead, socket, nullptr);
    socket->close();
    socket->deleteLater();
    if (received == activation_message) {
        // Queued here and once more in post_show_main_window, so the window is shown outside this
        // socket's readyRead handler.
        QMetaObject::invokeMethod(
            app, [app] { post_show_main_window(app); }, Qt::QueuedConnection);
    }
}

void post_show_main_window(QObject* app) {
    QMetaObject::invokeMethod(app, &show_main_window, Qt::QueuedConnection);
}

void show_main_window() {
    QWindow* window = main_window();
    if (window == nullptr) {
        return;
    }
    if (window->windowStates().testFlag(Qt::WindowMinimized)) {
        window->setWindowStates(Qt::WindowNoState);
    }
    window->setVisibility(QWindow::Windowed);
    window->show();
    window->raise();
    window->requestActivate();
    // No foreground lock to lift here: the window manager decides about focus stealing.
}

} // namespace quorvel

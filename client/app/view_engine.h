#pragma once

#include <QUrl>
#include <QWindow>

#include <functional>
#include <memory>
#include <stdexcept>

class QQmlApplicationEngine;

namespace quorvel {

class ConnectionsModel;
class CustomNetworkAccessManagerFactory;
class NetworkMapController;

// Where the compiled view module keeps its root component.
inline const QUrl rootComponentUrl{QStringLiteral("qrc:/qt/qml/quorvel/content/Root.qml")};

// The exit status of a run whose root component failed to load.
inline constexpr int root_component_failure_status = -1;

// Raised when the root component could not be created; start-up ends with
// root_component_failure_status.
class RootComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of a scene-graph graphics API value: "Software", "OpenGL", ..., or "Unknown".
[[nodiscard]] const char* graphics_api_name(int api) noexcept;

// Sets the environment variables the views read. Call before the engine exists.
void set_view_environment();

// What the views need of the application object and the services around it.
struct ViewEngineHooks {
    // The application object: Qt parent of the connections model and context of the engine's
    // notifications.
    QObject* application = nullptr;
    // The dialog bridge, published to the views as "ErrorInterface"; outlives the engine.
    QObject* error_interface = nullptr;
    // Receive the native ids of the windows named "main" and "hud".
    std::function<void(WId)> set_main_window_id;
    std::function<void(WId)> set_hud_window_id;
    // The stored setting "email", for the report of a failed load.
    std::function<QString()> stored_email;
};

// The QML engine with the objects it publishes to the views. Destroys the engine first, then
// what it used.
class ViewEngine {
public:
    // Creates the engine; a failure to create the root object ends the event loop with
    // root_component_failure_status.
    explicit ViewEngine(ViewEngineHooks hooks);
    ~ViewEngine();
    ViewEngine(const ViewEngine&) = delete;
    ViewEngine& operator=(const ViewEngine&) = delete;

    [[nodiscard]] QQmlApplicationEngine& engine() noexcept { return *engine_; }

    // Installs the network access, image providers, context objects and registered types.
    void setUp();

    // Creates the root component, records the window ids and logs the graphics back end.
    // Throws RootComponentError (after logging and reporting) when it cannot be created.
    void loadRoot(const QUrl& url = rootComponentUrl);

private:
    void onRootObjectCreated(QObject* object, const QUrl& url);

    ViewEngineHooks hooks;
    std::unique_ptr<CustomNetworkAccessManagerFactory> networkAccess;
    std::unique_ptr<ConnectionsModel> connectionsModel;
    std::unique_ptr<NetworkMapController> networkMapController;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    bool rootFailed = false;
    QString failure;
};

} // namespace quorvel

#include "client/app/view_engine.h"

#include "client/app/application_controller_host.h"
#include "client/app/blur_interface.h"
#include "client/app/build_info.h"
#include "client/app/log.h"
#include "client/app/qt_message_handler.h"
#include "client/app/quorvel_app.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/game_request_controller.h"
#include "client/controllers/general_settings_controller.h"
#include "client/controllers/onboarding_controller.h"
#include "client/controllers/process_picker.h"
#include "client/controllers/recent_apps_controller.h"
#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/diagnostics_log_line.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/login/network_map_controller.h"
#include "client/login/profile_controller.h"
#include "client/models/app_connections_model.h"
#include "client/models/apps_filter_model.h"
#include "client/models/community_servers_filter_model.h"
#include "client/models/connection_details.h"
#include "client/models/connections_model.h"
#include "client/models/game_page_network_interfaces_model.h"
#include "client/models/process_icon_image_provider.h"
#include "client/multiinternet/multi_internet_controller.h"
#include "client/pcboost/dns_optimizer.h"
#include "client/pcboost/fps_boost_controller.h"
#include "client/pcboost/ram_optimizer.h"
#include "client/pcboost/sys_mon_controller.h"
#include "client/ping/diagnostic_server.h"
#include "client/ping/games_ping_controller.h"
#include "client/ping/rtt_chart_controller.h"
#include "client/services/custom_network_access_manager_factory.h"
#include "client/services/mixpanel_client.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/shaper/traffic_shaper_model.h"
#include "client/storage/app_icon_image_provider.h"
#include "client/storage/app_icons_controller.h"
#include "client/storage/cached_image_provider.h"
#include "client/storage/icon_image_provider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace quorvel {

namespace {

const QString uncreatable_reason = QStringLiteral("This component cannot be created by QML");

// The process-wide instances stay with their owners; the engine must not delete them.
template <typename T>
T* shared_singleton(T* instance) {
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void register_types() {
    register_initial_data_metatypes();
    qRegisterMetaType<LoginController::LoginFailureReason>("LoginController::LoginFailureReason");
    // Made by the engine on first use and deleted with it.
    qmlRegisterSingletonType<LoginController>(
        "quorvel", 1, 0, "LoginController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new LoginController; });
    // Made by the engine on first use and deleted with it.
    qmlRegisterSingletonType<ProfileController>(
        "quorvel", 1, 0, "ProfileController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new ProfileController; });
    // Made by the engine on first use and deleted with it.
    qmlRegisterSingletonType<AppIconsController>(
        "quorvel", 1, 0, "AppIconsController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new AppIconsController; });
    // The region test's argument comes from the views as a list of numbers.
    qRegisterMetaType<QList<int>>("QList<int>");
    // Made by the engine on first use and deleted with it.
    qmlRegisterSingletonType<GamesPingController>(
        "quorvel", 1, 0, "GamesPingController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new GamesPingController; });
    // Made by the engine on first use and deleted with it.
    qmlRegisterSingletonType<ProcessPicker>(
        "quorvel", 1, 0, "ProcessPicker",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new ProcessPicker; });
    // Made by the engine on first use and deleted with it; it owns a process picker of its own.
    qmlRegisterSingletonType<GameRequestController>(
        "quorvel", 1, 0, "GameRequestController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new GameRequestController; });
    qRegisterMetaType<Qt::CursorShape>("Qt::CursorShape");
    qRegisterMetaType<LastSessionData*>("LastSessionData*");
    // Made by the engine on first use and deleted with it; the application object exists by then.
    qmlRegisterSingletonType<AppController>(
        "quorvel", 1, 0, "AppController", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QuorvelApp* app = QuorvelApp::instance();
            return app == nullptr ? nullptr : new AppController(make_application_controller_host(*app));
        });
    // Made by the engine on first use and deleted with it; the application object exists by then.
    qmlRegisterSingletonType<RecentAppsController>(
        "quorvel", 1, 0, "RecentAppsController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new RecentAppsController; });
    // Made by the engine on first use and deleted with it; the application object exists by then.
    qmlRegisterSingletonType<OnBoardingController>(
        "quorvel", 1, 0, "OnBoardingController", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QuorvelApp* app = QuorvelApp::instance();
            if (app == nullptr) {
                return nullptr;
            }
            return new OnBoardingController(app->diskStorage(), [app](const QByteArray& event) {
                MixpanelClient* client = app->analyticsClient();
                if (client == nullptr) {
                    return false;
                }
                client->track(event.toStdString(), {});
                return true;
            });
        });
    // Made by the engine on first use and deleted with it.
    qmlRegisterSingletonType<RamOptimizer>(
        "quorvel", 1, 0, "RamOptimizer",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new RamOptimizer(); });
    // Made by the engine on first use, without a parent, and deleted with it; the application
    // object and its overlay watcher exist by then.
    qmlRegisterSingletonType<SysMonController>(
        "quorvel", 1, 0, "SysMonController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new SysMonController; });
    // Made by the engine on first use and deleted with it; needs the application's settings.
    qmlRegisterSingletonType<GeneralSettingsController>(
        "quorvel", 1, 0, "GeneralSettingsController", [](QQmlEngine*, QJSEngine*) -> QObject* {
            const QuorvelApp* app = QuorvelApp::instance();
            if (app == nullptr || app->diskStorage() == nullptr) {
                return nullptr;
            }
            return new GeneralSettingsController(make_application_settings_host());
        });
    // Made by the engine on first use and deleted with it.
    qmlRegisterSingletonType<GamePageController>(
        "quorvel", 1, 0, "GamePageController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new GamePageController; });
    // Made by the engine on first use, without a parent, and deleted with it; its switches live
    // in the application's settings.
    qmlRegisterSingletonType<FpsBoostController>(
        "quorvel", 1, 0, "FpsBoostController", [](QQmlEngine*, QJSEngine*) -> QObject* {
            const QuorvelApp* app = QuorvelApp::instance();
            return app == nullptr || app->diskStorage() == nullptr ? nullptr : new FpsBoostController;
        });
    // Made by the engine on first use, without a parent, and deleted with it; it follows the
    // application object's engine as each session makes a new one.
    qmlRegisterSingletonType<TrafficShaperController>(
        "quorvel", 1, 0, "TrafficShaperController",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new TrafficShaperController; });
    register_dns_optimizer_types();
    // Made by the engine on first use, without a parent, and deleted with it.
    qmlRegisterSingletonType<DnsOptimizer>(
        "quorvel", 1, 0, "DnsOptimizer",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new DnsOptimizer; });
    // Made by the engine on first use, without a parent, and deleted with it; both keep their
    // data in the application's settings.
    qmlRegisterSingletonType<ScannerController>(
        "quorvel", 1, 0, "ScannerController", [](QQmlEngine*, QJSEngine*) -> QObject* {
            const QuorvelApp* app = QuorvelApp::instance();
            return app == nullptr || app->diskStorage() == nullptr ? nullptr : new ScannerController;
        });
    qmlRegisterSingletonType<DiagnosticsController>(
        "quorvel", 1, 0, "DiagnosticsController", [](QQmlEngine*, QJSEngine*) -> QObject* {
            const QuorvelApp* app = QuorvelApp::instance();
            return app == nullptr || app->diskStorage() == nullptr ? nullptr : new DiagnosticsController;
        });
    // Made by the engine on first use, without a parent, and deleted with it; fronts the
    // application's interfaces model.
    qRegisterMetaType<GamePageNetworkInterfacesModel*>("GamePageNetworkInterfacesModel*");
    qmlRegisterSingletonType<MultiInternetController>(
        "quorvel", 1, 0, "MultiInternetController", [](QQmlEngine*, QJSEngine*) -> QObject* {
            const QuorvelApp* app = QuorvelApp::instance();
            return app == nullptr || app->networkInterfacesModel() == nullptr ? nullptr
                                                                              : new MultiInternetController;
        });
    qRegisterMetaType<DiagnosticsLogLine*>("DiagnosticsLogLine*");
    qRegisterMetaType<DiagnosticServer*>("DiagnosticServer*");
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qt/qml/quorvel/content/LayersManager.qml")),
                             "LayersManager", 1, 0, "LayersManager");
    qmlRegisterSingletonType<BlurInterface>(
        "BlurInterface", 1, 0, "BlurInterface",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return shared_singleton(BlurInterface::instance()); });
    qmlRegisterSingletonType<BuildInfo>(
        "BuildInfo", 1, 0, "BuildInfo",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return shared_singleton(BuildInfo::instance()); });
    qmlRegisterType<ConnectionDetails>("ConnectionDetailsModel", 1, 0, "ConnectionDetailsModel");
    qmlRegisterType<AppConnectionsModel>("AppConnectionsModel", 1, 0, "AppConnectionsModel");
    // The chart views hand their series and the series' generators to the chart controller.
    qRegisterMetaType<QAbstractSeries*>("QAbstractSeries*");
    qRegisterMetaType<RTT_SamplesGenerator*>("RTT_SamplesGenerator*");
    qmlRegisterType<RttChartController>("RttChartController", 1, 0, "RttChartController");
    qmlRegisterType<AppsFilterModel>("AppsModel", 1, 0, "AppsModel");
    qmlRegisterType<CommunityServersFilterModel>("CommunityServersModel", 1, 0, "CommunityServersModel");
    qmlRegisterUncreatableType<Speedtest>("Speedtest", 1, 0, "Speedtest", uncreatable_reason);
    qmlRegisterUncreatableType<Mtr>("Mtr", 1, 0, "Mtr", uncreatable_reason);
    qmlRegisterUncreatableType<TrafficShaperModel>("TrafficShaperModel", 1, 0, "TrafficShaperModel",
                                                   uncreatable_reason);
}

QWindow* find_window(QObject* root, const QString& name) {
    if (auto* window = qobject_cast<QWindow*>(root); window != nullptr && root->objectName() == name) {
        return window;
    }
    return root->findChild<QWindow*>(name);
}

QString yes_no(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// What the analytics report of a failed load says about the installation.
MixpanelClient::Properties load_failure_properties(const QUrl& url, const QQmlApplicationEngine& engine,
                                                   const QString& email) {
    const QDir application_directory(QCoreApplication::applicationDirPath());
    MixpanelClient::Properties properties{
        {QStringLiteral("client_version"), QString::fromUtf8(client_version)},
        {QStringLiteral("module"), url.toString()},
        {QStringLiteral("error"), startup_warnings().join(QLatin1Char('\n'))},
        {QStringLiteral("library_paths"), QCoreApplication::libraryPaths().join(QLatin1Char(';'))},
        {QStringLiteral("import_paths"), engine.importPathList().join(QLatin1Char(';'))},
        {QStringLiteral("has_qt_conf"), yes_no(application_directory.exists(QStringLiteral("qt6.conf")) ||
                                               application_directory.exists(QStringLiteral("qt.conf")))},
        {QStringLiteral("has_qt_dir"), yes_no(QFileInfo(QStringLiteral("C:\\Qt")).isDir())},
        {QStringLiteral("has_qml_dir"), yes_no(application_directory.exists(QStringLiteral("qml")))},
        {QStringLiteral("QT_PLUGIN_PATH"), qEnvironmentVariable("QT_PLUGIN_PATH")},
    };
    if (!email.isEmpty()) {
        properties.emplace_back(QStringLiteral("email"), email);
    }
    return properties;
}

void log_graphics_backend() {
    if (!logging_enabled()) {
        return;
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            log_info(std::string("RHI backend: ") +
                     graphics_api_name(static_cast<int>(quick->rendererInterface()->graphicsApi())));
            return;
        }
    }
}

} // namespace

const char* graphics_api_name(int api) noexcept {
    switch (api) {
    case 1:
        return "Software";
    case 2:
        return "OpenVG";
    case 3:
        return "OpenGL";
    case 4:
        return "Direct3D11";
    case 5:
        return "Vulkan";
    case 6:
        return "Metal";
    case 7:
        return "NULL";
    case 8:
        return "Direct3D12";
    default:
        return "Unknown";
    }
}

void set_view_environment() {
    qputenv("QML_DISABLE_DISK_CACHE", "0");
    qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");
}

ViewEngine::ViewEngine(ViewEngineHooks hooks_)
    : hooks(std::move(hooks_))
    , engine_(std::make_unique<QQmlApplicationEngine>()) {
    QObject::connect(
        engine_.get(), &QQmlApplicationEngine::objectCreationFailed, hooks.application,
        [] { QCoreApplication::exit(root_component_failure_status); }, Qt::QueuedConnection);
}

ViewEngine::~ViewEngine() {
    // The engine's objects may still refer to the published ones.
    engine_.reset();
}

void ViewEngine::setUp() {
    networkAccess = std::make_unique<CustomNetworkAccessManagerFactory>();
    engine_->setNetworkAccessManagerFactory(networkAccess.get());

    engine_->addImageProvider(QStringLiteral("appicon"), new AppIconImageProvider);
    engine_->addImageProvider(QStringLiteral("processicon"), new ProcessIconImageProvider);
    engine_->addImageProvider(QStringLiteral("cache"), new CachedImageProvider);
    engine_->addImageProvider(QStringLiteral("icon"), new IconImageProvider);

    QQmlContext* context = engine_->rootContext();
    connectionsModel = std::make_unique<ConnectionsModel>(hooks.application);
    context->setContextProperty(QStringLiteral("connectionsModel"), connectionsModel.get());
    context->setContextProperty(QStringLiteral("ErrorInterface"), hooks.error_interface);
    networkMapController = std::make_unique<NetworkMapController>();
    context->setContextProperty(QStringLiteral("NetworkMapController"), networkMapController.get());

    register_types();

    // Direct, so a failure is known when the load call returns.
    QObject::connect(engine_.get(), &QQmlApplicationEngine::objectCreated, hooks.application,
                     [this](QObject* object, const QUrl& url) { onRootObjectCreated(object, url); });
}

void ViewEngine::loadRoot(const QUrl& url) {
    // Qt 6.4 does not add the module prefix of the resource system to the import path itself.
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->load(url);
    mark_root_loaded();
    if (rootFailed) {
        throw RootComponentError(failure.toStdString());
    }
    log_graphics_backend();
}

void ViewEngine::onRootObjectCreated(QObject* object, const QUrl& url) {
    if (object != nullptr) {
        if (QWindow* main = find_window(object, QStringLiteral("main"))) {
            if (hooks.set_main_window_id) {
                hooks.set_main_window_id(main->winId());
            }
        } else {
            log_error("Could not determine app window");
        }
        if (QWindow* hud = find_window(object, QStringLiteral("hud"))) {
            if (hooks.set_hud_window_id) {
                hooks.set_hud_window_id(hud->winId());
            }
        } else {
            log_error("Could not determine hud window");
        }
        return;
    }

    // Raised once the load call has returned: an exception must not cross Qt's own frames.
    rootFailed = true;
    failure = QStringLiteral("Loading of module %1 failed").arg(url.toString());
    log_error(failure.toStdString(), true);
    if (!startup_warnings().isEmpty()) {
        const QString email = hooks.stored_email ? hooks.stored_email() : QString();
        MixpanelClient::sendPreLogin(QStringLiteral("qml_module_load_failed"),
                                     load_failure_properties(url, *engine_, email));
    }
}

} // namespace quorvel

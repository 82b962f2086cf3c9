#include "client/app/startup.h"

#include "client/app/build_info.h"
#include "client/app/command_line.h"
#include "client/app/crash_handler.h"
#include "client/app/data_directory.h"
#include "client/app/display_check.h"
#include "client/app/error_interface.h"
#include "client/app/library_log.h"
#include "client/app/log_setup.h"
#include "client/app/network_adapters.h"
#include "client/app/qt_message_handler.h"
#include "client/app/quorvel_app.h"
#include "client/app/screenshot.h"
#include "client/app/script_fallbacks.h"
#include "client/app/single_instance.h"
#include "client/app/startup_options.h"
#include "client/app/view_engine.h"
#include "client/app/wmi_repair_actions.h"
#include "client/diagnostics/diagnostics.h"
#include "client/rules/verify_proxy_rule_file.h"
#include "client/storage/disk_storage.h"
#include "client/storage/high_dpi_switch.h"
#include "platform/instance_guard.h"
#include "platform/runtime_directory.h"
#include "platform/termination_signals.h"
#include "platform/thread_priority.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonObject>
#include <QLocalServer>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QSysInfo>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace quorvel {

namespace {

// A folder that cannot be made leaves the settings database unopened, which ends the start once
// the crash handler runs: `failure` keeps why it could not be made, the reason to tell then.
QDir make_data_directory(std::string& failure) {
    const QString path = data_directory_path();
    try {
        return create_data_directory(path);
    } catch (const std::exception& error) {
        failure = error.what();
        return QDir(path);
    }
}

void run_second_instance(const QString& server_name) {
    qDebug("Allowed only one running instance of the application");
    activate_running_instance(server_name);
}

QString operating_system_text() {
    return QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
}

void send_start_events(const QString& os_text, const StartupServices& services) {
    Diagnostics::sendJsonObject("start",
                                QJsonObject{{"version", QString::fromUtf8(client_version)},
                                            {"os", os_text},
                                            {"concurrency", int(std::thread::hardware_concurrency())}});
    Diagnostics::sendJsonArray("network_adapters", services.physical_network_adapters
                                                       ? services.physical_network_adapters()
                                                       : QJsonArray());
}

void log_start(const QString& os_text, const std::vector<std::string>& arguments) {
    log_info("Started: " +
             QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd/MM/yyyy")).toStdString());
    log_info(std::string("Version: ") + client_version);
    log_info(os_text.toStdString());
    log_info("Hardware concurrency: " + std::to_string(std::thread::hardware_concurrency()));
    std::string line = "Arguments: ";
    for (const std::string& argument : arguments) {
        line += argument + ' ';
    }
    log_info(line);
}

void start_crash_reporting(const StartupServices& services, const QDir& data_directory,
                           DiskStorage* storage) {
    if (!services.start_crash_handler || services.start_crash_handler(data_directory, storage)) {
        return;
    }
    const QFileInfo program(services.crash_handler_program);
    if (!services.crash_handler_program.isEmpty() && !program.exists()) {
        log_error("Could not set up crash handler: Missing " + program.absoluteFilePath().toStdString());
    } else {
        log_error("Could not set up crash handler");
    }
}

int show_rule_file_report(const StartupServices& services, const CommandLineInterface& options) {
    const std::string report = services.verify_proxy_rule_file(options.verify_proxy_rule);
    log_info(report);
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("main", "Verify proxy rule file"),
                    QString::fromStdString(report), QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return 0;
}

// Clears the process-wide application pointer however start-up ends.
struct RunningApp {
    explicit RunningApp(QuorvelApp& app) noexcept { QuorvelApp::setInstance(&app); }
    ~RunningApp() { QuorvelApp::setInstance(nullptr); }
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;
};

} // namespace

ViewEngineHooks view_engine_hooks(QuorvelApp& app) {
    ViewEngineHooks hooks;
    hooks.application = &app;
    hooks.set_main_window_id = [&app](WId id) { app.setMainWindowId(id); };
    hooks.set_hud_window_id = [&app](WId id) { app.setHudWindowId(id); };
    hooks.error_interface = ErrorInterface::instance();
    hooks.stored_email = [&app] {
        DiskStorage* storage = app.diskStorage();
        return storage != nullptr ? storage->user.email.get().toString() : QString();
    };
    return hooks;
}

StartupServices default_startup_services() {
    StartupServices services;
    services.check_and_repair_wmi = [] { check_and_repair_wmi(); };
    services.start_crash_handler = [](const QDir& data_directory, DiskStorage* storage) {
        return start_crash_handler(data_directory, storage);
    };
    services.crash_handler_program = crash_handler_program();
    services.physical_network_adapters = [] {
        QJsonArray adapters;
        for (const NetworkAdapterInfo& adapter : physical_network_adapters()) {
            adapters.append(QJsonObject{{"device_id", QString::fromStdU16String(adapter.device_id)},
                                        {"product_name", QString::fromStdU16String(adapter.product_name)}});
        }
        return adapters;
    };
    services.verify_proxy_rule_file = [](const std::string& path) { return verify_proxy_rule_file(path); };
    services.run_event_loop = [](QuorvelApp&) { return QApplication::exec(); };
    return services;
}

int run_client(int argc, char** argv, const StartupServices& services) {
    const std::string version = client_version;
    // Qt takes its own options out of the vector; the log shows the line as it was given.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const CommandLineInterface options(argc, argv);
    check_option_values(options);
    // Before anything is made: a start refused for its display leaves no file and no lock.
    require_display();

    std::vector<std::string> runtime_refusals;
    (void)platform::runtime_directory(nullptr, &runtime_refusals);
    const platform::InstanceGuard guard(instance_guard_name);
    const QString server_name = activation_server_address(QString::fromLatin1(activation_server_name));
    if (!guard.created_new()) {
        run_second_instance(server_name);
        return 0;
    }

    // Threads inherit the priority of the thread that starts them, and none runs yet: raising
    // this one raises the whole program. Without the privilege it runs at normal priority.
    std::string priority_error;
    const bool priority_raised =
        platform::set_current_thread_priority(platform::ThreadPriority::time_critical, &priority_error);

    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // Qt 6 always scales for high DPI; the switch makes the scale factors whole numbers, which
    // Qt takes only before the application object exists.
    // The first open of the store, which makes it private, comes before the log: what it found
    // is logged once the log exists.
    QStringList store_findings;
    if (read_high_dpi_switch(QDir(data_directory_path()), &store_findings)) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    }

    // A logout, `kill` or Ctrl+C stops as closing the window does; the event loop, or the loop of
    // a dialog shown before it, hears of it.
    // Caught until the application object is gone, whose end is part of the stop.
    std::string signals_error;
    std::optional<platform::TerminationSignals> termination =
        platform::TerminationSignals::install(&signals_error);

    std::optional<DisplayConnectionWatch> display_watch(std::in_place);
    QuorvelApp app(argc, argv, options);
    display_watch.reset();
    const RunningApp running(app);

    std::optional<QSocketNotifier> termination_notifier;
    if (termination) {
        termination_notifier.emplace(termination->descriptor(), QSocketNotifier::Read);
        QObject::connect(&*termination_notifier, &QSocketNotifier::activated, &app, [&termination, &app] {
            if (const int number = termination->take(); number != 0) {
                app.stopOnSignal(platform::termination_signal_name(number));
            }
        });
    }

    const QString os_text = operating_system_text();

    const auto attached = attach_log_writers(options, [&] { send_start_events(os_text, services); });
    if (!attached) {
        // A signal that came while the diagnostics link's dialogs were shown closed them: the
        // stop it asked for is this end.
        return app.stopSignalled() ? 0 : 1;
    }
    const std::shared_ptr<Log> log = *attached;

    QLocalServer activation_server;
    if (!start_activation_server(activation_server, server_name, &app)) {
        log_warning("Failed to start IPC server for single instance activation");
    }

    if (log) {
        install_library_log_handlers();
        log_start(os_text, arguments);
        if (!priority_raised) {
            log_warning("Failed to increase process priority (" + priority_error + ")");
        }
        for (const QString& finding : store_findings) {
            log_warning(finding.toStdString());
        }
        if (!termination) {
            log_warning("Signals end the program without its orderly stop: " + signals_error);
        }
    }
    // Without a log the guard's folder is still worth a word: a refused one may mean that
    // another user tried to take this user's guard or activation socket.
    for (const std::string& refusal : runtime_refusals) {
        if (log) {
            log_warning(refusal);
        } else {
            std::fprintf(stderr, "Quorvel: %s\n", refusal.c_str());
        }
    }

    if (services.check_and_repair_wmi) {
        services.check_and_repair_wmi();
    }
    if (app.stopSignalled()) {
        return 0;
    }

    // Made only now, when no refusal of the start (the diagnostics link, the log) can come before
    // the database is opened in it.
    std::string data_directory_failure;
    const QDir data_directory = make_data_directory(data_directory_failure);
    QString database_error;
    auto* storage = new DiskStorage(&app);
    if (!storage->open(data_directory, database_error)) {
        delete storage;
        storage = nullptr;
    }
    start_crash_reporting(services, data_directory, storage);
    if (storage == nullptr) {
        throw std::runtime_error("Cannot open disk storage: " + (data_directory_failure.empty()
                                                                     ? database_error.toStdString()
                                                                     : data_directory_failure));
    }
    app.init(storage);

    QApplication::setApplicationVersion(QString::fromStdString(version));
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    // The views bring the logo; until they do, keep the default icon rather than warn on every start.
    if (const QString icon = QStringLiteral(":/qt/qml/quorvel/content/assets/images/icons/logo.svg");
        QFile::exists(icon)) {
        QApplication::setWindowIcon(QIcon(icon));
    }

    if (log) {
        log_info("libquorvel version: " + routing_library_version());
    }
    set_view_environment();
    add_script_fallbacks();
    install_qt_message_handler();

    // The views' threads (the render thread, the software rasteriser's, the image loaders) are
    // started from this one and inherit its level: raised, a window drawing frames competes with
    // the game. From here on it runs at normal priority, and so do the threads Qt has started
    // meanwhile (the display's event reader, the session bus, the thread pool's); the threads that
    // carry the game's traffic (the routing library's I/O thread, the capture threads) start only
    // in the event loop and raise themselves when they do.
    if (priority_raised) {
        (void)platform::set_current_thread_priority(platform::ThreadPriority::normal);
        std::string lowering_error;
        if (!platform::set_other_threads_priority(platform::ThreadPriority::normal, &lowering_error) && log) {
            log_warning("Some of Qt's threads keep the raised priority (" + lowering_error + ")");
        }
    }
    auto views = std::make_unique<ViewEngine>(view_engine_hooks(app));
    if (has_cli_option(cli_option::verify_proxy_rule) && services.verify_proxy_rule_file) {
        return show_rule_file_report(services, options);
    }
    views->setUp();
    views->loadRoot();
    arm_screenshot(views->engine());
    // A signal during a dialog of the start (before the event loop, which would not end for it).
    const int status = app.stopSignalled() ? 0 : services.run_event_loop(app);

    log_debug("QApplication::exec returned");
    QCoreApplication::processEvents();
    views.reset();
    QuorvelApp::setInstance(nullptr);
    return status;
}

int report_startup_failure(const std::exception& error) noexcept {
    std::fprintf(stderr, "Quorvel: %s\n", error.what());
    if (dynamic_cast<const RootComponentError*>(&error) != nullptr) {
        // Already in the log, flushed, when the load failed.
        return root_component_failure_status;
    }
    if (dynamic_cast<const CommandLineError*>(&error) != nullptr) {
        // Before the log exists: standard error is all there is.
        return command_line_error_status;
    }
    try {
        log_error(error.what(), true);
    } catch (...) {
    }
    return EXIT_FAILURE;
}

} // namespace quorvel

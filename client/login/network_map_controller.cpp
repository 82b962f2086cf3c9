#include "client/login/network_map_controller.h"

#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/login/ping_task.h"
#include "client/ping/ping_protocols.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/networkmap/ping_protocols.h"

#include <algorithm>

namespace quorvel {
namespace {

std::atomic<NetworkMapController*> process_controller{nullptr};

using libquorvel::UpperPingProtocols;

bool smart_optimization_on() {
    const QuorvelApp* app = QuorvelApp::instance();
    const DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    return storage == nullptr || storage->routes.smart_optimization2.get().toBool();
}

void add_continents(libquorvel::ContinentFlags& into, const libquorvel::ContinentFlags& more) {
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i] = into[i] || more[i];
    }
}

bool any_continent(const libquorvel::ContinentFlags& flags) {
    return std::any_of(flags.begin(), flags.end(), [](bool set) { return set; });
}

bool adds_enabled_apps(RoutesOptimizationReason reason) {
    return reason == RoutesOptimizationReason::Initial ||
           reason == RoutesOptimizationReason::MultiInternetChanged ||
           reason == RoutesOptimizationReason::MultiInternetInterfaceChanged;
}

int next_protocol(int current) {
    switch (current) {
    case UpperPingProtocols::icmp:
        return UpperPingProtocols::tcp;
    case UpperPingProtocols::tcp:
        return UpperPingProtocols::udp;
    case UpperPingProtocols::udp:
        return UpperPingProtocols::tcp_and_udp;
    case UpperPingProtocols::tcp_and_udp:
        return UpperPingProtocols::icmp;
    default:
        return 0;
    }
}

QString protocol_display_name(int code) {
    switch (code) {
    case UpperPingProtocols::icmp:
        return QStringLiteral("ICMP");
    case UpperPingProtocols::tcp:
        return QStringLiteral("TCP");
    case UpperPingProtocols::udp:
        return QStringLiteral("UDP");
    case UpperPingProtocols::tcp_and_udp:
        return QStringLiteral("TCP/UDP");
    default:
        return {};
    }
}

} // namespace

NetworkMapController::NetworkMapController(QObject* parent)
    : QObject(parent)
    , task_starter([](PingTask& task) { return task.start(); }) {
    NetworkMapController* none = nullptr;
    process_controller.compare_exchange_strong(none, this);
    if (QuorvelApp* app = QuorvelApp::instance()) {
        connect(app, &QuorvelApp::startNetworkMapAfterLogin, this, [this] {
            schedule_ping_for_explicit_optimization(RoutesOptimizationReason::Initial, {}, 1);
        });
    }
}

NetworkMapController::~NetworkMapController() {
    NetworkMapController* self = this;
    process_controller.compare_exchange_strong(self, nullptr);
}

NetworkMapController* NetworkMapController::instance() noexcept {
    return process_controller.load();
}

bool NetworkMapController::startNetworkMap(bool /*quick*/, QSharedPointer<InitialData> initial_data) {
    if (isNetworkMapStarted()) {
        log_error("Network map already started");
        return false;
    }
    QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr || !app->startNetworkMap(std::move(initial_data))) {
        return false;
    }
    // The views' quick choice is not taken: the first map measures every bridge in full.
    quick = false;
    set_status(QStringLiteral("Initialization"));
    initial_map_pending = true;
    return true;
}

bool NetworkMapController::isNetworkMapStarted() const {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr && app->networkMap() != nullptr;
}

void NetworkMapController::schedule_ping_for_app(RoutesOptimizationReason reason, const App* app) {
    libquorvel::ContinentFlags continents{};
    if (app != nullptr && smart_optimization_on()) {
        continents = app->continents_to_ping();
    }
    schedule_ping_for_explicit_optimization(reason, continents, 1);
}

void NetworkMapController::schedule_ping_for_explicit_optimization(
    RoutesOptimizationReason reason, const libquorvel::ContinentFlags& continents,
    unsigned long long attempt) {
    QuorvelApp* app = QuorvelApp::instance();
    libquorvel::ContinentFlags to_ping{};
    if (smart_optimization_on()) {
        if (adds_enabled_apps(reason)) {
            const AppsRegistry* registry = app != nullptr ? app->appsRegistry() : nullptr;
            if (registry == nullptr) {
                return;
            }
            for (const auto& [id, registered] : registry->apps()) {
                if (registered != nullptr && registered->is_enabled()) {
                    add_continents(to_ping, registered->continents_to_ping());
                }
            }
        }
        add_continents(to_ping, continents);
        if (!any_continent(to_ping)) {
            log_debug("NetworkMap: nothing to ping");
            emit networkMapStarted();
            post_to_gui_thread(this, [this] { complete_network_map(true); });
            return;
        }
    }

    auto* task = new PingTask(app != nullptr ? app->clientBase() : nullptr, quick, true, this);
    task->options.skip_measured_bridges =
        reason == RoutesOptimizationReason::SelectionChanged && attempt == 1;
    task->options.allowed_continents = to_ping;

    connect(task, &PingTask::ranges_defined, this, &NetworkMapController::on_ranges_defined);
    connect(task, &PingTask::continent_defined, this, &NetworkMapController::continentDefined);
    connect(task, &PingTask::route_analyzed, this, &NetworkMapController::on_route_analyzed);
    connect(task, &PingTask::ping_limit_reached, this,
            [this, attempt, reason, continents] { on_ping_limit_reached(attempt, reason, continents); });
    connect(task, &PingTask::done, this, [this, task](bool success) {
        log_debug("NetworkMap: ping for explicit routes optimization is done");
        task->deleteLater();
        complete_network_map(success);
    });

    emit networkMapStarted();
    if (!task_starter(*task)) {
        log_error("Cannot start ping task");
    }
    log_debug("NetworkMap started");
}

void NetworkMapController::on_ranges_defined(int routes, int experiments) {
    routes_analysed = 0;
    routes_in_pass = 0;
    passes_done = 0;
    total_routes = routes;
    total_experiments = experiments;
    if (logging_enabled()) {
        log_debug_fmt(log_format("NetworkMap ranges defined: %1% x %2%") % total_routes % total_experiments);
    }
    set_progress(0);
    update_status_text();
}

void NetworkMapController::on_route_analyzed(quint8 continent) {
    analysed_continents.fetch_or(continent);
    if (++routes_in_pass >= total_routes) {
        ++passes_done;
        routes_in_pass = 0;
    }
    ++routes_analysed;
    const long long product = static_cast<long long>(total_routes) * total_experiments;
    if (product != 0) {
        set_progress(static_cast<int>(std::min<long long>(routes_analysed * 100LL / product, 100)));
    }
    update_status_text();
}

void NetworkMapController::update_status_text() {
    set_status(QStringLiteral("%1 / %2  %3  %4 / %5)")
                   .arg(std::min(passes_done + 1, total_experiments))
                   .arg(total_experiments)
                   .arg(tr("(Routes:"))
                   .arg(routes_in_pass)
                   .arg(total_routes));
}

void NetworkMapController::set_status(const QString& text) {
    if (text != status_) {
        status_ = text;
        emit statusChanged(status_);
    }
}

void NetworkMapController::set_progress(int value) {
    if (value != progress_) {
        progress_ = value;
        emit progressChanged(progress_);
    }
}

void NetworkMapController::complete_network_map(bool success) {
    if (logging_enabled()) {
        log_debug_fmt(log_format("NetworkMap completed: success = %1%") % success);
    }
    if (initial_map_pending) {
        initial_map_pending = false;
        if (QuorvelApp* app = QuorvelApp::instance()) {
            app->onInitialNetworkMapDone(success);
        }
    }
    emit networkMapCompleted(success);
}

void NetworkMapController::on_ping_limit_reached(unsigned long long attempt, RoutesOptimizationReason reason,
                                                 const libquorvel::ContinentFlags& continents) {
    if (logging_enabled()) {
        log_debug_fmt(log_format("NetworkMap error - attemp %1%") % attempt);
    }
    if (attempt >= 4) {
        emit rateLimitError();
        return;
    }
    int current = UpperPingProtocols::m_user_protocols.load();
    if (current == UpperPingProtocols::automatic) {
        current = UpperPingProtocols::m_remote_protocols.load();
    }
    if (current == UpperPingProtocols::automatic) {
        current = UpperPingProtocols::icmp;
    }
    const int next = next_protocol(current);
    if (next == 0) {
        log_warning("Next ping protocol is not defined");
        return;
    }
    MessageDialog* dialog = MessageDialog::question(
        QStringLiteral("Rate Limit"),
        tr("Could not discover network by using %1 because your ISP limits number of request.")
            .arg(protocol_display_name(current)),
        tr("Change the method to %1 and try again?").arg(protocol_display_name(next)));
    connect(dialog, &MessageDialog::accepted, this, [this, next, reason, continents, attempt] {
        const auto code = static_cast<UpperPingProtocols::Code>(next);
        if (QuorvelApp* app = QuorvelApp::instance(); app != nullptr && app->diskStorage() != nullptr) {
            app->diskStorage()->routes.upper_ping_protocols.set(serialize_upper_ping_protocol(code));
        }
        UpperPingProtocols::m_user_protocols.exchange(code);
        schedule_ping_for_explicit_optimization(reason, continents, attempt + 1);
    });
    // Only "No" gives up; closing the question without an answer ends the matter quietly.
    connect(dialog, &MessageDialog::rejected, this, [this, dialog] {
        if (!dialog->isClosedUnanswered()) {
            emit rateLimitError();
        }
    });
    dialog->show();
}

} // namespace quorvel

#include "moc_network_map_controller.cpp"

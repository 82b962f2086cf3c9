#include "client/login/ping_task.h"

#include "client/app/client_base.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/ping/ping_rule_monitor.h"
#include "client/services/user_ping_report.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/api/api.h"
#include "libquorvel/api/error.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/ping_protocols.h"

#include <QPointer>

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace quorvel {

// What the library's run holds as its user data. The task may be deleted while the run goes on
// (its owner gone before the run's end): the run then finds no task and drops its notifications.
struct PingTask::Link {
    std::mutex mutex;
    PingTask* task = nullptr;
    // The run's own reference, from the start of the run to its last notification.
    std::shared_ptr<Link> held_by_run;
};

namespace {

using libquorvel::UpperPingProtocols;

// lo below x, hi above it; unlike std::clamp it stays defined when a rule gives lo > hi.
std::int64_t clamp_between(std::int64_t x, std::int64_t lo, std::int64_t hi) {
    if (x < lo) {
        return lo;
    }
    if (x > hi) {
        return hi;
    }
    return x;
}

bool any_continent_set(const libquorvel::ContinentFlags& flags) {
    return std::any_of(flags.begin(), flags.end(), [](bool set) { return set; });
}

} // namespace

PingTask::PingTask(std::shared_ptr<ClientBase> client_base, bool quick, bool send_report, QObject* parent)
    : QObject(parent)
    , client_base(std::move(client_base))
    , report(new UserPingReport(this))
    , quick(quick)
    , send_report(send_report)
    , link(std::make_shared<Link>()) {
    link->task = this;
}

PingTask::~PingTask() {
    const std::lock_guard lock(link->mutex);
    link->task = nullptr;
}

bool PingTask::start() {
    const auto fail = [this](const std::string& text) {
        log_error(text);
        emit done(false);
        return false;
    };
    try {
        report->start_time = std::chrono::steady_clock::now();
        if (!report->isFinalizing()) {
            report->json.insert(QStringLiteral("smart_optimization"),
                                any_continent_set(options.allowed_continents));
        }
        options.user_data.pointer = link.get();
        options.on_ranges_defined = &PingTask::on_ranges_defined;
        options.on_continents_defined = &PingTask::on_continents_defined;
        options.on_ping_measured = &PingTask::on_ping_measured;
        options.on_route_analyzed = &PingTask::on_route_analyzed;
        options.on_progress = nullptr;
        options.on_ping_limit_reached = &PingTask::on_ping_limit_reached;
        options.on_done = &PingTask::on_done;

        QuorvelApp* app = QuorvelApp::instance();
        if (app == nullptr) {
            return fail("Core application is not created");
        }
        const PingRuleMonitor* monitor = QuorvelApp::pingRuleMonitor();
        if (monitor == nullptr) {
            return fail("Remote rule updater is not created");
        }
        if (monitor->rateLimit) {
            options.rate_limit_threshold = static_cast<std::size_t>(std::max(0, *monitor->rateLimit));
            options.has_rate_limit_threshold = true;
        }
        if (!prepare_options()) {
            return fail("Cannot compute streams number because protocol is undefined");
        }
        if (!client_base) {
            return fail("Pointer to the network map is undefined");
        }

        std::vector<libquorvel::BridgeServerID> listed = std::move(bridges);
        bridges.clear();
        bool started = false;
        bool no_map = false;
        const bool ran = client_base->dispatch_and_wait([&] {
            const auto& api = client_base->api();
            const auto map = api ? api->get_nullable_network_map() : nullptr;
            if (!map) {
                no_map = true;
                return;
            }
            options.bridge_ids = listed.data();
            options.bridge_count = listed.size();
            // Taken before the call: a run with nothing to ping ends inside it.
            link->held_by_run = link;
            libquorvel::Error error;
            try {
                error = map->ping_routes(options);
            } catch (...) {
                link->held_by_run.reset();
                throw;
            }
            if (error.failed()) {
                link->held_by_run.reset();
                log_error("Cannot start network map update task: " + std::string(error.text()));
                return;
            }
            log_debug("NetworkMap task started");
            started = true;
        });
        // The run keeps its own copy of the list.
        options.bridge_ids = nullptr;
        if (ran && no_map) {
            return fail("Pointer to the network map is undefined");
        }
        if (!ran || !started) {
            return fail("Posted function failed");
        }
        return true;
    } catch (const std::exception& error) {
        options.bridge_ids = nullptr;
        return fail(error.what());
    }
}

bool PingTask::prepare_options() {
    auto protocol = static_cast<int>(UpperPingProtocols::m_user_protocols.load());
    if (protocol == UpperPingProtocols::automatic) {
        protocol = static_cast<int>(UpperPingProtocols::m_remote_protocols.load());
    }
    if (protocol == UpperPingProtocols::automatic) {
        protocol = UpperPingProtocols::icmp;
    }

    const DiskStorage* storage = QuorvelApp::instance()->diskStorage();
    const QVariant accuracy_setting =
        storage != nullptr ? storage->routes.optimization_accuracy.get() : QVariant(100);
    bool numeric = false;
    const std::int64_t accuracy = accuracy_setting.toInt(&numeric);
    if (numeric) {
        const PingRuleMonitor* monitor = QuorvelApp::pingRuleMonitor();
        std::int64_t threads = 0;
        if (monitor->threadsMin && monitor->threadsMax) {
            const std::int64_t lo = *monitor->threadsMin;
            const std::int64_t hi = *monitor->threadsMax;
            threads = clamp_between(hi - accuracy * (hi - lo) / 100, lo, hi);
        } else if (protocol == UpperPingProtocols::icmp) {
            threads = clamp_between(60 - accuracy * 30 / 100, 30, 60);
        } else if (protocol == UpperPingProtocols::tcp || protocol == UpperPingProtocols::tcp_and_udp) {
            threads = clamp_between(60 - accuracy * 40 / 100, 20, 60);
        } else if (protocol == UpperPingProtocols::udp) {
            threads = clamp_between(20 - accuracy * 10 / 100, 10, 20);
        } else {
            return false;
        }
        // A rule with negative bounds leaves the library's own choice.
        options.streams = static_cast<std::size_t>(std::max<std::int64_t>(threads, 0));
    }

    if (protocol >= UpperPingProtocols::tcp && protocol <= UpperPingProtocols::tcp_and_udp) {
        options.pings_per_connection = 3;
        options.experiments = 1;
    } else {
        options.experiments = quick ? 1 : 3;
    }
    return true;
}

namespace {

// The task behind a run's user data, with its link locked while `handle` runs; nothing when the
// task is gone.
template <typename Link, typename Task, typename Handle>
void on_live_task(QUORVEL_USER_DATA user_data, const char* prefix, Handle&& handle) {
    auto* link = static_cast<Link*>(user_data.pointer);
    if (link == nullptr) {
        return;
    }
    const std::lock_guard lock(link->mutex);
    if (link->task == nullptr) {
        return;
    }
    try {
        handle(*static_cast<Task*>(link->task));
    } catch (const std::exception& error) {
        log_error(prefix + std::string(error.what()));
    }
}

} // namespace

void PingTask::on_ranges_defined(std::size_t bridges, std::size_t pings_per_bridge, std::size_t threads,
                                 QUORVEL_USER_DATA user_data) {
    on_live_task<Link, PingTask>(user_data, "Cannot handle defined ranges: ", [&](PingTask& task) {
        post_to_gui_thread(&task, [task = &task, bridges, pings_per_bridge, threads] {
            if (task->report != nullptr && !task->report->isFinalizing()) {
                task->report->json.insert(QStringLiteral("threads"), static_cast<int>(threads));
                task->report->json.insert(QStringLiteral("pings_per_bridge"),
                                          static_cast<int>(pings_per_bridge));
            }
            emit task->ranges_defined(static_cast<int>(bridges), static_cast<int>(pings_per_bridge));
        });
    });
}

void PingTask::on_continents_defined(libquorvel::Continents continents, QUORVEL_USER_DATA user_data) {
    on_live_task<Link, PingTask>(user_data, "Cannot handle defined continents: ", [&](PingTask& task) {
        post_to_gui_thread(&task, [task = &task, continents] { emit task->continent_defined(continents); });
    });
}

void PingTask::on_ping_measured(libquorvel::BridgeServerID bridge, std::uint8_t probe,
                                std::uint8_t ip_version, libquorvel::Ping rtt, QUORVEL_USER_DATA user_data) {
    on_live_task<Link, PingTask>(user_data, "Cannot handle measured ping: ", [&](PingTask& task) {
        if (task.report != nullptr) {
            task.report->addPing(static_cast<std::uint32_t>(bridge.value), probe, ip_version,
                                 static_cast<std::int32_t>(rtt));
        }
    });
}

void PingTask::on_route_analyzed(libquorvel::Continents continent, QUORVEL_USER_DATA user_data) {
    on_live_task<Link, PingTask>(user_data, "Cannot handle analyzed route: ", [&](PingTask& task) {
        post_to_gui_thread(&task, [task = &task, continent] { emit task->route_analyzed(continent); });
    });
}

void PingTask::on_ping_limit_reached(QUORVEL_USER_DATA user_data) {
    on_live_task<Link, PingTask>(user_data, "Cannot handle detected ping limit: ", [&](PingTask& task) {
        post_to_gui_thread(&task, [task = &task] {
            task->limit_reached = true;
            emit task->ping_limit_reached();
        });
    });
}

void PingTask::on_done(int error, const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                       QUORVEL_USER_DATA user_data) {
    auto* link = static_cast<Link*>(user_data.pointer);
    if (link == nullptr) {
        return;
    }
    // The last call of the run: its reference goes once the link is no longer locked.
    std::shared_ptr<Link> run_reference;
    {
        const std::lock_guard lock(link->mutex);
        run_reference = std::move(link->held_by_run);
    }
    const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC copied =
        statistic != nullptr ? *statistic : QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC{};
    on_live_task<Link, PingTask>(user_data, "Cannot handle completed task: ", [&](PingTask& task) {
        post_to_gui_thread(&task, [task = &task, error, copied] { task->complete(error, copied); });
    });
}

void PingTask::complete(int error, const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC& statistic) {
    log_debug("NetworkMap task done");
    if (error != 0) {
        log_error(std::string("Task to update network map completed with error: ") +
                  quorvel_error_to_string(error));
    }
    const QPointer<PingTask> alive(this);
    emit done(error == 0 && !limit_reached);
    // A creator that deleted the task at once has taken the report with it.
    if (alive.isNull() || !send_report || report == nullptr || !report->canFinalize()) {
        return;
    }
    if (!report->isFinalizing() && statistic.total_attempts != 0) {
        report->json.insert(QStringLiteral("ping_attempts__total"),
                            static_cast<qint64>(statistic.total_attempts));
        report->json.insert(QStringLiteral("ping_attempts__success"),
                            static_cast<qint64>(statistic.successful_attempts));
        if (statistic.limit_detected) {
            report->json.insert(QStringLiteral("ratelimit_at"),
                                static_cast<qint64>(statistic.limit_detected_at));
        }
    }
    const EventService* events = QuorvelApp::eventService();
    if (events == nullptr) {
        // The report stays with the task and goes with it.
        log_error("Cannot send the report because event service is not defined");
        return;
    }
    // The report outlives the task: it is sent from the application object and deletes itself
    // once done. The run has ended, so no sample comes for it any more.
    UserPingReport* sent = nullptr;
    {
        const std::lock_guard lock(link->mutex);
        sent = std::exchange(report, nullptr);
    }
    connect(sent, &UserPingReport::finished, sent, &QObject::deleteLater);
    sent->setParent(QuorvelApp::instance());
    sent->finalize_and_send(events);
}

} // namespace quorvel

#include "moc_ping_task.cpp"

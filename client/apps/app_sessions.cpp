// An app's play sessions and the figures of its last session.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/apps/rtt_statistics.h"

#include <QTimer>

#include <algorithm>
#include <exception>

namespace quorvel {
namespace {

std::int64_t whole_seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1'000'000'000;
}

} // namespace

void App::connect_sessions_and_registration() {
    for (const auto signal : {&App::enabled, &App::disabled, &App::reset_done}) {
        connect(this, signal, this, &App::update_smart_optimization_registration);
    }
    connect(this, &App::switched_to_static_fs, this, &App::update_smart_optimization_registration);
    connect(this, &App::switched_to_dynamic_fs_continent, this, &App::update_smart_optimization_registration);
    connect(this, &App::switched_to_dynamic_fs_region, this, &App::update_smart_optimization_registration);
    connect(this, &App::changed_community_server, this, &App::update_smart_optimization_registration);

    pause_timer = new QTimer(this);
    pause_timer->setSingleShot(true);
    connect(pause_timer, &QTimer::timeout, this, &App::stop_session);
}

std::chrono::steady_clock::time_point App::now() const {
    return services.clock ? services.clock() : std::chrono::steady_clock::now();
}

void App::on_connection_opened(libquorvel::CommunityServerID cs_id) {
    // A connection opened while the app was off is counted without a session; once the app is on
    // again, the next connection starts the session the open ones belong to.
    if (active_connections_ == 0 || !segment_start) {
        start_session(cs_id);
    }
    ++active_connections_;
}

void App::on_connection_closed() {
    if (active_connections_ == 0) {
        return;
    }
    if (--active_connections_ == 0) {
        pause_session();
        if (logging_enabled()) {
            log_debug_fmt(log_format("App %1%: no more active connections") % app_id.value);
        }
    }
}

bool App::start_session(libquorvel::CommunityServerID cs_id) {
    if (!is_enabled() || !is_fs_defined() || segment_start) {
        return false;
    }
    const bool resumed = pause_timer->isActive();
    pause_timer->stop();
    if (!session_exists) {
        accumulated_seconds = 0;
        session_exists = true;
    }
    segment_start = now();
    emit session_started(*segment_start, cs_id);
    if (logging_enabled()) {
        log_debug_fmt(log_format("[App session] %1%: %2% (#%3%)") % (resumed ? "resume" : "start") %
                      name_.toStdString() % app_id.value);
    }
    return true;
}

void App::pause_session() {
    if (!segment_start) {
        return;
    }
    accumulated_seconds += whole_seconds(now() - *segment_start);
    segment_start.reset();
    pause_timer->start(services.session_pause);
    if (logging_enabled()) {
        log_debug_fmt(log_format("[App session] pause: %1% (#%2%)") % name_.toStdString() % app_id.value);
    }
}

void App::stop_session() {
    if (!session_exists) {
        return;
    }
    std::int64_t duration = 0;
    if (last_session_) {
        duration = session_duration();
        last_session_->duration = duration;
        auto record = std::move(*last_session_);
        last_session_.reset();
        try {
            if (services.save_last_session) {
                services.save_last_session(record);
            } else if (QuorvelApp* application = QuorvelApp::instance()) {
                application->saveLastSession(record);
            }
        } catch (const std::exception& error) {
            // The session ends all the same; only its summary is lost.
            if (logging_enabled()) {
                log_error_fmt(log_format("[App session] Cannot save the last session of #%1%: %2%") %
                              app_id.value % error.what());
            }
        }
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[App session] stop: %1% (#%2%) - duration: %3% sec") % name_.toStdString() %
                      app_id.value % duration);
    }
    segment_start.reset();
    session_exists = false;
    pause_timer->stop();
    emit session_stopped();
}

std::int64_t App::session_duration() const {
    if (!session_exists) {
        return 0;
    }
    return accumulated_seconds + (segment_start ? whole_seconds(now() - *segment_start) : 0);
}

void App::update_last_session(const PingStats& stats, const std::shared_ptr<Connection>& connection) {
    if (!segment_start || stats.max == 0) {
        return;
    }
    if (!last_session_) {
        last_session_.emplace();
        last_session_->app_id = app_id;
    }
    auto& record = *last_session_;
    if (connection) {
        record.connection_id = connection->uuid;
    }
    // A minimum of 0 is no minimum yet.
    record.min_ping = record.min_ping == 0 ? stats.min : std::min(record.min_ping, stats.min);
    record.max_ping = std::max(record.max_ping, stats.max);
    ++record.average_ping.count;
    record.average_ping.sum += stats.average;
    ++record.jitter.count;
    record.jitter.sum += stats.jitter;
}

} // namespace quorvel

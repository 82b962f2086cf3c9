// The login's progress: the library's start progress read every 100 ms on a pool thread, and
// the application's later stages.
#include "client/login/login_progress.h"

#include "client/app/app_status.h"
#include "client/app/client_base.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/login/login_controller.h"

#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace quorvel {

namespace {

constexpr int progress_interval_ms = 100;
// Below the application's own stages, which follow the library's start.
constexpr int library_percent_cap = 79;

} // namespace

std::optional<LoginProgressReading>
login_progress_reading(const libquorvel::StartProgress::Snapshot& snapshot) {
    if (snapshot.percent == 100) {
        return std::nullopt;
    }
    return LoginProgressReading{
        std::min(snapshot.percent, library_percent_cap),
        QString::fromUtf8(snapshot.text.data(), static_cast<qsizetype>(snapshot.text.size()))};
}

void LoginController::restart_progress_updater() {
    end_progress();
    progress_timer = new QTimer(this);
    last_progress_text.clear();
    const auto* app = QuorvelApp::instance();
    std::shared_ptr<ClientBase> client_base = app != nullptr ? app->clientBase() : nullptr;
    QTimer* timer = progress_timer;
    connect(timer, &QTimer::timeout, this, [this, timer, client_base] {
        // Stopped until the reading is delivered, so that reads never overlap.
        timer->stop();
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        progress_future = promise->future();
        // Through our own hand-over, which ThreadSanitizer sees, not Qt's.
        (void)PoolTask::start(
            [promise, client_base, read = progress_read, guard = QPointer<LoginController>(this)] {
                std::optional<LoginProgressReading> reading;
                if (!promise->isCanceled() && client_base != nullptr) {
                    reading = login_progress_reading(read(*client_base));
                }
                if (QuorvelApp::instance() != nullptr) {
                    post_to_gui_thread(guard.data(), [guard, reading] {
                        if (guard != nullptr) {
                            guard->deliver_progress(reading);
                        }
                    });
                }
                promise->finish();
            });
    });
    timer->start(progress_interval_ms);
}

void LoginController::deliver_progress(const std::optional<LoginProgressReading>& reading) {
    // A reading that arrives after the login ended would bring back a stage its outcome (or the
    // application's later stages) replaced.
    if (progress_timer == nullptr) {
        return;
    }
    progress_timer->start(progress_interval_ms);
    if (!reading) {
        return;
    }
    if (reading->text != last_progress_text) {
        log_debug("Login status: " + reading->text.toStdString());
        last_progress_text = reading->text;
        setLoginStatus(reading->text);
    }
    setLoginProgress(reading->percent);
}

void LoginController::on_status_changed(AppStatus status) {
    if (status == AppStatus::loading_apps) {
        setLoginProgress(80);
        setLoginStatus(tr("Loading apps"));
    } else if (status == AppStatus::waiting_remote_config) {
        setLoginProgress(90);
        setLoginStatus(tr("Loading configuration"));
    }
}

} // namespace quorvel

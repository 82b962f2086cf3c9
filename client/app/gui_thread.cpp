#include "client/app/gui_thread.h"

#include "client/app/log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <string>
#include <utility>

namespace quorvel {

void post_to_gui_thread(QObject* guard, std::function<void()> job) {
    if (guard == nullptr || !job) {
        return;
    }
    auto* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    // The timer is created here but lives in the GUI thread: its start, its timeout and its
    // deletion all happen there, so no Qt object is shared between threads.
    auto* timer = new QTimer; // deletes itself after its single shot
    timer->moveToThread(application->thread());
    timer->setSingleShot(true);
    QObject::connect(
        timer, &QTimer::timeout, timer,
        [guarded = QPointer<QObject>(guard), job = std::move(job)] {
            if (!guarded) {
                return;
            }
            // An exception must not unwind through Qt's event loop.
            try {
                job();
            } catch (const std::exception& error) {
                log_error(std::string("Exception in GUI-thread job: ") + error.what());
            }
        },
        Qt::DirectConnection);
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater, Qt::DirectConnection);
    QMetaObject::invokeMethod(timer, "start", Qt::QueuedConnection, Q_ARG(int, 0));
}

} // namespace quorvel

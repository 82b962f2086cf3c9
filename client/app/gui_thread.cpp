#include "client/app/gui_thread.h"

#include "client/app/log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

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
    // A queued call on the application object: it runs in the GUI thread in posting order, and
    // a job still queued when the application ends is freed with the application's event queue.
    QMetaObject::invokeMethod(
        application,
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
        Qt::QueuedConnection);
}

} // namespace quorvel

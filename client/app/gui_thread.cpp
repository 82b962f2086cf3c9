#include "client/app/gui_thread.h"

#include "client/app/log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <exception>
#include <mutex>
#include <string>
#include <utility>

namespace quorvel {

#if defined(QUORVEL_THREAD_SANITIZER)
namespace {
// Qt hands a queued call to the GUI thread under its own futex-based lock, which
// ThreadSanitizer cannot see, so everything the poster wrote into the call would look
// unsynchronised when the job reads it. The poster holds this lock while posting and the job
// takes it before reading what was posted. Only ThreadSanitizer builds have it.
std::mutex& sanitizer_handover() {
    static std::mutex handover;
    return handover;
}
} // namespace
#endif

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
#if defined(QUORVEL_THREAD_SANITIZER)
    const std::lock_guard visible_to_sanitizer(sanitizer_handover());
#endif
    QMetaObject::invokeMethod(
        application,
        [guarded = QPointer<QObject>(guard), job = std::move(job)] {
#if defined(QUORVEL_THREAD_SANITIZER)
            { const std::lock_guard posted(sanitizer_handover()); }
#endif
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

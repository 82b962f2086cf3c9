/*
 * Routes Qt's messages through a static handler that copies warnings and worse into a
 * mutex-guarded list, then forwards them to the handler installed before.
 */
#include "warning_watch.h"

#include <atomic>
#include <stdexcept>

namespace quorvel::testing {

namespace {

// The handler is a plain function: it finds the watch through this.
std::atomic<WarningWatch*> current{nullptr};

} // namespace

WarningWatch::WarningWatch() {
    WarningWatch* none = nullptr;
    // Claimed before the handler is installed, so a refused second watch throws with Qt's handler
    // unchanged.
    if (!current.compare_exchange_strong(none, this)) {
        throw std::logic_error("A warning watch is already kept");
    }
    previous = qInstallMessageHandler(&WarningWatch::handle);
}

WarningWatch::~WarningWatch() {
    // Goes first: handle drops messages, without forwarding them, once current is null.
    qInstallMessageHandler(previous);
    current = nullptr;
}

QStringList WarningWatch::seen() const {
    const std::lock_guard lock(mutex);
    return kept;
}

void WarningWatch::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    WarningWatch* watch = current.load();
    if (watch == nullptr) {
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        const QString place =
            context.file != nullptr
                ? QStringLiteral("%1:%2: ").arg(QString::fromUtf8(context.file)).arg(context.line)
                : QString();
        // Released at the end of this block, so the previous handler runs without the lock and
        // seen() need not wait for it.
        const std::lock_guard lock(watch->mutex);
        watch->kept.append(place + message);
    }
    if (watch->previous != nullptr) {
        watch->previous(type, context, message);
    }
}

} // namespace quorvel::testing

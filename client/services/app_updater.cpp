#include "client/services/app_updater.h"

#include <QTimer>

namespace quorvel {

AppUpdater::AppUpdater(QObject* parent) : QObject(parent) {
}

void AppUpdater::start() {
    if (answered) {
        return; // answered already
    }
    QTimer::singleShot(0, this, [this] { answer(std::nullopt); });
}

void AppUpdater::answer(const std::optional<UpdateDescription>& update) {
    if (answered) {
        return;
    }
    answered = true;
    emit updates_checked(update);
}

} // namespace quorvel

/*
 * Keeps the progress of a first-time tutorial in a JSON object held in memory and mirrors it as
 * compact text into one database setting. The constructor and a full reset fill the object through
 * load(); each setter of a tutorial flag changes it, saves it whole and then emits its signal, so
 * a handler that reads back sees the new value. Getters check the JSON type and fall back to the
 * defaults below. The skip choice goes straight to a setting of its own, and the diagnostics flag
 * is a plain member that is not saved.
 */
#include "client/controllers/onboarding_controller.h"

#include "client/app/log.h"
#include "client/storage/disk_storage.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

// These names are part of the stored text: after a rename, a value saved under the old name is no
// longer found and its flag reads as the default.
const QString step_key = QStringLiteral("step");
const QString in_progress_key = QStringLiteral("onboardingInProgress");
const QString completed_key = QStringLiteral("onboardingCompleted");
const QString carousel_key = QStringLiteral("firstOnboardingCarouselUsage");

constexpr int default_step = 0;
constexpr bool default_in_progress = false;
constexpr bool default_completed = false;
// The one flag that defaults to true: with nothing stored, the carousel counts as not used yet.
constexpr bool default_carousel = true;
constexpr bool default_skip_carousel = false;
constexpr bool default_diagnostics_shown = false;

} // namespace

OnBoardingController::OnBoardingController(DiskStorage* storage_, TrackEvent track_, QObject* parent)
    : QObject(parent)
    , storage(storage_)
    , track(std::move(track_)) {
    load();
}

void OnBoardingController::load() {
    onboarding_state = {};
    if (storage == nullptr) {
        return;
    }
    const QString text = storage->state.on_boarding.get().toString();
    if (text.isEmpty()) {
        return;
    }
    // Anything but an object, unreadable text included, leaves every flag at its default; the next
    // write replaces the text.
    onboarding_state = QJsonDocument::fromJson(text.toUtf8()).object();
}

// Writes the whole object, so keys that this class does not know but load() found in the text are
// written back too.
void OnBoardingController::save() {
    if (storage == nullptr) {
        return;
    }
    try {
        storage->state.on_boarding.set(
            QString::fromUtf8(QJsonDocument(onboarding_state).toJson(QJsonDocument::Compact)));
    } catch (const std::runtime_error&) {
        // Logged by the store; the flags held here stay in force for this run.
    }
}

// A missing key yields an undefined value and a wrongly typed one is not converted: a stored 1 or
// "true" gives the fallback.
bool OnBoardingController::flag(const QString& key, bool fallback) const {
    const QJsonValue value = onboarding_state.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

int OnBoardingController::step() const {
    const QJsonValue value = onboarding_state.value(step_key);
    // toInt() also returns the default for a number that is not whole or does not fit an int, so a
    // stored 2.5 reads as step 0.
    return value.isDouble() ? value.toInt(default_step) : default_step;
}

bool OnBoardingController::isOnboardingInProgress() const {
    return flag(in_progress_key, default_in_progress);
}

bool OnBoardingController::isOnboardingCompleted() const {
    return flag(completed_key, default_completed);
}

bool OnBoardingController::firstOnboardingCarouselUsage() const {
    return flag(carousel_key, default_carousel);
}

bool OnBoardingController::skipShowOnboardingCarousel() const {
    return storage == nullptr ? default_skip_carousel
                              : storage->state.skip_diagnostics_onboarding.get().toBool();
}

void OnBoardingController::setStep(int val) {
    onboarding_state.insert(step_key, val);
    save();
    emit stepChanged(val);
}

void OnBoardingController::resetStep() {
    if (step() != default_step) {
        // Goes through the meta-object to setStep(), which stores the default explicitly and emits
        // the signal. The string must match the Q_PROPERTY name, otherwise Qt would set a dynamic
        // property and leave the step unchanged. The other reset methods work the same way.
        setProperty("step", default_step);
    }
}

void OnBoardingController::setIsOnboardingInProgress(bool val) {
    onboarding_state.insert(in_progress_key, val);
    save();
    emit isOnboardingInProgressChanged(val);
}

void OnBoardingController::resetIsOnboardingInProgress() {
    if (isOnboardingInProgress() != default_in_progress) {
        setProperty("isOnboardingInProgress", default_in_progress);
    }
}

void OnBoardingController::setIsOnboardingCompleted(bool val) {
    // Read before the insert, as afterwards the old value is gone. Only a change from false to
    // true is tracked: setting true twice emits the signal twice but calls the tracker once.
    const bool was_completed = isOnboardingCompleted();
    onboarding_state.insert(completed_key, val);
    save();
    emit isOnboardingCompletedChanged(val);
    if (!was_completed && val) {
        log_debug("Notify about onboarding completion");
        // Calling an empty std::function would throw, so a controller built without a tracker
        // skips the event.
        if (track) {
            track(QByteArrayLiteral("onboarding_completed"));
        }
    }
}

void OnBoardingController::resetIsOnboardingCompleted() {
    if (isOnboardingCompleted() != default_completed) {
        setProperty("isOnboardingCompleted", default_completed);
    }
}

void OnBoardingController::setfirstOnboardingCarouselUsage(bool val) {
    onboarding_state.insert(carousel_key, val);
    save();
    emit firstOnboardingCarouselUsageChanged(val);
}

void OnBoardingController::resetfirstOnboardingCarouselUsage() {
    if (firstOnboardingCarouselUsage() != default_carousel) {
        setProperty("firstOnboardingCarouselUsage", default_carousel);
    }
}

void OnBoardingController::setSkipShowOnboardingCarousel(bool val) {
    if (storage != nullptr) {
        try {
            storage->state.skip_diagnostics_onboarding.set(val);
        } catch (const std::runtime_error&) {
            // Logged by the store; the views are told all the same.
        }
    }
    emit skipShowOnboardingCarouselChanged(val);
}

void OnBoardingController::resetSkipShowOnboardingCarousel() {
    if (skipShowOnboardingCarousel() != default_skip_carousel) {
        setProperty("skipShowOnboardingCarousel", default_skip_carousel);
    }
}

void OnBoardingController::setDiagnosticsOnboardingShown(bool val) {
    diagnostics_onboarding_shown = val;
    emit diagnosticsOnboardingShownChanged(val);
}

void OnBoardingController::resetDiagnosticsOnboardingShown() {
    if (diagnostics_onboarding_shown != default_diagnostics_shown) {
        setProperty("diagnosticsOnboardingShown", default_diagnostics_shown);
    }
}

void OnBoardingController::reset() {
    if (storage != nullptr) {
        try {
            storage->state.on_boarding.erase();
        } catch (const std::runtime_error&) {
            // Logged by the store; the stored text stays until the next write replaces it.
        }
    }
    // Must precede the signals: they send what the getters return. Once the text is erased, or
    // without a database, these are 0, false, false and true.
    load();
    emit stepChanged(step());
    emit isOnboardingInProgressChanged(isOnboardingInProgress());
    emit isOnboardingCompletedChanged(isOnboardingCompleted());
    emit firstOnboardingCarouselUsageChanged(firstOnboardingCarouselUsage());
}

} // namespace quorvel

#include "moc_onboarding_controller.cpp"

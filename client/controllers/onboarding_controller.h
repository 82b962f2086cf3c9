#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace quorvel {

class DiskStorage;

// The flags of the first-time tutorial and of the introductions the views show once. The
// tutorial's flags live together in one stored JSON object so that a reset removes them in one
// go; the network analyzer's "do not show again" box has a setting of its own, and whether its
// introduction was shown counts for this run only. GUI thread only.
class OnBoardingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int step READ step WRITE setStep RESET resetStep NOTIFY stepChanged)
    Q_PROPERTY(bool isOnboardingInProgress READ isOnboardingInProgress WRITE setIsOnboardingInProgress RESET
                   resetIsOnboardingInProgress NOTIFY isOnboardingInProgressChanged)
    Q_PROPERTY(bool isOnboardingCompleted READ isOnboardingCompleted WRITE setIsOnboardingCompleted RESET
                   resetIsOnboardingCompleted NOTIFY isOnboardingCompletedChanged)
    Q_PROPERTY(bool firstOnboardingCarouselUsage READ firstOnboardingCarouselUsage WRITE
                   setfirstOnboardingCarouselUsage RESET resetfirstOnboardingCarouselUsage NOTIFY
                       firstOnboardingCarouselUsageChanged)
    Q_PROPERTY(
        bool skipShowOnboardingCarousel READ skipShowOnboardingCarousel WRITE setSkipShowOnboardingCarousel
            RESET resetSkipShowOnboardingCarousel NOTIFY skipShowOnboardingCarouselChanged)
    Q_PROPERTY(
        bool diagnosticsOnboardingShown READ diagnosticsOnboardingShown WRITE setDiagnosticsOnboardingShown
            RESET resetDiagnosticsOnboardingShown NOTIFY diagnosticsOnboardingShownChanged)

public:
    // Sends an analytics event without properties; false, sending nothing, while nobody is
    // logged in.
    using TrackEvent = std::function<bool(const QByteArray& event)>;

    // Without a settings database the flags live in memory only.
    OnBoardingController(DiskStorage* storage, TrackEvent track, QObject* parent = nullptr);

    [[nodiscard]] int step() const;
    [[nodiscard]] bool isOnboardingInProgress() const;
    [[nodiscard]] bool isOnboardingCompleted() const;
    [[nodiscard]] bool firstOnboardingCarouselUsage() const;
    [[nodiscard]] bool skipShowOnboardingCarousel() const;
    [[nodiscard]] bool diagnosticsOnboardingShown() const noexcept { return diagnostics_onboarding_shown; }

    // Forgets the tutorial's stored flags; the analyzer's two flags stay.
    Q_INVOKABLE void reset();

signals:
    void stepChanged(int value);
    void isOnboardingInProgressChanged(bool value);
    void isOnboardingCompletedChanged(bool value);
    void firstOnboardingCarouselUsageChanged(bool value);
    void skipShowOnboardingCarouselChanged(bool value);
    void diagnosticsOnboardingShownChanged(bool value);

public slots:
    void setStep(int val);
    void resetStep();
    void setIsOnboardingInProgress(bool val);
    void resetIsOnboardingInProgress();
    void setIsOnboardingCompleted(bool val);
    void resetIsOnboardingCompleted();
    void setfirstOnboardingCarouselUsage(bool val);
    void resetfirstOnboardingCarouselUsage();
    void setSkipShowOnboardingCarousel(bool val);
    void resetSkipShowOnboardingCarousel();
    void setDiagnosticsOnboardingShown(bool val);
    void resetDiagnosticsOnboardingShown();

private:
    void load();
    void save();
    [[nodiscard]] bool flag(const QString& key, bool fallback) const;

    DiskStorage* storage;
    TrackEvent track;
    QJsonObject onboarding_state;
    bool diagnostics_onboarding_shown = false;
};

} // namespace quorvel

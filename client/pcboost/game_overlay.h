#pragma once

#include <QObject>

namespace quorvel {

class AppsRegistry;
class RemoteConfig;

// Watches for the in-game overlay; idle until the overlay subsystem lands.
class GameOverlay : public QObject {
    Q_OBJECT

public:
    explicit GameOverlay(QObject* parent = nullptr) : QObject(parent) {}

    // Takes the overlay's part of the service's configuration for the registry's apps; only
    // counted until the overlay exists.
    void applyRemoteConfig(AppsRegistry* /*registry*/, const RemoteConfig& /*config*/) { ++applied; }

    [[nodiscard]] int remoteConfigsApplied() const noexcept { return applied; }

    // Ends the watching at a logout; nothing is watched until the overlay exists.
    void stop() noexcept {}

private:
    int applied = 0;
};

} // namespace quorvel

#pragma once

#include <QObject>

namespace quorvel {

// Watches for the in-game overlay; idle until the overlay subsystem lands.
class GameOverlay : public QObject {
    Q_OBJECT

public:
    explicit GameOverlay(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace quorvel

#pragma once

#include "platform/hot_keys.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class ConnectionTables;
}

namespace quorvel {

class GlobalHotKey;
class HotKeyEvents;

// One system-wide hot key that resets every IPv4 TCP connection of the program in front, so that
// it opens them again. GUI thread only.
class TunnelKick : public QObject {
    Q_OBJECT

public:
    // What the kick and the registration work with; each missing one is this machine's.
    struct Services {
        std::shared_ptr<platform::HotKeyBackend> hot_keys;
        std::shared_ptr<platform::ConnectionTables> tables;
        std::function<std::uint32_t()> foreground_process;
        // Tells the user why a combination could not be taken.
        std::function<void(const QString& title, const QString& message)> show_error;
    };

    explicit TunnelKick(QObject* parent = nullptr);
    TunnelKick(Services services, QObject* parent);
    ~TunnelKick() override;

    // A Qt key code (bits above the low 24 may carry modifier flags) and Qt modifier flags;
    // applied at once while enabled.
    void setKeySequence(int key_code, int modifiers);
    void setEnabled(bool on);
    // Whether a hot key can be registered at all (there is a display).
    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] const QString& description() const noexcept { return sequence_text; }

    void kick();

signals:
    void key_sequence_changed(int keyCodes, int modifiers, const QString& description);

private:
    void onActivated(int id);

    Services services;
    bool enabled = false;
    int key_code = 0;
    int modifiers = 0;
    std::unique_ptr<GlobalHotKey> hot_key;
    HotKeyEvents* events = nullptr;
    int armed_id = 0;
    QString sequence_text;
};

} // namespace quorvel

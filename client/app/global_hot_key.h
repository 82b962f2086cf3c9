#pragma once

#include "platform/hot_keys.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace quorvel {

// The identifier of a new registration: 1 for the first one of the process, one more for each
// after it. Any thread.
int next_hot_key_id();

// One system-wide key combination registered for a window of the program. Presses are reported
// by HotKeyEvents under the identifier that register_key returned. GUI thread only.
class GlobalHotKey {
public:
    // Tells the user (a title and a message) why a combination could not be taken.
    using ErrorDialog = std::function<void(const QString& title, const QString& message)>;

    GlobalHotKey(std::shared_ptr<platform::HotKeyBackend> backend, ErrorDialog show_error);
    ~GlobalHotKey();
    GlobalHotKey(const GlobalHotKey&) = delete;
    GlobalHotKey& operator=(const GlobalHotKey&) = delete;

    // The registration's identifier, or 0 when the combination cannot be taken: the previous
    // combination is then registered again (under a new identifier) and the user is told.
    int register_key(std::uint32_t modifiers, std::uint32_t key, platform::WindowId window);
    void unregister_key();

    [[nodiscard]] bool is_registered() const noexcept { return registered; }
    [[nodiscard]] int id() const noexcept { return current_id; }

private:
    std::shared_ptr<platform::HotKeyBackend> backend;
    ErrorDialog show_error;
    int current_id = 0;
    bool registered = false;
    bool has_combination = false; // modifiers and key hold a combination that was registered once
    platform::WindowId window = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t key = 0;
};

// Reports the presses of the backend's combinations on the GUI thread.
class HotKeyEvents : public QObject {
    Q_OBJECT

public:
    explicit HotKeyEvents(std::shared_ptr<platform::HotKeyBackend> backend, QObject* parent = nullptr);

signals:
    void activated(int id);

private:
    void dispatch();

    std::shared_ptr<platform::HotKeyBackend> backend;
    QSocketNotifier* notifier = nullptr;
};

} // namespace quorvel

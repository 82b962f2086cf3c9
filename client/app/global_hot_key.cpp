#include "client/app/global_hot_key.h"

#include "client/app/log.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <boost/format.hpp>

#include <atomic>

namespace quorvel {

int next_hot_key_id() {
    static std::atomic<int> counter{0};
    return ++counter;
}

GlobalHotKey::GlobalHotKey(std::shared_ptr<platform::HotKeyBackend> hot_keys, ErrorDialog dialog)
    : backend(std::move(hot_keys))
    , show_error(std::move(dialog)) {
}

GlobalHotKey::~GlobalHotKey() {
    try {
        unregister_key();
    } catch (...) {
        // A destructor never raises; the registration ends with the backend's connection anyway.
    }
}

int GlobalHotKey::register_key(std::uint32_t new_modifiers, std::uint32_t new_key,
                               platform::WindowId target) {
    if (registered && new_modifiers == modifiers && new_key == key) {
        return current_id;
    }
    unregister_key();
    current_id = next_hot_key_id();
    if (const int error = backend->register_key(target, current_id, new_modifiers, new_key); error == 0) {
        window = target;
        modifiers = new_modifiers;
        key = new_key;
        registered = true;
        has_combination = true;
        if (logging_enabled()) {
            log_info(
                (boost::format("Registered HotKey #%1%: vk=%2%, mods=%3%") % current_id % key % modifiers)
                    .str());
        }
        return current_id;
    } else {
        // Keep the user's previous combination working, under the new identifier. With none
        // registered before, there is nothing to restore.
        registered = has_combination && backend->register_key(window, current_id, modifiers, key) == 0;
        const QString message =
            QCoreApplication::translate("GlobalHotKey", "Failed to rebind to hot key {%1, %2}, GLE=%3")
                .arg(new_modifiers)
                .arg(new_key)
                .arg(error);
        log_error(message.toStdString());
        if (show_error) {
            show_error(QCoreApplication::translate("GlobalHotKey", "HotKey error"), message);
        }
        return 0;
    }
}

void GlobalHotKey::unregister_key() {
    if (!registered) {
        return;
    }
    backend->unregister_key(window, current_id);
    if (logging_enabled()) {
        log_info((boost::format("Unregistered HotKey #%1%") % current_id).str());
    }
    registered = false;
}

HotKeyEvents::HotKeyEvents(std::shared_ptr<platform::HotKeyBackend> hot_keys, QObject* parent)
    : QObject(parent)
    , backend(std::move(hot_keys)) {
    if (const int descriptor = backend->activation_descriptor(); descriptor >= 0) {
        notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &HotKeyEvents::dispatch);
    }
    // A backend may have read presses off its connection while doing something else (registering,
    // say); those would not wake the notifier, so they are also collected before the GUI thread
    // sleeps.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &HotKeyEvents::dispatch);
    }
}

void HotKeyEvents::dispatch() {
    for (const int id : backend->take_activations()) {
        emit activated(id);
    }
}

} // namespace quorvel

#include "moc_global_hot_key.cpp"

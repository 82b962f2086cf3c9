/*
 * Holds back an item's icon source until the icon cache reports on the file. One table maps each
 * item's address to the source it wants, the other maps an app id to the addresses waiting for it.
 * load() fills both and requests an icon for the first waiter, on_icon_result() empties them, and
 * the loss of the cache clears them.
 */
#include "client/storage/app_icons_controller.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/storage/icon_cache.h"

#include <QQmlEngine>

namespace quorvel {

using libquorvel::AppID;

AppIconsController::AppIconsController() : AppIconsController(application_icon_cache) {
}

AppIconsController::AppIconsController(IconCacheSource icon_cache_, QObject* parent)
    : QObject(parent)
    , icon_cache(std::move(icon_cache_)) {
}

AppIconsController::~AppIconsController() = default;

void AppIconsController::load(QString source, QObject* icon) {
    const QLatin1String icon_prefix(prefix);
    if (!source.startsWith(icon_prefix)) {
        log_debug("[AppIconsController] Unsupported icon source: " + source.toStdString());
        set_source(source, icon);
        return;
    }
    bool numeric = false;
    const uint app_id = source.mid(icon_prefix.size()).toUInt(&numeric, 10);
    if (!numeric) {
        log_debug("[AppIconsController] Invalid icon source: " + source.toStdString());
        set_source(source, icon);
        return;
    }
    IconCache* cache = icon_cache();
    if (cache == nullptr) {
        log_error("[AppIconsController] Icon cache is not available");
        return;
    }
    watch(cache);

    if (auto entry = items.find(icon); entry != items.end()) {
        // The table is keyed by address, so a null pointer here means the earlier item was
        // destroyed and a new one now has its address.
        if (!entry->item.isNull()) {
            if (entry->source == source) {
                log_debug("[AppIconsController] Source not changed");
                return;
            }
            // A late result for the earlier source must not overwrite the new one.
            entry->item.clear();
        } else {
            log_debug("[AppIconsController] Image address reused");
            items.erase(entry);
        }
    }

    if (cache->is_icon_ready(AppID(app_id))) {
        set_source(source, icon);
        return;
    }
    items.insert(icon, Item{source, QPointer<QObject>(icon)});

    // If three items want app 42, the first creates the list and sends the request, and the other
    // two only join the list.
    auto waiters = waiting.find(app_id);
    if (waiters == waiting.end()) {
        waiting.insert(app_id, {icon});
        if (logging_enabled()) {
            log_debug_fmt(log_format("[AppIconsController] Icon %1% started loading") % app_id);
        }
        IconCacheRequestTracker* tracker = cache->request_icon(AppID(app_id));
        connect(tracker, &IconCacheRequestTracker::icon_result, this, &AppIconsController::on_icon_result);
    } else {
        if (logging_enabled()) {
            log_debug_fmt(log_format("[AppIconsController] Icon %1% already loading") % app_id);
        }
        waiters->push_back(icon);
    }
}

void AppIconsController::on_icon_result(AppID app_id, bool success) {
    if (logging_enabled()) {
        log_debug_fmt(log_format("[AppIconsController] Icon loaded: %1%: success=%2%") % app_id.value %
                      success);
    }
    const auto waiters = waiting.find(app_id.value);
    if (waiters == waiting.end()) {
        return;
    }
    // The list is taken out before any source is set, because setting a property can run QML code
    // that calls load() and changes these tables.
    const std::vector<QObject*> waited = std::move(*waiters);
    waiting.erase(waiters);
    for (QObject* waiter : waited) {
        const auto entry = items.find(waiter);
        if (entry == items.end()) {
            continue;
        }
        // Copied because the erase below invalidates the iterator. The entry goes on failure too,
        // so a later load() can ask again.
        const Item item = *entry;
        items.erase(entry);
        if (success && !item.item.isNull()) {
            set_source(item.source, item.item.data());
        }
    }
}

void AppIconsController::set_source(const QString& source, QObject* item) {
    // An object that belongs to no QML engine is left alone.
    if (item != nullptr && qmlEngine(item) != nullptr) {
        item->setProperty("source", source);
    }
}

void AppIconsController::watch(IconCache* cache) {
    // The guarded pointer turns null when its cache is destroyed, so a new cache at the same
    // address is still recognised as new.
    if (watched == cache) {
        return;
    }
    disconnect(watched_cache);
    watched = cache;
    watched_cache = connect(cache, &QObject::destroyed, this, [this] { forget_waiting(); });
}

void AppIconsController::forget_waiting() {
    if (!waiting.isEmpty()) {
        log_debug("[AppIconsController] Icon cache gone, forgetting the icons it was fetching");
    }
    // A list left behind would make later loads of that app join a request that is never answered.
    waiting.clear();
    items.clear();
}

} // namespace quorvel

#include "moc_app_icons_controller.cpp"

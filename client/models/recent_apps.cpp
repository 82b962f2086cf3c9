/*
 * Orders app pointers by recent use in two lists, one for enabled apps and one for the rest, with
 * a set of ids beside them that answers whether an app is listed. A use or a switch changes the
 * lists, then emits the signal, then saves, while load and clear leave the stored text alone.
 * Saving writes the enabled ids before the disabled ones, and loading sorts each id into a list by
 * the app's state at that time.
 */
#include "client/models/recent_apps.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/storage/apps_registry.h"
#include "client/storage/setting.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <exception>

namespace quorvel {
namespace {

void remove_app(QList<App*>& list, std::uint32_t id) {
    list.removeIf([id](const App* listed) { return listed->id().value == id; });
}

} // namespace

RecentApps::RecentApps(QObject* parent, Setting* stored) : QObject(parent), stored(stored) {
}

void RecentApps::load(const AppsRegistry* registry) {
    // Views are told of the emptied lists first, so that they can drop the old pointers before new
    // ones go in.
    if (!recent_ids.isEmpty()) {
        recent_ids.clear();
        enabled_apps.clear();
        disabled_apps.clear();
        emit changed();
    }
    QString text;
    if (stored != nullptr) {
        // A failed read leaves the text empty, and loading goes on with the registry's enabled
        // apps alone.
        try {
            text = stored->get().toString();
        } catch (const std::exception& error) {
            if (logging_enabled()) {
                log_error_fmt(log_format("[RecentApps] Cannot read the stored apps: %1%") % error.what());
            }
        }
    }
    if (logging_enabled()) {
        log_debug("[RecentApps] load: " + text.toStdString());
    }
    if (registry != nullptr) {
        if (!text.isEmpty()) {
            // Unparsable, unknown and repeated ids are skipped: "7,x,7,3" lists 7 and then 3 if
            // the registry has both. Appending keeps the stored order, most recent first.
            for (const QString& part : text.split(QLatin1Char(','))) {
                bool number = false;
                const std::int32_t id = part.toInt(&number);
                App* app = number ? registry->find_app(id) : nullptr;
                if (app != nullptr && !recent_ids.contains(app->id().value)) {
                    insert(app, false);
                }
            }
        }
        for (const auto& [key, app] : registry->apps()) {
            if (app->is_enabled() && !recent_ids.contains(app->id().value)) {
                insert(app, false);
            }
        }
    }
    emit changed();
}

void RecentApps::clear() {
    if (recent_ids.isEmpty()) {
        return;
    }
    recent_ids.clear();
    enabled_apps.clear();
    disabled_apps.clear();
    emit changed();
}

void RecentApps::add(App* app) {
    if (app == nullptr) {
        return;
    }
    // An app already at the front changes nothing, so neither the signal nor the save follows.
    if (!recent_ids.contains(app->id().value)) {
        insert(app, true);
    } else if (!moveToFront(app)) {
        return;
    }
    emit changed();
    save();
}

// The app must already report its new state, since that picks the list it goes to. If app 5 is
// switched on with 9 enabled and 5, 2 disabled, the lists become 5, 9 and 2.
void RecentApps::updateAppEnabled(App* app) {
    if (app == nullptr || !recent_ids.contains(app->id().value)) {
        return;
    }
    const std::uint32_t id = app->id().value;
    const QList<App*>& own = listOf(*app);
    if (std::any_of(own.begin(), own.end(), [id](const App* listed) { return listed->id().value == id; })) {
        if (!moveToFront(app)) {
            return;
        }
    } else {
        remove_app(otherListOf(*app), id);
        insert(app, true);
    }
    emit changed();
    save();
}

bool RecentApps::remove(App* app) {
    if (app == nullptr || !recent_ids.contains(app->id().value)) {
        return false;
    }
    const std::uint32_t id = app->id().value;
    remove_app(listOf(*app), id);
    recent_ids.remove(id);
    emit changed();
    save();
    if (logging_enabled()) {
        log_debug_fmt(log_format("Remove recent app %1%") % id);
    }
    return true;
}

// The loops hold iterators into the lists, so the visitor must not add, remove or reload apps.
void RecentApps::forEach(const std::function<bool(App*)>& visit) const {
    for (const QList<App*>* list : {&enabled_apps, &disabled_apps}) {
        for (App* app : *list) {
            if (!visit(app)) {
                return;
            }
        }
    }
}

QList<App*>& RecentApps::listOf(const App& app) {
    return app.is_enabled() ? enabled_apps : disabled_apps;
}

QList<App*>& RecentApps::otherListOf(const App& app) {
    return app.is_enabled() ? disabled_apps : enabled_apps;
}

// Does not look for duplicates: the caller has checked recent_ids or taken the app out of the
// lists.
void RecentApps::insert(App* app, bool front) {
    QList<App*>& list = listOf(*app);
    if (front) {
        list.prepend(app);
    } else {
        list.append(app);
    }
    recent_ids.insert(app->id().value);
}

bool RecentApps::moveToFront(App* app) {
    QList<App*>& list = listOf(*app);
    const std::uint32_t id = app->id().value;
    if (!list.isEmpty() && list.front()->id().value == id) {
        return false;
    }
    remove_app(list, id);
    // Only an app whose switch was not passed on stands in the other list.
    remove_app(otherListOf(*app), id);
    list.prepend(app);
    return true;
}

// With 5, 9 enabled and 2 disabled the stored text is "5,9,2".
void RecentApps::save() {
    QStringList ids;
    forEach([&ids](const App* app) {
        ids << QString::number(app->id().value);
        return true;
    });
    QString text = ids.join(QLatin1Char(','));
    if (text.isNull()) {
        // A null text would be stored as no value at all rather than as an empty list.
        text = QStringLiteral("");
    }
    if (logging_enabled()) {
        log_debug("[RecentApps] save: " + text.toStdString());
    }
    if (stored == nullptr) {
        return;
    }
    try {
        stored->set(text);
    } catch (const std::exception&) {
        // The settings database has logged it; the lists keep the change for this run.
    }
}

} // namespace quorvel

#include "moc_recent_apps.cpp"

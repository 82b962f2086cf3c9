#pragma once

#include <QList>
#include <QObject>
#include <QSet>

#include <cstdint>
#include <functional>

namespace quorvel {

class App;
class AppsRegistry;
class Setting;

// The apps the user has used, most recent first, split by whether their optimisation is on, so
// that views show the running apps first. The lists are kept across restarts as one text of the
// ids. They point into the apps registry they were loaded from and hold no ownership: they are
// emptied when that registry goes and rebuilt by the next load. GUI thread only.
class RecentApps : public QObject {
    Q_OBJECT

public:
    // Every change is stored in `stored` when it is given.
    explicit RecentApps(QObject* parent = nullptr, Setting* stored = nullptr);

    // Rebuilds both lists from the stored ids and the registry's apps, then adds the registry's
    // switched-on apps that are not listed yet. Writes nothing back.
    void load(const AppsRegistry* registry);
    // Forgets the lists without touching the stored ids: their apps are about to go.
    void clear();

    // A use of the app: it becomes the first of its list.
    void add(App* app);
    // The app was switched on or off: a listed app moves to the front of its new list.
    void updateAppEnabled(App* app);
    // Forgets the app; false when it was not listed.
    bool remove(App* app);

    // The switched-on apps, then the others, each most recent first, until `visit` says false.
    void forEach(const std::function<bool(App*)>& visit) const;

    [[nodiscard]] const QList<App*>& enabledApps() const noexcept { return enabled_apps; }
    [[nodiscard]] const QList<App*>& disabledApps() const noexcept { return disabled_apps; }

signals:
    void changed();

private:
    [[nodiscard]] QList<App*>& listOf(const App& app);
    [[nodiscard]] QList<App*>& otherListOf(const App& app);
    void insert(App* app, bool front);
    // Moves a listed app to the front of its list; false when it was there already.
    bool moveToFront(App* app);
    void save();

    Setting* stored;
    QSet<std::uint32_t> recent_ids;
    QList<App*> enabled_apps;
    QList<App*> disabled_apps;
};

} // namespace quorvel

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/models/recent_apps.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "tests/client/models/registry_support.h"

#include <memory>
#include <vector>

using quorvel::App;
using quorvel::RecentApps;

namespace {

// Recent apps stored in a settings database of their own, over a login's registry of apps 5, 9
// and 11, of which 9 and 11 are switched on.
struct RecentAppsFixture {
    RecentAppsFixture() {
        QString error;
        QVERIFY(dir.isValid());
        QVERIFY2(storage.open(QDir(dir.path()), error), qPrintable(error));
    }

    App* app(std::uint32_t id) const { return apps->find_app(static_cast<std::int32_t>(id)); }

    // Loads from this stored text.
    void load(const QString& text) {
        storage.state.recent_apps.set(text);
        recent.load(apps.get());
    }

    // Switches as the application object does: the app first, then the recent apps.
    void set_enabled(std::uint32_t id, bool on) {
        App* found = app(id);
        on ? found->enable() : found->disable();
        recent.updateAppEnabled(found);
    }

    [[nodiscard]] QString stored() const { return storage.state.recent_apps.get().toString(); }

    static std::vector<std::uint32_t> ids(const QList<App*>& list) {
        std::vector<std::uint32_t> result;
        for (const App* listed : list) {
            result.push_back(listed->id().value);
        }
        return result;
    }
    [[nodiscard]] std::vector<std::uint32_t> enabled() const { return ids(recent.enabledApps()); }
    [[nodiscard]] std::vector<std::uint32_t> disabled() const { return ids(recent.disabledApps()); }

    QTemporaryDir dir;
    quorvel::DiskStorage storage;
    std::unique_ptr<quorvel::AppsRegistry> apps = models_test::registry({{5}, {9, true}, {11, true}});
    RecentApps recent{nullptr, &storage.state.recent_apps};
};

using Ids = std::vector<std::uint32_t>;

} // namespace

class RecentAppsTest : public QObject {
    Q_OBJECT

private slots:
    void loadSkipsUnusablePartsAndAddsRunningApps() {
        RecentAppsFixture fixture;
        fixture.load(QStringLiteral("5,x,,9,5"));
        QCOMPARE(fixture.enabled(), (Ids{9, 11}));
        QCOMPARE(fixture.disabled(), (Ids{5}));
        // Nothing is written back.
        QCOMPARE(fixture.stored(), QStringLiteral("5,x,,9,5"));
    }

    void loadWithoutAStoredTextListsTheRunningApps() {
        RecentAppsFixture fixture;
        QSignalSpy changed(&fixture.recent, &RecentApps::changed);
        fixture.recent.load(fixture.apps.get());
        QCOMPARE(changed.count(), 1);
        auto running = fixture.enabled();
        std::sort(running.begin(), running.end());
        QCOMPARE(running, (Ids{9, 11}));
        QCOMPARE(fixture.disabled(), Ids{});
    }

    void loadingAgainEmptiesFirst() {
        RecentAppsFixture fixture;
        fixture.load(QStringLiteral("5"));
        QSignalSpy changed(&fixture.recent, &RecentApps::changed);
        int listed_at_first_signal = -1;
        QObject::connect(&fixture.recent, &RecentApps::changed, &fixture.recent, [&] {
            if (listed_at_first_signal < 0) {
                listed_at_first_signal =
                    static_cast<int>(fixture.enabled().size() + fixture.disabled().size());
            }
        });
        fixture.recent.load(fixture.apps.get());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(listed_at_first_signal, 0);
        QCOMPARE(fixture.disabled(), (Ids{5}));
    }

    void addMovesToTheFrontAndStores() {
        RecentAppsFixture fixture;
        fixture.load(QStringLiteral("9,11,5"));
        QSignalSpy changed(&fixture.recent, &RecentApps::changed);

        fixture.recent.add(fixture.app(9));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture.stored(), QStringLiteral("9,11,5"));

        fixture.recent.add(fixture.app(11));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fixture.stored(), QStringLiteral("11,9,5"));

        fixture.recent.remove(fixture.app(5));
        fixture.recent.add(fixture.app(5));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(fixture.disabled(), (Ids{5}));
        QCOMPARE(fixture.stored(), QStringLiteral("11,9,5"));
    }

    void switchingMovesBetweenTheLists() {
        RecentAppsFixture fixture;
        fixture.load(QStringLiteral("9,11,5"));
        QSignalSpy changed(&fixture.recent, &RecentApps::changed);

        fixture.set_enabled(5, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(fixture.enabled(), (Ids{5, 9, 11}));
        QCOMPARE(fixture.disabled(), Ids{});
        QCOMPARE(fixture.stored(), QStringLiteral("5,9,11"));

        fixture.set_enabled(11, false);
        QCOMPARE(fixture.enabled(), (Ids{5, 9}));
        QCOMPARE(fixture.disabled(), (Ids{11}));
        QCOMPARE(fixture.stored(), QStringLiteral("5,9,11"));

        // An app that is not listed stays out of the lists.
        fixture.recent.remove(fixture.app(9));
        changed.clear();
        fixture.set_enabled(9, false);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture.disabled(), (Ids{11}));
    }

    void removeForgetsOnlyListedApps() {
        RecentAppsFixture fixture;
        fixture.load(QStringLiteral("9"));
        QSignalSpy changed(&fixture.recent, &RecentApps::changed);
        QVERIFY(!fixture.recent.remove(fixture.app(5)));
        QVERIFY(!fixture.recent.remove(nullptr));
        QCOMPARE(changed.count(), 0);

        QVERIFY(fixture.recent.remove(fixture.app(9)));
        QCOMPARE(fixture.stored(), QStringLiteral("11"));
        QVERIFY(fixture.recent.remove(fixture.app(11)));
        QCOMPARE(changed.count(), 2);
        // Read from the database itself: the empty text, not a missing value.
        fixture.storage.state.recent_apps.set_cache_enabled(false);
        const QVariant stored = fixture.storage.state.recent_apps.get();
        QVERIFY(stored.isValid() && !stored.isNull());
        QCOMPARE(stored.toString(), QString(""));
    }

    void forEachVisitsRunningAppsFirstAndStopsWhenAsked() {
        RecentAppsFixture fixture;
        fixture.load(QStringLiteral("5,11,9"));
        Ids visited;
        fixture.recent.forEach([&](App* app) {
            visited.push_back(app->id().value);
            return true;
        });
        QCOMPARE(visited, (Ids{11, 9, 5}));
        visited.clear();
        fixture.recent.forEach([&](App* app) {
            visited.push_back(app->id().value);
            return visited.size() < 2;
        });
        QCOMPARE(visited, (Ids{11, 9}));
    }

    // The lists point into the login's registry: once it goes they must hand out nothing, and the
    // stored ids wait for the next login.
    void clearForgetsTheAppsButNotTheStoredIds() {
        RecentAppsFixture fixture;
        fixture.load(QStringLiteral("9,5"));
        QSignalSpy changed(&fixture.recent, &RecentApps::changed);
        fixture.recent.clear();
        QCOMPARE(changed.count(), 1);
        int visits = 0;
        fixture.recent.forEach([&](App*) {
            ++visits;
            return true;
        });
        QCOMPARE(visits, 0);
        QCOMPARE(fixture.stored(), QStringLiteral("9,5"));
        fixture.recent.clear();
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(RecentAppsTest)
#include "tst_recent_apps.moc"

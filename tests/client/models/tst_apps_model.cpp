#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_data.h"
#include "client/login/initial_data.h"
#include "client/models/apps_filter_model.h"
#include "client/models/apps_model.h"
#include "client/storage/apps_registry.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/service_session.h"

#include <cstdint>
#include <memory>
#include <vector>

using quorvel::App;
using quorvel::AppsFilterModel;
using quorvel::AppsModel;
using quorvel::AppsRegistry;

namespace {

struct AppSpec {
    std::uint32_t id = 1;
    QString name;
    QString tags = QStringLiteral("shooter");
    QString category = QStringLiteral("game");
    bool on = false;
    bool game_ping = false;
    // Without a final-server choice the app refuses to be switched on.
    bool fs_chosen = true;
    std::uint32_t created_at = 0;
};

// The one source model and two views' proxies over it, each watched by the item-model tester from
// creation to destruction; the test stops at the first broken rule.
struct AppsModelFixture {
    explicit AppsModelFixture(std::shared_ptr<const libquorvel::App> delivered_ = nullptr)
        : delivered(std::move(delivered_)) {
        model = std::make_unique<AppsModel>(nullptr, [this] { return registry.get(); });
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        first = std::make_unique<AppsFilterModel>(model.get());
        second = std::make_unique<AppsFilterModel>(model.get());
        for (auto* proxy : {first.get(), second.get()}) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                proxy, QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
    }
    ~AppsModelFixture() {
        testers.clear();
        first.reset();
        second.reset();
        model.reset();
    }
    AppsModelFixture(const AppsModelFixture&) = delete;
    AppsModelFixture& operator=(const AppsModelFixture&) = delete;

    // A new login's registry of these apps, loaded into the model.
    void login(const std::vector<AppSpec>& specs) {
        quorvel::InitialData data;
        quorvel::AppsData factory;
        for (const auto& spec : specs) {
            auto definition = apps_test::definition(spec.id);
            definition.name = spec.name.isEmpty() ? definition.name : spec.name;
            definition.tags = spec.tags;
            definition.category = spec.category;
            definition.created_at = spec.created_at;
            if (spec.game_ping) {
                definition.library_app = apps_test::library_app(*delivered, true, true, true, true);
                definition.datacenters = {apps_test::datacenter(1)};
            }
            data.apps.append(definition);
            factory.entries.emplace(spec.id, quorvel::AppsData::Entry{});
        }
        registry = std::make_unique<AppsRegistry>(nullptr, nullptr, nullptr);
        registry->load(factory, data, {});
        for (const auto& spec : specs) {
            App* app = registry->find_app(static_cast<std::int32_t>(spec.id));
            QVERIFY(app != nullptr);
            if (spec.fs_chosen) {
                app->set_dynamic_fs_continent(4);
            }
            if (spec.on) {
                app->enable();
            }
        }
        model->loadApps(registry.get());
    }

    App* app(std::uint32_t id) const { return registry->find_app(static_cast<std::int32_t>(id)); }

    // Switches as the application object does: the app first, then the model.
    void set_enabled(std::uint32_t id, bool on) const {
        App* found = app(id);
        on ? found->enable() : found->disable();
        model->updateAppEnabled(found);
    }

    int row_of(std::uint32_t id) const {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row).data(AppsModel::Id).toUInt() == id) {
                return row;
            }
        }
        return -1;
    }

    static QStringList names(const QAbstractItemModel& proxy) {
        QStringList result;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            result << proxy.index(row, 0).data(AppsModel::Name).toString();
        }
        return result;
    }

    std::shared_ptr<const libquorvel::App> delivered;
    std::unique_ptr<AppsRegistry> registry;
    std::unique_ptr<AppsModel> model;
    std::unique_ptr<AppsFilterModel> first;
    std::unique_ptr<AppsFilterModel> second;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace

class AppsModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<const libquorvel::App> delivered;

private slots:
    // A record the library delivered, for apps with game ping.
    void initTestCase() {
        const apps_test::ServiceStandIn service;
        const apps_test::LibrarySession session(service);
        delivered = session.first_delivered_app();
        QVERIFY(delivered);
    }

    void emptyBeforeTheFirstLoad() {
        AppsModelFixture fixture(delivered);
        QCOMPARE(fixture.model->rowCount(), 0);
        QVERIFY(fixture.model->roleNames().isEmpty());
        QVERIFY(!fixture.model->hasEnabledApps());
        QCOMPARE(fixture.first->rowCount(), 0);
        QVERIFY(!fixture.model->data(fixture.model->index(0), AppsModel::Name).isValid());
    }

    void rowsCarryTheAppsValues() {
        AppsModelFixture fixture(delivered);
        fixture.login({{.id = 42,
                        .name = QStringLiteral("Forty Two"),
                        .tags = QStringLiteral("a,b"),
                        .category = QStringLiteral("Game"),
                        .on = true,
                        .game_ping = true},
                       {.id = 7}});
        QCOMPARE(fixture.model->rowCount(), 2);
        const QHash<int, QByteArray> roles = {{257, "id"},      {258, "name"},    {259, "category"},
                                              {260, "tags"},    {261, "icon"},    {262, "createdAt"},
                                              {263, "enabled"}, {264, "gamePing"}};
        QCOMPARE(fixture.model->roleNames(), roles);
        const QModelIndex row = fixture.model->index(fixture.row_of(42));
        QCOMPARE(row.data(AppsModel::Icon).toString(), QStringLiteral("image://appicon/42"));
        QCOMPARE(row.data(AppsModel::Name).toString(), QStringLiteral("Forty Two"));
        QCOMPARE(row.data(AppsModel::Tags).toString(), QStringLiteral("a,b"));
        QCOMPARE(row.data(AppsModel::Category).toString(), QStringLiteral("Game"));
        QCOMPARE(row.data(AppsModel::Enabled).toBool(), true);
        QCOMPARE(row.data(AppsModel::GamePing).toBool(), true);
        QCOMPARE(fixture.model->index(fixture.row_of(7)).data(AppsModel::GamePing).toBool(), false);
        QVERIFY(!row.data(Qt::DisplayRole).isValid());
        QVERIFY(!fixture.model->index(0, 0, row).isValid());

        QSignalSpy resets(fixture.model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(fixture.model.get(), &QAbstractItemModel::dataChanged);
        fixture.model->loadMockedData();
        fixture.first->loadMockedData();
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(fixture.model->rowCount(), 2);
    }

    void hasEnabledAppsFollowsTheSwitches() {
        AppsModelFixture fixture(delivered);
        QSignalSpy flag(fixture.model.get(), &AppsModel::hasEnabledAppsChanged);
        QSignalSpy changes(fixture.model.get(), &QAbstractItemModel::dataChanged);
        fixture.login({{.id = 1, .on = true}, {.id = 2, .on = true}, {.id = 3}});
        QVERIFY(fixture.model->hasEnabledApps());
        QCOMPARE(flag.size(), 1);
        QCOMPARE(flag.at(0).at(0).toBool(), true);

        fixture.set_enabled(1, false);
        QVERIFY(fixture.model->hasEnabledApps());
        QCOMPARE(flag.size(), 1);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), fixture.row_of(1));
        QCOMPARE(changes.at(0).at(1).toModelIndex().row(), fixture.row_of(1));
        QCOMPARE(changes.at(0).at(2).value<QList<int>>(), QList<int>{AppsModel::Enabled});
        QCOMPARE(fixture.model->index(fixture.row_of(1)).data(AppsModel::Enabled).toBool(), false);

        // A row that already shows the app's state is left alone.
        fixture.model->updateAppEnabled(fixture.app(1));
        QCOMPARE(changes.size(), 1);

        fixture.set_enabled(2, false);
        QVERIFY(!fixture.model->hasEnabledApps());
        QCOMPARE(flag.size(), 2);
        QCOMPARE(flag.at(1).at(0).toBool(), false);

        // On again, then a logout and a login in which nothing is on.
        fixture.set_enabled(3, true);
        QCOMPARE(flag.size(), 3);
        fixture.login({{.id = 4}, {.id = 5}});
        QVERIFY(!fixture.model->hasEnabledApps());
        QCOMPARE(flag.size(), 4);
        QCOMPARE(flag.at(3).at(0).toBool(), false);
        QCOMPARE(fixture.model->rowCount(), 2);
    }

    void setDataRefusesAllButASwitch() {
        AppsModelFixture fixture(delivered);
        QVERIFY(!fixture.model->setData(fixture.model->index(0), true, AppsModel::Enabled));

        // An index kept from a longer list points one past the last row.
        fixture.login({{.id = 1}, {.id = 2}, {.id = 3}});
        const QModelIndex past_the_end = fixture.model->index(2);
        fixture.login({{.id = 1}, {.id = 2, .fs_chosen = false}});
        QVERIFY(!fixture.model->setData(past_the_end, true, AppsModel::Enabled));
        const QModelIndex first = fixture.model->index(fixture.row_of(1));
        QVERIFY(!fixture.model->setData(first, QStringLiteral("x"), AppsModel::Name));
        QVERIFY(!fixture.model->setData(first, QVariant(), AppsModel::Enabled));

        QSignalSpy changes(fixture.model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy enabled(fixture.app(2), &App::enabled);
        const QModelIndex unchosen = fixture.model->index(fixture.row_of(2));
        QVERIFY(fixture.model->setData(unchosen, true, AppsModel::Enabled));
        QCOMPARE(enabled.size(), 0);
        QVERIFY(!fixture.app(2)->is_enabled());
        QCOMPARE(unchosen.data(AppsModel::Enabled).toBool(), false);
        QCOMPARE(changes.size(), 0);

        // A switch reaches the app; the row follows only when the app's signal comes back.
        QVERIFY(fixture.model->setData(first, true, AppsModel::Enabled));
        QVERIFY(fixture.app(1)->is_enabled());
        QCOMPARE(first.data(AppsModel::Enabled).toBool(), false);
        fixture.model->updateAppEnabled(fixture.app(1));
        QCOMPARE(first.data(AppsModel::Enabled).toBool(), true);
        QVERIFY(fixture.model->setData(first, false, AppsModel::Enabled));
        QVERIFY(!fixture.app(1)->is_enabled());
    }

    void filtersBySearchCategoryAndGamePing_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("tags");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("ping_only");
        QTest::addColumn<QStringList>("shown");
        const QStringList strike{QStringLiteral("Alpha Strike")};
        const QStringList all{QStringLiteral("Alpha Strike"), QStringLiteral("Beta Tool"),
                              QStringLiteral("Gamma Rally")};
        QTest::newRow("no criteria") << QString() << true << QString() << false << all;
        QTest::newRow("strike") << "strike" << true << QString() << false << strike;
        QTest::newRow("STRIKE") << "STRIKE" << true << QString() << false << strike;
        QTest::newRow("strike and a blank") << "strike " << true << QString() << false << QStringList();
        QTest::newRow("fps in tags") << "fps" << true << QString() << false << strike;
        QTest::newRow("fps without tags") << "fps" << false << QString() << false << QStringList();
        QTest::newRow("category Game")
            << QString() << true << "Game" << false
            << QStringList{QStringLiteral("Alpha Strike"), QStringLiteral("Gamma Rally")};
        QTest::newRow("category games")
            << QString() << true << "games" << false << QStringList{QStringLiteral("Gamma Rally")};
        QTest::newRow("ping only") << QString() << true << QString() << true
                                   << QStringList{QStringLiteral("Gamma Rally")};
        QTest::newRow("ping only hides a match") << "strike" << true << QString() << true << QStringList();
    }
    void filtersBySearchCategoryAndGamePing() {
        QFETCH(QString, search);
        QFETCH(bool, tags);
        QFETCH(QString, category);
        QFETCH(bool, ping_only);
        QFETCH(QStringList, shown);
        AppsModelFixture fixture(delivered);
        fixture.login({{.id = 1,
                        .name = QStringLiteral("Alpha Strike"),
                        .tags = QStringLiteral("shooter,fps"),
                        .category = QStringLiteral("game")},
                       {.id = 2,
                        .name = QStringLiteral("Beta Tool"),
                        .tags = QStringLiteral("tool"),
                        .category = QStringLiteral("Software")},
                       {.id = 3,
                        .name = QStringLiteral("Gamma Rally"),
                        .tags = QStringLiteral("racing"),
                        .category = QStringLiteral("Games"),
                        .game_ping = true}});
        AppsFilterModel& proxy = *fixture.first;
        proxy.setFilterSearchTags(tags);
        proxy.setFilter(search);
        proxy.setCategory(category);
        proxy.setGamePingOnly(ping_only);
        QCOMPARE(AppsModelFixture::names(proxy), shown);
        // The other view keeps its own state.
        QCOMPARE(fixture.second->rowCount(), 3);
    }

    void settersAnnounceAndResetsOnlyOnChange() {
        AppsModelFixture fixture(delivered);
        AppsFilterModel& proxy = *fixture.first;
        QSignalSpy tags(&proxy, &AppsFilterModel::filterSearchTagsChanged);
        QSignalSpy ping(&proxy, &AppsFilterModel::gamePingOnlyChanged);
        QSignalSpy filter(&proxy, &AppsFilterModel::filterChanged);
        QSignalSpy order(&proxy, &AppsFilterModel::sortAscendingChanged);
        QVERIFY(proxy.filterSearchTags());
        proxy.resetFilterSearchTags();
        proxy.resetGamePingOnly();
        QCOMPARE(tags.size(), 0);
        QCOMPARE(ping.size(), 0);
        proxy.setFilterSearchTags(false);
        proxy.resetFilterSearchTags();
        QCOMPARE(tags.size(), 2);
        QCOMPARE(tags.at(1).at(0).toBool(), true);
        // Views count on hearing a text back even when it did not change.
        proxy.setFilter(QString());
        QCOMPARE(filter.size(), 1);
        proxy.setSortAscending(false);
        QVERIFY(!proxy.sortAscending());
        proxy.setSortAscending(false);
        QCOMPARE(order.size(), 2);
    }

    void enabledSortPutsSwitchedOnAppsFirst() {
        AppsModelFixture fixture(delivered);
        fixture.login({{.id = 1, .name = QStringLiteral("Delta"), .on = true},
                       {.id = 2, .name = QStringLiteral("Bravo")},
                       {.id = 3, .name = QStringLiteral("Alpha")},
                       {.id = 4, .name = QStringLiteral("Charlie"), .on = true}});
        AppsFilterModel& proxy = *fixture.first;
        const QStringList by_name{"Alpha", "Bravo", "Charlie", "Delta"};
        QCOMPARE(AppsModelFixture::names(proxy), by_name);
        proxy.setSortRole(AppsModel::Enabled);
        QCOMPARE(AppsModelFixture::names(proxy), (QStringList{"Charlie", "Delta", "Alpha", "Bravo"}));
        fixture.set_enabled(2, true);
        QCOMPARE(AppsModelFixture::names(proxy), (QStringList{"Bravo", "Charlie", "Delta", "Alpha"}));
        proxy.setSortAscending(false);
        QCOMPARE(AppsModelFixture::names(proxy), (QStringList{"Alpha", "Delta", "Charlie", "Bravo"}));
        // The other view still sorts by name.
        QCOMPARE(AppsModelFixture::names(*fixture.second), by_name);
    }

    void creationSortComparesTimesAsNumbers() {
        AppsModelFixture fixture(delivered);
        fixture.login({{.id = 1, .name = QStringLiteral("Old"), .created_at = 999},
                       {.id = 2, .name = QStringLiteral("Newest"), .created_at = 1'700'000'000},
                       {.id = 3, .name = QStringLiteral("Newer"), .created_at = 1000}});
        AppsFilterModel& proxy = *fixture.first;
        proxy.setSortRole(AppsFilterModel::CreatedAt);
        proxy.setSortAscending(false);
        QCOMPARE(AppsModelFixture::names(proxy), (QStringList{"Newest", "Newer", "Old"}));
    }

    void letterIndexCountsInCodeUnitOrder() {
        AppsModelFixture fixture(delivered);
        std::vector<AppSpec> specs;
        std::uint32_t id = 1;
        for (const char* name : {"alpha", "Beta", "bravo", "Delta", "1up", "Zulu tool"}) {
            specs.push_back({.id = id++, .name = QString::fromLatin1(name)});
        }
        specs.back().category = QStringLiteral("tool");
        fixture.login(specs);
        AppsFilterModel& proxy = *fixture.first;
        proxy.setCategory(QStringLiteral("game"));
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('B')), 0);
        proxy.updateAlphabeticalIndexes();
        const std::vector<std::pair<QChar, int>> expected = {{QChar('1'), 0}, {QChar('B'), 1},
                                                             {QChar('D'), 2}, {QChar('A'), 3},
                                                             {QChar('b'), 0}, {QChar('Z'), 0}};
        for (const auto& [letter, position] : expected) {
            QCOMPARE(proxy.getAlphabeticalIndex(letter), position);
        }
        // Rebuilt on request only.
        proxy.setFilter(QStringLiteral("Delta"));
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('A')), 3);
        proxy.updateAlphabeticalIndexes();
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('A')), 0);
        QCOMPARE(proxy.getAlphabeticalIndex(QChar('D')), 0);
    }

    void aReloadRefiltersEveryView() {
        AppsModelFixture fixture(delivered);
        fixture.first->setFilter(QStringLiteral("new"));
        fixture.login({{.id = 1, .name = QStringLiteral("Old")}});
        QCOMPARE(fixture.first->rowCount(), 0);
        QCOMPARE(fixture.second->rowCount(), 1);
        fixture.login({{.id = 1, .name = QStringLiteral("Old")}, {.id = 2, .name = QStringLiteral("New")}});
        QCOMPARE(AppsModelFixture::names(*fixture.first), QStringList{"New"});
        QCOMPARE(fixture.second->rowCount(), 2);
    }

    // A view made by the engine takes the application's model, which exists only once the
    // application is initialised; until then the view is empty and every call is harmless.
    void aProxyWithoutSourceStaysEmpty() {
        AppsFilterModel proxy;
        QCOMPARE(proxy.sourceModel(), quorvel::QuorvelApp::instance()->appsModel());
        QCOMPARE(proxy.sortRole(), static_cast<int>(AppsModel::Name));
        QVERIFY(proxy.sortAscending());
        proxy.setFilter(QStringLiteral("a"));
        proxy.updateAlphabeticalIndexes();
        proxy.loadMockedData();
        QCOMPARE(proxy.rowCount(), 0);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<AppsModelTest>(argc, argv, {});
}

#include "tst_apps_model.moc"

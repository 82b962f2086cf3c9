#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_data.h"
#include "client/login/initial_data.h"
#include "client/models/community_servers_filter_model.h"
#include "client/models/community_servers_model.h"
#include "client/storage/apps_registry.h"
#include "client/storage/community_server.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/storage/storage_test_support.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using quorvel::App;
using quorvel::AppsRegistry;
using quorvel::CommunityServersFilterModel;
using quorvel::CommunityServersModel;
using Roles = quorvel::CommunityServersModel::ModelRoles;

namespace {

struct ServerSpec {
    std::uint32_t id = 1;
    std::string name;
    std::string game_name;
    std::vector<std::string> genres;
    std::optional<std::int64_t> created_at;
    std::uint32_t app_id = 1;
};

quorvel::CommunityServer record(const ServerSpec& spec) {
    quorvel::CommunityServer server;
    server.id = libquorvel::CommunityServerID(spec.id);
    server.app_id = libquorvel::AppID(spec.app_id);
    server.name = spec.name.empty() ? "Server " + std::to_string(spec.id) : spec.name;
    server.game_name = spec.game_name;
    server.genre_names = spec.genres;
    server.created_at_timestamp = spec.created_at;
    server.rule_text = "proxify udp { file: server.exe; }";
    return server;
}

// The one source model, with a settings store when favourites are to be kept, and two pages'
// proxies over it, each watched by the item-model tester from creation to destruction; the test
// stops at the first broken rule.
struct CommunityServersModelFixture {
    std::unique_ptr<storage_test::OpenStore> store;
    std::unique_ptr<AppsRegistry> registry;
    std::unique_ptr<CommunityServersModel> model;
    std::unique_ptr<CommunityServersFilterModel> first;
    std::unique_ptr<CommunityServersFilterModel> second;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;

    explicit CommunityServersModelFixture(bool kept = false,
                                          const std::optional<QString>& stored_favorites = std::nullopt) {
        if (kept) {
            store = std::make_unique<storage_test::OpenStore>();
            if (stored_favorites) {
                favorites().set(*stored_favorites);
            }
        }
        model = std::make_unique<CommunityServersModel>(nullptr, kept ? &favorites() : nullptr);
        watch(model.get());
        first = std::make_unique<CommunityServersFilterModel>(model.get());
        second = std::make_unique<CommunityServersFilterModel>(model.get());
        watch(first.get());
        watch(second.get());
    }
    ~CommunityServersModelFixture() {
        testers.clear();
        first.reset();
        second.reset();
        model.reset();
    }
    CommunityServersModelFixture(const CommunityServersModelFixture&) = delete;
    CommunityServersModelFixture& operator=(const CommunityServersModelFixture&) = delete;

    void watch(QAbstractItemModel* watched) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            watched, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    quorvel::Setting& favorites() const { return store->storage->community_servers.favorite; }

    // A new login's registry with apps 1 and 2 and these servers, loaded into the model.
    void login(const std::vector<ServerSpec>& specs) {
        quorvel::InitialData data;
        quorvel::AppsData factory;
        for (const std::uint32_t id : {1U, 2U}) {
            data.apps.append(apps_test::definition(id));
            factory.entries.emplace(id, quorvel::AppsData::Entry{});
        }
        auto next = std::make_unique<AppsRegistry>(nullptr, nullptr, nullptr);
        next->load(factory, data, {});
        std::vector<quorvel::CommunityServer> servers;
        for (const auto& spec : specs) {
            servers.push_back(record(spec));
        }
        next->add_community_servers(servers, data);
        model->loadServers(*next);
        // The rows point at the old registry's apps until the load above has replaced them.
        registry = std::move(next);
    }

    int row_of(std::uint32_t id) const {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row).data(Roles::Id).toUInt() == id) {
                return row;
            }
        }
        return -1;
    }

    static QStringList names(const QAbstractItemModel& proxy) {
        QStringList result;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            result << proxy.index(row, 0).data(Roles::Name).toString();
        }
        return result;
    }
};

std::vector<ServerSpec> catalogue() {
    return {
        {.id = 1,
         .name = "Alpha",
         .game_name = "Street Racer",
         .genres = {"Racing", "Arcade"},
         .created_at = 10},
        {.id = 2, .name = "Bravo", .game_name = "Drift Kings", .genres = {"Drag Racing"}, .created_at = 9},
        {.id = 3, .name = "Charlie", .game_name = "Arena Clash", .genres = {"Shooter"}, .created_at = 100},
        {.id = 4, .name = "delta arena", .game_name = "Tanks", .genres = {"Shooter Arena"}},
    };
}

} // namespace

class CommunityServersModelTest : public QObject {
    Q_OBJECT

private slots:
    void favoritesAreReadFromTheStoredText_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QList<std::uint32_t>>("marked");
        QTest::newRow("mixed array") << std::optional<QString>(R"([3, "x", 0, -2, 7])")
                                     << QList<std::uint32_t>{3, 7};
        QTest::newRow("fractions and too large") << std::optional<QString>("[1.5, 2, 4294967296, 4294967295]")
                                                 << QList<std::uint32_t>{2, 4294967295U};
        QTest::newRow("no setting") << std::optional<QString>() << QList<std::uint32_t>{};
        QTest::newRow("empty") << std::optional<QString>("") << QList<std::uint32_t>{};
        QTest::newRow("not json") << std::optional<QString>("3,7") << QList<std::uint32_t>{};
        QTest::newRow("object") << std::optional<QString>(R"({"3": true})") << QList<std::uint32_t>{};
    }
    void favoritesAreReadFromTheStoredText() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QList<std::uint32_t>, marked);
        CommunityServersModelFixture fixture(true, stored);
        const QSet<std::uint32_t> expected(marked.begin(), marked.end());
        QCOMPARE(fixture.model->favoriteIds(), expected);
        fixture.login({{.id = 3}, {.id = 5}, {.id = 7}});
        QCOMPARE(fixture.model->index(fixture.row_of(3)).data(Roles::Favorite).toBool(),
                 expected.contains(3));
        QVERIFY(!fixture.model->index(fixture.row_of(5)).data(Roles::Favorite).toBool());
    }

    void togglingAFavoriteStoresTheText() {
        CommunityServersModelFixture fixture(true);
        fixture.login({{.id = 3}, {.id = 7}});
        QSignalSpy changed(fixture.model.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex three = fixture.model->index(fixture.row_of(3));
        const QModelIndex seven = fixture.model->index(fixture.row_of(7));

        QVERIFY(fixture.model->setData(three, true, Roles::Favorite));
        QVERIFY(fixture.model->setData(three, true, Roles::Favorite));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), three);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{Roles::Favorite});
        QVERIFY(fixture.model->setData(seven, QStringLiteral("true"), Roles::Favorite));
        QCOMPARE(fixture.favorites().get().toString(), QStringLiteral("[3,7]"));
        QVERIFY(three.data(Roles::Favorite).toBool());

        QVERIFY(fixture.model->setData(three, false, Roles::Favorite));
        QVERIFY(fixture.model->setData(seven, false, Roles::Favorite));
        QCOMPARE(changed.size(), 4);
        QCOMPARE(storage_test::stored_values(*fixture.store->storage,
                                             QStringLiteral("community_servers__text"),
                                             QStringLiteral("favorite")),
                 QVariantList{QStringLiteral("[]")});

        // Refused: another role, a row past the end, a value that is no bool.
        QVERIFY(!fixture.model->setData(three, true, Roles::Name));
        QVERIFY(!fixture.model->setData(fixture.model->index(0).siblingAtRow(2), true, Roles::Favorite));
        QVERIFY(!fixture.model->setData(three, QVariant(), Roles::Favorite));
        QVERIFY(!fixture.model->setData(three, QVariantList{1}, Roles::Favorite));
        QCOMPARE(changed.size(), 4);
    }

    void favoritesOutliveALoginAndARestart() {
        CommunityServersModelFixture fixture(true, QStringLiteral("[12]"));
        fixture.login({{.id = 12}});
        QVERIFY(fixture.model->setData(fixture.model->index(0), true, Roles::Favorite));
        fixture.login({{.id = 12}, {.id = 40}});
        QVERIFY(fixture.model->setData(fixture.model->index(fixture.row_of(40)), true, Roles::Favorite));
        QVERIFY(fixture.model->index(fixture.row_of(12)).data(Roles::Favorite).toBool());
        CommunityServersModel restarted(nullptr, &fixture.favorites());
        QCOMPARE(restarted.favoriteIds(), (QSet<std::uint32_t>{12, 40}));
    }

    void rolesDescribeTheServerAndItsApp() {
        CommunityServersModelFixture fixture;
        quorvel::InitialData data;
        quorvel::AppsData factory;
        data.apps.append(apps_test::definition(1));
        factory.entries.emplace(1, quorvel::AppsData::Entry{});
        AppsRegistry registry(nullptr, nullptr, nullptr);
        registry.load(factory, data, {});
        auto full = record({.id = 5,
                            .name = "Clan",
                            .game_name = "Tanks",
                            .genres = {"Shooter", "Team"},
                            .created_at = 1700000000});
        full.description = "Friday nights";
        full.thumb = libquorvel::RemoteImage{"https://cdn.test/thumb.png", "aa"};
        full.partner_name = "Host Co";
        full.partner_logo = libquorvel::RemoteImage{"https://cdn.test/logo.png", "bb"};
        full.partner_home_url = "https://host.test/";
        full.status = libquorvel::CommunityServer::offline;
        registry.add_community_servers({full, record({.id = 6})}, data);
        fixture.model->loadServers(registry);
        QCOMPARE(fixture.model->rowCount(), 2);

        const QModelIndex row = fixture.model->index(fixture.row_of(5));
        const std::vector<std::pair<int, QVariant>> expected{
            {Roles::Id, 5U},
            {Roles::Name, QStringLiteral("Clan")},
            {Roles::CreatedAt, qint64{1700000000}},
            {Roles::GameName, QStringLiteral("Tanks")},
            {Roles::GameDescription, QStringLiteral("Friday nights")},
            {Roles::Category, QString()},
            {Roles::Genres, QStringList{"Shooter", "Team"}},
            {Roles::Region, CommunityServersModel::regionPlaceholder()},
            {Roles::Image, QStringLiteral("https://cdn.test/thumb.png")},
            {Roles::AppId, 1},
            {Roles::AppName, QStringLiteral("Game 1")},
            {Roles::AppIcon, QStringLiteral("image://appicon/1")},
            {Roles::AppCategory, QStringLiteral("game")},
            {Roles::Provider, QStringLiteral("Host Co")},
            {Roles::ProviderImage, QStringLiteral("https://cdn.test/logo.png")},
            {Roles::Website, QStringLiteral("https://host.test/")},
            {Roles::Online, false},
            {Roles::Optimized, false},
            {Roles::Favorite, false},
        };
        for (const auto& [role, value] : expected) {
            QVERIFY2(row.data(role) == value, qPrintable(QString::number(role)));
        }
        const QModelIndex bare = fixture.model->index(fixture.row_of(6));
        QCOMPARE(bare.data(Roles::CreatedAt), QVariant(qint64{0}));
        QCOMPARE(bare.data(Roles::Image), QVariant(QString()));
        QCOMPARE(bare.data(Roles::Online), QVariant(true));

        const auto names = fixture.model->roleNames();
        QCOMPARE(names.size(), 18);
        QVERIFY(!names.contains(Roles::Genres));
        QCOMPARE(names.value(Roles::ProviderImage), QByteArray("providerImage"));
        QCOMPARE(names.value(Roles::Id), QByteArray("id"));
        QVERIFY(!row.data(Qt::DisplayRole).isValid());
        QVERIFY(!row.data(Roles::Favorite + 1).isValid());
        QVERIFY(!fixture.model->data(QModelIndex(), Roles::Id).isValid());
    }

    void optimizedFollowsTheAppsChoiceWithoutASignal() {
        CommunityServersModelFixture fixture;
        fixture.login({{.id = 1}, {.id = 2}});
        App* app = fixture.registry->find_app(1);
        app->set_dynamic_fs_continent(4);
        app->enable();
        QVERIFY(app->is_enabled());
        QVERIFY(app->set_community_server(libquorvel::CommunityServerID(2)));
        QSignalSpy changed(fixture.model.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex one = fixture.model->index(fixture.row_of(1));
        QVERIFY(!one.data(Roles::Optimized).toBool());
        QVERIFY(fixture.model->index(fixture.row_of(2)).data(Roles::Optimized).toBool());
        QVERIFY(app->set_community_server(libquorvel::CommunityServerID(1)));
        QVERIFY(one.data(Roles::Optimized).toBool());
        app->disable();
        QVERIFY(!one.data(Roles::Optimized).toBool());
        QCOMPARE(changed.size(), 0);
    }

    // A server row points at its app: a logout empties the model before the apps can go.
    void loginsReplaceTheRowsAndClearEmptiesThem() {
        CommunityServersModelFixture fixture;
        QSignalSpy resets(fixture.model.get(), &QAbstractItemModel::modelReset);
        fixture.login({{.id = 1}, {.id = 2}, {.id = 3, .app_id = 2}});
        QCOMPARE(fixture.model->rowCount(), 3);
        QCOMPARE(fixture.second->rowCount(), 3);
        fixture.login({{.id = 9}});
        QCOMPARE(fixture.model->rowCount(), 1);
        QCOMPARE(fixture.model->index(0).data(Roles::Id).toUInt(), 9U);
        fixture.model->clear();
        fixture.registry.reset();
        QCOMPARE(fixture.model->rowCount(), 0);
        QCOMPARE(fixture.first->rowCount(), 0);
        QCOMPARE(resets.size(), 3);
    }

    void filtersPassWhatTheyShould_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QStringList>("regions");
        QTest::addColumn<QStringList>("passing");
        const QStringList everyone{"Alpha", "Bravo", "Charlie", "delta arena"};
        QTest::newRow("no filter") << QString() << QString() << QStringList() << everyone;
        QTest::newRow("genre whole entry, any case")
            << QString() << QStringLiteral("racing") << QStringList() << QStringList{"Alpha"};
        QTest::newRow("genre is no substring")
            << QString() << QStringLiteral("shooter") << QStringList() << QStringList{"Charlie"};
        QTest::newRow("genre nobody has")
            << QString() << QStringLiteral("Racin") << QStringList() << QStringList();
        QTest::newRow("search on name or game name")
            << QStringLiteral("ARENA") << QString() << QStringList() << QStringList{"Charlie", "delta arena"};
        // "Arena Clash" has no blank before its "Arena".
        QTest::newRow("search untrimmed")
            << QStringLiteral(" arena") << QString() << QStringList() << QStringList{"delta arena"};
        QTest::newRow("search and genre") << QStringLiteral("arena") << QStringLiteral("Shooter Arena")
                                          << QStringList() << QStringList{"delta arena"};
        QTest::newRow("region listed")
            << QString() << QString() << QStringList{"Elsewhere", CommunityServersModel::regionPlaceholder()}
            << everyone;
        QTest::newRow("region not listed")
            << QString() << QString() << QStringList{"Elsewhere"} << QStringList();
        QTest::newRow("region and search")
            << QStringLiteral("drift") << QString() << QStringList{CommunityServersModel::regionPlaceholder()}
            << QStringList{"Bravo"};
    }
    void filtersPassWhatTheyShould() {
        QFETCH(QString, search);
        QFETCH(QString, genre);
        QFETCH(QStringList, regions);
        QFETCH(QStringList, passing);
        CommunityServersModelFixture fixture;
        fixture.login(catalogue());
        fixture.first->setSortRole(Roles::Name);
        fixture.first->setSearch(search);
        fixture.first->setGenre(genre);
        fixture.first->setRegionsFilter(regions);
        QCOMPARE(CommunityServersModelFixture::names(*fixture.first), passing);
        // The other page keeps its own state.
        QCOMPARE(fixture.second->rowCount(), 4);
    }

    void sortingComparesCreationTimesAsNumbers() {
        CommunityServersModelFixture fixture;
        fixture.login(catalogue());
        // Ascending by creation time at start: no time (0) first, then 9 before 10.
        QCOMPARE(fixture.first->sortRole(), static_cast<int>(Roles::CreatedAt));
        QVERIFY(fixture.first->sortAscending());
        QCOMPARE(CommunityServersModelFixture::names(*fixture.first),
                 (QStringList{"delta arena", "Bravo", "Alpha", "Charlie"}));
        fixture.first->setSortAscending(false);
        QVERIFY(!fixture.first->sortAscending());
        QCOMPARE(CommunityServersModelFixture::names(*fixture.first),
                 (QStringList{"Charlie", "Alpha", "Bravo", "delta arena"}));

        fixture.second->setSortRole(Roles::Name);
        QCOMPARE(CommunityServersModelFixture::names(*fixture.second),
                 (QStringList{"Alpha", "Bravo", "Charlie", "delta arena"}));
        // Favourites sort as the texts false and true.
        QVERIFY(fixture.model->setData(fixture.model->index(fixture.row_of(2)), true, Roles::Favorite));
        fixture.second->setSortRole(Roles::Favorite);
        QCOMPARE(CommunityServersModelFixture::names(*fixture.second).last(), QStringLiteral("Bravo"));
    }

    void settersAnnounceEveryCall() {
        CommunityServersModelFixture fixture;
        auto& proxy = *fixture.first;
        QSignalSpy search(&proxy, &CommunityServersFilterModel::searchChanged);
        QSignalSpy genre(&proxy, &CommunityServersFilterModel::genreChanged);
        QSignalSpy regions(&proxy, &CommunityServersFilterModel::regionsFilterChanged);
        QSignalSpy ascending(&proxy, &CommunityServersFilterModel::sortAscendingChanged);
        for (int round = 0; round < 2; ++round) {
            proxy.setSearch(QStringLiteral("a"));
            proxy.setGenre(QStringLiteral("b"));
            proxy.setRegionsFilter({QStringLiteral("c")});
            proxy.setSortAscending(true);
        }
        for (const auto* spy : {&search, &genre, &regions, &ascending}) {
            QCOMPARE(spy->size(), 2);
        }
        QCOMPARE(search[1][0].toString(), QStringLiteral("a"));
        QCOMPARE(regions[1][0].toStringList(), QStringList{"c"});
        QCOMPARE(ascending[1][0].toBool(), true);
        QCOMPARE(proxy.property("genre").toString(), QStringLiteral("b"));
    }

    // A page made by the engine takes the application's model, which exists only once the
    // application is initialised; until then the page is empty and every call is harmless.
    void aProxyWithoutSourceStaysEmpty() {
        CommunityServersFilterModel proxy;
        QCOMPARE(proxy.sourceModel(), quorvel::QuorvelApp::instance()->communityServersModel());
        proxy.setSearch(QStringLiteral("a"));
        proxy.loadMockedData();
        QCOMPARE(proxy.rowCount(), 0);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<CommunityServersModelTest>(argc, argv, {});
}

#include "tst_community_servers_model.moc"

/*
 * Checks a flat list model of servers and their pings, in which 0 stands for not measured and a
 * negative value for a failed measurement. The fixture builds the rows from a list of pings and
 * lends the model a server registry through a callback, so a test can take the registry away
 * later. Pings change in two ways that are told apart by their signals: setPings() announces one
 * data change, while fillMissingPings() resets the model.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/models/fs_list_model.h"
#include "tests/client/apps/app_support.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

using quorvel::FsListModel;
using quorvel::FsRow;

namespace {

// The name follows from the id, so server 9 is shown as "FS 9".
std::shared_ptr<const quorvel::FinalServer> server(std::uint32_t id, const char* country = "de",
                                                   std::uint8_t continent = 4) {
    quorvel::InitialData::FinalServerEntry entry;
    entry.id = id;
    entry.name = QStringLiteral("FS %1").arg(id);
    entry.country_code = country;
    entry.continent = continent;
    return std::make_shared<quorvel::FinalServer>(entry);
}

// A model of servers 1, 2, 3... with the given pings, watched by the item-model tester for its
// whole life, and a server registry that exists unless the test drops it. The registry asks no
// routing session, so it never has an estimate.
struct FsListModelFixture {
    // Ids count up from 1 in the order of the pings: {0, 15, 0} makes servers 1, 2 and 3 in rows
    // 0, 1 and 2, so a row is the id less one.
    explicit FsListModelFixture(std::initializer_list<std::int32_t> pings) {
        std::vector<FsRow> rows;
        std::uint32_t id = 0;
        for (const auto ping : pings) {
            rows.push_back({server(++id), ping});
        }
        // The callback reads the member at the time of the call, so resetting map later makes the
        // registry vanish for the model. It holds this fixture's address, so the fixture must not
        // be copied.
        model = std::make_unique<FsListModel>(std::move(rows), nullptr, [this] { return map; });
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The tester watches the model, so it has to go first.
    ~FsListModelFixture() {
        tester.reset();
        model.reset();
    }
    FsListModelFixture(const FsListModelFixture&) = delete;
    FsListModelFixture& operator=(const FsListModelFixture&) = delete;

    // A row outside the list gives an invalid index and thus an invalid value.
    [[nodiscard]] QVariant at(int row, int role) const { return model->index(row).data(role); }

    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{1}, {2}, {3}});
    std::unique_ptr<FsListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Makes the indexes the model's own index() refuses to make.
class RawIndexModel : public FsListModel {
public:
    using FsListModel::FsListModel;
    // createIndex() is protected and checks no range, so a derived class can build an index that
    // is out of range yet still names this model.
    [[nodiscard]] QModelIndex raw(int row, int column) const { return createIndex(row, column); }
};

// The tests need it only as an app that is not null, so it gets no services and is not switched
// on.
std::unique_ptr<quorvel::App> make_app() {
    return std::make_unique<quorvel::App>(apps_test::definition(7), nullptr, std::nullopt,
                                          quorvel::App::Services{});
}

} // namespace

class FsListModelTest : public QObject {
    Q_OBJECT

private slots:
    void showsPingsAndTheUpdateButton_data() {
        QTest::addColumn<int>("ping");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("button");
        // The three rows separate the states that share a dash: 0 offers the button to measure,
        // while a failed ping of -1 shows the same text without the button.
        QTest::newRow("not measured") << 0 << "-" << true;
        QTest::newRow("measured") << 37 << "37" << false;
        QTest::newRow("failed") << -1 << "-" << false;
    }
    void showsPingsAndTheUpdateButton() {
        QFETCH(int, ping);
        QFETCH(QString, text);
        QFETCH(bool, button);
        FsListModelFixture fixture{ping};
        // Compared as a QVariant, so the ping has to arrive as text; a number 37 would not equal
        // the string "37". RawPing keeps the number.
        QCOMPARE(fixture.at(0, FsListModel::Ping), QVariant(text));
        QCOMPARE(fixture.at(0, FsListModel::RawPing).toInt(), ping);
        QCOMPARE(fixture.at(0, FsListModel::IsUpdatePingButton), QVariant(button));
    }

    void showsTheServerAndNamesItsRoles() {
        std::vector<FsRow> rows{{server(9, "jp", 8), 0}, {nullptr, 5}};
        RawIndexModel model(std::move(rows));
        // The row with the null server was dropped on construction, so later reads need not expect
        // a row without a server.
        QCOMPARE(model.rowCount(), 1);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(Qt::DisplayRole), QVariant(QStringLiteral("FS 9")));
        QCOMPARE(first.data(FsListModel::Id).toInt(), 9);
        QCOMPARE(first.data(FsListModel::CountryCode), QVariant(QStringLiteral("jp")));
        QCOMPARE(first.data(FsListModel::RawContinent).toInt(), 8);
        QVERIFY(!first.data(Qt::UserRole + 50).isValid());
        // One past the last row, a negative row or column, the root and another model's index.
        QVERIFY(!model.data(model.raw(1, 0), FsListModel::Id).isValid());
        QVERIFY(!model.data(model.raw(-1, 0), FsListModel::Id).isValid());
        QVERIFY(!model.data(model.raw(0, -1), FsListModel::Id).isValid());
        QVERIFY(!model.data(QModelIndex(), FsListModel::Id).isValid());
        const QStringListModel other({QStringLiteral("x")});
        // Row 0 and column 0 would be in range here, so only the check that the index belongs to
        // this model can refuse it.
        QVERIFY(!model.data(other.index(0), FsListModel::Id).isValid());

        const auto names = model.roleNames();
        QCOMPARE(names.value(Qt::DisplayRole), QByteArray("display"));
        // Qt's user roles begin at 256, and the model's own six follow in sequence. Views that use
        // role names depend on these spellings.
        QCOMPARE(names.value(256), QByteArray("id"));
        QCOMPARE(names.value(257), QByteArray("ping"));
        QCOMPARE(names.value(258), QByteArray("countryCode"));
        QCOMPARE(names.value(259), QByteArray("rawPing"));
        QCOMPARE(names.value(260), QByteArray("rawContinent"));
        QCOMPARE(names.value(261), QByteArray("isUpdatePingButton"));
    }

    void setPingsChangesOnlyTheNamedRowsInOneSignal() {
        FsListModelFixture fixture{0, 15, 0};
        QSignalSpy changed(fixture.model.get(), &QAbstractItemModel::dataChanged);
        // Server 8 is not in the list, so its ping is ignored and no row is added.
        fixture.model->setPings({{libquorvel::FinalServerID(1), 40}, {libquorvel::FinalServerID(8), 99}});
        QCOMPARE(changed.size(), 1);
        // The single signal spans the first to the last row, although only row 0 got a new value.
        QCOMPARE(changed[0][0].toModelIndex().row(), 0);
        QCOMPARE(changed[0][1].toModelIndex().row(), 2);
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{FsListModel::Ping});
        QCOMPARE(fixture.at(0, FsListModel::RawPing).toInt(), 40);
        QCOMPARE(fixture.at(1, FsListModel::RawPing).toInt(), 15);
        QCOMPARE(fixture.at(2, FsListModel::RawPing).toInt(), 0);
    }

    void setPingsOnAnEmptyModelSaysNothing() {
        // Without a default constructor the empty braces pass an empty ping list, which makes a
        // model without rows. A signal from first to last row would have no valid index to name.
        FsListModelFixture fixture{};
        QSignalSpy changed(fixture.model.get(), &QAbstractItemModel::dataChanged);
        fixture.model->setPings({{libquorvel::FinalServerID(1), 40}});
        QCOMPARE(changed.size(), 0);
    }

    void fillMissingPingsNeedsAnAppAndARegistry() {
        FsListModelFixture fixture{0, 20};
        QSignalSpy reset(fixture.model.get(), &QAbstractItemModel::modelReset);
        fixture.model->fillMissingPings(nullptr);
        const auto app = make_app();
        // From here on the callback returns null, so the app is given but the registry is missing,
        // the reverse of the call before.
        fixture.map.reset();
        fixture.model->fillMissingPings(app.get());
        // The spy has watched both calls, so this one check covers the missing app and the missing
        // registry.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(fixture.at(0, FsListModel::RawPing).toInt(), 0);
    }

    void fillMissingPingsResetsOnlyAfterLookingSomethingUp() {
        const auto app = make_app();
        {
            // A measured ping and a failed one both count as known, so there is nothing to look up
            // and no reset.
            FsListModelFixture fixture{12, -1};
            QSignalSpy reset(fixture.model.get(), &QAbstractItemModel::modelReset);
            fixture.model->fillMissingPings(app.get());
            QCOMPARE(reset.size(), 0);
        }
        FsListModelFixture fixture{12, 0};
        QSignalSpy reset(fixture.model.get(), &QAbstractItemModel::modelReset);
        fixture.model->fillMissingPings(app.get());
        // The 0 in the second row causes a lookup, and the reset follows even though no estimate
        // came back. That row therefore stays at 0 and keeps its button, and the measured 12 is
        // left alone.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(fixture.at(1, FsListModel::RawPing).toInt(), 0);
        QCOMPARE(fixture.at(1, FsListModel::IsUpdatePingButton), QVariant(true));
        QCOMPARE(fixture.at(0, FsListModel::RawPing).toInt(), 12);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(FsListModelTest)
#include "tst_fs_list_model.moc"

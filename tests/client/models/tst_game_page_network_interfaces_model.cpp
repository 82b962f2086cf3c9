#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/controller_context.h"
#include "client/models/game_page_network_interfaces_model.h"
#include "client/multiinternet/network_interface.h"
#include "tests/client/multiinternet/interface_list_fake.h"

#include <memory>
#include <variant>

using quorvel::GamePageNetworkInterfacesModel;
using quorvel::NetworkInterface;

namespace {

constexpr int name_role = GamePageNetworkInterfacesModel::connection_name_role;

// The game page's list over a fake interface list, watched by the item-model tester for its
// whole life; the test stops at the first broken rule.
struct Fixture {
    multiinternet_test::InterfaceListFake interfaces;
    GamePageNetworkInterfacesModel model{&interfaces.list, nullptr};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    QStringList names() const {
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row) {
            result << model.index(row).data(name_role).toString();
        }
        return result;
    }
};

} // namespace

class GamePageNetworkInterfacesModelTest : public QObject {
    Q_OBJECT

private slots:
    void aNewModelHoldsOnlyAll() {
        Fixture fixture;
        auto& model = fixture.model;
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.rowCount(model.index(0)), 1);
        QCOMPARE(model.index(0).data(name_role).toString(), QStringLiteral("All"));
        QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
        QVERIFY(!model.index(0).data(name_role + 1).isValid());
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "connectionName"}}));
        const auto* all = model.at(0);
        QVERIFY(all != nullptr);
        QVERIFY(std::holds_alternative<GamePageNetworkInterfacesModel::SpecialInterface>(*all));
        QVERIFY(model.at(1) == nullptr);
        QVERIFY(model.at(-1) == nullptr);
    }

    void rowsFollowTheMultiInternetFlag() {
        Fixture fixture;
        const auto wired = fixture.interfaces.find(3, QStringLiteral("Ethernet"), false);
        QCOMPARE(fixture.names(), QStringList{"All"});
        wired->setUseInMultiInternet(true);
        QCOMPARE(fixture.names(), (QStringList{"All", "Ethernet"}));
        const auto wireless = fixture.interfaces.find(7, QStringLiteral("Wi-Fi"), true);
        QCOMPARE(fixture.names(), (QStringList{"All", "Ethernet", "Wi-Fi"}));
        wired->setUseInMultiInternet(false);
        QCOMPARE(fixture.names(), (QStringList{"All", "Wi-Fi"}));
        // Chosen again, it comes back last.
        wired->setUseInMultiInternet(true);
        QCOMPARE(fixture.names(), (QStringList{"All", "Wi-Fi", "Ethernet"}));
        const auto* entry = fixture.model.at(2);
        QVERIFY(entry != nullptr);
        QCOMPARE(std::get<std::weak_ptr<NetworkInterface>>(*entry).lock(), wired);
        // The model keeps no interface alive.
        QCOMPARE(wired.use_count(), 2);
    }

    // The route diagram reads its routes' interface from the chosen row: "All", a chosen
    // interface by its id, one that is gone, or a row that does not exist.
    void eachRowNamesTheRoutesOfTheDiagram() {
        using Kind = quorvel::NetworkInterfaceRow::Kind;
        Fixture fixture;
        auto wired = fixture.interfaces.find(3, QStringLiteral("Ethernet"), true);
        QCOMPARE(fixture.model.routeRow(0).kind, Kind::all);
        const auto row = fixture.model.routeRow(1);
        QCOMPARE(row.kind, Kind::interface);
        QCOMPARE(row.id.value, 3);
        QCOMPARE(fixture.model.routeRow(2).kind, Kind::no_row);
        QCOMPARE(fixture.model.routeRow(-1).kind, Kind::no_row);
        fixture.interfaces.drop(wired);
        wired.reset();
        QCOMPARE(fixture.model.routeRow(1).kind, Kind::gone);
    }

    void aDuplicateIdAddsNothing() {
        Fixture fixture;
        const auto first = fixture.interfaces.find(3, QStringLiteral("Ethernet"), true);
        QSignalSpy inserted(&fixture.model, &QAbstractItemModel::rowsInserted);
        emit fixture.interfaces.list.interfaceFound(first);
        const auto again = fixture.interfaces.find(3, QStringLiteral("Ethernet 2"), true);
        QCOMPARE(inserted.size(), 0);
        // The row now names the later object of that id.
        QCOMPARE(fixture.names(), (QStringList{"All", "Ethernet 2"}));
        again->setUseInMultiInternet(false);
        QCOMPARE(fixture.names(), QStringList{"All"});
    }

    void aDestroyedInterfaceLeavesItsRow() {
        Fixture fixture;
        auto wired = fixture.interfaces.find(3, QStringLiteral("Ethernet"), true);
        const auto wireless = fixture.interfaces.find(7, QStringLiteral("Wi-Fi"), true);
        fixture.interfaces.drop(wired);
        wired.reset();
        // Released but not yet deleted: the row reads as nothing until the object is gone.
        QCOMPARE(fixture.model.rowCount(), 3);
        QVERIFY(!fixture.model.index(1).data(name_role).isValid());
        QTRY_COMPARE(fixture.names(), (QStringList{"All", "Wi-Fi"}));
    }

    // The list may announce from another thread; the slot then runs queued on the model's.
    void aQueuedAnnouncementIsFollowed() {
        Fixture fixture;
        auto iface = quorvel::make_shared_qobject<NetworkInterface>();
        iface->id = libquorvel::NetworkInterfaceID(4);
        iface->name = QStringLiteral("Mobile");
        iface->setUseInMultiInternet(true);
        QVERIFY(QMetaObject::invokeMethod(&fixture.model, "onInterfaceFound", Qt::QueuedConnection,
                                          Q_ARG(std::shared_ptr<quorvel::NetworkInterface>, iface)));
        QTRY_COMPARE(fixture.names(), (QStringList{"All", "Mobile"}));
    }
};

QTEST_GUILESS_MAIN(GamePageNetworkInterfacesModelTest)

#include "tst_game_page_network_interfaces_model.moc"

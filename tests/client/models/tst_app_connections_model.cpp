#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/app_connections_model.h"
#include "client/models/connections_model.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using quorvel::App;
using quorvel::AppConnectionsModel;
using quorvel::Connection;
using quorvel::ConnectionsModel;

namespace {

// The connections model with the test's own switched-on apps, scripted by opening and closing
// connections, and one app's table over it. The item-model tester watches both for their whole
// life and stops the test at the first broken rule.
struct Fixture {
    std::map<std::uint32_t, std::unique_ptr<App>> apps;
    std::map<std::uint32_t, std::shared_ptr<Connection>> open;
    std::unique_ptr<ConnectionsModel> source;
    std::unique_ptr<AppConnectionsModel> model;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;

    Fixture() {
        ConnectionsModel::Sources sources;
        sources.client_base = [] { return std::shared_ptr<quorvel::ClientBase>(); };
        sources.network_map = [] { return std::shared_ptr<const quorvel::NetworkMap>(); };
        sources.find_app = [this](std::uint32_t id) -> std::optional<App*> {
            const auto found = apps.find(id);
            return found != apps.end() ? found->second.get() : nullptr;
        };
        sources.dont_show_csat = [] { return true; };
        source = std::make_unique<ConnectionsModel>(nullptr, std::move(sources));
        model = std::make_unique<AppConnectionsModel>();
        for (QAbstractItemModel* watched : {static_cast<QAbstractItemModel*>(source.get()),
                                            static_cast<QAbstractItemModel*>(model.get())}) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                watched, QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
    }
    ~Fixture() {
        testers.clear();
        model.reset();
        source.reset();
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Connection `id` of app `app_id`; the app is made on first use.
    void add(std::uint32_t app_id, std::uint32_t id) {
        auto& app = apps[app_id];
        if (!app) {
            App::Services services;
            services.save_last_session = [](const quorvel::LastSessionRecord&) {};
            app = std::make_unique<App>(apps_test::definition(app_id), nullptr, std::nullopt,
                                        std::move(services));
            app->set_dynamic_fs_continent(4);
            app->enable();
        }
        quorvel::RelayPool::Uuid uuid{};
        uuid[15] = static_cast<std::uint8_t>(id);
        auto connection = std::make_shared<Connection>(
            apps_test::udp_args(), std::make_shared<proxy_test::InertRelayPool>(id, uuid, 3), app.get(),
            nullptr, false, false, std::nullopt);
        connection->conn.remote_address = boost::asio::ip::make_address("192.0.2.10");
        connection->conn.remote_port = 27015;
        open[id] = connection;
        source->onConnectionCreated(connection);
    }

    void close(std::uint32_t id) {
        source->onConnectionClosed(open.at(id));
        open.erase(id);
    }

    // The connection ids of the table's rows, as the source shows them.
    QList<int> ids() const {
        QList<int> result;
        for (int row = 0; row < model->rowCount(); ++row) {
            result << model->index(row, 0).data(ConnectionsModel::Id).toInt();
        }
        return result;
    }
};

} // namespace

class AppConnectionsModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    [[nodiscard]] long refusals() const {
        const auto errors = log->texts(quorvel::LogLevel::error);
        return std::count(errors.begin(), errors.end(), "App connections: changing model not supported");
    }

private slots:
    void init() { log->clear(); }

    void theSourceIsTakenOnceAndOnlyAConnectionsModel() {
        Fixture f;
        f.add(1, 10);
        f.add(1, 11);
        QCOMPARE(f.model->columnCount(), 0);
        QCOMPARE(f.model->appId(), -1);
        // The app id alone finds nothing yet.
        f.model->setAppId(1);
        QCOMPARE(f.model->rowCount(), 0);

        QStandardItemModel other;
        QSignalSpy changed(f.model.get(), &AppConnectionsModel::connectionsModelChanged);
        f.model->setConnectionsModel(&other);
        f.model->setConnectionsModel(nullptr);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(refusals(), 0);

        f.model->setProperty("connectionsModel", QVariant::fromValue<QObject*>(f.source.get()));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.model->connectionsModel(), f.source.get());
        QCOMPARE(f.model->columnCount(), ConnectionsModel::column_count);
        QCOMPARE(f.ids(), QList<int>{11});
        QCOMPARE(f.model->index(0, 1).data(ConnectionsModel::GameName),
                 f.source->index(0, 1, f.source->index(0, 0)).data(ConnectionsModel::GameName));

        ConnectionsModel second;
        f.model->setConnectionsModel(&second);
        f.model->setConnectionsModel(f.source.get());
        QCOMPARE(f.model->connectionsModel(), f.source.get());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(refusals(), 2);
    }

    void rowsFollowAddsAndClosesOfThatAppOnly() {
        Fixture f;
        f.model->setConnectionsModel(f.source.get());
        f.model->setAppId(1);
        // One connection shows on the group row itself: no table row yet.
        f.add(1, 10);
        QCOMPARE(f.ids(), QList<int>{});
        f.add(1, 11);
        f.add(2, 20);
        f.add(1, 12);
        f.add(2, 21);
        QCOMPARE(f.ids(), (QList<int>{11, 12}));
        f.close(21);
        f.close(11);
        QCOMPARE(f.ids(), QList<int>{12});
        // The current connection goes: the next one takes the group row.
        f.close(10);
        QCOMPARE(f.ids(), QList<int>{});
        f.add(1, 13);
        QCOMPARE(f.ids(), QList<int>{13});
        QCOMPARE(f.model->index(0, 0).data(ConnectionsModel::Id).toInt(), 13);
        const auto& debug = log->texts(quorvel::LogLevel::debug);
        QVERIFY(std::find(debug.begin(), debug.end(),
                          "[AppConnectionsModel] insert 1 rows: now has 2 rows") != debug.end());
    }

    void rowsSurviveAnotherAppsGroupMoving() {
        Fixture f;
        f.model->setConnectionsModel(f.source.get());
        f.model->setAppId(1);
        f.add(2, 20);
        f.add(1, 10);
        f.add(1, 11);
        QCOMPARE(f.ids(), QList<int>{11});
        // The other app's group above goes: this app's group moves up a row.
        f.close(20);
        QCOMPARE(f.ids(), QList<int>{11});
        f.add(1, 12);
        QCOMPARE(f.ids(), (QList<int>{11, 12}));
        f.add(3, 30);
        f.close(12);
        QCOMPARE(f.ids(), QList<int>{11});

        // The app's group goes and comes back below another app's: it is found in its new place.
        f.close(11);
        f.close(10);
        QCOMPARE(f.source->rowCount(), 1);
        f.add(1, 14);
        f.add(1, 15);
        QCOMPARE(f.ids(), QList<int>{15});
        f.add(4, 40);
        f.close(30);
        f.add(1, 16);
        QCOMPARE(f.ids(), (QList<int>{15, 16}));
    }

    void changesOfTheGroupsRowsAreForwarded() {
        Fixture f;
        f.model->setConnectionsModel(f.source.get());
        f.model->setAppId(1);
        f.add(1, 10);
        f.add(1, 11);
        f.add(1, 12);
        QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex group = f.source->index(0, 0);
        emit f.source->dataChanged(f.source->index(1, 2, group), f.source->index(1, 4, group),
                                   {Qt::DisplayRole});
        // Rows of the group row itself are not this table's.
        emit f.source->dataChanged(group, group);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), f.model->index(1, 2));
        QCOMPARE(changed[0][1].toModelIndex(), f.model->index(1, 4));
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{Qt::DisplayRole});
    }

    void theAppIdAndAResetReload() {
        Fixture f;
        f.add(1, 10);
        f.add(1, 11);
        f.add(2, 20);
        f.add(2, 21);
        f.add(2, 22);
        f.model->setAppId(2);
        f.model->setConnectionsModel(f.source.get());
        QCOMPARE(f.ids(), (QList<int>{21, 22}));

        QSignalSpy app_ids(f.model.get(), &AppConnectionsModel::appIdChanged);
        f.model->setAppId(2);
        f.model->setAppId(1);
        QCOMPARE(f.ids(), QList<int>{11});
        f.model->resetAppId();
        QCOMPARE(f.model->appId(), -1);
        QCOMPARE(f.ids(), QList<int>{});
        f.model->resetAppId();
        QCOMPARE(app_ids.size(), 2);
        QCOMPARE(app_ids[1][0].toInt(), -1);
        // A new connection of no chosen app changes nothing.
        f.add(1, 12);
        QCOMPARE(f.ids(), QList<int>{});

        f.model->setAppId(1);
        QCOMPARE(f.ids(), (QList<int>{11, 12}));
        f.source->clear();
        QCOMPARE(f.model->rowCount(), 0);
        f.add(1, 13);
        f.add(1, 14);
        QCOMPARE(f.ids(), QList<int>{14});
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<AppConnectionsModelTest>(argc, argv, {});
}

#include "tst_app_connections_model.moc"

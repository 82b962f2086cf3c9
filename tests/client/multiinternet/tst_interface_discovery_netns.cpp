#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/multiinternet/multi_internet_controller.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/services/ip_info.h"
#include "platform/network_interface_list.h"
#include "platform/route_table.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/multi_internet_network.h"
#include "testing/test_pki.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/multiinternet/model_fixture.h"
#include "tests/client/services/http_file_server.h"

#include <map>
#include <memory>
#include <net/if.h>
#include <string>
#include <variant>

using multiinternet_test::ModelFixture;
using quorvel::MultiInternetController;
using quorvel::NetworkInterfacesModel;
using testing_support::MultiInternetNetwork;

namespace {

std::string namespace_refusal;

constexpr int links = MultiInternetNetwork::links;

QString mac(int link) {
    return QString::fromStdString(MultiInternetNetwork::hardware_address(link));
}

int index_of(int link) {
    return static_cast<int>(::if_nametoindex(MultiInternetNetwork::device(link).c_str()));
}

// The model over this namespace's real interfaces, looking up public addresses at the providers'
// stand-in and probing their public host.
struct InterfaceDiscoveryNetnsFixture {
    InterfaceDiscoveryNetnsFixture()
        : model({{QHostAddress(QString::fromLatin1(MultiInternetNetwork::public_host)),
                  MultiInternetNetwork::public_port}},
                platform::system_network_interface_list(),
                [this](NetworkInterfacesModel::Environment& environment) {
                    environment.probeHost = QString::fromLatin1(MultiInternetNetwork::public_host);
                    environment.probePort = MultiInternetNetwork::public_port;
                    environment.lookup = [this](QObject* parent, const QHostAddress& local) {
                        quorvel::IpInfo::Options options;
                        options.server = std::pair{QString::fromLatin1(MultiInternetNetwork::public_host),
                                                   MultiInternetNetwork::public_port};
                        quorvel::IpInfo* lookup = quorvel::IpInfo::create(parent, local, options);
                        if (lookup != nullptr) {
                            lookups.emplace_back(lookup);
                            QObject::connect(lookup, &quorvel::IpInfo::finished, lookup,
                                             [this](bool success) {
                                                 ++finished;
                                                 succeeded += success ? 1 : 0;
                                             });
                        }
                        return lookup;
                    };
                }) {}

    // Starts a discovery and returns once `expected` lookups were answered and the window ran
    // out. (A lookup that cannot connect may end inside its creation, unseen here.)
    bool discover(int expected) {
        lookups.clear();
        finished = succeeded = 0;
        QSignalSpy done(model.model.get(), &NetworkInterfacesModel::finished);
        if (!model.model->startDiscovery(false, true)) {
            return false;
        }
        if (!QTest::qWaitFor([&] { return succeeded == expected; }, 30000)) {
            qWarning("lookups: %d of %d finished, %d answered", finished, int(lookups.size()), succeeded);
            return false;
        }
        model.finishWindow();
        return done.count() == 1;
    }

    QStringList names() const {
        QStringList found;
        for (const auto& record : model.model->interfaces()) {
            found << record->name;
        }
        return found;
    }

    void tick() { model.clock.advanceTo(model.clock.now() + std::chrono::milliseconds(2000)); }

    std::unique_ptr<MultiInternetNetwork> network;
    std::vector<QPointer<quorvel::IpInfo>> lookups;
    int finished = 0;
    int succeeded = 0;
    ModelFixture model;
};

std::string ip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), testing_support::ip_tool());
    return testing_support::run_command(arguments);
}

// The metric of each default route of the main table, by interface name.
std::map<std::string, std::vector<std::uint32_t>> default_route_metrics(platform::AddressFamily family) {
    std::vector<platform::DefaultRoute> routes;
    std::map<std::string, std::vector<std::uint32_t>> metrics;
    if (platform::dump_default_routes(family, routes) != 0) {
        return metrics;
    }
    for (const auto& route : routes) {
        char name[IF_NAMESIZE] = {};
        if (::if_indextoname(route.interface_index, name) != nullptr) {
            metrics[name].push_back(route.metric);
        }
    }
    return metrics;
}

} // namespace

class InterfaceDiscoveryNetnsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<InterfaceDiscoveryNetnsFixture> fixture;

private slots:
    void initTestCase() {
        if (!namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(("no network namespace of our own: " + namespace_refusal).c_str());
        }
        client_test::HttpFileServer::trust_test_ca();
    }

    void init() {
        fixture = std::make_unique<InterfaceDiscoveryNetnsFixture>();
        auto built = MultiInternetNetwork::build();
        if (auto* failure = std::get_if<std::string>(&built)) {
            fixture.reset();
            QSKIP_WITHOUT_CAPABILITY(("the test network cannot be built here: " + *failure).c_str());
        }
        fixture->network = std::move(std::get<std::unique_ptr<MultiInternetNetwork>>(built));
    }
    void cleanup() { fixture.reset(); }

    void eachLinkIsFoundWithItsOwnProvider() {
        QVERIFY(fixture->discover(links));
        QCOMPARE(fixture->names(), (QStringList{"mi0", "mi1", "mi2"}));
        const auto lists = fixture->model.host->map.lists();
        QCOMPARE(lists.size(), std::size_t{1});
        QCOMPARE(lists[0].size(), std::size_t(links));
        for (int link = 0; link < links; ++link) {
            const auto record = fixture->model.model->findInterface(mac(link));
            QVERIFY(record);
            QCOMPARE(record->index, index_of(link));
            QCOMPARE(record->publicIPv4, QStringLiteral("198.51.100.%1").arg(link));
            QCOMPARE(record->isp, QStringLiteral("ISP-%1").arg(link));
            // A virtual link has no adapter product.
            QCOMPARE(record->device, QString());
            // The IPv6 address stays unproven: the public host has no IPv6 address.
            QCOMPARE(record->addresses.size(), std::size_t{2});
            QCOMPARE(lists[0][std::size_t(link)].id.value, index_of(link));
            QCOMPARE(lists[0][std::size_t(link)].ipv4_address().to_string(),
                     MultiInternetNetwork::client_ipv4(link));
            QVERIFY(!lists[0][std::size_t(link)].has_ipv6());
        }
        QCOMPARE(fixture->model.storedSelection(),
                 QStringLiteral("02:00:00:00:00:00,02:00:00:00:00:01,02:00:00:00:00:02"));
        QVERIFY(fixture->model.host->map.onOwnThread());
    }

    // A priority order becomes the metrics of the links' default routes, both families, and
    // nothing else changes: the per-source tables and another interface keep their routes.
    void prioritiesBecomeTheLinksDefaultRouteMetrics() {
        for (int link = 0; link < links; ++link) {
            const std::string n = std::to_string(link);
            QCOMPARE(ip({"route", "add", "default", "via", "10." + n + ".0.1", "dev", "mi" + n, "metric",
                         std::to_string(200 + link)}),
                     std::string());
            QCOMPARE(ip({"-6", "route", "add", "default", "via", "fd" + n + "::1", "dev", "mi" + n, "metric",
                         std::to_string(200 + link)}),
                     std::string());
        }
        QCOMPARE(fixture->network->add_veth("mx0", "mx1", "02:00:00:00:00:99", "10.9.0.2/24"), std::string());
        QCOMPARE(ip({"route", "add", "default", "via", "10.9.0.1", "dev", "mx0", "metric", "300"}),
                 std::string());
        QVERIFY(fixture->discover(links));

        MultiInternetController::Environment environment;
        environment.interfaces = fixture->model.model.get();
        environment.store.emplace(std::filesystem::path(fixture->model.dir.path().toStdString()) /
                                  "metrics.json");
        MultiInternetController controller(std::move(environment), nullptr);
        controller.enableNetworkInterface(mac(0), true);
        QCOMPARE(controller.networkInterfacesModel()[0].toObject().value("metric").toInt(), 200);

        QVERIFY(controller.setNetworkInterfacesPriorities({{mac(2), 1}, {mac(0), 2}, {mac(1), 3}}));
        using Metrics = std::map<std::string, std::vector<std::uint32_t>>;
        const Metrics expected{{"mi0", {11}}, {"mi1", {12}}, {"mi2", {10}}, {"mx0", {300}}};
        QCOMPARE(default_route_metrics(platform::AddressFamily::ipv4), expected);
        QCOMPARE(default_route_metrics(platform::AddressFamily::ipv6),
                 (Metrics{{"mi0", {11}}, {"mi1", {12}}, {"mi2", {10}}}));
        QVERIFY(controller.ipAddressRenewNeeded());
        QStringList order;
        for (const auto& value : controller.networkInterfacesModel()) {
            order << value.toObject().value("name").toString();
        }
        QCOMPARE(order, (QStringList{"mi2", "mi0", "mi1"}));
        const auto stored =
            quorvel::MetricStore(std::filesystem::path(fixture->model.dir.path().toStdString()) /
                                 "metrics.json")
                .load();
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.value(mac(2)), 10U);

        // Still routed by source: each link reaches its provider again; the discovery's end gives
        // the stored metrics again, which changes nothing now.
        QVERIFY(fixture->discover(links));
        QCOMPARE(fixture->names(), (QStringList{"mi0", "mi1", "mi2"}));
        QCOMPARE(default_route_metrics(platform::AddressFamily::ipv4), expected);
    }

    void aBlackholedLinkStaysOutUntilALaterDiscovery() {
        QCOMPARE(fixture->network->blackhole(1, true), std::string());
        QVERIFY(fixture->discover(links - 1));
        QCOMPARE(fixture->names(), (QStringList{"mi0", "mi2"}));

        // Working again and with a new address, it is only handed over again, not accepted.
        QCOMPARE(fixture->network->blackhole(1, false), std::string());
        QCOMPARE(fixture->network->add_address(1, "10.1.0.3/24"), std::string());
        const std::size_t before = fixture->model.handOvers();
        fixture->tick();
        QCOMPARE(fixture->model.logged(
                     "[NetworkInterfacesModel] Reapplying active interfaces after IP or removal change."),
                 1U);
        QCOMPARE(fixture->model.handOvers(), before + 1);
        QCOMPARE(fixture->names(), (QStringList{"mi0", "mi2"}));

        QVERIFY(fixture->discover(links));
        QCOMPARE(fixture->names(), (QStringList{"mi0", "mi1", "mi2"}));
    }

    void aLateLookupIsDiscarded() {
        fixture->network->hold_answers(2, true);
        QSignalSpy done(fixture->model.model.get(), &NetworkInterfacesModel::finished);
        QVERIFY(fixture->model.model->startDiscovery(false, true));
        // mi2's own probe connects; its lookup waits for the held answer.
        const std::string proven = "Network interface #" + std::to_string(index_of(2)) +
                                   " has access to Internet via " + MultiInternetNetwork::client_ipv4(2);
        QTRY_VERIFY_WITH_TIMEOUT(fixture->model.logged(proven) == 1 && fixture->succeeded == links - 1,
                                 30000);
        fixture->model.finishWindow();
        QCOMPARE(done.count(), 1);
        const auto mi2 = fixture->model.model->findInterface(mac(2));
        QVERIFY(mi2);
        QCOMPARE(mi2->publicIPv4, QString());

        fixture->network->hold_answers(2, false);
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(fixture->lookups.begin(), fixture->lookups.end(),
                                             [](const auto& lookup) { return lookup.isNull(); }),
                                 30000);
        QCOMPARE(mi2->publicIPv4, QString());
        QCOMPARE(mi2->isp, QString());
    }

    void watcherFollowsTheLinks() {
        // No per-interface probes here: each tick only compares.
        fixture->model.host->enabled = false;
        QVERIFY(fixture->discover(links));
        QSignalSpy disconnected(fixture->model.model.get(),
                                &NetworkInterfacesModel::multiInternetDisconnectedInterfaceChanged);
        std::size_t handed = fixture->model.handOvers();

        // A new global IPv4 address: handed over again.
        QCOMPARE(fixture->network->add_address(0, "10.0.0.3/24"), std::string());
        fixture->tick();
        QCOMPARE(fixture->model.logged(
                     "[NetworkInterfacesModel] Reapplying active interfaces after IP or removal change."),
                 1U);
        QCOMPARE(fixture->model.handOvers(), ++handed);
        QCOMPARE(fixture->model.model->multiInternetActiveInterfaces(), links);

        // A temporary IPv6 address changes nothing.
        QCOMPARE(fixture->network->add_address(1, "2001:db8:1::5/64"), std::string());
        fixture->model.list->temporary.push_back(boost::asio::ip::make_address_v6("2001:db8:1::5"));
        fixture->tick();
        QCOMPARE(fixture->model.handOvers(), handed);

        // mi2 loses its last stable address (its unique-local IPv6 one does not count).
        QCOMPARE(fixture->network->delete_address(2, "10.2.0.2/24"), std::string());
        fixture->tick();
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.at(0).at(0).toString(), QStringLiteral("mi2"));
        QCOMPARE(fixture->model.handOvers(), ++handed);
        QCOMPARE(fixture->model.model->multiInternetActiveInterfaces(), links - 1);

        // A link that goes down is reported as removed, and coming up again as new, which
        // restarts discovery.
        QCOMPARE(fixture->network->set_link_up(1, false), std::string());
        fixture->tick();
        QCOMPARE(disconnected.count(), 2);
        QCOMPARE(disconnected.at(1).at(0).toString(), QStringLiteral("mi1"));
        QCOMPARE(fixture->network->set_link_up(1, true), std::string());
        fixture->tick();
        QCOMPARE(fixture->model.logged("[NetworkInterfacesModel] New interface detected: 02:00:00:00:00:01"),
                 1U);
        QVERIFY(fixture->model.model->isDiscoveryRunning());
        QVERIFY(fixture->model.model->stopDiscovery(false));

        // So does a new adapter.
        QCOMPARE(fixture->network->add_veth("mi9", "mi9p", "02:00:00:00:00:09", "10.9.0.2/24"),
                 std::string());
        fixture->tick();
        QCOMPARE(fixture->model.logged("[NetworkInterfacesModel] New interface detected: 02:00:00:00:00:09"),
                 1U);
        QVERIFY(fixture->model.model->isDiscoveryRunning());
    }

    void perInterfaceChecksFollowEachLink() {
        QVERIFY(fixture->discover(links));
        QSignalSpy disconnected(fixture->model.model.get(),
                                &NetworkInterfacesModel::multiInternetDisconnectedInterfaceChanged);
        // Three ticks make one pass; it is over once only the global check's socket is left, so
        // that no later tick runs a probe's time limit out.
        const auto pass = [&] {
            for (int i = 0; i < 3; ++i) {
                fixture->tick();
            }
            return QTest::qWaitFor(
                [&] {
                    return fixture->model.model->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)
                               .size() == 1;
                },
                30000);
        };
        const auto has_internet = [&](int link) {
            return fixture->model.model->findInterface(mac(link))->hasInternet();
        };
        QVERIFY(pass());
        QVERIFY(has_internet(0) && has_internet(1) && has_internet(2));

        // A blackholed link loses its flag after the second failed pass, and is reported.
        QCOMPARE(fixture->network->blackhole(0, true), std::string());
        QVERIFY(pass());
        QVERIFY(has_internet(0));
        QVERIFY(pass());
        QVERIFY(!has_internet(0));
        QVERIFY(has_internet(1) && has_internet(2));
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.at(0).at(0).toString(), QStringLiteral("mi0"));
    }
};

int main(int argc, char** argv) {
    // Before any thread exists, so the whole program lives there.
    namespace_refusal = testing_support::enter_capture_namespace();
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    QCoreApplication application(argc, argv);
    InterfaceDiscoveryNetnsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interface_discovery_netns.moc"

/*
 * Tests the multi-internet controller against a faked interface list, route metrics, clock and
 * nmcli, so that no network setting of the machine is touched. A fixture feeds four interfaces
 * through the model's discovery, the controller sorts and publishes them as JSON, and the tests
 * compare that list, its signals, the metric changes, the stored file and the log. The renewal
 * tests run a fake nmcli as a real process off the test thread, then move the virtual clock
 * through the settling time that follows. Signal spies have to be attached before the step they
 * watch, and a renewal has to reach its settling timer before the clock is advanced.
 */
#include <QFile>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/multiinternet/multi_internet_controller.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "platform/fakes/fake_interface_metrics.h"
#include "tests/client/multiinternet/model_fixture.h"

#include <memory>
#include <sys/stat.h>
#include <vector>

using multiinternet_test::ModelFixture;
using platform::AddressFamily;
using platform::FakeInterfaceMetrics;
using quorvel::MultiInternetController;

namespace {

namespace asio_ip = boost::asio::ip;

// The last byte is the interface index in hexadecimal: 07 is 7, 0c is 12, 04 is 4 and 09 is 9.
// This lets an address in a priority map be matched with an index in order() or in the recorded
// metric changes.
const QString mac7 = QStringLiteral("02:00:00:00:00:07");
const QString mac12 = QStringLiteral("02:00:00:00:00:0c");
const QString mac4 = QStringLiteral("02:00:00:00:00:04");
const QString mac9 = QStringLiteral("02:00:00:00:00:09");

// Describes one interface that is up and running and carries a single address, with the same text
// used for both of its names.
platform::ListedInterface listed(int index, const char* name, const QString& mac, const char* address) {
    platform::ListedInterface iface{
        index, name, name, mac.toStdString(), platform::interface_up | platform::interface_running, {}};
    // make_address takes either family, so one helper serves the IPv4 links and the IPv6 one;
    // malformed text throws.
    iface.addresses.push_back({asio_ip::make_address(address), true});
    return iface;
}

// The interfaces model after one discovery of eth7, eth12, eth4 (IPv4) and wlan9 (IPv6 only), all
// selected, under a controller on fake metrics, its own clock and a metric store of its own.
struct ControllerFixture {
    // With discover false the controller starts with an empty list, so a test can attach its spies
    // and set metrics before the first discovery.
    explicit ControllerFixture(bool discover = true) {
        // The order 7, 12, 4, 9 is sorted neither by index nor by any metric used here, so a
        // published list in the right order cannot come from passing this one through. Metric
        // changes, by contrast, are expected in exactly this order.
        model.list->listed = {listed(7, "eth7", mac7, "10.7.0.2"), listed(12, "eth12", mac12, "10.12.0.2"),
                              listed(4, "eth4", mac4, "10.4.0.2"), listed(9, "wlan9", mac9, "2001:db8::9")};
        MultiInternetController::Environment environment;
        // A plain pointer: the fixture keeps the model, which therefore has to outlive the
        // controller.
        environment.interfaces = model.model.get();
        // The hooks capture this and read the fixture's fields when called, so a test can flip a
        // field after construction and the controller sees it. It also means the fixture must stay
        // at one address.
        environment.multiInternetEnabled = [this] { return switched_on; };
        environment.setMultiInternetEnabled = [this](bool value) { switched_on = value; };
        environment.metrics = metrics;
        // The store lies in the model fixture's own directory, so metrics saved by one test are
        // not found by the next.
        environment.store.emplace(std::filesystem::path(model.dir.path().toStdString()) /
                                  "interface_metrics.json");
        environment.renewal.nmcli = QStringLiteral(QUORVEL_FAKE_NMCLI);
        environment.renewal.network_manager_running = [this] { return network_manager; };
        environment.renewal.limit = std::chrono::milliseconds(30000);
        environment.renewalUnavailable = [this](const QString& message) { snack_bars << message; };
        environment.timers = clock.factory();
        adjust(environment);
        controller = std::make_unique<MultiInternetController>(std::move(environment), nullptr);
        if (discover) {
            // The spy is attached before the discovery starts, or the one finished signal could be
            // missed.
            QSignalSpy finished(controller.get(), &MultiInternetController::finished);
            // The three steps depend on their order: start the discovery, answer for the four
            // local addresses, then close the window, which lets the discovery finish.
            model.model->startDiscovery(false, true);
            model.answer({"10.7.0.2", "10.12.0.2", "10.4.0.2", "2001:db8::9"});
            model.finishWindow();
            // Kept as a flag because a failed QVERIFY in a constructor would not stop the test
            // function. Tests that need the four interfaces check it first.
            discovered = finished.count() == 1 && model.model->interfaces().size() == 4;
        }
    }
    virtual ~ControllerFixture() = default;
    virtual void adjust(MultiInternetController::Environment&) {}

    // Reads the indexes from the published JSON and not from the model, so it shows the order a
    // user of the controller gets.
    [[nodiscard]] std::vector<int> order() const {
        std::vector<int> indexes;
        for (const auto& value : controller->networkInterfacesModel()) {
            indexes.push_back(value.toObject().value("index").toInt());
        }
        return indexes;
    }

    // Members are destroyed in reverse order, so the controller goes before the model, clock and
    // fields that its hooks refer to. Keep it declared below them.
    ModelFixture model;
    std::shared_ptr<FakeInterfaceMetrics> metrics = std::make_shared<FakeInterfaceMetrics>();
    client_test::VirtualClock clock;
    bool switched_on = true;
    bool network_manager = true;
    QStringList snack_bars;
    std::unique_ptr<MultiInternetController> controller;
    bool discovered = false;
};

// With the renewal's commands recorded by the stand-in of nmcli, and every discovery restart
// counted instead of run.
struct RenewalFixture : ControllerFixture {
    // The limit is the time one nmcli command may take. The base class first runs a full
    // discovery, so the four interfaces are already in the model when the controller is replaced.
    explicit RenewalFixture(std::chrono::milliseconds limit = std::chrono::milliseconds(30000))
        : ControllerFixture(true) {
        // Set only after the base constructor, whose own discovery has to run for real. From here
        // on a restart just raises the counter.
        model.model->discovery_starter = [this] {
            ++restarts;
            return true;
        };
        log_file = model.dir.filePath("nmcli.log");
        // The fake nmcli is a child process and learns its log path from the inherited
        // environment. The variable is process-wide, so each new fixture points it at its own
        // directory.
        qputenv("FAKE_NMCLI_LOG", log_file.toLocal8Bit());
        // Has to be set before rebuild(), which copies it into the new environment.
        given_limit = limit;
        rebuild();
    }
    // Replaces the controller with one that uses the given limit, while the model keeps the
    // interfaces already discovered. The hooks for the multi-internet switch are left unset, as
    // the renewal tests do not use it.
    void rebuild() {
        MultiInternetController::Environment environment;
        environment.interfaces = model.model.get();
        environment.metrics = metrics;
        environment.store.emplace(std::filesystem::path(model.dir.path().toStdString()) /
                                  "interface_metrics.json");
        environment.renewal.nmcli = QStringLiteral(QUORVEL_FAKE_NMCLI);
        environment.renewal.network_manager_running = [this] { return network_manager; };
        environment.renewal.limit = given_limit;
        environment.renewalUnavailable = [this](const QString& message) { snack_bars << message; };
        environment.timers = clock.factory();
        // The new controller is built before the assignment destroys the old one, so for a moment
        // both are attached to the same model.
        controller = std::make_unique<MultiInternetController>(std::move(environment), nullptr);
    }
    // Returns the commands logged so far, one per line, reading the file afresh on each call. A
    // log that does not exist gives an empty list, which is how a test sees that no command ran.
    [[nodiscard]] QStringList commands() const {
        QFile file(log_file);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        // Skipping empty parts drops the empty string after the last line break, so size() is the
        // number of commands.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString log_file;
    std::chrono::milliseconds given_limit{};
    // Discovery restarts asked of the model since this fixture took over its starter; the base
    // class's discovery is not counted.
    int restarts = 0;
};

// Builds the map from address to priority that the controller takes. A repeated key keeps its last
// value.
QVariantMap priorities(std::initializer_list<std::pair<QString, QVariant>> entries) {
    QVariantMap map;
    for (const auto& [key, value] : entries) {
        map.insert(key, value);
    }
    return map;
}

} // namespace

// Each test builds its own fixture, so the only state that can pass from one to another is the
// process environment. Tests that make nmcli hang or fail therefore unset their variable again.
class MultiInternetControllerTest : public QObject {
    Q_OBJECT

private slots:
    // The model's probe sockets would ask the system's proxy library, whose uninstrumented code
    // ThreadSanitizer reports against Qt's threads.
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    void listIsOrderedByMetricAndCountsOneEnabledInterface() {
        ControllerFixture fixture(false);
        QVERIFY(fixture.controller->networkInterfacesModel().isEmpty());
        QVERIFY(!fixture.controller->hasOneInterfaceEnabled());

        // Interfaces 7 and 4 share metric 35, and the tie goes to the lower index although 7 is
        // listed first. Interface 9 has no entry. The values are set before the discovery because
        // the list is sorted when it ends.
        fixture.metrics->ipv4 = {{7, 35}, {12, 10}, {4, 35}};
        QSignalSpy list(fixture.controller.get(), &MultiInternetController::networkInterfacesModelChanged);
        QSignalSpy one(fixture.controller.get(), &MultiInternetController::hasOneInterfaceEnabledChanged);
        QSignalSpy finished(fixture.controller.get(), &MultiInternetController::finished);
        fixture.model.model->startDiscovery(false, true);
        fixture.model.answer({"10.7.0.2", "10.12.0.2", "10.4.0.2", "2001:db8::9"});
        fixture.model.finishWindow();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(list.count(), 1);

        // No default route: 25, between the user's first place and the rest.
        QCOMPARE(fixture.order(), (std::vector{12, 9, 4, 7}));
        const QJsonArray array = fixture.controller->networkInterfacesModel();
        const QJsonObject first = array[0].toObject();
        // Pins the number of keys in a published interface, so adding or dropping one has to be
        // reflected here.
        QCOMPARE(first.keys().size(), 13);
        QCOMPARE(first.value("macAddress").toString(), mac12);
        QCOMPARE(first.value("name").toString(), QStringLiteral("eth12"));
        QCOMPARE(first.value("metric").toInt(), 10);
        // The priority is the place in the sorted list counted from 1, not the metric: metric 10
        // is place 1 and metric 25 is place 2.
        QCOMPARE(first.value("priority").toInt(), 1);
        QCOMPARE(first.value("ipv4").toString(), QStringLiteral("10.12.0.2"));
        // A family without an address is published as an empty string.
        QCOMPARE(first.value("ipv6").toString(), QString());
        QCOMPARE(first.value("publicIPv4").toString(), QStringLiteral("198.51.100.2"));
        QVERIFY(first.value("enabled").toBool());
        const QJsonObject wlan = array[1].toObject();
        QCOMPARE(wlan.value("metric").toInt(), 25);
        QCOMPARE(wlan.value("priority").toInt(), 2);
        QCOMPARE(wlan.value("ipv4").toString(), QString());
        QCOMPARE(wlan.value("ipv6").toString(), QStringLiteral("2001:db8::9"));
        QCOMPARE(array[3].toObject().value("priority").toInt(), 4);

        // Four enabled, then one.
        QVERIFY(!fixture.controller->hasOneInterfaceEnabled());
        // The enabled count goes 4, 3, 2, 1. Only the last step changes the answer from false to
        // true, hence a single signal.
        for (const QString& mac : {mac7, mac4, mac9}) {
            fixture.controller->enableNetworkInterface(mac, false);
        }
        QVERIFY(fixture.controller->hasOneInterfaceEnabled());
        QCOMPARE(one.count(), 1);

        // Unchanged rebuilds (an unknown address changes nothing) still publish the list.
        list.clear();
        fixture.controller->enableNetworkInterface(QStringLiteral("02:ff:ff:ff:ff:ff"), true);
        fixture.controller->enableNetworkInterface(QStringLiteral("02:ff:ff:ff:ff:ff"), true);
        QCOMPARE(list.count(), 2);
        QCOMPARE(one.count(), 1);

        // An unreadable table: every interface shows 25, in index order.
        fixture.metrics->read_failure = "no netlink";
        // Called for the rebuild it causes, which reads the metrics again and meets the failure.
        // The earlier values 10 and 35 are not reused.
        fixture.controller->enableNetworkInterface(mac7, true);
        QCOMPARE(fixture.order(), (std::vector{4, 7, 9, 12}));
        QVERIFY(fixture.model.log->has(quorvel::LogLevel::error,
                                       "Getting interfaces metrics failed: no netlink"));
    }

    void invalidPrioritiesChangeNothing_data() {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("logged");
        // Starts from a valid map of four. A known address has its priority replaced, while an
        // unknown one becomes a fifth entry, so that row fails on the address and not on a missing
        // interface.
        const auto all_but = [](const QString& key, const QVariant& value) {
            QVariantMap map = priorities({{mac7, 1}, {mac12, 2}, {mac4, 3}, {mac9, 4}});
            map.insert(key, value);
            return map;
        };
        QTest::newRow("zero") << all_but(mac4, 0) << "Invalid interface priority for " + mac4 + ": 0";
        QTest::newRow("negative") << all_but(mac4, -2) << "Invalid interface priority for " + mac4 + ": -2";
        QTest::newRow("not a number")
            << all_but(mac4, "first") << "Invalid interface priority for " + mac4 + ": first";
        // Every ordered comparison with NaN is false, so a check that only asks for "below 1" or
        // "above 4" would let it through.
        QTest::newRow("NaN") << all_but(mac4, std::nan(""))
                             << "Invalid interface priority for " + mac4 + ": nan";
        // Lies within 1 to 4 but is not a whole number; it must be refused, not rounded or cut to
        // 1.
        QTest::newRow("fraction") << all_but(mac4, 1.5) << "Invalid interface priority for " + mac4 + ": 1.5";
        // Four interfaces are listed, so 4 is the highest valid priority and 5 the first one
        // beyond it.
        QTest::newRow("above the count")
            << all_but(mac4, 5) << "Invalid interface priority for " + mac4 + ": 5";
        // This is 2 to the power of 32 minus 1, too large for a 32-bit int. The message has to
        // show the number as given, not a wrapped one such as -1.
        QTest::newRow("huge") << all_but(mac4, 4294967295.0)
                              << "Invalid interface priority for " + mac4 + ": 4294967295";
        QTest::newRow("unknown") << all_but(QStringLiteral("02:00:00:00:00:99"), 1)
                                 << QStringLiteral("Interface with mac address 02:00:00:00:00:99 not found");
        // Addresses are compared with case: 0C does not match the listed 0c.
        QTest::newRow("other case") << all_but(QStringLiteral("02:00:00:00:00:0C"), 2)
                                    << QStringLiteral(
                                           "Interface with mac address 02:00:00:00:00:0C not found");
        // The three entries are valid in themselves; the map is refused because wlan9 has no
        // priority.
        QTest::newRow("one missing") << priorities({{mac7, 1}, {mac12, 2}, {mac4, 3}})
                                     << QStringLiteral(
                                            "Not all the interfaces priorities have been specified");
    }

    void invalidPrioritiesChangeNothing() {
        QFETCH(QVariantMap, map);
        QFETCH(QString, logged);
        ControllerFixture fixture;
        QVERIFY(fixture.discovered);
        // Set to true beforehand, so that a refused call that wrongly cleared the flag would be
        // noticed. The spies come afterwards and do not count this change.
        fixture.controller->setIpAddressRenewNeeded(true);
        QSignalSpy list(fixture.controller.get(), &MultiInternetController::networkInterfacesModelChanged);
        QSignalSpy renew(fixture.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);

        QVERIFY(!fixture.controller->setNetworkInterfacesPriorities(map));
        QVERIFY(fixture.model.log->has(quorvel::LogLevel::error, logged.toStdString()));
        // The map also holds valid entries, so no recorded change means that checking is finished
        // before the first metric is set.
        QVERIFY(fixture.metrics->changes.empty());
        QCOMPARE(list.count(), 0);
        QCOMPARE(renew.count(), 0);
        QVERIFY(fixture.controller->ipAddressRenewNeeded());
        QVERIFY(!QFile::exists(fixture.model.dir.filePath("interface_metrics.json")));
    }

    // Follows one controller through four stages that build on each other: priorities that keep
    // the first place, ones that move it, a refused change, and a new discovery. The metrics and
    // the stored file carry over, so the stages cannot be reordered.
    void prioritiesSetMetricsStoreThemAndTellWhetherToRenew() {
        ControllerFixture fixture;
        QVERIFY(fixture.discovered);
        fixture.metrics->ipv4 = {{7, 20}, {12, 20}, {4, 20}};
        fixture.controller->enableNetworkInterface(mac7, true); // rebuild: eth4 is first (index order)
        QCOMPARE(fixture.order().front(), 4);

        QSignalSpy renew(fixture.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);
        // The one in first place stays there: no renewal needed, and the signal still comes.
        QVERIFY(fixture.controller->setNetworkInterfacesPriorities(
            priorities({{mac4, 1}, {mac12, 2}, {mac7, 3}, {mac9, 4}})));
        QCOMPARE(renew.count(), 1);
        // The value was false before and is false again, yet the signal comes, since it reports
        // the outcome of each successful call. takeFirst empties the spy for the next stage.
        QCOMPARE(renew.takeFirst().at(0).toBool(), false);
        using Change = FakeInterfaceMetrics::Change;
        // In list order, both families; wlan9's missing IPv4 route is nothing to change.
        QCOMPARE(fixture.metrics->changes, (std::vector<Change>{{AddressFamily::ipv4, 7, 12},
                                                                {AddressFamily::ipv6, 7, 12},
                                                                {AddressFamily::ipv4, 12, 11},
                                                                {AddressFamily::ipv6, 12, 11},
                                                                {AddressFamily::ipv4, 4, 10},
                                                                {AddressFamily::ipv6, 4, 10},
                                                                {AddressFamily::ipv4, 9, 13},
                                                                {AddressFamily::ipv6, 9, 13}}));
        QCOMPARE(fixture.order(), (std::vector{4, 12, 7, 9}));

        // Kept for the next start, readable by the owner only.
        const quorvel::MetricStore store(std::filesystem::path(fixture.model.dir.path().toStdString()) /
                                         "interface_metrics.json");
        const auto stored = store.load();
        QCOMPARE(stored.value(mac4), 10U);
        QCOMPARE(stored.value(mac9), 13U);
        struct stat status {};
        QCOMPARE(::stat(store.file().c_str(), &status), 0);
        // The mask removes the file type bits and leaves the permissions to compare.
        QCOMPARE(status.st_mode & 0777, 0600U);

        // Another interface in first place: renew.
        QVERIFY(fixture.controller->setNetworkInterfacesPriorities(
            priorities({{mac4, 2}, {mac12, 1}, {mac7, 3}, {mac9, 4}})));
        QCOMPARE(renew.takeFirst().at(0).toBool(), true);
        QVERIFY(fixture.controller->ipAddressRenewNeeded());
        QCOMPARE(fixture.order(), (std::vector{12, 4, 7, 9}));

        // A refusal stops the change; the list shows what is in force, renew-needed stays.
        fixture.metrics->refused.insert({AddressFamily::ipv6, 12});
        fixture.metrics->changes.clear();
        QSignalSpy list(fixture.controller.get(), &MultiInternetController::networkInterfacesModelChanged);
        QVERIFY(!fixture.controller->setNetworkInterfacesPriorities(
            priorities({{mac4, 1}, {mac12, 2}, {mac7, 3}, {mac9, 4}})));
        QCOMPARE(fixture.metrics->changes, (std::vector<Change>{{AddressFamily::ipv4, 7, 12},
                                                                {AddressFamily::ipv6, 7, 12},
                                                                {AddressFamily::ipv4, 12, 11}}));
        QVERIFY(fixture.model.log->has(quorvel::LogLevel::error,
                                       "Setting interface #12 (#IPv6) metric to 11 failed: refused"));
        QCOMPARE(list.count(), 1);
        // No outcome is signalled for a failed call, and the flag keeps the true it got from the
        // stage before.
        QCOMPARE(renew.count(), 0);
        QVERIFY(fixture.controller->ipAddressRenewNeeded());
        // The page tells why, until priorities are set or given wrong.
        QCOMPARE(fixture.controller->priorityError(), QStringLiteral("refused"));
        // An incomplete map is reported in the log alone, so the reason left by the refusal is
        // cleared.
        QVERIFY(!fixture.controller->setNetworkInterfacesPriorities(priorities({{mac4, 1}})));
        QCOMPARE(fixture.controller->priorityError(), QString());

        // A new discovery gives the interfaces their stored metrics again.
        fixture.metrics->refused.clear();
        fixture.metrics->changes.clear();
        // Puts the system's metrics back to 20, where index order would place eth4 first. eth12
        // comes first below only because its stored 10 is applied again; had the refused call been
        // stored, eth4 would hold 10 instead.
        fixture.metrics->ipv4 = {{7, 20}, {12, 20}, {4, 20}};
        QSignalSpy finished(fixture.controller.get(), &MultiInternetController::finished);
        fixture.model.model->startDiscovery(false, false);
        fixture.model.answer({"10.7.0.2", "10.12.0.2", "10.4.0.2", "2001:db8::9"});
        fixture.model.finishWindow();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(fixture.order(), (std::vector{12, 4, 7, 9}));
    }

    void unreadableStoredMetricsAreKept_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("otherKept"); // the understood metric of an address not in the list
        // The text ends inside the object, so nothing in it can be used, not even the complete
        // entry in front.
        QTest::newRow("cut short") << QByteArray(R"({"02:00:00:00:00:63": 17, "02:00:00:00:00:04": 1)")
                                   << false;
        QTest::newRow("not an object") << QByteArray(R"([["02:00:00:00:00:63", 17]])") << false;
        // The file parses, and only the entry with a word for a metric is useless. The 17 next to
        // it has to survive into the new file.
        QTest::newRow("one entry no metric")
            << QByteArray(R"({"02:00:00:00:00:63": 17, "02:00:00:00:00:64": "high"})") << true;
    }
    // The user's metrics of interfaces not plugged in now are in that file alone.
    void unreadableStoredMetricsAreKept() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, otherKept);
        ControllerFixture fixture;
        QVERIFY(fixture.discovered);
        const QString path = fixture.model.dir.filePath("interface_metrics.json");
        {
            // The inner scope closes the file, so its bytes are on disk before the controller
            // reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(stored), stored.size());
        }

        // Storing the new priorities replaces a file that could not be fully read, which is the
        // moment its old content has to be set aside.
        QVERIFY(fixture.controller->setNetworkInterfacesPriorities(
            priorities({{mac4, 1}, {mac12, 2}, {mac7, 3}, {mac9, 4}})));

        // The pattern asks for a further dot after json, so it matches the copy but not the
        // store's own file.
        const QStringList kept = QDir(fixture.model.dir.path())
                                     .entryList({QStringLiteral("interface_metrics.json.*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile copy(fixture.model.dir.filePath(kept.front()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy has to match byte for byte, including the parts that could not be understood.
        QCOMPARE(copy.readAll(), stored);
        const auto metrics = quorvel::MetricStore(path.toStdString()).load();
        QCOMPARE(metrics.value(mac4), 10U);
        QCOMPARE(metrics.value(mac9), 13U);
        QCOMPARE(metrics.contains(QStringLiteral("02:00:00:00:00:63")), otherKept);
    }

    // With no interfaces an empty map is complete, so the call succeeds and reports that no
    // renewal is needed.
    void emptyPrioritiesOnAnEmptyList() {
        ControllerFixture fixture(false);
        QSignalSpy renew(fixture.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);
        QVERIFY(fixture.controller->setNetworkInterfacesPriorities({}));
        QCOMPARE(renew.count(), 1);
        QCOMPARE(renew.at(0).at(0).toBool(), false);
    }

    void switchAndEnabledNames() {
        ControllerFixture fixture;
        QVERIFY(fixture.discovered);
        QCOMPARE(fixture.controller->getEnabledInterfaces().size(), 4);
        // Resetting turns the feature off through the hook. The enabled names are then empty
        // although no single interface was disabled.
        fixture.controller->resetEnableMultiInternet();
        QVERIFY(!fixture.switched_on);
        QVERIFY(fixture.controller->getEnabledInterfaces().isEmpty());
        fixture.controller->setEnableMultiInternet(true);
        QVERIFY(fixture.controller->enableMultiInternet());

        QSignalSpy renew(fixture.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);
        // The flag is already false, and unlike setting priorities this setter does not signal an
        // unchanged value.
        fixture.controller->setIpAddressRenewNeeded(false);
        QCOMPARE(renew.count(), 0);
    }

    void renewalRunsOnceAndRestartsDiscoveryOnceAfterSettling() {
        RenewalFixture fixture;
        QVERIFY(fixture.discovered);
        fixture.controller->setIpAddressRenewNeeded(true);
        QSignalSpy renew(fixture.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);
        fixture.controller->renewIpAddresses();
        // Ignored because a renewal is running: the flag is cleared and the start is logged only
        // once.
        fixture.controller->renewIpAddresses();
        QCOMPARE(renew.count(), 1);
        QVERIFY(!fixture.controller->ipAddressRenewNeeded());
        // Each request is logged, but the three collapse into one pending restart.
        for (int n = 0; n < 3; ++n) {
            fixture.controller->restartInterfacesDiscovery();
        }
        QCOMPARE(
            fixture.model.logged("Discovery requested during IP renew \u2014 scheduling deferred restart."),
            3U);
        QCOMPARE(fixture.model.logged("Renewing IP addresses"), 1U);

        // Settling starts once the commands are done and their end is back on this thread.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.clock.running(), 1, 60000);
        // Each interface is connected again before the next one is disconnected, in the order of
        // the list.
        QCOMPARE(fixture.commands(),
                 (QStringList{"device disconnect eth7", "device connect eth7", "device disconnect eth12",
                              "device connect eth12", "device disconnect eth4", "device connect eth4",
                              "device disconnect wlan9", "device connect wlan9"}));
        // Settling takes 2000 ms: nothing happens at 1999, and one more millisecond releases the
        // restart.
        fixture.clock.advanceTo(fixture.clock.now() + std::chrono::milliseconds(1999));
        QCOMPARE(fixture.restarts, 0);
        fixture.controller->renewIpAddresses(); // still settling: ignored
        fixture.clock.advanceTo(fixture.clock.now() + std::chrono::milliseconds(1));
        QCOMPARE(fixture.restarts, 1);
        QCOMPARE(fixture.model.logged("Running deferred discovery after IP renew."), 1U);
        // Still two commands for each of four interfaces, so the call made while settling started
        // nothing.
        QCOMPARE(fixture.commands().size(), 8);

        // Idle again: a restart runs at once, and a renewal without a pending one restarts nothing.
        fixture.controller->restartInterfacesDiscovery();
        QCOMPARE(fixture.restarts, 2);
        fixture.controller->renewIpAddresses();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.clock.running(), 1, 60000);
        fixture.clock.advanceTo(fixture.clock.now() + std::chrono::milliseconds(2000));
        QCOMPARE(fixture.restarts, 2);
        QCOMPARE(fixture.model.logged("IP renew completed \u2014 no pending discovery."), 1U);
    }

    void failedOrHangingCommandEndsTheRenewal_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("logged");
        // The 300 ms in the message is the limit the test gives its fixture, so the two have to
        // change together. The fake's path is joined in as a string literal.
        QTest::newRow("hangs") << "FAKE_NMCLI_HANG"
                               << "IP address renewal failed: " QUORVEL_FAKE_NMCLI
                                  " device connect eth12: no end within 300 ms";
        QTest::newRow("fails") << "FAKE_NMCLI_FAIL"
                               << "IP address renewal failed: " QUORVEL_FAKE_NMCLI
                                  " device connect eth12: exit status 4";
    }

    void failedOrHangingCommandEndsTheRenewal() {
        QFETCH(QString, variable);
        QFETCH(QString, logged);
        RenewalFixture fixture(std::chrono::milliseconds(300));
        QVERIFY(fixture.discovered);
        // Names the one command that is to hang or fail. It has to be set before the renewal
        // starts, since the child processes inherit it.
        qputenv(variable.toLatin1(), "device connect eth12");
        fixture.controller->renewIpAddresses();
        fixture.controller->restartInterfacesDiscovery();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.clock.running(), 1, 60000);
        // Unset before the checks below, because a failing check returns at once and would leave
        // the variable to later tests.
        qunsetenv(variable.toLatin1());
        QVERIFY(fixture.model.log->has(quorvel::LogLevel::error, logged.toStdString()));
        // Nothing after the failure. On a loaded machine the hanging command can be ended at its
        // limit before its shell has written its own line; the error logged above says it ran.
        const QStringList before{"device disconnect eth7", "device connect eth7", "device disconnect eth12"};
        QStringList ran = fixture.commands();
        if (variable == "FAKE_NMCLI_HANG" && ran == before) {
            ran << "device connect eth12";
        }
        // eth4 and wlan9 get no command once eth12 has failed.
        QCOMPARE(ran, before + QStringList{"device connect eth12"});
        // A failed renewal settles for the same 2000 ms, and the restart requested meanwhile is
        // not lost.
        fixture.clock.advanceTo(fixture.clock.now() + std::chrono::milliseconds(2000));
        QCOMPARE(fixture.restarts, 1);
    }

    void withoutNetworkManagerNothingRunsAndThePendingRestartStillRuns() {
        RenewalFixture fixture;
        QVERIFY(fixture.discovered);
        // Changed after construction, which works because the hook is asked when a renewal begins.
        fixture.network_manager = false;
        fixture.controller->renewIpAddresses();
        fixture.controller->restartInterfacesDiscovery();
        QCOMPARE(fixture.snack_bars, (QStringList{"IP address renewal is not available on this platform"}));
        // Compared without waiting: no command runs, so settling has begun by the time
        // renewIpAddresses returns.
        QCOMPARE(fixture.clock.running(), 1);
        fixture.clock.advanceTo(fixture.clock.now() + std::chrono::milliseconds(2000));
        QCOMPARE(fixture.restarts, 1);
        QVERIFY(fixture.commands().isEmpty());
    }

    // The hand-back of a renewal whose controller went away reaches nobody.
    void controllerGoneBeforeTheRenewalEnds() {
        // Held by pointer so that the controller and then the fixture can be destroyed at chosen
        // moments. The limit of 2000 ms ends the hanging command and so bounds the wait for the
        // worker.
        auto fixture = std::make_unique<RenewalFixture>(std::chrono::milliseconds(2000));
        QVERIFY(fixture->discovered);
        const QString log = fixture->log_file;
        qputenv("FAKE_NMCLI_HANG", "device connect eth7");
        fixture->controller->renewIpAddresses();
        // Two logged commands mean that eth7 was disconnected and its hanging connect has started,
        // so the controller is destroyed in the middle of a renewal.
        QTRY_VERIFY_WITH_TIMEOUT(QFile(log).size() > 0 && fixture->commands().size() == 2, 60000);
        fixture->controller.reset();
        qunsetenv("FAKE_NMCLI_HANG");
        // The worker outlives the controller. Once it is done, whatever it handed back is waiting
        // in this thread's queue.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        // Delivers the hand-back while the model, log and clock still exist; the fixture is
        // destroyed only after that.
        QCoreApplication::processEvents();
        fixture.reset();
    }
};

// A core application is enough: signals and the QTRY waits need an event loop but no display.
QTEST_GUILESS_MAIN(MultiInternetControllerTest)
#include "tst_multi_internet_controller.moc"

#include "client/pcboost/dns_optimizer.h"
#include "client/pcboost/system_dns_config.h"
#include "client/proxy/dns_override.h"
#include "client/storage/disk_storage.h"
#include "platform/fakes/fake_route_table.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/private_bus.h"
#include "tests/client/resolved_wire.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHostAddress>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <map>
#include <mutex>

using namespace std::chrono_literals;
using quorvel::ActiveAdapter;
using quorvel::DnsOptimizer;
using quorvel::InterfaceDnsConfig;
using quorvel::ResolvedDnsLinkSettings;

using client_test::WireServer;

namespace {

// The families are the Linux values of AF_INET (2) and AF_INET6 (10), and the length has to match
// as well: family 2 with the bytes c0 00 02 01 gives 192.0.2.1. Anything else becomes "?", which
// lands in the recorded change and so fails the comparison in the test.
QString address_text(int family, const QByteArray& bytes) {
    if (family == 2 && bytes.size() == 4) {
        // The bytes arrive in network order, while QHostAddress takes an IPv4 address as a number
        // in host order.
        return QHostAddress(qFromBigEndian<quint32>(bytes.constData())).toString();
    }
    if (family == 10 && bytes.size() == 16) {
        return QHostAddress(reinterpret_cast<const quint8*>(bytes.constData())).toString();
    }
    return QStringLiteral("?");
}

// Stands in for systemd-resolved: each link's servers, set and reverted as resolved does, and
// the calls that changed something. Answers on the service thread.
class FakeResolved : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    // Servers by link; what RevertLink goes back to by link.
    void configure(std::map<int, QStringList> servers, std::set<int> unknown = {}) {
        // Called on the test thread while handleMessage may run on the service thread, hence the
        // lock here and in the other accessors.
        const std::lock_guard lock(mutex);
        // The copy has to come first, because the next line moves the servers away.
        links = servers;
        managed = std::move(servers);
        unknownLinks = std::move(unknown);
        changes.clear();
    }
    QStringList takeChanges() {
        const std::lock_guard lock(mutex);
        // Hands the list out and empties it in one step under the lock, so each comparison covers
        // only the calls since the last take or configure.
        return std::exchange(changes, {});
    }
    QStringList linkServers(int link) {
        const std::lock_guard lock(mutex);
        return links[link];
    }

    // Calls are told apart by member name and arguments alone; path and interface are not looked
    // at. The branch for unknown links stands before the two that change a link, so a refused call
    // alters nothing and is not recorded.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const std::lock_guard lock(mutex);
        const auto arguments = message.arguments();
        const QString member = message.member();
        QDBusMessage reply = message.createReply();
        if (member == QLatin1String("Get") && arguments.size() == 2 && arguments[1].toString() == "DNS") {
            QList<WireServer> all;
            for (const auto& [link, servers] : links) {
                for (const QString& server : servers) {
                    all.push_back(client_test::wire(link, server));
                }
            }
            // Properties.Get answers with a D-Bus variant, so the list is wrapped in QDBusVariant
            // first. Without that inner wrapping the reply would carry the bare array and have the
            // wrong signature.
            reply = message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(all))));
        } else if ((member == QLatin1String("SetLinkDNS") || member == QLatin1String("RevertLink")) &&
                   !arguments.isEmpty() && unknownLinks.count(arguments[0].toInt()) != 0) {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.resolve1.NoSuchLink"),
                                             QStringLiteral("no such link"));
        } else if (member == QLatin1String("SetLinkDNS") && arguments.size() == 2) {
            const int link = arguments[0].toInt();
            // Qt leaves an array of structures undecoded in a QDBusArgument, which has to be read
            // strictly in wire order: open the array, open a structure, read family and then
            // bytes, close both again.
            const auto list = arguments[1].value<QDBusArgument>();
            QStringList servers;
            list.beginArray();
            while (!list.atEnd()) {
                int family = 0;
                QByteArray bytes;
                list.beginStructure();
                list >> family >> bytes;
                list.endStructure();
                servers << address_text(family, bytes);
            }
            list.endArray();
            // Replaces the whole list, so a caller that wants to keep a server has to send it
            // again. That is why the expected changes below repeat the IPv6 server of link 2.
            links[link] = servers;
            changes << QStringLiteral("SetLinkDNS %1 %2").arg(link).arg(servers.join(QLatin1Char(',')));
        } else if (member == QLatin1String("RevertLink") && arguments.size() == 1) {
            const int link = arguments[0].toInt();
            // A link that configure did not name gets an empty list here, as link 5 does after a
            // revert.
            links[link] = managed[link];
            changes << QStringLiteral("RevertLink %1").arg(link);
        } else if (member == QLatin1String("FlushCaches")) {
            changes << QStringLiteral("FlushCaches");
        } else {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                             QStringLiteral("not here"));
        }
        // Sent only after the change is recorded, so a test that has waited for the answer finds
        // the change in takeChanges.
        connection.send(reply);
        // True tells Qt that the message is dealt with; with false Qt would handle the call
        // itself.
        return true;
    }

private:
    // Guards the four fields below, which the test thread and the service thread both use.
    std::mutex mutex;
    std::map<int, QStringList> links;
    std::map<int, QStringList> managed;
    std::set<int> unknownLinks;
    QStringList changes;
};

const QString resolve1 = QStringLiteral("org.freedesktop.resolve1");

boost::asio::ip::address dns_optimizer_resolved_ip(const char* text) {
    return boost::asio::ip::make_address(text);
}

} // namespace

class TestDnsOptimizerResolved : public QObject {
    Q_OBJECT

    const client_test::PrivateBus& bus;
    QThread serviceThread;
    // Owned by this object and deleted in cleanupTestCase. It stays null when initTestCase skips,
    // which is how the cleanup knows there is nothing to undo.
    FakeResolved* resolved = nullptr;
    std::shared_ptr<platform::FakeRouteTable> routes = std::make_shared<platform::FakeRouteTable>();
    std::shared_ptr<ResolvedDnsLinkSettings> links;
    std::shared_ptr<client_test::CapturedLog> log;

    // Looks up by name the connection that initTestCase opened; it does not open another one.
    QDBusConnection service() const { return QDBusConnection(QStringLiteral("fake-resolved")); }

public:
    explicit TestDnsOptimizerResolved(const client_test::PrivateBus& bus) : bus(bus) {}

private slots:
    void initTestCase() {
        if (bus.address().isEmpty()) {
            QSKIP_WITHOUT_CAPABILITY("dbus-daemon is not installed");
        }
        log = client_test::CapturedLog::install();
        qDBusRegisterMetaType<WireServer>();
        qDBusRegisterMetaType<QList<WireServer>>();
        quorvel::register_dns_optimizer_types();
        // The service has a connection of its own, apart from the system bus connection used by
        // the client side, so the calls travel through the daemon.
        auto connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-resolved"));
        resolved = new FakeResolved;
        // SubPath makes the one object answer for the paths below this one too.
        connection.registerVirtualObject(QStringLiteral("/org/freedesktop/resolve1"), resolved,
                                         QDBusConnection::SubPath);
        resolved->moveToThread(&serviceThread);
        // Started after the stand-in is made, so its thread sees it whole.
        serviceThread.start();
        // The name is claimed last, so a call that reaches it finds the object registered and its
        // thread started.
        QVERIFY(connection.registerService(resolve1));
        // The system bus of this process is the private one.
        links = std::make_shared<ResolvedDnsLinkSettings>(QDBusConnection::systemBus(), routes);
        // Links 3 and 4 each miss one condition: wlan0 has no gateway and eth1 has false in its
        // last field. Only links 2 and 5 meet both, which is what activeAdapters and the optimizer
        // test expect.
        routes->ipv4 = {
            {2,
             "eth0",
             {dns_optimizer_resolved_ip("10.0.0.2")},
             {dns_optimizer_resolved_ip("10.0.0.1")},
             true},
            {3, "wlan0", {dns_optimizer_resolved_ip("10.0.1.2")}, {}, true},
            {4,
             "eth1",
             {dns_optimizer_resolved_ip("10.0.2.2")},
             {dns_optimizer_resolved_ip("10.0.2.1")},
             false},
            {5,
             "usb0",
             {dns_optimizer_resolved_ip("10.0.3.2")},
             {dns_optimizer_resolved_ip("10.0.3.1")},
             true},
        };
    }

    void cleanupTestCase() {
        if (resolved == nullptr) {
            return;
        }
        service().unregisterService(resolve1);
        service().unregisterObject(QStringLiteral("/org/freedesktop/resolve1"),
                                   QDBusConnection::UnregisterTree);
        QMetaObject::invokeMethod(
            resolved, [this] { delete resolved; }, Qt::BlockingQueuedConnection);
        serviceThread.quit();
        // A QThread must not be destroyed while it runs, and serviceThread is a member that goes
        // with this object.
        serviceThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-resolved"));
    }

    // QtTest runs this before each test function, and readsAndWritesLinks calls it again between
    // its own steps. Link 2 mixes IPv4 and IPv6 servers; link 5 is left out and so has none.
    void init() {
        resolved->configure({{2, {"192.0.2.1", "2001:db8::1", "192.0.2.2"}}, {3, {"192.0.2.3"}}});
        log->clear();
    }

    void activeAdapters() {
        QVERIFY(links->service_running());
        QCOMPARE(links->get_active_ipv4_adapters(), (std::vector<ActiveAdapter>{{2, "eth0"}, {5, "usb0"}}));
        // A failing route lookup gives an empty list and one logged error, not an exception.
        routes->error = ENOBUFS;
        QVERIFY(links->get_active_ipv4_adapters().empty());
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"[DNS] Could not determine the active adapters"});
        // The route table is shared and init does not reset it, so a leftover error would fail the
        // optimizer test later.
        routes->error = 0;
        // No resolved, no adapters, and nothing asked of the kernel.
        ResolvedDnsLinkSettings elsewhere(QDBusConnection(QStringLiteral("nowhere")), routes);
        const int calls = routes->calls;
        QVERIFY(!elsewhere.service_running());
        QVERIFY(elsewhere.get_active_ipv4_adapters().empty());
        QCOMPARE(routes->calls, calls);
    }

    void readsAndWritesLinks() {
        // Only IPv4 servers reach the text: link 2 also has 2001:db8::1, which is left out. A link
        // without servers, like link 5, reads as automatic.
        QCOMPARE(links->get_interface_dns_config(2), (InterfaceDnsConfig{false, "192.0.2.1,192.0.2.2", {}}));
        QCOMPARE(links->get_interface_dns_config(5), (InterfaceDnsConfig{true, "", {}}));

        const struct {
            const char* name;
            QString primary;
            QString secondary;
            bool accepted;
            QStringList changes;
            const char* error;
        } writes[] = {
            {"a pair, the link's IPv6 server kept",
             "127.0.0.4",
             "127.0.0.5",
             true,
             {"SetLinkDNS 2 127.0.0.4,127.0.0.5,2001:db8::1", "FlushCaches"},
             nullptr},
            {"the primary alone",
             "127.0.0.4",
             "",
             true,
             {"SetLinkDNS 2 127.0.0.4,2001:db8::1", "FlushCaches"},
             nullptr},
            {"no primary", "", "127.0.0.5", false, {}, "[DNS] No DNS servers provided"},
            {"a malformed address",
             "127.0.0.4",
             "1.2.3",
             false,
             {},
             "[DNS] Cannot set DNS config: org.freedesktop.DBus.Error.InvalidArgs"},
        };
        // Each row starts from init, since an accepted row has replaced the servers of link 2 and
        // a refused one has left an error in the log.
        for (const auto& w : writes) {
            init();
            QVERIFY2(quorvel::set_interface_dns_servers(*links, 2, w.primary, w.secondary) == w.accepted,
                     w.name);
            QVERIFY2(resolved->takeChanges() == w.changes, w.name);
            const auto errors = log->texts(quorvel::LogLevel::error);
            QVERIFY2(w.error == nullptr ? errors.empty() : errors == std::vector<std::string>{w.error},
                     w.name);
        }

        init();
        // Automatic whatever the servers text says.
        QVERIFY(links->set_interface_dns_config(3, {true, "127.0.0.4", {}}));
        QCOMPARE(resolved->takeChanges(), (QStringList{"RevertLink 3", "FlushCaches"}));
        // A config with a DNS over HTTPS server is refused as a whole: its plain server is not
        // written either.
        QVERIFY(!links->set_interface_dns_config(2, {false, "127.0.0.4", {{"https://dns.example/q", 1}}}));
        QVERIFY(resolved->takeChanges().isEmpty());
        resolved->configure({}, {9});
        QVERIFY(!links->set_interface_dns_config(9, {true, {}, {}}));
        // Both refusals since the last init are compared in order, which also shows that the
        // successful revert of link 3 logged no error.
        QCOMPARE(
            log->texts(quorvel::LogLevel::error),
            (std::vector<std::string>{"[DNS] DNS over HTTPS is not supported on Linux",
                                      "[DNS] Cannot set DNS config: org.freedesktop.resolve1.NoSuchLink"}));

        log->clear();
        // No connection of this name was ever opened, so Qt hands back a disconnected one and the
        // calls fail with Disconnected.
        ResolvedDnsLinkSettings elsewhere(QDBusConnection(QStringLiteral("nowhere")), routes);
        // An unreachable service gives no config at all, unlike link 5 above, which gives an
        // automatic one with an empty text.
        QVERIFY(!elsewhere.get_interface_dns_config(2));
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{
                     "[DNS] Cannot get interface DNS config: org.freedesktop.DBus.Error.Disconnected"});
    }

    void serversTextAndJson() {
        // The text is split at the first comma only, so with three servers the secondary holds the
        // last two, still joined by a comma.
        const struct {
            QString servers;
            QString primary;
            QString secondary;
        } splits[] = {{"192.0.2.1,192.0.2.2", "192.0.2.1", "192.0.2.2"},
                      {"192.0.2.1", "192.0.2.1", ""},
                      {"192.0.2.1,192.0.2.2,192.0.2.3", "192.0.2.1", "192.0.2.2,192.0.2.3"},
                      {"", "", ""}};
        for (const auto& s : splits) {
            // The stale values show that both outputs are written even when the servers text is
            // empty.
            QString primary = QStringLiteral("stale");
            QString secondary = QStringLiteral("stale");
            InterfaceDnsConfig{false, s.servers, {}}.split_servers(primary, secondary);
            QCOMPARE(primary, s.primary);
            QCOMPARE(secondary, s.secondary);
        }
        // The flags have the top bit set, and JSON carries them as a signed 64-bit number:
        // 0x8000000000000001 is 2^63 + 1, which becomes -2^63 + 1 = -9223372036854775807. Reading
        // it back has to restore the unsigned value.
        const InterfaceDnsConfig config{false, "192.0.2.1", {{"https://a.example/q", 0x8000000000000001ULL}}};
        const QJsonObject json = config.to_json();
        QCOMPARE(QJsonDocument(json).toJson(QJsonDocument::Compact),
                 QByteArray("{\"auto\":false,\"doh\":[{\"flags\":-9223372036854775807,\"server\":"
                            "\"https://a.example/q\"}],\"servers\":\"192.0.2.1\"}"));
        // Filled with other values beforehand, so a field or list entry that from_json failed to
        // replace would show.
        InterfaceDnsConfig back{true, "x", {{"y", 2}}};
        back.from_json(json);
        QCOMPARE(back, config);
        // A value of the wrong type or a missing key falls back to its default and does not keep
        // the old one: "yes" is no boolean and gives false, and the empty object still makes an
        // entry with no server and flags 0.
        back.from_json(QJsonObject{{"auto", "yes"}, {"doh", QJsonArray{QJsonObject{}}}});
        QCOMPARE(back, (InterfaceDnsConfig{false, "", {{"", 0}}}));
    }

    // The optimizer as the views use it, through resolved, with the DNS override following it.
    void optimizerThroughResolved() {
        QTemporaryDir dir;
        quorvel::DiskStorage storage;
        QString error;
        QVERIFY2(storage.open(QDir(dir.path()), error), qPrintable(error));
        // Used twice: DnsOptimizerInUse gets the callable, while the optimizer below gets its
        // result. Both therefore work on the same links and the same stored settings, which is how
        // the override notices what the optimizer did.
        const auto environment = [&] {
            quorvel::DnsOptimizerEnvironment e;
            // Addresses nobody answers on; the ranking only has to exist.
            e.resolvers = {{"Fast", "127.0.0.2", "127.0.0.3"}, {"Slow", "127.0.0.4", "127.0.0.5"}};
            e.links = links;
            e.system_dns = [] {
                return quorvel::SystemDnsServers{std::pair{QString("192.0.2.1"), QString("192.0.2.2")}};
            };
            e.settings = &storage.dns_optimizer;
            e.cycle = 1h;
            e.duration = 30ms;
            return e;
        };
        quorvel::DnsOverride override_(
            {.override_server = [] { return std::optional<QString>(QStringLiteral("192.0.2.53")); },
             .optimizer = std::make_shared<quorvel::DnsOptimizerInUse>(environment)});
        QVERIFY(override_.enabled());

        DnsOptimizer optimizer(environment());
        QVERIFY(optimizer.available());
        // The spy has to exist before startTest, or a signal sent early would be missed.
        QSignalSpy finished(&optimizer, &DnsOptimizer::testFinished);
        QVERIFY(optimizer.startTest());
        QVERIFY(finished.wait());
        // The index comes from the ranking, so the server is looked up by name; -1 would mean that
        // it is not in the list.
        int fast = -1;
        for (const quorvel::DnsServer* server : optimizer.servers()) {
            fast = server->name() == QLatin1String("Fast") ? server->index() : fast;
        }
        // Each active link gets its own write followed by a flush. Link 2 keeps its IPv6 server at
        // the end of the list, while link 5 has none to keep.
        QVERIFY(optimizer.setServer(fast));
        // Only the interfaces that are up with a gateway.
        QCOMPARE(resolved->takeChanges(),
                 (QStringList{"SetLinkDNS 2 127.0.0.2,127.0.0.3,2001:db8::1", "FlushCaches",
                              "SetLinkDNS 5 127.0.0.2,127.0.0.3", "FlushCaches"}));
        QVERIFY(optimizer.optimizedServerInUse());
        QVERIFY(!override_.enabled());

        // Back to what each had: eth0 its own servers, usb0 automatic.
        QVERIFY(optimizer.resetWindowsDefault());
        // Link 5 had no servers before, so it is reverted and not written, while link 2 gets its
        // old servers back explicitly.
        QCOMPARE(resolved->takeChanges(), (QStringList{"SetLinkDNS 2 192.0.2.1,192.0.2.2,2001:db8::1",
                                                       "FlushCaches", "RevertLink 5", "FlushCaches"}));
        // The servers are those of init but not their order: the IPv6 one stood second there and
        // now comes after both IPv4 ones.
        QCOMPARE(resolved->linkServers(2), (QStringList{"192.0.2.1", "192.0.2.2", "2001:db8::1"}));
        QVERIFY(!optimizer.optimizedServerInUse());
        QVERIFY(override_.enabled());
    }
};

int main(int argc, char** argv) {
    // Before anything opens the system bus: the host's is never reached.
    client_test::PrivateBus bus;
    bus.standForSystemBus();
    if (bus.address().isEmpty()) {
        // With no private daemon, the address leads to a socket that does not exist, so opening
        // the system bus fails and cannot fall back to the host's; initTestCase then skips the
        // tests.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quorvel-test-bus");
    }
    // The test object keeps a reference to bus, which lives in main until this call returns.
    return client_test::exec_in_application<TestDnsOptimizerResolved>(argc, argv, {}, bus);
}

#include "tst_dns_optimizer_resolved.moc"

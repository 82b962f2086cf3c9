/*
 * Checks how the system's DNS servers are found, first from a resolv.conf text and then by asking
 * systemd-resolved over D-Bus. The file cases write a temporary file and pass a callback in place
 * of the resolved query, counting its calls. The D-Bus cases run a fake service on a private bus:
 * one connection publishes it, a second queries it, and the replies come from a separate thread.
 * That thread has to be running from before the first query until the last fake object is deleted.
 */
#include "platform/resolved_dns_servers.h"
#include "platform/system_dns.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/private_bus.h"
#include "tests/client/resolved_wire.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <map>
#include <optional>
#include <string>
#include <vector>

using client_test::WireServer;

namespace {

WireServer wire(int link, const char* text) {
    return client_test::wire(link, QString::fromLatin1(text));
}

// Stands in for systemd-resolved: the manager's "DNS" property and GetLink, and each link's
// "DefaultRoute" property. Set before it is registered; it answers on the service thread.
class FakeResolved : public QDBusVirtualObject {
public:
    QList<WireServer> servers;
    // Keyed by link index; a link absent from the map reads as false.
    std::map<int, bool> defaultRoute;

    QString introspect(const QString&) const override { return {}; }

    // The reply starts out invalid and a recognised call replaces it, so whatever is still invalid
    // at the end becomes a D-Bus error. Returning true tells Qt the message was handled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        QDBusMessage reply;
        if (message.member() == QLatin1String("GetLink") && arguments.size() == 1) {
            // Link 3 gives ".../link/_33": D-Bus paths escape a leading digit as its hex code, and
            // the digit 3 is 0x33.
            reply = message.createReply(QVariant::fromValue(QDBusObjectPath(
                QStringLiteral("/org/freedesktop/resolve1/link/_3") + arguments[0].toString())));
        } else if (message.member() == QLatin1String("Get") && arguments.size() == 2) {
            const QString path = message.path();
            if (path == QLatin1String("/org/freedesktop/resolve1") && arguments[1].toString() == "DNS") {
                // Get returns a variant, hence the QDBusVariant around the list.
                reply = message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(servers))));
            } else if (arguments[1].toString() == "DefaultRoute") {
                // Undoes the path made for GetLink: the text after the last "_3" in ".../link/_33"
                // is "3".
                const int link = path.section(QStringLiteral("_3"), -1).toInt();
                reply = message.createReply(QVariant::fromValue(QDBusVariant(defaultRoute[link])));
            }
        }
        if (reply.type() != QDBusMessage::ReplyMessage) {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                             QStringLiteral("not here"));
        }
        connection.send(reply);
        return true;
    }
};

using Servers = std::optional<std::pair<std::string, std::string>>;

} // namespace

class SystemDnsTest : public QObject {
    Q_OBJECT

    client_test::PrivateBus bus;
    QThread serviceThread;

    // Registers a fresh stand-in with these answers and returns what resolved's servers are.
    std::vector<std::string> askResolved(const QList<WireServer>& servers,
                                         const std::map<int, bool>& routes) {
        auto service = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-resolved"));
        // It answers on a thread of its own while the query blocks this one.
        auto* resolved = new FakeResolved;
        resolved->servers = servers;
        resolved->defaultRoute = routes;
        // SubPath routes calls for the link objects below this path to the same handler.
        service.registerVirtualObject(QStringLiteral("/org/freedesktop/resolve1"), resolved,
                                      QDBusConnection::SubPath);
        // After registering, so the helper the bus gives it moves along.
        resolved->moveToThread(&serviceThread);
        // The name is claimed last, so whoever finds the service also finds its object.
        service.registerService(QStringLiteral("org.freedesktop.resolve1"));
        auto client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("client"));
        auto found = platform::resolved_default_route_servers(client);
        service.unregisterService(QStringLiteral("org.freedesktop.resolve1"));
        service.unregisterObject(QStringLiteral("/org/freedesktop/resolve1"),
                                 QDBusConnection::UnregisterTree);
        // The object is deleted on the thread it lives in, once no more calls can reach it. The
        // blocking call waits for that thread's event loop and would hang if the thread were not
        // running.
        QMetaObject::invokeMethod(
            resolved, [resolved] { delete resolved; }, Qt::BlockingQueuedConnection);
        // Frees both connection names, so the next call opens new connections instead of getting
        // these back.
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-resolved"));
        return found;
    }

private slots:
    void initTestCase() {
        // QtDBus can only marshal these types once they are registered, the list as well as its
        // element.
        qDBusRegisterMetaType<WireServer>();
        qDBusRegisterMetaType<QList<WireServer>>();
    }

    void resolvConf() {
        const std::vector<std::string> upstream{"192.0.2.53", "192.0.2.54"};
        const struct {
            const char* name;
            const char* text;
            // What the callback hands back; filled even where it must not be asked, so wrongly
            // used answers would show in the result.
            std::vector<std::string> resolved;
            // First and second server, the second empty when there is just one; no value when none
            // was found.
            Servers expected;
            bool asksResolved;
        } cases[] = {
            {"comments", "# nameserver 192.0.2.8\n; nameserver 192.0.2.9\nnameserver 192.0.2.1 # router\n",
             upstream, std::pair{"192.0.2.1", ""}, false},
            {"first two of three, IPv6 with a zone",
             "search lan\n  nameserver\tfe80::1%eth0\r\nnameserver 192.0.2.2\nnameserver 192.0.2.3\n",
             upstream, std::pair{"fe80::1%eth0", "192.0.2.2"}, false},
            {"the stub alone", "nameserver 127.0.0.53\noptions edns0 trust-ad\n", upstream,
             std::pair{"192.0.2.53", "192.0.2.54"}, true},
            {"the stub alone, resolved silent", "nameserver 127.0.0.53\n", {}, std::nullopt, true},
            {"the stub beside a real server", "nameserver 127.0.0.53\nnameserver 192.0.2.7", upstream,
             std::pair{"192.0.2.7", ""}, false},
            {"no server", "search lan\nnameserver\nnameservers 192.0.2.5\n", upstream, std::nullopt, false},
            {"empty", "", upstream, std::nullopt, false},
        };
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const std::string path = directory.filePath(QStringLiteral("resolv.conf")).toStdString();
        for (const auto& c : cases) {
            QFile file(QString::fromStdString(path));
            // Truncation matters because the cases share one path: a longer earlier text would
            // leave its tail behind.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.text);
            file.close();
            int asked = 0;
            const auto config = platform::get_system_dns_config(path, [&] {
                ++asked;
                return c.resolved;
            });
            QVERIFY2(config.servers == c.expected, c.name);
            QVERIFY2(config.error == 0, c.name);
            QVERIFY2((asked == 1) == c.asksResolved, c.name);
        }
        // A missing file reports its errno, whereas the empty file above gives no servers and
        // error 0.
        const auto missing =
            platform::get_system_dns_config(path + ".missing", [] { return std::vector<std::string>{}; });
        QCOMPARE(missing.error, ENOENT);
        QVERIFY(!missing.servers);
    }

    void resolvedOnPrivateBus() {
        if (bus.address().isEmpty()) {
            QSKIP_WITHOUT_CAPABILITY("dbus-daemon is not installed");
        }
        serviceThread.start();
        const QList<WireServer> servers{wire(0, "192.0.2.100"), wire(2, "192.0.2.20"),
                                        wire(3, "192.0.2.30"),  wire(3, "fe80::1"),
                                        wire(4, "2001:db8::4"), wire(0, "192.0.2.101")};
        QCOMPARE(askResolved(servers, {{2, false}, {3, true}, {4, true}}),
                 (std::vector<std::string>{"192.0.2.30", "fe80::1%3", "2001:db8::4"}));
        // With no default-route link, the servers of link 0 are the answer.
        QCOMPARE(askResolved(servers, {}), (std::vector<std::string>{"192.0.2.100", "192.0.2.101"}));
        // A server on a link without the default route is not used even when it is the only one.
        QCOMPARE(askResolved({wire(2, "192.0.2.20")}, {}), std::vector<std::string>{});
        QCOMPARE(askResolved({}, {}), std::vector<std::string>{});
        // Only after the last query, as each one deletes its fake on this thread. A QThread must
        // have finished before it is destroyed.
        serviceThread.quit();
        serviceThread.wait();

        // Nobody owns the name: nothing, at once.
        auto client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("client"));
        QCOMPARE(platform::resolved_default_route_servers(client), std::vector<std::string>{});
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }
};

QTEST_GUILESS_MAIN(SystemDnsTest)
#include "tst_system_dns.moc"

/*
 * Checks PowerConfig, which switches the system to the performance profile and back. Most tests
 * give it a fake set of profiles and compare the final profile, the requests made and the errors
 * logged. One test runs the real D-Bus client against a small daemon on a private bus, and the
 * last one uses a connection that was never opened. The saved profile lives in the PowerConfig
 * object, so saving has to come before enabling.
 */
#include "client/pcboost/power_config.h"
#include "platform/fakes/fake_power_profiles.h"
#include "platform/power_profiles_daemon.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/private_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QThread>
#include <QtTest>

#include <mutex>

using quorvel::LogLevel;
using Texts = std::vector<std::string>;

namespace {

// Stands in for power-profiles-daemon: its "ActiveProfile" property, read and written through
// the properties interface, taking only the three profiles it knows. Answers on the service thread.
class FakeDaemon : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    // Starts from an error reply and replaces it once a Get or Set fits, so an unexpected call is
    // answered too and its caller does not wait for a timeout. The result is true even then,
    // because the reply has already been sent from here.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const auto arguments = message.arguments();
        // The size is checked before the arguments are indexed. Get carries interface and
        // property, Set a third argument with the new value wrapped in a D-Bus variant.
        const bool ours = message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
                          arguments.size() >= 2 && arguments[0].toString() == "net.hadess.PowerProfiles" &&
                          arguments[1].toString() == "ActiveProfile";
        QDBusMessage reply = message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), QStringLiteral("not here"));
        const std::lock_guard lock(mutex);
        if (ours && message.member() == QLatin1String("Get") && arguments.size() == 2) {
            reply = message.createReply(QVariant::fromValue(QDBusVariant(active)));
        } else if (ours && message.member() == QLatin1String("Set") && arguments.size() == 3) {
            const QString profile = qvariant_cast<QDBusVariant>(arguments[2]).variant().toString();
            if (QStringList{"performance", "balanced", "power-saver"}.contains(profile)) {
                active = profile;
                reply = message.createReply();
            } else {
                reply = message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                                 QStringLiteral("Invalid profile name '%1'").arg(profile));
            }
        }
        connection.send(reply);
        return true;
    }

    QString activeProfile() const {
        const std::lock_guard lock(mutex);
        return active;
    }

private:
    // Guards active, which the service thread changes while the test thread reads it through
    // activeProfile().
    mutable std::mutex mutex;
    QString active = QStringLiteral("balanced");
};

// One action of a switching sequence: "on" and "off" are the switch's; "user:P" picks P by hand,
// "lose:P" makes the daemon refuse P from then on, "gone" makes it stop answering.
void act(quorvel::PowerConfig& config, platform::FakePowerProfiles& profiles, const QString& step) {
    if (step == "on") {
        // Saving comes first: after enabling, the active profile would already be performance and
        // the user's own would be lost.
        config.save_active_plan();
        config.enable_ultimate();
    } else if (step == "off") {
        config.restore_saved_plan();
    } else if (step.startsWith("user:")) {
        // "user:" and "lose:" are both five characters long, so mid(5) leaves the profile's name.
        profiles.active = step.mid(5).toStdString();
    } else if (step.startsWith("lose:")) {
        profiles.accepted.erase(step.mid(5).toStdString());
    } else if (step == "gone") {
        profiles.answering = false;
    } else {
        // QFAIL returns from act() alone. The test is marked as failed, but the caller's loop goes
        // on with the next step.
        QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

// Lets a list of strings serve as a column of the data table; it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Texts)

class PowerConfigTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    void init() { log->clear(); }

    void switching_data() {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("active");  // at the end
        QTest::addColumn<Texts>("requested"); // the profiles the daemon was asked for
        QTest::addColumn<Texts>("errors");
        // "on" saves balanced and asks for performance, "off" asks for balanced: two requests.
        QTest::newRow("on, then off gives the saved one back")
            << "balanced" << QStringList{"on", "off"} << "balanced" << Texts{"performance", "balanced"}
            << Texts{};
        // "off" finds power-saver, which is neither the saved balanced nor performance, and sends
        // no request.
        QTest::newRow("off after the user chose another by hand changes nothing")
            << "balanced" << QStringList{"on", "user:power-saver", "off"} << "power-saver"
            << Texts{"performance"} << Texts{};
        // With nothing saved, the current power-saver is not treated as a choice to keep, and
        // balanced is requested.
        QTest::newRow("off with nothing saved selects balanced")
            << "power-saver" << QStringList{"off"} << "balanced" << Texts{"balanced"} << Texts{};
        // The second "on" overwrites the saved balanced with performance, so "off" asks for
        // performance a third time and the first profile is forgotten.
        QTest::newRow("on twice: the second save remembers performance")
            << "balanced" << QStringList{"on", "on", "off"} << "performance"
            << Texts{"performance", "performance", "performance"} << Texts{};
        // A refused request is listed among the requested ones as well. No error is expected,
        // since the fallback to balanced succeeds.
        QTest::newRow("the saved one refused: balanced instead")
            << "power-saver" << QStringList{"on", "lose:power-saver", "off"} << "balanced"
            << Texts{"performance", "power-saver", "balanced"} << Texts{};
        // The profile never left power-saver, yet "off" still requests it. The one error comes
        // from "on".
        QTest::newRow("performance refused: off still restores")
            << "power-saver" << QStringList{"lose:performance", "on", "off"} << "power-saver"
            << Texts{"performance", "power-saver"} << Texts{"[PowerConfig] Setting power plan failed"};
        // Nothing is saved, so balanced is the first and last resort; its refusal is logged and
        // power-saver stays.
        QTest::newRow("balanced refused too")
            << "power-saver" << QStringList{"lose:balanced", "off"} << "power-saver" << Texts{"balanced"}
            << Texts{"[PowerConfig] Setting scheme failed"};
        // "off" cannot read the active profile and stops there without a request, so performance
        // remains.
        QTest::newRow("the daemon gone before off")
            << "balanced" << QStringList{"on", "gone", "off"} << "performance" << Texts{"performance"}
            << Texts{"[PowerConfig] Getting active scheme failed"};
    }

    void switching() {
        QFETCH(QString, initial);
        QFETCH(QStringList, steps);
        QFETCH(QString, active);
        QFETCH(Texts, requested);
        QFETCH(Texts, errors);
        auto profiles = std::make_shared<platform::FakePowerProfiles>();
        profiles->active = initial.toStdString();
        quorvel::PowerConfig config(profiles);
        for (const auto& step : steps) {
            act(config, *profiles, step);
        }
        QCOMPARE(QString::fromStdString(profiles->active), active);
        QCOMPARE(profiles->requested, requested);
        QCOMPARE(log->texts(LogLevel::error), errors);
        // The row with the daemon gone ends on performance, which can be read only if the fake
        // answers again. The log was compared first, so this last query cannot disturb it.
        profiles->answering = true;
        QCOMPARE(config.is_ultimate_active(), active == "performance");
    }

    // The name is compared letter by letter: other case or a trailing space does not count. The
    // daemon is available with any of these names, and nothing is logged.
    void ultimateIsPerformanceExactly() {
        auto profiles = std::make_shared<platform::FakePowerProfiles>();
        quorvel::PowerConfig config(profiles);
        for (const auto& [profile, ultimate] :
             {std::pair{"performance", true}, std::pair{"Performance", false},
              std::pair{"performance ", false}, std::pair{"balanced", false}}) {
            profiles->active = profile;
            QVERIFY2(config.is_ultimate_active() == ultimate, profile);
            QVERIFY(config.is_available());
        }
        QVERIFY(log->lines().empty());
    }

    void withoutTheDaemonNothingIsAvailable() {
        auto profiles = std::make_shared<platform::FakePowerProfiles>();
        profiles->answering = false;
        quorvel::PowerConfig config(profiles);
        QVERIFY(!config.is_available());
        QCOMPARE(log->texts(LogLevel::debug),
                 Texts{"[PowerConfig] Unavailable: the power-profiles daemon does not answer"});
        QVERIFY(!config.is_ultimate_active());
        config.save_active_plan();
        config.enable_ultimate();
        config.restore_saved_plan();
        // Each error is logged once, in the order of the calls. Saving failed, so the restore has
        // nothing to give back and tries balanced, which ends in the same message as a refused
        // balanced.
        QCOMPARE(log->texts(LogLevel::error),
                 (Texts{"[PowerConfig] Getting active scheme failed", "[PowerConfig] Save power plan failed",
                        "[PowerConfig] Setting power plan failed", "[PowerConfig] Setting scheme failed"}));
    }

    // The daemon's own protocol, on a bus of the test's own.
    void daemonOnAPrivateBus() {
        // Declared first so that the bus outlives the connections and the daemon thread below.
        client_test::PrivateBus bus;
        if (bus.address().isEmpty()) {
            QSKIP_WITHOUT_CAPABILITY("dbus-daemon is not installed");
        }
        // The client's calls wait for their answer on the test thread, so the daemon has to answer
        // on another one.
        QThread serviceThread;
        serviceThread.start();
        auto service = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-daemon"));
        auto* daemon = new FakeDaemon;
        service.registerVirtualObject(QStringLiteral("/net/hadess/PowerProfiles"), daemon);
        // After registering, so the helper the bus gives it moves along.
        daemon->moveToThread(&serviceThread);
        // Runs on early returns from failed checks too. The object is unregistered before it is
        // deleted, and the deletion happens on its own thread, which needs that thread's event
        // loop; quit() therefore comes after it. The connections go last.
        const auto cleanup = qScopeGuard([&] {
            service.unregisterService(QStringLiteral("net.hadess.PowerProfiles"));
            service.unregisterObject(QStringLiteral("/net/hadess/PowerProfiles"));
            QMetaObject::invokeMethod(
                daemon, [daemon] { delete daemon; }, Qt::BlockingQueuedConnection);
            serviceThread.quit();
            serviceThread.wait();
            QDBusConnection::disconnectFromBus(QStringLiteral("client"));
            QDBusConnection::disconnectFromBus(QStringLiteral("fake-daemon"));
        });
        QVERIFY(service.registerService(QStringLiteral("net.hadess.PowerProfiles")));
        auto client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("client"));

        auto profiles = std::shared_ptr(platform::make_power_profiles_daemon(client));
        std::string error;
        QCOMPARE(profiles->active_profile(error), std::optional<std::string>("balanced"));
        QVERIFY(!profiles->set_active_profile("turbo", error));
        // The error joins the D-Bus error name and the daemon's message with a colon and a blank.
        QCOMPARE(error, std::string("org.freedesktop.DBus.Error.InvalidArgs: Invalid profile name 'turbo'"));

        quorvel::PowerConfig config(profiles);
        QVERIFY(config.is_available());
        config.save_active_plan();
        config.enable_ultimate();
        QCOMPARE(daemon->activeProfile(), QStringLiteral("performance"));
        QVERIFY(config.is_ultimate_active());
        config.restore_saved_plan();
        QCOMPARE(daemon->activeProfile(), QStringLiteral("balanced"));
        // The refused "turbo" went straight to the profiles, past PowerConfig, so it left no error
        // in the log.
        QVERIFY(log->texts(LogLevel::error).empty());

        // Only the name is given up; the connection and the object stay, so the failure comes from
        // the bus and not from the daemon.
        service.unregisterService(QStringLiteral("net.hadess.PowerProfiles"));
        QVERIFY(!profiles->active_profile(error));
        // It is not started on demand: the switch must not start system services.
        QVERIFY2(error.starts_with("org.freedesktop.DBus.Error.NameHasNoOwner: "), error.c_str());
        QVERIFY(!config.is_available());
    }

    void unconnectedBus() {
        std::string error;
        // No connection of this name was ever made, so the client has to report the failure in its
        // own words, with no D-Bus error name in front.
        const auto unconnected =
            platform::make_power_profiles_daemon(QDBusConnection(QStringLiteral("none")));
        QVERIFY(!unconnected->active_profile(error));
        QCOMPARE(error, std::string("the system bus is not connected"));
    }
};

QTEST_GUILESS_MAIN(PowerConfigTest)
#include "tst_power_config.moc"

/*
 * Tests a ProfileController against the one QuorvelApp of the process: what it reports before a
 * login, which network changes start an address lookup, and what a login or a finished lookup
 * announces. StandIns hands the controller its network changes and lookups, so a case emits and
 * finishes them by hand without real network traffic, while Announcements records the signals that
 * come out. Account and session live in the application object, which the cases share, so the
 * account is dropped before each case and a login made in one case does not carry its account into
 * the next.
 */
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/login/network_changes.h"
#include "client/login/profile_controller.h"
#include "ip_info_fake.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using client_test::FakeIpInfo;
using quorvel::Account;
using quorvel::LogLevel;
using quorvel::ProfileController;
using quorvel::QuorvelApp;
using Reachability = QNetworkInformation::Reachability;
using TransportMedium = QNetworkInformation::TransportMedium;

namespace {

// What a controller under test follows and starts: network changes the test emits and lookups
// the test finishes.
struct StandIns {
    // The object belongs to the parent the controller passes in. The QPointer only watches it and
    // turns null once it is deleted.
    QPointer<quorvel::NetworkChanges> network;
    // Lookups in the order they were started. Entries stay after their object is gone, so the size
    // counts lookups ever started and front() is the one made by the constructor.
    std::vector<QPointer<FakeIpInfo>> lookups;
    // Read when the controller asks for its network source, not when sources() is called, so a
    // case has to set it before it builds the controller.
    bool has_network_information = true;

    // Both callbacks capture this, so the StandIns object must stay in place for as long as the
    // controller may call them. The cases declare it before the controller, which makes it the
    // later of the two to be destroyed.
    ProfileController::Sources sources() {
        return {
            [this](QuorvelApp&, QObject* parent) -> quorvel::NetworkChanges* {
                if (!has_network_information) {
                    // Null stands for a system without network information; the controller then
                    // logs a warning and starts no lookup.
                    return nullptr;
                }
                network = new quorvel::NetworkChanges(parent);
                return network;
            },
            [this](QObject* parent) -> quorvel::IpInfo* {
                // The new lookup stays pending until a case calls finish() on it, so the cases
                // decide when a result arrives and whether it succeeds.
                lookups.emplace_back(new FakeIpInfo(parent));
                return lookups.back();
            },
        };
    }
};

// Every announcement of the controller, in order, with its value as text.
struct Announcements {
    // The connections capture this and have no receiver object that would end them early. The
    // recorder therefore must not be moved, and the controller must not announce anything once the
    // recorder is gone.
    explicit Announcements(ProfileController& controller) {
        const auto record = [this](const char* name) {
            // The inner lambda is generic so that one recorder fits signals with different
            // argument types. QVariant turns each value into text, for example a bool true into
            // "true".
            return [this, name](const auto& value) { seen.emplace_back(name, QVariant(value).toString()); };
        };
        QObject::connect(&controller, &ProfileController::sessionIdChanged, record("sessionId"));
        QObject::connect(&controller, &ProfileController::authTokenChanged, record("authToken"));
        QObject::connect(&controller, &ProfileController::emailChanged, record("email"));
        QObject::connect(&controller, &ProfileController::passwordChangeRequiredChanged,
                         record("passwordChangeRequired"));
        QObject::connect(&controller, &ProfileController::userIdChanged, record("userId"));
        QObject::connect(&controller, &ProfileController::affiliateIdChanged, record("affiliateId"));
        QObject::connect(&controller, &ProfileController::ipAddressChanged, record("ipAddress"));
    }

    // Keeps order and duplicates, so comparing the result with a list also catches a signal sent
    // twice or in another order.
    [[nodiscard]] QStringList names() const {
        QStringList names;
        for (const auto& [name, value] : seen) {
            names.append(name);
        }
        return names;
    }

    // Returns the first match, so a case that looks at a second round of signals has to clear seen
    // first. The fallback text keeps a signal that never came apart from one that carried an empty
    // value.
    [[nodiscard]] QString value(const QString& name) const {
        for (const auto& [seen_name, value] : seen) {
            if (seen_name == name) {
                return value;
            }
        }
        return QStringLiteral("<not announced>");
    }

    std::vector<std::pair<QString, QString>> seen;
};

// The order is part of the expectation: the lists are compared element by element.
const QStringList all_announcements{QStringLiteral("sessionId"), QStringLiteral("authToken"),
                                    QStringLiteral("email"),     QStringLiteral("passwordChangeRequired"),
                                    QStringLiteral("userId"),    QStringLiteral("affiliateId"),
                                    QStringLiteral("ipAddress")};

// Builds a new account on each call, because a successful lookup writes into the account and would
// otherwise change the data of later cases.
std::shared_ptr<Account> munich_account() {
    auto account = std::make_shared<Account>();
    account->id = 4711;
    account->email = QStringLiteral("player@example.com");
    account->affiliate_id = 12;
    account->token = QStringLiteral("token-1");
    account->ip = QStringLiteral("198.51.100.7");
    account->region = QStringLiteral("Bavaria");
    account->country_code = QStringLiteral("DE");
    account->country = QStringLiteral("Germany");
    account->city = QStringLiteral("Munich");
    account->asn = QStringLiteral("AS3320");
    account->isp = QStringLiteral("Telekom");
    return account;
}

// Each field differs from the matching one in munich_account(), so a value read afterwards tells
// which of the two sources it came from.
FakeIpInfo::Result vienna() {
    return {.ip = QStringLiteral("203.0.113.9"),
            .region = QStringLiteral("Vienna"),
            .countryCode = QStringLiteral("AT"),
            .country = QStringLiteral("Austria"),
            .city = QStringLiteral("Vienna"),
            .asn = QStringLiteral("AS8447"),
            .isp = QStringLiteral("A1")};
}

// Objects released with deleteLater() normally go only when control returns to the event loop.
// This carries out the pending deletions at once, for all receivers, so a case can check them in
// its next line.
void run_deferred_deletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The application object is this program's QApplication; each case sets its account and session.
class ProfileControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    // Dereferences without a check: the application object has to exist before any case runs,
    // which main() sees to.
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // A login as the login controller completes it.
    void log_in(std::shared_ptr<Account> account, const QString& session) {
        // The account goes in first because onLoggedIn() sets off the announcements, which read
        // it. With the calls swapped, a first login would find no account and announce nothing.
        app().setAccount(std::move(account));
        app().onLoggedIn(session);
    }

private slots:
    // A login asks the service for its statistics: a loopback port that refuses keeps it local.
    void initTestCase() { app().setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), 1}}); }
    // Qt Test calls this before each case and each data row. Emptying the log lets cases compare
    // whole lists of messages; the session of an earlier login is not reset here.
    void init() {
        log->clear();
        app().setAccount(nullptr);
    }

    void beforeLoginTheAccountPropertiesAreEmpty() {
        StandIns stand_ins;
        ProfileController controller(stand_ins.sources());
        // Without an account this property is the text "0", not an empty string like its
        // neighbours.
        QCOMPARE(controller.affiliateId(), QStringLiteral("0"));
        QVERIFY(controller.userId().isEmpty());
        QVERIFY(controller.email().isEmpty());
        QVERIFY(controller.authToken().isEmpty());
        QVERIFY(controller.ipAddress().isEmpty());
        QVERIFY(controller.country().isEmpty());
        QVERIFY(!controller.passwordChangeRequired());
        // Compared with the application's value, not with an empty string, since an earlier case
        // may have left a session behind.
        QCOMPARE(controller.sessionId(), app().sessionId());
        // The location is looked up once at once.
        QCOMPARE(stand_ins.lookups.size(), std::size_t(1));
    }

    void withoutNetworkInformationNothingIsLookedUp() {
        StandIns stand_ins;
        stand_ins.has_network_information = false;
        ProfileController controller(stand_ins.sources());
        QVERIFY(stand_ins.lookups.empty());
        // Compares the whole list, so a second warning would fail the case just as a missing one
        // would.
        QCOMPARE(log->texts(LogLevel::warning),
                 std::vector<std::string>{"[ProfileController] QNetworkInformation instance is null"});
    }

    void theEngineMadeControllerFollowsTheApplicationsNetworkInformation() {
        // Linux needs NetworkManager for a backend; without one this is the path taken.
        const bool has_backend = app().networkInformation() != nullptr;
        // Drops anything logged while asking for the backend, so the warnings read below date from
        // the construction of the controller.
        log->clear();
        ProfileController controller;
        const auto warnings = log->texts(LogLevel::warning);
        const bool warned =
            std::find(warnings.begin(), warnings.end(),
                      "[ProfileController] QNetworkInformation instance is null") != warnings.end();
        // Checks both directions: a backend with a warning fails, and so does no backend without
        // one. The case thus holds on machines of either kind.
        QCOMPARE(warned, !has_backend);
        QCOMPARE(controller.affiliateId(), QStringLiteral("0"));
    }

    // One row for each Reachability value. Local and Site mean some network but no internet, and
    // they count as offline here.
    void onlyComingOnlineStartsALookup_data() {
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<int>("lookups");
        QTest::newRow("unknown") << Reachability::Unknown << 0;
        QTest::newRow("disconnected") << Reachability::Disconnected << 0;
        QTest::newRow("local") << Reachability::Local << 0;
        QTest::newRow("site") << Reachability::Site << 0;
        QTest::newRow("online") << Reachability::Online << 1;
    }

    void onlyComingOnlineStartsALookup() {
        QFETCH(Reachability, reachability);
        QFETCH(int, lookups);
        StandIns stand_ins;
        ProfileController controller(stand_ins.sources());
        // The constructor has already started one lookup. Subtracting it leaves those the signal
        // caused: for "online" the size goes from 1 to 2, which gives 1.
        const std::size_t at_start = stand_ins.lookups.size();
        emit stand_ins.network->reachabilityChanged(reachability);
        QCOMPARE(stand_ins.lookups.size() - at_start, std::size_t(lookups));
    }

    void aTransportMediumChangeStartsALookupEvenOffline() {
        StandIns stand_ins;
        ProfileController controller(stand_ins.sources());
        emit stand_ins.network->reachabilityChanged(Reachability::Disconnected);
        // Taken after the disconnect, so the count covers only the two medium changes that follow.
        const std::size_t at_start = stand_ins.lookups.size();
        emit stand_ins.network->transportMediumChanged(TransportMedium::Cellular);
        // Even a change to Unknown counts: two signals give two lookups, neither filtered nor
        // merged.
        emit stand_ins.network->transportMediumChanged(TransportMedium::Unknown);
        QCOMPARE(stand_ins.lookups.size() - at_start, std::size_t(2));
    }

    // Two reasons for a result to be dropped: the lookup failed although an account was there, or
    // it succeeded with no account to write to.
    void lookupsThatChangeNothing_data() {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("success");
        QTest::newRow("failed") << true << false;
        QTest::newRow("succeeded before any login") << false << true;
    }

    void lookupsThatChangeNothing() {
        QFETCH(bool, loggedIn);
        QFETCH(bool, success);
        const auto account = munich_account();
        if (loggedIn) {
            // Logs in before the controller and the recorder exist, so the login's own
            // announcements cannot end up in the recorded list.
            log_in(account, QStringLiteral("session-1"));
        }
        StandIns stand_ins;
        ProfileController controller(stand_ins.sources());
        Announcements announcements(controller);
        // A second weak pointer to the pending lookup, used at the end to see that the object was
        // really deleted.
        QPointer<FakeIpInfo> lookup = stand_ins.lookups.front();

        // Both rows pass the same filled result, so even a failed lookup brings data that must not
        // reach the account.
        lookup->finish(success, vienna());
        QVERIFY(announcements.seen.empty());
        QCOMPARE(account->ip, QStringLiteral("198.51.100.7"));
        QCOMPARE(account->country_code, QStringLiteral("DE"));
        QCOMPARE(controller.ipAddress(), loggedIn ? QStringLiteral("198.51.100.7") : QString());
        // The finished lookup is released either way.
        run_deferred_deletions();
        QVERIFY(lookup.isNull());
    }

    void aSuccessfulLookupIsAnnouncedWhileTheConstantPropertiesStay() {
        log_in(munich_account(), QStringLiteral("session-1"));
        StandIns stand_ins;
        ProfileController controller(stand_ins.sources());
        QQmlEngine engine;
        // QML gets a pointer to this local controller. The engine is declared after it and so is
        // destroyed first, which keeps the pointer valid for the engine's whole life.
        qmlRegisterSingletonInstance("ProfileTest", 1, 0, "Profile", &controller);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import ProfileTest 1.0
            QtObject {
                property string country: Profile.country
                property string countryName: Profile.countryName
                property string provider: Profile.internetProvider
                property string ip: Profile.ipAddress
            })",
                          QUrl(QStringLiteral("qrc:/profile.qml")));
        // The caller owns what create() returns, and it is null when the QML text does not
        // compile; the next check then prints the reason.
        std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view != nullptr, qPrintable(component.errorString()));
        QCOMPARE(view->property("country").toString(), QStringLiteral("DE"));
        // Attached only now, so the list holds nothing but what the lookup causes.
        Announcements announcements(controller);

        stand_ins.lookups.front()->finish(true, vienna());

        // A new location announces all seven properties, including those whose value stayed the
        // same, such as the user id and the session.
        QCOMPARE(announcements.names(), all_announcements);
        QCOMPARE(announcements.value(QStringLiteral("ipAddress")), QStringLiteral("203.0.113.9"));
        QCOMPARE(announcements.value(QStringLiteral("userId")), QStringLiteral("4711"));
        QCOMPARE(announcements.value(QStringLiteral("sessionId")), QStringLiteral("session-1"));
        QCOMPARE(view->property("ip").toString(), QStringLiteral("203.0.113.9"));
        // Bound once: the new location does not reach these bindings, though the account has it.
        QCOMPARE(view->property("country").toString(), QStringLiteral("DE"));
        QCOMPARE(view->property("countryName").toString(), QStringLiteral("Germany"));
        QCOMPARE(view->property("provider").toString(), QStringLiteral("Telekom"));
        QCOMPARE(controller.country(), QStringLiteral("AT"));
        QCOMPARE(app().account()->region, QStringLiteral("Vienna"));
        const auto debug = log->texts(LogLevel::debug);
        // Searches for the line instead of comparing the whole list, so other debug output does
        // not matter here.
        QVERIFY(std::find(debug.begin(), debug.end(), "[Profile] Update account info") != debug.end());
    }

    void eachLoginReplacesTheAccountAndIsAnnounced() {
        StandIns stand_ins;
        ProfileController controller(stand_ins.sources());
        Announcements announcements(controller);

        // A login that left no account announces nothing.
        app().onLoggedIn(QStringLiteral("session-0"));
        // The session alone is not enough: init() left the account null, and the controller stays
        // silent without one.
        QVERIFY(announcements.seen.empty());

        log_in(munich_account(), QStringLiteral("session-1"));
        QCOMPARE(announcements.names(), all_announcements);
        QCOMPARE(controller.email(), QStringLiteral("player@example.com"));

        // Leaves address and affiliate id unset, so the checks below also show that nothing of the
        // first account remains: they expect an empty address and "0", not 12.
        auto second = std::make_shared<Account>();
        second->id = 815;
        second->email = QStringLiteral("second@example.com");
        second->password_change_required = true;
        second->token = QStringLiteral("token-2");
        // Needed because value() returns the first match; without it the session would still read
        // "session-1".
        announcements.seen.clear();
        // Passes a copy of the shared pointer and keeps its own, through which the last check
        // reads the account.
        log_in(second, QStringLiteral("session-2"));
        QCOMPARE(announcements.names(), all_announcements);
        QCOMPARE(announcements.value(QStringLiteral("sessionId")), QStringLiteral("session-2"));
        QCOMPARE(announcements.value(QStringLiteral("authToken")), QStringLiteral("token-2"));
        QCOMPARE(announcements.value(QStringLiteral("email")), QStringLiteral("second@example.com"));
        QCOMPARE(announcements.value(QStringLiteral("passwordChangeRequired")), QStringLiteral("true"));
        QCOMPARE(announcements.value(QStringLiteral("userId")), QStringLiteral("815"));
        QCOMPARE(announcements.value(QStringLiteral("affiliateId")), QStringLiteral("0"));
        QCOMPARE(announcements.value(QStringLiteral("ipAddress")), QString());

        // A lookup now updates the second account, not the first.
        stand_ins.lookups.front()->finish(true, vienna());
        // This lookup was started by the constructor, before either login. The account to update
        // is therefore chosen when the result arrives, not when the lookup starts.
        QCOMPARE(second->ip, QStringLiteral("203.0.113.9"));
    }
};

// Written out instead of QTEST_MAIN, which would create a plain Qt application, while app() needs
// a QuorvelApp instance.
int main(int argc, char** argv) {
    return client_test::exec_in_application<ProfileControllerTest>(argc, argv, {});
}

#include "tst_profile_controller.moc"

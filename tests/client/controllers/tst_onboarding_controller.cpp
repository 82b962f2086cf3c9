/*
 * Checks the onboarding flags of a controller: their defaults, how they are saved, which signals
 * and analytics events the setters cause, and what the resets touch. Four of the flags share one
 * JSON text in the settings database, and compare_stored_flags() looks at those; the other two are
 * checked one by one, because one is stored apart from the text and the other lasts for a single
 * run. The fixture can close and reopen its database, so a restart is played by a new controller
 * that reads back what is on disk.
 */
#include "client/controllers/onboarding_controller.h"
#include "client/storage/disk_storage.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using quorvel::OnBoardingController;

namespace {

// A controller over a settings database of its own, with the analytics events it sent.
struct OnboardingControllerFixture {
    OnboardingControllerFixture() {
        QVERIFY(dir.isValid());
        open();
    }

    // Serves both the first opening and a restart. The controller goes first, since it holds a
    // plain pointer to the storage that is replaced next.
    void open() {
        controller.reset();
        // The new object is built before the old one is destroyed, but the database is opened only
        // in the call to open() below, when the old storage is gone.
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        QVERIFY2(storage->open(QDir(dir.path()), error), qPrintable(error));
    }

    // A controller as the views get it at start, over what is stored now.
    OnBoardingController& start(bool logged_in = true) {
        // Replaces an earlier controller, so references to that one end here. The callback holds
        // this, so the fixture must stay alive as long as the controller.
        controller =
            std::make_unique<OnBoardingController>(storage.get(), [this, logged_in](const QByteArray& event) {
                if (logged_in) {
                    events.push_back(event);
                }
                // Tells the controller whether the event was taken; without a login it is neither
                // recorded nor accepted.
                return logged_in;
            });
        return *controller;
    }

    // Another start of the program.
    OnBoardingController& restart() {
        // Reads everything anew from disk and logs in, whatever start() was given before.
        // References from start() are no longer valid after this.
        open();
        return start();
    }

    // Counts the rows directly, to tell a missing row from a stored empty text. A failed query
    // gives -1, which cannot be mistaken for the 0 that some tests expect.
    [[nodiscard]] int stored_rows() {
        // Kept in a local variable declared before the query, so the connection outlives the query
        // that runs on it.
        auto connection = storage->connection();
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM state__text WHERE name='on_boarding'")) ||
            !query.next()) {
            return -1;
        }
        return query.value(0).toInt();
    }

    // An unset value reads as an empty string here; get().isValid() or stored_rows() tells the two
    // apart.
    [[nodiscard]] QString stored_text() const { return storage->state.on_boarding.get().toString(); }

    // Members are destroyed in reverse order: the controller before the storage it points to, and
    // the storage before the directory with its database file.
    QTemporaryDir dir;
    std::unique_ptr<quorvel::DiskStorage> storage;
    std::unique_ptr<OnBoardingController> controller;
    // Not cleared by a restart, so events of several runs add up.
    std::vector<QByteArray> events;
};

// Expected values in the order of the braced lists in the tests: {4, true, false, false} means
// step 4, in progress, not completed, and firstOnboardingCarouselUsage() false.
struct Defaults {
    int step;
    bool in_progress;
    bool completed;
    bool carousel;
};

// A mismatch marks the test as failed and leaves this helper, but the calling test runs on.
void compare_stored_flags(const OnBoardingController& controller, const Defaults& expected) {
    QCOMPARE(controller.step(), expected.step);
    QCOMPARE(controller.isOnboardingInProgress(), expected.in_progress);
    QCOMPARE(controller.isOnboardingCompleted(), expected.completed);
    QCOMPARE(controller.firstOnboardingCarouselUsage(), expected.carousel);
}

// The carousel flag starts as true, so a reset or an unreadable text has to bring back true here
// and not just a zeroed value.
constexpr Defaults defaults{0, false, false, true};

} // namespace

class OnBoardingControllerTest : public QObject {
    Q_OBJECT

private slots:
    void aFreshDatabaseGivesTheDefaults() {
        OnboardingControllerFixture fixture;
        const auto& controller = fixture.start();
        compare_stored_flags(controller, defaults);
        QCOMPARE(controller.skipShowOnboardingCarousel(), false);
        QCOMPARE(controller.diagnosticsOnboardingShown(), false);
        // Reading the defaults stores nothing: after all the getters the setting is still unset.
        QVERIFY(!fixture.storage->state.on_boarding.get().isValid());
    }

    void storedFlagsSurviveARestart() {
        OnboardingControllerFixture fixture;
        auto& controller = fixture.start();
        controller.setStep(4);
        controller.setIsOnboardingInProgress(true);
        controller.setfirstOnboardingCarouselUsage(false);
        controller.setSkipShowOnboardingCarousel(true);
        controller.setDiagnosticsOnboardingShown(true);
        // Only keys that were set appear, in alphabetical order; the completed flag was not
        // touched, so its key is absent. The skip flag is not in this text either, yet it survives
        // the restart below, so it is stored elsewhere.
        QCOMPARE(
            fixture.stored_text(),
            QStringLiteral(R"({"firstOnboardingCarouselUsage":false,"onboardingInProgress":true,"step":4})"));

        const auto& again = fixture.restart();
        compare_stored_flags(again, {4, true, false, false});
        QCOMPARE(again.skipShowOnboardingCarousel(), true);
        // Counts for one run only.
        QCOMPARE(again.diagnosticsOnboardingShown(), false);
    }

    void storedTextThatIsNoObjectReadsAsEmpty_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("array") << QStringLiteral("[]");
        QTest::newRow("number") << QStringLiteral("7");
        QTest::newRow("broken") << QStringLiteral(R"({"step":)");
        // This text is a valid object, but no value has the right type. Nothing is converted: "3"
        // does not become step 3, 1 does not become true, and null leaves the carousel flag at its
        // default of true.
        QTest::newRow("wrong types") << QStringLiteral(
            R"({"step":"3","onboardingInProgress":1,"onboardingCompleted":"true","firstOnboardingCarouselUsage":null})");
    }
    void storedTextThatIsNoObjectReadsAsEmpty() {
        QFETCH(QString, text);
        OnboardingControllerFixture fixture;
        // Stored before the controller exists, as if an earlier run had left it.
        fixture.storage->state.on_boarding.set(text);
        auto& controller = fixture.start();
        compare_stored_flags(controller, defaults);
        // The next write replaces the text.
        controller.setStep(2);
        // Only a restart shows that the new text reached the database and can be read again, and
        // not just the copy in memory.
        const auto& again = fixture.restart();
        QCOMPARE(again.step(), 2);
    }

    void completingSendsOneEventPerFalseToTrue() {
        OnboardingControllerFixture fixture;
        auto& controller = fixture.start();
        QSignalSpy changed(&controller, &OnBoardingController::isOnboardingCompletedChanged);

        // The second call changes no value, yet it emits the signal again; only the event is held
        // back. Hence one event but two signals.
        controller.setIsOnboardingCompleted(true);
        controller.setIsOnboardingCompleted(true);
        QCOMPARE(fixture.events, std::vector<QByteArray>{"onboarding_completed"});
        QCOMPARE(changed.count(), 2);

        // Going back to false sends no event, but the next change to true counts as a new
        // completion. In all, four setter calls give four signals and two events.
        controller.setIsOnboardingCompleted(false);
        QCOMPARE(fixture.events.size(), std::size_t{1});
        controller.setIsOnboardingCompleted(true);
        QCOMPARE(fixture.events.size(), std::size_t{2});
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.last().at(0).toBool(), true);
        QCOMPARE(fixture.restart().isOnboardingCompleted(), true);
    }

    void completingWithoutALoginStillStoresTheFlag() {
        OnboardingControllerFixture fixture;
        // The callback returns false in this run, and the flag is stored all the same: saving does
        // not depend on the event being sent.
        auto& controller = fixture.start(false);
        controller.setIsOnboardingCompleted(true);
        QVERIFY(fixture.events.empty());
        QCOMPARE(fixture.restart().isOnboardingCompleted(), true);
    }

    void theSameStepTwiceIsStoredAndAnnouncedTwice() {
        OnboardingControllerFixture fixture;
        auto& controller = fixture.start();
        QSignalSpy changed(&controller, &OnBoardingController::stepChanged);
        controller.setStep(3);
        // Changes the stored text without the controller knowing. If setStep(3) skipped equal
        // values, the text would stay {} and the last check would fail.
        fixture.storage->state.on_boarding.set(QStringLiteral("{}"));
        controller.setStep(3);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 3);
        // The second write stored again what the first one had.
        QCOMPARE(fixture.stored_text(), QStringLiteral(R"({"step":3})"));
    }

    void resetStepActsOnlyAwayFromZero() {
        OnboardingControllerFixture fixture;
        auto& controller = fixture.start();
        QSignalSpy changed(&controller, &OnBoardingController::stepChanged);
        // The step is already 0, so there is no signal and no write, and the database still has no
        // row for the text.
        controller.resetStep();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture.stored_rows(), 0);

        controller.setStep(3);
        // From step 3 the reset acts like setStep(0): a second signal, and a text with an explicit
        // 0. The row stays, unlike after reset().
        controller.resetStep();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toInt(), 0);
        QCOMPARE(fixture.stored_text(), QStringLiteral(R"({"step":0})"));
    }

    // Each reset writes its default through the property, so the setter's signal and saving run,
    // and only when the value differs.
    void resetOperationsWriteDefaultsThatDiffer_data() {
        QTest::addColumn<QByteArray>("property");
        // The opposite of the default in each row, so the write is a real change and the reset
        // after it has something to undo.
        QTest::addColumn<QVariant>("changed_value");
        QTest::addColumn<QVariant>("default_value");
        QTest::newRow("in progress") << QByteArray("isOnboardingInProgress") << QVariant(true)
                                     << QVariant(false);
        QTest::newRow("completed") << QByteArray("isOnboardingCompleted") << QVariant(true)
                                   << QVariant(false);
        QTest::newRow("carousel") << QByteArray("firstOnboardingCarouselUsage") << QVariant(false)
                                  << QVariant(true);
        QTest::newRow("skip") << QByteArray("skipShowOnboardingCarousel") << QVariant(true)
                              << QVariant(false);
        QTest::newRow("shown") << QByteArray("diagnosticsOnboardingShown") << QVariant(true)
                               << QVariant(false);
    }
    void resetOperationsWriteDefaultsThatDiffer() {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, changed_value);
        QFETCH(QVariant, default_value);
        OnboardingControllerFixture fixture;
        auto& controller = fixture.start();
        const QMetaObject* meta = controller.metaObject();
        // An unknown name gives the index -1 and with it an invalid property, which the next line
        // catches. isResettable() asks for a RESET function in the property's declaration.
        const QMetaProperty found = meta->property(meta->indexOfProperty(property.constData()));
        QVERIFY(found.isValid() && found.isResettable());
        // The notify signal comes from the property itself, so the same body serves all the data
        // rows.
        QSignalSpy changed(&controller, found.notifySignal());

        // The call succeeds because a reset function exists; the missing signal shows that a value
        // already at its default is not written.
        QVERIFY(found.reset(&controller));
        QCOMPARE(changed.count(), 0);

        // One signal from this write and one from the reset make two, and the last one carries the
        // default.
        QVERIFY(found.write(&controller, changed_value));
        QVERIFY(found.reset(&controller));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0), default_value);
        QCOMPARE(found.read(&controller), default_value);
    }

    void resetForgetsTheTutorialButNotTheAnalyzerFlags() {
        OnboardingControllerFixture fixture;
        auto& controller = fixture.start();
        // All six flags are moved away from their defaults, so that whatever reset() leaves alone
        // can be seen afterwards.
        controller.setStep(5);
        controller.setIsOnboardingInProgress(true);
        controller.setIsOnboardingCompleted(true);
        controller.setfirstOnboardingCarouselUsage(false);
        controller.setSkipShowOnboardingCarousel(true);
        controller.setDiagnosticsOnboardingShown(true);
        // Completing has just sent an event; without clearing it, the check for no events after
        // reset() would fail.
        fixture.events.clear();

        std::vector<QByteArray> order;
        // Turns a name into a slot that appends it to order. The name is captured by value, since
        // the parameter is gone by the time a signal fires.
        const auto record = [&order](const char* name) {
            return [&order, name] { order.emplace_back(name); };
        };
        connect(&controller, &OnBoardingController::stepChanged, this, record("step"));
        connect(&controller, &OnBoardingController::isOnboardingInProgressChanged, this, record("progress"));
        connect(&controller, &OnBoardingController::isOnboardingCompletedChanged, this, record("completed"));
        connect(&controller, &OnBoardingController::firstOnboardingCarouselUsageChanged, this,
                record("carousel"));
        connect(&controller, &OnBoardingController::skipShowOnboardingCarouselChanged, this, record("skip"));
        connect(&controller, &OnBoardingController::diagnosticsOnboardingShownChanged, this, record("shown"));
        QSignalSpy carousel(&controller, &OnBoardingController::firstOnboardingCarouselUsageChanged);

        controller.reset();
        // The sequence of the signals is checked as well as their set. "skip" and "shown" must not
        // occur, as reset() leaves these two flags as they are.
        QCOMPARE(order, (std::vector<QByteArray>{"step", "progress", "completed", "carousel"}));
        QCOMPARE(carousel.last().at(0).toBool(), true);
        compare_stored_flags(controller, defaults);
        QCOMPARE(controller.skipShowOnboardingCarousel(), true);
        QCOMPARE(controller.diagnosticsOnboardingShown(), true);
        // The row is removed and not filled with defaults; resetStep() in contrast leaves a text
        // with step 0.
        QCOMPARE(fixture.stored_rows(), 0);
        QVERIFY(fixture.events.empty());

        // No old value may come back from disk, and the row count after it shows that starting up
        // does not write one.
        compare_stored_flags(fixture.restart(), defaults);
        QCOMPARE(fixture.stored_rows(), 0);
    }

    void withoutADatabaseTheFlagsLiveInMemory() {
        // No storage and an empty callback: setters and reset() must do without both. Setting the
        // completed flag also passes the point where an event would otherwise be sent.
        OnBoardingController controller(nullptr, {});
        compare_stored_flags(controller, defaults);
        controller.setStep(2);
        controller.setIsOnboardingCompleted(true);
        QCOMPARE(controller.step(), 2);
        QCOMPARE(controller.isOnboardingCompleted(), true);
        controller.reset();
        compare_stored_flags(controller, defaults);
    }
};

// Needs no window system: a QCoreApplication is enough for these tests.
QTEST_GUILESS_MAIN(OnBoardingControllerTest)
#include "tst_onboarding_controller.moc"

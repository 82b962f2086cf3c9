/*
 * Tests the controller that stands between the settings page and the shaper engine: switches,
 * limits, speed tests and the list of excepted programs. Page supplies the surroundings through a
 * host of callbacks, and Transcript records the controller's signals as text, so one comparison
 * checks their values and their order together. Settings are stored first, and page.rig.load()
 * creates an engine from them; it can come before or after the controller, and some tests load a
 * second time. Most speed tests are a fake that moves on command, while the last test runs the
 * real one against a local service.
 */
#include "client/diagnostics/speedtest.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/shaper/traffic_shaper_filter_model.h"
#include "client/shaper/traffic_shaper_model.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"
#include "tests/client/diagnostics/speedtest_support.h"
#include "tests/client/services/https_double.h"
#include "tests/client/shaper/model_rig.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTranslator>
#include <QtTest>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::DivertDriver;
using quorvel::Speedtest;
using quorvel::TrafficShaperController;
using State = quorvel::Speedtest::State;
using namespace shaper_test;

namespace {

// A language whose every text of the shaper and the platform reads «text», its values kept.
class MarkingTranslator : public QTranslator {
public:
    // Qt sends no language change event for a translator that calls itself empty, and one without
    // a loaded file does so by default. Without this override installing the translator would tell
    // the controller nothing.
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* context, const char* source, const char* = nullptr,
                                    int = -1) const override {
        const QByteArray name(context);
        if (name != "platform" && name != "quorvel::TrafficShaper") {
            return {};
        }
        // The marks make each translated piece visible. A text put together from several
        // translated pieces shows nested marks, which proves that each piece was looked up on its
        // own.
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
};

// A speed test that moves only when the test moves it.
class FakeSpeedtest : public Speedtest {
public:
    explicit FakeSpeedtest(QObject* parent) : Speedtest(true, true, false, parent) {}

    // These small methods each produce one event the controller listens to, without any network.
    // The order of the events is left to the test.
    void step(State state) { setState(state); }
    void live(float mbps) { emit currentMbpsChanged(mbps); }
    void configure(const QString& isp, const QString& ip) {
        quorvel::SpeedtestConfig config;
        config.isp = isp;
        config.ip = ip;
        emit configRetrieved(config);
    }
    // The result is filled in before stop(), because stopping is what makes the controller fetch
    // it. The other way round it would read the old numbers.
    void complete(float download, float upload) {
        outcome.downloadSpeed = download;
        outcome.uploadSpeed = upload;
        stop();
    }
    // Reports the error and does nothing else: it neither stops the test nor changes its state.
    // What the transcript shows afterwards is therefore the controller's own reaction.
    void fail(const QString& text) { emit errorOccurred(text); }
    // Hands out a pointer to a member, so the result is valid only as long as the fake itself and
    // must not be deleted by the receiver.
    Result* result() override { return &outcome; }

    bool started = false;
    Speedtest::Result outcome;

protected:
    void onStart() override { started = true; }
    void onStop() override {}
};

// The controller's surroundings: the engine rig, the capture driver choice, a clock and the
// speed tests it makes. The interface probe goes to a closed port on loopback unless a test
// points it elsewhere.
struct Page {
    // Listening without a port number makes the system pick a free one. The server is closed again
    // at the end of this constructor, which leaves a port where a connection is refused at once
    // instead of running into a timeout.
    Page() {
        rig.rig.store->traffic_shaper.speedtest_probe_host.set(QStringLiteral("127.0.0.3"));
        QTcpServer closed;
        closed.listen(QHostAddress(QStringLiteral("127.0.0.3")));
        probePort = closed.serverPort();
    }

    // The callbacks hold a pointer to this Page, so it has to outlive the controller and stay
    // where it is. Driver, Dr.Web flag and clock are read at each call and may change later;
    // probePort is copied here and must be set before host() is called.
    quorvel::TrafficShaperHost host() {
        auto host = rig.host();
        host.divertDriver = [this] { return driver; };
        host.drwebDetected = [this] { return drweb; };
        host.onDivertDriverChanged = [this](QObject* context, std::function<void()> handler) {
            driverHandlers.emplace_back(context, std::move(handler));
        };
        // The new test belongs to the parent the controller passes in. The page keeps a guarded
        // pointer, which turns null once the object is deleted, and the tests use that to see when
        // the controller lets go of it.
        host.makeSpeedtest = [this](QObject* parent) -> Speedtest* {
            if (makeReal) {
                return makeReal(parent);
            }
            auto* made = new FakeSpeedtest(parent);
            test = made;
            return made;
        };
        host.probePort = probePort;
        host.now = [this] { return clock; };
        return host;
    }
    // The value changes before the handlers run, because they ask the host for the current driver.
    // Handlers whose context object has been deleted are skipped.
    void changeDriver(DivertDriver value) {
        driver = value;
        for (const auto& [context, handler] : driverHandlers) {
            if (context) {
                handler();
            }
        }
    }
    [[nodiscard]] qulonglong stored(const quorvel::Setting& setting) const {
        return setting.get().toULongLong();
    }
    quorvel::TrafficShaperSettings& settings() { return rig.rig.store->traffic_shaper; }

    ModelRig rig;
    // An empty value stands for no capture driver at all, a case apart from both known drivers.
    std::optional<DivertDriver> driver = DivertDriver::flow_filter;
    bool drweb = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> driverHandlers;
    QPointer<FakeSpeedtest> test;
    std::function<Speedtest*(QObject*)> makeReal;
    std::uint16_t probePort = 0;
    // A fixed start makes time stamps predictable: the first limits that are set carry 1700000000.
    std::chrono::system_clock::time_point clock{1'700'000'000s};
};

// Every signal of the controller that a view follows, in order, as "<signal> <value>".
struct Transcript {
    // The connected lambdas keep a pointer to this object, so a Transcript must not be copied or
    // moved. Signals sent before it is created are not in it, which tests use to leave out the
    // start of a run.
    explicit Transcript(TrafficShaperController& controller) {
        using C = TrafficShaperController;
        // Builds a slot that remembers the signal's name and takes any numeric value.
        // std::to_string writes booleans as 1 or 0 and floats with six decimals, hence "running 1"
        // and "download 90.000000" in the expected texts.
        const auto number = [this](const char* name) {
            return [this, name](auto value) {
                lines.push_back(QString::fromLatin1(name) + u' ' +
                                QString::fromStdString(std::to_string(value)));
            };
        };
        const auto text = [this](const char* name) {
            return [this, name](const QString& value) {
                lines.push_back(QString::fromLatin1(name) + u' ' + value);
            };
        };
        QObject::connect(&controller, &C::enabledChanged, number("enabled"));
        QObject::connect(&controller, &C::downloadBandwidthChanged, number("downloadBandwidth"));
        QObject::connect(&controller, &C::uploadBandwidthChanged, number("uploadBandwidth"));
        QObject::connect(&controller, &C::downloadLimitChanged, number("downloadLimit"));
        QObject::connect(&controller, &C::uploadLimitChanged, number("uploadLimit"));
        QObject::connect(&controller, &C::limitsSetTimestampChanged, number("stamp"));
        QObject::connect(&controller, &C::limitsFromSpeedtestChanged, number("fromSpeedtest"));
        QObject::connect(&controller, &C::speedtestStateChanged, [this](State state) {
            lines.push_back(QStringLiteral("state %1").arg(static_cast<int>(state)));
        });
        QObject::connect(&controller, &C::speedtestDownloadSpeedChanged, number("download"));
        QObject::connect(&controller, &C::speedtestUploadSpeedChanged, number("upload"));
        QObject::connect(&controller, &C::speedtestIspChanged, text("isp"));
        QObject::connect(&controller, &C::speedtestPublicIpChanged, text("ip"));
        QObject::connect(&controller, &C::speedtestInterfaceChanged, text("interface"));
        QObject::connect(&controller, &C::speedtestRunningChanged, number("running"));
        QObject::connect(&controller, &C::speedtestFinished, number("finished"));
        QObject::connect(&controller, &C::speedtestError, text("error"));
        QObject::connect(&controller, &C::hasDrWebConflictChanged, number("drweb"));
        QObject::connect(&controller, &C::newFeatureAvailableChanged, number("newFeature"));
    }
    // Empties the list while reading it, so each comparison covers just the signals since the
    // previous one. An empty string therefore means that nothing was signalled in between.
    QString take() { return std::exchange(lines, {}).join(QStringLiteral("; ")); }

    QStringList lines;
};

QString joined(const QStringList& lines) {
    return lines.join(QStringLiteral("; "));
}

// Program files of the test's own, as the file dialog names them.
struct Programs {
    // The directory and the files in it are deleted together with this object.
    QTemporaryDir dir;

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // An empty file is enough, since the controller is tested on whether the file exists, not on
    // what it holds. Without this call path() merely names a file that is not there.
    QString make(const QString& name) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        return path(name);
    }
    // The name is left empty, so the name a test later finds in the list must have been derived
    // from the path.
    static QVariantMap entry(const QString& path_text) {
        return {{"name", QString()}, {"type", "Application"}, {"path", path_text}};
    }
    static QVariantMap fileEntry(const QString& local) {
        return entry(QUrl::fromLocalFile(local).toString());
    }
};

QStringList listed_paths(const TrafficShaperController& controller) {
    QStringList paths;
    for (const auto& record : controller.exceptions()) {
        paths.append(record.toMap().value(QStringLiteral("path")).toString());
    }
    return paths;
}

} // namespace

class TrafficShaperControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    // Lives as long as the test rows that name its files.
    Programs programs;

private slots:
    void init() { log->clear(); }
    // Runs after each data row too, while the log still holds the lines of that row.
    void cleanup() { client_test::show_log_if_failed(*log, 40); }

    // The limit is 85 % of the bandwidth, rounded down, provided that this is at least 1000;
    // otherwise the bandwidth is used as it is. So 1177 gives 1000.45 and becomes 1000, while 1176
    // would give 999.6 and stays 1176. The row 123457 gives 104938.45 and shows the rounding.
    void deriveLimitsKeepsAMarginAboveOneMegabit_data() {
        QTest::addColumn<qulonglong>("bandwidth");
        QTest::addColumn<qulonglong>("limit");
        QTest::newRow("100000") << 100000ULL << 85000ULL;
        QTest::newRow("20000") << 20000ULL << 17000ULL;
        QTest::newRow("1100 stays") << 1100ULL << 1100ULL;
        QTest::newRow("500 stays") << 500ULL << 500ULL;
        QTest::newRow("1177") << 1177ULL << 1000ULL;
        QTest::newRow("1176 stays") << 1176ULL << 1176ULL;
        QTest::newRow("123457") << 123457ULL << 104938ULL;
        QTest::newRow("0") << 0ULL << 0ULL;
    }
    void deriveLimitsKeepsAMarginAboveOneMegabit() {
        QFETCH(qulonglong, bandwidth);
        QFETCH(qulonglong, limit);
        // deriveLimits changes its arguments in place. Both start from the same number, so a rule
        // applied to one direction alone would show.
        std::uint64_t download = bandwidth;
        std::uint64_t upload = bandwidth;
        TrafficShaperController::deriveLimits(download, upload);
        QCOMPARE(download, limit);
        QCOMPARE(upload, limit);
    }

    // The controller can exist before an engine does. Until then the switches do nothing, limits
    // are refused, and values already in the store are not shown; they appear when the engine is
    // loaded.
    void beforeAnEngineTheSwitchesAreSilentAndTheLimitsRefused() {
        Page page;
        page.settings().limits_tstamp.set(QVariant::fromValue<qlonglong>(1'600'000'000));
        page.settings().dl_bandwidth.set(QVariant::fromValue<qulonglong>(50000));
        page.settings().downstream_limit.set(QVariant::fromValue<qulonglong>(42500ULL * 128));
        TrafficShaperController controller(page.host());
        Transcript transcript(controller);
        QVERIFY(!controller.enabled());
        controller.setEnabled(true);
        controller.setThrottleOnSlow(true);
        QVERIFY(!controller.setLimitsFromSpeedtestResult());
        QCOMPARE(transcript.take(), QString());
        // The bandwidths are on record already when the limits find no engine.
        QVERIFY(!controller.setLimitsFromBandwidth(10000, 1000));
        QVERIFY(!controller.setLimitsManually(5000, 1000));
        QCOMPARE(controller.downloadLimit(), 0ULL);
        // The stored stamp of 1600000000 is not visible yet: the controller takes it over at the
        // load and not when it is constructed.
        QCOMPARE(controller.limitsSetTimestamp(), 0ULL);
        QCOMPARE(transcript.take(), joined({"downloadBandwidth 10000", "uploadBandwidth 1000",
                                            "downloadBandwidth 0", "uploadBandwidth 0"}));

        // The refused manual limits above have already set the stored bandwidth to 0, so it has to
        // be put back before the load. The load then announces three values; the upload figures
        // remain 0 and are not signalled.
        page.settings().dl_bandwidth.set(QVariant::fromValue<qulonglong>(50000));
        page.rig.load();
        QCOMPARE(transcript.take(),
                 joined({"stamp 1600000000", "downloadLimit 42500", "downloadBandwidth 50000"}));
        QCOMPARE(controller.downloadLimit(), 42500ULL);
    }

    // The note says why shaping has no effect, as the engine's backend learns it: at a load and
    // whenever it changes later.
    void theShapingNoteFollowsTheEngine() {
        Page page;
        auto host = page.host();
        host.backendNote = [](const quorvel::TrafficShaper& engine) { return engine.backendNote(); };
        page.rig.load();
        // Set before the controller exists, so this note reaches it by being read and not by a
        // signal. The later change must arrive as exactly one signal.
        page.rig.engine->setBackendNote(QStringLiteral("no interface chosen"));
        TrafficShaperController controller(std::move(host));
        QCOMPARE(controller.shapingNote(), QStringLiteral("no interface chosen"));
        QSignalSpy changed(&controller, &TrafficShaperController::shapingNoteChanged);
        page.rig.engine->setBackendNote(QString());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.shapingNote(), QString());
    }

    // While the capture helper serves this user nothing, the controller says so before the
    // switch: switching on changes nothing and starts no test. The reason is kept in the platform's words and
    // read in the language of the moment, as is the engine's note; a language change tells the page.
    void whileNothingCanBeShapedTheSwitchStaysOffAndSaysWhy() {
        Page page;
        // A stamp other than 0 says that limits were set once. Without it the controller would
        // switch the engine off at the load, and the switch could not be tried at the end of this
        // test.
        page.settings().limits_tstamp.set(1);
        page.rig.load();
        auto host = page.host();
        QString refusal = QStringLiteral(
            "the capture helper service is not running: start it with \"sudo /usr/libexec/quorvel/"
            "quorvel-capture-helper --listen /run/quorvel/capture-helper.socket\"");
        // The text is captured by reference, so clearing the variable later changes the answer
        // without touching the controller.
        host.shapingRefusal = [&refusal] { return refusal; };
        int rechecks = 0;
        host.recheck = [&rechecks] { ++rechecks; };
        std::function<void()> captureChanged;
        host.onCaptureChanged = [&captureChanged](QObject*, std::function<void()> handler) {
            captureChanged = std::move(handler);
        };
        host.backendNote = [](const quorvel::TrafficShaper& engine) { return engine.backendNote(); };
        TrafficShaperController controller(std::move(host));
        QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
        QSignalSpy reasons(&controller, &TrafficShaperController::canShapeChanged);
        QSignalSpy notes(&controller, &TrafficShaperController::shapingNoteChanged);
        QVERIFY(!controller.canShape());
        // The host's reason starts with a small letter because it can stand inside a sentence; the
        // controller shows it on its own with a capital. The rest of the text stays the same.
        QCOMPARE(controller.unavailableReason(),
                 QStringLiteral("The capture helper service is not running: start it with \"sudo "
                                "/usr/libexec/quorvel/quorvel-capture-helper --listen "
                                "/run/quorvel/capture-helper.socket\""));

        controller.setEnabled(true);
        // The signal comes although the state never changed. The view has already moved its
        // switch, and this answer is what puts it back.
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(enabled.last().at(0).toBool(), false);
        QVERIFY(!controller.enabled());
        QVERIFY(!page.rig.engine->isEnabled());
        QVERIFY(page.test.isNull());
        QVERIFY(!controller.speedtestRunning());
        controller.recheck();
        QCOMPARE(rechecks, 1);

        // The engine's note is given as a pattern and its argument instead of a finished sentence.
        // Only then can it be put into another language later, after the event it reports.
        page.rig.engine->setBackendNote(
            QT_TRANSLATE_NOOP("quorvel::TrafficShaper", "Traffic shaping has no effect: %1"),
            QStringLiteral("eth0: there is no network device \"eth0\""));
        QCOMPARE(controller.shapingNote(),
                 QStringLiteral("Traffic shaping has no effect: eth0: there is no network device \"eth0\""));
        notes.clear();
        reasons.clear();
        {
            MarkingTranslator marking;
            QCoreApplication::installTranslator(&marking);
            // The language change itself must send the signal, since neither the note nor the
            // reason has changed otherwise.
            QCOMPARE(notes.size(), 1);
            QVERIFY(reasons.size() >= 1);
            // Three nested pairs of marks: the sentence, the message for the device, and the cause
            // inside that message. The device name belongs to the argument and is not translated
            // by itself.
            QCOMPARE(controller.shapingNote(),
                     QStringLiteral("«Traffic shaping has no effect: «eth0: «there is no network device "
                                    "\"eth0\"»»»"));
            // Here the first character is the mark, so the capital has nothing to change and the
            // small letter behind it shows. In plain text the same reason began with a capital.
            QVERIFY2(
                controller.unavailableReason().startsWith(QStringLiteral("«the capture helper service is "
                                                                         "not running")),
                qPrintable(controller.unavailableReason()));
            // Removed while the translator still exists. The check after the block shows that the
            // original wording returns and that no translated text was kept.
            QCoreApplication::removeTranslator(&marking);
        }
        QCOMPARE(controller.shapingNote(),
                 QStringLiteral("Traffic shaping has no effect: eth0: there is no network device \"eth0\""));

        // The service started: the page hears it, and the switch works again.
        refusal.clear();
        reasons.clear();
        // The cleared reason is not noticed by itself; this callback is the controller's cue to
        // announce that the answer may have changed.
        captureChanged();
        QCOMPARE(reasons.size(), 1);
        QVERIFY(controller.canShape());
        QCOMPARE(controller.unavailableReason(), QString());
        controller.setEnabled(true);
        QVERIFY(controller.enabled());
        // The count stays at one: while shaping is possible a recheck is not passed on to the
        // host.
        controller.recheck();
        QCOMPARE(rechecks, 1);
    }

    void limitsNeverSetSwitchTheEngineOffAtEachLoad() {
        Page page;
        // The store says enabled with a limit of 8000 but holds no time stamp. That combination
        // counts as "limits never set", whatever the limit is.
        page.rig.rig.store_enabled(8000);
        page.rig.load();
        QVERIFY(page.rig.engine->isEnabled());
        // Constructing the controller on a loaded engine is what switches it off. The spy is
        // attached afterwards, so a count of 0 says that nothing further is signalled.
        TrafficShaperController controller(page.host());
        QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
        QVERIFY(!controller.enabled());
        QVERIFY(!page.rig.engine->isEnabled());
        QCOMPARE(enabled.size(), 0);

        // Once limits were set the switch stays as the user left it.
        QVERIFY(controller.setLimitsManually(8000, 2000));
        controller.setEnabled(true);
        page.rig.load();
        QVERIFY(controller.enabled());
        controller.resetEnabled();
        // One signal from switching on and one from the reset. The load in between adds none,
        // because the state it finds is the one already shown.
        QCOMPARE(enabled.size(), 2);
        QCOMPARE(enabled.last().at(0).toBool(), false);
        controller.resetEnabled();
        // These two calls meet a switch that is already off, and together they send one signal.
        controller.setEnabled(false);
        QCOMPARE(enabled.size(), 3);
    }

    void theSwitchesAnswerWithTheEnginesState() {
        Page page;
        page.settings().limits_tstamp.set(1);
        // This is the engine's own driver setting, apart from page.driver, which the controller
        // asks through the host. The refusal therefore comes from inside the engine, and the
        // controller has to pass on the state the engine really has.
        page.rig.rig.driver = DivertDriver::packet_filter;
        page.rig.load();
        TrafficShaperController controller(page.host());
        Transcript transcript(controller);
        controller.setEnabled(true);
        QCOMPARE(transcript.take(), joined({"enabled 0"}));
        QVERIFY(!controller.enabled());

        QSignalSpy slow(&controller, &TrafficShaperController::throttleOnSlowChanged);
        controller.setThrottleOnSlow(true);
        // Repeating the same value still sends a signal, as does the reset, so the count is three
        // for two real changes. The view gets an answer to each request.
        controller.setThrottleOnSlow(true);
        QVERIFY(controller.throttleOnSlow());
        controller.resetThrottleOnSlow();
        QCOMPARE(slow.size(), 3);
        QVERIFY(!controller.throttleOnSlow());

        // The badge is written on every call and stays off for good.
        QVERIFY(controller.newFeatureAvailable());
        controller.setNewFeatureAvailable(false);
        // Another number is written in between to show that the second call stores its value again
        // instead of skipping an unchanged one.
        page.settings().new_feature_id.set(5);
        controller.setNewFeatureAvailable(false);
        QCOMPARE(page.stored(page.settings().new_feature_id), 1ULL);
        QCOMPARE(transcript.take(), joined({"newFeature 0", "newFeature 0"}));
        // A new controller on the same store reads the badge as off, so the choice outlasts the
        // object that made it.
        QVERIFY(!TrafficShaperController(page.host()).newFeatureAvailable());

        QSignalSpy spikes(&controller, &TrafficShaperController::hasPingSpikesChanged);
        page.rig.engine->enableTemporarily();
        // The spike starts in the engine, and the controller may hear of it only once the event
        // loop runs, hence the waiting check.
        QTRY_VERIFY(controller.hasPingSpikes());
        QCOMPARE(spikes.size(), 1);
    }

    void aDriverChangeReportsTheDrWebConflictOnce() {
        Page page;
        page.drweb = true;
        TrafficShaperController controller(page.host());
        Transcript transcript(controller);
        QVERIFY(controller.hasDrWebConflict());
        // The conflict needs both Dr.Web and the flow filter. Changing to the packet filter ends
        // it and changing back brings it up again, with one signal each.
        page.changeDriver(DivertDriver::packet_filter);
        QVERIFY(!controller.hasDrWebConflict());
        page.changeDriver(DivertDriver::flow_filter);
        QCOMPARE(transcript.take(), joined({"drweb 0", "drweb 1"}));
        // The driver is cleared without calling the handlers. The getter still answers correctly
        // because it asks the host each time instead of keeping the last result.
        page.driver.reset();
        QVERIFY(!controller.hasDrWebConflict());
    }

    void limitsFromABandwidthKeepAMargin() {
        Page page;
        page.rig.load();
        TrafficShaperController controller(page.host());
        Transcript transcript(controller);
        // 85 % of 100000 is 85000 and of 20000 is 17000. The bandwidths are announced first, then
        // the limits, and the stamp last.
        QVERIFY(controller.setLimitsFromBandwidth(100000, 20000));
        QCOMPARE(transcript.take(), joined({"downloadBandwidth 100000", "uploadBandwidth 20000",
                                            "downloadLimit 85000", "uploadLimit 17000", "stamp 1700000000"}));
        QCOMPARE(page.rig.engine->downloadLimit(), 85000ULL);
        QCOMPARE(page.rig.engine->uploadLimit(), 17000ULL);
        QCOMPARE(page.stored(page.settings().dl_bandwidth), 100000ULL);
        QCOMPARE(page.stored(page.settings().ul_bandwidth), 20000ULL);
        QCOMPARE(page.stored(page.settings().limits_tstamp), 1'700'000'000ULL);
        QVERIFY(!controller.limitsFromSpeedtest());

        // Limits by hand: no bandwidth on record; the same again a second later only restamps.
        QVERIFY(controller.setLimitsManually(5000, 1000));
        QCOMPARE(transcript.take(), joined({"downloadBandwidth 0", "uploadBandwidth 0", "downloadLimit 5000",
                                            "uploadLimit 1000"}));
        // The stamp counts whole seconds, so 1.5 s later it has moved by 1. With the limits and
        // bandwidths unchanged it is the one value left to announce.
        page.clock += 1500ms;
        QVERIFY(controller.setLimitsManually(5000, 1000));
        QCOMPARE(transcript.take(), joined({"stamp 1700000001"}));
        QCOMPARE(page.stored(page.settings().dl_bandwidth), 0ULL);
    }

    // The largest accepted value is 100000000, so the first row is one above it. The second row is
    // the largest 64-bit number, which would wrap around when multiplied by 128 for the store.
    // Each row has one acceptable side, so both directions must be checked on their own.
    void oversizedBandwidthsAreRefused_data() {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<qulonglong>("download");
        QTest::addColumn<qulonglong>("upload");
        QTest::newRow("bandwidth download") << false << 100'000'001ULL << 1000ULL;
        QTest::newRow("bandwidth upload") << false << 1000ULL << 18'446'744'073'709'551'615ULL;
        QTest::newRow("manual download") << true << 200'000'000ULL << 0ULL;
    }
    void oversizedBandwidthsAreRefused() {
        QFETCH(bool, manual);
        QFETCH(qulonglong, download);
        QFETCH(qulonglong, upload);
        Page page;
        page.rig.load();
        TrafficShaperController controller(page.host());
        QVERIFY(controller.setLimitsFromBandwidth(10000, 5000));
        Transcript transcript(controller);
        // A refusal is complete. Both numbers have to be checked before anything is written, or
        // the valid side would already have been stored and signalled.
        QVERIFY(!(manual ? controller.setLimitsManually(download, upload)
                         : controller.setLimitsFromBandwidth(download, upload)));
        QCOMPARE(transcript.take(), QString());
        // Still 85 % of the 10000 set before the refused call.
        QCOMPARE(page.rig.engine->downloadLimit(), 8500ULL);
        QCOMPARE(page.stored(page.settings().dl_bandwidth), 10000ULL);
        QVERIFY(log->mentions(quorvel::LogLevel::warning, "beyond the largest bandwidth"));
        // The largest one is taken.
        QVERIFY(controller.setLimitsManually(100'000'000, 100'000'000));
        QCOMPARE(page.rig.engine->downloadLimit(), 100'000'000ULL);
    }

    void measuredPeaksRaiseTheBandwidthsWithoutStoringThem() {
        Page page;
        page.settings().dl_bandwidth.set(QVariant::fromValue<qulonglong>(100000));
        page.rig.load();
        TrafficShaperController controller(page.host());
        Transcript transcript(controller);
        // The signals are sent by hand in place of real traffic. 120000 exceeds the 100000 on
        // record and raises it, 90000 is lower and changes nothing, and 300 exceeds the 0 for
        // upload.
        emit controller.ruleModel()->totDownloadSpeedChanged(120000);
        emit controller.ruleModel()->totDownloadSpeedChanged(90000);
        emit controller.ruleModel()->totUploadSpeedChanged(300);
        QCOMPARE(transcript.take(), joined({"downloadBandwidth 120000", "uploadBandwidth 300"}));
        QCOMPARE(page.stored(page.settings().dl_bandwidth), 100000ULL);
        // A second engine repeats no connection.
        page.rig.load();
        emit controller.ruleModel()->totDownloadSpeedChanged(130000);
        QCOMPARE(transcript.take(),
                 joined({"downloadBandwidth 100000", "uploadBandwidth 0", "downloadBandwidth 130000"}));
    }

    void aSpeedTestIsRepublishedAndGivesTheLimits() {
        Page page;
        page.rig.load();
        TrafficShaperController controller(page.host());
        Transcript transcript(controller);
        controller.startSpeedtest();
        QVERIFY(page.test && page.test->started);
        QVERIFY(controller.speedtestRunning());
        QCOMPARE(transcript.take(), joined({"running 1"}));
        // A second start during a run is ignored: no new test and no signal.
        controller.startSpeedtest();
        QCOMPARE(transcript.take(), QString());

        auto& test = *page.test;
        test.step(State::FetchConfig);
        test.configure(QStringLiteral("Line Co"), QStringLiteral("203.0.113.9"));
        test.step(State::FetchServers);
        // Live figures reach the page only in the two main phases. This 3 and the 4 in the upload
        // preparation leave no line in the transcript, while 90 and 9 appear as download and
        // upload.
        test.live(3);
        test.step(State::DownloadTest);
        test.live(90);
        test.step(State::UploadPreTest);
        test.live(4);
        test.step(State::UploadTest);
        test.live(9);
        // The final figures replace the live ones. They come after state 9 and before "finished",
        // so a view that reacts to the end already finds the right numbers.
        test.complete(95.5F, 10.2F);
        QCOMPARE(transcript.take(),
                 joined({"state 1", "isp Line Co", "ip 203.0.113.9", "state 2", "state 6",
                         "download 90.000000", "state 7", "state 8", "upload 9.000000", "state 9",
                         "download 95.500000", "upload 10.200000", "finished 1", "running 0"}));
        QVERIFY(!controller.speedtestRunning());
        // The test object is deleted through the event loop and not inside its own signal, so this
        // has to wait. Stopping afterwards finds no test and stays silent.
        QTRY_VERIFY(!page.test);
        controller.stopSpeedtest();
        QCOMPARE(transcript.take(), QString());

        QVERIFY(controller.setLimitsFromSpeedtestResult());
        // The speeds are turned into bandwidths by a factor of 1000: 95.5 gives 95500 and 10.2
        // gives 10200, although 10.2F is stored slightly below 10.2. The limits are 85 % of that,
        // 81175 and 8670.
        QCOMPARE(controller.downloadBandwidth(), 95500ULL);
        QCOMPARE(controller.uploadBandwidth(), 10200ULL);
        QCOMPARE(controller.downloadLimit(), 81175ULL);
        QCOMPARE(controller.uploadLimit(), 8670ULL);
        QVERIFY(controller.limitsFromSpeedtest());
        QCOMPARE(page.stored(page.settings().limits_from_speedtest), 1ULL);

        // A new test starts from nothing; its failure takes the result away.
        transcript.take();
        // Everything left from the last run is cleared and announced before "running 1", so a view
        // never shows old figures next to a running test.
        controller.startSpeedtest();
        QCOMPARE(transcript.take(),
                 joined({"isp ", "ip ", "state 0", "download 0.000000", "upload 0.000000", "running 1"}));
        // The error text comes last, when the controller already counts the test as ended. A
        // handler that starts a new test from it does not find the old one still running.
        page.test->fail(QStringLiteral("No servers"));
        QCOMPARE(transcript.take(), joined({"state 9", "finished 0", "running 0", "error No servers"}));
        // The failed run has taken the earlier result with it, so there is nothing to derive
        // limits from. Limits already in force stay.
        QVERIFY(!controller.setLimitsFromSpeedtestResult());
        QCOMPARE(controller.downloadLimit(), 81175ULL);
    }

    void aResultWithoutUploadIsAFailure() {
        Page page;
        page.rig.load();
        TrafficShaperController controller(page.host());
        controller.startSpeedtest();
        QSignalSpy finished(&controller, &TrafficShaperController::speedtestFinished);
        // Both directions are needed for a usable result. The measured download is still shown,
        // but the run ends as not successful and cannot be turned into limits.
        page.test->complete(50.0F, 0.0F);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(controller.speedtestDownloadSpeed(), 50.0F);
        QVERIFY(!controller.setLimitsFromSpeedtestResult());

        // Stopped by the user: the test's stop delivers its result, then the end.
        controller.startSpeedtest();
        Transcript transcript(controller);
        // Only the numbers are set, without ending the fake. It is the controller's stop that must
        // fetch them, so a test stopped by the user counts as finished if both speeds are there.
        page.test->outcome.downloadSpeed = 20.0F;
        page.test->outcome.uploadSpeed = 2.0F;
        controller.stopSpeedtest();
        QCOMPARE(transcript.take(),
                 joined({"state 9", "download 20.000000", "upload 2.000000", "finished 1", "running 0"}));
    }

    void theProbeNamesTheInterfaceOfTheConnection() {
        Page page;
        QTcpServer listener;
        // The probe needs somewhere to connect to, and this listener accepts it. Its address
        // differs from that of the closed port, so a success cannot come from the default set-up.
        QVERIFY(listener.listen(QHostAddress(QStringLiteral("127.0.0.2"))));
        page.settings().speedtest_probe_host.set(QStringLiteral("127.0.0.2"));
        // Must come before page.host(), which copies the port. Set later, the probe would still go
        // to the closed port.
        page.probePort = listener.serverPort();
        TrafficShaperController controller(page.host());
        controller.startSpeedtest();
        QTRY_VERIFY(!controller.speedtestInterface().isEmpty());
        // A connection within loopback leaves from the loopback interface's own address.
        QString expected;
        for (const auto& interface : QNetworkInterface::allInterfaces()) {
            for (const auto& entry : interface.addressEntries()) {
                if (expected.isEmpty() && entry.ip() == QHostAddress(QHostAddress::LocalHost)) {
                    expected = interface.humanReadableName();
                }
            }
        }
        QCOMPARE(controller.speedtestInterface(), expected);
        // A finished probe must not leave its socket with the controller, or each speed test would
        // add one.
        QTRY_COMPARE(controller.findChildren<QTcpSocket*>().size(), 0);
    }

    void aProbeThatCannotConnectLeavesTheInterfaceEmpty() {
        Page page;
        TrafficShaperController controller(page.host());
        controller.startSpeedtest();
        // The socket is a child of the controller and exists as soon as startSpeedtest returns, so
        // it can be watched from the beginning.
        const QPointer<QTcpSocket> probe = controller.findChild<QTcpSocket*>();
        QVERIFY(probe);
        QTRY_COMPARE(probe->state(), QAbstractSocket::UnconnectedState);
        page.test->step(State::FetchServers);
        // Carries out pending deletions at once. If the controller had already given up the probe
        // in this state the pointer would now be null; without this call the check below could
        // pass just because the deletion was still waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(probe);
        // Choosing a server is the step at which the controller stops waiting for the probe. The
        // failed connection alone did not remove it.
        page.test->step(State::FindBestServer);
        QTRY_VERIFY(!probe);
        QVERIFY(controller.speedtestInterface().isEmpty());
    }

    // The real speed test against the stand-in, its phases shortened.
    void anExistingFileIsExceptedOnceByItsLocalPath() {
        Page page;
        page.rig.load();
        const QString game = programs.make(QStringLiteral("game one.bin"));
        TrafficShaperController controller(page.host());
        QSignalSpy changed(&controller, &TrafficShaperController::exceptionsChanged);
        controller.addException(Programs::fileEntry(game));
        // The same file again is not added and not signalled, so an entry appears once in the
        // list, in the store and in the engine.
        controller.addException(Programs::fileEntry(game));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(
            controller.exceptions(),
            (QVariantList{QVariantMap{
                {"name", "game one.bin"}, {"type", "Application"}, {"path", game}, {"dummy", QString()}}}));
        QCOMPARE(page.settings().exceptions_json.get().toString(),
                 QString(R"([{"name":"game one.bin","path":"%1","type":"Application"}])").arg(game));
        // The engine gets bare paths, without the name and type the page shows.
        QCOMPARE(page.rig.engine->exceptions(), QStringList{game});
    }

    void whatIsNoExistingFileIsIgnored_data() {
        QTest::addColumn<QString>("path");
        // This file does exist, so it is the missing scheme that gets it refused and not a missing
        // file.
        QTest::newRow("local path without a scheme") << programs.make(QStringLiteral("game"));
        QTest::newRow("web address") << QStringLiteral("https://example.com/game");
        QTest::newRow("missing file")
            << QUrl::fromLocalFile(programs.path(QStringLiteral("gone"))).toString();
        QTest::newRow("directory") << QUrl::fromLocalFile(QDir::tempPath()).toString();
        QTest::newRow("relative file URL") << QStringLiteral("file:game");
        QTest::newRow("empty") << QString();
    }
    void whatIsNoExistingFileIsIgnored() {
        QFETCH(QString, path);
        Page page;
        TrafficShaperController controller(page.host());
        QSignalSpy changed(&controller, &TrafficShaperController::exceptionsChanged);
        controller.addException(Programs::entry(path));
        // The same path is passed once inside a record and once as a bare value. Both are refused,
        // each with its own warning, hence the count of two.
        controller.addException(QVariant(path));
        QCOMPARE(changed.size(), 0);
        QVERIFY(controller.exceptions().isEmpty());
        // Nothing was written at all: the setting is still empty, not an empty list "[]".
        QVERIFY(page.settings().exceptions_json.get().toString().isEmpty());
        QCOMPARE(log->texts(quorvel::LogLevel::warning).size(), 2U);
    }

    void anExceptionIsRemovedByRowOrByRecordAndNothingElse() {
        Page page;
        page.rig.load();
        TrafficShaperController controller(page.host());
        for (const auto* name : {"a", "b", "c", "d"}) {
            controller.addException(Programs::fileEntry(programs.make(QString::fromLatin1(name))));
        }
        // A copy from before the removals. Its rows go out of date below, which is what the
        // removal by record is tested with.
        const QVariantList records = controller.exceptions();
        QSignalSpy changed(&controller, &TrafficShaperController::exceptionsChanged);
        // Neither a row nor a record that is listed.
        for (const QVariant& other :
             {QVariant(4), QVariant(-1), QVariant(0.5), QVariant(QStringLiteral("1")), QVariant(true),
              QVariant(QVariantMap{{"path", programs.path(QStringLiteral("e"))}}), QVariant()}) {
            // Row 4 is one past the end. The others are a negative row, a fraction, a number as
            // text, a boolean, an unlisted record and an empty value. None may be converted into a
            // row: text "1" or true would otherwise remove the second entry.
            controller.removeException(other);
        }
        QCOMPARE(changed.size(), 0);
        QCOMPARE(log->texts(quorvel::LogLevel::warning).size(), 7U);
        controller.removeException(1);
        QCOMPARE(listed_paths(controller),
                 (QStringList{programs.path("a"), programs.path("c"), programs.path("d")}));
        // A script number arrives as a double.
        controller.removeException(2.0);
        // The record as the list gave it, its row changed since.
        controller.removeException(records.at(2));
        QCOMPARE(listed_paths(controller), QStringList{programs.path("a")});
        QCOMPARE(changed.size(), 3);
        QCOMPARE(page.rig.engine->exceptions(), QStringList{programs.path("a")});
        // Clearing over a copy of the list, as the views do.
        for (const auto& record : controller.exceptions()) {
            // exceptions() returns a copy, so the list being walked does not shrink under the
            // loop. Rows would shift with each removal, whereas a record keeps matching.
            controller.removeException(record);
        }
        QVERIFY(controller.exceptions().isEmpty());
        QCOMPARE(page.settings().exceptions_json.get().toString(), QStringLiteral("[]"));
        QVERIFY(page.rig.engine->exceptions().isEmpty());
    }

    void theListSurvivesARestartOfTheStore() {
        Page page;
        const QString game = programs.make(QStringLiteral("game"));
        {
            TrafficShaperController controller(page.host());
            controller.addException(Programs::fileEntry(game));
        }
        // The first controller is gone and the store is opened anew, so what follows comes from
        // the stored text.
        page.rig.rig.store.reopen();
        page.rig.load();
        // Checked before a second controller exists: the engine reads the stored list by itself
        // and excepts these programs even when no page is open.
        QCOMPARE(page.rig.engine->exceptions(), QStringList{game});
        TrafficShaperController controller(page.host());
        QCOMPARE(listed_paths(controller), QStringList{game});
        QCOMPARE(controller.exceptions().at(0).toMap().value("name").toString(), QStringLiteral("game"));
    }

    // The three texts fail in different ways: the first is no JSON, the second is an object and
    // the third a single string, though both name a path. Only an array is accepted as a list.
    void aMalformedListReadsEmptyWithOneWarning_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("cut off") << QStringLiteral("{");
        QTest::newRow("object") << QStringLiteral(R"({"path":"/opt/game"})");
        QTest::newRow("text") << QStringLiteral(R"("/opt/game")");
    }
    void aMalformedListReadsEmptyWithOneWarning() {
        QFETCH(QString, stored);
        Page page;
        page.settings().exceptions_json.set(stored);
        page.rig.load();
        TrafficShaperController controller(page.host());
        QVERIFY(controller.exceptions().isEmpty());
        QVERIFY(page.rig.engine->exceptions().isEmpty());
        // Both the engine and the controller want the list, yet the warning appears once and not
        // once per reader.
        QCOMPARE(log->texts(quorvel::LogLevel::warning),
                 (std::vector<std::string>{"[TrafficShaper] Invalid exceptions data"}));
        // Reading a damaged value must not repair or clear it. It stays as it was until the user
        // changes the list.
        QCOMPARE(page.settings().exceptions_json.get().toString(), stored);
        controller.addException(Programs::fileEntry(programs.make(QStringLiteral("game"))));
        QVERIFY(QJsonDocument::fromJson(page.settings().exceptions_json.get().toString().toUtf8()).isArray());
        // The user's list may be in it alone.
        QCOMPARE(storage_test::stored_values(*page.rig.rig.store.storage, "traffic_shaper__text",
                                             "exceptions_json.unreadable"),
                 QVariantList{stored});
    }

    void aRealSpeedTestGivesLimits() {
        client_test::HttpsDouble::trustTestCa();
        // Declared before the page, because the function that makes the speed tests refers to it
        // and must not outlive it.
        speedtest_test::Service service({testing_support::SpeedtestService::TestServer{}});
        Page page;
        // Replaces the fake for this test alone. The parent is passed on as usual, so the
        // controller owns and deletes the real test in the same way.
        page.makeReal = [&service](QObject* parent) {
            auto* test = new Speedtest(true, true, false, parent);
            test->setEndpoints(service.endpoints());
            // Phases long enough for a loaded machine to move bytes in most of their samples: the
            // speeds are trimmed means that drop the fastest samples, and a phase of a few bursts
            // among empty samples measures nothing.
            test->setPhaseScale(0.25);
            return test;
        };
        page.rig.load();
        TrafficShaperController controller(page.host());
        QSignalSpy finished(&controller, &TrafficShaperController::speedtestFinished);
        QSignalSpy states(&controller, &TrafficShaperController::speedtestStateChanged);
        controller.startSpeedtest();
        // The long limit allows for a slow machine; the wait ends as soon as the test has
        // finished.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 120000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!controller.speedtestRunning());
        QCOMPARE(states.last().at(0).value<State>(), State::Done);
        // Real speeds vary from run to run, so this asks just for positive numbers, then checks
        // that the engine received the same limit the controller shows.
        QVERIFY(controller.speedtestDownloadSpeed() > 0 && controller.speedtestUploadSpeed() > 0);
        QVERIFY(controller.setLimitsFromSpeedtestResult());
        QVERIFY(controller.downloadLimit() > 0);
        QCOMPARE(page.rig.engine->downloadLimit(), controller.downloadLimit());
    }
};

// Runs with an event loop but without a graphical application. The sockets, deferred deletions and
// translators used here need no more than that.
QTEST_GUILESS_MAIN(TrafficShaperControllerTest)
#include "tst_traffic_shaper_controller.moc"

/*
 * Runs the program's views in Qt Quick tests on fakes and fixtures, and gives the tests an object
 * to steer and inspect them with. Qt Quick Test calls ViewTestSetup in two stages: once the
 * application exists it installs the English texts and registers the QML types, then for each
 * engine it clears the connections and the scripted network, creates the context fakes and
 * publishes image providers and objects. Tests reach ViewHarness by its context name; its
 * connection calls go to the fixture, and other calls take screenshots, read view sources and
 * logs, switch languages and collect warnings or running animations.
 */
#include "view_harness.h"

#include "client/app/build_info.h"
#include "client/app/log.h"
#include "client/app/log_writers.h"
#include "client/app/qt_message_handler.h"
#include "client/app/script_fallbacks.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/speedtest.h"
#include "client/models/connections_model.h"
#include "client/pcboost/ram_optimizer.h"
#include "client/ping/rtt_chart_controller.h"
#include "client/shaper/traffic_shaper_model.h"
#include "client/storage/icon_image_provider.h"
#include "fixture_apps_model.h"
#include "popup_files.h"
#include "scripted_samples_generator.h"
#include "shaper_rows_stand_in.h"
#include "shaper_stand_in.h"
#include "tests/client/app/picture_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

namespace quorvel::testing {

ViewHarness::ViewHarness(ConnectionsFixture& connections_, QString artifactsDir_, QString testName_)
    : connections(connections_)
    , artifactsDir(std::move(artifactsDir_))
    , testName(std::move(testName_)) {
}

QStringList ViewHarness::registeredRows() const {
    // An unset variable gives an empty list, and empty parts are dropped, so "a,,b" gives two
    // names.
    return qEnvironmentVariable("QUORVEL_VIEW_ROWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QObject* ViewHarness::find(QObject* root, const QString& name) const {
    if (root == nullptr) {
        return nullptr;
    }
    // The search covers all descendants of the root but not the root itself; without a match the
    // result is null.
    return root->findChild<QObject*>(name);
}

void ViewHarness::setConnections(const QStringList& names) {
    // The names replace whatever was open before, so an empty list just closes everything.
    connections.closeAll();
    for (const QString& name : names) {
        connections.add({{QStringLiteral("app"), name}});
    }
}

int ViewHarness::addConnection(const QVariantMap& wanted) {
    return connections.add(wanted);
}

void ViewHarness::closeConnection(int id) {
    connections.close(id);
}

void ViewHarness::setTraffic(int id, qulonglong sent, qulonglong received) {
    connections.setTraffic(id, sent, received);
}

void ViewHarness::addPing(int id, int milliseconds) {
    connections.addPing(id, milliseconds);
}

int ViewHarness::addRoute(int connectionId, const QVariantMap& wanted) {
    return connections.addRoute(connectionId, wanted);
}

void ViewHarness::closeRoute(int key) {
    connections.closeRoute(key);
}

void ViewHarness::addRouteSample(int key, int milliseconds, double msecsSinceEpoch) {
    connections.addRouteSample(key, milliseconds, msecsSinceEpoch);
}

void ViewHarness::refreshDetails() {
    connections.refreshDetails();
}

QObject* ViewHarness::multiInternetConnections() {
    // The source is set on the first call only; later calls return the same object without setting
    // its source again.
    if (multiInternet.sourceModel() == nullptr) {
        multiInternet.setSourceModel(&connections.model());
    }
    return &multiInternet;
}

void ViewHarness::withholdGamePing(bool withheld) {
    // The switch is set on the model class rather than on one instance, because QML creates the
    // instances itself. A test that turns it on has to turn it off again.
    FixtureAppsModel::withholdGamePing(withheld);
}

QString ViewHarness::saveScreenshot(QQuickWindow* window, const QString& suffix) const {
    // mkpath also succeeds when the folder already exists. An empty result tells the test that no
    // picture was written, be it for a missing window, the folder or the save.
    if (window == nullptr || !QDir().mkpath(artifactsDir)) {
        return {};
    }
    // Test "tst_map" with the suffix "open" gives tst_map_open.png, and without a suffix
    // tst_map.png; a repeated suffix within one test names the same file again.
    const QString name = suffix.isEmpty() ? testName : testName + QLatin1Char('_') + suffix;
    const QString path = QDir(artifactsDir).filePath(name + QStringLiteral(".png"));
    if (!client_test::save_picture(window->grabWindow(), path)) {
        return {};
    }
    return path;
}

QString ViewHarness::freshArtifactPath(const QString& suffix) const {
    if (!QDir().mkpath(artifactsDir)) {
        return {};
    }
    const QString path =
        QDir(artifactsDir).filePath(testName + QLatin1Char('_') + suffix + QStringLiteral(".png"));
    // A picture left by an earlier run is removed, so a file found at this path later was written
    // after this call.
    QFile::remove(path);
    return path;
}

namespace {
const QString moduleContent = QStringLiteral(":/qt/qml/quorvel/content");
}

QStringList ViewHarness::popupFiles() const {
    return popup_files(moduleContent);
}

QStringList ViewHarness::filesBuiltOn(const QStringList& types) const {
    return files_built_on(moduleContent, types);
}

QString ViewHarness::rootType(const QString& file) const {
    // The name is relative to the module's content folder in the resources; a file that cannot be
    // opened gives an empty type.
    QFile view(moduleContent + QLatin1Char('/') + file);
    if (!view.open(QIODevice::ReadOnly)) {
        return {};
    }
    return root_type(QString::fromUtf8(view.readAll()));
}

QStringList ViewHarness::inlinePopups(const QStringList& types) const {
    return inline_popup_declarations(moduleContent, types);
}

void ViewHarness::keyClick(QQuickWindow* window, int key) const {
    if (window != nullptr) {
        // QML passes the key as a plain number, which has to be a Qt::Key value. Without a window
        // the call does nothing.
        QTest::keyClick(window, static_cast<Qt::Key>(key));
    }
}

bool ViewHarness::savePicture(const QImage& picture, const QString& path) const {
    return client_test::save_picture(picture, path);
}

QSize ViewHarness::imageSize(const QString& path) const {
    // A picture that is missing or cannot be decoded yields a null image, whose size is 0 × 0.
    return QImage(path).size();
}

QColor ViewHarness::pixelAt(const QString& path, int x, int y) const {
    const QImage picture(path);
    // This covers both a point outside the picture and a picture that failed to load, since a null
    // image has no valid point. The caller then gets an invalid colour, which differs from black.
    if (!picture.valid(x, y)) {
        return {};
    }
    return picture.pixelColor(x, y);
}

QString ViewHarness::startLogFile() {
    // The directory also marks that logging has been set up: a further call adds no second writer
    // for the same file and returns the same path.
    if (!logDir) {
        logDir = std::make_unique<QTemporaryDir>();
        if (!logDir->isValid()) {
            return {};
        }
        const QString path = logDir->filePath(QStringLiteral("quorvel.log"));
        quorvel::Log::create()->add_writer(std::make_shared<quorvel::FileLog>(path.toStdString(), false));
        quorvel::install_qt_message_handler();
    }
    return logDir->filePath(QStringLiteral("quorvel.log"));
}

QString ViewHarness::logFileText() const {
    if (!logDir) {
        // Before startLogFile there is no directory to look in, so the text is empty, just as for
        // a file that cannot be opened.
        return {};
    }
    QFile file(logDir->filePath(QStringLiteral("quorvel.log")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QString ViewHarness::systemFileText(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

namespace {

// Singletons the views import from the module "quorvel" (and one module of its own).
struct FakeSingleton {
    const char* uri;
    const char* name;
    // Relative to the folder of fakes given to ViewTestSetup.
    const char* file;
};

constexpr FakeSingleton fake_singletons[] = {
    {"quorvel", "AppController", "FakeAppController.qml"},
    {"quorvel", "GeneralSettingsController", "FakeGeneralSettingsController.qml"},
    {"quorvel", "OnBoardingController", "FakeOnBoardingController.qml"},
    {"quorvel", "LoginController", "FakeLoginController.qml"},
    {"quorvel", "GamePageController", "FakeGamePageController.qml"},
    {"quorvel", "GameRequestController", "FakeGameRequestController.qml"},
    {"quorvel", "ProfileController", "FakeProfileController.qml"},
    {"quorvel", "MultiInternetController", "FakeMultiInternetController.qml"},
    {"quorvel", "TrafficShaperController", "FakeTrafficShaperController.qml"},
    {"quorvel", "FpsBoostController", "FakeFpsBoostController.qml"},
    {"quorvel", "DnsOptimizer", "FakeDnsOptimizer.qml"},
    {"quorvel", "AppIconsController", "FakeAppIconsController.qml"},
    {"quorvel", "SysMonController", "FakeSysMonController.qml"},
    {"quorvel", "RecentAppsController", "FakeRecentAppsController.qml"},
    {"BlurInterface", "BlurInterface", "FakeBlurInterface.qml"},
    {"quorvel", "GamesPingController", "FakeGamesPingController.qml"},
    {"quorvel", "ScannerController", "FakeScannerController.qml"},
    {"quorvel", "DiagnosticsController", "FakeDiagnosticsController.qml"},
    {"quorvel", "ProcessPicker", "FakeProcessPicker.qml"},
    {"quorvel", "RamOptimizer", "FakeRamOptimizer.qml"},
};

// Stands in for the icon cache's pictures: every numeric app id has a square of its own colour;
// any other id gives no image, so the requesting image reports an error.
class FakeAppIconProvider : public QQuickImageProvider {
public:
    FakeAppIconProvider() : QQuickImageProvider(QQmlImageProviderBase::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        bool numeric = false;
        // Base 10 is fixed so that an id such as "0x10" counts as not numeric; an empty or
        // negative id is refused too.
        const uint app_id = id.toUInt(&numeric, 10);
        if (!numeric) {
            return {};
        }
        QImage image(64, 64, QImage::Format_RGB32);
        // The hue is the id times 47, modulo 360: id 1 gives 47, id 2 gives 94 and id 10 gives
        // 110. As 47 and 360 share no factor, neighbouring ids get distinct hues, and they repeat
        // only after 360 ids, where 361 gives 47 again.
        image.fill(QColor::fromHsv(static_cast<int>(app_id * 47 % 360), 200, 220));
        if (size != nullptr) {
            *size = image.size();
        }
        return image;
    }
};

// Stands in for the picture cache: the module's own pictures by their "qrc:" address, and the
// service's by the file name of their web address, from the fixtures folder; anything else gives no
// image, so the requesting image reports an error. Every request is counted by address.
class FakeCachedImageProvider : public QQuickImageProvider {
public:
    explicit FakeCachedImageProvider(QString fixturesDir)
        : QQuickImageProvider(QQmlImageProviderBase::Image)
        , fixturesDir(std::move(fixturesDir)) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        QImage image;
        if (id.startsWith(QLatin1String("qrc:"))) {
            // Dropping three characters keeps the colon: "qrc:/a.png" becomes ":/a.png", the form
            // in which QImage opens a resource.
            image = QImage(id.mid(3));
        } else if (id.startsWith(QLatin1String("https://cdn.quorvel.test/"))) {
            // Only the last part of the path counts, without folders or query: "covers/a.png?w=2"
            // looks for a.png in the fixtures. Two addresses with the same file name therefore
            // show the same picture.
            const QString name = QUrl(id).fileName();
            // An address ending in a slash has no file name, and joining an empty name would give
            // the fixtures folder itself.
            if (!name.isEmpty()) {
                image = QImage(QDir(fixturesDir).filePath(name));
            }
        }
        if (size != nullptr) {
            *size = image.size();
        }
        return image;
    }

private:
    QString fixturesDir;
};

// Context objects the start-up publishes by name.
struct FakeContextObject {
    const char* name;
    const char* file;
};

// The views use these by bare name without an import, so they cannot be registered once like the
// singletons: qmlEngineAvailable creates them again for each engine.
constexpr FakeContextObject fake_context_objects[] = {
    {"NetworkMapController", "FakeNetworkMapController.qml"},
    {"ErrorInterface", "FakeErrorInterface.qml"},
};

} // namespace

ViewTestSetup::ViewTestSetup(QString fakesDir_, QString artifactsDir, QString testName,
                             ViewHarness::Share share)
    : fakesDir(std::move(fakesDir_))
    , harness(connections, std::move(artifactsDir), std::move(testName)) {
    harness.setShare(share);
}

// Runs before any engine exists, so that the imports of the views already resolve when their first
// document is loaded. Registrations are global to the process and serve all later engines.
void ViewTestSetup::applicationAvailable() {
    // As the program does before its views: the languages' pictures show its faces.
    add_script_fallbacks();
    // installTranslator does not take ownership, which is why the translator is a member and not a
    // local. If the file does not load, the views show their source texts.
    if (english.load(QStringLiteral(":/translations/quorvel_en_US.qm"))) {
        QCoreApplication::installTranslator(&english);
    }
    for (const FakeSingleton& fake : fake_singletons) {
        // The files are read from disk, not from the module's resources, and are registered as
        // version 1.0 of their module.
        qmlRegisterSingletonType(QUrl::fromLocalFile(QDir(fakesDir).filePath(QString::fromLatin1(fake.file))),
                                 fake.uri, 1, 0, fake.name);
    }
    // The charts run on the real controller, fed by series the tests fill.
    qRegisterMetaType<RTT_SamplesGenerator*>("RTT_SamplesGenerator*");
    qmlRegisterType<RttChartController>("RttChartController", 1, 0, "RttChartController");
    qmlRegisterType<ScriptedSamplesGenerator>("ScriptedSamples", 1, 0, "ScriptedSamplesGenerator");
    qmlRegisterType<FixtureAppsModel>("AppsModel", 1, 0, "AppsModel");
    // The community servers page's list: a recording list model the tests fill.
    qmlRegisterType(
        QUrl::fromLocalFile(QDir(fakesDir).filePath(QStringLiteral("FakeCommunityServersModel.qml"))),
        "CommunityServersModel", 1, 0, "CommunityServersModel");
    // The route test's enumeration, which the results page compares hops with.
    qmlRegisterUncreatableType<Mtr>("Mtr", 1, 0, "Mtr",
                                    QStringLiteral("This component cannot be created by QML"));
    // The speed test's phases, which the running dialog names.
    qmlRegisterUncreatableType<Speedtest>("Speedtest", 1, 0, "Speedtest",
                                          QStringLiteral("This component cannot be created by QML"));
    // The real RAM controller, for the test that reads this machine's figures through the fake.
    qmlRegisterType<RamOptimizer>("RealRamOptimizer", 1, 0, "RealRamOptimizer");
    // The traffic shaper views' vocabulary, and the real controller over an engine on the simulated
    // flow-filter driver.
    qmlRegisterUncreatableType<TrafficShaperModel>("TrafficShaperModel", 1, 0, "TrafficShaperModel",
                                                   QStringLiteral("This component cannot be created by QML"));
    qmlRegisterType<ShaperStandIn>("RealTrafficShaper", 1, 0, "RealTrafficShaper");
    qmlRegisterType<ShaperRowsStandIn>("RealTrafficShaper", 1, 0, "RealShaperRows");
    // The details page's model on the harness's connections.
    qmlRegisterType<ScriptedConnectionDetails>("ConnectionDetailsModel", 1, 0, "ConnectionDetailsModel");
    // The real version, as the views show it.
    qmlRegisterSingletonType<BuildInfo>("BuildInfo", 1, 0, "BuildInfo",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* {
                                            BuildInfo* info = BuildInfo::instance();
                                            // An engine deletes the singleton objects it gets from
                                            // such a function unless they are marked as owned by
                                            // C++. This instance is shared, so without the mark
                                            // the first engine to go would leave the next one a
                                            // dangling pointer.
                                            QQmlEngine::setObjectOwnership(info, QQmlEngine::CppOwnership);
                                            return info;
                                        });
}

// Replaces the language on top of the English texts. An empty locale returns to English and counts
// as success; a catalogue that does not load gives false, and the previous one is gone by then.
bool ViewHarness::useCatalogue(QObject* item, const QString& locale) {
    if (catalogue) {
        QCoreApplication::removeTranslator(catalogue.get());
        catalogue.reset();
    }
    bool loaded = locale.isEmpty();
    if (!loaded) {
        auto translator = std::make_unique<QTranslator>();
        loaded = translator->load(QStringLiteral(":/translations/quorvel_%1.qm").arg(locale));
        if (loaded) {
            // Qt asks the translator installed last first, so this one wins, and a text it lacks
            // falls back to the English one.
            QCoreApplication::installTranslator(translator.get());
            // Moving the unique_ptr leaves the translator at its address, so the pointer Qt has
            // just been given stays valid.
            catalogue = std::move(translator);
        }
    }
    // As the program does on a change of language.
    QGuiApplication::setLayoutDirection(loaded && !locale.isEmpty() ? QLocale(locale).textDirection()
                                                                    : Qt::LeftToRight);
    // Comes last, since the bindings are evaluated again at once and must find the new translator
    // in place. An item that no QML engine made has no engine, and then only views created later
    // show the change.
    if (QQmlEngine* engine = item != nullptr ? qmlEngine(item) : nullptr; engine != nullptr) {
        engine->retranslate();
    }
    return loaded;
}

void ViewHarness::watchWarnings() {
    // Assignment alone would build the new watch while the old one still exists; the reset ensures
    // that two never overlap. Warnings not yet taken are lost.
    warnings.reset();
    warnings = std::make_unique<WarningWatch>();
}

QStringList ViewHarness::takeWarnings() {
    // The list is copied out before the watch is destroyed. Taking also ends the watching, so a
    // second call returns an empty list until watchWarnings is called again.
    const QStringList seen = warnings ? warnings->seen() : QStringList();
    warnings.reset();
    return seen;
}

QStringList ViewHarness::runningBelow(QObject* root, bool timers) const {
    return root == nullptr ? QStringList() : running_below(*root, timers);
}

QStringList running_below(QObject& root, bool timers) {
    QStringList running;
    // This follows QObject parents at every depth and leaves out the root itself, so an animation
    // passed as the root is not reported.
    for (QObject* object : root.findChildren<QObject*>()) {
        // The types are matched by class name because Qt keeps these classes in its private
        // headers.
        const bool animation =
            object->inherits("QQuickAbstractAnimation") && object->property("running").toBool();
        // An object without this property gives an invalid QVariant, which reads as false, so no
        // check of the type is needed.
        const bool picture = object->property("playing").toBool();
        // A timer that does not repeat stops by itself, so only repeating ones count, and only if
        // the caller asks for timers.
        const bool timer = timers && object->inherits("QQmlTimer") && object->property("running").toBool() &&
                           object->property("repeat").toBool();
        if (!animation && !picture && !timer) {
            continue;
        }
        QString name = QStringLiteral("%1 %2").arg(QLatin1String(object->metaObject()->className()),
                                                   object->objectName());
        // The parents are added so that an object without a name can still be found, as in
        // "QQuickTimer  < QQuickItem page"; the chain ends below the root.
        for (QObject* parent = object->parent(); parent != nullptr && parent != &root;
             parent = parent->parent()) {
            name += QStringLiteral(" < %1 %2")
                        .arg(QLatin1String(parent->metaObject()->className()), parent->objectName());
        }
        running.append(name);
    }
    return running;
}

void ViewTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
    // Qt 6.4 does not add the resource prefix of compiled modules to the import path itself.
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Set before the engine creates its first object below, as Qt requires for the factory to be
    // used for all of the engine's requests.
    engine->setNetworkAccessManagerFactory(&networkFactory);
    // The network script and the connections belong to this setup, not to the engine, so what one
    // test file left in them would otherwise show up in the next.
    network.reset();
    connections.closeAll();
    QQmlContext* context = engine->rootContext();
    for (const FakeContextObject& fake : fake_context_objects) {
        QQmlComponent component(engine,
                                QUrl::fromLocalFile(QDir(fakesDir).filePath(QString::fromLatin1(fake.file))));
        QObject* object = component.create();
        if (object == nullptr) {
            // Aborting here names the broken fake and its error; going on would only leave the
            // views with an undefined name.
            qFatal("Cannot create the fake %s: %s", fake.name, qPrintable(component.errorString()));
        }
        // The engine is made anew for every test file and takes its fakes with it.
        object->setParent(engine);
        context->setContextProperty(QString::fromLatin1(fake.name), object);
    }
    // The engine takes ownership of its providers, so each engine needs new ones. The name is the
    // host part of the image address, and what follows it arrives as the id.
    engine->addImageProvider(QStringLiteral("appicon"), new FakeAppIconProvider);
    engine->addImageProvider(QStringLiteral("cache"), new FakeCachedImageProvider(QDir(fakesDir).filePath(
                                                          QStringLiteral("../fixtures"))));
    // The program's own: on this system every executable shows the default process picture.
    engine->addImageProvider(QStringLiteral("icon"), new IconImageProvider);
    // A context property does not pass ownership: these three objects stay with the setup, and
    // each new engine is given the same ones.
    context->setContextProperty(QStringLiteral("connectionsModel"), &connections.model());
    context->setContextProperty(QStringLiteral("ViewHarness"), &harness);
    context->setContextProperty(QStringLiteral("ScriptedNetwork"), &network);
}

} // namespace quorvel::testing

// The program's main job from its window, on real sockets: a login, a game chosen in the library,
// a final server picked on the region selection page, the routes applied with the redirection
// turned on from the game page, and the stand-in game's traffic through the capture and the relay
// as the connections table, the connection's details and the route diagram show it, until the
// routes are disabled and the user logs out. The program lives, before any thread starts, in a
// network namespace of its own around a TUN pair (see tst_proxy_end_to_end); its window is on the
// wrapper's X server, reached through the server's socket file. Each step saves a picture under
// test-artifacts/views for the developer to look at.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/data_directory.h"
#include "client/app/quorvel_app.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/storage/disk_storage.h"
#include "testing/capture_network.h"
#include "testing/requested_relay.h"
#include "testing/test_program.h"
#include "tests/client/app/capture_program_home.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/network_requests.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/multiinternet/quiet_environment.h"
#include "tests/client/window/program_window.h"

#include <functional>
#include <memory>
#include <string>

using quorvel::QuorvelApp;
using window_test::WindowDriver;

namespace {

// Generous: on a loaded machine a login with its measurement takes minutes.
constexpr int wait_ms = 120'000;
using testing_support::capture_stack_device;
using testing_support::capture_wire_device;
constexpr const char* game_name = "Demo Arena";

// Why this program could not make its namespace; empty once it lives in one.
std::string namespace_refusal;

// The stand-in game as a child of the test.
std::unique_ptr<QProcess> start_game(const QStringList& arguments) {
    auto game = std::make_unique<QProcess>();
    game->setProcessChannelMode(QProcess::MergedChannels);
    game->start(QStringLiteral(QV_TEST_GAME_PROGRAM), arguments);
    return game;
}

void stop_game(std::unique_ptr<QProcess>& game) {
    if (game && game->state() != QProcess::NotRunning) {
        game->kill();
        game->waitForFinished();
    }
    game.reset();
}

QStringList probe_arguments(const char* protocol, int count, int rate) {
    return {QStringLiteral("probe"),
            QString::fromLatin1(protocol),
            QString::fromLatin1(testing_support::capture_echo_ipv4),
            QString::number(testing_support::capture_echo_port),
            QString::number(count),
            QString::number(rate)};
}

// Calls `changed` each time a property of `object` changes, the moment it does: a page that a
// fast machine shows and replaces within one turn of the event loop escapes a timer's samples.
class PropertyWatch : public QObject {
    Q_OBJECT

public:
    PropertyWatch(QObject* object, const char* property, std::function<void()> changed)
        : changed(std::move(changed)) {
        const QMetaObject* type = object->metaObject();
        const QMetaMethod signal = type->property(type->indexOfProperty(property)).notifySignal();
        connect(object, signal, this, metaObject()->method(metaObject()->indexOfSlot("notify()")));
    }

public slots:
    void notify() { changed(); }

private:
    std::function<void()> changed;
};

} // namespace

class MainJobEndToEndTest : public QObject {
    Q_OBJECT

public:
    explicit MainJobEndToEndTest(std::unique_ptr<apps_test::ServiceStandIn> stand_in)
        : service(std::move(stand_in)) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }
    WindowDriver& window() { return *program.driver; }
    // On the current page first: pages kept below it hold items of the same names.
    QQuickItem* field(const char* name) {
        QQuickItem* item = window().onPage(QString::fromLatin1(name));
        return item != nullptr ? item : window().shown(QString::fromLatin1(name));
    }
    // That field as the driver finds it once the window has laid out its items: a step acts on the
    // item shown then, not on one found before and perhaps made anew since.
    WindowDriver::Find named(const char* name) {
        return [this, name] { return field(name); };
    }
    // The texts of the shown items of that name on the current page.
    QStringList textsOnPage(const char* name) {
        QStringList found;
        for (QQuickItem* item : window().all(QString::fromLatin1(name))) {
            if (item->isVisible() && window().currentPageItem() != nullptr &&
                window().currentPageItem()->isAncestorOf(item)) {
                found.append(item->property("text").toString());
            }
        }
        return found;
    }
    QString text(const char* name) {
        QQuickItem* item = field(name);
        return item != nullptr ? item->property("text").toString() : QString();
    }
    QObject* main() { return window().window(); }
    // A property of the first item of that name, shown or not (a dialog's blur hides the window's
    // rows).
    QVariant anyProperty(const char* name, const char* property) {
        const auto items = window().all(QString::fromLatin1(name));
        return items.isEmpty() ? QVariant() : items.first()->property(property);
    }

    // Steps run in order, each on what the one before left: after a failure the rest say so.
    void needEarlierSteps() {
        if (failed_step) {
            QFAIL("an earlier step failed");
        }
    }

    void save(const QString& name) {
        const QString path = window().screenshot(QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR),
                                                 QStringLiteral("e2e-main-") + name);
        QVERIFY2(!path.isEmpty(), qPrintable("cannot save the picture " + name));
        qInfo("screenshot: %s", qPrintable(path));
    }

    // The same picture at the reduced window size too, back at full size afterwards.
    void saveAtBothSizes(const QString& name) {
        save(name);
        QVERIFY(QMetaObject::invokeMethod(main(), "toggleWindowSize"));
        QTRY_COMPARE_WITH_TIMEOUT(window().window()->width(), 1080, wait_ms);
        // The scale animates; the picture waits for its end.
        QTRY_COMPARE_WITH_TIMEOUT(main()->property("resizeAspectRatio").toReal(), 0.75, wait_ms);
        save(name + QStringLiteral("_1080"));
        QVERIFY(QMetaObject::invokeMethod(main(), "toggleWindowSize"));
        QTRY_COMPARE_WITH_TIMEOUT(main()->property("resizeAspectRatio").toReal(), 1.0, wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(window().window()->width(), 1440, wait_ms);
    }

    void waitForPage(const QString& page) {
        QTRY_COMPARE_WITH_TIMEOUT(window().currentPage(), page, wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(window().pageInPlace(page), wait_ms);
    }

    void waitForToast(const QString& message) {
        QTRY_VERIFY2_WITH_TIMEOUT(window().shownText(message) != nullptr, qPrintable(message), wait_ms);
    }

    QList<QQuickItem*> gameTiles() {
        QList<QQuickItem*> tiles;
        QList<QQuickItem*> pending{window().window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->objectName().startsWith(QStringLiteral("gameTile_")) && item->isVisible()) {
                tiles.append(item);
            }
            pending.append(item->childItems());
        }
        return tiles;
    }

    // The texts of the connections table's first row, column by column.
    QString cell(int column) {
        return WindowDriver::texts(window().onPage(QStringLiteral("cell_0_%1").arg(column))).join(' ');
    }

    // The figure beside a statistics card's line, such as "Duration": the next text of the line's
    // row.
    QString cardFigure(const char* card, const QString& line) {
        const QStringList texts = WindowDriver::texts(field(card));
        const auto at = texts.indexOf(line);
        return at >= 0 ? texts.value(at + 1) : QString();
    }

    // Which of the echo's addresses the game's datagrams and connections came from, by protocol.
    QSet<QString> contactsFrom(const char* protocol) {
        QSet<QString> seen;
        for (const auto& contact : network->contacts()) {
            if (contact.service == protocol) {
                seen.insert(QString::fromStdString(contact.peer.to_string()));
            }
        }
        return seen;
    }

    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::shared_ptr<platform::PacketDriver> packet_driver;
    std::unique_ptr<testing_support::CaptureNetwork> network;
    std::unique_ptr<testing_support::ChildProcess> relay;
    window_test::ProgramWindow program;
    std::unique_ptr<QProcess> holding_game;
    std::unique_ptr<QProcess> probing_game;
    bool failed_step = false;

private slots:
    void initTestCase() {
        if (!namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(namespace_refusal.c_str());
        }
        auto* storage = new quorvel::DiskStorage(&app());
        QString error;
        QVERIFY2(storage->open(quorvel::create_data_directory(quorvel::data_directory_path()), error),
                 qPrintable(error));
        storage->state.general_onboarding_state.set(2);
        // Every other setting keeps a new user's default: the capture method the program prefers
        // here, smart optimisation (nothing is measured at the login; the region selection
        // measures what the user asks for). The redirection stays off until the game page turns
        // it on, as the dialog that asks for it is part of the path.
        storage->general.activate_when_start.set(false);
        QSignalSpy started(&app(), &QuorvelApp::started);
        app().init(storage);
        // As the program's start does: the window hears the session's start.
        program.open(app());
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(window().window()->width(), 1440);
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, wait_ms);

        // The backend as the capture engine will find it: open, with the network built around it.
        packet_driver = quorvel::open_default_packet_driver();
        QVERIFY(packet_driver != nullptr && packet_driver->is_driver_loaded());
        auto built = testing_support::CaptureNetwork::build(capture_stack_device, capture_wire_device);
        if (auto* failure = std::get_if<std::string>(&built)) {
            QFAIL(failure->c_str());
        }
        network = std::move(std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built));
        auto relay_setup = testing_support::capture_relay(QUORVEL_RELAY_PROGRAM, capture_stack_device, true);
        // A ping of 0 ms shows as no figure on the details page.
        relay_setup.options.insert(relay_setup.options.end(), {"--delay", "5"});
        auto started_relay = testing_support::start_requested_relay(relay_setup);
        if (auto* failure = std::get_if<std::string>(&started_relay)) {
            QFAIL(failure->c_str());
        }
        relay = std::move(std::get<std::unique_ptr<testing_support::ChildProcess>>(started_relay));
    }

    void init() { needEarlierSteps(); }

    void cleanup() {
        if (QTest::currentTestFailed()) {
            failed_step = true;
            if (program.driver) {
                save(QStringLiteral("failed-") + QString::fromLatin1(QTest::currentTestFunction()));
            }
        }
        client_test::show_log_if_failed(*log, 120);
    }

    // 1. The demo account typed on the form, the loading screen, then the home page.
    void logsInFromTheForm() {
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("textFieldEmail")), wait_ms);
        QCOMPARE(window().currentPage(), QStringLiteral("Login"));
        save(QStringLiteral("01-login"));
        window().typeInto(named("textFieldEmail"), QString::fromStdString(service->email));
        window().typeInto(named("textFieldPassword"), QString::fromStdString(service->password));
        // On loopback the measurement may end before the loading screen has slid in: its picture
        // is the first moment it is current, replaced by one once it is in place and shown.
        bool loading_seen = false;
        bool loading_told = false;
        bool loading_in_place = false;
        {
            const window_test::Watcher loading([&] {
                if (window().currentPage() != QStringLiteral("LoadingScreen") || loading_in_place) {
                    return;
                }
                // In place, with its heading faded in.
                loading_in_place = window().pageInPlace(QStringLiteral("LoadingScreen")) &&
                                   window().isShown(QStringLiteral("titleLabel"));
                if (!loading_seen || loading_in_place) {
                    save(QStringLiteral("02-loading"));
                }
                loading_seen = true;
            });
            // Told also the moment it turns current; a picture is only taken by the samples. The
            // loader's own property is read, without a walk of the item tree, which may be in the
            // midst of destroying the page it replaces.
            QObject* pages = window().pageArea();
            QVERIFY(pages != nullptr);
            const PropertyWatch page_changes(pages, "currentPage", [&loading_told, pages] {
                loading_told = loading_told ||
                               pages->property("currentPage").toString() == QStringLiteral("LoadingScreen");
            });
            window().key(Qt::Key_Return);
            waitForPage(QStringLiteral("HomePage"));
        }
        QVERIFY(loading_seen || loading_told);
        QVERIFY(main()->property("isLogged").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("sidebar")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("optimisationSwitch")), wait_ms);
        QCOMPARE(field("optimisationSwitch")->property("message").toString(), QStringLiteral("Quorvel OFF"));
        QVERIFY(!field("optimisationSwitch")->property("isChecked").toBool());
        QVERIFY(!app().hasProxy());
        save(QStringLiteral("03-home"));
    }

    // 2. The library from the sidebar, searched, and the game's page before any route is chosen.
    void findsTheGameInTheLibrary() {
        window().click(named("sidebarEntry_library"));
        waitForPage(QStringLiteral("GamesLibrary"));
        QTRY_VERIFY_WITH_TIMEOUT(!gameTiles().isEmpty(), wait_ms);
        window().typeInto(named("textFieldSearchLibrary"), QStringLiteral("Demo"));
        QTRY_COMPARE_WITH_TIMEOUT(gameTiles().size(), 1, wait_ms);
        QVERIFY(WindowDriver::texts(gameTiles().first()).contains(QString::fromLatin1(game_name)));
        save(QStringLiteral("04-library-search"));

        window().click([&]() -> QQuickItem* {
            const auto tiles = gameTiles();
            return tiles.isEmpty() ? nullptr : tiles.first();
        });
        waitForPage(QStringLiteral("GamePage"));
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("emptyStateNoRouteSelected")), wait_ms);
        QQuickItem* apply = field("step7");
        QVERIFY(apply != nullptr);
        QVERIFY(!apply->isEnabled());
        window().hover(named("step7"));
        QTRY_VERIFY_WITH_TIMEOUT(window().isPopupShown(QStringLiteral("applyRoutesToolTip")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(
            window().shownText(QStringLiteral("Choose a region or server first.")) != nullptr, wait_ms);
        save(QStringLiteral("05-game-page"));
    }

    // 3. The route button, the manual card, Europe and "Amsterdam 1": back on the game page the
    // choice waits to be applied.
    void picksTheFinalServer() {
        window().click(named("step3"));
        waitForPage(QStringLiteral("RegionSelection"));
        QTRY_VERIFY_WITH_TIMEOUT(field("card_manual") != nullptr && field("card_manual")->y() > 0, wait_ms);
        save(QStringLiteral("06-region-selection"));
        window().click(named("card_manual"));
        // The list opens below the card's choice; a row is clicked once the list has its height.
        QTRY_VERIFY_WITH_TIMEOUT(
            field("serversDropdown") != nullptr && field("serversDropdown")->height() > 0, wait_ms);
        const auto europe = [&] {
            return window().row(QStringLiteral("labelContinent"), QStringLiteral("Europe"),
                                QStringLiteral("rect"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(europe() != nullptr && europe()->height() > 0, wait_ms);
        window().click(europe);
        const auto amsterdam = [&] {
            return window().row(QStringLiteral("labelServers"), QStringLiteral("Amsterdam 1"),
                                QStringLiteral("rect"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(amsterdam() != nullptr && amsterdam()->height() > 0, wait_ms);
        // With smart optimisation nothing was measured at the login: the first click measures
        // the server's continent, and once its ping shows, a click picks it.
        if (amsterdam()->property("isUpdatePingButton").toBool()) {
            window().click(amsterdam);
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            amsterdam() != nullptr && !amsterdam()->property("isUpdatePingButton").toBool(), wait_ms);
        window().click(amsterdam);
        waitForPage(QStringLiteral("GamePage"));
        QVERIFY(main()->property("resetRouteSettings").toBool());
        QQuickItem* page = window().pageArea()->property("item").value<QQuickItem*>();
        QVERIFY(page != nullptr);
        QVERIFY(page->property("movingGradientAnimation").toBool());
        QVERIFY(field("step7")->isEnabled());
        QVERIFY2(text("routesConfigLabelText").contains(QStringLiteral("Amsterdam 1")),
                 qPrintable(text("routesConfigLabelText")));
        save(QStringLiteral("07-route-chosen"));
    }

    // 4. "Apply routes" while the redirection is off asks to turn it on; the dialog's button does
    // both and opens the connections page.
    void appliesTheRoutesWithTheRedirection() {
        window().click(named("step7"));
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("applyRoutesText")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(main()->property("overlay").toBool(), wait_ms);
        save(QStringLiteral("08-proxy-disabled"));
        QSignalSpy proxy_started(&app(), &QuorvelApp::proxy_started);
        window().click(named("applyRoutesText"));
        waitForPage(QStringLiteral("ConnectionPage"));
        QTRY_COMPARE_WITH_TIMEOUT(proxy_started.count(), 1, wait_ms);
        // The method the program prefers here: the flow filter where netfilter can run, else the
        // packet filter on the test's TUN pair.
        const auto driver = proxy_started.front().front().value<quorvel::DivertDriver>();
        qInfo("capture method: %s",
              driver == quorvel::DivertDriver::flow_filter ? "flow filter" : "packet filter");
        QTRY_COMPARE_WITH_TIMEOUT(anyProperty("optimisationSwitch", "message").toString(),
                                  QStringLiteral("Quorvel ON"), wait_ms);
        waitForToast(QStringLiteral("Routes applied successfully!"));
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("connectionsWaitingConnection")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!main()->property("overlay").toBool(), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!main()->property("blur").toBool(), wait_ms);
        QQuickItem* card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (card = window().row(QStringLiteral("nameText"), QString::fromLatin1(game_name),
                                 QStringLiteral("appCard_"))) != nullptr,
            wait_ms);
        QVERIFY(
            WindowDriver::below(card, QStringLiteral("toggleSwitchSetting"))->property("checked").toBool());
        save(QStringLiteral("09-connections-waiting"));
    }

    // 5. The game's connection and its probes go through the relay, and the table shows them.
    void showsTheGameTrafficInTheTable() {
        network->clear_contacts();
        holding_game =
            start_game({QStringLiteral("tcp-hold"), QString::fromLatin1(testing_support::capture_echo_ipv4),
                        QString::number(testing_support::capture_echo_port), QStringLiteral("600")});
        probing_game = start_game(probe_arguments("udp", 600, 10));
        QVERIFY(holding_game->waitForStarted() && probing_game->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!contactsFrom("udp").isEmpty() && !contactsFrom("tcp").isEmpty(), wait_ms);
        const QSet<QString> relay_only{QString::fromLatin1(testing_support::capture_relay_ipv4)};
        QCOMPARE(contactsFrom("udp"), relay_only);
        QCOMPARE(contactsFrom("tcp"), relay_only);

        QTRY_VERIFY_WITH_TIMEOUT(field("cell_0_0") != nullptr, wait_ms);
        // The game's name, not the whole cell: while both of the game's connections are open the
        // badge beside it counts the one below, and the cell read whole matched only once the
        // probe had ended, a minute on.
        const auto row_name = [&] {
            QQuickItem* first = window().onPage(QStringLiteral("cell_0_0"));
            return WindowDriver::texts(
                       first != nullptr ? WindowDriver::below(first, QStringLiteral("appName")) : nullptr)
                .join(' ');
        };
        QTRY_COMPARE_WITH_TIMEOUT(row_name(), QString::fromLatin1(game_name), wait_ms);
        // The row's figures follow the model's updates, a moment after the row.
        QTRY_VERIFY2_WITH_TIMEOUT(cell(1).contains(QStringLiteral("Amsterdam 1")), qPrintable(cell(1)),
                                  wait_ms);
        QTRY_VERIFY2_WITH_TIMEOUT(cell(2).contains(QString::fromLatin1(testing_support::capture_echo_ipv4)),
                                  qPrintable(cell(2)), wait_ms);
        // After the column's icon glyph.
        const QRegularExpression ping(QStringLiteral("(^|\\s)\\d+ ms$"));
        QTRY_VERIFY2_WITH_TIMEOUT(ping.match(cell(6)).hasMatch(), qPrintable(cell(6)), wait_ms);
        for (const int column : {4, 5}) {
            const QString first = cell(column);
            QTRY_VERIFY2_WITH_TIMEOUT(cell(column) != first, qPrintable(first), wait_ms);
        }
        saveAtBothSizes(QStringLiteral("10-connections-table"));
    }

    // 6. The connection's details: figures, its ping chart and its established route.
    void showsTheConnectionDetails() {
        // The eye opens the row's own connection even where the row unfolds.
        const auto eye = [&]() -> QQuickItem* {
            QQuickItem* cell = window().onPage(QStringLiteral("cell_0_7"));
            return cell != nullptr ? WindowDriver::below(cell, QStringLiteral("detailsButton")) : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(eye() != nullptr && eye()->isVisible(), wait_ms);
        // The pointer comes to the eye from the row's first cell, as a user's does. The table lays
        // its rows out anew as the connections' figures change, so the pointer may have to move
        // again onto the eye of the row drawn now.
        window().hover([&] { return window().onPage(QStringLiteral("cell_0_0")); });
        const auto pointAtEye = [&] {
            return window().tryHover(eye) && window().isPopupShown(QStringLiteral("detailsToolTip"));
        };
        QTRY_VERIFY_WITH_TIMEOUT(pointAtEye(), wait_ms);
        window().click(eye);
        waitForPage(QStringLiteral("ConnectionDetails"));
        const QRegularExpression running(QStringLiteral("\\d"));
        QTRY_VERIFY2_WITH_TIMEOUT(
            running.match(cardFigure("firstStatisticsCard", QStringLiteral("Duration"))).hasMatch(),
            qPrintable(cardFigure("firstStatisticsCard", QStringLiteral("Duration"))), wait_ms);
        for (const char* line : {"Last ping", "Average ping", "Higher ping", "Lower ping"}) {
            QTRY_VERIFY2_WITH_TIMEOUT(
                cardFigure("secondStatisticsCard", QString::fromLatin1(line)) != QStringLiteral("-") &&
                    !cardFigure("secondStatisticsCard", QString::fromLatin1(line)).isEmpty(),
                line, wait_ms);
        }
        const auto actual_points = [&] {
            QQuickItem* body = field("panelBody");
            auto* chart = body != nullptr ? body->property("item").value<QQuickItem*>() : nullptr;
            QQuickItem* view =
                chart != nullptr ? WindowDriver::below(chart, QStringLiteral("chartView")) : nullptr;
            if (view == nullptr) {
                return 0;
            }
            QQmlExpression points(
                qmlContext(view), view,
                QStringLiteral("series(qsTr(\"Actual ping\")) ? series(qsTr(\"Actual ping\")).count : 0"));
            return points.evaluate().toInt();
        };
        QTRY_VERIFY_WITH_TIMEOUT(actual_points() > 1, wait_ms);
        saveAtBothSizes(QStringLiteral("11-details-ping-chart"));

        window().click(named("routeDetailsButton"));
        // The newest route first: the bridge's name and its badge of an open route.
        const auto route_shown = [&] {
            QQuickItem* first = window().onPage(QStringLiteral("route_0_0"));
            QQuickItem* label =
                first != nullptr ? WindowDriver::below(first, QStringLiteral("tableItemLabel")) : nullptr;
            QQuickItem* badge = first != nullptr
                                    ? WindowDriver::below(first, QStringLiteral("statusIndicatorIcon"))
                                    : nullptr;
            return label != nullptr && badge != nullptr &&
                   label->property("text").toString().contains(QStringLiteral("Loopback")) &&
                   badge->property("name").toString() == QStringLiteral("signalStream");
        };
        QTRY_VERIFY_WITH_TIMEOUT(route_shown(), wait_ms);
        saveAtBothSizes(QStringLiteral("12-details-routes"));
    }

    // 7. The game page again: the diagram with the bridge's card and measured pings, refreshed.
    void showsTheRouteDiagram() {
        if (window().currentPage() == QStringLiteral("ConnectionDetails")) {
            window().click(named("backArrowArea"));
        }
        waitForPage(QStringLiteral("ConnectionPage"));
        window().click([&]() -> QQuickItem* {
            QQuickItem* card = window().row(QStringLiteral("nameText"), QString::fromLatin1(game_name),
                                            QStringLiteral("appCard_"));
            return card != nullptr ? WindowDriver::below(card, QStringLiteral("nameText")) : nullptr;
        });
        waitForPage(QStringLiteral("GamePage"));
        QTRY_VERIFY_WITH_TIMEOUT(field("routeComponent0") != nullptr, wait_ms);
        const auto bridge_names = [&] { return textsOnPage("bsNameText").join(QLatin1Char('|')); };
        QTRY_VERIFY2_WITH_TIMEOUT(bridge_names().contains(QStringLiteral("Loopback")),
                                  qPrintable(bridge_names()), wait_ms);
        const auto ping_badges = [&] { return textsOnPage("pingLabel"); };
        const QRegularExpression measured(QStringLiteral("^\\d+ ms$"));
        // One list per look: the badges are read anew each time.
        const auto all_measured = [&] {
            const QStringList badges = ping_badges();
            return !badges.isEmpty() && std::all_of(badges.begin(), badges.end(), [&](const QString& badge) {
                return measured.match(badge).hasMatch();
            });
        };
        QTRY_VERIFY2_WITH_TIMEOUT(all_measured(), qPrintable(ping_badges().join(QLatin1Char('|'))), wait_ms);
        window().click(named("updateDiagramButton"));
        waitForToast(QStringLiteral("Diagram updated successfully."));
        saveAtBothSizes(QStringLiteral("13-diagram"));
    }

    // 8. Disabling asks first while the game is connected; afterwards its traffic goes direct
    // again. Then the logout.
    void disablesTheRoutesAndLogsOut() {
        window().click(named("disableButtonMouseArea"));
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("dialogHeaderText")), wait_ms);
        QCOMPARE(text("dialogHeaderText"), QStringLiteral("Turn off optimization for [%1]").arg(game_name));
        window().click([&] { return window().shownText(QStringLiteral("Yes, turn off")); });
        waitForToast(QStringLiteral("Routes disabled successfully."));
        stop_game(holding_game);
        stop_game(probing_game);
        network->clear_contacts();
        auto probe = start_game(probe_arguments("udp", 20, 10));
        QTRY_VERIFY_WITH_TIMEOUT(probe->state() == QProcess::NotRunning, wait_ms);
        const QString report = QString::fromUtf8(probe->readAll());
        QVERIFY2(probe->exitStatus() == QProcess::NormalExit && probe->exitCode() == 0, qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("\"sent\":20,")), qPrintable(report));
        QTRY_VERIFY_WITH_TIMEOUT(!contactsFrom("udp").isEmpty(), wait_ms);
        QCOMPARE(contactsFrom("udp"),
                 QSet<QString>{QString::fromLatin1(testing_support::capture_client_ipv4)});
        save(QStringLiteral("14-routes-disabled"));

        QVERIFY(QMetaObject::invokeMethod(program.singleton("LoginController"), "logout", Q_ARG(bool, true)));
        waitForPage(QStringLiteral("Login"));
        QTRY_VERIFY_WITH_TIMEOUT(window().isShown(QStringLiteral("textFieldEmail")), wait_ms);
        QCOMPARE(program.singleton("GamePageController")->property("appId").toInt(), -1);
    }

    void cleanupTestCase() {
        stop_game(holding_game);
        stop_game(probing_game);
        program.close();
        if (app().hasProxy()) {
            app().stopProxy();
            QTRY_VERIFY_WITH_TIMEOUT(!app().hasProxy(), wait_ms);
        }
        relay.reset();
        network.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    // A crash of this program leaves no stand-in or game running.
    testing_support::start_test_program();
    // Before any thread exists, so the whole program and every child it starts live there.
    namespace_refusal = testing_support::enter_capture_namespace();
    // The settings, the key file of the stored password and the instance lock in folders of the
    // test's own; the backend's configuration goes where the program looks for it.
    const QTemporaryDir home;
    if (!home.isValid()) {
        qCritical("Cannot make a home folder for the test");
        return 1;
    }
    const QDir folders(home.path());
    for (const char* name : {"config/Quorvel", "runtime"}) {
        folders.mkpath(QString::fromLatin1(name));
    }
    QFile::setPermissions(folders.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folders.filePath("runtime")));
    client_test::use_capture_tun_pair(folders.filePath("config"));

    std::unique_ptr<apps_test::ServiceStandIn> service;
    std::string address = "127.0.0.1:1";
    std::string ca_file = "/nonexistent";
    if (namespace_refusal.empty()) {
        // The stand-in game's own rule, with the route counts the service's rules give every app:
        // without them an app has no routes, its servers no ping estimate.
        service = std::make_unique<apps_test::ServiceStandIn>(QStringList{
            QStringLiteral("--app-rules"),
            QStringLiteral("default { tcp_connection_routes: 1 tcp; udp_connection_routes: 1 udp; }\n"
                           "proxify { file: qv_test_game; }")});
        address = "127.0.0.1:" + std::to_string(service->port);
        ca_file = service->ca_file();
    }
    const auto options = client_test::command_line({"--skip-update", "--ws", address, "--ws-ca-file", ca_file,
                                                    "--portalapi", address, "--eventservice", address});
    QuorvelApp app(argc, argv, *options);
    QuorvelApp::setInstance(&app);
    // No connectivity probe leaves the machine, and the system's interfaces stay unlisted.
    multiinternet_test::keep_interfaces_quiet(app);
    int status = 0;
    {
        MainJobEndToEndTest test(std::move(service));
        status = QTest::qExec(&test, argc, argv);
    }
    client_test::finish_network_requests(app);
    QuorvelApp::setInstance(nullptr);
    return status;
}

#include "tst_main_job_end_to_end.moc"

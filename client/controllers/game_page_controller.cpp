/*
 * Builds the game page's state machine and supplies its simple accessors, its session clock and
 * the IPv6 reachability test. A setter goes through store(), which writes the field and emits the
 * change signal. Direct connections made in the constructor then pass the new value on to the
 * current app and redraw the route diagram before the setter returns. The IPv6 test runs
 * asynchronously on a socket and a timer, and whichever finishes first settles ipv6Connectivity_
 * through endIpv6Test(). With no current app, the accessors that read from it fall back to -1,
 * false or 0.
 */
#include "client/controllers/game_page_controller.h"

#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/controllers/app_flag.h"
#include "client/models/last_session_data.h"
#include "client/storage/community_server.h"
#include "client/storage/continent_codes.h"
#include "libquorvel/networkmap/ping_protocols.h"

#include <QTcpSocket>

#include <string>
#include <utility>

namespace quorvel {

namespace {

// The user's choice of IP versions for bridge pings, or the service's while the user leaves it
// automatic.
libquorvel::LowerPingProtocols::Code effective_lower_ping_protocol() {
    // Loaded once into a local, so the value that is tested is also the value returned even if the
    // setting changes in between.
    const auto user = libquorvel::LowerPingProtocols::m_user_protocols.load();
    return user != libquorvel::LowerPingProtocols::automatic
               ? user
               : libquorvel::LowerPingProtocols::m_remote_protocols.load();
}

} // namespace

GamePageController::GamePageController(QObject* parent) : GamePageController(application_context(), parent) {
}

// The parameters are moved into the members, so the body must use context and queries, not
// context_ and queries_, which are left moved-from.
GamePageController::GamePageController(ControllerContext context_, QObject* parent, RouteQueries queries_)
    : QObject(parent)
    , context(std::move(context_))
    , queries(std::move(queries_)) {
    // Parented to the controller, which therefore deletes it. The timer is configured here but not
    // started.
    sessionTimer = new QTimer(this);
    sessionTimer->setInterval(session_time_interval_ms);
    connect(sessionTimer, &QTimer::timeout, this, &GamePageController::updateAppSessionTime);

    connect(
        this, &GamePageController::preferIPv6RoutesChanged, this,
        [this] {
            if (currentApp != nullptr) {
                // The app receives the value before the redraw, so a refresh that consults the app
                // already sees the new preference. With no app shown, the choice just stays in the
                // field.
                currentApp->set_prefer_ipv6_routes(preferIPv6Routes_);
                refreshRouteDiagram(true);
            }
        },
        Qt::DirectConnection);
    connect(
        this, &GamePageController::preferLocalRoutesChanged, this,
        [this] {
            if (currentApp != nullptr) {
                currentApp->set_prefer_local_bridges(preferLocalRoutes_);
                refreshRouteDiagram(true);
            }
        },
        Qt::DirectConnection);
    // Unlike the two route preferences above, this one is handed to the app without a diagram
    // refresh.
    connect(
        this, &GamePageController::proxifyLauncherChanged, this,
        [this] {
            if (currentApp != nullptr) {
                currentApp->set_proxify_launcher(proxifyLauncher_);
            }
        },
        Qt::DirectConnection);

    // Both game server signals lead to the same method, so changing the index and the switch
    // applies the settings twice, once per signal.
    connect(this, &GamePageController::selectedGameServerIndexChanged, this,
            &GamePageController::applyOverwatchSettings, Qt::DirectConnection);
    connect(this, &GamePageController::useSpecificGameServerChanged, this,
            &GamePageController::applyOverwatchSettings, Qt::DirectConnection);
    connect(this, &GamePageController::networkInterfaceListIndexChanged, this,
            [this] { refreshRouteDiagram(false); });
    // Without a running application object, proxy starts and stops do not update the diagram's
    // visibility.
    if (auto* app = QuorvelApp::instance()) {
        connect(app, &QuorvelApp::proxy_started, this, &GamePageController::updateDiagramVisible);
        connect(app, &QuorvelApp::proxy_stopped, this, &GamePageController::updateDiagramVisible);
    }

    // The region pass holds the login's app and network map: neither may outlive the login, and
    // the app itself goes with the login's apps registry.
    if (context.on_logged_out) {
        // The pings stop before the selection is cleared, while the app they work on is still
        // selected. Passing -1 matches what appId() reports when no app is shown.
        context.on_logged_out(this, [this] {
            stopPeriodicRoutesPing();
            stopCustomRegionPings();
            setAppId(-1);
        });
    }

    // For example, a user setting of automatic with a service setting of ipv4_only yields
    // ipv4_only, so the flag becomes false and no test starts.
    const auto lower = effective_lower_ping_protocol();
    if (lower == libquorvel::LowerPingProtocols::automatic ||
        lower == libquorvel::LowerPingProtocols::ipv4_and_ipv6) {
        // Assumed reachable until the test says otherwise: a started test leaves the flag alone
        // until it finishes, so the starting value has to be set here.
        ipv6Connectivity_ = true;
        recheckIPv6Availability();
    } else {
        ipv6Connectivity_ = false;
    }

    fsSelectionController_ = new FsSelectionController(context, this);
}

// Runs while the members still exist. The region pass must be stopped first, because destroying a
// std::thread that is still joinable terminates the program, and the IPv6 handlers must be cut off
// from the fields they write.
GamePageController::~GamePageController() {
    stopCustomRegionPings();
    endIpv6Test();
}

int GamePageController::appId() const {
    return currentApp == nullptr ? -1 : static_cast<int>(currentApp->id().value);
}

// Converted from pendingContinent at each read, so code that changes that field must emit
// autoFsContinentChanged itself.
QString GamePageController::autoFsContinent() const {
    return QString::fromStdString(continent_code(pendingContinent));
}

// Zero stands for no pending region.
int GamePageController::autoFsRegion() const {
    return pendingRegion ? static_cast<int>(pendingRegion->value) : 0;
}

uint32_t GamePageController::communityServerId() const {
    return pendingCommunityServer ? pendingCommunityServer->id.value : 0;
}

bool GamePageController::downloadFromQuorvelCDN() const {
    return currentApp != nullptr && currentApp->download_from_cdn();
}

// An app without overlay support reads as false here, whatever its own overlay setting holds.
bool GamePageController::overlayEnabled() const {
    return supportsOverlay_ && currentApp != nullptr && currentApp->overlay_enabled();
}

// The index picks a slot of pendingRouteCounts and must be below 4, since the array access is
// unchecked.
int GamePageController::routeCount(std::size_t index) const {
    if (currentApp == nullptr || !pendingRouteCounts) {
        return 0;
    }
    // Slots 0 and 1 serve TCP connections, 2 and 3 UDP. For an app that uses TCP alone, index 2
    // gives 0 even if the pending array holds 3 there.
    const auto protocol = index < 2 ? App::flag_uses_tcp : App::flag_uses_udp;
    return uses(*currentApp, protocol) ? (*pendingRouteCounts)[index] : 0;
}

void GamePageController::setNetworkInterfaceListIndex(int value) {
    store(networkInterfaceListIndex_, value, &GamePageController::networkInterfaceListIndexChanged);
}

// store() writes the field before it emits, which lets the connected lambda read the new value
// from preferIPv6Routes_.
void GamePageController::setPreferIPv6Routes(bool value) {
    store(preferIPv6Routes_, value, &GamePageController::preferIPv6RoutesChanged);
}

void GamePageController::setPreferLocalRoutes(bool value) {
    store(preferLocalRoutes_, value, &GamePageController::preferLocalRoutesChanged);
}

void GamePageController::setProxifyLauncher(bool value) {
    store(proxifyLauncher_, value, &GamePageController::proxifyLauncherChanged);
}

void GamePageController::setUseSpecificGameServer(bool value) {
    store(useSpecificGameServer_, value, &GamePageController::useSpecificGameServerChanged);
}

void GamePageController::setSelectedGameServerIndex(int value) {
    store(selectedGameServerIndex_, value, &GamePageController::selectedGameServerIndexChanged);
}

void GamePageController::loadMockedData() {
}

void GamePageController::updateAppSessionTime() {
    QString text;
    if (currentApp != nullptr) {
        const auto seconds = currentApp->session_duration();
        // A session that has just started with 0 seconds still shows a formatted time, while no
        // start time and 0 seconds leave the text empty.
        if (currentApp->session_start_time() || seconds != 0) {
            text = format_session_duration(seconds);
        }
    }
    store(appSessionTime_, text, &GamePageController::appSessionTimeChanged);
}

bool GamePageController::isContinentAvailable(QString regionCode) {
    return fsSelectionController_->isContinentAvailable(regionCode);
}

// Starts at most one test at a time, with a non-null ipv6Test marking the running one. The call
// returns before the outcome is known.
void GamePageController::recheckIPv6Availability() {
    if (ipv6Test) {
        log_debug("IPv6 test already in progress");
        return;
    }
    if (effective_lower_ping_protocol() == libquorvel::LowerPingProtocols::ipv4_only) {
        ipv6Connectivity_ = false;
        return;
    }
    const Ipv6TestTarget target = context.ipv6_test_target ? context.ipv6_test_target() : Ipv6TestTarget{};

    auto* socket = new QTcpSocket(this);
    auto* timeout = new QTimer(this);
    // Recorded before the connection attempt, so a handler that fires at once finds a test to end.
    ipv6Test = std::make_unique<Ipv6Test>(Ipv6Test{socket, timeout});
    connect(socket, &QAbstractSocket::connected, this, [this] {
        log_debug("Test IPv6 socket connected");
        endIpv6Test();
        ipv6Connectivity_ = true;
    });
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        log_debug("Test IPv6 socket error: " + std::to_string(static_cast<int>(error)));
        endIpv6Test();
        ipv6Connectivity_ = false;
    });
    connect(timeout, &QTimer::timeout, this, [this] {
        log_debug("Test IPv6 socket timed out");
        endIpv6Test();
        ipv6Connectivity_ = false;
    });

    log_debug("Start IPv6 test");
    timeout->setInterval(target.timeout);
    // Started ahead of connectToHost(): if that call failed immediately, endIpv6Test() would have
    // stopped the timer, and a later start would set it going again.
    timeout->start();
    // Restricting the attempt to IPv6 keeps a host that also has an IPv4 address from passing the
    // test over IPv4.
    socket->connectToHost(target.host, target.port, QIODevice::ReadWrite, QAbstractSocket::IPv6Protocol);
}

// Moving the test into a local clears ipv6Test, so a repeated call returns early and a new test
// may begin.
void GamePageController::endIpv6Test() {
    const auto test = std::move(ipv6Test);
    if (!test) {
        return;
    }
    // Deletion is deferred, and a connected socket can still report the peer's close before it
    // goes: nothing of a finished test may overwrite its outcome.
    QObject::disconnect(test->socket, nullptr, this, nullptr);
    QObject::disconnect(test->timeout, nullptr, this, nullptr);
    // This can run inside a signal of the socket or the timer, so neither may be deleted on the
    // spot.
    test->socket->deleteLater();
    test->timeout->stop();
    test->timeout->deleteLater();
}

} // namespace quorvel

#include "moc_game_page_controller.cpp"

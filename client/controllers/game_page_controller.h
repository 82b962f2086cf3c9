/*
 * Declares the controller that QML binds to for an app's page, with its properties, slots and
 * private state. Values shown on the page are either cached in fields and changed through store(),
 * which emits the matching signal, or computed from the current app and the pending choice when
 * read. Edits of the route choice collect in the pending members, apart from the app's own
 * settings, until they are applied. Slow route lookups go through replaceable query functions, and
 * the region pass hands its results back with a pass number so that late ones can be recognized.
 * Logging out clears the selection, because the current app is held by a plain pointer.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/app/controller_context.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/controllers/fs_selection_controller.h"
#include "client/controllers/region_list.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// A forward declaration is enough, as this header holds the socket by pointer only.
class QAbstractSocket;

namespace quorvel {

// These three appear below only as pointers, references or shared pointers, so their headers are
// not needed here. Code that uses their members has to include them itself.
class CommunityServer;
class CommunityServersPing;
class Overwatch;
// Declared without its underlying type (int either way): lupdate misreads a declaration that
// names one and files the translated texts of the class below under a context the program
// never asks for.
enum class RoutesOptimizationReason;

// The game page of one app: the route choice the user edits there, the lists the page offers
// and the flags that show or hide its parts. It reads the app and the network map of the current
// login at each use and owns nothing of them. GUI thread only, except the region-pings pass,
// which runs on a thread of its own and posts its results back.
class GamePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)
    Q_PROPERTY(bool appEnabled READ appEnabled NOTIFY appEnabledChanged)
    Q_PROPERTY(QString appSessionTime READ appSessionTime NOTIFY appSessionTimeChanged)
    Q_PROPERTY(QString fsName READ fsName NOTIFY fsNameChanged)
    Q_PROPERTY(QString fsContinent READ fsContinent NOTIFY fsContinentChanged)
    Q_PROPERTY(QString userLocation READ userLocation NOTIFY userLocationChanged)
    Q_PROPERTY(int lastEstimatedPing READ lastEstimatedPing NOTIFY lastEstimatedPingChanged)
    Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY hasRouteChanged)
    Q_PROPERTY(bool canApplyRoutes READ canApplyRoutes NOTIFY canApplyRoutesChanged)
    Q_PROPERTY(bool downloadFromQuorvelCDNisAvailable READ downloadFromQuorvelCDNisAvailable NOTIFY
                   downloadFromQuorvelCDNisAvailableChanged)
    Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE setNetworkInterfaceListIndex
                   NOTIFY networkInterfaceListIndexChanged)
    Q_PROPERTY(QJsonArray routes READ routes NOTIFY routesChanged)
    Q_PROPERTY(bool enableApplyRoutes READ enableApplyRoutes NOTIFY enableApplyRoutesChanged)
    Q_PROPERTY(bool diagramVisible READ diagramVisible NOTIFY diagramVisibleChanged)
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY showEmptyStateChanged)
    Q_PROPERTY(QString routeText READ routeText NOTIFY routeTextChanged)
    Q_PROPERTY(bool continentSet READ continentSet WRITE setContinentSet RESET resetContinentSet NOTIFY
                   continentSetChanged)
    Q_PROPERTY(bool worldwideSelectionAvailable READ worldwideSelectionAvailable NOTIFY
                   worldwideSelectionAvailableChanged)
    Q_PROPERTY(bool continentSelectionAvailable READ continentSelectionAvailable NOTIFY
                   continentSelectionAvailableChanged)
    Q_PROPERTY(
        bool regionSelectionAvailable READ regionSelectionAvailable NOTIFY regionSelectionAvailableChanged)
    Q_PROPERTY(bool ipv6RoutesAvailable READ ipv6RoutesAvailable NOTIFY ipv6RoutesAvailableChanged)
    Q_PROPERTY(
        bool proxifyLauncherAvailable READ proxifyLauncherAvailable NOTIFY proxifyLauncherAvailableChanged)
    Q_PROPERTY(QString autoFsContinent READ autoFsContinent WRITE setAutoFsContinent RESET
                   resetAutoFsContinent NOTIFY autoFsContinentChanged)
    Q_PROPERTY(int autoFsRegion READ autoFsRegion WRITE setAutoFsRegion RESET resetAutoFsRegion NOTIFY
                   autoFsRegionChanged)
    Q_PROPERTY(uint32_t communityServerId READ communityServerId WRITE setCommunityServerId RESET
                   resetCommunityServerId NOTIFY communityServerIdChanged)
    Q_PROPERTY(bool automaticFs READ automaticFs WRITE setAutomaticFs RESET resetAutomaticFs NOTIFY
                   automaticFsChanged)
    Q_PROPERTY(quorvel::FsSelectionController* fsSelectionController READ fsSelectionController CONSTANT)
    Q_PROPERTY(bool fsAvailable READ fsAvailable NOTIFY fsAvailableChanged)
    Q_PROPERTY(bool serverUnavailable READ serverUnavailable NOTIFY serverUnavailableChanged)
    Q_PROPERTY(QJsonArray availableFsRegions READ availableFsRegions NOTIFY availableFsRegionsChanged)
    Q_PROPERTY(QJsonArray communityServers READ communityServers NOTIFY communityServersChanged)
    Q_PROPERTY(
        bool groupRegionsByContinent READ groupRegionsByContinent NOTIFY groupRegionsByContinentChanged)
    Q_PROPERTY(
        bool preferIPv6Routes READ preferIPv6Routes WRITE setPreferIPv6Routes NOTIFY preferIPv6RoutesChanged)
    Q_PROPERTY(bool preferLocalRoutes READ preferLocalRoutes WRITE setPreferLocalRoutes NOTIFY
                   preferLocalRoutesChanged)
    Q_PROPERTY(
        bool proxifyLauncher READ proxifyLauncher WRITE setProxifyLauncher NOTIFY proxifyLauncherChanged)
    Q_PROPERTY(bool useSpecificGameServer READ useSpecificGameServer WRITE setUseSpecificGameServer NOTIFY
                   useSpecificGameServerChanged)
    Q_PROPERTY(QStringList gameServers READ gameServers NOTIFY gameServersChanged)
    Q_PROPERTY(int selectedGameServerIndex READ selectedGameServerIndex WRITE setSelectedGameServerIndex
                   NOTIFY selectedGameServerIndexChanged)
    Q_PROPERTY(bool downloadFromQuorvelCDN READ downloadFromQuorvelCDN WRITE setDownloadFromQuorvelCDN RESET
                   resetDownloadFromQuorvelCDN NOTIFY downloadFromQuorvelCDNChanged)
    Q_PROPERTY(bool routesConfigurable READ routesConfigurable NOTIFY routesConfigurableChanged)
    Q_PROPERTY(bool supportsTcp READ supportsTcp NOTIFY supportsTcpChanged)
    Q_PROPERTY(int numTcpRoutesForTcp READ numTcpRoutesForTcp WRITE setNumTcpRoutesForTcp RESET
                   resetNumTcpRoutesForTcp NOTIFY numTcpRoutesForTcpChanged)
    Q_PROPERTY(int numUdpRoutesForTcp READ numUdpRoutesForTcp WRITE setNumUdpRoutesForTcp RESET
                   resetNumUdpRoutesForTcp NOTIFY numUdpRoutesForTcpChanged)
    Q_PROPERTY(int minTcpRoutesForTcp READ minTcpRoutesForTcp CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForTcp READ maxTcpRoutesForTcp CONSTANT)
    Q_PROPERTY(int minUdpRoutesForTcp READ minUdpRoutesForTcp CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForTcp READ maxUdpRoutesForTcp CONSTANT)
    Q_PROPERTY(bool supportsUdp READ supportsUdp NOTIFY supportsUdpChanged)
    Q_PROPERTY(int numTcpRoutesForUdp READ numTcpRoutesForUdp WRITE setNumTcpRoutesForUdp RESET
                   resetNumTcpRoutesForUdp NOTIFY numTcpRoutesForUdpChanged)
    Q_PROPERTY(int numUdpRoutesForUdp READ numUdpRoutesForUdp WRITE setNumUdpRoutesForUdp RESET
                   resetNumUdpRoutesForUdp NOTIFY numUdpRoutesForUdpChanged)
    Q_PROPERTY(int minTcpRoutesForUdp READ minTcpRoutesForUdp CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForUdp READ maxTcpRoutesForUdp CONSTANT)
    Q_PROPERTY(int minUdpRoutesForUdp READ minUdpRoutesForUdp CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForUdp READ maxUdpRoutesForUdp CONSTANT)
    Q_PROPERTY(bool supportsOverlay READ supportsOverlay NOTIFY supportsOverlayChanged)
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled WRITE setOverlayEnabled RESET resetOverlayEnabled
                   NOTIFY overlayEnabledChanged)

public:
    // Route pings of the shown app while its page is open.
    static constexpr int routes_ping_interval_ms = 3000;
    // One tick per second, as the session text is refreshed by the timer that uses this interval.
    static constexpr int session_time_interval_ms = 1000;

    // Apps whose in-game overlays exclude each other.
    static constexpr std::int32_t overlay_exclusive_apps[2] = {1518, 1961};

    // The network map's answers the route diagram is drawn from; each blocks while the routing
    // library answers. The client network map's own by default.
    struct RouteQueries {
        // The final server, the permissions for local bridges and IPv6, and the number of routes
        // are passed with each call, so a replacement needs no access to the controller's fields.
        std::function<NetworkMap::RouteTable(const NetworkMap&, const App&, libquorvel::FinalServerID,
                                             bool allow_local, bool allow_ipv6, std::size_t count)>
            best_routes;
        // The result covers both IP versions in one value and is not optional, unlike the three
        // pings that follow.
        std::function<libquorvel::DualStackPing(const NetworkMap&, libquorvel::NetworkInterfaceID,
                                                libquorvel::BridgeServerID)>
            ping_to_bridge;
        // An empty optional means there is no figure for this pair, which differs from a measured
        // ping of zero.
        std::function<std::optional<libquorvel::Ping>(const NetworkMap&, libquorvel::BridgeServerID,
                                                      libquorvel::BridgeServerID)>
            ping_between_bridges;
        std::function<std::optional<libquorvel::Ping>(const NetworkMap&, libquorvel::BridgeServerID,
                                                      libquorvel::FinalServerID)>
            ping_to_final_server;
        // Takes the network interface next to the route, which is why DisplayedRoute keeps the two
        // together.
        std::function<std::optional<libquorvel::Ping>(const NetworkMap&, libquorvel::NetworkInterfaceID,
                                                      const Route&, libquorvel::FinalServerID)>
            route_ping;
    };
    // Supplies the default argument of the main constructor. A caller that passes its own
    // RouteQueries replaces the whole set, not single entries.
    [[nodiscard]] static RouteQueries networkMapQueries();

    // Reaches the running application.
    explicit GamePageController(QObject* parent = nullptr);
    // The other constructor delegates here with the application's context and the default queries,
    // so setup belongs in this one alone.
    explicit GamePageController(ControllerContext context, QObject* parent = nullptr,
                                RouteQueries queries = networkMapQueries());
    // Stops the region pass and ends a running IPv6 test before the members are destroyed.
    ~GamePageController() override;

    // QObject cannot be copied anyway, and a copy would have to share the pass thread and the
    // child pointers.
    GamePageController(const GamePageController&) = delete;
    GamePageController& operator=(const GamePageController&) = delete;

    // Gives -1 while no app is shown, so callers must not treat the result as a valid id without a
    // check.
    [[nodiscard]] int appId() const;
    [[nodiscard]] bool appEnabled() const noexcept { return appEnabled_; }
    [[nodiscard]] QString appSessionTime() const { return appSessionTime_; }
    [[nodiscard]] QString fsName() const { return fsName_; }
    [[nodiscard]] QString fsContinent() const { return fsContinent_; }
    [[nodiscard]] QString userLocation() const { return userLocation_; }
    [[nodiscard]] int lastEstimatedPing() const noexcept { return lastEstimatedPing_; }
    [[nodiscard]] bool hasRoute() const noexcept { return hasRoute_; }
    [[nodiscard]] bool canApplyRoutes() const noexcept { return canApplyRoutes_; }
    [[nodiscard]] bool downloadFromQuorvelCDNisAvailable() const noexcept {
        return downloadFromQuorvelCDNisAvailable_;
    }
    [[nodiscard]] int networkInterfaceListIndex() const noexcept { return networkInterfaceListIndex_; }
    // A changed index triggers a diagram refresh that requests no pings afterwards, while the IPv6
    // and local route preferences do request them.
    void setNetworkInterfaceListIndex(int value);
    // Returning Qt's JSON and string containers by value is cheap, because they share their data
    // until one side modifies it.
    [[nodiscard]] QJsonArray routes() const { return routes_; }
    [[nodiscard]] bool enableApplyRoutes() const noexcept { return enableApplyRoutes_; }
    [[nodiscard]] bool diagramVisible() const noexcept { return diagramVisible_; }
    [[nodiscard]] bool showEmptyState() const noexcept { return showEmptyState_; }
    [[nodiscard]] QString routeText() const { return routeText_; }
    [[nodiscard]] bool continentSet() const noexcept { return continentSet_; }
    [[nodiscard]] bool worldwideSelectionAvailable() const noexcept { return worldwideSelectionAvailable_; }
    [[nodiscard]] bool continentSelectionAvailable() const noexcept { return continentSelectionAvailable_; }
    [[nodiscard]] bool regionSelectionAvailable() const noexcept { return regionSelectionAvailable_; }
    [[nodiscard]] bool ipv6RoutesAvailable() const noexcept { return ipv6RoutesAvailable_; }
    [[nodiscard]] bool proxifyLauncherAvailable() const noexcept { return proxifyLauncherAvailable_; }
    // This and the next two getters translate pending members at read time. They have no cached
    // field, so store() cannot emit their change signals.
    [[nodiscard]] QString autoFsContinent() const;
    [[nodiscard]] int autoFsRegion() const;
    [[nodiscard]] uint32_t communityServerId() const;
    [[nodiscard]] bool automaticFs() const noexcept { return automaticFs_; }
    // The property is CONSTANT, so QML does not watch it for changes, and the pointer must stay
    // the same after construction.
    [[nodiscard]] FsSelectionController* fsSelectionController() const noexcept {
        return fsSelectionController_;
    }
    [[nodiscard]] bool fsAvailable() const noexcept { return fsAvailable_; }
    [[nodiscard]] bool serverUnavailable() const noexcept { return serverUnavailable_; }
    [[nodiscard]] QJsonArray availableFsRegions() const { return availableFsRegions_; }
    [[nodiscard]] QJsonArray communityServers() const { return communityServers_; }
    [[nodiscard]] bool groupRegionsByContinent() const noexcept { return groupRegionsByContinent_; }
    [[nodiscard]] bool preferIPv6Routes() const noexcept { return preferIPv6Routes_; }
    // Takes effect on the current app before returning, since the connected handler runs directly.
    // Setting the value already held does nothing.
    void setPreferIPv6Routes(bool value);
    [[nodiscard]] bool preferLocalRoutes() const noexcept { return preferLocalRoutes_; }
    void setPreferLocalRoutes(bool value);
    [[nodiscard]] bool proxifyLauncher() const noexcept { return proxifyLauncher_; }
    // Reaches the app like the route preferences but leaves the diagram as it is.
    void setProxifyLauncher(bool value);
    [[nodiscard]] bool useSpecificGameServer() const noexcept { return useSpecificGameServer_; }
    void setUseSpecificGameServer(bool value);
    [[nodiscard]] QStringList gameServers() const { return gameServers_; }
    [[nodiscard]] int selectedGameServerIndex() const noexcept { return selectedGameServerIndex_; }
    void setSelectedGameServerIndex(int value);
    // Asks the app at each read and gives false when none is shown.
    [[nodiscard]] bool downloadFromQuorvelCDN() const;
    [[nodiscard]] bool routesConfigurable() const noexcept { return routesConfigurable_; }
    [[nodiscard]] bool supportsTcp() const noexcept { return supportsTcp_; }
    // The literal indexes of these four getters must match the slot order of pendingRouteCounts. A
    // count reads as 0 when there is no app, no pending counts, or no use of that protocol by the
    // app.
    [[nodiscard]] int numTcpRoutesForTcp() const { return routeCount(0); }
    [[nodiscard]] int numUdpRoutesForTcp() const { return routeCount(1); }
    [[nodiscard]] int numTcpRoutesForUdp() const { return routeCount(2); }
    [[nodiscard]] int numUdpRoutesForUdp() const { return routeCount(3); }
    // The bounds are laid out as a minimum and a maximum per slot, so slot i uses entries 2i and
    // 2i + 1. For UDP routes of TCP connections, slot 1, these are entries 2 and 3, giving 0 to 3.
    [[nodiscard]] int minTcpRoutesForTcp() const noexcept { return routeBounds[0]; }
    [[nodiscard]] int maxTcpRoutesForTcp() const noexcept { return routeBounds[1]; }
    [[nodiscard]] int minUdpRoutesForTcp() const noexcept { return routeBounds[2]; }
    [[nodiscard]] int maxUdpRoutesForTcp() const noexcept { return routeBounds[3]; }
    [[nodiscard]] int minTcpRoutesForUdp() const noexcept { return routeBounds[4]; }
    [[nodiscard]] int maxTcpRoutesForUdp() const noexcept { return routeBounds[5]; }
    [[nodiscard]] int minUdpRoutesForUdp() const noexcept { return routeBounds[6]; }
    [[nodiscard]] int maxUdpRoutesForUdp() const noexcept { return routeBounds[7]; }
    [[nodiscard]] bool supportsUdp() const noexcept { return supportsUdp_; }
    [[nodiscard]] bool supportsOverlay() const noexcept { return supportsOverlay_; }
    // Requires both the page's support flag and the app's own setting, so a change of either one
    // can alter the result.
    [[nodiscard]] bool overlayEnabled() const;

    // The last outcome of the IPv6 availability test; set while one runs.
    [[nodiscard]] bool ipv6Connectivity() const noexcept { return ipv6Connectivity_; }
    // The final server of the pending manual choice; null while none is pending.
    [[nodiscard]] const std::shared_ptr<FinalServer>& pendingStaticServer() const noexcept {
        return pendingStaticFs;
    }
    // The continent choices of the page, rebuilt at every app selection.
    [[nodiscard]] const QJsonArray& continentsTable() const noexcept { return continentsTable_; }

    Q_INVOKABLE void loadMockedData();
    Q_INVOKABLE bool updateRoutesPing();
    Q_INVOKABLE void resetSettings();
    Q_INVOKABLE void setSelectedStaticFs(int fs_id);
    Q_INVOKABLE void toggleApp(bool enabled);
    Q_INVOKABLE bool isContinentAvailable(QString regionCode);
    // Returns before the outcome is known, unless the protocol choice is IPv4 only, which settles
    // it at once. The outcome has no signal of its own, so it has to be read later through
    // ipv6Connectivity(). A call during a running test is ignored.
    Q_INVOKABLE void recheckIPv6Availability();
    Q_INVOKABLE void optimizeRoutes();
    Q_INVOKABLE void updateCommunityServersPing();
    Q_INVOKABLE bool applyRoutes();
    Q_INVOKABLE QJsonObject getAppInfoById(int app_id) const;

signals:
    // The signals of cached properties carry the new value, and by the time they are emitted
    // through store() the field already holds it.
    void appIdChanged(int value);
    void appEnabledChanged(bool value);
    void appSessionTimeChanged(QString value);
    void fsNameChanged(QString value);
    void fsContinentChanged(QString value);
    void userLocationChanged(QString value);
    void lastEstimatedPingChanged(int value);
    void hasRouteChanged(bool value);
    void canApplyRoutesChanged(bool value);
    void downloadFromQuorvelCDNisAvailableChanged(bool value);
    void enableApplyRoutesChanged(bool value);
    void diagramVisibleChanged(bool value);
    void showEmptyStateChanged(bool value);
    void routeTextChanged(QString value);
    void continentSetChanged(bool value);
    void worldwideSelectionAvailableChanged(bool value);
    void continentSelectionAvailableChanged(bool value);
    void regionSelectionAvailableChanged(bool value);
    void ipv6RoutesAvailableChanged(bool value);
    void proxifyLauncherAvailableChanged(bool value);
    // The continent, region and community server properties are computed on read, so the code that
    // changes the pending members has to emit these signals explicitly.
    void autoFsContinentChanged(QString value);
    void autoFsRegionChanged(int value);
    void communityServerIdChanged(uint32_t value);
    void automaticFsChanged(bool value);
    void fsAvailableChanged(bool value);
    void serverUnavailableChanged(bool value);
    void availableFsRegionsChanged(QJsonArray value);
    void groupRegionsByContinentChanged(bool value);
    // The value lives in the app and not in a field here, so store() cannot detect a change of it.
    void downloadFromQuorvelCDNChanged(bool value);
    void routesConfigurableChanged(bool value);
    void supportsTcpChanged(bool value);
    void numTcpRoutesForTcpChanged(int value);
    void numUdpRoutesForTcpChanged(int value);
    void supportsUdpChanged(bool value);
    void numTcpRoutesForUdpChanged(int value);
    void numUdpRoutesForUdpChanged(int value);
    void supportsOverlayChanged(bool value);
    void overlayEnabledChanged(bool value);
    // The app is passed by reference and belongs to the registry of the login, so a receiver
    // should use it during the call and not keep its address.
    void appReset(const quorvel::App& app);
    void autoContinentalRoutesApplied(const quorvel::App& app, std::uint8_t continent);
    void autoRegionalRoutesApplied(const quorvel::App& app, const quorvel::Region& region);
    // The server travels as a shared pointer, so unlike the app a receiver may hold on to it.
    void manualRoutesApplied(const quorvel::App& app, std::shared_ptr<quorvel::FinalServer> fs);
    void routesChanged(QJsonArray data);
    void communityServersChanged(QJsonArray data);
    // Emitting this signal, or one of the next two, has effects beyond QML: handlers connected in
    // the constructor write the field to the current app. The field must therefore be set before
    // the emission.
    void preferIPv6RoutesChanged(bool val);
    void preferLocalRoutesChanged(bool val);
    void proxifyLauncherChanged(bool val);
    // Connected directly to applyOverwatchSettings(), as is selectedGameServerIndexChanged, so an
    // emission runs that method before control returns to the emitter.
    void useSpecificGameServerChanged(bool val);
    void gameServersChanged(QStringList data);
    void selectedGameServerIndexChanged(int val);
    void communityServerPingUpdated(int server_id, int rtt);
    void communityServersPingDone();
    void fsInfoLoaded();
    // The connected handler redraws the diagram without requesting new pings.
    void networkInterfaceListIndexChanged(int index);

public slots:
    // Passing -1 clears the selection, which is what happens on logout. The value matches what
    // appId() returns when no app is shown.
    void setAppId(int val);
    // The reset slots back the RESET parts of the properties, so QML calls them when a binding
    // assigns undefined.
    void resetAppId();
    void setContinentSet(bool val);
    void resetContinentSet();
    // Takes the continent as text, while the pending choice stores it as a number. The getter
    // makes the opposite conversion.
    void setAutoFsContinent(QString val);
    void resetAutoFsContinent();
    void setAutoFsRegion(int val);
    void resetAutoFsRegion();
    // The getter uses 0 for no pending server, so 0 cannot stand for a real server when the
    // property is read back.
    void setCommunityServerId(uint32_t val);
    void resetCommunityServerId();
    void setAutomaticFs(bool val);
    void resetAutomaticFs();
    void setDownloadFromQuorvelCDN(bool val);
    void resetDownloadFromQuorvelCDN();
    // The page offers this count the range 1 to 4, from the first pair of routeBounds.
    void setNumTcpRoutesForTcp(int val);
    void resetNumTcpRoutesForTcp();
    // The lower bound offered here is 0, so TCP connections may go without UDP routes, whereas
    // their TCP routes start at 1.
    void setNumUdpRoutesForTcp(int val);
    void resetNumUdpRoutesForTcp();
    // Mirrors the TCP case: for UDP connections it is the TCP routes that may be 0, with 3 as the
    // upper bound.
    void setNumTcpRoutesForUdp(int val);
    void resetNumTcpRoutesForUdp();
    void setNumUdpRoutesForUdp(int val);
    void resetNumUdpRoutesForUdp();
    void setOverlayEnabled(bool val);
    void resetOverlayEnabled();

private:
    // A route of the manual diagram and the interface it leaves from.
    struct DisplayedRoute {
        Route route;
        libquorvel::NetworkInterfaceID interface;
    };
    // The IPv6 availability test in progress.
    struct Ipv6Test {
        // Both objects are children of the controller, and this struct does not own them.
        // endIpv6Test() disconnects them and schedules their deletion, so dropping the struct
        // alone would leave the test running.
        QAbstractSocket* socket = nullptr;
        QTimer* timeout = nullptr;
    };

    // The index must be below 4. Backs the four public count getters.
    [[nodiscard]] int routeCount(std::size_t index) const;
    // Runs on each tick of sessionTimer, and clears the text when there is no app or no session to
    // show.
    void updateAppSessionTime();
    void startPeriodicRoutesPing();
    void stopPeriodicRoutesPing();

    // App selection: the second half of setAppId, now or after the pre-load's network-map run.
    void publishAppState();
    [[nodiscard]] bool needsPreLoad() const;
    void completeAppLoad();
    void loadFsInfo();
    void loadCommunityServers();
    void loadRouteChoice(bool automatic, bool hasRegions);
    void updateRoutes();
    void loadGameServers(const Overwatch& app);

    // Applying the pending choice to the app.
    bool applyAutomaticRoutes();
    bool applyManualRoutes();
    void finishRoutesApplication();
    bool applyRouteCounts();
    void applyOverwatchSettings();
    // The signal is a parameter because the four counts share one array but have separate change
    // signals. The index and the signal must name the same slot: index 1 belongs with
    // numUdpRoutesForTcpChanged.
    void setRouteCount(std::size_t index, int value, void (GamePageController::*signal)(int));
    // The property is given by name, so the compiler does not catch a misspelling or a rename of
    // the Q_PROPERTY.
    void resetProperty(const char* name, const QVariant& defaultValue);

    // Pings of the page: the network map's for the pending choice, the community servers' and
    // the IPv6 test.
    void scheduleSelectionPing(RoutesOptimizationReason reason);
    void onCommunityServerPinged(const CommunityServer& server, int rtt);
    void detachCommunityServersPing();
    // May be called when no test is running, in which case it returns at once. The destructor
    // relies on this.
    void endIpv6Test();

    // The route diagram and the page flags derived from the pending choice.
    void refreshRouteDiagram(bool pingAfterwards);
    [[nodiscard]] std::size_t routeRowCount() const;
    void updateAutomaticRoutes();
    void updateManualRoutes(bool recompute);
    [[nodiscard]] bool chooseDisplayedRoutes();
    [[nodiscard]] std::vector<DisplayedRoute> pickBestRoutes(const NetworkMap& map, std::size_t limit) const;
    [[nodiscard]] QJsonObject diagramRow(const NetworkMap& map, const DisplayedRoute& shown) const;
    void updateLatency();
    void updateDiagramVisible();
    void updateEnableApplyRoutes();
    void updateShowEmptyState();
    void updateRouteText();

    void fillContinentsTable();
    void updateAvailableFsRegions(bool startPings);
    void stopCustomRegionPings();
    // The regions and the map arrive as shared pointers to const objects, so the pass keeps them
    // alive even if the page drops its own references. The app is a plain pointer with no such
    // protection, so the pass has to be stopped before the login's apps go away.
    void updatePingsLoop(App* app, std::vector<std::shared_ptr<const Region>> regions,
                         std::shared_ptr<const NetworkMap> map, std::uint64_t pass);
    // An empty result means no estimate exists, which callers have to keep apart from a ping of 0.
    [[nodiscard]] std::optional<std::int32_t> estimateRegionPing(App* app, const Region& region,
                                                                 const NetworkMap* map) const;
    // The pass number tells which run produced the results. If run 4 delivers after run 5 has
    // begun, 4 no longer equals regionPass and the results are outdated.
    void onCustomRegionPingsReady(std::vector<RegionPing> results, std::uint64_t pass);
    // Asks, once per shown app, for the measurement of the continents whose regions have no
    // estimate yet, so that their figures come without the user's "Update ping".
    void measureUnestimatedRegions();

    // Both arguments deduce the same T, so the field and the value must have exactly the same
    // type. Fields changed in another way need their signal emitted by hand.
    template <typename T, typename Signal>
    void store(T& field, const T& value, Signal signal) {
        // Skipping equal values keeps two-way QML bindings from looping: setting true on a field
        // that already holds true emits nothing and runs no handler.
        if (field != value) {
            // Written before the emission, because directly connected handlers read the field and
            // not the signal's argument.
            field = value;
            emit(this->*signal)(field);
        }
    }

    // Its callbacks may be unset, so the constructor and the IPv6 test check on_logged_out and
    // ipv6_test_target before calling them.
    ControllerContext context;
    // Calling an empty std::function throws, so a replacement set should fill every entry that the
    // diagram uses.
    RouteQueries queries;

    // From here on, most fields mirror a property of the page. Assigning one directly instead of
    // through store() leaves QML showing the old value.
    bool appEnabled_ = false;
    // Empty when there is no session to show, which differs from the text of a session at zero
    // seconds.
    QString appSessionTime_;
    QString fsName_;
    QString fsContinent_;
    QString userLocation_;
    std::int32_t lastEstimatedPing_ = 0;
    bool hasRoute_ = false;
    bool canApplyRoutes_ = false;
    bool downloadFromQuorvelCDNisAvailable_ = false;
    bool enableApplyRoutes_ = false;
    bool diagramVisible_ = false;
    bool showEmptyState_ = false;
    QString routeText_;
    bool worldwideSelectionAvailable_ = false;
    bool continentSelectionAvailable_ = false;
    bool regionSelectionAvailable_ = false;
    bool ipv6RoutesAvailable_ = false;
    bool proxifyLauncherAvailable_ = false;
    bool fsAvailable_ = false;
    bool serverUnavailable_ = false;
    QJsonArray availableFsRegions_;
    bool groupRegionsByContinent_ = false;
    bool routesConfigurable_ = false;
    bool supportsTcp_ = false;
    bool supportsUdp_ = false;
    // Gates overlayEnabled(), so a change here can change that property too and calls for its
    // signal as well.
    bool supportsOverlay_ = false;
    // TCP and UDP routes for TCP connections, TCP and UDP routes for UDP connections.
    std::unique_ptr<std::array<std::int32_t, 4>> pendingRouteCounts;
    // Non-null exactly while a test is running, and this is what refuses a second one.
    std::unique_ptr<Ipv6Test> ipv6Test;
    // Minimum and maximum per slot, in the slot order of pendingRouteCounts. The third pair,
    // entries 4 and 5, bounds TCP routes for UDP connections to 0 to 3. It is const because the
    // properties reading it are declared CONSTANT.
    const std::array<std::int32_t, 8> routeBounds{1, 4, 0, 3, 0, 3, 1, 4};
    // This and the next two are the page's copies of app settings. The constructor's handlers
    // carry a change to the app, and without an app the value remains here only.
    bool preferIPv6Routes_ = false;
    bool preferLocalRoutes_ = false;
    bool proxifyLauncher_ = false;
    bool useSpecificGameServer_ = false;
    // Holds the last test's outcome. The constructor sets it to true before the first test unless
    // the protocol choice excludes IPv6.
    bool ipv6Connectivity_ = false;
    bool appSwitchInProgress = false;
    bool automaticFs_ = true;
    QJsonArray continentsTable_;
    bool continentSet_ = false;
    // Not owned, and null while no app is shown, so code has to check it before use. The app
    // disappears with the login, so the logout handler clears the selection.
    App* currentApp = nullptr;
    // Starts out null, unlike sessionTimer, which the constructor creates at once.
    QTimer* routesPingTimer = nullptr;
    QTimer* sessionTimer = nullptr;
    QObject* appContext = nullptr;
    FsSelectionController* fsSelectionController_ = nullptr;
    std::int32_t networkInterfaceListIndex_ = 0;
    QJsonArray routes_;
    QJsonArray communityServers_;
    // Shared ownership keeps the chosen server alive while the choice is pending, independent of
    // the lists it came from.
    std::shared_ptr<FinalServer> pendingStaticFs;
    // Numeric form of the continent. autoFsContinent() converts it to text on each read.
    std::uint8_t pendingContinent = 0;
    // Empty when no region is pending, which autoFsRegion() reports as 0.
    std::optional<libquorvel::RegionID> pendingRegion;
    std::shared_ptr<CommunityServer> pendingCommunityServer;
    // A steady clock is unaffected by changes of the system time, so intervals measured from it
    // stay correct. The initial value is the clock's epoch and not a real update.
    std::chrono::steady_clock::time_point lastRoutesPingUpdate{};
    QStringList gameServers_;
    std::int32_t selectedGameServerIndex_ = 0;
    CommunityServersPing* communityServersPing = nullptr;
    // Atomic because the GUI thread and the pass thread may access it at the same time.
    std::atomic<bool> pingsLoopRunning{false};
    // Must be joined before it is assigned again or destroyed, since either on a joinable
    // std::thread terminates the program.
    std::thread pingsLoopThread;
    std::vector<RegionPing> customRegionPings;
    // GUI thread only: results of any pass but the latest are stale, even when a new pass set
    // the loop flag again before the old delivery's turn came.
    std::uint64_t regionPass = 0;
    bool unestimatedRegionsMeasured = false;
    NetworkMap::RouteTable interfaceRoutes;
    std::vector<DisplayedRoute> displayedRoutes;
};

} // namespace quorvel

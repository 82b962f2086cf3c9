pragma Singleton
import QtQml

FakeObject {
    id: controller

    property int appId: 0
    property bool continentSet: false
    property bool appEnabled: false
    property bool enableApplyRoutes: true
    property bool diagramVisible: false
    property string routeText: ""
    property bool automaticFs: true
    property string autoFsContinent: ""
    property string fsName: ""
    property bool overlayEnabled: false
    property bool supportsOverlay: false
    property string appSessionTime: ""
    property bool serverUnavailable: false
    property int communityServerId: 0
    property bool proxifyLauncherAvailable: false
    property bool proxifyLauncher: false
    // What toggleApp does: false keeps the app enabled, as a controller that cannot switch it off.
    property bool toggleSucceeds: true

    // The advanced settings: options, then the route counts per connection kind with their limits.
    property bool supportsTcp: true
    property bool supportsUdp: true
    property bool routesConfigurable: true
    property bool preferLocalRoutes: false
    property bool preferIPv6Routes: false
    property bool ipv6RoutesAvailable: false
    property bool downloadFromQuorvelCDN: false
    property bool downloadFromQuorvelCDNisAvailable: false
    property bool useSpecificGameServer: false
    property var gameServers: []
    property int selectedGameServerIndex: 0
    property int numTcpRoutesForTcp: 2
    property int numUdpRoutesForTcp: 0
    property int numTcpRoutesForUdp: 0
    property int numUdpRoutesForUdp: 2
    property int minTcpRoutesForTcp: 1
    property int maxTcpRoutesForTcp: 4
    property int minUdpRoutesForTcp: 0
    property int maxUdpRoutesForTcp: 3
    property int minTcpRoutesForUdp: 0
    property int maxTcpRoutesForUdp: 3
    property int minUdpRoutesForUdp: 1
    property int maxUdpRoutesForUdp: 4
    // Every count write, in order, as "name=value"; a refused pair is put back and reported as the
    // controller does, through an error dialog.
    property var countWrites: []
    property var refusals: []
    property var acceptedCounts: ({})
    // What applyRoutes answers.
    property bool applySucceeds: true
    // The apps getAppInfoById knows: id -> {"gameName", "category"}.
    property var apps: ({})
    // Every app id the views selected, in order (a write of the current id is no change).
    property var appIdWrites: []
    // The route diagram's state: the route entries, the final server's texts and what a refresh
    // answers.
    property var routes: []
    property string userLocation: ""
    property string fsContinent: ""
    property int lastEstimatedPing: 0
    property int networkInterfaceListIndex: 0
    property bool updateRoutesPingResult: true
    readonly property FakeFsSelectionController fsSelectionController: FakeFsSelectionController {}
    // The region choice: what the app offers and what the views chose.
    property bool regionSelectionAvailable: false
    property bool groupRegionsByContinent: false
    property bool worldwideSelectionAvailable: true
    property bool continentSelectionAvailable: true
    // The continents isContinentAvailable confirms.
    property var availableContinents: ["NA", "SA", "EU", "AS", "AF", "OC"]
    property var availableFsRegions: []
    property var communityServers: []
    property int autoFsRegion: 0
    // The body's empty card without a message, and community servers that a write of
    // communityServerId does not find: the choice stays as it was, as the controller keeps it.
    property bool showEmptyState: false
    property var unknownCommunityServers: []
    property int keptCommunityServerId: 0

    signal fsInfoLoaded

    onAppIdChanged: appIdWrites = appIdWrites.concat([appId])
    onCommunityServerIdChanged: {
        if (unknownCommunityServers.indexOf(communityServerId) >= 0)
            communityServerId = keptCommunityServerId
        else
            keptCommunityServerId = communityServerId
    }
    onNumTcpRoutesForTcpChanged: countWritten("numTcpRoutesForTcp", "numUdpRoutesForTcp", "TCP")
    onNumUdpRoutesForTcpChanged: countWritten("numUdpRoutesForTcp", "numTcpRoutesForTcp", "TCP")
    onNumTcpRoutesForUdpChanged: countWritten("numTcpRoutesForUdp", "numUdpRoutesForUdp", "UDP")
    onNumUdpRoutesForUdpChanged: countWritten("numUdpRoutesForUdp", "numTcpRoutesForUdp", "UDP")

    function countWritten(name, partner, kind) {
        const value = controller[name]
        if (acceptedCounts[name] === value)
            return
        if (journal)
            journal.push(name + "=" + value)
        countWrites.push(name + "=" + value)
        const sum = value + controller[partner]
        if (value < 0 || value > 4 || sum < 1 || sum > 4) {
            refusals.push(["Routes configuration", "Bad " + kind + "-connection routes number"])
            controller[name] = acceptedCounts[name]
            return
        }
        acceptedCounts[name] = value
    }
    // Counts as a newly loaded app brings them: accepted without a write.
    function loadCounts(tcpForTcp, udpForTcp, tcpForUdp, udpForUdp) {
        acceptedCounts = {
            "numTcpRoutesForTcp": tcpForTcp,
            "numUdpRoutesForTcp": udpForTcp,
            "numTcpRoutesForUdp": tcpForUdp,
            "numUdpRoutesForUdp": udpForUdp
        }
        numTcpRoutesForTcp = tcpForTcp
        numUdpRoutesForTcp = udpForTcp
        numTcpRoutesForUdp = tcpForUdp
        numUdpRoutesForUdp = udpForUdp
    }

    function reset() {
        calls = []
        appId = 0
        appIdWrites = []
        continentSet = false
        appEnabled = false
        enableApplyRoutes = true
        diagramVisible = false
        routeText = ""
        automaticFs = true
        autoFsContinent = ""
        fsName = ""
        overlayEnabled = false
        supportsOverlay = false
        appSessionTime = ""
        serverUnavailable = false
        communityServerId = 0
        proxifyLauncherAvailable = false
        proxifyLauncher = false
        toggleSucceeds = true
        supportsTcp = true
        supportsUdp = true
        routesConfigurable = true
        preferLocalRoutes = false
        preferIPv6Routes = false
        ipv6RoutesAvailable = false
        downloadFromQuorvelCDN = false
        downloadFromQuorvelCDNisAvailable = false
        useSpecificGameServer = false
        gameServers = []
        selectedGameServerIndex = 0
        minTcpRoutesForTcp = 1
        maxTcpRoutesForTcp = 4
        minUdpRoutesForTcp = 0
        maxUdpRoutesForTcp = 3
        minTcpRoutesForUdp = 0
        maxTcpRoutesForUdp = 3
        minUdpRoutesForUdp = 1
        maxUdpRoutesForUdp = 4
        loadCounts(2, 0, 0, 2)
        countWrites = []
        refusals = []
        applySucceeds = true
        apps = {}
        journal = null
        fsSelectionController.reset()
        routes = []
        userLocation = ""
        fsContinent = ""
        lastEstimatedPing = 0
        networkInterfaceListIndex = 0
        updateRoutesPingResult = true
        regionSelectionAvailable = false
        groupRegionsByContinent = false
        worldwideSelectionAvailable = true
        continentSelectionAvailable = true
        availableContinents = ["NA", "SA", "EU", "AS", "AF", "OC"]
        availableFsRegions = []
        communityServers = []
        autoFsRegion = 0
        showEmptyState = false
        unknownCommunityServers = []
        communityServerId = 0
    }

    function updateRoutesPing() {
        record("updateRoutesPing", arguments)
        return updateRoutesPingResult
    }
    function isContinentAvailable(regionCode) {
        return availableContinents.indexOf(regionCode) >= 0
    }
    function setSelectedStaticFs(fsId) {
        record("setSelectedStaticFs", arguments)
    }
    function updateCommunityServersPing() {
        record("updateCommunityServersPing", arguments)
    }

    function applyRoutes() {
        record("applyRoutes", arguments)
        return applySucceeds
    }
    // Brings back the default counts, as a reset of the app's settings does.
    function resetSettings() {
        record("resetSettings", arguments)
        loadCounts(2, 0, 0, 2)
    }
    function toggleApp(enabled) {
        record("toggleApp", arguments)
        if (toggleSucceeds)
            appEnabled = enabled
    }
    function optimizeRoutes() {
        record("optimizeRoutes", arguments)
    }
    function recheckIPv6Availability() {
        record("recheckIPv6Availability", arguments)
    }
    function getAppInfoById(appId) {
        record("getAppInfoById", arguments)
        const app = apps[appId]
        return app === undefined ? {} : {
                                       "appId": appId,
                                       "gameName": app.gameName,
                                       "gameIcon": "image://appicon/" + appId,
                                       "category": app.category
                                   }
    }
}

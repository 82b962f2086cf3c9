pragma Singleton
import QtQml

FakeObject {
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
    // What applyRoutes answers.
    property bool applySucceeds: true
    // Every app id the views selected, in order (a write of the current id is no change).
    property var appIdWrites: []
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
    property int communityServerId: 0
    property int autoFsRegion: 0

    signal fsInfoLoaded

    onAppIdChanged: appIdWrites = appIdWrites.concat([appId])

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
        applySucceeds = true
        journal = null
        fsSelectionController.reset()
        regionSelectionAvailable = false
        groupRegionsByContinent = false
        worldwideSelectionAvailable = true
        continentSelectionAvailable = true
        availableContinents = ["NA", "SA", "EU", "AS", "AF", "OC"]
        availableFsRegions = []
        communityServers = []
        communityServerId = 0
        autoFsRegion = 0
        calls = []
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
    function resetSettings() {
        record("resetSettings", arguments)
    }
    function toggleApp(enabled) {
        record("toggleApp", arguments)
    }
    function recheckIPv6Availability() {
        record("recheckIPv6Availability", arguments)
    }
}

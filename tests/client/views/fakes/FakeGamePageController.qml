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
    // The route diagram's state: the route entries, the final server's texts and what a refresh
    // answers.
    property var routes: []
    property string userLocation: ""
    property string fsContinent: ""
    property bool regionSelectionAvailable: false
    property int autoFsRegion: 0
    property var availableFsRegions: []
    property int lastEstimatedPing: 0
    property int networkInterfaceListIndex: 0
    property bool updateRoutesPingResult: true
    readonly property QtObject fsSelectionController: QtObject {
        property string serversFilter: ""
    }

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
        fsSelectionController.serversFilter = ""
        routes = []
        userLocation = ""
        fsContinent = ""
        regionSelectionAvailable = false
        autoFsRegion = 0
        availableFsRegions = []
        lastEstimatedPing = 0
        networkInterfaceListIndex = 0
        updateRoutesPingResult = true
    }

    function updateRoutesPing() {
        record("updateRoutesPing", arguments)
        return updateRoutesPingResult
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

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
    // The apps getAppInfoById knows: id -> {"gameName", "category"}.
    property var apps: ({})
    // Every app id the views selected, in order (a write of the current id is no change).
    property var appIdWrites: []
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
        apps = {}
        journal = null
        fsSelectionController.serversFilter = ""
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

pragma Singleton
import QtQml

FakeObject {
    property int appId: 0
    property bool continentSet: false
    // Every app id the views selected, in order (a write of the current id is no change).
    property var appIdWrites: []
    readonly property QtObject fsSelectionController: QtObject {
        property string serversFilter: ""
    }

    onAppIdChanged: appIdWrites = appIdWrites.concat([appId])

    function reset() {
        calls = []
        appId = 0
        appIdWrites = []
        continentSet = false
        fsSelectionController.serversFilter = ""
    }
}

import QtQml

// The main window's disconnection warning as the views use it: it records what it was handed, and
// a test answers through the callbacks.
QtObject {
    property bool active: false
    readonly property QtObject item: QtObject {
        property string appName: ""
        property var acceptCb: null
        property var rejectCb: null
    }

    function reset() {
        active = false
        item.appName = ""
        item.acceptCb = null
        item.rejectCb = null
    }
}

import QtQuick
import quorvel

// The rating question about a finished connection, in the window's bottom right corner.
Loader {
    id: loader

    property var connectionId
    property var appName
    property string appIcon: ""
    property bool openCSAT: false
    property bool expanded: false
    property bool answered: false
    property int chosenRating: 0

    // A question already on screen is not replaced.
    function ask(connectionId, appName, appIcon, expanded) {
        if (loader.active)
            return
        loader.connectionId = connectionId
        loader.appName = appName
        loader.appIcon = appIcon ?? ""
        loader.expanded = expanded === true
        loader.openCSAT = true
    }

    active: openCSAT && !main.blur
    z: LayersManager.popupZ
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.rightMargin: 32 * main.resizeAspectRatio
    anchors.bottomMargin: 32 * main.resizeAspectRatio

    sourceComponent: PopOverCSAT {}
}

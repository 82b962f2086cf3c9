import QtQuick
import QtQuick.Layouts
import quorvel

// The home page's recent apps: the connections bar with its header row, the tutorial's first
// target, and the analytics of its two shortcuts.
ConnectionBar {
    id: recentApps

    property bool isErrorMode: false

    isHomePage: true
    objectName: "step1"
    spacing: 0
    Layout.fillWidth: true

    onConfigureRoutesClicked: appId => AppController.trackApp("home_recentapp_routeconfig", appId)
    onOptimizeClicked: AppController.track("home_recentapp_optimize")

    Error {
        visible: recentApps.isErrorMode
        Layout.preferredHeight: parent.height
        Layout.preferredWidth: parent.width
        Layout.alignment: Qt.AlignCenter
    }
}

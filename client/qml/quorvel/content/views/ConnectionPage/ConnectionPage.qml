import QtQuick
import QtQuick.Layouts
import quorvel

// What optimisation is doing now: the bar of recent apps, then the table of the optimised
// connections, or while there is none the state that says why.
Quorvel_Page {
    id: connectionPage
    objectName: "connectionPage"

    title: qsTr("Connections")
    headerImage: "Connections.png"
    scrollEnabled: containerRoot.height + 100 > (parent ? parent.height : 0)

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"

        // The states fill what the bar leaves of the page: the bar is 10 higher with cards than
        // with its call-to-action, and a second row of cards takes 114 more.
        function calculatePreferredHeight() {
            const count = RecentAppsController.recentApps.length
            let height = 487
            if (count > 0)
                height -= 10
            if (count >= 4)
                height -= 114
            return height
        }

        width: parent ? parent.width : 0
        spacing: 24

        ConnectionBar {
            id: connectionBar
            objectName: "step1"
            isHomePage: false
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: containerRoot.width
        }

        Loader {
            id: connectionsEmptyState
            objectName: "connectionsEmptyState"
            active: !AppController.hasEnabledApps && !LoginController.isDevMode()
            visible: active
            sourceComponent: ConnectionsEmptyState {}
            Layout.fillWidth: true
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            Layout.alignment: Qt.AlignCenter
        }
        Loader {
            id: connectionsWaitingConnection
            objectName: "connectionsWaitingConnection"
            active: !connectionsEmptyState.active && connectionsModel.connectionsModelEmpty
            visible: active
            sourceComponent: ConnectionsWaitingConnection {}
            Layout.fillWidth: true
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            Layout.alignment: Qt.AlignCenter
        }
        Loader {
            id: connectionsClosed
            objectName: "connectionsClosed"
            active: !connectionsEmptyState.active && !connectionsWaitingConnection.active
            visible: active
            sourceComponent: ConnectionsClosed {}
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignCenter
        }
    }
}

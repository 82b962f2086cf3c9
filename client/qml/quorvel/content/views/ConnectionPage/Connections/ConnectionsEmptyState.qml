import QtQuick
import quorvel

// What the connections page shows while no app is switched on.
Rectangle {
    id: root

    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    color: "#111317"
    radius: 4

    EmptyStateComponent {
        objectName: "emptyState"
        anchors.centerIn: parent
        height: 100
        iconSource: "signalStream"
        isCustomFont: true
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}

import QtQuick
import quorvel

// What the connections page shows while an app is switched on and none of its connections has
// come yet.
Rectangle {
    id: root

    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    color: "#111317"
    radius: 4

    EmptyStateComponent {
        objectName: "waitingState"
        anchors.centerIn: parent
        iconSource: "arrowUpArrowDown"
        isCustomFont: true
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}

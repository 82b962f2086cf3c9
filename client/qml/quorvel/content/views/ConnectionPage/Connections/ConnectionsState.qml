import QtQuick
import quorvel

// What the connections page shows in place of its table: the reason there is nothing to show,
// with the way to the tutorial.
Rectangle {
    id: root

    // An icon name of our own pictures.
    property string iconName
    // The height of the text block; unset, the block's own.
    property real blockHeight: -1
    property string stateName

    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0
    color: "#111317"
    radius: 4

    EmptyStateComponent {
        objectName: root.stateName
        anchors.centerIn: parent
        height: root.blockHeight >= 0 ? root.blockHeight : implicitHeight
        iconSource: root.iconName
        isCustomFont: true
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}

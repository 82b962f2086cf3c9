import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// A footer button of the server dialog: its label with 14 px on each side, no hover highlight.
Rectangle {
    id: button

    property alias text: label.text
    property alias labelObjectName: label.objectName

    signal clicked

    color: "transparent"
    implicitWidth: label.implicitWidth + 28
    Layout.fillHeight: true
    Layout.preferredWidth: implicitWidth

    Label {
        id: label
        anchors.centerIn: parent
        font.family: main.textFont
        font.pixelSize: 16
        font.weight: 500
        color: "#EBECED"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

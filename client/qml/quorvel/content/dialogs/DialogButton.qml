import QtQuick

// A button of the dialogs: a filled one for the focused answer, an outlined one otherwise.
Rectangle {
    id: button

    property string text: ""
    property string icon: ""
    property bool highlighted: false

    signal clicked

    implicitWidth: label.implicitWidth + 48 * main.resizeAspectRatio
    implicitHeight: 44 * main.resizeAspectRatio
    radius: 8
    color: highlighted ? "#3D7BFF" : "transparent"
    border.width: highlighted ? 0 : 1
    border.color: "#3A404D"
    activeFocusOnTab: true

    Keys.onReturnPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 8 * main.resizeAspectRatio

        Text {
            text: button.text
            font.family: main.textFont
            font.pixelSize: 15 * main.resizeAspectRatio
            color: "white"
        }
        Text {
            visible: button.icon !== ""
            text: button.icon
            font.family: main.fontAwesome
            font.pixelSize: 14 * main.resizeAspectRatio
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}

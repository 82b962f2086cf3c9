import QtQuick
import QtQuick.Controls
import quorvel

// Stand-in for the loading screen shown while a network map is built.
Rectangle {
    property bool isLogin: false

    color: "#0B0C0F"

    Column {
        anchors.centerIn: parent
        spacing: 16 * main.resizeAspectRatio

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Preparing your routes…")
            font.family: main.textFont
            font.pixelSize: 18 * main.resizeAspectRatio
            color: "#C9CFDB"
        }
    }
}

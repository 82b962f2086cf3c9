import QtQuick
import QtQuick.Controls
import quorvel

// Stand-in for the login page: the start page with the properties the window sets and reads.
Rectangle {
    id: login

    property bool isLoading: false

    color: "#0B0C0F"

    Column {
        anchors.centerIn: parent
        spacing: 20 * main.resizeAspectRatio

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Icons.glyph("bolt")
            font.family: main.fontAwesome
            font.pixelSize: 64 * main.resizeAspectRatio
            color: "#3D7BFF"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "QUORVEL"
            font.family: main.displayFont
            font.weight: Font.Bold
            font.pixelSize: 56 * main.resizeAspectRatio
            color: "#E8EAF0"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: main.needsUpdate ? qsTr("Checking for updates…")
                                   : main.autoLoginEnabled ? qsTr("Signing in automatically…") : qsTr("Sign in to continue")
            font.family: main.textFont
            font.pixelSize: 18 * main.resizeAspectRatio
            color: "#8A93A6"
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: login.isLoading
            visible: running
        }
    }
}

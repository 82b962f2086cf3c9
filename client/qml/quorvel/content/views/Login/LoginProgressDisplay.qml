import QtQuick
import QtQuick.Controls.Basic
import quorvel

// The turning circle with the login's progress in its middle and the controller's status under
// it, shown wherever the page waits for a login or a password change.
Item {
    id: display

    // Turns only while someone can see it.
    property bool running: Showing.seen(visible, Window.visibility)

    Image {
        id: loadingLogo
        objectName: "loadingLogo"
        source: "qrc:/qt/qml/quorvel/content/assets/images/loading-red-circle.png"
        anchors.centerIn: parent
        smooth: true
        transformOrigin: Item.Center

        RotationAnimation on rotation {
            id: rotationAnimation
            objectName: "rotationAnimation"
            from: 0
            to: 360
            duration: 4500
            loops: Animation.Infinite
            running: display.running
        }
    }

    Label {
        id: percentageLabel
        objectName: "percentageLabel"
        anchors.centerIn: parent
        color: "#FFFFFF"
        font.family: main.textFont
        font.pixelSize: 14
        font.weight: Font.DemiBold
        text: LoginController.loginProgress + "%"
    }

    Label {
        id: textLoading
        objectName: "textLoading"
        anchors.horizontalCenter: loadingLogo.horizontalCenter
        anchors.top: loadingLogo.bottom
        anchors.topMargin: 15 * main.resizeAspectRatio
        color: "#F5F5F6"
        font.family: main.textFont
        font.pixelSize: 18 * main.resizeAspectRatio
        font.weight: Font.DemiBold
        text: loginScreen.needsUpdate ? qsTr("Looking for updates... ") : LoginController.loginStatus + "..."
    }
}

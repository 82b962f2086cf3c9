import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The panel that stands in for the login form while a login runs or the application looks for
// updates: the logo, a turning circle with the login's progress and the controller's status.
Rectangle {
    id: formRectangle

    color: "#0B0C0F"
    radius: 6

    Layout.preferredWidth: 380 * main.resizeAspectRatio
    Layout.preferredHeight: 422 * main.resizeAspectRatio
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    ColumnLayout {
        id: animRoot
        objectName: "animRoot"
        anchors.fill: parent
        anchors.margins: 35 * main.resizeAspectRatio

        Image {
            id: imageLogo
            objectName: "imageLogo"
            source: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"
            sourceSize.width: 134 * main.resizeAspectRatio
            sourceSize.height: 28 * main.resizeAspectRatio
            fillMode: Image.PreserveAspectCrop
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            Layout.fillHeight: true
        }

        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.topMargin: 10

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
                    // Turns only while someone can see it.
                    running: animRoot.visible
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

        Item {
            Layout.fillHeight: true
        }
    }
}

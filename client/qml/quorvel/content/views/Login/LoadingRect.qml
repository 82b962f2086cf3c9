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

        LoginProgressDisplay {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.topMargin: 10
            running: Showing.seen(animRoot.visible, animRoot.Window.visibility)
        }

        Item {
            Layout.fillHeight: true
        }
    }
}

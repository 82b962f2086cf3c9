import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// Stands over the login page while the user signs in with a provider in the browser. It knows one
// state, waiting, and one way out of its own, "Cancel", which abandons the browser flow. Neither
// Escape nor a click outside closes it; its user dims the window and closes it when the login
// starts or fails.
Dialog {
    id: loadingDialog

    // The provider's name as the page chose it.
    property string serviceName: ""

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 511
    height: 248
    // Escape leaves as "Cancel" does (a dialog rejects on Escape).
    closePolicy: Popup.CloseOnEscape
    onRejected: LoginController.stopOAuth2Flow()
    focus: true

    background: Rectangle {
        color: "#111317"
        radius: 6
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        spacing: 8

        Item {
            id: spinner
            objectName: "spinner"

            property int step: 0
            property int totalSteps: 9
            // Nine steps, not one per dot: the ring visibly turns instead of seeming to stand still.
            property real angleStep: 360 / totalSteps

            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 20

            Image {
                id: spinnerImage
                objectName: "spinnerImage"
                anchors.centerIn: parent
                width: 48
                height: 48
                sourceSize.width: 48
                sourceSize.height: 48
                source: "qrc:/qt/qml/quorvel/content/assets/images/spinner-dots.png"
                smooth: true
            }

            Timer {
                id: spinTimer
                objectName: "spinTimer"
                interval: 100
                repeat: true
                running: Showing.seen(spinner.visible, spinner.Window.visibility)
                onTriggered: {
                    spinner.step = (spinner.step + 1) % spinner.totalSteps
                    spinnerImage.rotation = spinner.step * spinner.angleStep
                }
            }
        }

        Label {
            objectName: "titleLabel"
            text: qsTr("Connecting your %1 account...").arg(loadingDialog.serviceName)
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 18
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Label {
            objectName: "subtitleLabel"
            text: qsTr("Please continue on your browser to login.")
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 16

            Label {
                objectName: "notOpenedLabel"
                text: qsTr("Didn\u2019t open?")
                color: "#878D97"
                font.family: main.textFont
            }

            Label {
                id: labelCancel
                objectName: "labelCancel"
                text: qsTr("Cancel")
                color: mouseAreaCancel.containsMouse ? "#EC4046" : "#EBECED"
                font.family: main.textFont
                font.pixelSize: 12
                font.weight: Font.DemiBold
                font.underline: true

                MouseArea {
                    id: mouseAreaCancel
                    objectName: "mouseAreaCancel"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        LoginController.stopOAuth2Flow()
                        loadingDialog.close()
                    }
                }
            }
        }
    }
}

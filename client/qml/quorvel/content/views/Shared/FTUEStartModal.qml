import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// The offer of the first-run tutorial, made by the page's loader `ftueStartModal` and opened at
// once. Every way out closes it, and closing hands the loader back, so the next offer is a new
// dialog.
Popup {
    id: ftueStartDialog

    readonly property real ratio: main.resizeAspectRatio

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 615 * ratio
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 32 * ratio

    background: Rectangle {
        color: "#111317"
        radius: 8
        border.color: "#242933"
    }

    onOpenedChanged: main.overlay = opened
    // The holding page's loader, by its name there.
    onClosed: ftueStartModal.active = false
    Component.onCompleted: open()

    function start() {
        main.startTutorial()
        close()
    }
    function skip() {
        close()
        OnBoardingController.isOnboardingCompleted = true
        main.isTutorialRunning = false
        OnBoardingController.isOnboardingInProgress = false
        if (!AppController.proxyRunning)
            AppController.startProxy()
        if (typeof bannerCarousel !== "undefined" && bannerCarousel)
            bannerCarousel.updateModel()
    }
    function dismiss() {
        close()
        OnBoardingController.reset()
    }

    contentItem: ColumnLayout {
        spacing: 16 * ftueStartDialog.ratio

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: qsTr("Learn how to set up a game.")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: Math.max(20 * ftueStartDialog.ratio, 16)
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
            IconGlyph {
                objectName: "ftueClose"
                name: "close"
                pixelSize: 16
                color: "#878D97"
                Layout.alignment: Qt.AlignTop

                TapHandler {
                    onTapped: ftueStartDialog.dismiss()
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
        Text {
            text: qsTr("This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.")
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: Math.max(14 * ftueStartDialog.ratio, 12)
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 16
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8

            component ModalButton: Button {
                id: modalButton
                property color fill: "transparent"
                property color hoverFill: "#191D24"
                implicitHeight: 40
                leftPadding: 20
                rightPadding: 20
                background: Rectangle {
                    radius: 6
                    color: modalButton.hovered ? modalButton.hoverFill : modalButton.fill
                    border.color: "#313741"
                    border.width: modalButton.fill === Qt.color("transparent") ? 1 : 0
                }
                contentItem: Text {
                    text: modalButton.text
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
            ModalButton {
                objectName: "ftueSkip"
                text: qsTr("Skip tutorial")
                onClicked: ftueStartDialog.skip()
            }
            ModalButton {
                objectName: "ftueStart"
                text: qsTr("Start")
                fill: "#F52929"
                hoverFill: "#EC4046"
                onClicked: ftueStartDialog.start()
            }
        }
    }
}

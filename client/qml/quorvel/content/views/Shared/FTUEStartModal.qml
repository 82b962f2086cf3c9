import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel

// The offer of the first-run tutorial, made by the home page's loader `ftueStartModal` and opened
// at once. Every way out closes it, and closing hands the loader back, so the next offer is a new
// dialog. It reaches the page's loader and banner carousel by their names there.
Dialog {
    id: optimizeGameModal

    readonly property real ratio: main.resizeAspectRatio

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 615 * ratio
    modal: true
    // Escape leaves as the close mark does (a dialog rejects on Escape).
    closePolicy: Popup.CloseOnEscape
    focus: true
    visible: false

    background: Rectangle {
        color: "#111317"
        radius: 8
        border.width: 1
        border.color: "#191D24"
    }
    T.Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    onOpenedChanged: main.overlay = opened
    // Gone with its page while open (the page replaced under it): the dim goes with it.
    Component.onDestruction: {
        if (opened)
            main.overlay = false
    }
    onClosed: ftueStartModal.active = false
    onRejected: OnBoardingController.reset()
    Component.onCompleted: open()

    // Closed before the tutorial starts: the tutorial's first step replaces the home page, and a
    // modal destroyed with it while still open would leave the window dimmed and deaf.
    function start() {
        close()
        main.startTutorial()
    }
    function skip() {
        close()
        OnBoardingController.isOnboardingCompleted = true
        main.isTutorialRunning = false
        OnBoardingController.isOnboardingInProgress = false
        if (!AppController.proxyRunning)
            AppController.startProxy()
        bannerCarousel.updateModel()
    }
    function dismiss() {
        close()
        OnBoardingController.reset()
    }

    contentItem: Item {
        implicitHeight: column.implicitHeight + 20

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 10

            RowLayout {
                id: headerIcons
                spacing: 0
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 0

                Item {
                    Layout.fillWidth: true
                }
                Item {
                    Layout.fillWidth: true
                }
                Text {
                    id: closeButton
                    objectName: "ftueClose"
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    text: Icons.glyph("close")
                    color: closeMouseArea.containsMouse ? "#EC4046" : "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(22 * optimizeGameModal.ratio, 18)

                    MouseArea {
                        id: closeMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: optimizeGameModal.dismiss()
                    }
                }
            }

            Image {
                id: header
                objectName: "ftueHeader"
                source: "../../assets/images/start-tutorial-modal.png"
                Layout.fillWidth: true
                Layout.preferredHeight: 215 * optimizeGameModal.ratio
                Layout.topMargin: 5
                Layout.alignment: Qt.AlignHCenter
                horizontalAlignment: Image.AlignHCenter
                smooth: true
                mipmap: true

                Text {
                    objectName: "ftueTitle"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: 230 * optimizeGameModal.ratio
                    text: qsTr("Learn how to set up a game.")
                    wrapMode: Text.WordWrap
                    color: "#FFFFFF"
                    font.family: main.textFont
                    font.pixelSize: Math.max(30 * optimizeGameModal.ratio, 28)
                    font.weight: 700
                }
            }

            Warning {
                id: dynamicWarning1
                objectName: "ftueWarning"
                Layout.preferredWidth: column.width
                Layout.preferredHeight: 70 * optimizeGameModal.ratio
                Layout.topMargin: 15
                Layout.alignment: Qt.AlignHCenter
                iconSource: "exclamation"
                backgroundColor: "transparent"
                borderColor: "#212630"
                messageText: qsTr("This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.")
                textColor: "#878D97"
                iconHeight: 24 * optimizeGameModal.ratio
                iconWidth: 24 * optimizeGameModal.ratio
                borderRadius: 10
                fontSize: Math.max(14 * optimizeGameModal.ratio, 12)
            }

            RowLayout {
                id: footer
                // The modal's width less its padding: the buttons stay inside the frame.
                Layout.fillWidth: true
                Layout.preferredHeight: 40 * optimizeGameModal.ratio
                Layout.topMargin: 10 * optimizeGameModal.ratio
                Layout.bottomMargin: 20 * optimizeGameModal.ratio

                Button {
                    id: seeLaterButton
                    objectName: "ftueSkip"
                    Layout.preferredWidth: seeLaterText.width + 20 * optimizeGameModal.ratio
                    Layout.preferredHeight: 36 * optimizeGameModal.ratio
                    background: Rectangle {
                        id: seeLaterRect
                        color: "transparent"
                        border.width: 1
                        border.color: "#212630"
                        radius: 4

                        Text {
                            id: seeLaterText
                            anchors.centerIn: parent
                            width: contentWidth
                            text: qsTr("Skip tutorial")
                            color: "#C6C8CB"
                            font.family: main.textFont
                            font.pixelSize: Math.max(14 * optimizeGameModal.ratio, 12)
                            font.weight: 600
                        }
                    }
                    contentItem: Item {}
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: optimizeGameModal.skip()
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: startButton
                    objectName: "ftueStart"
                    Layout.alignment: Qt.AlignRight
                    Layout.preferredWidth: buttonRow.width + 10 * optimizeGameModal.ratio
                    Layout.preferredHeight: 36 * optimizeGameModal.ratio
                    background: Rectangle {
                        objectName: "ftueStartBackground"
                        color: startMouseArea.containsMouse ? "#EC4046" : "#C42121"
                        radius: 4

                        Row {
                            id: buttonRow
                            anchors.centerIn: parent
                            spacing: 0
                            width: startText.width + nextArrow.width

                            Text {
                                id: startText
                                anchors.verticalCenter: parent.verticalCenter
                                leftPadding: 5
                                width: contentWidth + leftPadding
                                text: qsTr("Start")
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: Math.max(14 * optimizeGameModal.ratio, 12)
                                font.weight: 600
                            }
                            Text {
                                id: nextArrow
                                anchors.verticalCenter: parent.verticalCenter
                                leftPadding: 10
                                text: Icons.glyph("arrowRight")
                                color: "#EBECED"
                                font.family: main.fontAwesome
                                font.pixelSize: Math.max(16 * optimizeGameModal.ratio, 14)
                            }
                        }
                    }
                    contentItem: Item {}
                    MouseArea {
                        id: startMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: optimizeGameModal.start()
                    }
                }
            }
        }
    }
}

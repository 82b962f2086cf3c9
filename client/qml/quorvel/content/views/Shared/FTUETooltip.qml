import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The pull-out drawer at the page area's right edge that leads into the first-time tutorial: an
// invitation while none is in progress, a reminder with the progress reached while one waits. Its
// links ask before they drop route settings that were not applied.
RowLayout {
    id: ftueTooltip

    // The drawer's width while closed: the strip with its chevron.
    readonly property int closedWidth: 28
    // Open, the drawer shows this much of the strip and the panel beside it.
    readonly property int openWidth: 324

    spacing: 0

    function startTutorial() {
        main.startTutorial()
        rectangleWarning.isClicked = false
        rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
    }

    function followLink() {
        if (main.resetRouteSettings)
            dialogConfirmation.active = true
        else
            ftueTooltip.startTutorial()
    }

    Loader {
        id: dialogConfirmation
        objectName: "dialogConfirmation"
        active: false
        visible: active
        Layout.preferredWidth: 0
        Layout.preferredHeight: 0
        sourceComponent: ModalComponentSetRoutesConfirmation {
            id: confirmation
            Component.onCompleted: open()
            onOpenedChanged: dialogConfirmation.active = opened
            onLeftButtonClicked: close()
            onRightButtonSetRoutesClicked: {
                close()
                main.resetRouteSettings = false
                GamePageController.continentSet = false
                ftueTooltip.startTutorial()
            }
        }
    }

    Rectangle {
        id: rectangleWarning
        objectName: "rectangleWarning"

        property bool isClicked: false
        property bool isHovered: false

        function closeRectangle() {
            return isClicked ? ftueTooltip.openWidth : ftueTooltip.closedWidth
        }

        Layout.preferredWidth: closeRectangle()
        Layout.preferredHeight: 84
        // Closed, only the strip with its chevron shows: the panel waits inside, not over the page.
        clip: true
        radius: 8
        color: isHovered ? "#555C68" : "#212630"

        Behavior on Layout.preferredWidth {
            NumberAnimation {
                duration: 300
                easing.type: Easing.InOutQuad
            }
        }

        Rectangle {
            id: drawerLayer
            width: rectangleWarning.width
            height: 84
            color: "transparent"

            Rectangle {
                id: rectangleWarningToolButton
                width: 25
                height: drawerLayer.height
                color: "transparent"

                Text {
                    id: rectangleWarningIconButton
                    objectName: "rectangleWarningIconButton"
                    anchors.centerIn: parent
                    text: Icons.glyph("chevronRight")
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(20 * main.resizeAspectRatio, 16)
                    rotation: rectangleWarning.isClicked ? 0 : 180
                }
            }

            MouseArea {
                objectName: "tooltipToggle"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: rectangleWarning.isHovered = true
                onExited: rectangleWarning.isHovered = false
                onClicked: {
                    rectangleWarning.isClicked = !rectangleWarning.isClicked
                    rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            // Placed by hand beside the strip, which opens towards the page on either side: turned
            // round right to left, anchors would put the panel outside the drawer.
            Rectangle {
                id: contentPanel
                objectName: "tooltipPanel"
                x: rectangleWarningToolButton.width
                width: 365 - rectangleWarningToolButton.width
                height: 84
                color: "#161A22"

                // The width of the faces: right to left they start from the panel's far edge,
                // which the open drawer leaves hidden, so there they keep to the part it shows.
                readonly property real facesWidth: ftueTooltip.LayoutMirroring.enabled
                                                   ? ftueTooltip.openWidth - x : width

                Rectangle {
                    objectName: "statusDot"
                    anchors.top: parent.top
                    x: -16
                    // Inside the drawer, which clips: the closed strip shows it whole.
                    anchors.topMargin: 6
                    width: 8
                    height: 8
                    radius: 50
                    color: "#EC4046"
                    visible: main.isTutorialStarted
                }

                Rectangle {
                    id: blinkRect
                    objectName: "blinkRect"
                    anchors.top: parent.top
                    x: -16
                    // Inside the drawer, which clips: the closed strip shows it whole.
                    anchors.topMargin: 6
                    width: 8
                    height: 8
                    radius: 50
                    color: "#22EBA3"
                    // Fades out once a round and rests lit.
                    opacity: 1 - blinkAnimation.phase
                    visible: !main.isTutorialStarted

                    AttentionRounds {
                        id: blinkAnimation
                        objectName: "blinkAnimation"
                        period: 1500
                        seen: Showing.seen(blinkRect.visible, blinkRect.Window.visibility) && !main.blur
                    }
                }

                // Keeps clicks on the panel from the toggle beneath it, and the strip's hover
                // colour to the strip itself.
                MouseArea {
                    objectName: "tooltipHoverGuard"
                    anchors.fill: parent
                    hoverEnabled: true
                    propagateComposedEvents: false
                    onEntered: rectangleWarning.isHovered = false
                    onExited: rectangleWarning.isHovered = false
                }

                ColumnLayout {
                    objectName: "invitationFace"
                    width: contentPanel.facesWidth
                    height: 40
                    spacing: 10
                    visible: !main.isTutorialStarted

                    Label {
                        Layout.leftMargin: 10
                        Layout.topMargin: 10
                        text: qsTr("Learn how to configure a route")
                        color: "#FFFFFF"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: 600
                    }
                    Label {
                        objectName: "startStepByStep"
                        Layout.leftMargin: 10
                        text: qsTr("Start step by step")
                        color: labelMousearea.containsMouse ? "#EC4046" : "#22EBA3"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: 600

                        MouseArea {
                            id: labelMousearea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: ftueTooltip.followLink()
                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                        }
                    }
                }

                ColumnLayout {
                    id: reminderColumn
                    objectName: "reminderFace"
                    width: contentPanel.facesWidth
                    height: 40
                    spacing: 10
                    visible: (main.isTutorialStarted && !OnBoardingController.isOnboardingCompleted)
                             || (OnBoardingController.isOnboardingCompleted && OnBoardingController.isOnboardingInProgress)

                    Label {
                        Layout.leftMargin: 10
                        Layout.topMargin: 15
                        text: qsTr("You haven't finished the tutorial yet")
                        color: "#FFFFFF"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: 600
                    }

                    Row {
                        id: progressRow
                        Layout.preferredWidth: reminderColumn.width - 35
                        Layout.preferredHeight: 50
                        Layout.leftMargin: 10
                        Layout.topMargin: 10
                        Layout.bottomMargin: 5
                        spacing: 5

                        Item {
                            id: progressBarItem
                            width: 0.45 * progressRow.width
                            height: 30
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 25

                            ProgressBar {
                                id: progressStep
                                objectName: "tooltipProgress"
                                width: 90
                                anchors.verticalCenter: parent.verticalCenter
                                from: 0
                                to: 1
                                value: Math.max(Math.floor(Number(OnBoardingController.step) || 0), 1) / 9

                                background: Rectangle {
                                    implicitHeight: 6
                                    color: "#212630"
                                    radius: 3
                                }
                                contentItem: Item {
                                    implicitWidth: 200
                                    implicitHeight: 4

                                    Rectangle {
                                        width: progressStep.visualPosition * parent.width
                                        height: parent.height
                                        radius: 2
                                        color: "#EC4046"
                                    }
                                }
                            }
                        }

                        Item {
                            width: 0.55 * progressRow.width
                            height: progressRow.height

                            Label {
                                id: continueTutorialLabel
                                objectName: "continueTutorial"
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                // The box's room, so that the text wraps only where it must.
                                width: parent.width - 10
                                horizontalAlignment: Text.AlignRight
                                rightPadding: 20
                                text: "<u>" + qsTr("Continue tutorial") + "</u>"
                                textFormat: Text.RichText
                                wrapMode: Text.WordWrap
                                color: continueTutorialMouseArea.containsMouse ? "#EC4046" : "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 13
                                font.weight: 600

                                MouseArea {
                                    id: continueTutorialMouseArea
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: ftueTooltip.followLink()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The card beside the tutorial's frame: the step's title and explanation, the progress through the
// steps, Back, Next or Conclude, and the ways out. It follows the frame wherever that goes, also
// past the window's edge, and only the tutorial closes it; Escape leaves the tutorial for later, as
// "Continue later" does (a dialog rejects on Escape).
Dialog {
    id: messageDialog

    // The tutorial overlay, whose steps, index and finishing functions the controls use.
    required property Item controller
    required property Item frame

    readonly property var steps: controller.items
    readonly property int stepCount: steps ? steps.length : 0
    readonly property int index: controller.currentIndex
    readonly property var step: steps && index >= 0 && index < stepCount ? steps[index] : ({})
    readonly property bool isFirst: index <= 0
    readonly property bool isLast: index >= stepCount - 1
    readonly property bool narrow: controller.isChineseLanguageAtStepSevenWithLowResolution
    readonly property real ratio: main.resizeAspectRatio
    readonly property string position: step.position ?? ""
    readonly property int moveDuration: frame.x !== 0 ? 500 : 0

    width: 326
    padding: 15
    contentHeight: columnLayout.height
    closePolicy: Popup.CloseOnEscape
    focus: true
    onRejected: controller.finishLater()

    x: position === "right" ? frame.x + frame.width + 10
       : position === "left" ? frame.x - width - 10
       : frame.x
    y: position === "bottom" ? frame.y + frame.height + 10
       : position === "top" ? frame.y - height - 10
       : frame.y

    Behavior on x {
        NumberAnimation { duration: messageDialog.moveDuration; easing.type: Easing.OutCubic }
    }
    Behavior on y {
        NumberAnimation { duration: messageDialog.moveDuration; easing.type: Easing.OutCubic }
    }
    Behavior on width {
        NumberAnimation { duration: messageDialog.moveDuration; easing.type: Easing.OutCubic }
    }
    Behavior on height {
        NumberAnimation { duration: messageDialog.moveDuration; easing.type: Easing.OutCubic }
    }

    onOpened: frame.update()

    background: Rectangle {
        color: "#161A22"
        border.width: 1
        border.color: "#212630"
        radius: 8
    }

    component StepButton: Rectangle {
        id: stepButton
        property bool isHovered: false
        signal activated
        color: "transparent"
        Layout.preferredWidth: 60
        Layout.preferredHeight: 20

        MouseArea {
            objectName: stepButton.objectName + "Mousearea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: stepButton.isHovered = true
            onExited: stepButton.isHovered = false
            onClicked: stepButton.activated()
        }
    }

    component ButtonLabel: Label {
        property bool hovered: false
        color: hovered ? "#EC4046" : "#EBECED"
        font.family: main.textFont
        font.pixelSize: 12
        font.bold: true
    }

    component ArrowGlyph: Text {
        property bool hovered: false
        text: Icons.glyph("arrowLeft")
        color: hovered ? "#EC4046" : "#E0E1E2"
        font.family: main.fontAwesome
    }

    component Link: Label {
        id: link
        signal activated
        readonly property bool hovered: linkArea.containsMouse
        textFormat: Text.RichText
        color: hovered ? "#EC4046" : "#878D97"
        font.family: main.textFont
        font.pixelSize: 14
        font.weight: 600

        MouseArea {
            id: linkArea
            objectName: link.objectName + "MouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: link.activated()
        }
    }

    contentItem: Item {
        implicitHeight: columnLayout.height

        ColumnLayout {
            id: columnLayout
            objectName: "stepCard"
            width: parent.width
            spacing: (messageDialog.step.auxText ?? "").length !== 0 ? 10 : 0

            RowLayout {
                Layout.preferredWidth: columnLayout.width

                Label {
                    objectName: "stepTitle"
                    Layout.fillWidth: true
                    text: qsTr(messageDialog.step.text ?? "")
                    color: "#FFFFFF"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: 600
                    wrapMode: Text.WordWrap
                }
            }

            Label {
                objectName: "stepBody"
                Layout.preferredWidth: messageDialog.narrow ? 240 : 290
                text: qsTr(messageDialog.step.auxText ?? "")
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: 400
                wrapMode: Text.WordWrap
            }

            Rectangle {
                color: "transparent"
                Layout.preferredWidth: columnLayout.width
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignHCenter

                RowLayout {
                    objectName: "stepButtons"
                    anchors.fill: parent
                    spacing: messageDialog.narrow || !previousContainer.visible ? 5 : 15

                    StepButton {
                        id: previousContainer
                        objectName: "previousContainer"
                        visible: !messageDialog.isFirst
                        Layout.alignment: Qt.AlignLeft
                        onActivated: messageDialog.controller.decrementIndex()

                        ArrowGlyph {
                            id: backIcon
                            objectName: "backIcon"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            hovered: previousContainer.isHovered
                            color: hovered ? "#EC4046" : "#EBECED"
                            font.pixelSize: Math.max(22 * messageDialog.ratio, 18)

                            ButtonLabel {
                                objectName: "labelPrevious"
                                anchors.left: parent.right
                                anchors.leftMargin: 5
                                anchors.verticalCenter: parent.verticalCenter
                                hovered: previousContainer.isHovered
                                text: qsTr("Back")
                            }
                        }
                    }

                    Rectangle {
                        id: stepperRectangle
                        Layout.preferredWidth: 140
                        Layout.topMargin: -7
                        Layout.alignment: Qt.AlignRight

                        ProgressBar {
                            id: progressStep
                            objectName: "progressStep"
                            width: stepperRectangle.width
                            anchors.right: parent.right
                            from: 0
                            to: 1
                            value: messageDialog.stepCount > 0 ? (messageDialog.index + 1) / messageDialog.stepCount : 0

                            background: Rectangle {
                                implicitHeight: 5
                                color: "#212630"
                                radius: 3
                            }
                            contentItem: Item {
                                implicitWidth: 200
                                implicitHeight: 4

                                Rectangle {
                                    objectName: "progressFill"
                                    width: progressStep.visualPosition * parent.width
                                    height: parent.height
                                    radius: 2
                                    color: messageDialog.isLast ? "#22EBA3" : "#F52929"
                                }
                            }
                        }
                    }

                    StepButton {
                        id: nextContainer
                        objectName: "nextContainer"
                        visible: !messageDialog.isLast
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 10 * messageDialog.ratio
                        onActivated: messageDialog.controller.incrementIndex()

                        ButtonLabel {
                            id: labelNext
                            objectName: "labelNext"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            hovered: nextContainer.isHovered
                            text: qsTr("Next")
                        }
                        ArrowGlyph {
                            objectName: "toolButtonNext"
                            anchors.left: labelNext.right
                            anchors.leftMargin: 5
                            anchors.verticalCenter: labelNext.verticalCenter
                            rotation: 180
                            hovered: nextContainer.isHovered
                            font.pixelSize: 22 * messageDialog.ratio
                        }
                    }

                    StepButton {
                        id: concludeContainer
                        objectName: "concludeContainer"
                        visible: messageDialog.isLast
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 10
                        onActivated: messageDialog.controller.finishTutorial()

                        ButtonLabel {
                            objectName: "labelconclude"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            hovered: concludeContainer.isHovered
                            text: qsTr("Conclude")
                        }
                    }
                }
            }

            Row {
                objectName: "stepLinks"
                spacing: 10
                visible: !messageDialog.isLast

                Link {
                    objectName: "labelSkip"
                    text: "<u>" + qsTr("Skip") + "</u>"
                    onActivated: messageDialog.controller.finishTutorial()
                }
                Link {
                    objectName: "labelFinishLater"
                    text: "<u>" + qsTr("Continue later") + "</u>"
                    onActivated: messageDialog.controller.finishLater()
                }
            }
        }
    }
}

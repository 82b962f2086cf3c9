import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A fixed card for a one-action announcement: a picture across the top, a title, one coloured
// line, a red button and a close cross. The button and the cross only report the click; opening
// and closing belong to the owner.
Dialog {
    id: generalModalComponent

    // A file under the module's assets/images/ folder.
    required property string image
    required property string mainText
    required property string secondaryText
    required property string secondaryColor
    required property string buttonText

    signal buttonAction
    signal closeAction

    readonly property real ratio: main.resizeAspectRatio

    width: 371 * ratio
    height: 450 * ratio
    modal: false
    anchors.centerIn: parent
    // Takes the keyboard: Escape closes it as a press outside does.
    focus: true

    background: Rectangle {
        objectName: "card"
        color: "#111317"
        border.color: "#191D24"
        radius: 8 * generalModalComponent.ratio

        ColumnLayout {
            anchors.fill: parent
            spacing: 10 * generalModalComponent.ratio

            Image {
                objectName: "picture"
                Layout.fillWidth: true
                Layout.preferredHeight: 250 * generalModalComponent.ratio
                source: generalModalComponent.image !== "" ? "../../assets/images/" + generalModalComponent.image : ""
                fillMode: Image.PreserveAspectCrop
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "#111317"
                radius: 4 * generalModalComponent.ratio

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 10 * generalModalComponent.ratio

                    Label {
                        objectName: "title"
                        Layout.alignment: Qt.AlignHCenter
                        text: generalModalComponent.mainText
                        wrapMode: Text.Wrap
                        color: "white"
                        font.family: main.textFont
                        font.pixelSize: 20
                        font.weight: Font.Medium
                    }

                    // Longer lines run on over the space below rather than being cut.
                    Label {
                        objectName: "secondaryLine"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 210 * generalModalComponent.ratio
                        Layout.preferredHeight: 34 * generalModalComponent.ratio
                        text: generalModalComponent.secondaryText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.5 * generalModalComponent.ratio
                        color: generalModalComponent.secondaryColor
                        font.family: main.textFont
                        font.pixelSize: 14 * generalModalComponent.ratio
                        font.weight: Font.Normal
                    }

                    Button {
                        id: buttonFinishTutorial
                        objectName: "buttonFinishTutorial"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredHeight: 35 * generalModalComponent.ratio
                        Layout.bottomMargin: 24 * generalModalComponent.ratio

                        contentItem: Text {
                            text: generalModalComponent.buttonText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: "#FFFFFF"
                            font.family: main.textFont
                            font.pixelSize: 14 * generalModalComponent.ratio
                            font.weight: Font.DemiBold
                        }

                        background: Rectangle {
                            id: buttonRectangleFinishTutorial
                            color: "#C42121"
                            radius: 4
                        }

                        HoverHandler {
                            id: mouseApply
                            acceptedDevices: PointerDevice.Mouse
                            cursorShape: Qt.PointingHandCursor
                        }

                        onClicked: generalModalComponent.buttonAction()
                    }
                }
            }
        }
    }

    Text {
        objectName: "closeCross"
        width: 40
        height: 40
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10 * generalModalComponent.ratio
        anchors.rightMargin: 10 * generalModalComponent.ratio
        text: Icons.glyph("close")
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: 20 * generalModalComponent.ratio

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: generalModalComponent.closeAction()
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A titled card of label and value rows; a value that does not fit is cut, and shows whole in a
// tool tip while the pointer is on it.
Rectangle {
    id: connectionDetailsCard

    // An icon name of `Icons`, drawn before the title.
    property string icon: ""
    property string iconText: ""
    // Objects with the label as `text` and the value as `auxText`, in order.
    property var cardDetails: []

    color: "#111317"
    radius: 8

    ColumnLayout {
        width: parent.width
        height: parent.height
        spacing: 0

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24

            IconGlyph {
                id: iconConnectionDetails
                objectName: "iconConnectionDetails"
                name: connectionDetailsCard.icon
                color: "#555C68"
                pixelSize: Math.max(20 * main.resizeAspectRatio, 16)
                Layout.leftMargin: 5
                Layout.alignment: Qt.AlignLeft
            }
            Text {
                id: textConnectionDetails
                objectName: "textConnectionDetails"
                text: connectionDetailsCard.iconText
                color: "#E0E1E2"
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignLeft
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            id: rows
            spacing: 12
            Layout.margins: 24
            Layout.topMargin: 0
            Layout.preferredWidth: parent.width - 48

            // By count: the figures change every second, and a new array as the model would make
            // the rows anew each time, drawn for a frame before the layout places them.
            Repeater {
                id: repeaterModel
                objectName: "repeaterModel"
                model: connectionDetailsCard.cardDetails.length

                RowLayout {
                    required property int index
                    readonly property var modelData: connectionDetailsCard.cardDetails[index] || {}

                    spacing: 16
                    Layout.fillWidth: true
                    Layout.preferredHeight: 18
                    Layout.alignment: Qt.AlignHCenter

                    Label {
                        objectName: "modelRowText"
                        text: modelData.text
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 14
                        Layout.fillWidth: true
                        Layout.preferredHeight: 18
                        Layout.alignment: Qt.AlignLeft
                    }
                    Label {
                        id: modelRowAuxText
                        objectName: "modelRowAuxText"
                        // Server names and addresses come from the service.
                        textFormat: Text.PlainText
                        text: modelData.auxText
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.preferredHeight: 18
                        Layout.leftMargin: 16

                        MouseArea {
                            id: mouseAreaAuxText
                            objectName: "mouseAreaAuxText"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: modelRowAuxText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        QuorvelToolTip {
                            objectName: "auxTextToolTip"
                            title: modelData.auxText
                            textFormat: Text.PlainText
                            visible: modelRowAuxText.truncated && mouseAreaAuxText.containsMouse
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts

// Asks how the connection that just ended went. Reads what to ask about from its loader and writes
// the answer back to it; choosing a rating or closing ends the question.
Rectangle {
    id: popover

    readonly property var source: popOverCSAT

    implicitWidth: 360 * main.resizeAspectRatio
    implicitHeight: content.implicitHeight + 40 * main.resizeAspectRatio
    radius: 12
    color: "#111317"
    border.width: 1
    border.color: "#212630"

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 20 * main.resizeAspectRatio
        spacing: 12 * main.resizeAspectRatio

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("How was your connection to %1?").arg(popover.source.appName ?? "")
                wrapMode: Text.Wrap
                font.family: main.textFont
                font.pixelSize: 16 * main.resizeAspectRatio
                color: "white"
            }
            Text {
                objectName: "closeMark"
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 16 * main.resizeAspectRatio
                color: "#8A93A6"

                MouseArea {
                    anchors.fill: parent
                    onClicked: popover.source.openCSAT = false
                }
            }
        }
        Row {
            visible: popover.source.expanded
            spacing: 8 * main.resizeAspectRatio

            Repeater {
                model: 5

                Text {
                    required property int index
                    text: "\uf005"
                    font.family: main.fontAwesome
                    font.pixelSize: 26 * main.resizeAspectRatio
                    color: index < popover.source.chosenRating ? "#FFC940" : "#3A404D"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            popover.source.chosenRating = index + 1
                            popover.source.answered = true
                            popover.source.openCSAT = false
                        }
                    }
                }
            }
        }
    }
}

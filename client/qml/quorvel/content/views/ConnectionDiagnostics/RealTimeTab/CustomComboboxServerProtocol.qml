import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The ping method drop-down of the add-server form: a caption over the chosen method and a
// chevron at the right edge. The holder sets the model (plain strings) and the size.
ComboBox {
    id: root

    readonly property real ratio: main.resizeAspectRatio

    indicator: null
    contentItem: null

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        objectName: "face"
        color: root.enabled && root.hovered ? "#242933" : "#191D24"
        radius: 5

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14 * root.ratio
            anchors.rightMargin: 16 * root.ratio

            Column {
                spacing: 6
                Layout.alignment: Qt.AlignVCenter

                Label {
                    text: qsTr("Server Protocol")
                    font.family: main.textFont
                    font.pixelSize: 10
                    color: "#878D97"
                }
                Text {
                    id: textCombo
                    objectName: "textCombo"
                    text: root.displayText
                    elide: Text.ElideRight
                    font.family: main.textFont
                    font.pixelSize: 14 * root.ratio
                    color: root.enabled ? "#EBECED" : "#878D97"
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Text {
                id: indicator
                objectName: "indicator"
                text: Icons.glyph("chevronDown")
                font.family: main.fontAwesome
                font.pixelSize: 14 * root.ratio
                color: textCombo.color
                Layout.alignment: Qt.AlignCenter
            }
        }
    }

    delegate: ItemDelegate {
        id: row

        required property var modelData
        required property int index

        width: root.width
        height: 40 * root.ratio

        contentItem: Text {
            anchors.left: parent.left
            anchors.leftMargin: 15 * root.ratio
            text: row.modelData
            color: "#E0E1E2"
            font.family: main.textFont
            font.weight: 400
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            width: row.width
            height: row.height
            color: root.highlightedIndex === row.index ? "#212630" : "#191D24"
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    popup: Popup {
        y: root.height + 6 * root.ratio
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            objectName: "list"
            interactive: false
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            clip: true
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: "#191D24"
            radius: 8 * root.ratio
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}

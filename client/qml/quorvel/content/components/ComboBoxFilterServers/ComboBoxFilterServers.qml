import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A compact filter for server lists: a sort symbol and the current entry's text; open, every
// entry at once below it, the current one checked. The choice is tied to selectedId through
// valueRole; without a valueRole the key is neither read nor written.
ComboBox {
    id: root

    property color checkedColor: "#191D24"
    property string selectedId: ""

    ComboBoxValueKey {
        id: valueKey
        box: root
    }

    implicitWidth: 120
    implicitHeight: 44
    font.family: main.textFont
    font.pixelSize: 16

    onActivated: valueKey.write()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    indicator: null

    contentItem: Item {
        IconGlyph {
            id: icon
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 14
            name: "arrowDownShortWide"
            pixelSize: 16
            color: "#EBECED"
        }
        Text {
            objectName: "closedText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: icon.right
            anchors.leftMargin: 8
            // Ends as far from the right edge as the symbol starts from the left.
            width: Math.max(0, Math.min(Math.ceil(implicitWidth), parent.width - x - 14))
            text: root.displayText
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 16
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        width: root.width
        implicitHeight: root.height
        radius: 5
        color: root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        layer.enabled: root.hovered || root.down
    }

    popup: Popup {
        x: 0
        y: root.height + 8
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            objectName: "list"
            // Every row at once: the list is as tall as its rows and never scrolls.
            interactive: false
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "transparent"
            radius: 5
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }

    delegate: ItemDelegate {
        id: row

        required property var model
        required property var modelData
        required property int index

        width: root.width

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: RowLayout {
            Text {
                objectName: "rowText"
                Layout.alignment: Qt.AlignLeft
                // Up to its whole width, shrinking in a narrow row. In whole pixels: the layout
                // rounds widths down, which would elide a text that fits.
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.textRole === "" ? row.modelData
                      : Array.isArray(root.model) ? row.modelData[root.textRole] : row.model[root.textRole]
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            Text {
                objectName: "checkmark"
                visible: row.index === root.currentIndex
                text: Icons.glyph("check")
                color: "#EBECED"
                font.family: Icons.family
                font.pixelSize: 16
            }
        }

        background: Rectangle {
            width: row.width
            height: row.height
            color: row.index === root.highlightedIndex ? "#242933" : root.checkedColor
        }
    }
}

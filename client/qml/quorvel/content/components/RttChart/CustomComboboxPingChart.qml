import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// How many minutes of history the chart around it shows: it writes the chosen width to that
// chart's controller, found by the id `controller` where this selector is created.
ComboBox {
    id: root

    implicitWidth: 122
    implicitHeight: 36
    textRole: "label"
    // The content spans the box; its texts keep their own margins.
    leftPadding: 0
    rightPadding: 0
    valueRole: "value"

    model: ListModel {
        ListElement {
            value: 1
            label: qsTr("1 min")
        }
        ListElement {
            value: 5
            label: qsTr("5 min")
        }
        ListElement {
            value: 15
            label: qsTr("15 min")
        }
        ListElement {
            value: 30
            label: qsTr("30 min")
        }
    }

    // Also runs for the first entry as the model loads, so the chart starts at one minute.
    onCurrentValueChanged: controller.visibleDatapoints = currentValue

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Item {
        height: root.background.height

        Text {
            id: textCombo
            objectName: "textCombo"
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.displayText
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 14
            elide: Text.ElideRight
        }
    }

    indicator: Text {
        id: indicator
        objectName: "indicator"
        anchors.right: parent.right
        anchors.rightMargin: 15 * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
        text: Icons.glyph("chevronDown")
        color: root.enabled ? "#EBECED" : "#878D97"
        font.family: main.fontAwesome
        font.pixelSize: 14 * main.resizeAspectRatio
        rotation: root.popup.visible ? 180 : 0
    }

    background: Rectangle {
        implicitWidth: 102
        implicitHeight: root.height
        radius: 5
        color: root.down ? Qt.darker("#191D24", 1.2) : "#191D24"
        layer.enabled: root.hovered || root.down
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            objectName: "list"
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    delegate: ItemDelegate {
        id: row

        required property var model
        required property int index

        width: root.width
        height: 48 * main.resizeAspectRatio
        padding: 0
        leftPadding: 14
        rightPadding: 14

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            anchors.fill: parent
            color: root.highlightedIndex === row.index ? "#212630" : "#191D24"
        }

        contentItem: RowLayout {
            spacing: 10

            Text {
                objectName: "rowText"
                Layout.alignment: Qt.AlignVCenter
                text: row.model.label
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "checkmark"
                Layout.alignment: Qt.AlignVCenter
                visible: row.model.value === root.currentValue
                text: Icons.glyph("check")
                color: "#E0E1E2"
                font.family: main.fontAwesome
                font.pixelSize: 20
            }
        }
    }
}

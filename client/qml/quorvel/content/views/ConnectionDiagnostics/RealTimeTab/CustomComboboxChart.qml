import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A compact drop-down of {label, value} entries for the monitoring chart's header. Its face is as
// wide as the chosen label needs (`comboBoxWidth`, for the holder's layout); the list opens just
// below it at the same width.
ComboBox {
    id: root

    readonly property real ratio: main.resizeAspectRatio
    property alias comboBoxWidth: face.calculatedWidth

    textRole: "label"
    valueRole: "value"
    indicator: null
    contentItem: null

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        id: face
        objectName: "face"

        // From the natural widths: the laid-out ones depend on the face's width, which is this.
        property int calculatedWidth: textCombo.implicitWidth + indicator.implicitWidth + 36 * root.ratio

        color: root.enabled && root.hovered ? "#242933" : "#191D24"
        radius: 5

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14 * root.ratio
            anchors.rightMargin: 8 * root.ratio

            Text {
                id: textCombo
                objectName: "textCombo"
                text: root.displayText
                elide: Text.ElideRight
                font.family: main.textFont
                font.pixelSize: 14
                color: root.enabled ? "#EBECED" : "#878D97"
                Layout.alignment: Qt.AlignCenter
            }
            Rectangle {
                color: "#111317"
                Layout.minimumWidth: 1
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignCenter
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
            text: row.modelData.label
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

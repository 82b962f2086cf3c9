import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The settings screens' drop-down: an optional icon, the chosen entry's text and a chevron;
// open, the entries below it with the chosen one checked. The choice is a value key: the page
// binds selectedId and carries each change to its controller itself.
ComboBox {
    id: root

    // The chosen entry's valueRole field.
    property string selectedId: ""
    // Held for the page; never read here.
    property var controller
    // A caption some pages pass; this box draws none.
    property string topText: ""
    // The name in Icons of the picture before the closed text; empty for none.
    property string iconText: ""
    property color backgroundColor: "#191D24"
    property color selectedColor: "#242933"
    property color textColor: "#E0E1E2"
    property bool showCheckmark: true
    property bool showIcon: iconText !== ""
    property color checkedColor: backgroundColor
    property bool showValueInButton: false
    property int customSpacing: 8

    // An empty key keeps what is shown, so a fresh box shows its first entry until the page's value
    // arrives; an unknown key shows nothing rather than a wrong entry.
    ComboBoxValueKey {
        id: valueKey
        box: root
        emptyKeepsIndex: true
    }

    onActivated: valueKey.write()

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    delegate: ItemDelegate {
        id: row

        required property var model
        required property var modelData
        required property int index

        width: root.width

        contentItem: RowLayout {
            anchors.centerIn: parent
            anchors.margins: 14
            spacing: 10

            Text {
                objectName: "rowText"
                Layout.alignment: Qt.AlignVCenter
                // Up to its whole width, shrinking in a narrow row. In whole pixels: the layout
                // rounds widths down, which would elide a text that fits.
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.textRole === "" ? row.modelData
                      : Array.isArray(root.model) ? row.modelData[root.textRole] : row.model[root.textRole]
                color: root.textColor
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "checkmark"
                Layout.alignment: Qt.AlignVCenter
                visible: root.showCheckmark && row.index === root.currentIndex
                text: Icons.glyph("check")
                color: root.textColor
                font.family: Icons.family
                font.pixelSize: 14
            }
        }

        background: Rectangle {
            width: row.width
            height: row.height
            color: root.highlightedIndex === row.index ? root.selectedColor : root.backgroundColor
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    indicator: Text {
        id: chevron
        objectName: "chevron"
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        text: Icons.glyph("chevronDown")
        color: root.textColor
        font.family: Icons.family
        font.pixelSize: 16
        rotation: root.popup.visible ? 180 : 0
        transformOrigin: Item.Center

        Behavior on rotation {
            NumberAnimation {
                duration: 120
                easing.type: Easing.OutCubic
            }
        }
    }

    contentItem: Row {
        // The padding before the icon, on the side the reading starts from.
        leftPadding: root.mirrored ? 0 : root.showIcon ? 16 : 20
        rightPadding: root.mirrored ? root.showIcon ? 16 : 20 : 0
        spacing: root.customSpacing

        IconGlyph {
            objectName: "icon"
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showIcon
            name: root.iconText
            pixelSize: 16
            color: root.textColor
        }
        Text {
            objectName: "closedText"
            anchors.verticalCenter: parent.verticalCenter
            // Ends before the chevron rather than running under it.
            width: Math.max(0, Math.min(Math.ceil(implicitWidth),
                                        (root.mirrored ? root.width - chevron.x - chevron.width : chevron.x) - 2
                                        - (root.showIcon ? 16 + 24 + root.customSpacing : 20)))
            text: root.showValueInButton && root.valueRole !== ""
                  ? (root.currentIndex >= 0 ? root.currentValue ?? "" : "") : root.displayText
            color: root.textColor
            font.family: main.textFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        width: root.width
        implicitHeight: root.height
        radius: 5
        // Hover wins over the open list's darker shade; a disabled box keeps its idle look.
        color: !root.enabled ? root.checkedColor
             : root.hovered ? "#242933"
             : root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        layer.enabled: root.hovered || root.down
    }

    popup: Popup {
        y: root.height + 8
        width: root.width
        implicitHeight: contentItem.implicitHeight
        // A list longer than the room below keeps off the window's edge, and scrolls.
        margins: 12
        padding: 0
        transformOrigin: Popup.Top

        enter: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 120
                }
                NumberAnimation {
                    property: "scale"
                    from: 0.95
                    to: 1
                    duration: 120
                }
                NumberAnimation {
                    property: "y"
                    from: root.height + 2
                    to: root.height + 8
                    duration: 120
                    easing.type: Easing.OutCubic
                }
            }
        }
        exit: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: 80
                    easing.type: Easing.InCubic
                }
                NumberAnimation {
                    property: "scale"
                    from: 1
                    to: 0.98
                    duration: 80
                    easing.type: Easing.InCubic
                }
            }
        }

        contentItem: ListView {
            objectName: "list"
            interactive: contentHeight > height
            implicitHeight: contentHeight
            clip: true
            // Rows exist only while the list can be seen.
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: root.backgroundColor
            radius: 5
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}

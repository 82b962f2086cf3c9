import QtQuick
import QtQuick.Controls.Basic
import quorvel

// The plain drop-down of settings rows and pop-ups. Index mode (no valueRole): the page binds
// currentIndex. Value mode: the choice is the string selectedId, the chosen entry's valueRole
// field; the page writes it to its controller in its own onActivated.
ComboBox {
    id: root

    property color checkedColor: "transparent"
    property string topText: ""
    // Held for the page; never read here.
    property var controller
    property string selectedId: ""

    ComboBoxValueKey {
        id: valueKey
        box: root
    }

    height: 42 * main.resizeAspectRatio

    // Declared on the root, so it runs before a page's own onActivated, which then reads the new key.
    onActivated: valueKey.write()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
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

        contentItem: Text {
            objectName: "rowText"
            anchors.left: parent.left
            anchors.leftMargin: 15
            text: root.textRole === "" ? row.modelData
                  : Array.isArray(root.model) ? row.modelData[root.textRole] : row.model[root.textRole]
            color: row.index === root.highlightedIndex ? "white" : "#E0E1E2"
            font.family: main.textFont
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            width: row.width
            height: row.height
            color: root.checkedColor
        }
    }

    indicator: Text {
        objectName: "chevron"
        anchors.right: parent.right
        anchors.rightMargin: 15 * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
        text: Icons.glyph("chevronDown")
        color: "#E0E1E2"
        font.family: Icons.family
        font.pixelSize: 20 * main.resizeAspectRatio
    }

    contentItem: Item {
        height: root.background.height

        Text {
            objectName: "closedText"
            anchors.left: parent.left
            anchors.leftMargin: root.displayText.length < 20 ? 15 : 8
            // Under a caption the text starts 20 down, or higher in a box too low to hold it there;
            // without one it is centred.
            anchors.top: root.topText !== "" ? parent.top : undefined
            anchors.topMargin: Math.min(20, parent.height - height)
            anchors.verticalCenter: root.topText === "" ? parent.verticalCenter : undefined
            // Ends before the chevron rather than running under it.
            width: Math.max(0, root.indicator.x - 2 - anchors.leftMargin)
            text: root.displayText
            elide: Text.ElideRight
            color: "#E0E1E2"
            font.family: main.textFont
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
        }
    }

    background: Rectangle {
        width: parent.width
        implicitHeight: parent.height
        radius: 5
        color: root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        layer.enabled: root.hovered || root.down

        Text {
            objectName: "caption"
            visible: root.topText !== ""
            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.top: parent.top
            anchors.topMargin: 5
            text: root.topText
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 10
        }
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        implicitHeight: contentItem.implicitHeight
        padding: 0

        contentItem: ListView {
            objectName: "list"
            interactive: false
            implicitHeight: contentHeight
            clip: true
            currentIndex: root.highlightedIndex
            // Rows exist only while the list is open.
            model: root.popup.visible ? root.delegateModel : null

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "transparent"
            radius: 5
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}

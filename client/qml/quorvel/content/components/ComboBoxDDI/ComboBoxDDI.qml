import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The login form's dialling-code box: the chosen country's flag and code, and a list of every
// country of its own table. Users read the code from currentText; several countries may share
// one, so a choice among them changes only the flag.
ComboBox {
    id: root

    property string comboboxColor: "#111317"

    readonly property string flagsFolder: "qrc:/qt/qml/quorvel/content/assets/images/flags/"

    implicitWidth: 102
    implicitHeight: 48
    textRole: "dialCode"
    model: DiallingCodes {}

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    indicator: Text {
        id: chevron
        objectName: "chevron"
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        text: Icons.glyph("chevronDown")
        color: "#E0E1E2"
        font.family: Icons.family
        font.pixelSize: 16 * main.resizeAspectRatio
    }

    // Flag and code as one group, centred in the room beside the chevron so that the longest
    // codes stay clear of it.
    contentItem: Item {
        Row {
            x: Math.max(0, (chevron.x - width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 2
            rightPadding: 10
            spacing: 6

            Image {
                id: languageIconSelected
                objectName: "languageIconSelected"
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                source: root.currentIndex >= 0
                        ? root.flagsFolder + root.model.get(root.currentIndex).countryCode + ".png" : ""
                mipmap: true
            }
            Text {
                objectName: "closedText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.displayText
                color: "#E0E1E2"
                font.family: main.textFont
                font.pixelSize: 14
                font.bold: true
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    background: Rectangle {
        implicitWidth: 102
        implicitHeight: root.height
        radius: 5
        color: root.down ? Qt.darker(root.comboboxColor, 1.2) : root.comboboxColor
        layer.enabled: root.hovered || root.down
    }

    popup: Popup {
        x: 0
        y: root.height
        width: 102
        height: 240
        padding: 0

        // The box would show the chosen row; the list starts at its top instead.
        onOpened: listView.positionViewAtBeginning()

        contentItem: ListView {
            id: listView
            objectName: "list"
            height: 240
            clip: true
            // The 243 rows exist only while the list is open; each opening starts at the top.
            model: root.popup.visible ? root.delegateModel : null

            ScrollBar.vertical: CustomScrollBar {
                policy: ScrollBar.AlwaysOn
            }
        }

        background: Rectangle {
            color: "#111317"
            radius: 5
            layer.enabled: root.hovered || root.down
        }
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string dialCode
        required property string countryCode

        width: listView.width
        height: 48 * main.resizeAspectRatio
        color: mouseArea.containsMouse ? "#242933" : "#191D24"

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            // A plain choice, not an activation: users follow currentIndex or currentText.
            onClicked: {
                root.currentIndex = row.index
                root.popup.close()
            }
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            Image {
                id: languageIcon
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: 14
                Layout.alignment: Qt.AlignVCenter
                source: root.flagsFolder + row.countryCode + ".png"
                mipmap: true
            }
            Text {
                Layout.alignment: Qt.AlignVCenter
                text: row.dialCode
                color: "#E0E1E2"
                font.family: main.textFont
                font.pixelSize: 14
                font.bold: true
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }
}

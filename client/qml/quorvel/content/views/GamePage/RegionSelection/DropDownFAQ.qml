import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A question with its answer folded under it. The entry never opens itself: a click on the
// question asks its user, who shows or hides `rectTextDropdown`; the chevron follows.
Column {
    id: dropdownFAQ

    property string title: ""
    property string primaryText: ""
    property string secondaryText: ""
    property alias rectTextDropdown: recTextDropdown
    property alias iconChevronDown: iconChevronDown

    signal openInfo

    spacing: 0

    Rectangle {
        objectName: "headerBar"
        width: dropdownFAQ.width
        height: 51
        color: "#191D24"
        radius: 4

        RowLayout {
            id: headerRow
            anchors.fill: parent
            spacing: 0

            Label {
                objectName: "titleLabel"
                text: dropdownFAQ.title
                color: "#EBECED"
                font.family: main.textFont
                font.weight: Font.Medium
                font.pixelSize: 14
                elide: Text.ElideRight
                Layout.leftMargin: 15
                Layout.preferredWidth: headerRow.width * 0.8
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            }
            Text {
                id: iconChevronDown
                objectName: "iconChevronDown"
                text: Icons.glyph("chevronDown")
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 18
                antialiasing: true
                state: recTextDropdown.visible ? "up" : "down"
                Layout.rightMargin: 45
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                states: [
                    State {
                        name: "up"
                        PropertyChanges {
                            target: iconChevronDown
                            rotation: 180
                        }
                    },
                    State {
                        name: "down"
                        PropertyChanges {
                            target: iconChevronDown
                            rotation: 360
                        }
                    }
                ]
            }
        }

        MouseArea {
            id: rectangleAutoMouseArea
            objectName: "rectangleAutoMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: dropdownFAQ.openInfo()
        }
    }

    // Its paragraphs' top margins are not counted, so the second one reaches 9 px below; the
    // user leaves that room under the entry.
    Rectangle {
        id: recTextDropdown
        objectName: "recTextDropdown"
        width: dropdownFAQ.width
        height: labelAutoInfoFirst.height + labelAutoInfoSecond.height + 15
        color: "transparent"
        visible: false

        Label {
            id: labelAutoInfoFirst
            objectName: "labelAutoInfoFirst"
            width: parent.width
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: 2
            text: dropdownFAQ.primaryText
            color: "#878D97"
            font.family: main.textFont
            font.weight: Font.Normal
            font.pixelSize: 15
            wrapMode: Text.WordWrap
        }
        Label {
            id: labelAutoInfoSecond
            objectName: "labelAutoInfoSecond"
            width: parent.width
            anchors.top: labelAutoInfoFirst.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: 2
            text: dropdownFAQ.secondaryText
            color: "#878D97"
            font.family: main.textFont
            font.weight: Font.Normal
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
    }
}

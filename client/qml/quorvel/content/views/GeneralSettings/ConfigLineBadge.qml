import QtQuick

// A small label beside a setting's title, such as "Beta".
Rectangle {
    id: badge

    required property string text
    required property color textColor

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 4

    Text {
        id: label
        objectName: "badgeLabel"
        anchors.centerIn: parent
        text: badge.text
        color: badge.textColor
        font.family: main.textFont
        font.weight: Font.Bold
        font.pixelSize: 12
    }
}

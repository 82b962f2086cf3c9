import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// One preset button: a label on a quiet fill, outlined in green while its preset is chosen.
Button {
    id: pfButton

    property bool isSelected: false
    property string buttonText: ""

    signal buttonClicked

    padding: 14
    Layout.preferredHeight: 44
    Layout.preferredWidth: pfButtonText.width + 40
    onClicked: buttonClicked()

    contentItem: RowLayout {
        spacing: 10

        Text {
            id: pfButtonText
            objectName: "pfButtonText"
            text: pfButton.buttonText
            font.family: main.textFont
            font.weight: 600
            font.pixelSize: 16
            color: pfButton.isSelected ? "#EBECED" : "#878D97"
            Layout.alignment: Qt.AlignCenter
        }
    }

    background: Rectangle {
        objectName: "pfButtonBackground"
        radius: 4
        color: !pfButton.isSelected && pfButton.hovered ? "#242933" : "#191D24"
        border.width: 1
        border.color: pfButton.isSelected ? "#22EBA3" : "transparent"
    }

    // Clicks only: the button's own hover keeps driving the fill.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: false
        cursorShape: Qt.PointingHandCursor
        onClicked: pfButton.clicked()
    }
}

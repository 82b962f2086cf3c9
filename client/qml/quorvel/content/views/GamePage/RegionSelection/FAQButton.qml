import QtQuick
import QtQuick.Controls.Basic

// One tab of a row of tabs: a text that is outlined while its embedder says it is the selected
// one. The button keeps no state; it only reports each click.
Button {
    id: faqButton

    property bool isSelected: false
    property string buttonText: ""

    signal buttonClicked

    horizontalPadding: 14
    verticalPadding: 12

    onClicked: buttonClicked()

    contentItem: Text {
        objectName: "label"
        anchors.fill: parent
        text: faqButton.buttonText
        color: faqButton.isSelected ? "#EBECED" : "#878D97"
        font.family: main.textFont
        font.pixelSize: 16
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
    }

    background: Rectangle {
        objectName: "frame"
        anchors.fill: parent
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: faqButton.isSelected ? "#22EBA3" : "transparent"
    }

    // Takes the press itself, so the style's pressed and hovered looks never show.
    MouseArea {
        objectName: "mouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: faqButton.clicked()
    }
}

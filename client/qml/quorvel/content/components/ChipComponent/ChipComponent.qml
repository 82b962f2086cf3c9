import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvel

// A pill-shaped filter choice. A multi-select chip toggles itself; a single-select chip only
// reports the click and looks selected while the page says so.
Rectangle {
    id: chipContainer

    property string text: qsTr("Default")
    property bool isSelected: false
    property bool multiSelect: false

    signal clicked(string text)

    // A selected chip keeps its look under the pointer.
    QtObject {
        id: look
        readonly property bool hovered: chipMouseArea.containsMouse && !chipContainer.isSelected
    }

    height: 36
    width: textItem.contentWidth + 32
    radius: height / 2
    color: isSelected ? "#191D24" : look.hovered ? "#242933" : "transparent"
    border.width: 1
    border.color: isSelected ? "#22EBA3" : look.hovered ? "#242933" : "#313741"

    Text {
        id: textItem
        objectName: "textItem"
        anchors.centerIn: parent
        text: chipContainer.text
        color: chipContainer.isSelected || look.hovered ? "#FFFFFF" : "#878D97"
        font.family: main.textFont
        font.pixelSize: 14
        font.weight: Font.Bold
    }

    MouseArea {
        id: chipMouseArea
        objectName: "chipMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        // Replaces a page's binding on isSelected: a multi-select chip keeps its own state.
        onClicked: {
            if (chipContainer.multiSelect)
                chipContainer.isSelected = !chipContainer.isSelected
            chipContainer.clicked(chipContainer.text)
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import quorvel

// The panel the game picker slides in with, over the right of the window from top to bottom. Its
// host keeps it in a loader `libraryPopup`, raises the cover and opens it once it is made, and
// unloads it when it closes; the picker inside may unload it at once.
Popup {
    id: popup
    objectName: "libraryPopup"

    width: 609
    height: main.height
    x: parent ? parent.width - width : 0
    y: (parent ? parent.y : 0) - navbarLoader.height
    focus: true
    onClosed: main.overlay = false

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: popup.parent ? popup.parent.width : 0
            to: popup.parent ? popup.parent.width - popup.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: popup.parent ? popup.parent.width - popup.width : 0
            to: popup.parent ? popup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        objectName: "libraryPopupBackground"
        color: "#111317"
        radius: 20 * main.resizeAspectRatio
    }

    contentItem: ColumnLayout {
        spacing: 13

        GamesRepeaterComponent {
            id: gamesRepeaterComponentInstance
            objectName: "gamesRepeaterComponentInstance"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 4
            Layout.leftMargin: 12
            Layout.rightMargin: 12
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import quorvel

// The panel the game picker slides in with, over the right of the window from top to bottom. Its
// host keeps it in a loader `libraryPopup`, raises the cover and opens it once it is made, and
// unloads it when it closes; the picker inside may unload it at once.
WindowSheet {
    id: popup
    objectName: "libraryPopup"

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 609
    onClosed: main.overlay = false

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

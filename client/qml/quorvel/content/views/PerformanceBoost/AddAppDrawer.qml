import QtQuick
import QtQuick.Controls.Basic
import quorvel

// Stands in for the drawer that adds programs to the RAM cleaner's allow list: the page opens it
// and unloads it when it closes.
Drawer {
    id: addAppDrawer
    objectName: "addAppDrawerPopup"

    edge: Qt.RightEdge
    width: 480
    height: parent ? parent.height : 0
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: "#111317"
    }
}

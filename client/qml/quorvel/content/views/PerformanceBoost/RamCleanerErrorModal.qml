import QtQuick
import QtQuick.Controls.Basic
import quorvel

// Stands in for the dialog that explains why the RAM cleaner cannot run: it opens itself and
// covers the window while open, as the real one will.
Dialog {
    id: errorModal
    objectName: "ramCleanerErrorModal"

    width: 581
    modal: false
    closePolicy: Popup.CloseOnEscape
    title: qsTr("The RAM cleaner cannot run on this computer")

    Component.onCompleted: open()
    onOpenedChanged: main.overlay = opened
}

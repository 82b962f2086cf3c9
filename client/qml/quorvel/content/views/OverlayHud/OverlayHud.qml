import QtQuick
import QtQuick.Window
import quorvel

// The in-game overlay's window, for now without its measurements: hidden at start, shown and
// hidden by the system monitor's signals. Builds without the system monitor keep it hidden.
Window {
    id: overlayHud

    readonly property var sysMon: typeof SysMonController !== "undefined" ? SysMonController : null

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    visible: false
    x: sysMon ? sysMon.overlayScreenX : 0
    y: sysMon ? sysMon.overlayScreenY : 0
    width: badge.width
    height: 35

    // The monitor measures only while someone can see its figures.
    onVisibleChanged: {
        if (!sysMon)
            return
        if (visible)
            sysMon.start()
        else
            sysMon.stop()
    }

    Connections {
        target: overlayHud.sysMon

        function onShowOverlay() {
            overlayHud.show()
        }
        function onHideOverlay() {
            overlayHud.hide()
        }
    }

    Rectangle {
        id: badge
        width: label.implicitWidth + 24
        height: parent.height
        radius: height / 2
        color: "#CC111317"

        Text {
            id: label
            anchors.centerIn: parent
            text: "Quorvel"
            color: "#EBECED"
            font.pixelSize: 14
        }
    }
}

import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import quorvel

// The in-game overlay: the logo and four capsules with the game's frame rate, its relayed ping
// and the graphics and processor loads, centred at the top of the game's monitor until the user
// drags it elsewhere. Builds without the system monitor keep it hidden.
Window {
    id: overlayHud

    readonly property var sysMon: typeof SysMonController !== "undefined" ? SysMonController : null
    // Pointer position within the window at the last press, the anchor of a drag.
    property vector2d clickPos: Qt.vector2d(0, 0)
    // The width of the screen the HUD is on; the HUD is centred on a screen this wide.
    property int screenWidth: Screen.width

    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "#00000000"
    // Without a transient parent this blocks none of the program's other windows.
    modality: Qt.WindowModal
    height: 35
    width: Math.trunc(quorvelHudLogo.Layout.preferredWidth + fpsInfoRect.Layout.preferredWidth
                      + pingInfoRect.Layout.preferredWidth + gpuInfoRect.Layout.preferredWidth
                      + cpuInfoRect.Layout.preferredWidth + 4 * rowLayout.spacing)
    // Bound until the first drag move assigns them.
    x: Math.trunc((sysMon ? sysMon.overlayScreenX : 0) + screenWidth / 2 - width / 2)
    y: (sysMon ? sysMon.overlayScreenY : 0) + 5

    // Only a change of visibility counts, so every start of the HUD meets exactly one stop.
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

    component Capsule: Rectangle {
        property alias text: label.text
        property alias label: label

        color: "#1F1F1F"
        opacity: 0.6
        Layout.preferredHeight: 19
        Layout.preferredWidth: label.implicitWidth + 24
        Layout.alignment: Qt.AlignVCenter
        radius: height / 2

        Text {
            id: label
            anchors.centerIn: parent
            color: "#FFFFFF"
            font.family: main.textFont
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"

        RowLayout {
            id: rowLayout
            anchors.fill: parent
            spacing: 8

            Image {
                id: quorvelHudLogo
                objectName: "quorvelHudLogo"
                source: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"
                fillMode: Image.Stretch
                Layout.preferredWidth: 61
                Layout.preferredHeight: 15
                Layout.alignment: Qt.AlignVCenter
            }
            Capsule {
                id: fpsInfoRect
                objectName: "fpsInfoRect"
                text: qsTr("%1 FPS").arg(overlayHud.sysMon ? overlayHud.sysMon.fps : 0)
            }
            Capsule {
                id: pingInfoRect
                objectName: "pingInfoRect"
                readonly property int ping: overlayHud.sysMon ? overlayHud.sysMon.overlayPing : 0
                text: ping > 0 ? qsTr("%1 ms").arg(ping) : qsTr("\u2014\u2014 ms")
            }
            Capsule {
                id: gpuInfoRect
                objectName: "gpuInfoRect"
                text: qsTr("GPU %1%").arg(overlayHud.sysMon ? overlayHud.sysMon.gpuUsage : 0)
            }
            Capsule {
                id: cpuInfoRect
                objectName: "cpuInfoRect"
                text: qsTr("CPU %1%").arg(overlayHud.sysMon ? overlayHud.sysMon.cpuUsage : 0)
            }
        }

        // Above the row, so a press anywhere on the HUD can start a drag.
        MouseArea {
            anchors.fill: parent

            onPressed: mouse => overlayHud.clickPos = Qt.vector2d(mouse.x, mouse.y)
            // Assigning the position ends its bindings: from here on the HUD stays where the
            // user put it, across hiding and showing, until the program ends.
            onPositionChanged: mouse => {
                overlayHud.x = Math.trunc(overlayHud.x + mouse.x - overlayHud.clickPos.x)
                overlayHud.y = Math.trunc(overlayHud.y + mouse.y - overlayHud.clickPos.y)
            }
        }
    }
}

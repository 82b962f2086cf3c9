import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The first line of the game page's header: the section's name and, at the right end, the in-game
// overlay switch, the session timer and the button that turns routing off. The page decides what
// the switch and the button do; this line only draws them.
RowLayout {
    id: firstLineHeader

    required property Item page
    readonly property real ratio: main.resizeAspectRatio
    readonly property alias overlaySwitch: overlayToggleSwitch
    readonly property bool overlaySupported: GamePageController.supportsOverlay

    signal overlaySwitched(bool checked)
    signal disableClicked

    spacing: 8
    Layout.fillWidth: true
    Layout.preferredHeight: 44

    Label {
        objectName: "serverLabel"
        text: qsTr("Server")
        color: "#EBECED"
        font.family: main.textFont
        font.bold: true
        font.pixelSize: 18
        Layout.alignment: Qt.AlignVCenter
    }

    Text {
        id: helpIconText
        objectName: "helpIconText"
        text: Icons.glyph("question")
        font.family: main.fontAwesome
        font.pixelSize: 16
        color: helpIconTextHoverHandler.hovered ? "#EBECED" : "#313741"
        Layout.alignment: Qt.AlignVCenter

        HoverHandler {
            id: helpIconTextHoverHandler
            cursorShape: Qt.PointingHandCursor
        }

        QuorvelToolTip {
            title: qsTr("Choose the continent or region closest to the game server for best performance.")
            visible: helpIconTextHoverHandler.hovered
        }
    }

    Item {
        Layout.fillWidth: true
    }

    ToggleSwitch {
        id: overlayToggleSwitch
        objectName: "overlayToggleSwitch"
        visible: firstLineHeader.overlaySupported
        Layout.preferredWidth: 40 * firstLineHeader.ratio
        Layout.preferredHeight: 20 * firstLineHeader.ratio
        Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
        isChecked: GamePageController.overlayEnabled && SysMonController.available

        // From here on the switch moves only by clicks and by the page's dialogs.
        Component.onCompleted: Qt.callLater(() => {
                                                if (overlayToggleSwitch)
                                                    overlayToggleSwitch.checked = GamePageController.overlayEnabled
                                            })
        onChange: firstLineHeader.overlaySwitched(checked)
    }

    Text {
        objectName: "overlayText"
        visible: firstLineHeader.overlaySupported
        text: qsTr("Overlay")
        color: "#F5F5F6"
        font.family: main.textFont
        font.weight: 700
        font.pixelSize: Math.max(14 * firstLineHeader.ratio, 12)
        Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
        Layout.leftMargin: 8
    }

    Rectangle {
        objectName: "betaBadge"
        visible: firstLineHeader.overlaySupported
        Layout.preferredHeight: 24 * firstLineHeader.ratio
        Layout.preferredWidth: betaLabel.width + 20 * firstLineHeader.ratio
        Layout.leftMargin: 4
        Layout.alignment: Qt.AlignVCenter
        color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)
        radius: height / 2

        Text {
            id: betaLabel
            objectName: "betaLabel"
            anchors.centerIn: parent
            text: qsTr("Beta")
            color: "#4083FF"
            font.family: main.textFont
            font.weight: 700
            font.bold: true
            font.pixelSize: Math.max(14 * firstLineHeader.ratio, 12)
        }
    }

    Text {
        id: overlayInfo
        objectName: "overlayInfo"
        visible: firstLineHeader.overlaySupported
        text: Icons.glyph("question")
        font.family: main.fontAwesome
        font.bold: true
        font.pixelSize: Math.max(18 * firstLineHeader.ratio, 16)
        color: overlayInfoHoverHandler.hovered ? "#EBECED" : "#313741"
        Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
        Layout.leftMargin: 4

        HoverHandler {
            id: overlayInfoHoverHandler
            cursorShape: Qt.PointingHandCursor
        }

        QuorvelToolTip {
            title: qsTr("Show connection and hardware performance data")
            description: qsTr("Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.")
            visible: overlayInfoHoverHandler.hovered
        }
    }

    Rectangle {
        id: timerButton
        objectName: "timerButton"
        visible: GamePageController.appSessionTime !== "" || GamePageController.serverUnavailable
        Layout.preferredWidth: 95
        Layout.preferredHeight: 44
        Layout.leftMargin: 24
        // Nearly touching the disable button: the two read as one block.
        Layout.rightMargin: -7
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        color: "#191D24"
        radius: 4

        // Square right corners, against the disable button.
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.radius
            color: parent.color
        }

        Text {
            id: indicatorDot
            objectName: "indicatorDot"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: Icons.glyph("circle")
            font.family: main.fontAwesome
            font.pixelSize: 10
            color: GamePageController.serverUnavailable ? "#EB8322" : "#22EBA3"
        }

        Text {
            id: textTimer
            objectName: "textTimer"
            anchors.left: indicatorDot.right
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            font.family: main.textFont
            font.weight: 500
            font.pixelSize: 14
            color: "#EBECED"
            text: main.isTutorialRunning
                  ? Qt.formatTime(new Date(firstLineHeader.page.fakeSessionTime * 1000), "mm:ss")
                  : GamePageController.serverUnavailable ? qsTr("Paused") : GamePageController.appSessionTime
        }

        HoverHandler {
            cursorShape: Qt.ArrowCursor
        }
    }

    Rectangle {
        id: backgroundDisableRectangle
        objectName: "step8"

        // Not the item's own enabled: a button turned grey still shows its hover and tool tip.
        readonly property bool buttonEnabled: !GamePageController.serverUnavailable

        visible: main.isTutorialRunning || firstLineHeader.page.showDisableButton
        Layout.preferredWidth: 40
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignRight | Qt.AlignTop
        radius: 4
        color: !buttonEnabled ? "#242933" : disableButtonMouseArea.containsMouse ? "#212630" : "#191D24"

        // Square left corners while the timer sits beside it.
        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.radius
            color: parent.color
            visible: timerButton.visible
        }

        Text {
            id: disableButton
            objectName: "disableButton"
            anchors.centerIn: parent
            text: Icons.glyph("powerOff")
            font.family: main.fontAwesome
            font.pixelSize: 14
            color: backgroundDisableRectangle.buttonEnabled ? "#EBECED" : "#555C68"
        }

        MouseArea {
            id: disableButtonMouseArea
            objectName: "disableButtonMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: backgroundDisableRectangle.buttonEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (backgroundDisableRectangle.buttonEnabled && !main.isTutorialRunning)
                    firstLineHeader.disableClicked()
            }
        }

        QuorvelToolTip {
            objectName: "disableToolTip"
            visible: disableButtonMouseArea.containsMouse
            title: backgroundDisableRectangle.buttonEnabled ? qsTr("Disables the optimization setting. May cause disconnection.")
                                                      : qsTr("Server unavailable")
        }
    }
}

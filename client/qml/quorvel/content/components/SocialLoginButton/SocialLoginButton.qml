import QtQuick
import quorvel

// A round button with a provider's mark and a caption beneath it, for signing in elsewhere. It
// carries no provider logic: its user picks the mark, the caption and the variant and handles
// clicked. The whole bounding square is the button; the caption hangs below it, outside the
// button's size, and neither hovers nor clicks. Mouse only: it takes no keyboard focus.
Rectangle {
    id: root

    property alias iconSource: icon.source
    property alias text: label.text
    // The blue variant, which lightens under the pointer instead of showing the hover picture.
    property bool isDiscordAuth: false
    property url backgroundHover: "qrc:/qt/qml/quorvel/content/assets/images/login/button-bg-hover.png"
    readonly property bool hovered: buttonMouseArea.containsMouse
    // The caption's width, which no layout reserves: a row of buttons keeps the captions apart.
    readonly property real captionWidth: label.implicitWidth

    signal clicked

    width: 44 * main.resizeAspectRatio
    height: width
    radius: width / 2
    color: isDiscordAuth ? (hovered ? "#717CF4" : "#5865F2") : "#FFFFFF"

    Image {
        id: backgroundHoverOverlay
        objectName: "backgroundHoverOverlay"
        anchors.centerIn: parent
        width: root.width
        height: root.width
        source: root.backgroundHover
        smooth: true
        fillMode: Image.PreserveAspectFit
        visible: !root.isDiscordAuth && root.hovered
    }

    Image {
        id: icon
        objectName: "icon"
        anchors.centerIn: parent
        width: 24 * main.resizeAspectRatio
        height: width
        sourceSize.width: width
        sourceSize.height: height
    }

    Text {
        id: label
        objectName: "label"
        anchors.top: parent.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        color: root.hovered ? "#EBECED" : "#878D97"
        font.family: main.textFont
        font.pixelSize: 16
        font.weight: Font.DemiBold
    }

    MouseArea {
        id: buttonMouseArea
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}

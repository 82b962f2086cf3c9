import QtQuick
import quorvel

// Stand-in for the top bar: shows the current page; reads what the full bar reads.
Item {
    id: navbar

    readonly property bool shown: main.isUiVisible
    readonly property var toast: main.toastMessage

    Text {
        anchors.verticalCenter: parent.verticalCenter
        x: 24 * main.resizeAspectRatio
        text: pagesLoader.currentPage
        font.family: main.displayFont
        font.pixelSize: 22 * main.resizeAspectRatio
        color: "#E8EAF0"
    }
}

import QtQuick
import quorvel

// Minimise and close for the frameless main window, which has no title bar of its own. Close only
// asks: the window's close handling decides between hiding, minimising and quitting.
Row {
    id: actionButtons

    spacing: 25

    Text {
        id: minimizeIcon
        objectName: "minimizeIcon"
        text: Icons.glyph("minimize")
        color: "#EBECED"
        font.family: Icons.family
        font.pixelSize: Math.max(20 * main.resizeAspectRatio, 16)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                main.showMinimized()
                AppController.track("topbar_minimize_client")
            }
        }
    }

    Text {
        id: closeIcon
        objectName: "closeIcon"
        text: Icons.glyph("close")
        color: "#EBECED"
        font.family: Icons.family
        font.pixelSize: Math.max(30 * main.resizeAspectRatio, 24)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            // Counted whatever the close leads to: hidden, minimised, a question or the quit.
            onClicked: {
                main.close()
                AppController.track("topbar_close_client")
            }
        }
    }
}

import QtQuick
import quorvel

// Lets the user resize the frameless main window by its edges and corners: thin strips along the
// edges and small squares in the corners, each asking the application controller to move and
// resize the native window by the distance the cursor travelled.
// The native call moves the window itself. A Wayland compositor may refuse such client moves;
// there Window.startSystemResize(edges) would be the acceptable path, handing the drag to the
// compositor.
Item {
    id: resizer

    property bool showHandles: false
    // Absolute cursor position at the last handled press or drag step.
    property point prevPos: Qt.point(0, 0)
    // Time of the last handled drag step, in milliseconds since the epoch.
    property real lastEvent: 0

    anchors.fill: parent

    function handlePress(cursorShape) {
        if (main.isTutorialRunning)
            return
        // Kept while the pointer leaves the thin handle during the drag.
        AppController.setOverrideCursor(cursorShape)
        resizer.prevPos = AppController.getAbsCursorPos()
    }

    function handleMouseDrag(xmask, ymask, xmove, ymove) {
        if (main.isTutorialRunning)
            return
        const now = Date.now()
        // A dropped step leaves prevPos alone, so its movement is carried into the next one.
        if (now - resizer.lastEvent < 16)
            return
        resizer.lastEvent = now
        const pos = AppController.getAbsCursorPos()
        let dx = (pos.x - resizer.prevPos.x) * xmask
        let dy = (pos.y - resizer.prevPos.y) * ymask
        resizer.prevPos = pos
        // A step that would reach the minimum is dropped whole for that dimension: the window
        // stops short of its minimum rather than snapping to it.
        if (main.width - dx <= main.minimumWidth)
            dx = 0
        if (main.height - dy <= main.minimumHeight)
            dy = 0
        if (dx !== 0 || dy !== 0)
            AppController.resizeWindow(dx, dy, xmove, ymove)
    }

    function handleRelease() {
        // Also after a press that the tutorial ignored: a cursor pushed elsewhere is popped too.
        AppController.restoreOverrideCursor()
    }

    MouseArea {
        id: resizeTop
        objectName: "resizeTop"
        height: 5
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        preventStealing: true
        cursorShape: Qt.SizeVerCursor
        onPressed: resizer.handlePress(cursorShape)
        onReleased: resizer.handleRelease()
        onMouseYChanged: resizer.handleMouseDrag(0, 1, false, true)

        Rectangle {
            anchors.fill: parent
            visible: resizer.showHandles
            color: "red"
        }
    }

    MouseArea {
        id: resizeBottom
        objectName: "resizeBottom"
        height: 5
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        preventStealing: true
        cursorShape: Qt.SizeVerCursor
        onPressed: resizer.handlePress(cursorShape)
        onReleased: resizer.handleRelease()
        onMouseYChanged: resizer.handleMouseDrag(0, -1, false, false)

        Rectangle {
            anchors.fill: parent
            visible: resizer.showHandles
            color: "red"
        }
    }

    MouseArea {
        id: resizeRight
        objectName: "resizeRight"
        width: 5
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        preventStealing: true
        cursorShape: Qt.SizeHorCursor
        onPressed: resizer.handlePress(cursorShape)
        onReleased: resizer.handleRelease()
        onMouseXChanged: resizer.handleMouseDrag(-1, 0, false, false)

        Rectangle {
            anchors.fill: parent
            visible: resizer.showHandles
            color: "red"
        }
    }

    MouseArea {
        id: resizeLeft
        objectName: "resizeLeft"
        width: 5
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        preventStealing: true
        cursorShape: Qt.SizeHorCursor
        onPressed: resizer.handlePress(cursorShape)
        onReleased: resizer.handleRelease()
        onMouseXChanged: resizer.handleMouseDrag(1, 0, true, false)

        Rectangle {
            anchors.fill: parent
            visible: resizer.showHandles
            color: "red"
        }
    }

    // The corners lie above the ends of the edge strips. Both change signals run the step; the
    // second of one movement comes within 16 ms and is dropped, so the first takes the diagonal.
    Repeater {
        model: 2

        MouseArea {
            property bool isLeft: index % 2 === 0

            objectName: isLeft ? "resizeTopLeft" : "resizeTopRight"
            height: resizeTop.height * 2
            width: height
            anchors.top: resizeTop.top
            anchors.left: isLeft ? resizeTop.left : undefined
            anchors.right: isLeft ? undefined : resizeTop.right
            preventStealing: true
            cursorShape: isLeft ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
            onPressed: resizer.handlePress(cursorShape)
            onReleased: resizer.handleRelease()
            onMouseYChanged: resizer.handleMouseDrag(isLeft ? 1 : -1, 1, isLeft, true)
            onMouseXChanged: resizer.handleMouseDrag(isLeft ? 1 : -1, 1, isLeft, true)

            Rectangle {
                anchors.fill: parent
                visible: resizer.showHandles
                color: "purple"
            }
        }
    }

    Repeater {
        model: 2

        MouseArea {
            property bool isLeft: index % 2 === 0

            objectName: isLeft ? "resizeBottomLeft" : "resizeBottomRight"
            height: resizeBottom.height * 2
            width: height
            anchors.bottom: resizeBottom.bottom
            anchors.left: isLeft ? resizeBottom.left : undefined
            anchors.right: isLeft ? undefined : resizeBottom.right
            preventStealing: true
            cursorShape: isLeft ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor
            onPressed: resizer.handlePress(cursorShape)
            onReleased: resizer.handleRelease()
            onMouseYChanged: resizer.handleMouseDrag(isLeft ? 1 : -1, -1, isLeft, false)
            onMouseXChanged: resizer.handleMouseDrag(isLeft ? 1 : -1, -1, isLeft, false)

            Rectangle {
                anchors.fill: parent
                visible: resizer.showHandles
                color: "purple"
            }
        }
    }
}

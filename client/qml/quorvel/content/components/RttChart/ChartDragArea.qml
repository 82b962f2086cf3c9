import QtQuick

// Panning of a chart's time window by a left-button drag: the plot follows the hand, so a drag to
// the left shows later times and one to the right earlier times. The controller keeps the window's
// end at the newest sample.
MouseArea {
    id: area

    // The chart view, whose `msecPerPixel` converts the dragged distance into time.
    required property Item chart
    // The chart's RttChartController.
    required property QtObject controller

    readonly property int mouse_scaling: 1
    // The x of the drag's last handled position; -1 while no drag is under way.
    property int mouse_start_x: -1
    readonly property bool dragging: mouse_start_x >= 0

    acceptedButtons: Qt.LeftButton
    preventStealing: true
    cursorShape: dragging ? Qt.ClosedHandCursor : Qt.ArrowCursor

    onPressed: mouse => mouse_start_x = mouse.x
    onPositionChanged: mouse => {
        if (!(mouse.buttons & Qt.LeftButton) || mouse_start_x < 0)
            return
        const shift = (mouse_start_x - mouse.x) / mouse_scaling * chart.msecPerPixel
        controller.scrollRight(Math.trunc(shift))
        mouse_start_x = mouse.x
    }
    onReleased: mouse_start_x = -1
    onCanceled: mouse_start_x = -1
}

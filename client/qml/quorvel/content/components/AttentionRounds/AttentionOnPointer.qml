import QtQuick
import quorvel

// Placed on the window's frame: the pointer coming over the window, or moving on it, plays the
// looks that call for the eye again. A hover re-delivered at the same place (Qt does so after a
// frame in which items moved) is no movement, or the rounds' last frame would start them anew.
HoverHandler {
    id: watch

    property point last: Qt.point(-1, -1)

    function moved() {
        if (!hovered)
            return
        const at = point.scenePosition
        if (at.x === last.x && at.y === last.y)
            return
        last = at
        Showing.callAttention()
    }

    onHoveredChanged: moved()
    onPointChanged: moved()
}

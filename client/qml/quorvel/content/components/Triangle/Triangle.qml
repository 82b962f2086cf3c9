import QtQuick

// A clickable triangle pointing left, centred in the canvas: its apex at the middle of the left
// side, its base upright on the right. It is filled while pressed, and the whole canvas, not only
// the drawn shape, takes the click.
Canvas {
    id: triangle

    property int triangleWidth: 60
    property int triangleHeight: 60
    property color strokeStyle: "#ffffff"
    property color fillStyle: "#ffffff"
    property int lineWidth: 3
    property bool fill: true
    property bool stroke: true
    property real alpha: 1

    signal clicked

    antialiasing: true

    states: State {
        name: "pressed"
        when: ma1.pressed
        PropertyChanges {
            target: triangle
            fill: true
        }
    }

    // Only these change the shape's look enough to need a repaint of their own; colours, opacity
    // and size show at the next one.
    onLineWidthChanged: requestPaint()
    onFillChanged: requestPaint()
    onStrokeChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.save()
        context.clearRect(0, 0, width, height)
        context.strokeStyle = strokeStyle
        context.lineWidth = lineWidth
        context.fillStyle = fillStyle
        context.globalAlpha = alpha
        context.lineJoin = "round"
        context.beginPath()
        context.translate(width / 2 - triangleWidth / 2, height / 2 - triangleHeight / 2)
        context.moveTo(0, triangleHeight / 2)
        context.lineTo(triangleWidth, 0)
        context.lineTo(triangleWidth, triangleHeight)
        context.closePath()
        if (fill)
            context.fill()
        if (stroke)
            context.stroke()
        context.restore()
    }

    MouseArea {
        id: ma1
        objectName: "triangleMouseArea"
        anchors.fill: parent
        onClicked: triangle.clicked()
    }
}

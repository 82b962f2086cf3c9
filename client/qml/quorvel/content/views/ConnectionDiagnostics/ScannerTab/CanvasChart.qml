import QtQuick

// One series as a sparkline: a smooth line through every value over a gradient-filled area, no
// axes or margins, the lowest value on the bottom edge and the highest on the top edge. It
// paints when first shown and when resized; a new series comes with a new chart.
Canvas {
    id: chartCanvas

    required property string lineColor
    required property string shadowColorStart
    required property string shadowColorEnd
    // Drawn left to right at equal spacing; normalised to 0..1 in place as it paints, so that a
    // repaint draws the same picture.
    required property var dataPoints

    onWidthChanged: chartCanvas.requestPaint()
    onHeightChanged: chartCanvas.requestPaint()

    onPaint: {
        const scaleX = value => value * width
        const scaleY = value => (1 - value) * height
        const values = Array.isArray(dataPoints) ? dataPoints : []
        const minimum = Math.min(...values)
        const maximum = Math.max(...values)
        for (let index = 0; index < values.length; ++index)
            values[index] = maximum === minimum ? 0.5 : (values[index] - minimum) / (maximum - minimum)

        const context = getContext("2d")
        context.clearRect(0, 0, width, height)
        // One value has no width to span, none has nothing to draw.
        if (values.length < 2)
            return
        const points = values.map((value, index) => ({
                                                         "x": index / (values.length - 1),
                                                         "y": value
                                                     }))
        const curveThroughPoints = () => {
            context.moveTo(scaleX(points[0].x), scaleY(points[0].y))
            for (let index = 0; index + 1 < points.length; ++index) {
                const p0 = points[index]
                const p1 = points[index + 1]
                const middle = scaleX((p0.x + p1.x) / 2)
                context.bezierCurveTo(middle, scaleY(p0.y), middle, scaleY(p1.y), scaleX(p1.x), scaleY(p1.y))
            }
        }

        context.beginPath()
        curveThroughPoints()
        context.lineTo(scaleX(points[points.length - 1].x), height)
        context.lineTo(scaleX(points[0].x), height)
        context.closePath()
        const fill = context.createLinearGradient(0, 0, 0, height)
        fill.addColorStop(0, shadowColorStart)
        fill.addColorStop(1, shadowColorEnd)
        context.fillStyle = fill
        context.fill()

        context.lineWidth = 1.5
        context.strokeStyle = lineColor
        context.beginPath()
        curveThroughPoints()
        context.stroke()
    }
}

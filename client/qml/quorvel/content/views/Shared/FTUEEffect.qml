import QtQuick
import quorvel

// Darkens its whole area except the target's rectangle and, while visible, keeps every click and
// wheel turn from the page beneath, the clear rectangle included: the page is shown, not used.
// The target is read in this item's own coordinates, so it must share this item's origin.
Rectangle {
    id: blurOverlay

    property Item targetItem: null

    readonly property real targetX: targetItem ? targetItem.x : 0
    readonly property real targetY: targetItem ? targetItem.y : 0
    readonly property real targetWidth: targetItem ? targetItem.width : 0
    readonly property real targetHeight: targetItem ? targetItem.height : 0

    anchors.fill: parent
    color: "transparent"
    radius: 20
    clip: true
    z: LayersManager.coverZ

    layer.enabled: true
    layer.effect: OpacityMaskComponent {
        source: blurContent
        maskSource: Rectangle {
            width: blurOverlay.width
            height: blurOverlay.height
            radius: blurOverlay.radius
        }
    }

    component DimArea: Rectangle {
        color: "#0B0C0F"
        opacity: 0.85
        // A rectangle of negative size would draw mirrored: one past an edge draws nothing.
        visible: width > 0 && height > 0
    }

    component InputBlocker: MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: mouse => mouse.accepted = true
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: blurContent
        anchors.fill: parent

        InputBlocker {}

        DimArea {
            id: topBlur
            objectName: "topBlur"
            x: 0
            y: 0
            width: blurOverlay.width
            height: blurOverlay.targetY
        }
        DimArea {
            id: bottomBlur
            objectName: "bottomBlur"
            x: 0
            y: blurOverlay.targetY + blurOverlay.targetHeight
            width: blurOverlay.width
            height: blurOverlay.height - blurOverlay.targetY - blurOverlay.targetHeight
        }
        DimArea {
            id: leftBlur
            objectName: "leftBlur"
            x: 0
            y: blurOverlay.targetY
            width: blurOverlay.targetX
            height: blurOverlay.targetHeight
        }
        DimArea {
            id: rightBlur
            objectName: "rightBlur"
            x: blurOverlay.targetX + blurOverlay.targetWidth
            y: blurOverlay.targetY
            width: blurOverlay.width - blurOverlay.targetX - blurOverlay.targetWidth
            height: blurOverlay.targetHeight
        }
    }

    InputBlocker {
        objectName: "ftueInputBlocker"
    }
}

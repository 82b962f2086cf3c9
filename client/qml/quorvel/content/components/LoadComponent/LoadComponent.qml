import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvel

// The views' busy indicator: a ring that turns while it can be seen, with an optional caption.
// Placed without a size of its own, it still draws the ring at full size around its centre.
ColumnLayout {
    id: root

    property string auxText: ""
    property int imageWidth: 50
    property int imageHeight: 50

    Item {
        Layout.fillHeight: true
    }

    Rectangle {
        color: "transparent"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter

        Item {
            anchors.fill: parent

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                anchors.centerIn: parent
                width: root.imageWidth
                height: root.imageHeight
                source: "../../assets/images/loading-red-circle.png"
                smooth: true
                z: LayersManager.coverZ
            }

            Label {
                id: textLoading
                objectName: "textLoading"
                anchors.horizontalCenter: loadingLogo.horizontalCenter
                anchors.top: loadingLogo.bottom
                anchors.topMargin: 15
                visible: root.auxText !== ""
                text: root.auxText
                color: "#F5F5F6"
                font.weight: 600
                font.pixelSize: 18
            }
        }
    }

    // No margin of its own: Qt's layout would hand a cell with one a larger share of the height
    // and push the ring above the middle.
    Item {
        Layout.fillHeight: true
    }

    // `visible` reads false while any ancestor is hidden too, so a loader on a hidden page costs
    // nothing; every showing starts the turn from the top again.
    RotationAnimation {
        id: rotationAnimation
        objectName: "rotationAnimation"
        target: loadingLogo
        property: "rotation"
        from: 0
        to: 360
        duration: 4500
        easing.type: Easing.Linear
        direction: RotationAnimation.Numerical
        loops: Animation.Infinite
        running: Showing.seen(root.visible, root.Window.visibility)
    }
}

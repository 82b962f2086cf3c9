import QtQuick
import QtQuick.Controls.Basic

// The one scroll bar of the views: a slim, fully rounded handle without a track that lightens
// while the pointer is over it. Scrolling is the Basic bar's and the attaching view's.
ScrollBar {
    id: scroll

    property color mainColor: "#191D24"
    property color hoverColor: "#242933"

    // The Basic bar leaves "as needed" to its handle's fading, which this handle does not do: a
    // view whose content fits would show a handle as long as the bar.
    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size < 1)

    implicitWidth: orientation === Qt.Vertical ? 10 : 0
    implicitHeight: orientation === Qt.Horizontal ? 10 : 0

    // No opacity of its own: the Basic handle fades with activity, this one stays fully drawn
    // whenever the bar is visible.
    contentItem: Rectangle {
        radius: (scroll.orientation === Qt.Vertical ? width : height) / 2
        color: scroll.hovered ? scroll.hoverColor : scroll.mainColor

        Behavior on color {
            ColorAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }

    background: Rectangle {
        color: "transparent"
    }
}

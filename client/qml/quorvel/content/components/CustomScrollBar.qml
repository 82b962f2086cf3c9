import QtQuick
import QtQuick.Controls.Basic

// The one scroll bar of the views: a slim, fully rounded handle without a track that lightens
// while the pointer is over it. Everything else (policy, visibility, scrolling) is the Basic bar's
// and the attaching view's.
ScrollBar {
    id: scroll

    property color mainColor: "#191D24"
    property color hoverColor: "#242933"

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

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T

// A panel along the window's right edge over all the height the window has for it: from the top,
// or from under the "No internet connection detected." banner while that pushes the pages down,
// to the bottom, at every window size, so that the buttons at its foot stay on screen. It lies on
// the window's overlay, not on the page, since the page moves down under the banner. It slides
// in from the edge, takes the keyboard, and Escape leaves it as its own close control does.
Popup {
    id: sheet

    // The top of the window's room for the panel: the banner's bottom edge while it is shown.
    readonly property real areaTop: {
        const banner = typeof main !== "undefined" && main && main.hasNoInternet ? main.toastMessage : null
        return banner && banner.item && banner.item.visible ? banner.y + banner.height : 0
    }

    parent: T.Overlay.overlay
    x: parent ? parent.width - width : 0
    y: areaTop
    height: parent ? parent.height - areaTop : 0
    focus: true
    closePolicy: Popup.CloseOnEscape

    // The slide leaves a fixed x behind: bound again, the panel stays at the edge when the window
    // is resized.
    onOpened: x = Qt.binding(() => parent ? parent.width - width : 0)

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: sheet.parent ? sheet.parent.width : 0
            to: sheet.parent ? sheet.parent.width - sheet.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: sheet.parent ? sheet.parent.width - sheet.width : 0
            to: sheet.parent ? sheet.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
}

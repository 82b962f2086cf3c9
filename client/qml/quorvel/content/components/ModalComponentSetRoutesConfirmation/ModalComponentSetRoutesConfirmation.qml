import QtQuick
import quorvel

// Asks before the game page or the region selection is left with route settings not applied. It
// closes on Escape only: each host closes it and decides what leaving means.
ModalComponent {
    id: dialog

    signal leftButtonSetRouteClicked
    signal rightButtonSetRoutesClicked

    headerText: qsTr("Unsaved Changes")
    bodyText: qsTr("Settings were not saved. Do you really want to leave?")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Yes, I want to leave")
    leftButtonName: "confirmationLeftButton"
    rightButtonName: "confirmationRightButton"
    // Takes the keyboard on opening, so that Escape reaches it and the right button has the focus.
    focus: true

    onLeftButtonClicked: leftButtonSetRouteClicked()
    onRightButtonClicked: rightButtonSetRoutesClicked()

    onOpenedChanged: {
        main.overlay = opened
        if (!main.blur)
            main.isToastAutoHideVisible = false
    }
}

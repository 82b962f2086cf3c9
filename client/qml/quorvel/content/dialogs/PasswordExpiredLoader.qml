import QtQuick
import QtQuick.Controls
import quorvel

// Tells the user that the service let the password expire and sends them to the reset page. The
// session has already ended, so the dialog has no way back: only the reset button closes it.
Loader {
    id: loader

    property string resetPath: "/password/reset"

    function show() {
        console.info("Password Expired")
        loader.active = true
    }

    function finish(dialog) {
        if (!loader.active || loader.item !== dialog)
            return
        loader.active = false
        main.blur = false
        main.overlay = false
    }

    active: false
    z: LayersManager.popupZ

    sourceComponent: ModalComponent {
        id: dialog

        dialogWidth: 500
        headerText: qsTr("Your password has expired")
        bodyText: qsTr("For security reasons we need you to reset your password.")
        // The dialog reads its texts as markup, where a line feed is only a blank.
        subBodyText: qsTr("You will now be disconnected, your connections will be interrupted.\nLogin again with your new password to continue using.").replace("\n", "<br>")
        buttonRightText: qsTr("Reset password")
        buttonRightIcon: Icons.glyph("externalLink")
        isRightButtonFocused: true
        shouldCloseOnEscape: false

        onRightButtonClicked: {
            AppController.openUrl(windowMessages.websiteUrl + loader.resetPath)
            LoginController.logout(true)
            close()
        }
        onOpenedChanged: {
            if (opened) {
                main.blur = true
                main.overlay = true
            }
        }
        onClosed: loader.finish(dialog)

        Component.onCompleted: {
            main.blur = true
            main.overlay = true
            open()
        }
    }

    Connections {
        target: AppController

        function onPasswordExpired() {
            loader.show()
        }
    }
}

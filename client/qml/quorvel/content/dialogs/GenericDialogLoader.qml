import QtQuick
import quorvel

// The one dialog in which the modal queue shows its entries, one at a time.
Loader {
    id: loader

    property string headerText: ""
    property string bodyText: ""
    property string subBodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property bool isLeftButtonFocused: false
    property int dialogWidth: 0

    // Closes the dialog shown now; the queue moves on to its next entry at once.
    function closeDialog() {
        const dialog = loader.item
        if (dialog !== null)
            dialog.close()
        loader.finish(dialog)
    }

    // A dialog that has already been replaced reports its late close to no one.
    function finish(dialog) {
        if (!loader.active || loader.item !== dialog)
            return
        loader.active = false
        connectionsMessage.currentClosed()
    }

    active: false
    z: LayersManager.popupZ

    sourceComponent: ModalComponent {
        id: dialog

        headerText: loader.headerText
        bodyText: loader.bodyText
        subBodyText: loader.subBodyText
        buttonLeftText: loader.buttonLeftText
        buttonRightText: loader.buttonRightText
        isLeftButtonFocused: loader.isLeftButtonFocused
        isRightButtonFocused: !loader.isLeftButtonFocused
        dialogWidth: loader.dialogWidth
        // What the client asks to show carries outside text too (rule-file errors, server and
        // exception messages, refused addresses): it is shown as it is, never as markup.
        textFormat: connectionsMessage.currentModalItem !== null
                    && connectionsMessage.currentModalItem.fromErrorInterface === true
                    ? Text.PlainText : Text.AutoText

        onLeftButtonClicked: connectionsMessage.leftButtonOfCurrent()
        onRightButtonClicked: connectionsMessage.rightButtonOfCurrent()
        onOpenedChanged: {
            if (!blurComponent.active)
                main.overlay = opened
        }
        onClosed: loader.finish(dialog)

        Component.onCompleted: {
            main.overlay = true
            open()
        }
    }
}

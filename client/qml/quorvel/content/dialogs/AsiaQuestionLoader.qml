import QtQuick
import quorvel

// Asks whether the rules that use the Asia region should move to the new Oceania region. Shown on
// the home page only; raised elsewhere, it waits until the home page opens.
Loader {
    id: loader

    property string headerText: ""
    property string bodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property bool isLeftButtonFocused: false
    property bool isRightButtonFocused: false

    function ask() {
        loader.headerText = "<font style='font-weight: bold; font-size: 18px;'>"
                + qsTr("Connection rules have been updated") + "</font>"
        loader.bodyText = "<font color='#FFFFFF' style='font-weight: bold; font-size: 16px;'>"
                + qsTr("We have updated our network regions for Asia and Oceania.") + "</font><br><br>"
                + qsTr("With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?")
        loader.buttonLeftText = qsTr("Change to Oceania")
        loader.buttonRightText = qsTr("Keep Asia")
        if (pagesLoader.currentPage === "HomePage") {
            blurComponent.active = false
            main.overlay = true
            loader.active = true
        } else {
            main.pendingAsiaAutomaticFSDialog = true
        }
    }

    function finish(dialog) {
        if (!loader.active || loader.item !== dialog)
            return
        loader.active = false
        main.blur = false
        // Nothing else would take the dim layer away again.
        if (!connectionsMessage.isAnyModalActive())
            main.overlay = false
        connectionsMessage.processModalQueue()
    }

    active: false
    z: LayersManager.popupZ

    sourceComponent: ModalComponent {
        id: dialog

        dialogWidth: 517
        headerText: loader.headerText
        bodyText: loader.bodyText
        buttonLeftText: loader.buttonLeftText
        buttonRightText: loader.buttonRightText
        isLeftButtonFocused: loader.isLeftButtonFocused
        isRightButtonFocused: loader.isRightButtonFocused

        onLeftButtonClicked: {
            AppController.migrateAppsFromAsiaToOceania()
            close()
        }
        onRightButtonClicked: close()
        onOpenedChanged: main.blur = opened && loader.active
        onClosed: loader.finish(dialog)

        Component.onCompleted: {
            blurComponent.active = false
            main.blur = true
            open()
        }
    }

    // Opening the home page shows a question that waited for it. The page stack does the same when
    // it navigates there; whichever comes first clears the flag, so it shows once.
    Connections {
        target: pagesLoader

        function onCurrentPageChanged() {
            if (pagesLoader.currentPage !== "HomePage" || !main.pendingAsiaAutomaticFSDialog)
                return
            main.pendingAsiaAutomaticFSDialog = false
            blurComponent.active = false
            main.blur = true
            loader.active = true
        }
    }
}

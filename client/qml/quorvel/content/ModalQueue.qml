import QtQuick
import quorvel

// Dialogs raised through the error interface, and the window's own warnings, wait here and are
// shown one at a time in the generic dialog. Only entries that came from the error interface are
// answered back to it: it keeps one dialog of its own outstanding, and an answer to any other entry
// would end that dialog early.
Connections {

    property var modalQueue: []
    property var currentModalItem: null

    target: ErrorInterface

    function onDisplayDialog(titleString, contentString, severity, buttonLeftText, buttonRightText,
                             isLeftButtonFocused, subBodyText) {
        enqueue({
                          "headerText": titleString,
                          "bodyText": contentString,
                          "subBodyText": subBodyText,
                          "buttonLeftText": buttonLeftText,
                          "buttonRightText": buttonRightText,
                          "isLeftButtonFocused": isLeftButtonFocused,
                          "fromErrorInterface": true
                      })
    }

    function onDisplayFsUnavailable(appId, appName, appCategory, server, countryCode) {
        addUnavailableServer(appId, appName, appCategory, server, countryCode)
    }

    function onDisplayFsRemoved(appId, appName, appCategory, server, countryCode) {
        addUnavailableServer(appId, appName, appCategory, server, countryCode)
    }

    function onDisplayCsat(connectionId, appName, appIcon) {
        if (main.overlay || modalDialogForErrorInterface.active || AppController.dontShowCsat)
            return
        main.openPopOverCSAT(connectionId, appName, appIcon, true)
    }

    function onDisplayAsiaAutomaticFSDialog() {
        modalDialogForAsiaAutomaticFSDialog.ask()
    }

    function onTrafficShaperDisabledForDrWebConfict() {
        main.showTrafficShaperDisabledDialog = true
    }

    function addUnavailableServer(appId, appName, appCategory, server, countryCode) {
        main.serversUnavailable = main.serversUnavailable.concat([{
                                                                      "appId": appId,
                                                                      "appName": appName,
                                                                      "appCategory": appCategory,
                                                                      "server": server,
                                                                      "countryCode": countryCode
                                                                  }])
    }

    function enqueue(entry) {
        modalQueue.push(entry)
        processModalQueue()
    }

    function isAnyModalActive() {
        return modalDialogForErrorInterface.active || modalDialogForAsiaAutomaticFSDialog.active
                || modalRegionRemovedDialog.active || modalDisconnectionWarningDialog.active
    }

    function processModalQueue() {
        if (isAnyModalActive() || modalQueue.length === 0)
            return
        const entry = modalQueue.shift()
        const text = value => (value === undefined || value === null) ? "" : value
        const dialog = modalDialogForErrorInterface
        dialog.headerText = text(entry.headerText)
        dialog.bodyText = text(entry.bodyText)
        dialog.subBodyText = text(entry.subBodyText)
        dialog.buttonLeftText = text(entry.buttonLeftText)
        // A dialog without any button could never be closed.
        dialog.buttonRightText = text(entry.buttonRightText) === "" && text(entry.buttonLeftText) === ""
                ? qsTr("OK") : text(entry.buttonRightText)
        dialog.isLeftButtonFocused = entry.isLeftButtonFocused === true
        dialog.dialogWidth = entry.dialogWidth ?? 0
        currentModalItem = entry
        blurComponent.active = false
        main.overlay = true
        dialog.active = true
    }

    function leftButtonOfCurrent() {
        const entry = currentModalItem
        if (entry === null)
            return
        if (entry.actionLeft === "winDivertAction") {
            if (!GeneralSettingsController.ndisInstalled) {
                modalDialogForErrorInterface.closeDialog()
                if (typeof pagesLoader.navigate === "function")
                    pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", {
                                             "scrollToPacketsRedirection": true,
                                             "openNdisInstallModal": true
                                         })
                return
            }
            GeneralSettingsController.packetRedirectionMethod = "winpkf"
        } else {
            answer(entry, "leftButtonClicked")
        }
        modalDialogForErrorInterface.closeDialog()
    }

    function rightButtonOfCurrent() {
        const entry = currentModalItem
        if (entry === null)
            return
        answer(entry, "rightButtonClicked")
        modalDialogForErrorInterface.closeDialog()
    }

    // Called once the generic dialog has gone.
    function currentClosed() {
        const entry = currentModalItem
        currentModalItem = null
        if (entry !== null && entry.fromErrorInterface === true && entry.dismissedSent !== true) {
            entry.dismissedSent = true
            ErrorInterface.dismissed()
        }
        processModalQueue()
    }

    // At most one button answer per entry, and none for the window's own warnings.
    function answer(entry, operation) {
        if (entry.fromErrorInterface !== true || entry.answered === true)
            return
        entry.answered = true
        ErrorInterface[operation]()
    }

    // Warnings of the window itself, raised each time the network map is complete.
    function raiseNetworkMapWarnings() {
        if (main.showTrafficShaperDisabledDialog) {
            AppController.track("warning_drweb")
            enqueue({
                              "headerText": qsTr("Traffic Shaper disabled"),
                              "bodyText": qsTr("We detected that the “Dr.Web” software is installed on your system."),
                              "subBodyText": qsTr("It causes conflicts with Traffic Shaper, so this feature has been automatically disabled to avoid connection issues. Please uninstall “Dr.Web” to continue using Traffic Shaper."),
                              "buttonRightText": qsTr("Got it"),
                              "dialogWidth": 672
                          })
        }
        if (AppController.isWinDivertRunning() && AppController.getDivertDriver() !== "winpkf") {
            AppController.track("warning_windvert")
            enqueue({
                              "headerText": qsTr("Conflict with WinDivert detected!"),
                              "bodyText": qsTr("You are currently using a software that uses \"WinDivert\" driver. This can potentially disrupt all your connections."),
                              "subBodyText": qsTr("Please disable other softwares like \"GoodbyeDPI\" to continue using Quorvel in WFP mode. You can also switch to the Legacy NDIS mode, but some Quorvel features will not be available."),
                              "buttonRightText": qsTr("Close"),
                              "buttonLeftText": qsTr("Switch to NDIS"),
                              "dialogWidth": 672,
                              "isLeftButtonFocused": false,
                              "actionLeft": "winDivertAction"
                          })
        }
    }
}

import QtQuick
import QtQuick.Window
import quorvel

// Shows the waiting unavailable-server records one at a time.
Loader {
    id: loader

    property string appName: ""
    property string category: ""
    property string server: ""
    property string countryCode: ""
    property int appId: 0

    // Shows the oldest waiting record and drops it from the waiting list.
    function showNext() {
        if (main.serversUnavailable.length === 0)
            return
        const record = main.serversUnavailable[0]
        const text = value => (value === undefined || value === null) ? "" : String(value)
        loader.appName = text(record.appName)
        loader.category = text(record.appCategory)
        loader.appId = record.appId ?? 0
        loader.countryCode = text(record.countryCode)
        loader.server = text(record.server)
        loader.active = true
        const hidden = !main.visible || main.visibility === Window.Minimized
        if (hidden && GeneralSettingsController.serverUnavailableAlerts)
            AppController.showNotification(
                        qsTr("Your connection to %1 has been paused — select another server").arg(loader.appName),
                        qsTr("The server '%1' is currently unavailable. Change the server to keep your connection optimized.").arg(loader.server))
        main.isAnyServerUnavailable = true
        main.serversUnavailable = main.serversUnavailable.slice(1)
    }

    function finish(dialog) {
        if (!loader.active || loader.item !== dialog)
            return
        main.resetRouteSettings = false
        loader.active = false
        if (!modalDialogForErrorInterface.active)
            main.overlay = false
        connectionsMessage.processModalQueue()
    }

    active: false

    sourceComponent: ModalRegionRemovedComponent {
        id: dialog

        appName: loader.appName
        category: loader.category
        server: loader.server
        countryCode: loader.countryCode
        appId: loader.appId

        onButtonClose: {
            const pageBefore = pagesLoader.currentPage
            dialog.close()
            loader.finish(dialog)
            if (pageBefore !== "HomePage" && typeof pagesLoader.navigate === "function")
                pagesLoader.navigate("../views/HomePage/HomePage.qml", "HomePage")
            if (pageBefore !== "GamePage" && pageBefore !== "RegionSelection" && main.serversUnavailable.length > 0)
                loader.showNext()
        }
        onClosed: loader.finish(dialog)

        Component.onCompleted: {
            main.resetRouteSettings = false
            main.overlay = true
            open()
        }
    }
}

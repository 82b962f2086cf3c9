import QtQuick
import QtQuick.Layouts
import quorvel

// The page area: shows one page at a time and keeps the pages visited on the way to it, so that
// a back control returns to where the user came from. Pages, dialogs and the shell move between
// pages only through navigate() and goBack().
Loader {
    id: pagesLoader

    readonly property string loginSource: "views/Login/Login.qml"

    // Relative page documents resolve against this folder, the window document's own, so that
    // "views/X.qml" and "../content/views/X.qml" name the same page.
    property url pagesFolder: Qt.resolvedUrl(".")
    property string currentPage: "Login"
    // Entries {pageSource, pageName, data}; the last one is the page shown. Never empty.
    property var pageStack: [{
            "pageSource": loginSource,
            "pageName": "Login"
        }]
    property var ftueInstance: null

    source: loginSource

    // A page with its own layout needs room for it; the region selection keeps the game page's.
    readonly property var minimumWidths: ({
                                              "Profile": 950,
                                              "MultiInternet": 950,
                                              "GeneralSettings": 950,
                                              "TrafficShaper": 950,
                                              "PerformanceBoost": 950,
                                              "HomePage": 810,
                                              "ConnectionDiagnostics": 810,
                                              "GamePage": 1000
                                          })

    onSourceChanged: {
        currentPage = pageStack[pageStack.length - 1].pageName
        if (currentPage !== "Login")
            animationEntered.restart()
    }

    NumberAnimation {
        id: animationEntered
        target: pagesLoader
        property: "x"
        from: main.width
        // Where the layout places the page: after the reminder's room when that comes first.
        to: main.LayoutMirroring.enabled ? pagesLoader.reminderRoom : 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    // The tutorial reminder's closed strip stands in a column of its own beside the page, so that it
    // covers none of a page's controls; opened, its panel lies over the page. A loader that lets go
    // of its item (the session's end, the tutorial's) drops the item before its status says so. Its
    // anchors turn round right to left, the page column's margins do not: the room is given at the
    // side it takes.
    readonly property real reminderRoom: tooltip.item ? tooltip.item.closedWidth : 0
    Layout.rightMargin: main.LayoutMirroring.enabled ? 0 : reminderRoom
    Layout.leftMargin: main.LayoutMirroring.enabled ? reminderRoom : 0

    Loader {
        id: tooltip
        objectName: "tooltip"
        z: LayersManager.popupZ
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: -pagesLoader.reminderRoom
        anchors.topMargin: 40
        active: pagesLoader.currentPage !== "Login" && pagesLoader.currentPage !== "LoadingScreen"
                && (!OnBoardingController.isOnboardingCompleted || OnBoardingController.isOnboardingInProgress)
                && !main.isTutorialRunning
        source: "views/Shared/FTUETooltip.qml"
    }

    // The document's URL: absolute ones as given, relative ones below pagesFolder with their dot
    // segments folded away. A page may be named without its ".qml", as the game ping views name
    // theirs.
    function resolvePage(pageSource) {
        let source = String(pageSource)
        if (!/\.[A-Za-z0-9]+$/.test(source.split("/").pop()))
            source += ".qml"
        if (/^[A-Za-z][A-Za-z0-9+.-]*:/.test(source))
            return source
        const parts = /^([A-Za-z][A-Za-z0-9+.-]*:(?:\/\/[^\/]*)?)(.*\/)?/.exec(String(pagesFolder))
        const origin = parts ? parts[1] : ""
        const path = source.startsWith("/") ? source : (parts && parts[2] ? parts[2] : "/") + source
        const segments = []
        for (const segment of path.split("/")) {
            if (segment === "..") {
                if (segments.length > 1)
                    segments.pop()
            } else if (segment !== ".") {
                segments.push(segment)
            }
        }
        return origin + segments.join("/")
    }

    // Loads the page of the top entry; a page without data gets no initial properties.
    function showPage(pageSource, properties) {
        // Reloading the same document under another name (a second name of a page) keeps the
        // source, so the name cannot wait for the source to change.
        currentPage = pageStack[pageStack.length - 1].pageName
        setSource(resolvePage(pageSource), properties)
        // What calls for the eye on every page (the tutorial reminder's dot) plays again.
        Showing.callAttention()
    }

    function navigate(pageSource, pageName, data, popLast) {
        if (data === undefined)
            data = null
        if (popLast === undefined)
            popLast = false
        if (typeof pageName !== "string")
            console.error("navigate(" + pageSource + ") invoked with invalid pageName argument")

        const stack = pageStack.slice()
        const top = stack[stack.length - 1]
        const previous = stack.length > 1 ? stack[stack.length - 2] : null
        const leaving = currentPage
        // While an unavailable server is being reported from the home or connections page, the
        // pages above them stay as they are.
        const stackGuard = !main.isAnyServerUnavailable || previous === null
                || (previous.pageName !== "ConnectionPage" && previous.pageName !== "HomePage")

        if (top.pageName === pageName && pageName !== "GamePage")
            return
        // A pick on the region selection returns to its game page with the pick pending: that is
        // neither the page already shown nor changes left behind.
        const returningWithPick = top.pageName === "RegionSelection" && pageName === "GamePage"

        if (pageName === "GamePage" && top.data && top.pageName !== "Diagnostics" && !returningWithPick && stackGuard) {
            const nextAppId = data ? data.appId : undefined
            if (nextAppId === top.data.appId)
                return
            // The game page of another app replaces the one shown, so going back leaves the game.
            stack.pop()
        }

        if ((leaving === "GamePage" || leaving === "RegionSelection") && main.resetRouteSettings
                && pageName !== "RegionSelection" && !returningWithPick && stackGuard) {
            dialogConfirmation.nextPageSource = pageSource
            dialogConfirmation.nextPageName = pageName
            dialogConfirmation.active = true
            return
        }

        if (popLast) {
            while (stack.length > 2)
                stack.pop()
        }

        if (["GamePage", "RegionSelection", "LoadingScreen", "Login"].indexOf(pageName) < 0
                && main.serversUnavailable.length > 0)
            timerServerUnavailable.start()

        stack.push({
                       "pageSource": pageSource,
                       "pageName": pageName,
                       "data": data
                   })
        GamePageController.fsSelectionController.serversFilter = ""

        const leavingServerReport = main.isAnyServerUnavailable
                                  && (leaving === "HomePage" || leaving === "ConnectionPage")
        if (leaving !== "GamePage" && leaving !== "RegionSelection" && !leavingServerReport) {
            GamePageController.appId = -1
            main.resetRouteSettings = false
        }
        if (leaving === "RegionSelection")
            main.isAnyServerUnavailable = false

        pageStack = stack
        showPage(pageSource, data === null ? {} : data)

        if (pageName !== "RegionSelection")
            main.minimumWidth = Object.prototype.hasOwnProperty.call(minimumWidths, pageName)
                    ? minimumWidths[pageName] : main.mainMinimumWidth
        if (pageName === "HomePage" && main.pendingAsiaAutomaticFSDialog) {
            main.pendingAsiaAutomaticFSDialog = false
            blurComponent.active = false
            main.blur = true
            modalDialogForAsiaAutomaticFSDialog.active = true
        }
        if (pageName === "GamePage" || pageName === "RegionSelection") {
            // A page that names no app leaves the controller without one, as its reset does.
            const shownAppId = pagesLoader.item ? pagesLoader.item.appId : undefined
            GamePageController.appId = shownAppId === undefined || shownAppId === null ? -1 : shownAppId
        }
    }

    function goBack() {
        if (pageStack.length < 2) {
            console.warn("goBack() with no page to go back to")
            return
        }
        const stack = pageStack.slice(0, pageStack.length - 1)
        const top = stack[stack.length - 1]
        // The network analyzer starts afresh rather than from the state it was left in.
        const properties = top.pageName === "Diagnostics" ? {} : (top.data ?? {})
        pageStack = stack
        showPage(top.pageSource, properties)
    }

    function onLoggedOut() {
        const login = {
            "pageSource": loginSource,
            "pageName": "Login",
            "data": {
                "isLoading": false
            }
        }
        pageStack = [login]
        main.isSidebarNavbarVisible = false
        // The login page shows no app, and the controller must not keep one selected.
        GamePageController.appId = -1
        showPage(login.pageSource, login.data)
    }

    function createFTUE() {
        const component = Qt.createComponent("./views/Shared/FTUE.qml")
        if (component.status === Component.Ready) {
            ftueInstance = component.createObject(pagesLoader)
            if (ftueInstance === null)
                console.error("Error creating FTUE instance")
        } else if (component.status === Component.Error) {
            console.error("Error loading FTUE component:", component.errorString())
        } else {
            console.error("Component status:", component.status)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import quorvel
import BlurInterface
import "ItemSearch.js" as ItemSearch

// Every popup, drawer and dialog file of the module, opened in the real window at both window
// sizes with the "No internet connection detected." banner pushing the page down: each lies
// inside the window with every control it shows, its close control and Escape both close it, and
// leaving it gives the page its input back. A popup file that the table does not name fails.
TestCase {
    id: testCase
    name: "WindowDialogs"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    // Nothing of the program opens the one-action announcement yet: the test is its owner.
    property var announcement: null
    Component {
        id: announcementComponent
        GeneralModalComponent {
            image: "start-tutorial-modal.png"
            mainText: "Tutorial complete"
            secondaryText: "You are ready to play"
            secondaryColor: "#4EEFB5"
            buttonText: "Play"
            onButtonAction: close()
            onCloseAction: close()
        }
    }

    Component {
        id: probeComponent
        MouseArea {
            property bool reached: false
            anchors.fill: parent
            z: 10000
            onClicked: reached = true
        }
    }

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        LoginController.reset()
        OnBoardingController.reset()
        OnBoardingController.isOnboardingCompleted = false
        // The analyzer's introduction would open over the popups of its page.
        OnBoardingController.diagnosticsOnboardingShown = true
        GeneralSettingsController.reset()
        TrafficShaperController.reset()
        MultiInternetController.reset()
        GamePageController.reset()
        GamesPingController.reset()
        DiagnosticsController.reset()
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }
    // The loader of that name among the items under root (a popup of the same name is not one).
    function loader(root, name) {
        const pending = [root]
        while (pending.length > 0) {
            const item = pending.shift()
            if (item instanceof Loader && item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i)
                pending.push(item.children[i])
        }
        verify(false, "loader " + name)
        return null
    }

    function settle(pages) {
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0 && pages.status === Loader.Ready, 10000, "the page has arrived")
    }

    function openWindow(data) {
        AppController.applicationWindowSize = data.preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        // The keyboard reaches the focused popup of the active window only.
        main.requestActivate()
        tryVerify(() => main.active, 5000, "the window is active")
        const pages = part(main, "pagesLoader")
        if (data.survey) {
            // The survey of a first start stands in place of the page area.
            tryVerify(() => part(main, "modalGeneralOnboarding").status === Loader.Ready, 10000, "the survey shows")
            part(main, "windowMessages").setInternetConnection(false)
            waitForRendering(main.contentItem)
            return pages
        }
        if (data.login) {
            // The banner never shows over the login page, which the connection's loss leaves in place.
            tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "Login", 10000, "the login page loads")
            pages.item.isLoading = false
            part(main, "windowMessages").setInternetConnection(false)
            settle(pages)
            return pages
        }
        main.isLogged = true
        main.isNetworkmapFinished = true
        pages.navigate(data.page, data.pageName, data.pageData)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === data.pageName, 10000)
        if (data.banner) {
            part(main, "windowMessages").setInternetConnection(false)
            tryVerify(() => part(main, "toastMessage").active && pages.Layout.topMargin > 0, 5000, "the banner is shown")
        }
        settle(pages)
        return pages
    }

    // The item's rectangle in the window, rounded outwards by a pixel for the anti-aliased edges.
    function inWindow(item) {
        const topLeft = item.mapToItem(null, 0, 0)
        return topLeft.x >= -1 && topLeft.y >= -1 && topLeft.x + item.width <= main.width + 1
                && topLeft.y + item.height <= main.height + 1
    }
    function rect(item) {
        const topLeft = item.mapToItem(null, 0, 0)
        return [Math.round(topLeft.x), Math.round(topLeft.y), Math.round(item.width), Math.round(item.height)]
    }
    function describe(item) {
        return (item.objectName !== "" ? item.objectName : String(item)) + " " + rect(item)
    }

    // What the user can act on in the popup and would miss were it outside the window: every
    // shown button, field, combo box and mouse area. A scrolling or clipping item stands for what
    // it holds, which the user scrolls to.
    function controlsOutside(root) {
        const outside = []
        const pending = [root]
        while (pending.length > 0) {
            const item = pending.shift()
            if (!item.visible || item.opacity === 0 || item.width <= 0 || item.height <= 0)
                continue
            const control = item instanceof T.AbstractButton || item instanceof T.TextField || item instanceof T.ComboBox
                    || item instanceof T.TextArea || (item instanceof MouseArea && item.enabled)
            const holder = item instanceof Flickable || (item.clip && item !== root)
            if ((control || holder) && !inWindow(item))
                outside.push(describe(item))
            if (!holder)
                for (let i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
        }
        return outside
    }

    // Each popup file, how one of them is opened in the window and the name of its close control.
    // `dialog` finds the open popup, `open` (called again for the second way out) shows it.
    readonly property var popups: [
        { "file": "views/GamesLibrary/RequestGamePopup.qml",
            "declared": "views/GamesLibrary/GamesLibrary.qml#requestGamePopupLoader",
            "page": "views/GamesLibrary/GamesLibrary.qml", "pageName": "GamesLibrary",
            "open": pages => pages.item.requestGamePopup.active = true,
            "dialog": pages => pages.item.requestGamePopup.item,
            "buttons": ["cancelButton", "requestButton"], "leave": "cancelButton" },
        { "file": "views/PerformanceBoost/AddAppDrawer.qml",
            "declared": "views/PerformanceBoost/PerformanceBoost.qml#addAppDrawer",
            "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost",
            "open": pages => loader(pages.item, "addAppDrawer").active = true,
            "dialog": pages => loader(pages.item, "addAppDrawer").item,
            "buttons": ["cancelButton"], "leave": "cancelButton" },
        { "file": "views/MultiInternet/InterfacesPopup.qml",
            "declared": "views/MultiInternet/MultiInternet.qml#interfacesPopupItem",
            "page": "views/MultiInternet/MultiInternet.qml", "pageName": "MultiInternet",
            "prepare": () => MultiInternetController.publish(interfaceRecords(3)),
            "open": pages => loader(pages.item, "interfacesPopupItem").active = true,
            "dialog": pages => loader(pages.item, "interfacesPopupItem").item,
            "buttons": ["cancelButton", "saveButton"], "leave": "cancelButton" },
        { "file": "views/TrafficShaper/BandwidthDrawer.qml",
            "declared": "views/TrafficShaper/TrafficShaper.qml#drawer",
            "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper",
            "open": pages => pages.item.bandwidthDrawer.active = true,
            "dialog": pages => pages.item.bandwidthDrawer.item,
            "buttons": ["cancelButton", "startTestBtn"], "leave": "cancelButton" },
        { "file": "views/ConnectionDiagnostics/HistoryPopup.qml",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => loader(pages.item, "historyPopup").active = true,
            "dialog": pages => loader(pages.item, "historyPopup").item,
            "buttons": [], "leave": "closeArea" },
        { "file": "views/ConnectionDiagnostics/RealTimeTab/LogsPopup.qml",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => loader(pages.item, "logsPopup").active = true,
            "dialog": pages => loader(pages.item, "logsPopup").item,
            "buttons": [], "leave": "closeArea" },
        { "file": "views/ConnectionDiagnostics/ScannerTab/ScannerHistoryPopup.qml",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => loader(pages.item, "scannerHistoryPopup").active = true,
            "dialog": pages => loader(pages.item, "scannerHistoryPopup").item,
            "buttons": [], "leave": "historyCloseArea" },
        { "file": "views/ConnectionDiagnostics/PingMonitoringTab/LibraryPopup.qml",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => loader(pages.item, "libraryPopup").active = true,
            "dialog": pages => loader(pages.item, "libraryPopup").item,
            "buttons": [], "leave": "closeIconArea" },
        { "file": "views/ConnectionDiagnostics/Onboarding/ModalOnboarding.qml",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => pages.item.showOnboarding(),
            "dialog": pages => loader(pages.item, "modalOnboarding").item,
            "buttons": ["nextArea"], "leave": "laterArea" },
        { "file": "views/ConnectionDiagnostics/ScannerTab/ScannerRunningModal.qml",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => {
                pages.item.dnsTest = true
                pages.item.pingTest = true
                pages.item.isScannerRunning = true
            },
            "dialog": pages => loader(pages.item, "scannerRunningModal").item,
            "buttons": [], "leave": "cancelButton" },
        { "file": "views/ConnectionDiagnostics/ScannerTab/ScannerFinishModal.qml",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => pages.item.showScannerFinishModal = true,
            "dialog": pages => loader(pages.item, "scannerFinishModal").item,
            "buttons": ["exportResult"], "leave": "finishCloseArea" },
        { "file": "views/ConnectionDiagnostics/ScannerTab/DetailsPopup.qml",
            "declared": "views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml#detailsPopupLoader",
            "page": "views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml", "pageName": "ScannerSelection",
            "open": pages => loader(pages.item, "detailsPopupLoader").active = true,
            "dialog": pages => loader(pages.item, "detailsPopupLoader").item,
            "buttons": [], "leave": "closeArea" },
        { "file": "views/ConnectionDiagnostics/PingMonitoringTab/PingGameModal.qml",
            "declared": "views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml#pingGameModal",
            "page": "views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml", "pageName": "ContinentSelection",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "gameIcon": "", "availableContinents": [] },
            "open": pages => loader(pages.item, "pingGameModal").active = true,
            "dialog": pages => loader(pages.item, "pingGameModal").item,
            "buttons": [], "leave": "cancelButton" },
        { "file": "views/GamePage/AdvancedConfigurationPopUp.qml",
            "declared": "views/GamePage/GamePageRouteBar.qml#popupAdvConfigs",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "open": pages => part(pages.item, "popupAdvConfigs").open(),
            "dialog": pages => part(pages.item, "popupAdvConfigs"),
            "buttons": [], "leave": null },
        { "file": "views/Shared/ModalProxyDisabled.qml",
            "declared": "views/GamePage/GamePage.qml#proxyDisabledDialog",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "open": pages => loader(pages.item, "modalProxyDisabled").active = true,
            "dialog": pages => loader(pages.item, "modalProxyDisabled").item,
            "buttons": ["rightButton"], "leave": "cancelButtonText" },
        { "file": "components/ModalComponentSetRoutesConfirmation/ModalComponentSetRoutesConfirmation.qml",
            "declared": "Main.qml#dialogConfirmation",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => loader(main.contentItem, "dialogConfirmation").active = true,
            "dialog": pages => loader(main.contentItem, "dialogConfirmation").item,
            "buttons": ["confirmationRightButton"], "leave": "confirmationLeftButton" },
        { "file": "views/GamePage/RegionSelection/ModalWhatsTheDifference.qml",
            "declared": "views/GamePage/RegionSelection.qml#whatsTheDifferenceDialog",
            "page": "views/GamePage/RegionSelection.qml", "pageName": "RegionSelection",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "open": pages => part(pages.item, "whatsTheDifferenceDialog").open(),
            "dialog": pages => part(pages.item, "whatsTheDifferenceDialog"),
            "buttons": [], "leave": "closeArea" },
        { "file": "views/MultiInternet/MultiInternetErrorModal.qml",
            "declared": "views/MultiInternet/MultiInternet.qml#modalMultiInternet",
            "page": "views/MultiInternet/MultiInternet.qml", "pageName": "MultiInternet",
            "open": pages => loader(pages.item, "modalMultiInternet").active = true,
            "dialog": pages => loader(pages.item, "modalMultiInternet").item,
            "buttons": [], "leave": "closeGlyphArea" },
        { "file": "views/PerformanceBoost/RamCleanerErrorModal.qml",
            "declared": "views/PerformanceBoost/PerformanceBoost.qml#modalRamCleaner",
            "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost",
            "open": pages => loader(pages.item, "modalRamCleaner").active = true,
            "dialog": pages => loader(pages.item, "modalRamCleaner").item,
            "buttons": [], "leave": "closeArea" },
        { "file": "components/NotificationsComponent/NotificationsComponent.qml",
            "declared": "Main.qml#notificationsDialog",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => {
                const dialog = part(main, "notificationsDialog")
                dialog.notifications = [{ "id": 1, "content": "A message from the service.", "content_type": "text" }]
                dialog.showNextNotification()
            },
            "dialog": pages => part(main, "notificationsDialog"),
            "buttons": [], "leave": "closeButton" },
        { "file": "dialogs/ModalRegionRemovedComponent.qml",
            "declared": "dialogs/RegionRemovedLoader.qml#dialog",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => {
                main.serversUnavailable = [{ "appName": "Demo Arena", "appCategory": "Shooter", "appId": 7,
                                               "countryCode": "DE", "server": "Frankfurt" }]
                part(main, "modalRegionRemovedDialog").showNext()
            },
            "dialog": pages => part(main, "modalRegionRemovedDialog").item,
            "buttons": ["changeServerButton"], "leave": "dismissButton" },
        { "file": "dialogs/BlurComponent.qml",
            "declared": "dialogs/BlurDialogLoader.qml#loader",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => BlurInterface.displayBlur("Downloading the update...", "(1MB/12MB)"),
            "dialog": pages => part(main, "blurComponent").item,
            // A status without controls while a job runs: its owner takes it away when the job ends.
            "buttons": [], "leave": null, "noEscape": true, "ownerCloses": () => BlurInterface.hideBlur() },
        { "file": "components/GeneralModalComponent/GeneralModalComponent.qml",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => {
                testCase.announcement = createTemporaryObject(announcementComponent, testCase,
                                                              { "parent": main.contentItem })
                testCase.announcement.open()
            },
            "dialog": pages => testCase.announcement,
            "buttons": ["buttonFinishTutorial"], "leave": "closeCross" },
        { "file": "components/LoadingSSOModal/LoadingSSOModal.qml", "login": true,
            "declared": "views/Login/Login.qml#modalLoadingSSO",
            "open": pages => {
                pages.item.currentSSOService = "Google"
                loader(pages.item, "modalLoadingSSO").active = true
            },
            "dialog": pages => loader(pages.item, "modalLoadingSSO").item,
            "buttons": [], "leave": "mouseAreaCancel" },
        { "file": "components/ModalSupportCenter/ModalSupportCenter.qml", "login": true,
            "declared": "views/Login/LoginFormRect.qml#supportCenterModal",
            "open": pages => loader(pages.item, "supportCenterModal").active = true,
            "dialog": pages => loader(pages.item, "supportCenterModal").item,
            "buttons": [], "leave": "closeButtonText" },
        { "file": "views/Shared/FTUEStepDialog.qml",
            "declared": "views/Shared/FTUE.qml#messageDialog",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => main.startTutorial(),
            "dialog": pages => ViewHarness.find(main, "messageDialog"),
            "buttons": ["labelSkipMouseArea"], "leave": "labelFinishLaterMouseArea" },
        { "file": "views/Shared/FTUEStartModal.qml",
            "declared": "views/HomePage/HomePage.qml#ftueStartModal",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => pages.item.showInitialTutorialModal(),
            "dialog": pages => part(pages.item, "ftueStartModal").item,
            "buttons": ["ftueClose", "ftueSkip", "ftueStart"], "leave": "ftueClose" },
        { "file": "dialogs/ModalComponent.qml", "name": "reset to default",
            "declared": "views/GeneralSettings/GeneralSettings.qml#dialogSettings",
            "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
            "open": pages => mouseClick(part(pages.item, "resetToDefautsButton")),
            "dialog": pages => part(pages.item, "modalRestoreDefaultSettings").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "file": "dialogs/ModalComponent.qml", "name": "restart shortcut",
            "declared": "views/GeneralSettings/GeneralSettings.qml#dialogApplyHotkey",
            "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
            "open": pages => part(pages.item, "modalApplyHotkey").active = true,
            "dialog": pages => part(pages.item, "modalApplyHotkey").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "file": "dialogs/ModalComponent.qml", "name": "driver install",
            "declared": "views/GeneralSettings/GeneralSettings.qml#dialogNdisInstall",
            "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
            "open": pages => part(pages.item, "modalNdisInstall").active = true,
            "dialog": pages => part(pages.item, "modalNdisInstall").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "file": "dialogs/ModalComponent.qml", "name": "network reset",
            "declared": "views/GeneralSettings/GeneralSettings.qml#dialogResetNetworkSettings",
            "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
            "open": pages => part(pages.item, "modalResetNetworkSettings").active = true,
            "dialog": pages => part(pages.item, "modalResetNetworkSettings").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" }
    ]
    // The rating pop-over is an item of the window, not a popup file; it shares the window's rules.
    readonly property var otherPopOvers: [
        { "name": "rating pop-over",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => main.openPopOverCSAT(7, "Demo Arena", "", true),
            "dialog": pages => part(main, "popOverCSAT").item,
            "buttons": ["closeButton", "sendButton"], "leave": "closeButton", "noEscape": true }
    ]

    // The popups declared inside other views (a page's drop-downs, menus and confirmations, a combo
    // box's list), each opened where the user meets it. `declared` names the declaration; `after`
    // closes what holds a popup opened from another one.
    readonly property var inlinePopups: [
        { "declared": "views/GamesLibrary/GameTile.qml#tileMenu",
            "page": "views/GamesLibrary/GamesLibrary.qml", "pageName": "GamesLibrary",
            "open": pages => mouseClick(waitPart(pages.item, "threeDotsArea")),
            "dialog": pages => deep(pages.item, "tileMenu"),
            "buttons": [], "leave": null },
        { "declared": "components/ToggleSwitch/ToggleSwitch.qml#switchConfirmation",
            "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost",
            // A tweak's switch that asks before it changes the system.
            "open": pages => {
                waitPart(pages.item, "tweakSwitch")
                const asking = ItemSearch.all(pages.item, "tweakSwitch").find(control => control.confirmationMessage !== "")
                verify(asking !== undefined, "a tweak asks first")
                ViewHarness.find(asking, "switchConfirmation").open()
            },
            "dialog": pages => ItemSearch.all(pages.item, "tweakSwitch")
                      .map(control => ViewHarness.find(control, "switchConfirmation")).find(dialog => dialog.visible),
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/PerformanceBoost/TweakCard.qml#notRecommendedDialog",
            "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost",
            "open": pages => waitPart(pages.item, "notRecommendedDialog").open(),
            "dialog": pages => deep(pages.item, "notRecommendedDialog"),
            "buttons": [], "leave": "closeButton" },
        { "declared": ["views/TrafficShaper/PrioritySelector.qml#priorityPopup", "views/TrafficShaper/ProcessRow.qml#priorityBox"], "name": "priority choice",
            "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper",
            "prepare": () => {
                shaperWorking()
                TrafficShaperController.showApps([{ "name": "Chrome" }])
            },
            "open": pages => clickOpen(waitPart(pages.item, "priorityBox")),
            "dialog": pages => deep(pages.item, "priorityBox").popup,
            "buttons": [], "leave": null },
        { "declared": ["components/ComboBoxComponent/ComboBoxComponent.qml#popup", "views/MultiInternet/InterfacePriorityRow.qml#combo"], "name": "priority drop-down",
            "page": "views/MultiInternet/MultiInternet.qml", "pageName": "MultiInternet",
            "prepare": () => MultiInternetController.publish(interfaceRecords(3)),
            "open": pages => {
                const sheet = loader(pages.item, "interfacesPopupItem")
                sheet.active = true
                tryVerify(() => sheet.item && sheet.item.opened, 5000, "the interfaces panel opens")
                wait(300)
                clickOpen(waitPart(sheet.item, "combo"))
            },
            "dialog": pages => deep(loader(pages.item, "interfacesPopupItem").item, "combo").popup,
            "buttons": [], "leave": null,
            "after": pages => loader(pages.item, "interfacesPopupItem").item.close() },
        { "declared": "views/ConnectionDiagnostics/PingMonitoringTab/PingMonitoring.qml#popupFilters",
            "name": "ping monitoring sort",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "prepare": () => GamesPingController.history = [{
                                                                "timestamp": 1709629620, "appId": 7, "appName": "Demo Arena",
                                                                "isp": "Loopback Cable", "duration": 5300,
                                                                "servers": ["Frankfurt", "Paris", "Madrid"].map(
                                                                               (city, i) => ({
                                                                                                 "dcId": i + 1, "country": "DE", "region": "",
                                                                                                 "city": city, "alias": "dc-" + i,
                                                                                                 "minPing": 10, "maxPing": 30, "avgPing": 20
                                                                                             }))
                                                            }],
            "open": pages => mouseClick(waitPart(diagnosticsTab(pages, 2), "sortButton")),
            "dialog": pages => deep(pages.item, "pingMonitoringTab") && deep(deep(pages.item, "pingMonitoringTab"), "popupFilters"),
            "buttons": [], "leave": null },
        { "declared": ["views/ConnectionDiagnostics/RealTimeTab/CustomComboboxChart.qml#popup",
                         "views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml#metricsComboBox"], "name": "metrics drop-down",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "prepare": () => DiagnosticsController.enabled = true,
            "open": pages => clickOpen(waitPart(diagnosticsTab(pages, 1), "metricsComboBox")),
            "dialog": pages => deep(pages.item, "metricsComboBox") && deep(pages.item, "metricsComboBox").popup,
            "buttons": [], "leave": null },
        { "declared": ["components/Quorvel_ComboBox/Quorvel_ComboBox.qml#popup",
                         "views/GeneralSettings/GeneralSettings.qml#languageComboBox"], "name": "language drop-down",
            "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
            "open": pages => clickOpen(part(pages.item, "languageComboBox")),
            "dialog": pages => part(pages.item, "languageComboBox").popup,
            "buttons": [], "leave": null },
        { "declared": ["components/RttChart/CustomComboboxPingChart.qml#popup",
                         "components/RttChart/PingDetailsRttChart.qml#customCombobox"], "name": "chart span drop-down",
            "page": "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
            "pageName": "ConnectionDetails", "pageData": { "connectionId": 0, "gameName": "Demo Arena", "gameIcon": "" },
            "open": pages => clickOpen(part(pages.item, "customCombobox")),
            "dialog": pages => part(pages.item, "customCombobox").popup,
            "buttons": [], "leave": null },
        { "declared": "dialogs/AsiaQuestionLoader.qml#dialog", "name": "Asia question",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => part(main, "modalDialogForAsiaAutomaticFSDialog").ask(),
            "dialog": pages => part(main, "modalDialogForAsiaAutomaticFSDialog").item,
            // A question of the modal queue waits for its answer: no key dismisses it.
            "buttons": ["leftButton", "rightButton"], "leave": "rightButton", "noEscape": true },
        { "declared": "dialogs/DisconnectionWarningLoader.qml#dialog", "name": "disconnection warning",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => part(main, "modalDisconnectionWarningDialog").active = true,
            "dialog": pages => part(main, "modalDisconnectionWarningDialog").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "dialogs/GenericDialogLoader.qml#dialog", "name": "queued message",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => ErrorInterface.displayDialog("Connection lost", "The relay stopped answering.", "error",
                                                          "Close", "Retry", false, ""),
            "dialog": pages => part(main, "modalDialogForErrorInterface").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton", "noEscape": true },
        { "declared": "dialogs/PasswordExpiredLoader.qml#dialog", "name": "password expired",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => part(main, "modalPasswordExpired").show(),
            "dialog": pages => part(main, "modalPasswordExpired").item,
            // Its one way on is the password's reset, which ends the session; the queue takes it away.
            "buttons": ["rightButton"], "leave": null, "noEscape": true,
            "ownerCloses": () => part(main, "modalPasswordExpired").item.close() },
        { "declared": "views/CommunityServers/CommunityServersFilterBar.qml#filterPopup",
            "page": "views/CommunityServers/CommunityServers.qml", "pageName": "CommunityServers",
            "open": pages => part(pages.item, "filterPopup").open(),
            "dialog": pages => part(pages.item, "filterPopup"),
            "buttons": [], "leave": null },
        { "declared": "views/CommunityServers/CommunityServersFilterBar.qml#sortFilterPopup",
            "page": "views/CommunityServers/CommunityServers.qml", "pageName": "CommunityServers",
            "open": pages => part(pages.item, "sortFilterPopup").open(),
            "dialog": pages => part(pages.item, "sortFilterPopup"),
            "buttons": [], "leave": null },
        { "declared": "views/ConnectionDiagnostics/PingMonitoringTab/GamesRepeaterComponent.qml#popupFilters",
            "name": "library categories",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "open": pages => {
                const sheet = loader(pages.item, "libraryPopup")
                sheet.active = true
                tryVerify(() => sheet.item && sheet.item.opened, 5000, "the library opens")
                wait(300)
                part(sheet.item, "popupFilters").open()
            },
            "dialog": pages => part(loader(pages.item, "libraryPopup").item, "popupFilters"),
            "buttons": [], "leave": null,
            "after": pages => loader(pages.item, "libraryPopup").item.close() },
        { "declared": "views/GamePage/GamePage.qml#modalConfirmation",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "open": pages => part(pages.item, "modalConfirmation").open(),
            "dialog": pages => part(pages.item, "modalConfirmation"),
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/GamePage/GamePage.qml#overlayConfirmDialog",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "open": pages => loader(pages.item, "modalOverlayConfirm").active = true,
            "dialog": pages => loader(pages.item, "modalOverlayConfirm").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/GamePage/GamePageRouteBar.qml#dialogOptimize",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "open": pages => part(pages.item, "dialogOptimize").open(),
            "dialog": pages => part(pages.item, "dialogOptimize"),
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/MultiInternet/MultiInternet.qml#primaryChangedConfirmation",
            "page": "views/MultiInternet/MultiInternet.qml", "pageName": "MultiInternet",
            "open": pages => loader(pages.item, "modalPrimaryConfirmationLoader").active = true,
            "dialog": pages => loader(pages.item, "modalPrimaryConfirmationLoader").item,
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/PerformanceBoost/RamCleanerTab.qml#ramCleanerPopup", "name": "RAM cleanup",
            "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost",
            "open": pages => part(pages.item, "ramCleanerTab").isCleaning = true,
            "dialog": pages => part(pages.item, "ramCleanerPopup"),
            // The running cleanup's card above the dimming: Cancel stops it; no key stops a job.
            "buttons": ["cancelButton"], "leave": "cancelButton", "noEscape": true },
        { "declared": "views/PerformanceBoost/SystemTweaksTab.qml#dialogNetworkConfirmation",
            "page": "views/PerformanceBoost/PerformanceBoost.qml", "pageName": "PerformanceBoost",
            "open": pages => part(pages.item, "dialogNetworkConfirmation").open(),
            "dialog": pages => part(pages.item, "dialogNetworkConfirmation"),
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/Profile/Profile.qml#logoutDialog",
            "page": "views/Profile/Profile.qml", "pageName": "Profile",
            "open": pages => part(pages.item, "logoutDialog").open(),
            "dialog": pages => part(pages.item, "logoutDialog"),
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/Shared/Navbar.qml#popupSearchGame", "name": "game search",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => {
                const field = part(main, "textFieldSearchNavbar")
                mouseClick(field)
                field.text = "a"
            },
            "dialog": pages => part(main, "popupSearchGame"),
            "buttons": [], "leave": "closeIconButton", "leaveIn": pages => main },
        { "declared": "views/TrafficShaper/Exceptions.qml#clearDialog",
            "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper",
            "prepare": shaperWorking,
            "open": pages => part(pages.item, "clearDialog").open(),
            "dialog": pages => part(pages.item, "clearDialog"),
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" },
        { "declared": "views/TrafficShaper/ProcessListToolbar.qml#popupFilters", "name": "process sort",
            "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper",
            "prepare": shaperWorking,
            "open": pages => part(pages.item, "popupFilters").open(),
            "dialog": pages => part(pages.item, "popupFilters"),
            "buttons": [], "leave": null },
        { "declared": ["components/RttChart/InterfaceComboBox.qml#popup",
                         "views/GamePage/NetworkInterfaceRow.qml#comboBoxNetworkInterface"], "name": "route interface drop-down",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            // The route diagram of a server chosen by hand, with Multi Internet on two interfaces.
            "prepare": () => {
                GamePageController.diagramVisible = true
                GamePageController.automaticFs = false
                MultiInternetController.enableMultiInternet = true
                MultiInternetController.gamePageNetworkInterfacesModel.names = ["All", "Ethernet 1", "Wi-Fi"]
            },
            "open": pages => clickOpen(scrolledTo(waitPart(pages.item, "comboBoxNetworkInterface"))),
            "dialog": pages => deep(pages.item, "comboBoxNetworkInterface").popup,
            "buttons": [], "leave": null },
        { "declared": ["views/ConnectionDiagnostics/RealTimeTab/CustomComboboxServerProtocol.qml#popup",
                         "views/ConnectionDiagnostics/RealTimeTab/ServerCardsRow.qml#serverProtocolCombobox"],
            "name": "server protocol drop-down",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "prepare": () => DiagnosticsController.enabled = true,
            "open": pages => {
                realTimeCards(pages)
                const form = waitPart(pages.item, "addServerDataRectangle")
                if (!form.visible)
                    mouseClick(scrolledTo(part(pages.item, "addServerRectangle")))
                tryVerify(() => form.visible && form.width > 0, 5000, "the add-server form shows")
                clickOpen(scrolledTo(part(form, "serverProtocolCombobox")))
            },
            "dialog": pages => deep(pages.item, "serverProtocolCombobox") && deep(pages.item, "serverProtocolCombobox").popup,
            "buttons": [], "leave": null },
        { "declared": ["views/ConnectionDiagnostics/RealTimeTab/ComboBoxAmazonServer.qml#regionPopup",
                         "views/ConnectionDiagnostics/RealTimeTab/ServerCardComponent.qml#amazonServersCombobox"],
            "name": "cloud region drop-down",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "prepare": () => DiagnosticsController.enabled = true, "offEdges": 12,
            "open": pages => {
                const card = realTimeCards(pages)[2]
                clickOpen(scrolledTo(waitPart(card, "amazonServersCombobox")))
            },
            "dialog": pages => deep(pages.item, "amazonServersCombobox") && deep(pages.item, "amazonServersCombobox").popup,
            "buttons": [], "leave": null },
        // The module's own confirmation wherever it stands inline: the game page's back arrow, the
        // tutorial reminder's link and the search's result rows ask before they drop routes.
        { "declared": "views/GamePage/GamePage.qml#dialogConfirmation", "name": "game page routes question",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "open": pages => part(pages.item, "dialogConfirmation").open(),
            "dialog": pages => part(pages.item, "dialogConfirmation"),
            "buttons": ["confirmationRightButton"], "leave": "confirmationLeftButton" },
        { "declared": "views/Shared/FTUETooltip.qml#confirmation", "name": "reminder routes question",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => {
                const reminder = part(main, "tooltip")
                tryVerify(() => reminder.status === Loader.Ready, 5000, "the tutorial reminder shows")
                main.resetRouteSettings = true
                reminder.item.followLink()
            },
            "dialog": pages => {
                const reminder = part(main, "tooltip").item
                return reminder ? loader(reminder, "dialogConfirmation").item : null
            },
            "buttons": ["confirmationRightButton"], "leave": "confirmationLeftButton" },
        { "declared": "views/Shared/Navbar.qml#searchConfirmation", "name": "search routes question",
            "page": "views/HomePage/HomePage.qml", "pageName": "HomePage",
            "open": pages => part(main, "searchConfirmation").open(),
            "dialog": pages => part(main, "searchConfirmation"),
            "buttons": ["confirmationRightButton"], "leave": "confirmationLeftButton" },
        // Every drop-down in each place it stands (the general settings' boxes below): the login
        // page's and the survey's language, the real-time chart's span, the advanced configuration's game
        // server and the connection chart's interface.
        { "declared": "views/Login/Login.qml#languageComboBox", "name": "login language drop-down", "login": true,
            "open": pages => clickOpen(part(pages.item, "languageComboBox")),
            "dialog": pages => part(pages.item, "languageComboBox").popup,
            "buttons": [], "leave": null },
        { "declared": "components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml#languageComboBox",
            "name": "survey language drop-down", "survey": true,
            "open": pages => clickOpen(part(part(main, "modalGeneralOnboarding").item, "languageComboBox")),
            "dialog": pages => part(part(main, "modalGeneralOnboarding").item, "languageComboBox").popup,
            "buttons": [], "leave": null },
        { "declared": "views/ConnectionDiagnostics/RealTimeTab/RealTimeMonitoringTab.qml#timeframeComboBox",
            "name": "chart timeframe drop-down",
            "page": "views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "prepare": () => DiagnosticsController.enabled = true,
            "open": pages => clickOpen(waitPart(diagnosticsTab(pages, 1), "timeframeComboBox")),
            "dialog": pages => deep(pages.item, "timeframeComboBox") && deep(pages.item, "timeframeComboBox").popup,
            "buttons": [], "leave": null },
        { "declared": "views/GamePage/AdvancedConfigurationPopUp.qml#comboboxSpecificServer",
            "name": "game server drop-down",
            "page": "views/GamePage/GamePage.qml", "pageName": "GamePage",
            "pageData": { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" },
            "prepare": () => {
                GamePageController.gameServers = ["Frankfurt game server", "Paris game server"]
                GamePageController.useSpecificGameServer = true
            },
            "open": pages => {
                const configuration = part(pages.item, "popupAdvConfigs")
                configuration.open()
                tryVerify(() => configuration.opened, 5000, "the advanced configuration opens")
                wait(300)
                clickOpen(part(configuration, "comboboxSpecificServer"))
            },
            "dialog": pages => part(part(pages.item, "popupAdvConfigs"), "comboboxSpecificServer").popup,
            "buttons": [], "leave": null,
            "after": pages => part(pages.item, "popupAdvConfigs").close() },
        { "declared": "components/RttChart/PingDetailsRttChart.qml#comboBoxNetworkInterface",
            "name": "connection interface drop-down",
            "page": "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
            "pageName": "ConnectionDetails", "pageData": { "connectionId": 41, "gameName": "Demo Arena", "gameIcon": "" },
            // A connection made with multi-internet over two interfaces.
            "prepare": () => {
                ViewHarness.setConnections([])
                ViewHarness.addConnection({ "id": 41, "app": "Demo Arena" })
                ViewHarness.addRoute(41, { "bridge": 21, "interface": 11 })
                ViewHarness.addRoute(41, { "bridge": 22, "interface": 12 })
            },
            "open": pages => {
                // What the details of such a connection say; the stand-in's connections are made
                // without the application that records it.
                const controls = part(pages.item, "controlsRow")
                controls.showMultiInternetCombobox = true
                const combo = part(controls, "comboBoxNetworkInterface")
                combo.usesMultiInternet = true
                tryVerify(() => combo.enabled, 5000, "a choice among the interfaces: " + combo.count)
                // The row lays the box out beside the chart span's, widening as it comes.
                wait(300)
                waitForRendering(main.contentItem)
                clickOpen(combo)
            },
            "dialog": pages => part(part(pages.item, "controlsRow"), "comboBoxNetworkInterface").popup,
            "buttons": [], "leave": null },
        { "declared": "views/TrafficShaper/TrafficShaper.qml#resetDialog",
            "page": "views/TrafficShaper/TrafficShaper.qml", "pageName": "TrafficShaper",
            "prepare": shaperWorking,
            "open": pages => part(pages.item, "resetDialog").open(),
            "dialog": pages => part(pages.item, "resetDialog"),
            "buttons": ["leftButton", "rightButton"], "leave": "leftButton" }
    ]
    // The general settings' drop-downs, each opened where the page shows it.
    readonly property var settingsDropDowns: [
        ["windowSizeComboBox", "window size"], ["accuracyComboBox", "route choice"],
        ["protocolComboBox", "protocol"], ["ipVersionComboBox", "IP version"], ["packetsComboBox", "packets"]
    ].map(([box, label]) => ({
                                 "declared": "views/GeneralSettings/GeneralSettings.qml#" + box,
                                 "name": label + " drop-down",
                                 "page": "views/GeneralSettings/GeneralSettings.qml", "pageName": "GeneralSettings",
                                 "open": pages => clickOpen(scrolledTo(part(pages.item, box))),
                                 "dialog": pages => part(pages.item, box).popup,
                                 "buttons": [], "leave": null
                             }))
    // Declared inside a view, yet no popup of the window.
    readonly property var notInWindow: {
        // The tray icon's menu, drawn by the desktop beside its tray.
        "Main.qml#contextMenu": true
    }

    // The part of that name below root, a view's delegates included; null when there is none.
    function deep(root, name) {
        return ItemSearch.search(ViewHarness, root instanceof T.Popup ? root.contentItem : root, name)
    }
    // The same, once it has been made.
    function waitPart(root, name) {
        tryVerify(() => deep(root, name) !== null, 5000, name)
        return deep(root, name)
    }
    // The diagnostics page's tab of that index, chosen as the user does, once it has loaded.
    function diagnosticsTab(pages, index) {
        mouseClick(waitPart(pages.item, "tabButton" + index))
        const tab = waitPart(pages.item, ["scannerTab", "realTimeTab", "pingMonitoringTab"][index])
        tryVerify(() => tab.status === Loader.Ready, 5000, "the tab loads")
        wait(300)
        return tab.item
    }
    // The item, once the page's scrolling area has brought it into view.
    function scrolledTo(item) {
        let flickable = item.parent
        while (flickable && !(flickable instanceof Flickable))
            flickable = flickable.parent
        if (flickable) {
            const top = item.mapToItem(flickable.contentItem, 0, 0).y
            const room = Math.max(0, flickable.contentHeight - flickable.height)
            flickable.contentY = Math.min(room, Math.max(0, top + item.height / 2 - flickable.height / 2))
        }
        waitForRendering(main.contentItem)
        return item
    }
    // The real-time tab's statistics cards, each host having answered so that each shows its figures:
    // the three built-in ones, then those of `hosts` beyond them.
    function realTimeCards(pages, hosts) {
        const tab = diagnosticsTab(pages, 1)
        const answering = hosts || ["one.one.one.one", "gateway", "127.0.0.10"]
        const last = "serverCard" + (answering.length - 1)
        tryVerify(() => deep(tab, last) !== null, 5000, "the last card comes: " + last)
        for (const host of answering) {
            const server = DiagnosticsController.serverOf(host)
            verify(server, host)
            server.answer(20)
        }
        const cards = answering.map((host, index) => part(tab, "serverCard" + index))
        tryVerify(() => cards.every(card => part(card, "serverCardContainer").visible), 5000, "the cards show figures")
        // Side by side in their row, each at its size, from the tab's first showing.
        const row = part(tab, "serversCardLayout")
        const spans = cards.map(card => [Math.round(card.mapToItem(row, 0, 0).x), Math.round(card.width)])
        for (let i = 0; i < spans.length; ++i) {
            verify(spans[i][1] > 0 && Math.abs(cards[i].height - row.height) <= 1, "card " + i + " has its size: " + spans)
            if (i > 0)
                verify(spans[i][0] >= spans[i - 1][0] + spans[i - 1][1], "card " + i + " follows the one before: " + spans)
        }
        return cards
    }
    // Opens a combo box's list as the user does, by a click on it.
    function clickOpen(combo) {
        mouseClick(combo)
        return combo.popup
    }

    function shaperWorking() {
        TrafficShaperController.enabled = true
        TrafficShaperController.limitsSetTimestamp = 1700000000
    }

    function interfaceRecords(count) {
        return Array.from({ "length": count }, (unused, i) => ({
                                                                   "index": i + 3, "name": "Ethernet " + (i + 1),
                                                                   "device": "Adapter model " + (i + 1),
                                                                   "macAddress": "02:00:00:00:00:0" + i,
                                                                   "enabled": true, "isp": "Provider " + (i + 1),
                                                                   "publicIPv4": "203.0.113." + (10 + i),
                                                                   "hasInternet": true, "metric": 10 + i,
                                                                   "priority": i + 1,
                                                                   "ipv4": "192.168.0." + (10 + i)
                                                               }))
    }

    // A new popup file joins the table, or this fails. A file used only as the root of other
    // popup files (a shared base) is covered by theirs.
    function test_every_popup_file_is_opened() {
        const files = ViewHarness.popupFiles()
        verify(files.length > 20, "the module's popup files are found: " + files)
        const listed = new Set(popups.map(entry => entry.file))
        const base = file => file.replace(/^.*\//, "").replace(/\.qml$/, "")
        // The types the listed files are built on, read from their first element.
        const builtOn = new Set(popups.map(entry => ViewHarness.rootType(entry.file)))
        const missing = files.filter(file => !listed.has(file) && !builtOn.has(base(file)))
        compare(missing, [], "popup files the table does not open")
        const unknown = Array.from(listed).filter(file => !files.includes(file))
        compare(unknown, [], "table rows that name no popup file")
    }

    // The declarations a row opens: one, or several for a row that opens a drop-down from its host.
    function declarationsOf(entry) {
        return entry.declared === undefined ? [] : [].concat(entry.declared)
    }
    function typeOf(file) {
        return file.replace(/^.*\//, "").replace(/\.qml$/, "")
    }

    // A popup declared inside a view joins the tables, or this fails: the plain popups, those of
    // the module's own popup files used inline, and every host of a drop-down, whose list is a
    // popup of its own in each place the box stands.
    function test_every_declared_popup_is_opened() {
        const popupTypes = ["Popup", "Dialog", "Drawer", "Menu"].concat(ViewHarness.popupFiles().map(typeOf))
        const dropDownTypes = ViewHarness.filesBuiltOn(["ComboBox"]).map(typeOf).concat(["ComboBox"])
        verify(popupTypes.includes("ModalComponentSetRoutesConfirmation"), "the popup files' types: " + popupTypes)
        verify(dropDownTypes.includes("Quorvel_ComboBox"), "the drop-downs' types: " + dropDownTypes)
        const declared = ViewHarness.inlinePopups(popupTypes.concat(dropDownTypes))
        verify(declared.length > 40, "the declared popups are found: " + declared)
        const listed = new Set([].concat(...popups.concat(inlinePopups, settingsDropDowns).map(declarationsOf)))
        compare(declared.filter(name => !listed.has(name) && !notInWindow[name]), [],
                "declared popups the tables do not open")
        compare(Array.from(listed).filter(name => !declared.includes(name)), [],
                "table rows that name no declared popup")
    }

    function test_dialogs_fit_and_let_go_data() {
        const rows = []
        for (const entry of popups.concat(inlinePopups, settingsDropDowns, otherPopOvers)) {
            // The side panels also without the banner: their room then starts at the window's top.
            const sheet = entry.file !== undefined && ViewHarness.rootType(entry.file) === "WindowSheet"
            for (const banner of sheet ? [true, false] : [true]) {
                for (const preset of [0, 1]) {
                    const row = Object.assign({}, entry)
                    row.preset = preset
                    row.banner = banner
                    const label = entry.name ?? (entry.file ?? entry.declared).replace(/^.*[\/#]/, "").replace(/\.qml$/, "")
                    row.tag = label + (preset === 0 ? " r1" : " r0.75") + (banner ? "" : " no banner")
                    rows.push(row)
                }
            }
        }
        // Several processes share the rows out (see the tests' CMakeLists.txt): this one's part.
        return rows.filter((row, index) => ViewHarness.inShare(index))
    }
    function test_dialogs_fit_and_let_go(data) {
        if (data.survey)
            AppController.generalOnboardingState = Main.OnboardingState.NotShown
        if (data.prepare)
            data.prepare()
        const pages = openWindow(data)
        // A popup says it is open; the pop-over is an item of the window, open while shown.
        const isOpen = dialog => dialog.opened !== undefined ? dialog.opened : dialog.visible
        const closed = () => !data.dialog(pages) || !data.dialog(pages).visible
        const openIt = () => {
            data.open(pages)
            tryVerify(() => data.dialog(pages) && isOpen(data.dialog(pages)), 5000, "it opens")
            // Slid or faded in completely.
            wait(300)
            waitForRendering(main.contentItem)
            return data.dialog(pages)
        }

        const dialog = openIt()
        // A popup is drawn by its item, the parent of its content.
        const frame = dialog.opened !== undefined ? dialog.contentItem.parent : dialog
        verify(inWindow(frame), "it lies inside the window: " + rect(frame) + " in " + [main.width, main.height])
        // A drop-down's list keeps that far off every edge of the window.
        if (data.offEdges) {
            const at = frame.mapToItem(null, 0, 0)
            const gap = Math.min(at.x, at.y, main.width - at.x - frame.width, main.height - at.y - frame.height)
            verify(gap >= data.offEdges - 1, "it keeps " + data.offEdges + " off the window's edges: " + rect(frame)
                   + " in " + [main.width, main.height])
        }
        if (data.file && ViewHarness.rootType(data.file) === "WindowSheet") {
            // A side panel takes all the room below the banner, or from the window's top without
            // it, down to the window's bottom.
            const banner = part(main, "toastMessage")
            const expectedTop = data.banner ? banner.y + banner.height : 0
            const top = frame.mapToItem(null, 0, 0).y
            verify(Math.abs(top - expectedTop) <= 1 && Math.abs(top + frame.height - main.height) <= 1,
                   "the panel runs from " + expectedTop + " to the window's bottom: " + rect(frame))
        }
        const leaveHost = data.leaveIn ? data.leaveIn(pages) : dialog
        for (const name of data.buttons.concat(data.leave ? [data.leave] : [])) {
            const button = part(name === data.leave ? leaveHost : dialog, name)
            verify(button.visible, name)
            verify(inWindow(button), name + " lies inside the window: " + rect(button))
        }
        compare(controlsOutside(frame), [], "controls outside the window " + [main.width, main.height])
        verify(ViewHarness.saveScreenshot(main, data.tag.replace(/[ ,]+/g, "_")) !== "")

        if (data.ownerCloses)
            data.ownerCloses()
        else if (data.leave)
            mouseClick(part(leaveHost, data.leave))
        else
            // A pop-over without a close mark closes on a click beside it.
            mouseClick(main.contentItem, main.width - 2, main.height - 2)
        tryVerify(closed, 5000, "its close control closes it")
        // Its host lets go of it after the closing signal.
        wait(100)
        if (!data.noEscape) {
            openIt()
            ViewHarness.keyClick(main, Qt.Key_Escape)
            tryVerify(closed, 5000, "Escape closes it")
            wait(100)
        }
        if (data.after)
            data.after(pages)
        tryVerify(() => !main.overlay, 5000, "nothing dims the window")
        const probe = createTemporaryObject(probeComponent,
                                            data.survey ? part(main, "modalGeneralOnboarding").item : pages.item)
        mouseClick(probe)
        verify(probe.reached, "a click reaches the page")
    }

    // A host the user added at an earlier run comes back, with monitoring on, as its own card
    // beside the others and with its legend button, from the tab's first showing.
    function test_a_stored_host_comes_back_data() {
        return [{ "tag": "r1", "preset": 0 }, { "tag": "r0.75", "preset": 1 }]
    }
    function test_a_stored_host_comes_back(data) {
        verify(DiagnosticsController.addServer("198.51.100.4", "TCP", true))
        DiagnosticsController.enabled = true
        const pages = openWindow({ "preset": data.preset, "page": "views/ConnectionDiagnostics/Diagnostics.qml",
                                   "pageName": "Diagnostics", "banner": true })
        const hosts = ["one.one.one.one", "gateway", "127.0.0.10", "198.51.100.4"]
        const cards = realTimeCards(pages, hosts)
        compare(part(cards[3], "serverProtocol").text, "TCP")
        verify(!deep(pages.item, "addServerRectangle").visible, "no room is offered for a fifth host")
        const caption = deep(pages.item, "chartCaption")
        const buttons = hosts.map((host, index) => deep(caption, "seriesButton" + index))
        compare(buttons[3].serverName, "198.51.100.4")
        for (let i = 0; i < buttons.length; ++i) {
            verify(buttons[i].visible && buttons[i].width > 0 && inWindow(buttons[i]),
                   "legend button " + i + " shows: " + rect(buttons[i]))
            if (i > 0)
                verify(buttons[i].mapToItem(caption, 0, 0).x >= buttons[i - 1].mapToItem(caption, 0, 0).x + buttons[i - 1].width,
                       "legend button " + i + " follows the one before")
        }
        verify(ViewHarness.saveScreenshot(main, "stored_host_" + data.tag) !== "")
    }

    // Every region of the cloud card's list shows its name and city whole, at both sizes.
    function test_the_cloud_region_list_shows_each_row_whole_data() {
        return [{ "tag": "r1", "preset": 0 }, { "tag": "r0.75", "preset": 1 }]
    }
    function test_the_cloud_region_list_shows_each_row_whole(data) {
        DiagnosticsController.enabled = true
        const pages = openWindow({ "preset": data.preset, "page": "views/ConnectionDiagnostics/Diagnostics.qml",
                                   "pageName": "Diagnostics", "banner": true })
        const combo = waitPart(realTimeCards(pages)[2], "amazonServersCombobox")
        const list = clickOpen(scrolledTo(combo))
        tryVerify(() => list.opened, 5000, "the list opens")
        const view = list.contentItem
        const texts = () => ItemSearch.allWhere(view.contentItem, item => item instanceof Text)
        tryVerify(() => texts().length >= 2 * combo.count, 5000, "a name and a city per row: " + texts().length)
        compare(texts().filter(text => text.truncated).map(text => text.text), [], "rows cut short")
        verify(inWindow(list.contentItem.parent), "the list lies inside the window: " + rect(list.contentItem.parent))
        ViewHarness.keyClick(main, Qt.Key_Escape)
        tryVerify(() => !list.visible)
    }
}

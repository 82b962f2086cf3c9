import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Qt5Compat.GraphicalEffects
import quorvel

// The application's only window: every page, dialog and message of the client lives inside it,
// and the views reach it and its ids by name.
Window {
    id: main

    // A language read from right to left lays the whole window out from the right; the
    // application's direction follows the language the controller loads.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    enum OnboardingState {
        NotShown = 0,
        SurveyDone = 1,
        SurveySent = 2
    }

    // The scale the screen width suggests until the user picks a preset.
    function presetScale(small) {
        const preset = AppController.applicationWindowSize
        if (preset === -1)
            return Screen.width < 1920 ? small : 1
        return preset === 0 ? 1 : small
    }

    property real resizeAspectRatio: presetScale(0.75)
    property real resizeAspectRatioDiagram: presetScale(0.85)

    property bool blur: false
    property bool overlay: false
    property bool isToastVisible: false
    property bool isToastAutoHideVisible: false
    property bool isSnackBarComponentVisible: false
    property bool isLogged: LoginController.isDevMode()
    property bool isSidebarNavbarVisible: true
    readonly property bool isUiVisible: isLogged && isSidebarNavbarVisible
    property int mainMinimumWidth: 720
    property var toastMessage: toastMessage
    property bool isTutorialStarted: OnBoardingController.isOnboardingInProgress
    property bool isTutorialRunning: false
    property bool isAnimationRunning: pagesLoader.progress < 1
    property bool bannerCarouselVisible: true
    property bool userClosedBanner: false
    property bool resetRouteSettings: false
    property int onboardingStep: 0
    property int radiusWindow: 20
    property string ispName: ProfileController.ispContractName ?? ""
    property var serversUnavailable: []
    property string sidebarState: sidebar.state
    property bool isNetworkmapFinished: false
    property int notificationsLength: 0
    property int finalServerId: 0
    property bool autoLoginEnabled: true
    property bool needsUpdate: false
    property string fallbackUrl: ""
    property var xmlHttpRequest
    property bool hideAuthSnackBar: false
    property int currentTabIndexDiagnosticsPage: 0
    property bool pendingAsiaAutomaticFSDialog: false
    property bool isAnyServerUnavailable: false
    property bool hasNoInternet: false
    property bool hasInternet: true
    property bool showTrafficShaperDisabledDialog: false
    // The multi-internet views are not part of every build: no controller reads as no interface.
    property bool hasOneInterfaceEnabled: typeof MultiInternetController !== "undefined"
                                          && MultiInternetController.hasOneInterfaceEnabled
    property int miActiveCount: 0
    property bool shouldShowRestartToast: false
    property bool needsRestartToast: false
    // Without a tray host a hidden window could not be brought back; such windows minimise instead.
    property bool hasTray: tray.available

    property alias timeoutTimer: timeoutTimer
    property alias modalDialog: modalDialogForErrorInterface
    property alias connectionsMessage: connectionsMessage
    // Pages ask before they turn off an app that has live connections.
    readonly property alias modalDisconnectionWarningDialog: modalDisconnectionWarningDialog
    property alias fontAwesome: fontAwesomeLoader.name
    property alias fontAwesomeBrandsRegular: fontAwesomeBrandsRegular.name
    property alias fontAwesomeClassicRegular: fontAwesomeClassicRegular.name
    property alias fontAwesomeCustomQuorvel: fontAwesomeCustomQuorvel.name
    // The text and display families, for views that set a font explicitly.
    readonly property string textFont: textFontLoader.name
    readonly property string displayFont: displayFontLoader.name

    readonly property var languageCycle: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN"]

    flags: Qt.Window | Qt.FramelessWindowHint
    color: "transparent"
    visible: true
    title: "Quorvel"
    width: 1440 * resizeAspectRatio
    height: width * 9 / 16
    minimumWidth: mainMinimumWidth

    Behavior on resizeAspectRatio {
        NumberAnimation {
            duration: 100
        }
    }

    // Free faces stand in for the text, display and icon fonts; every icon alias names Fork Awesome.
    FontLoader {
        id: textFontLoader
        source: "fonts/Inter-Regular.otf"
    }
    FontLoader {
        id: fontAwesomeCustomQuorvel
        source: "fonts/ForkAwesome.ttf"
    }
    FontLoader {
        source: "fonts/Inter-Light.otf"
    }
    FontLoader {
        source: "fonts/Inter-Medium.otf"
    }
    FontLoader {
        id: fontAwesomeLoader
        source: "fonts/ForkAwesome.ttf"
    }
    FontLoader {
        id: fontAwesomeClassicRegular
        source: "fonts/ForkAwesome.ttf"
    }
    FontLoader {
        id: fontAwesomeBrandsRegular
        source: "fonts/ForkAwesome.ttf"
    }
    FontLoader {
        id: displayFontLoader
        source: "fonts/LeagueSpartan-Regular.otf"
    }
    FontLoader {
        source: "fonts/LeagueSpartan-Light.otf"
    }
    FontLoader {
        source: "fonts/LeagueSpartan-Bold.otf"
    }
    FontLoader {
        source: "fonts/LeagueSpartan-ExtraBold.otf"
    }

    Shortcut {
        sequence: "Ctrl+R"
        enabled: AppController.isShortcutsEnabled()
        onActivated: main.toggleWindowSize()
    }
    Shortcut {
        sequence: "Ctrl+O"
        enabled: AppController.isShortcutsEnabled()
        onActivated: {
            // The overlay window belongs to the root item, which may run without it.
            if (typeof hud === "undefined" || hud === null)
                return
            if (hud.visible)
                hud.hide()
            else
                hud.show()
        }
    }
    Shortcut {
        sequence: "Ctrl+L"
        enabled: AppController.isShortcutsEnabled()
        onActivated: main.cycleLanguage()
    }
    Shortcut {
        sequence: "Ctrl+Q"
        enabled: LoginController.isDevMode()
        onActivated: AppController.mockPasswordExpired()
    }

    Rectangle {
        id: windowFrame
        anchors.fill: parent
        color: "#0B0C0F"
        radius: main.radiusWindow
        clip: true

        AttentionOnPointer {}

        Rectangle {
            id: clientGreyBorder
            anchors.fill: parent
            z: LayersManager.appBorderZ
            color: "transparent"
            radius: main.radiusWindow
            border.width: 1
            border.color: "#212630"
        }

        // Asks before unapplied route settings of the game page are left behind.
        Loader {
            id: dialogConfirmation
            objectName: "dialogConfirmation"
            property var nextPageSource
            property var nextPageName
            active: false
            sourceComponent: ModalComponentSetRoutesConfirmation {}
            onLoaded: item.open()
        }
        Connections {
            target: dialogConfirmation.item

            function onRightButtonClicked() {
                GamePageController.continentSet = false
                main.resetRouteSettings = false
                dialogConfirmation.item.close()
                pagesLoader.navigate(dialogConfirmation.nextPageSource, dialogConfirmation.nextPageName)
            }
            function onLeftButtonClicked() {
                dialogConfirmation.item.close()
            }
            function onClosed() {
                // Not from inside the dialog's own signal: the loader would delete its sender.
                Qt.callLater(() => {
                                 if (dialogConfirmation.item && !dialogConfirmation.item.visible)
                                 dialogConfirmation.active = false
                             })
            }
        }

        RowLayout {
            id: rowLayoutMain
            objectName: "rowLayoutMain"
            anchors.fill: parent
            spacing: 0
            clip: true
            visible: !main.blur

            Sidebar {
                id: sidebar
                objectName: "sidebar"
                visible: main.isUiVisible
                z: LayersManager.sidebarNavbarZ
                Layout.fillHeight: true
                Layout.preferredWidth: (sidebar.state === "close" ? 76 : 220) * main.resizeAspectRatio
                // Sidebar pages never pile up: each click keeps only the two bottom pages.
                onIconClicked: (qmlDocument, nameInEvent, stackPage) => pagesLoader.navigate(qmlDocument, stackPage,
                                                                                              null, true)

                Behavior on Layout.preferredWidth {
                    NumberAnimation {
                        duration: 200
                    }
                }
            }

            ColumnLayout {
                spacing: 0
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    id: navbarLoader
                    objectName: "navbarLoader"
                    active: main.isNetworkmapFinished || LoginController.isDevMode()
                    visible: active
                    z: LayersManager.sidebarNavbarZ
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.preferredHeight: (main.isUiVisible ? 70 : 0) * main.resizeAspectRatio
                    sourceComponent: Navbar {
                        id: navbar
                    }
                }

                Loader {
                    id: modalGeneralOnboarding
                    objectName: "modalGeneralOnboarding"
                    z: LayersManager.coverZ
                    active: AppController.generalOnboardingState === Main.OnboardingState.NotShown
                    visible: active
                    Layout.fillWidth: true
                    Layout.fillHeight: active
                    sourceComponent: ModalGeneralOnboarding {}
                }

                // The page area with its stack of visited pages.
                PagesLoader {
                    id: pagesLoader
                    objectName: "pagesLoader"
                    active: !modalGeneralOnboarding.active
                    visible: active
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // The no-internet toast pushes the page down rather than covering it.
                    Layout.topMargin: main.hasNoInternet && toastMessage.active && currentPage !== "LoadingScreen"
                                      && currentPage !== "Login" ? toastMessage.height : 0

                    Connections {
                        target: LoginController

                        function onLoggedOut() {
                            pagesLoader.onLoggedOut()
                            main.isToastVisible = false
                            main.isToastAutoHideVisible = false
                            toastMessage.active = false
                            toastMessageAutoHide.active = false
                        }

                        function onAppStarted() {
                            main.autoLoginEnabled = !LoginController.isDevMode()
                                    && LoginController.hasSavedCredentials()
                                    && LoginController.startAutoLogin()
                        }

                        function onCheckUpdates(done) {
                            main.autoLoginEnabled = !done
                            main.needsUpdate = !done
                        }
                    }
                }
            }
        }

        Loader {
            id: overlayLoader
            objectName: "overlayLoader"
            active: main.overlay
            anchors.fill: rowLayoutMain
            z: LayersManager.coverZ
            sourceComponent: Rectangle {
                id: overlay
                width: main.width
                height: main.height
                color: "#0B0C0F"
                opacity: 0.7
                radius: main.radiusWindow

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: 3
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    onClicked: mouse => mouse.accepted = true
                    onWheel: wheel => wheel.accepted = true
                }
            }
        }

        // Qt 6.4 has no MultiEffect: a fast blur of the hidden page area, masked to the frame's
        // rounded corners.
        Loader {
            id: multiEffectLoader
            objectName: "multiEffectLoader"
            active: main.blur
            anchors.fill: rowLayoutMain
            z: LayersManager.blurZ
            sourceComponent: Item {
                clip: true

                FastBlur {
                    id: blurredCopy
                    anchors.fill: parent
                    source: rowLayoutMain
                    radius: main.blur ? 70 : 0
                    visible: false
                }
                Rectangle {
                    id: fastBlurMask
                    anchors.fill: parent
                    radius: 20
                    visible: false
                    layer.enabled: true
                    layer.smooth: true
                }
                OpacityMask {
                    anchors.fill: parent
                    source: blurredCopy
                    maskSource: fastBlurMask
                }
            }
        }

        Platform.SystemTrayIcon {
            id: tray
            objectName: "tray"
            tooltip: "Quorvel"
            // A desktop tray refuses an icon without its picture. A picture given while the icon is
            // being made is loaded only as the icon is first shown, which is too late; given once
            // it is complete, it is loaded at once, and the icon then shows with it.
            visible: false
            Component.onCompleted: {
                icon.source = "qrc:/qt/qml/quorvel/content/assets/images/icons/logo.svg"
                Qt.callLater(() => tray.visible = true)
            }

            menu: Platform.Menu {
                id: contextMenu

                Platform.MenuItem {
                    objectName: "restoreWindowItem"
                    text: qsTr("Restore Window")
                    onTriggered: main.show()
                }
                Platform.MenuItem {
                    objectName: "quitItem"
                    text: qsTr("Quit")
                    onTriggered: {
                        if (AppController.proxyRunning)
                            main.show()
                        LoginController.onCloseRequested()
                    }
                }
            }

            onActivated: reason => {
                             if (reason === Platform.SystemTrayIcon.DoubleClick)
                             main.show()
                         }
            onMessageClicked: {
                main.show()
                main.raise()
                main.requestActivate()
            }
        }

        // The message presenters: a persistent toast and an auto-hide toast at the top of the page
        // area, a snack bar in the bottom right corner. `windowMessages` chooses and fills them.
        Loader {
            id: toastMessage
            objectName: "toastMessage"
            property string message: ""
            property string buttonMessage: ""
            property string iconSource: ""
            property string color: ""
            property string severity: ""
            property string borderColor: ""
            property string iconColor: ""
            property string auxMessage: ""
            property bool isNoInternetToast: false
            // The action of either toast's button.
            property var buttonClicked: null
            active: false
            x: sidebar.width + 36
            y: main.height * 0.1
            width: main.width - x - 36
            height: item ? item.implicitHeight : 0
            z: LayersManager.alertZ
            sourceComponent: ToastMessageComponent {
                visible: pagesLoader.currentPage !== "Login" && pagesLoader.currentPage !== "LoadingScreen"
                         && main.isToastVisible && !main.blur
                color: toastMessage.color
                borderColor: toastMessage.borderColor
                iconColor: toastMessage.iconColor
                isNoInternetToast: toastMessage.isNoInternetToast
                auxMessage: toastMessageAutoHide.auxMessage !== "" ? toastMessageAutoHide.auxMessage
                                                                   : toastMessage.auxMessage
                onButtonClose: windowMessages.closePersistentToast()
                onButtonAction: windowMessages.callToastCallback()
            }
        }
        Loader {
            id: toastMessageAutoHide
            objectName: "toastMessageAutoHide"
            property string message: ""
            property string buttonMessage: ""
            property string severity: ""
            property string iconSource: ""
            property string color: ""
            property string borderColor: ""
            property string iconColor: ""
            property string auxMessage: ""
            property int autohideTimeoutSec: 0
            active: false
            x: sidebar.width + 36
            y: main.height * 0.1
            width: main.width - x - 36
            height: 84 * main.resizeAspectRatio
            z: LayersManager.alertZ
            sourceComponent: ToastMessageAutoHideComponent {
                // Shown through the tutorial too, until its fade ends.
                visible: opacity > 0
                color: toastMessageAutoHide.color
                borderColor: toastMessageAutoHide.borderColor
                iconColor: toastMessageAutoHide.iconColor
                auxMessage: toastMessageAutoHide.auxMessage
                secondMs: windowMessages.secondMs
                onButtonClose: windowMessages.closeAutoHideToast()
                onButtonAction: windowMessages.callToastCallback()
            }
        }
        Loader {
            id: snackBarComponent
            objectName: "snackBarComponent"
            property string message: ""
            property string iconSource: ""
            property string iconColor: ""
            property string bgColor: ""
            property string severity: ""
            property string buttonMessage: ""
            property string auxMessage: ""
            property int autohideTimeoutSec: 0
            property bool isMultiInternetContext: false
            // Kept while the snack bar slides out, so that it leaves before it is released.
            active: main.isSnackBarComponentVisible || slideInOutAnimation.running
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 24
            anchors.bottomMargin: 24
            z: LayersManager.alertZ
            transform: Translate {
                y: main.isSnackBarComponentVisible ? 0 : 100
                Behavior on y {
                    NumberAnimation {
                        id: slideInOutAnimation
                        duration: 300
                        easing.type: Easing.OutCubic
                    }
                }
            }
            sourceComponent: SnackBarComponent {
                secondMs: windowMessages.secondMs
                onButtonClose: main.isSnackBarComponentVisible = false
            }
        }

        WindowMessages {
            id: windowMessages
            objectName: "windowMessages"
        }

        Loader {
            id: networkMapScreen
            objectName: "networkMapScreen"
            anchors.fill: parent
            z: LayersManager.coverZ
            active: main.isUiVisible
            visible: false
            sourceComponent: LoadingScreen {
                isLogin: false
            }
        }
    }

    Timer {
        id: timeoutTimer
        interval: 10000
        onTriggered: {
            if (main.xmlHttpRequest)
                main.xmlHttpRequest.abort()
        }
    }
    Timer {
        id: timerNetworkMapShow
        interval: 50
        onTriggered: networkMapScreen.visible = true
    }
    // The login's loading screen starts it just before the home page replaces that screen, so the
    // window keeps it.
    TrayNotificationTimer {
        id: timerSystemTrayNotification
        objectName: "timerSystemTrayNotification"
        trayIcon: tray
        waitingMessages: main.notificationsLength
    }
    Timer {
        id: timerServerUnavailable
        interval: 50
        onTriggered: main.showModalRegionRemovedComponent()
    }

    Connections {
        target: NetworkMapController

        function onNetworkMapStarted() {
            if (pagesLoader.currentPage !== "Login")
                timerNetworkMapShow.start()
        }

        function onNetworkMapCompleted(success) {
            networkMapScreen.visible = false
            timerNetworkMapShow.stop()
            if (pagesLoader.currentPage !== "GamePage" && pagesLoader.currentPage !== "RegionSelection"
                    && main.serversUnavailable.length > 0)
                timerServerUnavailable.start()
        }
    }

    NotificationsComponent {
        id: notificationsDialog
        objectName: "notificationsDialog"
    }

    // Dialogs: the queue of generic dialogs and the loaders of every dialog the window shows.
    ModalQueue {
        id: connectionsMessage
    }
    BlurDialogLoader {
        id: blurComponent
        objectName: "blurComponent"
    }
    GenericDialogLoader {
        id: modalDialogForErrorInterface
        objectName: "modalDialogForErrorInterface"
    }
    AsiaQuestionLoader {
        id: modalDialogForAsiaAutomaticFSDialog
        objectName: "modalDialogForAsiaAutomaticFSDialog"
    }
    DisconnectionWarningLoader {
        id: modalDisconnectionWarningDialog
        objectName: "modalDisconnectionWarningDialog"
    }
    RegionRemovedLoader {
        id: modalRegionRemovedDialog
        objectName: "modalRegionRemovedDialog"
    }
    PasswordExpiredLoader {
        id: modalPasswordExpired
        objectName: "modalPasswordExpired"
    }
    // Inside the frame, under the dim layer, like the pages.
    RatingPopoverLoader {
        id: popOverCSAT
        objectName: "popOverCSAT"
        parent: windowFrame
    }

    onIsNetworkmapFinishedChanged: {
        if (main.isNetworkmapFinished)
            connectionsMessage.raiseNetworkMapWarnings()
    }

    function showModalRegionRemovedComponent() {
        modalRegionRemovedDialog.showNext()
    }

    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
        popOverCSAT.ask(connectionId, appName, appIcon, expanded)
    }

    onClosing: close => {
                   close.accepted = false
                   // Without a tray there is nothing to minimise to, and a minimised window under
                   // a bare X server cannot be brought back: the close then quits.
                   if (GeneralSettingsController.minimizeQuorvel && main.hasTray)
                       main.hideToTray()
                   else
                       LoginController.onCloseRequested()
               }

    Component.onCompleted: {
        if (!main.hasTray)
            console.info("[Main] No system tray on this desktop: closing the window quits")
        if (LoginController.shouldStartMinimized())
            main.hideToTray()
        if (AppController.applicationWindowSize === -1)
            AppController.applicationWindowSize = main.resizeAspectRatio === 1 ? 0 : 1
        if (LoginController.isDevMode())
            LoginController.mainScreenShown()
    }

    function hideToTray() {
        if (main.hasTray)
            main.hide()
        else
            main.showMinimized()
    }

    function toggleWindowSize() {
        if (main.resizeAspectRatio === 1) {
            main.resizeAspectRatio = 0.75
            AppController.applicationWindowSize = 1
        } else {
            main.resizeAspectRatio = 1
            AppController.applicationWindowSize = 0
        }
    }

    function cycleLanguage() {
        const current = AppController.applicationLanguage
        const next = languageCycle[(languageCycle.indexOf(current) + 1) % languageCycle.length]
        if (next === current)
            return
        AppController.applicationLanguage = next
        main.showToast(qsTr("Language changed to ") + next, "success", 4, true)
    }

    // Shows a message in the presenter that its severity, timeout and flags choose (see
    // WindowMessages); trailing arguments may be left out.
    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage, customIcon,
                       onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext) {
        windowMessages.show(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                            customIcon, onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext)
    }

    function closeToasts() {
        windowMessages.closeToasts()
    }

    function recomputeRestartToast() {
        windowMessages.recomputeRestartToast()
    }

    function handleMultiInternetDisconnectedInterface(disconnectedInterface) {
        windowMessages.handleMultiInternetDisconnectedInterface(disconnectedInterface)
    }

    function openRateLimitUrl() {
        windowMessages.openRateLimitUrl()
    }

    function makeXMLHttpRequest() {
        main.xmlHttpRequest = new XMLHttpRequest()
        return main.xmlHttpRequest
    }

    function sendMixpanelProfileProperties() {
        const method = GeneralSettingsController.packetRedirectionMethod
        const shaperOn = typeof TrafficShaperController !== "undefined" && TrafficShaperController.enabled
        AppController.profileSet({
                                     "Client Resolution": AppController.applicationWindowSize === 0 ? "Maximum" : "Minimum",
                                     "Client Language": AppController.applicationLanguage,
                                     "Client Driver": method === "nfsdk" ? "WFP" : method === "winpkf" ? "NDIS" : "Automatic",
                                     "Client Auto Startup": GeneralSettingsController.startAutomatically ? "Enabled" : "Disabled",
                                     "Client Traffic Shaper": shaperOn ? "Enabled" : "Disabled"
                                 })
    }

    function startTutorial() {
        main.closeToasts()
        if (!main.isTutorialStarted)
            OnBoardingController.step = 0
        if (typeof pagesLoader.createFTUE === "function")
            pagesLoader.createFTUE()
    }

    function isAppActive(name) {
        for (let row = 0; row < connectionsModel.rowCount(); ++row) {
            if (connectionsModel.data(connectionsModel.index(row, 0)) === name)
                return true
        }
        return false
    }
}

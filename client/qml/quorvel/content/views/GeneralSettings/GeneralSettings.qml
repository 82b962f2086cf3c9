import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/LocationHelper.js" as LocationHelper
import "qrc:/qt/qml/quorvel/content/Hotkeys.js" as Hotkeys

// The general settings page: the interface language and window size, then the setting sections in
// two columns, and the way back to the default settings. Each section reads and writes its
// controller's properties itself; the page only lays the sections out and resets them.
Quorvel_Page {
    id: generalSettingsScreen
    objectName: "generalSettingsScreen"

    property var controller: GeneralSettingsController
    // Navigation data: read once, when the page has been built.
    property bool scrollToPacketsRedirection: false
    property bool openNdisInstallModal: false
    property bool isResetNetworkLoading: false

    // The drop-downs restore defaults selects through: each the section's list of the same name
    // (restore reads these properties, which the ids would hide), null for a section not built yet.
    property Quorvel_ComboBox accuracyComboBox: accuracyComboBox
    property Quorvel_ComboBox protocolComboBox: protocolComboBox
    property Quorvel_ComboBox ipVersionComboBox: ipVersionComboBox
    property Quorvel_ComboBox packetsComboBox: packetsComboBox

    readonly property alias contentColumn: contentColumn
    readonly property alias languageComboBox: languageComboBox
    readonly property alias windowSizeComboBox: windowSizeComboBox
    readonly property alias applicationBehavior: applicationBehaviorCard.column
    readonly property alias optimizationOptions: optimizationOptionsCard.column
    readonly property alias notifications: notificationsCard.column
    readonly property alias advancedOptions: advancedOptionsCard.column
    readonly property alias scrollAnimation: scrollAnimation
    readonly property alias scrollTimer: scrollTimer
    readonly property alias resetNetworkTimer: resetNetworkTimer

    // Synchronous writes in a fixed order, checking nothing: the controller reports a write it
    // cannot carry out itself. A drop-down's selection runs its own change handling, as a pick
    // does. The language, the window size and the shortcut's keys stay as they are. Every setting
    // returns to what a new installation has: no start at login, so its autostart entry goes.
    function restoreDefaults() {
        GeneralSettingsController.startAutomatically = false
        GeneralSettingsController.minimizeQuorvel = true
        GeneralSettingsController.realTimeOptimization = false
        GeneralSettingsController.smartOptimization = true
        GeneralSettingsController.allowDualRoutes = true
        select(generalSettingsScreen.accuracyComboBox, "high")
        select(generalSettingsScreen.protocolComboBox, "auto")
        select(generalSettingsScreen.ipVersionComboBox, "auto")
        GeneralSettingsController.displayNotification = false
        GeneralSettingsController.serverUnavailableAlerts = true
        SysMonController.enabled = false
        GeneralSettingsController.hotkeyToStop = false
        select(generalSettingsScreen.packetsComboBox, "auto")
        AppController.track("settings_reset_default")
        // Last, so it replaces whatever message the sections showed for their own changes.
        main.showToast(qsTr("Settings reset!"), "success", 5, true, "", qsTr("All settings have been reset to default."))
    }

    function select(comboBox, id) {
        if (comboBox)
            comboBox.selectedId = id
    }

    // The dual-routes line's change, confirmed to the user.
    function showDualRoutesToast(key, value) {
        if (key !== "allowDualRoutes" || typeof value !== "boolean")
            return
        main.showToast(value ? qsTr("[Use dual routes] enabled!") : qsTr("[Use dual routes] disabled!"), "success", 5,
                       true, "", value ? qsTr("Configuration successfully enabled.")
                                       : qsTr("Configuration successfully disabled."))
    }

    // The controller refuses a language it has no translation for, and then keeps the one in
    // force: only a language that took is confirmed.
    function applyLanguage(language) {
        AppController.applicationLanguage = language
        if (AppController.applicationLanguage !== language) {
            languageComboBox.selectedId = Qt.binding(() => AppController.applicationLanguage)
            main.showToast(qsTr("Language not available"), "error", 4, true)
            return
        }
        if (main.isSnackBarComponentVisible)
            main.isSnackBarComponentVisible = false
        main.showToast(qsTr("Language changed"), "success", 4, true)
        main.sendMixpanelProfileProperties()
    }

    // A key released in the shortcut's field: the key with the modifiers still held becomes the
    // shortcut.
    function captureHotkey(event) {
        const value = Hotkeys.captured(event.key, event.modifiers)
        if (value === null)
            return
        hotkeyTextField.text = Hotkeys.label(value)
        GeneralSettingsController.hotkeyToStopAllConnections = value
    }

    // The window dims behind a page dialog, unless the application-wide blur dialog covers it.
    function dimForDialog(opened) {
        if (typeof blurComponent === "undefined" || !blurComponent || !blurComponent.active)
            main.overlay = opened
    }

    function restartComputer() {
        FpsBoostController.restartComputer()
    }

    function showNdisRestartToast() {
        main.showToast(qsTr("Restart required"), "info", 0, false, qsTr("Restart"),
                       qsTr("After restarting, the TUN pair will be used."), Icons.glyph("exclamation"),
                       restartComputer, true)
    }
    function showNdisErrorToast() {
        main.showToast(qsTr("Something went wrong!"), "error", 5, true, "",
                       qsTr("Unable to set up the TUN pair. Check “tun-pair.conf” in Quorvel’s data folder or contact support."))
    }

    // NDIS needs its driver: without it the install dialog opens and the list stays where it was.
    function choosePacketsMethod(id) {
        if (id !== "winpkf")
            return false
        if (!GeneralSettingsController.ndisInstalled) {
            modalNdisInstall.active = true
            packetsComboBox.selectedId = GeneralSettingsController.packetRedirectionMethod
            return true
        }
        if (packetsComboBox.writeConfirmed(id)) {
            AppController.track("settings_routes_ndis")
            main.sendMixpanelProfileProperties()
        }
        return true
    }

    // Counts the installer's reported ends, so that a start the controller refuses and reports at
    // once is told to the user once.
    property int ndisInstallEnds: 0

    function installNdis() {
        const endsBefore = ndisInstallEnds
        if (GeneralSettingsController.installNdisDriver()) {
            AppController.track("settings_routes_ndis_install")
            return
        }
        if (ndisInstallEnds === endsBefore)
            showNdisErrorToast()
    }

    function showResetInProgressToast() {
        main.showToast(qsTr("Reset in progress..."), "info", 5, true, "",
                       qsTr("We'll notify you once your network settings have been reset."))
    }

    function confirmNetworkReset() {
        showResetInProgressToast()
        GeneralSettingsController.accuracyInRoute = undefined
        GeneralSettingsController.upperProtocolForRoutes = undefined
        GeneralSettingsController.lowerProtocolForRoutes = undefined
        GeneralSettingsController.packetRedirectionMethod = undefined
        isResetNetworkLoading = true
        GeneralSettingsController.resetNetwork()
        resetNetworkTimer.start()
        AppController.track("settings_win_network_reset")
    }

    // The run's end, whatever dialog is still up.
    function endNetworkReset() {
        isResetNetworkLoading = false
        resetNetworkTimer.stop()
        modalResetNetworkSettings.active = false
        main.overlay = false
    }

    function syncWindowSizeIndex() {
        if (windowSizeComboBox.currentIndex !== AppController.applicationWindowSize)
            windowSizeComboBox.currentIndex = AppController.applicationWindowSize
    }

    title: qsTr("General Settings")
    headerImage: "GeneralSettings.png"
    scrollEnabled: true
    newFeature: controller.newFeatureAvailable
    headerButtons: resetToDefautsButton

    // The badge is news until the page has once been seen.
    Component.onDestruction: controller.newFeatureAvailable = false

    Component.onCompleted: {
        // A capture service started since the last look counts at once.
        GeneralSettingsController.recheckDrivers()
        if (GeneralSettingsController.ndisRequiresReboot)
            showNdisRestartToast()
        // After the first layout, when the page's height is known.
        if (scrollToPacketsRedirection)
            Qt.callLater(() => scrollTimer.start())
        if (openNdisInstallModal)
            modalNdisInstall.active = true
    }

    Timer {
        id: scrollTimer
        interval: 500
        // The end of the page when it fires: content that grew meanwhile counts.
        onTriggered: {
            const flickable = generalSettingsScreen.flickable
            scrollAnimation.to = Math.max(0, flickable.contentHeight - flickable.height)
            scrollAnimation.start()
        }
    }

    Timer {
        id: resetNetworkTimer
        interval: 3000
        // The run goes on: the dialog gives way to a reminder that it does.
        onTriggered: {
            if (!generalSettingsScreen.isResetNetworkLoading)
                return
            modalResetNetworkSettings.active = false
            main.overlay = false
            generalSettingsScreen.showResetInProgressToast()
        }
    }

    Connections {
        target: GeneralSettingsController
        ignoreUnknownSignals: true

        function onNdisInstallFinished(success) {
            ++generalSettingsScreen.ndisInstallEnds
            // Not at once: the end may come while the dialog's own button reports its click.
            Qt.callLater(() => modalNdisInstall.active = false)
            main.overlay = false
            if (success) {
                AppController.track("settings_routes_ndis")
                main.showToast(qsTr("Installation successful!"), "success", 5, true, "",
                               qsTr("You need to restart your PC to use the TUN pair."))
                generalSettingsScreen.showNdisRestartToast()
            } else {
                generalSettingsScreen.showNdisErrorToast()
            }
        }
        function onNetworkResetProgress(step) {
            if (!generalSettingsScreen.isResetNetworkLoading)
                generalSettingsScreen.isResetNetworkLoading = true
        }
        function onNetworkResetSuccess() {
            generalSettingsScreen.endNetworkReset()
            main.showToast(qsTr("Restart your PC to apply the changes"), "info", 0, false, qsTr("Restart"),
                           qsTr("After restarting, the reset of your network settings will be fully applied."),
                           "", generalSettingsScreen.restartComputer)
        }
        function onNetworkResetError(error) {
            generalSettingsScreen.endNetworkReset()
            main.showToast(qsTr("Something went wrong!"), "error", 5, true, "",
                           qsTr("Unable to reset your network settings. Please try again or contact support."))
        }
    }

    Loader {
        id: modalApplyHotkey
        objectName: "modalApplyHotkey"
        active: false
        visible: active

        sourceComponent: ModalComponent {
            objectName: "dialogApplyHotkey"
            width: 500
            headerText: qsTr("Apply shortcut to restart all connections")
            bodyText: qsTr("Are you sure you want to create a shortcut to quickly restart all Quorvel connections?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, apply")
            isLeftButtonFocused: true
            focus: true

            Component.onCompleted: open()
            onOpenedChanged: generalSettingsScreen.dimForDialog(opened)
            onLeftButtonClicked: {
                GeneralSettingsController.hotkeyToStop = false
                close()
            }
            // Escape: as Cancel.
            onRejected: GeneralSettingsController.hotkeyToStop = false
            onRightButtonClicked: {
                GeneralSettingsController.hotkeyToStop = true
                AppController.track("settings_shortcut_restart_connections")
                main.showToast(qsTr("Shortcut applied!"), "success", 5, true, "",
                               qsTr("A shortcut has been created to restart all Quorvel connections."))
                close()
            }
            onClosed: Qt.callLater(() => modalApplyHotkey.active = false)
        }
    }

    Loader {
        id: modalNdisInstall
        objectName: "modalNdisInstall"
        active: false
        visible: active

        sourceComponent: ModalComponent {
            objectName: "dialogNdisInstall"
            width: 500
            focus: true
            headerText: qsTr("The TUN pair is not set up")
            bodyText: qsTr("The TUN pair needs two TUN devices named in “tun-pair.conf” in Quorvel’s data folder,\nand it does not support Multi Internet.\nWe recommend Netfilter; use the TUN pair only if Netfilter does not work here.")
            subBodyText: qsTr("Do you want to set up the TUN pair now?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: GeneralSettingsController.ndisInstallInProgress ? qsTr("Setting up the TUN pair") : qsTr("Set up the TUN pair")
            isRightButtonLoading: GeneralSettingsController.ndisInstallInProgress

            Component.onCompleted: open()
            onOpenedChanged: generalSettingsScreen.dimForDialog(opened)
            onLeftButtonClicked: close()
            onRightButtonClicked: generalSettingsScreen.installNdis()
            onClosed: Qt.callLater(() => modalNdisInstall.active = false)
        }
    }

    Loader {
        id: modalResetNetworkSettings
        objectName: "modalResetNetworkSettings"
        active: false
        visible: active

        sourceComponent: ModalComponent {
            objectName: "dialogResetNetworkSettings"
            width: 500
            headerText: qsTr("Reset network settings")
            bodyText: qsTr("Your internet connection will be temporarily restarted to apply these changes. ")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            isLeftButtonFocused: false
            isRightButtonLoading: generalSettingsScreen.isResetNetworkLoading
            focus: true

            Component.onCompleted: open()
            onOpenedChanged: generalSettingsScreen.dimForDialog(opened)
            onLeftButtonClicked: close()
            onRightButtonClicked: generalSettingsScreen.confirmNetworkReset()
            onClosed: {
                Qt.callLater(() => modalResetNetworkSettings.active = false)
                generalSettingsScreen.isResetNetworkLoading = false
                resetNetworkTimer.stop()
            }
        }
    }

    NumberAnimation {
        id: scrollAnimation
        target: generalSettingsScreen.flickable
        property: "contentY"
        duration: 600
        easing.type: Easing.InOutQuad
    }

    Button {
        id: resetToDefautsButton
        objectName: "resetToDefautsButton"

        width: resetText.implicitWidth + 28
        height: 44
        anchors.right: parent ? parent.right : undefined

        contentItem: Text {
            id: resetText
            objectName: "resetToDefautsText"
            text: qsTr("Reset to default")
            color: "#EBECED"
            font.family: main.textFont
            font.weight: Font.DemiBold
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            id: resetToDefautsButtonBackground
            objectName: "resetToDefautsButtonBackground"
            radius: 4
            border.width: 1
            border.color: "#313741"
            color: resetToDefautsButtonHoverHandler.hovered ? "#191D24" : "transparent"
        }

        HoverHandler {
            id: resetToDefautsButtonHoverHandler
            cursorShape: Qt.PointingHandCursor
        }

        onClicked: modalRestoreDefaultSettings.active = true
    }

    Loader {
        id: modalRestoreDefaultSettings
        objectName: "modalRestoreDefaultSettings"
        active: false
        visible: active

        sourceComponent: ModalComponent {
            id: dialogSettings
            objectName: "dialogSettings"
            width: 500
            headerText: qsTr("Reset all settings to default")
            bodyText: qsTr("Are you sure you want to reset all settings to default?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            // Escape closes only a dialog that has the keyboard; a key press then lands on
            // "Cancel", never on the reset.
            focus: true
            isLeftButtonFocused: true

            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onLeftButtonClicked: close()
            onRightButtonClicked: {
                generalSettingsScreen.restoreDefaults()
                close()
            }
            // After the signal: the dialog must not be destroyed while it reports.
            onClosed: Qt.callLater(() => modalRestoreDefaultSettings.active = false)
        }
    }

    content: ColumnLayout {
        id: contentColumn
        objectName: "contentColumn"
        width: parent ? parent.width : 0
        spacing: 0

        Rectangle {
            objectName: "preferencesCard"
            radius: 8
            color: "#111317"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.preferredHeight: 96

            RowLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

                Text {
                    objectName: "preferencesTitle"
                    text: qsTr("Preferences")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }

                Quorvel_ComboBox {
                    id: languageComboBox
                    objectName: "languageComboBox"

                    // A selection before completion is the language in force, not a choice.
                    property bool initialized: false

                    width: 213
                    height: 48
                    Layout.preferredWidth: 213
                    Layout.preferredHeight: 48
                    Layout.alignment: Qt.AlignVCenter
                    textColor: "#EBECED"
                    iconText: "language"
                    model: LocationHelper.getLanguages()
                    textRole: "description"
                    valueRole: "acronym"
                    selectedId: AppController.applicationLanguage

                    Component.onCompleted: initialized = true
                    // A retranslation may build the list anew; the choice stays shown.
                    onModelChanged: {
                        if (initialized)
                            currentIndex = indexOfValue(selectedId)
                    }
                    onSelectedIdChanged: {
                        if (initialized && selectedId !== AppController.applicationLanguage)
                            generalSettingsScreen.applyLanguage(selectedId)
                    }
                }

                Rectangle {
                    objectName: "preferencesDivider"
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                    Layout.alignment: Qt.AlignVCenter
                }

                Quorvel_ComboBox {
                    id: windowSizeComboBox
                    objectName: "windowSizeComboBox"

                    width: 182
                    height: 48
                    Layout.preferredWidth: 182
                    Layout.preferredHeight: 48
                    Layout.alignment: Qt.AlignVCenter
                    textColor: "#EBECED"
                    iconText: "windowSize"
                    customSpacing: 3
                    showValueInButton: true
                    textRole: "description"
                    valueRole: "label"
                    // The index is the stored size: 0 the large window, 1 the small one.
                    model: [{
                            "id": 0,
                            "label": "1440 x 810",
                            "description": qsTr("Max. (1440 x 810)")
                        }, {
                            "id": 1,
                            "label": "1080 x 607",
                            "description": qsTr("Min. (1080 x 607)")
                        }]

                    Component.onCompleted: generalSettingsScreen.syncWindowSizeIndex()
                    onModelChanged: generalSettingsScreen.syncWindowSizeIndex()
                    onWidthChanged: generalSettingsScreen.syncWindowSizeIndex()
                    // Every pick of the user's, also of the size already chosen.
                    onActivated: {
                        main.resizeAspectRatio = currentIndex === 0 ? 1 : 0.75
                        AppController.applicationWindowSize = currentIndex
                        main.showToast(qsTr("Window Size changed"), "success", 4, true)
                        main.sendMixpanelProfileProperties()
                    }
                }
            }
        }

        RowLayout {
            spacing: 24
            Layout.topMargin: 24
            Layout.fillWidth: true

            ColumnLayout {
                objectName: "leftColumn"
                spacing: 24
                Layout.fillWidth: true
                // The same small width wanted on both sides: the two halves share the row
                // equally whatever their lines would like.
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop

                SettingsSectionCard {
                    id: applicationBehaviorCard
                    columnName: "applicationBehavior"
                    title: qsTr("Application behavior")
                    titleWraps: false

                    Quorvel_ConfigLine {
                        objectName: "startAutomaticallyLine"
                        // Elsewhere the program starts from the user's login session.
                        title: Qt.platform.os === "windows" ? qsTr("Launch on Windows startup") : qsTr("Launch at login")
                        auxText: qsTr("Quorvel starts automatically when you boot up\nyour PC.")
                        key: "startAutomatically"
                        isToggle: true
                        checkPermission: true
                    }
                    SettingsSeparator {}
                    Quorvel_ConfigLine {
                        objectName: "minimizeQuorvelLine"
                        title: qsTr("Minimize to tray on close")
                        // Without a tray the close quits (Main.qml): the line shows that, off, and
                        // keeps the stored choice for a desktop that has one.
                        auxText: main.hasTray ? qsTr("Closing the window keeps Quorvel running\nin the background.")
                                              : qsTr("This desktop has no system tray:\nclosing the window quits Quorvel.")
                        key: "minimizeQuorvel"
                        isToggle: true
                        checkPermission: main.hasTray
                        isLastItem: true
                    }
                }

                SettingsSectionCard {
                    id: optimizationOptionsCard
                    columnName: "optimizationOptions"
                    title: qsTr("Optimization options")

                    Quorvel_ConfigLine {
                        objectName: "realTimeOptimizationLine"
                        title: qsTr("Real-time optimization")
                        auxText: qsTr("Monitors your network in real time and automatically\nswitches routes when a better path is detected.")
                        key: "realTimeOptimization"
                        isToggle: true
                        checkPermission: true
                        betaFeature: true
                    }
                    SettingsSeparator {}
                    Quorvel_ConfigLine {
                        objectName: "smartOptimizationLine"
                        title: qsTr("Smart optimization")
                        auxText: qsTr("Ignores routes with low performance potential, focusing\nonly on those that can truly improve your connection.\nThis makes optimization faster and more efficient.")
                        key: "smartOptimization"
                        isToggle: true
                        checkPermission: true
                        recommended: true
                    }
                    SettingsSeparator {}
                    Quorvel_ConfigLine {
                        objectName: "allowDualRoutesLine"
                        title: qsTr("Use dual routes")
                        auxText: qsTr("Your connection gains an extra bridge along the way,\nallowing you to reach your destination faster and reduce\nping, but this additional hop may increase the chance\nof packet loss.")
                        key: "allowDualRoutes"
                        isToggle: true
                        checkPermission: true
                        recommended: true
                        onSettingChanged: (key, value) => generalSettingsScreen.showDualRoutesToast(key, value)
                    }
                    SettingsSeparator {}
                    Item {
                        id: accuracyRow
                        objectName: "accuracyRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44

                        Text {
                            id: accuracyLabel
                            objectName: "accuracyLabel"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            // Wraps before the help mark and the drop-down at the row's end.
                            width: Math.max(0, Math.min(implicitWidth,
                                                        accuracyRow.width - accuracyInfoIcon.width - 111 - 24))
                            text: qsTr("Optimization accuracy level")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                        }

                        InfoTipIcon {
                            id: accuracyInfoIcon
                            objectName: "accuracyInfoIcon"
                            anchors.left: accuracyLabel.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            helpText: qsTr("Higher precision optimization checks more paths\nto lock in the best route but can take a bit longer.")
                        }

                        RouteChoiceComboBox {
                            id: accuracyComboBox
                            objectName: "accuracyComboBox"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 111
                            setting: "accuracyInRoute"
                            event: "settings_optimization_accuracy"
                            payloadKey: "level"
                            writesChangesOnly: true
                            model: [{
                                    "id": "low",
                                    "label": qsTr("Low")
                                }, {
                                    "id": "medium",
                                    "label": qsTr("Medium")
                                }, {
                                    "id": "high",
                                    "label": qsTr("High")
                                }]

                            onWritten: label => main.showToast(qsTr("[Optimization accuracy level] set as [%1]").arg(
                                                                   label.toLowerCase()), "success", 5, true, "",
                                                               qsTr("Configuration successfully changed."))
                        }
                    }
                    SettingsSeparator {}

                    Item {
                        id: protocolRow
                        objectName: "protocolRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44

                        Text {
                            id: protocolLabel
                            objectName: "protocolLabel"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            // Kept on one line: a longer translation runs on under the list.
                            width: Math.max(0, Math.min(implicitWidth, protocolRow.width - 180 - 8))
                            text: qsTr("Route analysis protocol")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 14
                        }

                        RouteChoiceComboBox {
                            id: protocolComboBox
                            objectName: "protocolComboBox"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 180
                            iconText: "networkWired"
                            setting: "upperProtocolForRoutes"
                            event: "settings_route_analysis_protocol"
                            payloadKey: "protocol"
                            model: [{
                                    "id": "auto",
                                    "label": qsTr("Automatic")
                                }, {
                                    "id": "icmp",
                                    "label": qsTr("ICMP")
                                }, {
                                    "id": "tcp",
                                    "label": qsTr("TCP")
                                }, {
                                    "id": "udp",
                                    "label": qsTr("UDP")
                                }, {
                                    "id": "tcp_udp",
                                    "label": qsTr("UDP/TCP")
                                }]
                        }
                    }
                    SettingsSeparator {}

                    Item {
                        id: ipVersionRow
                        objectName: "ipVersionRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44

                        Text {
                            id: ipVersionLabel
                            objectName: "ipVersionLabel"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            // Measured apart from the label: a wrapping text reports its implicit
                            // width anew from inside its own layout, and a width read from it
                            // would be re-entered while it is written (a binding loop at a
                            // change of language).
                            width: Math.max(0, Math.min(Math.ceil(ipVersionMetrics.advanceWidth),
                                                        ipVersionRow.width - 180 - 8))
                            text: qsTr("IP version for route analysis")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap

                            TextMetrics {
                                id: ipVersionMetrics
                                font: ipVersionLabel.font
                                text: ipVersionLabel.text
                            }
                        }

                        RouteChoiceComboBox {
                            id: ipVersionComboBox
                            objectName: "ipVersionComboBox"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 180
                            iconText: "ipVersion"
                            setting: "lowerProtocolForRoutes"
                            event: "settings_route_analysis_ip_version"
                            payloadKey: "ip_version"
                            model: [{
                                    "id": "auto",
                                    "label": qsTr("Automatic")
                                }, {
                                    "id": "ipv4",
                                    "label": qsTr("IPv4")
                                }, {
                                    "id": "ipv4_and_ipv6",
                                    "label": qsTr("IPv4/IPv6")
                                }]
                        }
                    }
                }
            }

            ColumnLayout {
                objectName: "rightColumn"
                spacing: 24
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop

                SettingsSectionCard {
                    id: notificationsCard
                    columnName: "notifications"
                    title: qsTr("Notifications")

                    Quorvel_ConfigLine {
                        objectName: "displayNotificationLine"
                        title: qsTr("Receive an alert when a connection starts")
                        auxText: qsTr("Get notified when an Quorvel connection starts.")
                        key: "displayNotification"
                        isToggle: true
                        checkPermission: true
                    }
                    SettingsSeparator {}
                    Quorvel_ConfigLine {
                        objectName: "serverUnavailableAlertsLine"
                        title: qsTr("Receive server unavailable alerts")
                        auxText: qsTr("Get notified if your server goes down.")
                        key: "serverUnavailableAlerts"
                        isToggle: true
                        checkPermission: true
                        recommended: true
                        isLastItem: true
                    }
                }

                SettingsSectionCard {
                    id: advancedOptionsCard
                    columnName: "advancedOptions"
                    title: qsTr("Advanced options")

                    // Bound to the system monitor, not to the general settings: a click flips it
                    // at once and the change is stored from here.
                    Item {
                        id: hardwareMonitoringRow
                        objectName: "hardwareMonitoringRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44

                        ToggleSwitch {
                            id: sysMonToggleSwitch
                            objectName: "sysMonToggleSwitch"
                            width: 52
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            isChecked: SysMonController.enabled === true
                            // The shown state is the controller's, also after restore defaults.
                            disableAutoToggle: true

                            onChange: {
                                const on = !isChecked
                                SysMonController.enabled = on
                                AppController.track("settings_hardware_monitoring", {
                                                        "status": on ? "on" : "off"
                                                    })
                            }
                        }

                        Text {
                            id: hardwareMonitoringLabel
                            objectName: "hardwareMonitoringLabel"
                            anchors.left: sysMonToggleSwitch.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, Math.min(implicitWidth, hardwareMonitoringRow.width - 52
                                                        - hardwareMonitoringInfoIcon.width - 24))
                            text: qsTr("Hardware data monitoring")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                        }

                        InfoTipIcon {
                            id: hardwareMonitoringInfoIcon
                            objectName: "hardwareMonitoringInfoIcon"
                            anchors.left: hardwareMonitoringLabel.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            helpText: qsTr("Show the PC performance on the home page\n(CPU, GPU, RAM).")
                        }
                    }
                    SettingsSeparator {}

                    Item {
                        id: hotkeyRow
                        objectName: "hotkeyRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44

                        ToggleSwitch {
                            id: hotkeyToggleSwitch
                            objectName: "hotkeyToggleSwitch"
                            width: 52
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            controller: GeneralSettingsController
                            propertyAsyncHandler: "hotkeyToStop"
                            isChecked: GeneralSettingsController.hotkeyToStop === true

                            // `checked` is still the state before the click: the dialog's answer
                            // settles a switch-on, a switch-off needs no question.
                            onChange: {
                                if (!checked)
                                    modalApplyHotkey.active = true
                                else
                                    GeneralSettingsController.hotkeyToStop = false
                            }
                        }

                        Text {
                            id: hotkeyLabel
                            objectName: "hotkeyLabel"
                            anchors.left: hotkeyToggleSwitch.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, Math.min(implicitWidth, hotkeyRow.width - 52 - hotkeyInfoIcon.width
                                                        - hotkeyTextField.width - 32))
                            text: qsTr("Shortcut to restart all connections")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                        }

                        InfoTipIcon {
                            id: hotkeyInfoIcon
                            objectName: "hotkeyInfoIcon"
                            anchors.left: hotkeyLabel.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            helpText: qsTr("When you press the shortcut, the connection\nwill quickly restart.")
                        }

                        TextField {
                            id: hotkeyTextField
                            objectName: "hotkeyTextField"

                            readonly property string hotKey: GeneralSettingsController
                                                             ? Hotkeys.label(
                                                                   GeneralSettingsController.hotkeyToStopAllConnections)
                                                             : ""

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 121
                            height: 44
                            leftPadding: 10
                            verticalAlignment: TextInput.AlignVCenter
                            font.family: main.textFont
                            font.pixelSize: 14
                            placeholderText: qsTr("Select a key")
                            placeholderTextColor: "#555C68"
                            enabled: hotkeyToggleSwitch.isChecked
                            hoverEnabled: enabled
                            color: enabled ? "#EBECED" : "#313741"
                            text: hotKey
                            background: Rectangle {
                                implicitWidth: 100
                                implicitHeight: 24
                                radius: 6
                                color: "#191D24"
                                border.color: "#191D24"
                            }

                            Keys.onReleased: event => generalSettingsScreen.captureHotkey(event)
                        }
                    }
                    SettingsSeparator {}

                    Item {
                        id: redirectionRow
                        objectName: "redirectionRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44

                        Text {
                            id: redirectionLabel
                            objectName: "redirectionLabel"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, Math.min(implicitWidth, redirectionRow.width - redirectionInfoIcon.width
                                                        - packetsComboBox.width - 24))
                            text: qsTr("Redirection method")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                        }

                        InfoTipIcon {
                            id: redirectionInfoIcon
                            objectName: "redirectionInfoIcon"
                            anchors.left: redirectionLabel.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            helpText: qsTr("Defines how Quorvel redirects and optimizes your\nnetwork data.\n\nAutomatic: Quorvel chooses the most suitable method.\n\nNetfilter: the kernel's own filter, compatible with all features.\n\nTUN pair: two TUN devices named in “tun-pair.conf”, for systems\nwithout Netfilter's queues. It does not support Multi Internet.")
                        }

                        RouteChoiceComboBox {
                            id: packetsComboBox
                            objectName: "packetsComboBox"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 180
                            iconText: "packets"
                            setting: "packetRedirectionMethod"
                            event: "settings_routes_pktsredir"
                            payloadKey: "method"
                            writesChangesOnly: true
                            confirmsWrites: true
                            takesOver: id => generalSettingsScreen.choosePacketsMethod(id)
                            model: [{
                                    "id": "auto",
                                    "label": qsTr("Automatic")
                                }, {
                                    "id": "winpkf",
                                    "label": qsTr("TUN pair"),
                                    "reported": "NDIS (legacy)"
                                }, {
                                    "id": "nfsdk",
                                    "label": qsTr("Netfilter"),
                                    "reported": "WFP"
                                }]

                            onWritten: main.sendMixpanelProfileProperties()
                        }
                    }

                    // Why Netfilter cannot be chosen now, and what the user does about it.
                    Text {
                        id: redirectionNote
                        objectName: "redirectionNote"
                        visible: text !== ""
                        text: GeneralSettingsController.redirectionNote
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: 13
                        // Set, so that a mirrored window mirrors it: to the right in Arabic.
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                        Layout.bottomMargin: 8
                    }
                    SettingsSeparator {}

                    Item {
                        id: networkSettingsRow
                        objectName: "networkSettingsRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44

                        // The label keeps room for its longest word, and the button's text wraps
                        // in what is left: a long compound word is never broken inside.
                        FontMetrics {
                            id: networkSettingsMetrics
                            font: networkSettingsLabel.font
                        }

                        Text {
                            id: networkSettingsLabel
                            objectName: "networkSettingsLabel"

                            // Read through the metrics' font, so that it follows a change of font.
                            readonly property real longestWord: networkSettingsMetrics.font.pixelSize > 0
                                                                ? Math.ceil(Math.max(...text.split(/\s+/).map(
                                                                                         word => networkSettingsMetrics.advanceWidth(word))))
                                                                : 0

                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(longestWord, Math.min(implicitWidth, networkSettingsRow.width
                                                                  - networkSettingsInfoIcon.width
                                                                  - resetNetworkText.implicitWidth - 48))
                            text: qsTr("Network settings")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.bold: true
                            font.pixelSize: 14
                            wrapMode: Text.WordWrap
                        }

                        InfoTipIcon {
                            id: networkSettingsInfoIcon
                            objectName: "networkSettingsInfoIcon"
                            anchors.left: networkSettingsLabel.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            helpText: qsTr("Resets your system's network settings\nto default.")
                        }

                        Button {
                            id: rowResetNetworkButton
                            objectName: "rowResetNetworkButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            height: 44
                            width: Math.min(resetNetworkText.implicitWidth + 24, networkSettingsRow.width
                                            - networkSettingsLabel.width - networkSettingsInfoIcon.width - 24)

                            contentItem: Text {
                                id: resetNetworkText
                                text: qsTr("Reset network settings")
                                color: "#FFFFFF"
                                font.family: main.textFont
                                font.weight: Font.DemiBold
                                font.pixelSize: 14
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.WordWrap
                            }
                            background: Rectangle {
                                color: "transparent"
                                radius: 4
                                border.color: "#313741"
                            }

                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }

                            onClicked: modalResetNetworkSettings.active = true
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 32
        }
    }
}

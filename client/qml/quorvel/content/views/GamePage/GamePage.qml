import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "RouteApply.js" as RouteApply

// The page of one game: the route chosen for it, applied, reset or left unapplied, and the
// dialogs that confirm those steps. A new page is made for every visit, so its own state (a
// disable button forced off by a reset) lasts one visit.
Quorvel_Page {
    id: gamePageItem

    property int appId: -1
    property string gameName: main.isTutorialRunning ? "Tutorial Game" : ""
    property string gameIcon: main.isTutorialRunning ? "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"
                                                     : ""
    property string category: ""
    property int communityServerId: 0
    property bool isConnected: main.isTutorialRunning || GamePageController.appEnabled
    // Assigned false by the reset and the disable: from then on it stays false for this visit.
    property bool showDisableButton: isConnected && !main.resetRouteSettings
    property int fakeSessionTime: 4320
    property bool isOptimizeRoutesNetworkMap: false
    property bool movingGradientAnimation: main.resetRouteSettings || !gamePageItem.showDisableButton
    property bool preventCsPreselection: false
    readonly property bool enableApplyButton: main.isTutorialRunning || GamePageController.enableApplyRoutes
    readonly property var diagramVisible: GamePageController.diagramVisible || main.isTutorialRunning
    readonly property string routeText: !main.isTutorialRunning && GamePageController.routeText !== ""
                                        ? GamePageController.routeText : qsTr("Choose a region or server")

    // Until this build has them, a missing PC boost or system monitor reads as off.
    readonly property bool winPerfCountersDisabled: typeof FpsBoostController !== "undefined"
                                                    && FpsBoostController.disableWinPerfCounters

    function applyRoutesClicked() {
        if (main.isTutorialRunning)
            return
        if (!AppController.proxyRunning) {
            modalProxyDisabled.active = true
            return
        }
        if (!RouteApply.applyAndOpenConnections(true))
            return
        if (GamePageController.automaticFs) {
            const continent = GamePageController.autoFsContinent
            AppController.trackApp("gamepage_autoroutes_applied", appId, {
                                       "continent": continent === "" ? "World" : continent
                                   })
        } else {
            AppController.trackApp("gamepage_manualroutes_applied", appId, {
                                       "fs_id": main.finalServerId,
                                       "fs_name": GamePageController.fsName
                                   })
        }
    }

    function resetConfirmed() {
        modalConfirmation.close()
        preventCsPreselection = true
        GamePageController.resetSettings()
        GamePageController.continentSet = false
        main.resetRouteSettings = false
        GamePageController.toggleApp(false)
        showDisableButton = false
        secondLineHeader.advancedSettings.resetComboBoxValues()
        main.showToast(qsTr("Settings reset successfully."), "success", 5, true)
        AppController.trackApp("gamepage_resetconfig_click", appId)
        GamePageController.overlayEnabled = false
        firstLineHeader.overlaySwitch.checked = false
    }

    function overlayConfirmed() {
        if (typeof SysMonController !== "undefined")
            SysMonController.enabled = true
        if (winPerfCountersDisabled) {
            FpsBoostController.disableWinPerfCounters = false
            FpsBoostController.restartComputer()
        } else {
            main.showToast(qsTr("Overlay enabled!"), "success", 4, true, "", qsTr("Open the game and view the data."))
        }
        GamePageController.overlayEnabled = true
        firstLineHeader.overlaySwitch.checked = true
        modalOverlayConfirm.active = false
        main.overlay = false
    }

    // The user has just flipped the overlay switch. Turning it on needs the hardware monitor: without
    // it the switch springs back and the activation dialog asks first.
    function overlaySwitched(checked) {
        AppController.track("TL_overlay_click", {
                                "enabled": checked
                            })
        if (!checked) {
            GamePageController.overlayEnabled = false
            return
        }
        if (SysMonController.enabled) {
            GamePageController.overlayEnabled = true
            return
        }
        firstLineHeader.overlaySwitch.checked = false
        modalOverlayConfirm.active = true
    }

    // Live connections would drop: the disconnection warning asks first.
    function disableClicked() {
        if (main.isAppActive(gameName)) {
            const warning = main.modalDisconnectionWarningDialog
            warning.active = true
            warning.item.appName = gameName
            warning.item.acceptCb = () => gamePageItem.disableRouting()
        } else {
            disableRouting()
        }
    }

    // Success is what the controller reports afterwards, not the request.
    function disableRouting() {
        GamePageController.toggleApp(false)
        if (GamePageController.appEnabled) {
            main.showToast(qsTr("Routes could not be disabled."), "error", 5, true)
            return
        }
        showDisableButton = false
        main.showToast(qsTr("Routes disabled successfully."), "success", 5, true)
    }

    title: gameName
    headerImage: "Connections.png"
    isSubpage: true
    subpageGameIcon: gameIcon
    // The title above the content takes its share of the height too.
    scrollEnabled: parent ? reservedHeaderHeight + containerRoot.height + 40 > parent.height : false

    onBackButtonClicked: {
        if (main.resetRouteSettings)
            dialogConfirmation.open()
        else
            pagesLoader.goBack()
    }

    Component.onCompleted: GamePageController.recheckIPv6Availability()

    headerButtons: RowLayout {
        id: headerRowLayout
        objectName: "headerRowLayout"
        anchors.right: parent ? parent.right : undefined

        Button {
            id: buttonResetConfigs
            objectName: "buttonResetConfigs"
            Layout.preferredWidth: resetConfigsText.width + 30
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 11
            Layout.topMargin: 5

            contentItem: Item {}
            background: Rectangle {
                id: rectangleResetConfigs
                objectName: "rectangleResetConfigs"
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonResetConfigs.hovered ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation {
                        duration: 100
                    }
                }

                Text {
                    id: resetConfigsText
                    objectName: "resetConfigsText"
                    anchors.centerIn: parent
                    text: qsTr("Reset settings")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: 500
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: modalConfirmation.open()
        }

        Button {
            id: applyRoutesButton
            objectName: "step7"
            enabled: gamePageItem.enableApplyButton
            Layout.preferredHeight: 44
            Layout.preferredWidth: applyRouteIconButton.width + applyRouteToolButtonText.width + 36
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 5
            padding: 0

            readonly property color labelColor: Qt.rgba(0xEB / 255, 0xEC / 255, 0xED / 255, enabled ? 1 : 0.4)
            readonly property color rimDark: enabled ? "#A10A0B" : "#242933"
            readonly property color rimLight: enabled ? "#EEBACD" : "#242933"

            contentItem: Item {
                Text {
                    id: applyRouteIconButton
                    objectName: "applyRouteIconButton"
                    anchors.left: parent.left
                    anchors.leftMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                    text: Icons.glyph("play")
                    color: applyRoutesButton.labelColor
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    font.weight: 500

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                Text {
                    id: applyRouteToolButtonText
                    objectName: "applyRouteToolButtonText"
                    anchors.left: applyRouteIconButton.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Apply routes")
                    color: applyRoutesButton.labelColor
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: 500
                }
            }

            background: Rectangle {
                id: gradientBorder
                objectName: "gradientBorder"
                radius: 4

                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    // A light band between two dark ones sweeps across the rim a few rounds, then
                    // rests in the middle.
                    GradientStop {
                        position: -0.5 + 1.5 * rimSweep.phase
                        color: applyRoutesButton.rimDark
                    }
                    GradientStop {
                        position: -0.5 + 2 * rimSweep.phase
                        color: applyRoutesButton.rimLight
                    }
                    GradientStop {
                        position: 2 * rimSweep.phase
                        color: applyRoutesButton.rimDark
                    }
                }

                AttentionRounds {
                    id: rimSweep
                    objectName: "rimSweep"
                    restPhase: 0.5
                    seen: gamePageItem.movingGradientAnimation
                          && Showing.seen(applyRoutesButton.visible, applyRoutesButton.Window.visibility)
                }

                Rectangle {
                    id: innerRectGradient
                    objectName: "innerRectGradient"
                    anchors.centerIn: parent
                    border.width: 1
                    border.color: "transparent"
                    width: gamePageItem.movingGradientAnimation ? parent.width - 4 * border.width : parent.width
                    height: gamePageItem.movingGradientAnimation ? parent.height - 4 * border.width : parent.height
                    radius: gradientBorder.radius - border.width
                    color: !applyRoutesButton.enabled ? "#242933"
                                                      : applyRoutesButtonHoverHandler.hovered ? "#EC4046" : "#F52929"

                    Behavior on color {
                        ColorAnimation {
                            duration: 100
                        }
                    }
                }
            }

            HoverHandler {
                id: applyRoutesButtonHoverHandler
                objectName: "applyRoutesButtonHoverHandler"
                cursorShape: Qt.PointingHandCursor
            }

            QuorvelToolTip {
                objectName: "applyRoutesToolTip"
                title: qsTr("Choose a region or server first.")
                visible: applyRoutesButtonHoverHandler.hovered && !applyRoutesButton.enabled
            }

            onClicked: gamePageItem.applyRoutesClicked()
        }
    }

    content: [
        Loader {
            id: modalOverlayConfirm
            objectName: "modalOverlayConfirm"
            active: false
            visible: active

            sourceComponent: ModalComponent {
                objectName: "overlayConfirmDialog"
                dialogWidth: 581
                dialogSubBodyText.textFormat: Text.RichText
                headerText: qsTr("Activate in-game overlay")
                bodyText: qsTr("To enable this feature, we will need to change some settings for you.")
                subBodyText: qsTr("This can include:<br> • Turning on \"Hardware data monitoring\" in <i>General Settings</i>; and/or<br> • Turn off the \"Turn off Windows Performance Counters\" setting in <i>System Tweaks</i>.<br><br> Otherwise the overlay won't work.")
                buttonLeftText: qsTr("Cancel")
                buttonRightText: gamePageItem.winPerfCountersDisabled ? qsTr("Restart PC to apply changes")
                                                                      : qsTr("Apply changes")
                isLeftButtonFocused: false
                focus: true

                onOpenedChanged: main.overlay = opened
                onLeftButtonClicked: {
                    modalOverlayConfirm.active = false
                    main.overlay = false
                }
                // Escape: as Cancel, once the dialog has finished reporting.
                onRejected: Qt.callLater(() => {
                                             modalOverlayConfirm.active = false
                                             main.overlay = false
                                         })
                onRightButtonClicked: gamePageItem.overlayConfirmed()
                Component.onCompleted: open()
            }
        },
        Loader {
            id: modalProxyDisabled
            objectName: "modalProxyDisabled"
            active: false
            visible: active

            sourceComponent: ModalProxyDisabled {
                objectName: "proxyDisabledDialog"
                onOpenedChanged: main.overlay = opened
                onClosed: modalProxyDisabled.active = false
                Component.onCompleted: open()
            }
        },
        ModalComponent {
            id: modalConfirmation
            objectName: "modalConfirmation"
            width: 500
            headerText: qsTr("Reset app settings")
            bodyText: qsTr("This will reset the route settings for this application, clearing any applied routes and advanced configurations.")
            subBodyText: qsTr("Do you want to continue? ")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            // Takes the keyboard on opening, so that Escape reaches it.
            focus: true

            onOpenedChanged: main.overlay = opened
            onLeftButtonClicked: close()
            onRightButtonClicked: gamePageItem.resetConfirmed()
        },
        ModalComponentSetRoutesConfirmation {
            id: dialogConfirmation
            objectName: "dialogConfirmation"

            onLeftButtonClicked: close()
            onRightButtonSetRoutesClicked: {
                GamePageController.continentSet = false
                main.resetRouteSettings = false
                close()
                pagesLoader.goBack()
            }
        },
        ColumnLayout {
            id: containerRoot
            objectName: "containerRoot"
            width: parent ? parent.width : 0
            spacing: 0

            Rectangle {
                id: headerCard
                objectName: "headerCard"
                color: "#111317"
                radius: 4
                Layout.preferredWidth: containerRoot.width
                Layout.preferredHeight: 160
                Layout.topMargin: 5
                Layout.bottomMargin: 24
                Layout.alignment: Qt.AlignTop

                ColumnLayout {
                    id: columnHeader
                    objectName: "columnHeader"
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 0

                    GamePageStatusLine {
                        id: firstLineHeader
                        objectName: "firstLineHeader"
                        page: gamePageItem

                        onOverlaySwitched: checked => gamePageItem.overlaySwitched(checked)
                        onDisableClicked: gamePageItem.disableClicked()
                    }

                    GamePageRouteBar {
                        id: secondLineHeader
                        objectName: "secondLineHeader"
                        page: gamePageItem
                    }
                }
            }

            GamePageBody {
                id: mainlyRect
                objectName: "mainlyRect"
                page: gamePageItem

                onChangeServerClicked: secondLineHeader.openRegionSelection()
            }
        }
    ]

    // Any measurement of the network map ends a re-optimisation asked for here; only a successful
    // one is confirmed.
    Connections {
        target: NetworkMapController

        function onNetworkMapCompleted(success) {
            if (gamePageItem.isOptimizeRoutesNetworkMap && success)
                main.showToast(qsTr("Successfully optimized routes."), "success", 5, true)
            gamePageItem.isOptimizeRoutesNetworkMap = false
        }
    }

    // Opened for one community server, the page chooses it once, on the first load of the app's
    // final servers that the reset confirmation did not cause.
    Connections {
        id: preSelectCommunityServer
        objectName: "preSelectCommunityServer"
        target: GamePageController

        function onFsInfoLoaded() {
            if (gamePageItem.communityServerId > 0 && !gamePageItem.preventCsPreselection) {
                if (GamePageController.communityServerId !== gamePageItem.communityServerId) {
                    GamePageController.communityServerId = gamePageItem.communityServerId
                    // A server the controller does not know leaves its choice as it was: then
                    // nothing is waiting to be applied.
                    if (GamePageController.communityServerId === gamePageItem.communityServerId)
                        main.resetRouteSettings = true
                }
                preSelectCommunityServer.enabled = false
            }
            gamePageItem.preventCsPreselection = false
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The multi-internet page: the switch of the feature, the interfaces the controller found with
// their selection and priorities, and what the user is told when the feature cannot run here.
// The page only mirrors the controller: every change goes through it and comes back as a list.
Quorvel_Page {
    id: root
    objectName: "multiInternetPage"

    readonly property var controller: typeof MultiInternetController !== "undefined" ? MultiInternetController : null

    property bool isLoadingConnections: false
    readonly property bool multiInternetEnabled: controller !== null && controller.enableMultiInternet === true
    property bool isDrawerClosed: false
    // Neither answer has a change signal: both are taken once, when the page is made.
    readonly property bool isNDISActive: AppController.getDivertDriver() === "winpkf"
    readonly property bool isMultiInternetAvailable: AppController.isNfsdkAvailable() === true
    property var multiInternetListModel: []
    property bool shouldShowRefreshToast: false
    readonly property int activeInterfaces: multiInternetListModel.filter(entry => entry && entry.enabled === true).length

    readonly property bool headerActionsShown: multiInternetEnabled && !isLoadingConnections
    readonly property bool listEmpty: multiInternetListModel.length === 0

    function stopDiscovery() {
        if (controller !== null && typeof controller.stopInterfacesDiscovery === "function")
            controller.stopInterfacesDiscovery()
    }
    function showSuccess(message, detail) {
        main.showToast(message, "success", 5, true, "", detail)
    }
    function showPrioritySet() {
        showSuccess(qsTr("Network priority set!"),
                    qsTr("Your connections have been prioritized as selected. Multi Internet is active."))
    }
    function trackEnabledInterfacesCount() {
        if (multiInternetListModel.length > 1)
            AppController.track("multi_internet_network", { "active_networks": root.activeInterfaces })
    }
    function turnOn() {
        if (isNDISActive)
            return
        isDrawerClosed = false
        isLoadingConnections = true
        controller.enableMultiInternet = true
        AppController.track("multi_internet_used", { "status": root.multiInternetEnabled })
    }
    function turnOff() {
        AppController.track("multi_internet_used", { "status": false })
        controller.enableMultiInternet = false
        isLoadingConnections = false
        stopDiscovery()
    }
    function refreshNetworks() {
        // First: the cards go at once, and their removal stops the discovery that is restarted next.
        isLoadingConnections = true
        shouldShowRefreshToast = true
        controller.restartInterfacesDiscovery()
    }

    title: qsTr("Multi Internet")
    headerImage: "MultiInternet.png"
    // Counted from the top of the body, below the title: a body that only just fits would otherwise
    // run past the bottom with no way to scroll to it.
    scrollEnabled: reservedHeaderHeight + contentLayout.height + 24 > (parent ? parent.height : height)
    headerButtons: headerRow
    content: contentLayout

    Component.onCompleted: {
        if (multiInternetEnabled) {
            isLoadingConnections = true
            controller.restartInterfacesDiscovery()
        }
    }
    Component.onDestruction: stopDiscovery()

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        // The list travels with the signal; a sender that gives none leaves it in the property.
        function onNetworkInterfacesModelChanged(newModel) {
            const list = newModel !== undefined ? newModel : root.controller.networkInterfacesModel
            root.multiInternetListModel = Array.from(list || [])
        }
        function onFinished() {
            root.isLoadingConnections = false
            if (root.shouldShowRefreshToast) {
                root.shouldShowRefreshToast = false
                root.showSuccess(qsTr("Networks refreshed"),
                                 qsTr("All available networks for Multi Internet have been listed."))
            }
        }
    }

    RowLayout {
        id: headerRow
        objectName: "headerRow"
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        height: 44
        spacing: 0

        Text {
            id: helpIconText
            objectName: "helpIconText"
            text: Icons.glyph("question")
            font.family: Icons.family
            font.pixelSize: 16
            color: "#313741"
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 10

            MouseArea {
                id: toolButtonServerButtonMouseArea
                objectName: "toolButtonServerButtonMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
            QuorvelToolTip {
                objectName: "helpToolTip"
                title: qsTr("Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                visible: toolButtonServerButtonMouseArea.containsMouse
            }
        }

        Button {
            id: turnOffButton
            objectName: "turnOffButton"
            visible: root.headerActionsShown
            padding: 12
            spacing: 8
            Layout.leftMargin: 24
            Layout.alignment: Qt.AlignVCenter

            onClicked: root.turnOff()

            background: Rectangle {
                radius: height / 2
                border.width: 2
                border.color: "#3B3B3B"
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop {
                        position: 0
                        color: turnOffButtonMousearea.containsMouse ? "#292929" : "#242424"
                    }
                    GradientStop {
                        position: 1
                        color: turnOffButtonMousearea.containsMouse ? "#393939" : "#2d2d2d"
                    }
                }
            }
            contentItem: RowLayout {
                spacing: 8

                Text {
                    text: qsTr("Turn off")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
                Label {
                    text: Icons.glyph("powerOff")
                    color: "#EBECED"
                    font.family: Icons.family
                    font.pixelSize: 15
                }
            }

            MouseArea {
                id: turnOffButtonMousearea
                objectName: "turnOffButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: turnOffButton.clicked()
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: buttonRefreshNetwork
            objectName: "buttonRefreshNetwork"
            visible: root.headerActionsShown
            padding: 0
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            Layout.rightMargin: 11

            background: Rectangle {
                id: rectangleRefreshNetwork
                objectName: "rectangleRefreshNetwork"
                implicitHeight: 44
                implicitWidth: rowContent.implicitWidth + 20
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonRefreshNetworkMouseArea.containsMouse ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation {
                        duration: 100
                    }
                }

                RowLayout {
                    id: rowContent
                    anchors.centerIn: parent
                    spacing: 8

                    Label {
                        text: Icons.glyph("refresh")
                        color: "#EBECED"
                        font.family: Icons.family
                        font.pixelSize: 15
                        Layout.leftMargin: 6
                    }
                    Text {
                        id: refreshNetworkText
                        objectName: "refreshNetworkText"
                        text: qsTr("Refresh networks")
                        color: "#EBECED"
                        padding: 6
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Medium
                    }
                }
            }
            contentItem: Item {}

            MouseArea {
                id: buttonRefreshNetworkMouseArea
                objectName: "buttonRefreshNetworkMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.refreshNetworks()
            }
            QuorvelToolTip {
                objectName: "refreshToolTip"
                title: qsTr("See if any new networks are available.")
                visible: buttonRefreshNetworkMouseArea.containsMouse
            }
        }

        Button {
            id: buttonAdvSettings
            objectName: "buttonAdvSettings"
            visible: root.headerActionsShown
            enabled: root.multiInternetListModel.length > 1
            implicitWidth: 52
            implicitHeight: 44
            padding: 0
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

            background: Rectangle {
                id: rectangleAdvSettings
                objectName: "rectangleAdvSettings"
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: buttonAdvSettingsMouseArea.containsMouse && buttonAdvSettings.enabled ? "#191D24" : "transparent"

                Behavior on color {
                    ColorAnimation {
                        duration: 100
                    }
                }

                Label {
                    objectName: "advSettingsGlyph"
                    anchors.centerIn: parent
                    text: Icons.glyph("gears")
                    font.family: Icons.family
                    font.pixelSize: 15
                    color: buttonAdvSettings.enabled ? "#EBECED" : "#313741"
                }
            }
            contentItem: Item {}

            MouseArea {
                id: buttonAdvSettingsMouseArea
                objectName: "buttonAdvSettingsMouseArea"
                anchors.fill: parent
                enabled: buttonAdvSettings.enabled
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: interfacesPopupItem.active = true
            }
            QuorvelToolTip {
                objectName: "advSettingsToolTip"
                title: qsTr("Advanced settings")
                visible: buttonAdvSettingsMouseArea.containsMouse
            }
        }
    }

    ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: parent ? parent.width : 0
        spacing: 24

        Loader {
            id: initialStateContentLoader
            objectName: "initialStateContentLoader"
            active: root.isMultiInternetAvailable && (root.isLoadingConnections || !root.multiInternetEnabled
                                                      || root.isNDISActive || root.listEmpty)
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: root.height - headerRow.height - contentLayout.spacing - 72
            Layout.alignment: Qt.AlignCenter

            sourceComponent: InitialStatePanel {
                page: root
            }
        }

        Loader {
            id: multiInternetContentLoader
            objectName: "multiInternetContentLoader"
            active: root.isMultiInternetAvailable && !root.listEmpty && root.multiInternetEnabled
                    && !root.isLoadingConnections
            visible: active
            Layout.fillWidth: true

            sourceComponent: Flow {
                id: view
                objectName: "view"
                width: multiInternetContentLoader.width
                spacing: 24

                // Also when a refresh removes the cards: before the discovery is started again.
                Component.onDestruction: root.stopDiscovery()

                Repeater {
                    objectName: "cardsRepeater"
                    model: root.multiInternetListModel

                    InterfaceCard {
                        page: root
                        flowWidth: view.width
                    }
                }

                OneConnectionWarning {
                    width: view.width
                    visible: root.activeInterfaces < 2
                }
            }
        }

        Rectangle {
            objectName: "blockedState"
            visible: !root.isMultiInternetAvailable && !root.isLoadingConnections && root.listEmpty
            color: "#111317"
            radius: 8
            Layout.fillWidth: true
            Layout.preferredHeight: main.resizeAspectRatio < 1 ? 410 : 589

            EmptyStateComponent {
                objectName: "blockedEmptyState"
                anchors.centerIn: parent
                width: parent.width - 48
                iconSource: "ban"
                noResultText: qsTr("This feature is blocked on your system")
                textNotFound: qsTr("Quorvel couldn't access the system resources needed to run it.")
                auxTextNotFound: qsTr("Want to know what might be causing this? <a href='#'>See possible solutions</a>")
                onLinkActivatedAction: modalMultiInternet.active = true
            }
        }
    }

    Loader {
        id: modalPrimaryConfirmationLoader
        objectName: "modalPrimaryConfirmationLoader"
        anchors.fill: parent
        active: false
        visible: active

        sourceComponent: ModalComponent {
            id: primaryChangedConfirmation
            objectName: "primaryChangedConfirmation"
            width: 545
            focus: true
            isLeftButtonFocused: false
            headerText: qsTr("Network priorities changed")
            bodyText: qsTr("Your internet will briefly disconnect for the changes to take effect.") + "\n"
                      + qsTr("If you choose not to apply now, the settings will take effect the next time you restart your PC.")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("I’ll do it later")
            buttonRightText: qsTr("Yes, restart connections")

            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onLeftButtonClicked: {
                root.showPrioritySet()
                close()
            }
            // Escape: as "I'll do it later".
            onRejected: root.showPrioritySet()
            onRightButtonClicked: {
                root.controller.renewIpAddresses()
                root.showPrioritySet()
                close()
            }
            onClosed: {
                main.overlay = false
                // After the signal: the dialog must not be destroyed while it reports.
                Qt.callLater(() => modalPrimaryConfirmationLoader.active = false)
            }
        }
    }

    Loader {
        id: interfacesPopupItem
        objectName: "interfacesPopupItem"
        anchors.fill: parent
        active: false
        visible: active

        sourceComponent: InterfacesPopup {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onRequestPrimaryConfirmation: modalPrimaryConfirmationLoader.active = true
            onClosed: {
                Qt.callLater(() => interfacesPopupItem.active = false)
                root.isDrawerClosed = true
                root.isLoadingConnections = false
                root.stopDiscovery()
                if (!modalPrimaryConfirmationLoader.active)
                    main.overlay = false
            }
        }
    }

    Loader {
        id: modalMultiInternet
        objectName: "modalMultiInternet"
        anchors.centerIn: parent
        active: false
        visible: active

        sourceComponent: MultiInternetErrorModal {
            anchors.centerIn: parent
            onClosed: Qt.callLater(() => modalMultiInternet.active = false)
        }
    }
}

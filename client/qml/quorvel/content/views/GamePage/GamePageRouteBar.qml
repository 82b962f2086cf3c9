import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The second line of the game page's header: the route target with its tag and availability,
// which opens the region selection, then the launcher redirection, the re-optimisation and the
// advanced settings with their pop-up. Nothing here switches routing on or off.
RowLayout {
    id: secondLineHeader

    required property Item page
    readonly property real ratio: main.resizeAspectRatio
    readonly property alias advancedSettings: popupAdvConfigs
    readonly property bool tagShown: !main.isTutorialRunning && page.diagramVisible
                                     && (GamePageController.automaticFs || GamePageController.communityServerId > 0)

    function openRegionSelection() {
        pagesLoader.navigate("views/GamePage/RegionSelection.qml", "RegionSelection", {
                                 "appId": page.appId,
                                 "gameName": page.gameName,
                                 "category": page.category
                             })
    }

    spacing: 16
    Layout.fillWidth: true
    Layout.preferredHeight: 44

    Button {
        id: routeSelection
        objectName: "step3"
        hoverEnabled: true
        Layout.preferredHeight: 44
        Layout.preferredWidth: routeSelectionIcon.width + routesConfigLabelText.width
                               + (automaticRectangleLabel.visible ? automaticRectangleLabel.width : 0)
                               + (serverUnavailableImage.visible ? serverUnavailableImage.width : 0) + 48
        Layout.alignment: Qt.AlignVCenter
        padding: 0

        contentItem: Item {}
        background: Rectangle {
            radius: 4
            color: routeSelection.hovered ? "#212630" : "#191D24"

            RowLayout {
                id: routeSelectionContent
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 8

                Text {
                    id: routeSelectionIcon
                    objectName: "routeSelectionIcon"
                    text: Icons.glyph("globe")
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    id: routesConfigLabelText
                    objectName: "routesConfigLabelText"

                    // The other right-hand items, hidden ones included: in the compact window a
                    // wide bar leaves the route label little room.
                    readonly property var secondLineElemSum: redirectLoginText.width + optimizeroutesButton.width
                                                             + advancedConfigurationsButton.width
                    readonly property real widthLimit: secondLineHeader.ratio < 1 && secondLineElemSum > 530
                                                       ? (automaticRectangleLabel.visible ? 77 : 150)
                                                       : Number.POSITIVE_INFINITY

                    text: secondLineHeader.page.routeText
                    elide: Text.ElideRight
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: 14
                    color: "#EBECED"
                    Layout.alignment: Qt.AlignVCenter
                    Layout.maximumWidth: widthLimit
                }

                Rectangle {
                    id: automaticRectangleLabel
                    objectName: "automaticRectangleLabel"
                    visible: secondLineHeader.tagShown
                    color: "#0B0C0F"
                    radius: 5
                    Layout.preferredHeight: 26
                    Layout.preferredWidth: visible ? automaticLabel.implicitWidth + 12 : 0
                    Layout.alignment: Qt.AlignVCenter

                    Label {
                        id: automaticLabel
                        objectName: "automaticLabel"
                        anchors.centerIn: parent
                        text: GamePageController.communityServerId > 0 ? qsTr("Community") : qsTr("Automatic")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.bold: true
                        font.pixelSize: 12
                    }
                }

                Image {
                    id: serverUnavailableImage
                    objectName: "serverUnavailableImage"
                    source: "qrc:/qt/qml/quorvel/content/assets/images/serverUnavailableIcon.svg"
                    visible: GamePageController.serverUnavailable
                    sourceSize: Qt.size(20, 20)
                    Layout.preferredWidth: GamePageController.serverUnavailable ? 20 : 0
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }

        HoverHandler {
            id: routeSelectionHoverHandler
            cursorShape: Qt.PointingHandCursor
        }

        QuorvelToolTip {
            objectName: "routeToolTip"
            visible: routeSelectionHoverHandler.hovered
                     && (routesConfigLabelText.truncated || GamePageController.serverUnavailable)
            title: GamePageController.serverUnavailable ? qsTr("Choose another server") : routesConfigLabelText.text
        }

        onClicked: secondLineHeader.openRegionSelection()
    }

    Item {
        Layout.fillWidth: true
    }

    ToggleSwitch {
        id: toggleButton
        objectName: "toggleButton"
        visible: GamePageController.proxifyLauncherAvailable
        Layout.preferredWidth: 40
        Layout.preferredHeight: 20
        Layout.rightMargin: -6
        Layout.alignment: Qt.AlignVCenter
        isChecked: GamePageController.proxifyLauncher
        // The controller's value is what shows; every change, the user's or the binding's, is
        // written back, and the controller ignores a value it already holds.
        disableAutoToggle: true
        onCheckedChanged: GamePageController.proxifyLauncher = checked
    }

    Text {
        id: redirectLoginText
        objectName: "redirectLoginText"
        visible: GamePageController.proxifyLauncherAvailable
        text: qsTr("Redirect login")
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: 14
        font.bold: true
        Layout.alignment: Qt.AlignVCenter
    }

    MenuSeparatorCustom {
        objectName: "redirectLoginSeparator"
        visible: GamePageController.proxifyLauncherAvailable
        Layout.preferredWidth: 1
        Layout.preferredHeight: 20
        Layout.alignment: Qt.AlignVCenter
    }

    Button {
        id: optimizeroutesButton
        objectName: "step6"
        enabled: secondLineHeader.page.diagramVisible && !GamePageController.serverUnavailable
        opacity: enabled ? 1 : 0.5
        Layout.preferredWidth: optimizeContent.implicitWidth + 28
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignVCenter
        padding: 0

        contentItem: Item {}
        background: Rectangle {
            objectName: "optimizeBackground"
            radius: 4
            border.width: 1
            border.color: "#313741"
            color: optimizeroutesButton.enabled && optimizeroutesButton.hovered ? "#313741" : "transparent"

            Behavior on color {
                ColorAnimation {
                    duration: 100
                }
            }

            Row {
                id: optimizeContent
                anchors.centerIn: parent
                spacing: 8

                Image {
                    id: toolButtonOptimize
                    objectName: "toolButtonOptimize"
                    source: "qrc:/qt/qml/quorvel/content/assets/images/icons/arrows-rotate-gear.svg"
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: optimizeroutesButton.enabled ? 1 : 0.4
                }
                Text {
                    objectName: "optimizeText"
                    text: qsTr("Re-optimize")
                    color: optimizeroutesButton.enabled ? "#EBECED" : "#313741"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.bold: true
                    font.weight: 600
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        onClicked: dialogOptimize.open()
    }

    Rectangle {
        id: advancedConfigurationsButton
        objectName: "step5"
        radius: 4
        border.width: 1
        border.color: "#313741"
        color: mouseAreaAdvConfig.containsMouse ? "#242933" : "transparent"
        implicitWidth: rowAdvancedCongigurations.implicitWidth + 28
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignRight | Qt.AlignTop

        Behavior on color {
            ColorAnimation {
                duration: 100
            }
        }

        MouseArea {
            id: mouseAreaAdvConfig
            objectName: "mouseAreaAdvConfig"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (!main.isTutorialRunning)
                    popupAdvConfigs.openClosePopUp()
            }
        }

        Row {
            id: rowAdvancedCongigurations
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 16

            Text {
                id: advConfigToolButtonSettings
                text: Icons.glyph("gears")
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: labelTextAdvConfig
                objectName: "labelTextAdvConfig"
                text: qsTr("Advanced settings")
                color: "#EBECED"
                font.family: main.textFont
                font.bold: true
                font.pixelSize: 14
                font.weight: 500
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    ModalComponent {
        id: dialogOptimize
        objectName: "dialogOptimize"
        width: 500
        headerText: qsTr("Re-optimize all routes")
        bodyText: qsTr("Do you really want to optimize all routes again? This action may take a few seconds.")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, re-optimize")
        // Takes the keyboard on opening, so that Escape reaches it.
        focus: true

        onOpenedChanged: {
            main.overlay = opened
            if (!main.blur)
                main.isToastAutoHideVisible = false
        }
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            secondLineHeader.page.isOptimizeRoutesNetworkMap = true
            GamePageController.optimizeRoutes()
            close()
        }
    }

    AdvancedConfigurationPopUp {
        id: popupAdvConfigs
        objectName: "popupAdvConfigs"
        x: advancedConfigurationsButton.x + advancedConfigurationsButton.width - width
        y: advancedConfigurationsButton.y + advancedConfigurationsButton.height + 5 * secondLineHeader.ratio

        // The press outside that closed the pop-up may be the one on its button: its click must
        // not open the pop-up again.
        onClosed: {
            mouseAreaAdvConfig.enabled = false
            resetPreventionTimer.start()
        }

        Timer {
            id: resetPreventionTimer
            objectName: "resetPreventionTimer"
            interval: 50
            repeat: false
            onTriggered: {
                mouseAreaAdvConfig.enabled = true
                stop()
            }
        }
    }
}

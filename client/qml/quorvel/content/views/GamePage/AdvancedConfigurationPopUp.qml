import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The game page's per-app route options. Every control writes its controller property the moment
// it changes, and the controller applies it at once: closing only hides the pop-up. Options the
// app does not offer are hidden, so the pop-up is as tall as what it shows.
Popup {
    id: popup

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool areRoutesForTcpConfigurable: GamePageController.supportsTcp
                                                        && GamePageController.routesConfigurable
    readonly property bool areRoutesForUdpConfigurable: GamePageController.supportsUdp
                                                        && GamePageController.routesConfigurable
    readonly property bool singleUdpRoute: GamePageController.numUdpRoutesForUdp
                                           + GamePageController.numTcpRoutesForUdp === 1
    readonly property bool singleTcpRoute: GamePageController.numUdpRoutesForTcp
                                           + GamePageController.numTcpRoutesForTcp === 1
    // The two counts of one connection kind never add up to more than this.
    readonly property int maxRoutesPerConnection: 4

    function openClosePopUp() {
        if (opened)
            close()
        else
            open()
    }

    // Shows the controller's counts again after its reset; the steppers kept their own since the
    // user's first step.
    function resetComboBoxValues() {
        udpRoutesForUdp.countRoutes = GamePageController.numUdpRoutesForUdp
        udpRoutesForTcp.countRoutes = GamePageController.numUdpRoutesForTcp
        tcpRoutesForUdp.countRoutes = GamePageController.numTcpRoutesForUdp
        tcpRoutesForTcp.countRoutes = GamePageController.numTcpRoutesForTcp
    }

    // A raised count lowers its partner first, so that the controller only ever sees pairs it
    // accepts; the partner's own handler writes the lowered count before this one's is written.
    function countChanged(stepper, partner, write) {
        const count = stepper.countRoutes
        if (count + partner.countRoutes > maxRoutesPerConnection)
            partner.countRoutes = maxRoutesPerConnection - count
        write(count)
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    modal: false
    focus: true
    width: 360 * ratio
    height: contentLayout.height + 30 * ratio
    // Where it would run past the window's bottom, it moves up instead, over its button if need be.
    bottomMargin: 8

    background: Rectangle {
        color: "#191D24"
        radius: 6
    }

    ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: popup.availableWidth
        anchors.top: parent.top
        spacing: 5 * popup.ratio

        OptionRow {
            title: qsTr("Use local routes first")
            description: qsTr("Quorvel will give preference to routes from your location")
            key: "preferLocalRoutes"
        }
        OptionRow {
            title: qsTr("Prefer IPv6 routes")
            description: qsTr("Quorvel will give preference to IPv6 routes")
            key: "preferIPv6Routes"
            visibleKey: "ipv6RoutesAvailable"
        }

        RowLayout {
            id: cdnRow
            objectName: "cdnRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 40 * popup.ratio
            spacing: 10
            visible: GamePageController.downloadFromQuorvelCDNisAvailable

            ToggleSwitch {
                id: toggleCheckBoxDNS
                objectName: "toggleCheckBoxDNS"
                Layout.alignment: Qt.AlignTop
                isChecked: GamePageController.downloadFromQuorvelCDN
                disableAutoToggle: true
                onCheckedChanged: GamePageController.downloadFromQuorvelCDN = checked
            }

            ColumnLayout {
                spacing: 5 * popup.ratio
                Layout.fillHeight: true
                Layout.preferredWidth: contentLayout.width - toggleCheckBoxDNS.width - 20 * popup.ratio

                Label {
                    id: titleDNS
                    objectName: "titleDNS"
                    text: qsTr("Download from Quorvel CDN")
                    color: "#FFFFFF"
                    font.family: main.textFont
                    font.pixelSize: Math.max(14 * popup.ratio, 12)
                    font.weight: 600
                }
                Label {
                    text: qsTr("Download from Quorvel CDN")
                    color: "#555C68"
                    font.family: main.textFont
                    font.pixelSize: Math.max(14 * popup.ratio, 12)
                }
            }
        }

        RowLayout {
            id: specificServerRow
            objectName: "specificServerRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 40 * popup.ratio
            spacing: 5 * popup.ratio
            visible: GamePageController.gameServers.length > 0

            ToggleSwitch {
                id: specificServerToggle
                objectName: "specificServerToggle"
                Layout.alignment: Qt.AlignVCenter
                isChecked: GamePageController.useSpecificGameServer
                disableAutoToggle: true
                onCheckedChanged: GamePageController.useSpecificGameServer = checked
            }

            OptionText {
                id: specificServerTitleOpt
                objectName: "specificServerTitleOpt"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Use specific game server")
                color: "#FFFFFF"
                font.weight: 600 * popup.ratio
            }
        }

        ComboBoxComponent {
            id: comboboxSpecificServer
            objectName: "comboboxSpecificServer"
            visible: specificServerRow.visible
            enabled: specificServerToggle.checked
            checkedColor: "#111317"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            model: GamePageController.gameServers
            currentIndex: GamePageController.selectedGameServerIndex
            onCurrentIndexChanged: GamePageController.selectedGameServerIndex = currentIndex
        }

        Label {
            objectName: "udpRoutesHeading"
            visible: popup.areRoutesForUdpConfigurable
            text: qsTr("Parallel routes")
            Layout.fillWidth: true
            Layout.leftMargin: 7 * popup.ratio
            Layout.topMargin: 8 * popup.ratio
            Layout.bottomMargin: 8 * popup.ratio
            color: "#ffffff"
            font.family: main.textFont
            font.styleName: "normal"
            font.pixelSize: Math.max(14 * popup.ratio, 12)
        }

        RowLayout {
            id: comboboxesUDP
            objectName: "comboboxesUDP"
            visible: popup.areRoutesForUdpConfigurable
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 7 * popup.ratio
            spacing: 10

            ComboboxRoutes {
                id: tcpRoutesForUdp
                objectName: "tcpRoutesForUdp"
                isTCP: true
                routeTypeName: qsTr("TCP Routes")
                countRoutes: GamePageController.numTcpRoutesForUdp
                minRoutes: GamePageController.minTcpRoutesForUdp
                maxRoutes: GamePageController.maxTcpRoutesForUdp
                borderColor: popup.singleUdpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popup.countChanged(tcpRoutesForUdp, udpRoutesForUdp,
                                                         count => GamePageController.numTcpRoutesForUdp = count)
            }
            ComboboxRoutes {
                id: udpRoutesForUdp
                objectName: "udpRoutesForUdp"
                isTCP: false
                routeTypeName: qsTr("UDP Routes")
                countRoutes: GamePageController.numUdpRoutesForUdp
                minRoutes: GamePageController.minUdpRoutesForUdp
                maxRoutes: GamePageController.maxUdpRoutesForUdp
                borderColor: popup.singleUdpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popup.countChanged(udpRoutesForUdp, tcpRoutesForUdp,
                                                         count => GamePageController.numUdpRoutesForUdp = count)
            }
        }

        WarningRoute {
            id: rectangleWarningOneUDPRoute
            objectName: "rectangleWarningOneUDPRoute"
            visible: comboboxesUDP.visible && popup.singleUdpRoute
            Layout.preferredWidth: comboboxesUDP.width
            Layout.leftMargin: 7
        }

        Label {
            objectName: "tcpRoutesHeading"
            visible: popup.areRoutesForTcpConfigurable
            text: qsTr("Parallel routes")
            Layout.fillWidth: true
            Layout.leftMargin: 20 * popup.ratio
            Layout.topMargin: 20 * popup.ratio
            color: "#ffffff"
            font.family: main.textFont
            font.styleName: "normal"
            font.pixelSize: 14
        }

        RowLayout {
            id: comboboxesTCP
            objectName: "comboboxesTCP"
            visible: popup.areRoutesForTcpConfigurable
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10 * popup.ratio
            spacing: 10

            ComboboxRoutes {
                id: tcpRoutesForTcp
                objectName: "tcpRoutesForTcp"
                isTCP: true
                routeTypeName: qsTr("TCP Routes")
                countRoutes: GamePageController.numTcpRoutesForTcp
                minRoutes: GamePageController.minTcpRoutesForTcp
                maxRoutes: GamePageController.maxTcpRoutesForTcp
                borderColor: popup.singleTcpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popup.countChanged(tcpRoutesForTcp, udpRoutesForTcp,
                                                         count => GamePageController.numTcpRoutesForTcp = count)
            }
            ComboboxRoutes {
                id: udpRoutesForTcp
                objectName: "udpRoutesForTcp"
                isTCP: false
                routeTypeName: qsTr("UDP Routes")
                countRoutes: GamePageController.numUdpRoutesForTcp
                minRoutes: GamePageController.minUdpRoutesForTcp
                maxRoutes: GamePageController.maxUdpRoutesForTcp
                borderColor: popup.singleTcpRoute ? "#946B18" : "transparent"
                onCountRoutesChanged: popup.countChanged(udpRoutesForTcp, tcpRoutesForTcp,
                                                         count => GamePageController.numUdpRoutesForTcp = count)
            }
        }

        WarningRoute {
            id: rectangleWarningOneTCPRoute
            objectName: "rectangleWarningOneTCPRoute"
            visible: comboboxesTCP.visible && popup.singleTcpRoute
            Layout.fillWidth: true
        }
    }

    // An on/off option of the controller, named by its property: a switch beside a title and a
    // description. Shown always, or while the controller property named by `visibleKey` is true.
    component OptionRow: Row {
        id: sectionRow

        required property string title
        required property string description
        required property string key
        property string visibleKey: ""

        objectName: "sectionRow_" + key
        Layout.fillWidth: true
        // A description longer than the line grows the row.
        Layout.preferredHeight: Math.max(45 * main.resizeAspectRatio, sectionText.implicitHeight)
        spacing: 5 * main.resizeAspectRatio
        visible: visibleKey === "" || GamePageController[visibleKey] === true

        ToggleSwitch {
            id: sectionCheckBox
            objectName: "sectionCheckBox_" + sectionRow.key
            anchors.top: parent.top
            isChecked: GamePageController[sectionRow.key]
            // The controller's answer is what shows: a refused write springs back.
            disableAutoToggle: true
            onCheckedChanged: GamePageController[sectionRow.key] = checked
        }

        Column {
            id: sectionText
            spacing: 0
            width: sectionRow.width - sectionCheckBox.width - 5 * main.resizeAspectRatio

            OptionText {
                objectName: "titleOpt_" + sectionRow.key
                width: sectionText.width
                text: sectionRow.title
                color: "#FFFFFF"
                font.weight: 600 * main.resizeAspectRatio
            }
            // Whole, on as many lines as it needs: it says what the switch does.
            OptionText {
                objectName: "auxOpt_" + sectionRow.key
                width: sectionText.width
                text: sectionRow.description
                color: "#555C68"
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
            }
        }
    }

    // One line of an option: elided at the right, with the whole text in a tool tip on hover.
    component OptionText: Text {
        id: optionText

        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        font.family: main.textFont
        font.pixelSize: Math.max(16 * main.resizeAspectRatio, 12)

        MouseArea {
            id: optionTextArea
            objectName: "hoverArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
        }

        QuorvelToolTip {
            objectName: "optionToolTip"
            title: optionText.text
            visible: optionTextArea.containsMouse
        }
    }
}

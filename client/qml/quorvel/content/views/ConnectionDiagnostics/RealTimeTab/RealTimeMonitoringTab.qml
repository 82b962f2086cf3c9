import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtCharts
import quorvel

// The network analyzer's real-time monitoring: a switch that starts and stops the monitor, the
// live chart of the monitored entries with its metric and time-window selectors, one statistics
// card per entry and the form for a host of the user's own. The entries are the page's array
// `serverData`, edited here in place; whether monitoring runs belongs to `DiagnosticsController`.
ColumnLayout {
    id: realTimeMonitoringTab
    objectName: "realTimeTabItem"

    readonly property real ratio: main.resizeAspectRatio

    function selectedName() {
        return serverData[serversButtonGroup.checkedIndex].serverName
    }

    // The chart card: header row, then the chart and its legend while monitoring runs.
    Rectangle {
        objectName: "chartCard"
        color: "#111317"
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: (serverMonitoringSwitch.checked ? 285 : 92) * realTimeMonitoringTab.ratio

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0

            RowLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.minimumHeight: 44 * realTimeMonitoringTab.ratio
                Layout.maximumHeight: 44 * realTimeMonitoringTab.ratio

                Text {
                    id: serverMonitoringText
                    text: qsTr("Server Monitoring")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 18 * realTimeMonitoringTab.ratio
                    font.weight: 600
                    Layout.rightMargin: 16 * realTimeMonitoringTab.ratio
                }
                ToggleSwitch {
                    id: serverMonitoringSwitch
                    objectName: "serverMonitoringSwitch"
                    checked: DiagnosticsController.enabled
                    Layout.preferredHeight: 20 * realTimeMonitoringTab.ratio
                    Layout.minimumWidth: 36 * realTimeMonitoringTab.ratio
                    onChange: {
                        DiagnosticsController.enabled = checked
                        if (!checked) {
                            metricsComboBox.currentIndex = 0
                            rttChart.showHideSeries("")
                        } else {
                            rttChart.showHideSeries(realTimeMonitoringTab.selectedName(), "all")
                        }
                        AppController.track("na_real_time_server_monitor_toggle", {
                                                "enabled": checked
                                            })
                        // The flip ended the binding; the controller stays what the switch shows.
                        checked = Qt.binding(() => DiagnosticsController.enabled)
                    }
                }
                Item {
                    Layout.preferredWidth: 8 * realTimeMonitoringTab.ratio
                    Layout.fillHeight: true
                }
                Text {
                    id: serverMonitoringInfo
                    objectName: "serverMonitoringInfo"
                    text: Icons.glyph("question")
                    font.family: main.fontAwesome
                    font.pixelSize: 18 * realTimeMonitoringTab.ratio
                    color: serverMonitoringInfoToolTipHover.hovered ? "#EBECED" : "#313741"

                    HoverHandler {
                        id: serverMonitoringInfoToolTipHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvelToolTip {
                        objectName: "serverMonitoringToolTip"
                        visible: serverMonitoringInfoToolTipHover.hovered
                        title: qsTr("Follow the ping variation of your connection in real time.")
                    }
                }
                Text {
                    id: ipAddressText
                    text: qsTr("IP address ")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14 * realTimeMonitoringTab.ratio
                    font.weight: 500
                    Layout.leftMargin: 32 * realTimeMonitoringTab.ratio
                    Layout.alignment: Qt.AlignCenter
                }
                Text {
                    id: ipAddressValue
                    objectName: "ipAddressValue"
                    text: ProfileController.ipAddress
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14 * realTimeMonitoringTab.ratio
                    font.weight: 500
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    Layout.fillWidth: true
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                Button {
                    id: viewLogsButton
                    objectName: "viewLogsButton"
                    enabled: serverMonitoringSwitch.checked
                    contentItem: null
                    Layout.rightMargin: 16 * realTimeMonitoringTab.ratio
                    Layout.fillHeight: true
                    Layout.preferredWidth: viewLogsButtonText.contentWidth + 28 * realTimeMonitoringTab.ratio
                    onClicked: {
                        AppController.track("na_real_time_logs")
                        main.overlay = true
                        logsPopup.active = true
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    background: Rectangle {
                        color: "transparent"
                        border.color: "#313741"
                        radius: 8
                        opacity: viewLogsButton.enabled && viewLogsButton.pressed ? 0.6 : 1

                        Rectangle {
                            objectName: "viewLogsHoverLayer"
                            anchors.fill: parent
                            z: parent.z - 1
                            color: "#242933"
                            border.color: "#313741"
                            radius: 8
                            opacity: viewLogsButton.enabled && viewLogsButton.hovered ? 1 : 0

                            Behavior on opacity {
                                NumberAnimation {
                                    duration: 200
                                }
                            }
                        }
                        Text {
                            id: viewLogsButtonText
                            objectName: "viewLogsButtonText"
                            anchors.centerIn: parent
                            text: qsTr("View logs")
                            color: viewLogsButton.enabled ? "#EBECED" : "#313741"
                            font.family: main.textFont
                            font.pixelSize: 16 * realTimeMonitoringTab.ratio
                            font.weight: 700
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                Rectangle {
                    id: separator
                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22 * realTimeMonitoringTab.ratio
                    Layout.rightMargin: 16 * realTimeMonitoringTab.ratio
                }
                CustomComboboxChart {
                    id: metricsComboBox
                    objectName: "metricsComboBox"
                    enabled: serverMonitoringSwitch.checked
                    model: [{
                            "label": qsTr("All metrics"),
                            "value": "all"
                        }, {
                            "label": qsTr("Jitter"),
                            "value": "jitter"
                        }, {
                            "label": qsTr("Latency"),
                            "value": "latency"
                        }, {
                            "label": qsTr("Packet loss"),
                            "value": "packetLoss"
                        }]
                    Layout.fillHeight: true
                    Layout.preferredWidth: comboBoxWidth
                    onActivated: {
                        rttChart.showHideSeries(realTimeMonitoringTab.selectedName(), currentValue)
                        AppController.track("na_real_time_select_metrics", {
                                                "metric": currentValue
                                            })
                    }
                }
                CustomComboboxChart {
                    id: timeframeComboBox
                    objectName: "timeframeComboBox"
                    enabled: serverMonitoringSwitch.checked
                    model: [{
                            "label": qsTr("1 min"),
                            "value": 1
                        }, {
                            "label": qsTr("5 min"),
                            "value": 5
                        }, {
                            "label": qsTr("15 min"),
                            "value": 15
                        }, {
                            "label": qsTr("30 min"),
                            "value": 30
                        }]
                    Layout.leftMargin: 16 * realTimeMonitoringTab.ratio
                    Layout.fillHeight: true
                    Layout.preferredWidth: comboBoxWidth
                    onCurrentValueChanged: {
                        if (currentValue !== undefined)
                            rttChart.setTimeframe(currentValue)
                    }
                }
            }

            RttChart {
                id: rttChart
                objectName: "rttChart"
                visible: serverMonitoringSwitch.checked
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: -10
            }

            RowLayout {
                id: chartCaption
                objectName: "chartCaption"
                visible: serverMonitoringSwitch.checked
                spacing: 0
                Layout.fillWidth: true
                Layout.minimumHeight: 28 * realTimeMonitoringTab.ratio
                Layout.maximumHeight: 28 * realTimeMonitoringTab.ratio

                Image {
                    id: jitterIcon
                    source: "qrc:/qt/qml/quorvel/content/assets/images/icons/chart-jitter.svg"
                    Layout.preferredWidth: 12
                    Layout.leftMargin: 28 * realTimeMonitoringTab.ratio
                    Layout.alignment: Qt.AlignVCenter
                }
                LegendText {
                    id: jitterText
                    text: qsTr("Jitter")
                }
                Image {
                    id: latencyIcon
                    source: "qrc:/qt/qml/quorvel/content/assets/images/icons/chart-latency.svg"
                    Layout.preferredWidth: 12
                    Layout.leftMargin: 12 * realTimeMonitoringTab.ratio
                    Layout.alignment: Qt.AlignVCenter
                }
                LegendText {
                    id: latencyText
                    text: qsTr("Latency")
                }
                Image {
                    id: packetLossIcon
                    source: "qrc:/qt/qml/quorvel/content/assets/images/icons/chart-packetloss.svg"
                    Layout.preferredWidth: 12
                    Layout.leftMargin: 12 * realTimeMonitoringTab.ratio
                    Layout.alignment: Qt.AlignVCenter
                }
                LegendText {
                    id: packetLossText
                    text: qsTr("Packet loss")
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonGroup {
                    id: serversButtonGroup

                    property int checkedIndex: 0

                    exclusive: true
                }
                Repeater {
                    id: serversButtonRepeater
                    objectName: "serversButtonRepeater"
                    model: serverData

                    ButtonSelectServer {
                        id: seriesButton

                        required property var modelData
                        required property int index

                        objectName: "seriesButton" + index
                        serverName: modelData.serverName
                        indicatorColor: modelData.color
                        checked: index === serversButtonGroup.checkedIndex
                        visible: modelData.visible
                        ButtonGroup.group: serversButtonGroup
                        Layout.fillHeight: true
                        Layout.preferredWidth: buttonWidth
                        Layout.minimumWidth: buttonWidth
                        Layout.maximumWidth: 250 * realTimeMonitoringTab.ratio
                        Layout.alignment: Qt.AlignCenter

                        Component.onCompleted: {
                            if (checked)
                                rttChart.showHideSeries(serverName)
                        }
                        onClicked: {
                            AppController.track("na_real_time_server_selection", {
                                                    "server": serverName
                                                })
                            serversButtonGroup.checkedIndex = index
                            if (checked)
                                rttChart.showHideSeries(serverName)
                        }

                        QuorvelToolTip {
                            title: seriesButton.serverName
                            visible: seriesButton.hovered && seriesButton.width === 250 * realTimeMonitoringTab.ratio
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                Text {
                    text: qsTr("ms | seconds")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14 * realTimeMonitoringTab.ratio
                    font.weight: 400
                    horizontalAlignment: Text.AlignRight
                    Layout.alignment: Qt.AlignCenter
                    Layout.preferredWidth: jitterIcon.width + jitterText.width + latencyIcon.width + latencyText.width
                                           + packetLossIcon.width + packetLossText.width + 30 * realTimeMonitoringTab.ratio
                }
            }
        }
    }

    // While monitoring is off, in place of the chart: an invitation to switch it on.
    Rectangle {
        objectName: "emptyStateCard"
        color: "#111317"
        radius: 8
        visible: !serverMonitoringSwitch.checked
        Layout.fillWidth: true
        Layout.preferredHeight: realTimeMonitoringTab.ratio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStateRealTime
            objectName: "emptyStateRealTime"
            anchors.centerIn: parent
            iconSource: "signalStreamSlash"
            isCustomFont: true
            noResultText: qsTr("Monitoring disabled")
            textNotFound: qsTr("Measure your connection without Quorvel. Data will appear.")
            auxTextNotFound: qsTr("View servers ping tracking? <a href=\"#\"> Enable</a>")
            onLinkActivatedAction: {
                serverMonitoringSwitch.checked = true
                DiagnosticsController.enabled = serverMonitoringSwitch.checked
                rttChart.showHideSeries(realTimeMonitoringTab.selectedName(), "all")
                AppController.track("na_real_time_server_monitor_toggle", {
                                        "enabled": true
                                    })
                serverMonitoringSwitch.checked = Qt.binding(() => DiagnosticsController.enabled)
            }
        }
    }

    ServerCardsRow {
        id: serversCardLayout
    }

    component LegendText: Text {
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: 14 * realTimeMonitoringTab.ratio
        verticalAlignment: Text.AlignVCenter
        Layout.fillHeight: true
        Layout.leftMargin: 5 * realTimeMonitoringTab.ratio
        Layout.alignment: Qt.AlignVCenter
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import quorvel

// The live statistics of one monitored entry (`serverData[itemIndex]`): ping, packet loss, jitter
// and spikes, read from the monitor the controller keeps for the entry's host. The card registers
// that host and draws the entry's four series on the tab's chart for as long as it lives. The
// cloud card also picks the region; the user's own host's card waits for the host's first answer
// and goes away again when the host turns out unreachable.
Rectangle {
    id: root

    readonly property real ratio: main.resizeAspectRatio
    required property int itemIndex
    readonly property var entry: serverData[itemIndex]
    property string serverName: entry ? entry.serverName : ""
    property var serverColor: entry ? entry.color : "#CEF953"
    property string pingMethod: entry ? entry.pingMethod : ""
    property var measuredData: zeroRecord()
    // Whether the host has answered a probe, and whether any probe has come back or been lost,
    // since its monitoring started: before the first outcome there is nothing to show, and
    // before the first answer no latency, which a 0 would misstate.
    property bool answered: false
    property bool probed: false
    property var series: []
    // The monitor of the entry's host; owned by the controller, which outlives the card.
    property var diagnosticServer: null
    // The handlers of the monitor's signals; dropped once the host proved unreachable.
    property var statisticsHandler: null
    property var unreachableHandler: null

    readonly property bool isCloud: itemIndex === awsServerIndex
    readonly property bool isCustom: itemIndex === customServerIndex

    color: "#111317"
    radius: 8 * ratio

    function zeroRecord() {
        return {
            "avgPing": 0,
            "lowestPing": 0,
            "highestPing": 0,
            "packetLossPerc": 0,
            "minJitter": 0,
            "avgJitter": 0,
            "maxJitter": 0,
            "spikes": 0
        }
    }

    function showSeries(currentIndex) {
        const entry = serverData[currentIndex]
        const host = currentIndex === awsServerIndex ? DiagnosticsController.awsEndpoint : entry.server
        const server = DiagnosticsController.addServer(host, entry.pingMethod, currentIndex >= customServerIndex)
        diagnosticServer = server
        const name = entry.serverName
        const colour = entry.color

        const area = rttChart.createSeries(ChartView.SeriesTypeArea, name, server)
        series.push(area)
        area.borderWidth = 2
        area.color = colour
        area.borderColor = colour
        area.opacity = 0.1
        area.metric = "latency"

        const line = rttChart.createSeries(ChartView.SeriesTypeLine, name, server)
        series.push(line)
        line.color = colour
        line.width = 1
        line.metric = "latency"

        const jitter = rttChart.createSeries(ChartView.SeriesTypeScatter, name, server.jitterSource)
        series.push(jitter)
        jitter.color = colour
        jitter.borderColor = colour
        jitter.markerShape = ScatterSeries.MarkerShapeCircle
        jitter.markerSize = 1
        jitter.metric = "jitter"

        const loss = rttChart.createSeries(ChartView.SeriesTypeScatter, name, server.packetLossSource)
        series.push(loss)
        loss.markerShape = ScatterSeries.MarkerShapeRectangle
        loss.color = colour
        loss.borderWidth = 0
        loss.borderColor = colour
        loss.opacity = 1
        loss.markerSize = 15
        loss.metric = "packetLoss"

        statisticsHandler = rttMeasured => {
            if (serverData)
                updateServerCardStats(server, rttMeasured)
        }
        unreachableHandler = () => {
            main.showToast(qsTr("Something went wrong!"), "error", 7, true, "",
                           qsTr("Unable to add this server. Please try again or contact support."))
            loadingLogoContainer.visible = false
            serverCardContainer.visible = false
            statisticsHandler = null
            unreachableHandler = null
            // Before the removal, which unloads this card.
            addServerRectangle.visible = true
            serversCardLayout.removeCustomServer()
        }
        // Looked up as each signal comes, so a dropped handler ends the card's reactions.
        server.rttMeasured.connect(root.onServerAnswered)
        server.packetLossPercChanged.connect(root.onServerLossChanged)
        if (itemIndex === customServerIndex)
            server.unreacheable.connect(root.onServerUnreachable)
        answered = server.maxPing > 0 || server.lastPing > 0
        probed = answered || server.packetLossPerc > 0
        statisticsHandler(false)
    }

    function onServerAnswered() {
        answered = true
        probed = true
        if (statisticsHandler)
            statisticsHandler(true)
    }
    function onServerLossChanged() {
        if (diagnosticServer && diagnosticServer.packetLossPerc > 0)
            probed = true
        if (statisticsHandler)
            statisticsHandler(false)
    }
    // A latency figure, or a dash while the host has not answered yet.
    function latencyText(value) {
        return answered ? qsTr("%1 ms").arg(value) : qsTr("–")
    }
    function onServerUnreachable() {
        if (unreachableHandler)
            unreachableHandler()
    }

    function updateServerCardStats(server, rttMeasured) {
        measuredData = {
            "avgPing": server.avgPing,
            "lowestPing": server.minPing,
            "highestPing": server.maxPing,
            "packetLossPerc": server.packetLossPerc,
            "minJitter": server.minJitter,
            "avgJitter": server.avgJitter,
            "maxJitter": server.maxJitter,
            "spikes": server.spikes > 0 ? server.spikes : 0
        }
        if (itemIndex !== customServerIndex) {
            serverCardContainer.visible = probed
            loadingLogoContainer.visible = !probed
            return
        }
        const entry = serverData[itemIndex]
        if (rttMeasured) {
            serverCardContainer.visible = true
            loadingLogoContainer.visible = false
            if (entry && !entry.visible) {
                serversButtonGroup.checkedIndex = itemIndex
                rttChart.showHideSeries(entry.serverName)
                entry.visible = true
                serversButtonRepeater.model = serverData
            }
        } else if (entry && !entry.visible) {
            serversButtonGroup.checkedIndex = 0
            rttChart.showHideSeries(serverData[0].serverName)
        }
    }

    // A pick is committed only when the controller moves the cloud monitor to the new endpoint.
    function changeRegion(picker) {
        const previous = picker.model.get(amazonServersCurrentIndex)
        const picked = picker.model.get(picker.currentIndex)
        if (!previous || !picked)
            return
        if (!DiagnosticsController.changeServerHost(previous.AWSEndpoint, picked.AWSEndpoint))
            return
        DiagnosticsController.awsEndpoint = picked.AWSEndpoint
        amazonServersCurrentIndex = picker.currentIndex
        AppController.track("na_real_time_aws_region", {
                                "region": picked.AWSServer
                            })
    }

    Component.onCompleted: showSeries(itemIndex)
    Component.onDestruction: {
        // The monitor lives on; nothing of this card may still react to it.
        if (diagnosticServer) {
            diagnosticServer.rttMeasured.disconnect(root.onServerAnswered)
            diagnosticServer.packetLossPercChanged.disconnect(root.onServerLossChanged)
            if (itemIndex === customServerIndex)
                diagnosticServer.unreacheable.disconnect(root.onServerUnreachable)
        }
        for (const made of series)
            rttChart.removeSeries(made)
    }
    // The row shows while monitoring runs, and the monitors start afresh with it.
    onVisibleChanged: {
        measuredData = zeroRecord()
        answered = false
        probed = false
        if (itemIndex !== customServerIndex) {
            serverCardContainer.visible = false
            loadingLogoContainer.visible = true
        }
    }

    ColumnLayout {
        id: loadingLogoContainer
        objectName: "loadingLogoContainer"
        anchors.centerIn: parent

        Image {
            id: loadingLogo
            source: "qrc:/qt/qml/quorvel/content/assets/images/loading-red-circle.png"
            smooth: true
            transformOrigin: Item.Center
            Layout.preferredWidth: 48 * root.ratio
            Layout.preferredHeight: 48 * root.ratio
            Layout.alignment: Qt.AlignCenter

            RotationAnimation {
                id: rotationAnimation
                target: loadingLogo
                property: "rotation"
                from: 0
                to: 360
                duration: 4500
                loops: Animation.Infinite
                running: Showing.seen(loadingLogoContainer.visible, loadingLogoContainer.Window.visibility)
            }
        }
        Label {
            id: textLoading
            text: qsTr("Loading...")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 14 * root.ratio
            font.weight: 700
            font.bold: true
            Layout.alignment: Qt.AlignCenter
            Layout.topMargin: 15 * root.ratio
        }
    }

    ColumnLayout {
        id: serverCardContainer
        objectName: "serverCardContainer"
        anchors.fill: parent
        anchors.margins: root.ratio < 1 ? 18 : 24
        spacing: 0
        visible: false

        RowLayout {
            spacing: 12 * root.ratio
            Layout.fillWidth: true
            Layout.bottomMargin: root.ratio < 1 ? 2 : 12

            Text {
                id: serverNameLabel
                objectName: "serverNameLabel"
                text: root.serverName
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 16 * root.ratio
                font.weight: 600
                font.bold: true
                elide: Text.ElideRight
                Layout.maximumWidth: 304.5 * root.ratio / 2
                Layout.alignment: Qt.AlignHCenter

                HoverHandler {
                    id: serverNameHoverHandler
                }
                QuorvelToolTip {
                    objectName: "serverNameToolTip"
                    title: root.serverName
                    visible: serverNameHoverHandler.hovered && serverNameLabel.truncated
                }
            }
            Label {
                id: serverProtocol
                objectName: "serverProtocol"

                property var protocolLabels: ({
                        "ICMP": qsTr("ICMP"),
                        "TCP": qsTr("TCP"),
                        "UDP": qsTr("UDP")
                    })

                visible: root.isCustom
                text: protocolLabels[root.pingMethod] || ""
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * root.ratio, 12)
                font.weight: 600
            }
            Rectangle {
                id: serverColorIndicator
                width: 8
                height: 8
                radius: 4
                color: root.serverColor
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                Layout.alignment: Qt.AlignHCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Loader {
                objectName: "regionSelectorLoader"
                active: root.isCloud
                visible: active
                Layout.minimumWidth: 80 * root.ratio
                sourceComponent: ComboBoxAmazonServer {
                    id: amazonServersCombobox
                    objectName: "amazonServersCombobox"
                    onActivated: root.changeRegion(amazonServersCombobox)
                }
            }
            Rectangle {
                id: deleteServerButton
                objectName: "deleteServerButton"
                visible: root.isCustom
                color: "transparent"
                width: deleteServerButtonLabel.width
                height: width
                Layout.preferredWidth: deleteServerButtonLabel.width
                Layout.preferredHeight: deleteServerButtonLabel.width

                Label {
                    id: deleteServerButtonLabel
                    anchors.centerIn: parent
                    text: Icons.glyph("trash")
                    font.family: main.fontAwesome
                    font.pixelSize: 16 * root.ratio
                    color: deleteServerButtonMouseArea.containsMouse ? "#EC4046" : "#878D97"
                }
                MouseArea {
                    id: deleteServerButtonMouseArea
                    objectName: "deleteServerButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: serversCardLayout.removeCustomServer()
                }
            }
        }

        Item {
            Layout.preferredHeight: 16 * root.ratio
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            StatisticsColumn {
                firstHeading: qsTr("Ping")
                rows: [{
                        "display": qsTr("Average"),
                        "dataLabel": "avgPing"
                    }, {
                        "display": qsTr("Lowest"),
                        "dataLabel": "lowestPing"
                    }, {
                        "display": qsTr("Highest"),
                        "dataLabel": "highestPing"
                    }]
                secondHeading: qsTr("Packet Loss")
                lastLabel: qsTr("Rate")
                lastValue: qsTr("%1 %").arg(Number(root.measuredData.packetLossPerc).toFixed(2))
                lastObjectName: "packetLossRate"
            }
            Item {
                Layout.fillHeight: true
                Layout.minimumWidth: 40 * root.ratio
            }
            StatisticsColumn {
                firstHeading: qsTr("Jitter")
                rows: [{
                        "display": qsTr("Average"),
                        "dataLabel": "avgJitter"
                    }, {
                        "display": qsTr("Lowest"),
                        "dataLabel": "minJitter"
                    }, {
                        "display": qsTr("Highest"),
                        "dataLabel": "maxJitter"
                    }]
                secondHeading: qsTr("Spikes")
                lastLabel: qsTr("Count")
                lastValue: String(root.measuredData.spikes)
                lastObjectName: "spikesCount"
            }
        }
    }

    // A column of the statistics: a heading over three "%1 ms" rows of the record, then a second
    // heading over one last row.
    component StatisticsColumn: Column {
        id: column

        property string firstHeading
        property var rows: []
        property string secondHeading
        property string lastLabel
        property string lastValue
        property string lastObjectName

        spacing: 6 * root.ratio
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 104.25 * root.ratio
        // Its rows take its width, so its own width must not come from them.
        Layout.preferredWidth: 1

        Heading {
            text: column.firstHeading
        }
        Spacer {}
        Repeater {
            model: column.rows

            StatisticRow {
                required property var modelData
                objectName: "stat_" + modelData.dataLabel
                label: modelData.display
                value: root.latencyText(root.measuredData[modelData.dataLabel])
            }
        }
        Spacer {}
        Heading {
            text: column.secondHeading
        }
        Spacer {}
        StatisticRow {
            objectName: column.lastObjectName
            label: column.lastLabel
            value: column.lastValue
        }
    }
    component Heading: Text {
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: Math.max(14 * root.ratio, 12)
        font.weight: 600
    }
    component Spacer: Item {
        width: parent ? parent.width : 0
        height: 4 * root.ratio
    }
    component StatisticRow: RowLayout {
        property string label
        property string value
        readonly property alias valueText: valueLabel.text

        width: parent ? parent.width : 0

        Text {
            text: parent.label
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 12 * root.ratio
            font.weight: 400
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Text {
            id: valueLabel
            text: parent.value
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 12 * root.ratio
            font.weight: 400
            horizontalAlignment: Text.AlignRight
            Layout.alignment: Qt.AlignRight
        }
    }
}

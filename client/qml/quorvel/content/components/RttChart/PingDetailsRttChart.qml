import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import RttChartController 1.0
import quorvel

// The latency chart of one game connection: the series its user creates, a caption naming the two
// measures, the Multi Internet status with the choice of the interface whose routes are charted,
// the time-window selector, and a legend below through which the user shows and hides series.
// Reads the connection from `detailsModel` of the view around it; a component that extends this one
// declares the colours of its route series as `chartPalette`.
ColumnLayout {
    id: root

    property bool autoscroll: true
    property var multiInternetInterfacesModel: detailsModel?.routes?.networkInterfaces ?? []

    readonly property real ratio: main.resizeAspectRatio
    readonly property real ratioDiagram: main.resizeAspectRatioDiagram

    spacing: 0

    // Only the actual ping starts shown; the legend marks the same entry checked.
    function createSeries(type, name, rtt_generator) {
        const series = chartView.createSeries(type, name, xAxis, yAxis)
        series.visible = name === qsTr("Actual ping")
        controller.addSeries(series, rtt_generator)
        return series
    }

    // The controller falls back to a one-minute window when it drops its series; the width chosen
    // in the selector stays, so the window keeps what the selector shows.
    function removeAllSeries() {
        const minutes = controller.visibleDatapoints
        controller.removeAllSeries()
        legend.removeAllSeries()
        chartView.removeAllSeries()
        controller.visibleDatapoints = minutes
    }

    function seriesCount() {
        return chartView.count
    }

    RttChartController {
        id: controller
        objectName: "controller"
        // Never while the user drags: the window stays under the hand.
        autoscroll: root.autoscroll && !chartMouseArea.dragging
    }

    ChartView {
        id: chartView
        objectName: "chartView"

        readonly property real numMsecVisible: {
            const span = controller.xAxisMax - controller.xAxisMin
            return isNaN(span) ? 0 : span
        }
        readonly property real msecPerPixel: width > 0 ? numMsecVisible / width : 0

        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.preferredHeight: 200
        backgroundColor: "#111317"
        antialiasing: true
        legend.visible: false

        // Entry i of the legend is series i of the chart.
        onSeriesAdded: series => legend.addSeries(series.name)

        DateTimeAxis {
            id: xAxis
            format: "hh:mm:ss"
            gridVisible: false
            color: "#242933"
            labelsColor: "#878D97"
            labelsFont.family: main.textFont
            min: controller.xAxisMin
            max: controller.xAxisMax
        }

        ValueAxis {
            id: yAxis
            gridVisible: false
            color: "#242933"
            labelsColor: "#878D97"
            labelsFont.family: main.textFont
            min: controller.yAxisMin
            max: controller.yAxisMax
        }

        ChartDragArea {
            id: chartMouseArea
            objectName: "chartMouseArea"
            anchors.fill: parent
            chart: chartView
            controller: controller
        }

        RowLayout {
            id: chartCaption
            objectName: "chartCaption"
            anchors.top: parent.top
            anchors.topMargin: -4
            anchors.left: parent.left
            anchors.leftMargin: 12
            spacing: 0

            Image {
                id: latencyIcon
                Layout.preferredWidth: 12 * root.ratio
                Layout.preferredHeight: 6 * root.ratio
                Layout.leftMargin: 12 * root.ratio
                Layout.alignment: Qt.AlignVCenter
                fillMode: Image.PreserveAspectFit
                source: "qrc:/qt/qml/quorvel/content/assets/images/icons/chart-latency-details.svg"
                sourceSize: Qt.size(24, 12)
            }
            CaptionText {
                id: latencyText
                text: qsTr("Latency (ms)")
            }
            Image {
                id: packetLossIcon
                Layout.preferredWidth: 12 * root.ratio
                Layout.preferredHeight: 16 * root.ratio
                Layout.leftMargin: 12 * root.ratio
                Layout.alignment: Qt.AlignVCenter
                fillMode: Image.PreserveAspectFit
                source: "qrc:/qt/qml/quorvel/content/assets/images/icons/chart-packetloss-details.svg"
                sourceSize: Qt.size(16, 32)
            }
            CaptionText {
                id: packetLossText
                text: qsTr("Packet loss")
            }
        }

        RowLayout {
            id: controlsRow
            objectName: "controlsRow"

            property bool showMultiInternetCombobox: detailsModel?.usesMultiInternet ?? false

            anchors.bottom: parent.top
            anchors.bottomMargin: 24
            anchors.right: parent.right
            anchors.rightMargin: 30
            height: 44
            spacing: 16

            Image {
                id: multiInternetIcon
                objectName: "multiInternetIcon"

                property string multiInternetStatus: main.hasOneInterfaceEnabled ? "inactive" : "active"

                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignVCenter
                visible: controlsRow.showMultiInternetCombobox
                source: "qrc:/qt/qml/quorvel/content/assets/images/icons/solid-globe-circle-"
                        + multiInternetStatus + ".svg"
                sourceSize: Qt.size(32, 32)

                HoverHandler {
                    id: mouseAreaIconLabelDelegateMultiInternet
                    cursorShape: Qt.PointingHandCursor
                }

                QuorvelToolTip {
                    objectName: "multiInternetToolTip"
                    visible: mouseAreaIconLabelDelegateMultiInternet.hovered
                    title: main.hasOneInterfaceEnabled ? qsTr("Multi internet inactive")
                                                       : qsTr("Multi internet enabled")
                    description: main.hasOneInterfaceEnabled
                                 ? qsTr("Needs attention. Only one interface with active service; Multi Internet is currently inactive. You need 2+ interfaces.")
                                 : qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                }
            }

            InterfaceComboBox {
                id: comboBoxNetworkInterface
                objectName: "comboBoxNetworkInterface"
                visible: controlsRow.showMultiInternetCombobox
                model: root.multiInternetInterfacesModel
                usesMultiInternet: detailsModel?.usesMultiInternet ?? false
                ratioDiagram: root.ratioDiagram

                Component.onCompleted: currentIndex = detailsModel?.routes?.networkInterfaceListIndex ?? 0
                onActivated: index => {
                    if (detailsModel?.routes)
                        detailsModel.routes.networkInterfaceListIndex = index
                }
            }

            Rectangle {
                objectName: "separator"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.alignment: Qt.AlignVCenter
                visible: controlsRow.showMultiInternetCombobox
                color: "#242933"
            }

            CustomComboboxPingChart {
                id: customCombobox
                objectName: "customCombobox"
                Layout.preferredHeight: 44
            }
        }
    }

    CustomLegend {
        id: legend
        objectName: "legend"
        Layout.preferredWidth: root.width * 0.8
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignHCenter
        // The actual and the average ping first, then the routes in the palette's order, round
        // again for more routes than colours.
        seriesColors: {
            const palette = root.chartPalette ? Array.from(root.chartPalette) : []
            const colors = ["#22EBA3", "#EBECED"]
            const routes = Math.max(palette.length, legend.seriesCount - colors.length)
            for (let i = 0; palette.length > 0 && i < routes; ++i)
                colors.push(palette[i % palette.length])
            return colors
        }

        onToggled: (seriesIndex, seriesName, checked) => chartView.series(parseInt(seriesIndex)).visible = checked
    }

    component CaptionText: Text {
        Layout.leftMargin: 5 * root.ratio
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignVCenter
        verticalAlignment: Text.AlignVCenter
        color: "#EBECED"
        font.family: main.textFont
        // Never below 12, to stay readable in the small window.
        font.pixelSize: Math.max(14 * root.ratio, 12)
    }
}

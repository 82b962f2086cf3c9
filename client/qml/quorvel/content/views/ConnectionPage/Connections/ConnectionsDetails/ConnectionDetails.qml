import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ConnectionDetailsModel 1.0
import quorvel
import "../../../../Scripts.js" as Scripts

// One connection in detail: three cards of figures that follow the connection every second, and
// a panel that shows either its ping chart or its routes. The panel's pages find the connection
// by the id `detailsModel` of this page.
Quorvel_Page {
    id: connectionPageItem
    objectName: "connectionDetailsPage"

    property int connectionId: 0
    property string gameName: ""
    property string gameIcon: ""
    property bool isPingChartSelected: true

    // A figure of 0 or an empty text is no figure yet.
    function present(value) {
        return typeof value === "string" ? value !== "" : Number(value) !== 0 && value !== undefined
    }
    function milliseconds(value) {
        return present(value) ? qsTr("%1 ms").arg(value) : "-"
    }
    function bytes(total, rate) {
        return present(total) ? Scripts.formatBytesWithSpeed(total, rate, true) : "-"
    }

    title: qsTr("%1 connection details").arg(gameName)
    headerImage: "Connections.png"
    isSubpage: true
    subpageGameIcon: gameIcon
    // The whole content, the hero and title above the column too: measured against the column
    // alone, the chart and its scroll bar lay out of reach below a banner at 1440x810.
    scrollEnabled: flickable.contentHeight > height
    radius: main.radiusWindow
    color: "transparent"

    onBackButtonClicked: pagesLoader.goBack()

    ConnectionDetailsModel {
        id: detailsModel
        connectionId: connectionPageItem.connectionId

        Component.onCompleted: {
            if (LoginController.isDevMode())
                loadMockedData()
        }
    }

    content: ColumnLayout {
        id: columnRoot
        objectName: "columnRoot"

        width: parent ? parent.width : 0
        spacing: 24

        RowLayout {
            id: statsCards
            spacing: 24
            Layout.fillWidth: true
            Layout.preferredHeight: 220

            ConnectionDetailsCard {
                id: firstStatisticsCard
                objectName: "firstStatisticsCard"
                iconText: qsTr("General status")
                icon: "database"
                cardDetails: [{
                        "text": qsTr("Quorvel server"),
                        "auxText": detailsModel.quorvelServer
                    }, {
                        "text": qsTr("Game server"),
                        "auxText": detailsModel.gameServer
                    }, {
                        "text": qsTr("Duration"),
                        "auxText": connectionPageItem.present(detailsModel.duration) ? detailsModel.duration : "-"
                    }, {
                        "text": qsTr("Protocol / Port"),
                        "auxText": connectionPageItem.present(detailsModel.protocol)
                                   && connectionPageItem.present(detailsModel.port)
                                   ? detailsModel.protocol + " / " + detailsModel.port : "-"
                    }]
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            ConnectionDetailsCard {
                id: secondStatisticsCard
                objectName: "secondStatisticsCard"
                iconText: qsTr("Ping")
                icon: "chartLine"
                cardDetails: [{
                        "text": qsTr("Last ping"),
                        "auxText": connectionPageItem.milliseconds(detailsModel.lastPing)
                    }, {
                        "text": qsTr("Average ping"),
                        "auxText": connectionPageItem.milliseconds(detailsModel.avgPing)
                    }, {
                        "text": qsTr("Higher ping"),
                        "auxText": connectionPageItem.milliseconds(detailsModel.maxPing)
                    }, {
                        "text": qsTr("Lower ping"),
                        "auxText": connectionPageItem.milliseconds(detailsModel.minPing)
                    }]
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            ConnectionDetailsCard {
                id: thirdStatisticsCard
                objectName: "thirdStatisticsCard"
                iconText: qsTr("Data connection")
                icon: "displayChartUp"
                cardDetails: [{
                        "text": qsTr("Bytes sent"),
                        "auxText": connectionPageItem.bytes(detailsModel.bytesSent, detailsModel.bytesSentPerSecond)
                    }, {
                        "text": qsTr("Bytes received"),
                        "auxText": connectionPageItem.bytes(detailsModel.bytesReceived,
                                                            detailsModel.bytesReceivedPerSecond)
                    }, {
                        "text": qsTr("Jitter"),
                        // Once a ping is measured, 0 ms is a figure: a steady line.
                        "auxText": connectionPageItem.present(detailsModel.lastPing)
                                   ? qsTr("%1 ms").arg(detailsModel.jitter) : "-"
                    }, {
                        "text": qsTr("Packet loss"),
                        "auxText": detailsModel.packetLoss + " %"
                    }]
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }

        Rectangle {
            objectName: "panel"
            color: "#111317"
            radius: 8
            implicitHeight: columnLayout.implicitHeight
            Layout.fillWidth: true

            ColumnLayout {
                id: columnLayout
                spacing: 0
                anchors.left: parent.left
                anchors.right: parent.right

                RowLayout {
                    id: rowLayoutButtons
                    spacing: 15
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.topMargin: 25

                    PanelTab {
                        id: pingChartButton
                        objectName: "pingChartButton"
                        text: qsTr("Ping chart")
                        selected: connectionPageItem.isPingChartSelected
                        onClicked: connectionPageItem.isPingChartSelected = true
                    }
                    PanelTab {
                        id: routeDetailsButton
                        objectName: "routeDetailsButton"
                        text: qsTr("Route details")
                        selected: !connectionPageItem.isPingChartSelected
                        onClicked: connectionPageItem.isPingChartSelected = false
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }

                Loader {
                    id: panelBody
                    objectName: "panelBody"
                    source: connectionPageItem.isPingChartSelected ? "PingChart.qml" : "RouteDetails.qml"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: item ? item.implicitHeight : 0
                    Layout.bottomMargin: main.resizeAspectRatio < 1 ? 10 : 20
                }
            }
        }
    }

    component PanelTab: Button {
        id: tab

        property bool selected: false

        leftPadding: 16
        rightPadding: 16
        topPadding: 12
        bottomPadding: 12
        font.family: main.textFont
        font.pixelSize: 16
        font.weight: Font.DemiBold
        palette.buttonText: "#EBECED"

        background: Rectangle {
            objectName: "tabBackground"
            radius: 6
            width: tab.width
            height: tab.height
            color: tab.selected ? "#191D24" : tabHover.hovered ? "#242933" : "#191D24"
            border.width: 1
            border.color: tab.selected ? "#22EBA3" : "transparent"
        }

        HoverHandler {
            id: tabHover
            cursorShape: Qt.PointingHandCursor
        }
    }
}

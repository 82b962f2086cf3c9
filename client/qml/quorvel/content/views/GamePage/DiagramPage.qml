import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The game page's panel with the route the game's traffic takes: a header with the refresh
// button and the Multi Internet interface choice, the estimated ping of a hand-chosen final
// server, and the diagram of the routes. It holds no state: all of it follows the controllers,
// and the refreshed pings come back through the same bindings.
Rectangle {
    id: diagramPageRect

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""

    readonly property var interfaceCombo: networkInterfaceRow.comboBox
    // The estimate names the interface it is for while Multi Internet lists one or more.
    readonly property string estimatedPingTitle: {
        if (networkInterfaceRow.multiInternetOn && interfaceCombo.applicationRowCount > 1)
            return qsTr("Estimated ping (%1)").arg(interfaceCombo.enabled ? interfaceCombo.currentText
                                                                          : interfaceCombo.firstInterfaceName)
        return qsTr("Estimated ping")
    }
    // Shown while the tutorial runs, so that the diagram has something to draw. The pings are
    // bare numbers as the controller writes them; the badges add the unit.
    readonly property var demoRoutes: [{
            "bsName": "Dallas95",
            "bsRegion": "NA",
            "bsRoute": "IPv4 route",
            "bsPing": "136",
            "bs2Name": "Oregon02",
            "bs2Region": "NA",
            "bs2Route": "IPv4 route",
            "bs2Ping": "36",
            "fsPing": "88"
        }, {
            "bsName": "Ashburn98",
            "bsRegion": "NA",
            "bsRoute": "IPv4 route",
            "bsPing": "118",
            "fsPing": "143"
        }]

    function refresh() {
        main.isToastAutoHideVisible = false
        if (GamePageController.updateRoutesPing())
            main.showToast(qsTr("Diagram updated successfully."), "success", 5, true)
        else
            main.showToast(qsTr("Diagram update failed. Try again"), "error", 5, true)
    }

    color: "#111317"
    radius: 4
    implicitHeight: rowLayoutDiagramHeader.height + diagramRect.height

    RowLayout {
        id: rowLayoutDiagramHeader
        objectName: "rowLayoutDiagramHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        spacing: 0
        implicitHeight: diagramRefreshColumn.height

        ColumnLayout {
            id: diagramRefreshColumn
            objectName: "diagramRefreshColumn"
            spacing: 16
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: rowLayoutDiagramHeader.width * 0.1

            RowLayout {
                spacing: 16
                Layout.preferredHeight: 44

                Text {
                    objectName: "diagramTitle"
                    text: qsTr("Game route diagram")
                    color: "#FFFFFF"
                    font.family: main.textFont
                    font.pixelSize: 18
                    font.bold: true
                    font.weight: 500
                    // Never squeezed under the separator by the narrow column.
                    Layout.minimumWidth: implicitWidth
                }

                MenuSeparatorCustom {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                }

                Button {
                    id: updateDiagramButton
                    objectName: "updateDiagramButton"
                    Layout.preferredWidth: 52
                    Layout.fillHeight: true

                    contentItem: Item {}
                    background: Rectangle {
                        objectName: "updateDiagramButtonBackground"
                        radius: 4
                        border.width: 1
                        border.color: "#313741"
                        color: updateDiagramButton.enabled && updateDiagramButton.hovered ? "#191D24" : "transparent"

                        Behavior on color {
                            ColorAnimation {
                                duration: 100
                            }
                        }

                        Text {
                            id: updateDiagramButtonIcon
                            objectName: "updateDiagramButtonIcon"
                            anchors.centerIn: parent
                            text: Icons.glyph("refresh")
                            color: updateDiagramButton.enabled ? "#EBECED" : "#313741"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                        }
                    }

                    HoverHandler {
                        id: updateDiagramHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }

                    QuorvelToolTip {
                        objectName: "updateDiagramToolTip"
                        title: qsTr("Refresh diagram")
                        visible: updateDiagramButton.enabled && updateDiagramHoverHandler.hovered
                    }

                    onClicked: diagramPageRect.refresh()
                }
            }

            NetworkInterfaceRow {
                id: networkInterfaceRow
                objectName: "networkInterfaceRow"
                Layout.preferredHeight: 44
            }
        }
    }

    Rectangle {
        id: estimatedPingBox
        objectName: "estimatedPingBox"
        visible: GamePageController.lastEstimatedPing !== 0 && !GamePageController.automaticFs
        width: 222
        height: 62
        radius: 4
        color: "#191D24"
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16

        ColumnLayout {
            width: estimatedPingBox.width
            height: estimatedPingBox.height

            Rectangle {
                id: titleCell
                radius: 3
                color: "#111317"
                Layout.topMargin: 1
                Layout.alignment: Qt.AlignCenter
                Layout.preferredWidth: parent.width * 0.99
                Layout.preferredHeight: parent.height * 0.5

                Label {
                    id: estimatedPingLabel
                    objectName: "estimatedPingLabel"
                    anchors.centerIn: parent
                    width: titleCell.width - 48
                    // An interface's name comes from the system: shown as it is.
                    textFormat: Text.PlainText
                    text: diagramPageRect.estimatedPingTitle
                    color: "#E0E1E2"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: 400
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight

                    HoverHandler {
                        id: estimatedPingLabelHoverHandler
                    }

                    QuorvelToolTip {
                        objectName: "estimatedPingToolTip"
                        title: estimatedPingLabel.text
                        textFormat: Text.PlainText
                        visible: estimatedPingLabelHoverHandler.hovered && estimatedPingLabel.truncated
                    }
                }
            }

            Rectangle {
                color: "transparent"
                Layout.topMargin: 5
                Layout.alignment: Qt.AlignCenter
                Layout.fillWidth: true
                Layout.preferredHeight: parent.height * 0.5

                Label {
                    objectName: "estimatedPingValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    text: GamePageController.lastEstimatedPing !== 0
                          ? qsTr("%1 ms").arg(GamePageController.lastEstimatedPing) : "-"
                    color: "#22EBA3"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: 400
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    Diagram {
        id: diagramRect
        objectName: "diagramRect"
        model: main.isTutorialRunning ? diagramPageRect.demoRoutes : GamePageController.routes
        gameIcon: diagramPageRect.gameIcon
        width: diagramPageRect.width * 0.6
        height: 150 + 70 * (model ? model.length : 0)
        anchors.left: parent.left
        anchors.leftMargin: 150 * main.resizeAspectRatioDiagram
        anchors.top: parent.top
        anchors.topMargin: rowLayoutDiagramHeader.height * 0.85
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// The past game ping results, one row per game with the latest on top, and a way to test a game
// again. It reads the history once, when it is made: a test that ends while it is open shows in
// the next one.
WindowSheet {
    id: popup
    objectName: "historyPopup"

    readonly property real ratio: main.resizeAspectRatio
    readonly property string continentSelection: "../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection"
    // Read once: the list does not follow tests that end while it is open.
    property var historyData: []

    function rerun(record) {
        pagesLoader.navigate(continentSelection, "ContinentSelection", {
                                 "appId": record.appId,
                                 "gameName": record.appName,
                                 "gameIcon": "image://appicon/" + record.appId,
                                 "availableContinents": GamesPingController.getContinents(record.appId)
                             })
        main.overlay = false
    }

    Component.onCompleted: {
        const history = GamesPingController.getHistory()
        historyData = Array.isArray(history) ? history.slice().reverse() : []
    }

    width: 609
    topPadding: 2
    bottomPadding: 25
    leftPadding: 12
    rightPadding: 12
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: main.overlay = false

    background: Rectangle {
        color: "#111317"
        radius: 20 * popup.ratio
    }

    contentItem: ColumnLayout {
        id: column
        spacing: 13

        RowLayout {
            id: headerHistoryRowLayout
            objectName: "headerHistoryRowLayout"
            spacing: 16 * popup.ratio
            Layout.fillWidth: true

            Text {
                text: qsTr("History")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                text: qsTr("Past ping results")
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.Medium
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "closeButton"
                color: "transparent"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignVCenter

                IconGlyph {
                    anchors.centerIn: parent
                    name: "xmarkLarge"
                    pixelSize: 16
                    color: "#EBECED"
                }
                MouseArea {
                    objectName: "closeArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: popup.close()
                }
            }
        }

        Rectangle {
            id: historyArea
            objectName: "historyArea"
            color: "transparent"
            radius: 6
            border.width: 1
            border.color: "#242933"
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: column.height - headerHistoryRowLayout.height - column.spacing

            ListView {
                id: historyListView
                objectName: "historyListView"

                readonly property real margin: 24 * popup.ratio

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: margin
                // Rows that overflow the area scroll inside it; fewer rows give a list just as tall.
                height: contentHeight >= historyArea.height ? historyArea.height - 2 * margin : contentHeight
                spacing: 20 * popup.ratio
                clip: true
                model: popup.historyData

                delegate: RowLayout {
                    id: delegateRow
                    objectName: "delegateRow" + index

                    required property int index
                    required property var modelData

                    width: historyListView.width
                    height: 36
                    spacing: 0

                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        AppIcon {
                            objectName: "gameImage"
                            iconSource: "image://appicon/" + delegateRow.modelData.appId
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                        }
                        Text {
                            objectName: "gameNameText"
                            text: delegateRow.modelData.appName
                            textFormat: Text.PlainText
                            color: "#E0E1E2"
                            font.family: main.textFont
                            font.pixelSize: 14
                        }
                        Text {
                            objectName: "dateText"
                            text: qsTr("Last result ") + Scripts.formatTimestampWithLocale(
                                      delegateRow.modelData.timestamp, AppController.applicationLanguage)
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                        }
                        Rectangle {
                            objectName: "ispSeparator"
                            color: "#242933"
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: 22
                        }
                        Text {
                            id: ispText
                            objectName: "ispText"
                            text: delegateRow.modelData.isp ?? ""
                            textFormat: Text.PlainText
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 14
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            Layout.fillWidth: true

                            HoverHandler {
                                id: ispHoverHandler
                                objectName: "ispHoverHandler"
                                cursorShape: ispText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                            QuorvelToolTip {
                                objectName: "ispToolTip"
                                title: ispText.text
                                textFormat: Text.PlainText
                                visible: ispText.truncated && ispHoverHandler.hovered
                            }
                        }
                    }

                    Item {
                        objectName: "rerunButton"
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 24
                        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                        IconGlyph {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: "refresh"
                            pixelSize: 16
                            color: mouseAreaIcon.containsMouse ? "#EC4046" : "#EBECED"
                        }
                        MouseArea {
                            id: mouseAreaIcon
                            objectName: "mouseAreaIcon"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: popup.rerun(delegateRow.modelData)
                        }
                    }
                }
            }
        }
    }
}

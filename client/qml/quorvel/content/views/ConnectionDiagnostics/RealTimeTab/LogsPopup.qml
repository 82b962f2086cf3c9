import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import quorvel

// The monitoring log as a side panel at the window's right edge: one row per logged line, newest
// at the top, lines that come while it is open added live. Each opening builds it anew from the
// controller's whole log.
WindowSheet {
    id: root

    readonly property real ratio: main.resizeAspectRatio

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 609 * ratio

    onClosed: main.overlay = false

    background: Rectangle {
        color: "#111317"
        radius: 20 * root.ratio
    }

    contentItem: ColumnLayout {
        spacing: 27 * root.ratio

        RowLayout {
            spacing: 16 * root.ratio
            Layout.fillWidth: true
            // A nested layout fills by default; the header keeps its own height.
            Layout.fillHeight: false
            Layout.preferredHeight: 36 * root.ratio
            Layout.topMargin: 24 * root.ratio
            Layout.leftMargin: 24 * root.ratio
            Layout.rightMargin: 24 * root.ratio

            Text {
                text: qsTr("Registered Logs")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18 * root.ratio
                font.weight: 500
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                text: qsTr("Timestamp | Events")
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 18 * root.ratio
                font.weight: 500
                Layout.alignment: Qt.AlignHCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Rectangle {
                objectName: "closeButton"
                color: "transparent"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignHCenter

                IconGlyph {
                    anchors.centerIn: parent
                    name: "xmarkLarge"
                    pixelSize: 16
                    color: "#EBECED"
                }
                MouseArea {
                    objectName: "closeArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    hoverEnabled: true
                    onClicked: root.close()
                }
            }
        }

        Rectangle {
            id: logsArea
            objectName: "logsArea"

            property var logData: []

            function pushLog(line) {
                const region = amazonServersListModel.find(line.server)
                logData.push({
                                 "time": line.time,
                                 "message": line.message,
                                 "server": region ? diagnosticsCloudKey() : line.server
                             })
            }
            function updateLogs() {
                statisticsListView.model = logData
                statisticsListView.positionViewAtEnd()
            }
            // The cloud entry stands under its key, whichever region a line was logged for.
            function diagnosticsCloudKey() {
                return serverData[awsServerIndex].server
            }

            color: "transparent"
            border.width: 1
            border.color: "#242933"
            radius: 6
            clip: true
            // The rest of the panel's height, whatever room the window gives the panel.
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.leftMargin: 24 * root.ratio
            Layout.rightMargin: 24 * root.ratio
            Layout.bottomMargin: 24 * root.ratio

            Component.onCompleted: {
                const log = DiagnosticsController.log
                for (let index = 0; index < log.length; ++index)
                    pushLog(log[index])
                updateLogs()
            }

            Connections {
                target: DiagnosticsController
                function onLogMessage(line) {
                    if (line.time === undefined || line.message === undefined)
                        return
                    logsArea.pushLog(line)
                    logsArea.updateLogs()
                }
            }

            ListView {
                id: statisticsListView
                objectName: "statisticsListView"

                readonly property real inner: logsArea.height - 2 * anchors.margins

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 24 * root.ratio
                // As tall as its rows, up to the area's room. Rows of more than one line make the
                // list's own measure of its rows depend on how many it has made, and so on its
                // height: the height follows the measure a moment later, as a binding could not.
                function fitHeight() {
                    height = contentHeight - 2 * anchors.margins >= inner ? inner : contentHeight
                }
                onContentHeightChanged: Qt.callLater(fitHeight)
                onInnerChanged: Qt.callLater(fitHeight)
                Component.onCompleted: fitHeight()
                model: logsArea.logData
                clip: true
                spacing: 20 * root.ratio
                verticalLayoutDirection: ListView.BottomToTop
                ScrollBar.vertical: verticalScrollBar

                displaced: Transition {
                    NumberAnimation {
                        properties: "x,y"
                        duration: 1000
                    }
                }

                // The time, the server's badge and the message side by side, each from the end of
                // the one before; the message takes the rest of the row.
                delegate: Item {
                    id: logRow

                    required property var modelData
                    readonly property var entry: {
                        if (!serverData || typeof serverData.filter !== "function")
                            return undefined
                        return serverData.filter(candidate => candidate.server === modelData.server)[0]
                    }
                    readonly property bool removed: serverNameText.text === qsTr("Server removed")

                    objectName: "logRow"
                    width: statisticsListView.width
                    // A message longer than the row's room goes on to the next line: all of it
                    // is read, none runs under the list's edge.
                    height: logMessage.lineCount > 1 ? Math.max(28 * root.ratio, logMessage.implicitHeight)
                                                     : 28 * root.ratio

                    Text {
                        id: logTime
                        objectName: "logTime"
                        anchors.left: parent.left
                        text: logRow.modelData.time
                        color: "#6F7C8A"
                        padding: 5
                        font.family: main.textFont
                        font.pixelSize: Math.max(14 * root.ratio, 12)
                        opacity: logRow.removed ? 0.5 : 1
                    }
                    Rectangle {
                        id: serverIndicator
                        objectName: "serverIndicator"
                        anchors.left: logTime.right
                        anchors.leftMargin: 16 * root.ratio
                        color: "#242933"
                        radius: 4
                        width: serverNameRow.width
                        height: 28 * root.ratio
                        visible: logRow.modelData.server !== ""
                        opacity: logRow.removed ? 0.5 : 1

                        Row {
                            id: serverNameRow
                            spacing: 12 * root.ratio
                            width: serverNameText.width + indicator.width + 24 * root.ratio
                            height: serverIndicator.height

                            Text {
                                id: serverNameText
                                objectName: "serverNameText"
                                text: logRow.entry && logRow.entry.serverName ? logRow.entry.serverName
                                                                              : qsTr("Server removed")
                                leftPadding: 8
                                anchors.verticalCenter: parent.verticalCenter
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14 * root.ratio
                                font.weight: 700
                            }
                            Rectangle {
                                id: indicator
                                objectName: "serverDot"
                                width: 8
                                height: 8
                                radius: width
                                anchors.verticalCenter: parent.verticalCenter
                                color: logRow.entry && logRow.entry.color ? logRow.entry.color : "#CEF953"
                            }
                        }
                    }
                    Text {
                        id: logMessage
                        objectName: "logMessage"
                        anchors.left: serverIndicator.visible ? serverIndicator.right : logTime.right
                        anchors.leftMargin: 16 * root.ratio
                        anchors.right: parent.right
                        // Clear of the scroll bar, which lies over the rows' right end.
                        anchors.rightMargin: verticalScrollBar.policy === ScrollBar.AlwaysOn ? verticalScrollBar.width : 0
                        text: logRow.modelData.message
                        wrapMode: Text.Wrap
                        color: "#DADBDD"
                        padding: 5
                        font.family: main.textFont
                        font.pixelSize: Math.max(14 * root.ratio, 12)
                        opacity: logRow.removed ? 0.5 : 1
                    }
                }
            }

            CustomScrollBar {
                id: verticalScrollBar
                objectName: "verticalScrollBar"
                policy: statisticsListView.contentHeight > statisticsListView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                height: statisticsListView.contentHeight > 0
                        ? statisticsListView.height / statisticsListView.contentHeight * statisticsListView.height : 0
                width: 10
                anchors.right: statisticsListView.right
                background: Rectangle {
                    color: "transparent"
                    radius: width / 2
                }
                contentItem: Rectangle {
                    color: "#191D24"
                    radius: width / 2
                }
            }
        }
        // The rows stand under the header; what the window has to spare stays below them.
        Item {
            Layout.fillHeight: true
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// The stored scanner reports, newest first: when each ended, the provider, one badge per test,
// and a way to open it on the results page. A report with a test that gave nothing cannot be
// opened. The list is read once, when the panel is made.
WindowSheet {
    id: popup
    objectName: "scannerHistoryPopupPanel"

    readonly property real ratio: main.resizeAspectRatio
    property var historyData: ScannerController.getHistory().slice().reverse()

    signal requestLoadHistory(int index)

    // The widest date text, so the providers and badges of all rows stand in columns.
    TextMetrics {
        id: dateMetrics
        font.family: main.textFont
        font.pixelSize: Math.max(14 * popup.ratio, 11)
        text: "88/88/88 - 88:88 PM"
    }

    // The widest a row's badges can be, all four tests' or the failed one's, so that the badges
    // of every row start in one column whatever the provider's name.
    readonly property real badgesWidth: Math.max(failedMeasure.implicitWidth + 16, allBadgesMeasure.implicitWidth)

    Text {
        id: failedMeasure
        visible: false
        text: qsTr("Failed")
        font.family: main.textFont
        font.pixelSize: 12
    }
    Row {
        id: allBadgesMeasure
        visible: false
        spacing: 8

        Repeater {
            model: ["globe", "networkWired", "tachometer", "arrowProgress"]

            IconGlyph {
                required property string modelData
                name: modelData
                pixelSize: 13
                width: implicitWidth + 16
            }
        }
    }

    // A report that lacks tests, or holds one without a result, counts as failed as a whole.
    function anyTestFailed(report) {
        const tests = report && report.tests ? report.tests : []
        if (tests.length === 0)
            return true
        return tests.some(entry => !entry.result || typeof entry.result !== "object"
                          || Object.keys(entry.result).length === 0)
    }

    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // No narrower in the small window than leaves a provider's name of ordinary length its room
    // beside the date and the four badges.
    width: Math.max(609 * ratio, 540)
    onClosed: main.overlay = false

    background: Rectangle {
        color: "#111317"
        radius: 20 * popup.ratio
    }

    contentItem: ColumnLayout {
        spacing: 27 * popup.ratio

        RowLayout {
            spacing: 16 * popup.ratio
            Layout.preferredHeight: 36 * popup.ratio
            Layout.fillWidth: true
            Layout.topMargin: 24 * popup.ratio
            Layout.leftMargin: 24 * popup.ratio
            Layout.rightMargin: 24 * popup.ratio

            Text {
                text: qsTr("History")
                color: "#EBECED"
                font.family: main.textFont
                font.weight: Font.Medium
                font.pixelSize: Math.max(18 * popup.ratio, 14)
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                text: qsTr("Past scanner results")
                color: "#878D97"
                font.family: main.textFont
                font.weight: Font.Medium
                font.pixelSize: Math.max(18 * popup.ratio, 14)
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Rectangle {
                objectName: "historyCloseButton"
                color: "transparent"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                Layout.alignment: Qt.AlignVCenter

                IconGlyph {
                    anchors.centerIn: parent
                    name: "close"
                    pixelSize: 16
                    color: "#EBECED"
                }
                MouseArea {
                    objectName: "historyCloseArea"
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
            border.width: 1
            border.color: "#242933"
            radius: 6
            clip: true
            Layout.preferredHeight: (702 - 24) * popup.ratio
            Layout.maximumHeight: popup.availableHeight - 3 * 24 * popup.ratio - 36 * popup.ratio
            Layout.fillWidth: true
            Layout.leftMargin: 24 * popup.ratio
            Layout.rightMargin: 24 * popup.ratio

            ListView {
                id: historyListView
                objectName: "historyListView"

                readonly property real margin: 24 * popup.ratio

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: margin
                height: Math.min(contentHeight, parent.height - 2 * margin)
                model: popup.historyData
                clip: true
                spacing: 20 * popup.ratio
                boundsBehavior: Flickable.StopAtBounds

                delegate: RowLayout {
                    id: delegateRow
                    objectName: "historyRow" + index

                    required property var modelData
                    required property int index
                    readonly property bool anyTestFailed: popup.anyTestFailed(modelData)

                    width: historyListView.width
                    height: 36 * popup.ratio
                    spacing: 8

                    Text {
                        objectName: "dateText"
                        text: Scripts.formatTimestampWithLocale(delegateRow.modelData.timestamp,
                                                                AppController.applicationLanguage)
                        color: "#878D97"
                        font.family: main.textFont
                        font.pixelSize: Math.max(14 * popup.ratio, 11)
                        Layout.preferredWidth: Math.max(implicitWidth, dateMetrics.advanceWidth)
                    }
                    Rectangle {
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        color: "#242933"
                    }
                    Text {
                        id: ispText
                        objectName: "ispText"
                        text: delegateRow.modelData.isp ?? ""
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: Math.max(14 * popup.ratio, 11)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignLeft
                        // What the date and the badges leave of the row: a provider's name is
                        // cut only where the row has no more room.
                        Layout.fillWidth: true
                        Layout.minimumWidth: 40

                        HoverHandler {
                            id: ispHoverHandler
                            cursorShape: ispText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        QuorvelToolTip {
                            title: ispText.text
                            textFormat: Text.PlainText
                            visible: ispText.truncated && ispHoverHandler.hovered
                        }
                    }
                    Item {
                        objectName: "badgesCell"
                        Layout.preferredWidth: popup.badgesWidth
                        Layout.fillHeight: true

                        Row {
                            id: testIconsRow
                            objectName: "testIconsRow"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8

                            Rectangle {
                                objectName: "failedBadge"
                                visible: delegateRow.anyTestFailed
                                color: "transparent"
                                border.color: "#242933"
                                radius: 4
                                height: 24
                                width: failedText.implicitWidth + 16

                                Text {
                                    id: failedText
                                    anchors.centerIn: parent
                                    text: qsTr("Failed")
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.pixelSize: 12
                                }
                            }
                            Repeater {
                                model: delegateRow.modelData.tests ?? []

                                Rectangle {
                                    id: badge
                                    objectName: "testBadge"

                                    required property var modelData
                                    readonly property var iconData: ({
                                                                         "dns": {
                                                                             "text": qsTr("DNS"),
                                                                             "icon": "globe"
                                                                         },
                                                                         "ping": {
                                                                             "text": qsTr("Protocol"),
                                                                             "icon": "networkWired"
                                                                         },
                                                                         "speedtest": {
                                                                             "text": qsTr("Performance"),
                                                                             "icon": "tachometer"
                                                                         },
                                                                         "mtr": {
                                                                             "text": qsTr("Routing"),
                                                                             "icon": "arrowProgress"
                                                                         }
                                                                     })
                                    readonly property var entry: iconData[modelData ? modelData.test : ""]
                                    readonly property string tipText: entry ? entry.text : ""

                                    visible: !delegateRow.anyTestFailed
                                    height: 24
                                    width: iconText.implicitWidth + 16
                                    radius: 4
                                    color: "#1C1F24"
                                    border.color: "#313741"

                                    IconGlyph {
                                        id: iconText
                                        anchors.centerIn: parent
                                        name: badge.entry ? badge.entry.icon : ""
                                        pixelSize: 13
                                        color: "#878D97"
                                    }
                                    HoverHandler {
                                        id: hoverHandler
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                    QuorvelToolTip {
                                        title: badge.tipText
                                        visible: hoverHandler.hovered
                                    }
                                }
                            }
                        }
                    }
                    Item {
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 24
                        Layout.alignment: Qt.AlignRight

                        IconGlyph {
                            objectName: "eyeGlyph"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: "eye"
                            pixelSize: 16
                            color: delegateRow.anyTestFailed ? "#313741"
                                                             : mouseAreaIcon.containsMouse ? "#EC4046" : "#EBECED"
                        }
                        MouseArea {
                            id: mouseAreaIcon
                            objectName: "eyeArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: !delegateRow.anyTestFailed
                            cursorShape: delegateRow.anyTestFailed ? Qt.ArrowCursor : Qt.PointingHandCursor
                            onClicked: {
                                popup.requestLoadHistory(delegateRow.index)
                                main.overlay = false
                                popup.close()
                            }
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}

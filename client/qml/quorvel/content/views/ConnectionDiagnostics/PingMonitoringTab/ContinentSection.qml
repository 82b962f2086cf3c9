import QtQuick
import QtQuick.Layouts
import quorvel

// One group of the game ping result: a header bar with the group's name and server count that
// folds the list, and the servers that answered, or one "unresponsive" row when none did.
ColumnLayout {
    id: continentSection
    objectName: "continentSection"

    property bool expanded: true
    property string continent: ""
    property var group: []
    readonly property var displayServers: {
        const answering = group.filter(server => server.maxPing !== 0)
        if (answering.length === 0 && group.some(server => server.maxPing === 0))
            answering.push({
                               "isUnresponsive": true
                           })
        return answering
    }
    readonly property real ratio: main.resizeAspectRatio

    function qualityColor(avgPing) {
        return avgPing <= 60 ? "#22EBA3" : avgPing <= 160 ? "#EED80E" : "#EB8322"
    }

    spacing: 8

    Rectangle {
        objectName: "sectionHeader"
        color: "#191D24"
        radius: 6
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: continentSection.expanded ? 0 : 8

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                objectName: "sectionTitle"
                text: continentSection.continent
                textFormat: Text.PlainText
                color: "#E0E1E2"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.DemiBold
                Layout.leftMargin: 12
            }
            Rectangle {
                color: "#111317"
                border.color: "#242933"
                radius: 6
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignVCenter

                Text {
                    objectName: "countBadge"
                    anchors.centerIn: parent
                    text: continentSection.group.length
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                }
            }
            Item {
                Layout.fillWidth: true
            }
            IconGlyph {
                objectName: "chevron"
                name: continentSection.expanded ? "chevronUp" : "chevronDown"
                pixelSize: 20
                color: "#E0E1E2"
                Layout.rightMargin: 24
            }
        }

        MouseArea {
            objectName: "sectionHeaderArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: continentSection.expanded = !continentSection.expanded
        }
    }

    ColumnLayout {
        id: serverList
        objectName: "serverList"
        visible: continentSection.expanded
        spacing: 0
        Layout.fillWidth: true
        Layout.bottomMargin: 10

        Repeater {
            model: continentSection.displayServers

            Item {
                id: listViewServersDelegate
                objectName: "serverRow"

                required property var modelData
                readonly property bool isUnresponsive: modelData.isUnresponsive === true

                Layout.fillWidth: true
                Layout.preferredHeight: 50

                RowLayout {
                    anchors.fill: parent
                    spacing: 0
                    visible: !listViewServersDelegate.isUnresponsive

                    Image {
                        objectName: "imgFlag"
                        source: listViewServersDelegate.modelData.country
                                ? "qrc:/qt/qml/quorvel/content/assets/images/flags/"
                                  + listViewServersDelegate.modelData.country + ".png" : ""
                        sourceSize: Qt.size(16, 16)
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        Layout.leftMargin: 36
                    }
                    ColumnLayout {
                        spacing: 2
                        Layout.preferredWidth: 150
                        Layout.leftMargin: continentSection.ratio === 1 ? 18 : 5

                        Text {
                            objectName: "cityText"
                            text: listViewServersDelegate.modelData.city ?? ""
                            textFormat: Text.PlainText
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 14
                        }
                        Text {
                            text: listViewServersDelegate.modelData.alias ?? ""
                            textFormat: Text.PlainText
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 12
                        }
                    }
                    Text {
                        objectName: "maxPingText"
                        text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.maxPing)
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignRight
                        Layout.preferredWidth: 193
                        Layout.alignment: Qt.AlignRight
                        Layout.leftMargin: 30
                    }
                    Text {
                        objectName: "minPingText"
                        text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.minPing)
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 14
                        horizontalAlignment: Text.AlignRight
                        Layout.preferredWidth: 193
                        Layout.alignment: Qt.AlignRight
                        Layout.leftMargin: 15
                    }
                    Item {
                        Layout.preferredWidth: 193
                        Layout.fillHeight: true
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 50

                        Text {
                            id: textPing
                            objectName: "textPing"
                            anchors.right: parent.right
                            anchors.rightMargin: 5
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.avgPing)
                            color: continentSection.qualityColor(listViewServersDelegate.modelData.avgPing)
                            font.family: main.textFont
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignRight
                        }
                        Rectangle {
                            objectName: "pingDot"
                            width: 8
                            height: 8
                            radius: 4
                            color: textPing.color
                            anchors.right: textPing.left
                            anchors.rightMargin: 5
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }

                Loader {
                    objectName: "unresponsiveRow"
                    anchors.fill: parent
                    anchors.bottomMargin: 10
                    active: listViewServersDelegate.isUnresponsive
                    visible: active

                    // Laid out as a server row, so the dashes stand under the ping columns.
                    sourceComponent: RowLayout {
                        spacing: 0

                        IconGlyph {
                            name: "exclamation"
                            pixelSize: 16
                            color: "#EB8322"
                            Layout.preferredWidth: 16
                            Layout.leftMargin: 36
                        }
                        ColumnLayout {
                            spacing: 2
                            Layout.preferredWidth: 150
                            Layout.leftMargin: continentSection.ratio === 1 ? 12 : 5

                            Text {
                                objectName: "unresponsiveTitle"
                                text: qsTr("Server unresponsive")
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                            }
                            Text {
                                text: qsTr("Server communication unavailable for this region")
                                color: "#878D97"
                                font.family: main.textFont
                                font.pixelSize: 12
                            }
                        }
                        Repeater {
                            model: 3

                            Text {
                                required property int index

                                objectName: "unresponsiveDash"
                                text: "-"
                                color: "#EBECED"
                                font.family: main.textFont
                                font.pixelSize: 14
                                horizontalAlignment: Text.AlignRight
                                rightPadding: index === 2 ? 5 : 0
                                Layout.preferredWidth: 193
                                Layout.alignment: Qt.AlignRight
                                Layout.leftMargin: index === 0 ? 30 : index === 1 ? 15 : 0
                                Layout.rightMargin: index === 2 ? 50 : 0
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// The product's figures under "About Quorvel": four fixed cards whose counts come from the
// statistics the application fetches after each login. The titles show from the start; the
// counts appear when the answer does, and an unreadable answer leaves the last counts shown.
Item {
    id: aboutQuorvel

    property bool isErrorMode: false
    // Null until a readable answer has come.
    property var aboutData: null
    readonly property var aboutModel: [
        { "title": qsTr("Apps added in the Last Month"), "value": countOf("applicationCountOfAddedInLastMonth") },
        { "title": qsTr("Total apps Supported"), "value": countOf("totalNumberOfApplications") },
        { "title": qsTr("Total Connections This Week"), "value": countOf("connectionCountLastSevenDays") },
        { "title": qsTr("Number of Servers"), "value": countOf("totalNumberOfServices") }
    ]

    function countOf(member) {
        return aboutData ? Scripts.formatLargeNumbers(aboutData[member]) : ""
    }

    // The statistics text as it stands now: none while it is empty, the last good one while it
    // cannot be read.
    function readStatistics() {
        const text = AppController.quorvelStatsJson
        if (text === "") {
            aboutData = null
            return
        }
        try {
            aboutData = JSON.parse(text)
        } catch (error) {
            console.warn("[AboutQuorvel] Unreadable statistics, keeping the ones shown: " + error.message)
        }
    }

    Component.onCompleted: readStatistics()

    Connections {
        target: AppController
        function onQuorvelStatsJsonChanged() {
            aboutQuorvel.readStatistics()
        }
    }

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true

            SectionHeading {
                objectName: "aboutHeading"
                text: qsTr("About Quorvel")
            }
            Item {
                Layout.fillWidth: true
            }
        }

        Item {
            objectName: "cardsRow"
            visible: !aboutQuorvel.isErrorMode
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: listView
                objectName: "statsList"
                anchors.fill: parent
                anchors.topMargin: 20 * main.resizeAspectRatio
                orientation: ListView.Horizontal
                interactive: false
                spacing: 14 * main.resizeAspectRatio
                model: aboutQuorvel.aboutModel

                delegate: Rectangle {
                    id: card

                    required property int index
                    required property var modelData

                    objectName: "statCard_" + index
                    // The four share the block's width with the gaps between them, so the last
                    // one ends where the blocks above and below it end.
                    width: (listView.width - 3 * listView.spacing) / 4
                    height: 193
                    radius: 16
                    color: "#111317"

                    ColumnLayout {
                        id: columnroot
                        anchors.fill: parent
                        anchors.margins: 24

                        Text {
                            objectName: "statTitle"
                            text: card.modelData.title
                            color: "#878D97"
                            font.family: main.textFont
                            font.weight: Font.Normal
                            font.pixelSize: 18
                            wrapMode: Text.WordWrap
                            Layout.preferredWidth: columnroot.width * 0.9
                            Layout.preferredHeight: columnroot.height / 2
                            Layout.alignment: Qt.AlignTop
                        }
                        Text {
                            objectName: "statValue"
                            text: card.modelData.value
                            color: "#FFFFFF"
                            font.family: main.textFont
                            font.weight: Font.Bold
                            font.pixelSize: 60
                            wrapMode: Text.WordWrap
                            verticalAlignment: Text.AlignVCenter
                            Layout.fillWidth: true
                            Layout.preferredHeight: 90 * main.resizeAspectRatio
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }
                }
            }
        }

        Error {
            objectName: "aboutError"
            visible: aboutQuorvel.isErrorMode
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}

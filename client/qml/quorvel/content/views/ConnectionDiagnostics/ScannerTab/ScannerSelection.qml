import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The choice of the tests that the next scan runs. It starts nothing itself: "Continue" hands the
// choice to a new analyzer page, whose running dialog starts the scan.
Quorvel_Page {
    id: scannerSelection
    objectName: "scannerSelection"

    readonly property real ratio: main.resizeAspectRatio
    readonly property string diagnosticsPageSource: "../content/views/ConnectionDiagnostics/Diagnostics"

    title: qsTr("What do you want to analyze?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: false
    isSubpage: true
    headerButtons: headerRow
    onBackButtonClicked: pagesLoader.goBack()

    // The analytics keys of the chosen tests, always in the same order and joined without spaces.
    function selectedOptions() {
        const options = [[dnsTestCard, "dns_resolution"], [speedTestCard, "connection_performance"],
                         [pingTestCard, "protocol_latency"], [mtrTestCard, "data_routing"]]
        return options.filter(option => option[0].checked).map(option => option[1]).join(",")
    }

    function proceed() {
        AppController.track("na_scanner_continue_click", {
                                "tests": selectedOptions()
                            })
        main.currentTabIndexDiagnosticsPage = 0
        pagesLoader.navigate(diagnosticsPageSource, "Diagnostics", {
                                 "dnsTest": dnsTestCard.checked,
                                 "speedTest": speedTestCard.checked,
                                 "pingTest": pingTestCard.checked,
                                 "mtrTest": mtrTestCard.checked,
                                 "scannerTabState": "resultsPage",
                                 "isScannerRunning": true
                             }, true)
    }

    RowLayout {
        id: headerRow
        objectName: "selectionHeaderButtons"
        anchors.fill: parent ? parent : undefined

        IconGlyph {
            id: infoScanner
            objectName: "infoScanner"
            name: "question"
            pixelSize: 18 * scannerSelection.ratio
            color: infoHover.hovered ? "#EBECED" : "#313741"
            Layout.leftMargin: 12 * scannerSelection.ratio
            Layout.alignment: Qt.AlignVCenter

            QuorvelToolTip {
                visible: infoHover.hovered
                title: qsTr("What do you want to analyze?")
                description: qsTr("Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.")
            }
            HoverHandler {
                id: infoHover
                cursorShape: Qt.PointingHandCursor
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Button {
            id: continueScannerButton
            objectName: "continueScannerButton"
            contentItem: null
            padding: 0
            Layout.rightMargin: 16 * scannerSelection.ratio
            Layout.fillHeight: true
            Layout.preferredWidth: continueText.contentWidth + continueIcon.implicitWidth + 40 * scannerSelection.ratio
                                   + 8 * scannerSelection.ratio
            onClicked: scannerSelection.proceed()

            background: Rectangle {
                radius: 4
                color: continueScannerButton.enabled && continueHover.hovered ? "#EC4046" : "#F52929"

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 20 * scannerSelection.ratio
                    anchors.rightMargin: 20 * scannerSelection.ratio
                    spacing: 8 * scannerSelection.ratio

                    Text {
                        id: continueText
                        text: qsTr("Continue")
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: Math.max(16 * scannerSelection.ratio, 13)
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                    IconGlyph {
                        id: continueIcon
                        name: "arrowRight"
                        pixelSize: 16 * scannerSelection.ratio
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
            HoverHandler {
                id: continueHover
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    Loader {
        id: detailsPopupLoader
        objectName: "detailsPopupLoader"

        property string icon: ""
        property string popupTitle: ""
        property string popupText: ""

        active: false
        visible: active
        // Over the whole page, so the dialog shows centred on it.
        anchors.fill: parent
        sourceComponent: DetailsPopup {
            Component.onCompleted: open()
            onOpened: main.overlay = true
            onClosed: {
                main.overlay = false
                Qt.callLater(() => detailsPopupLoader.active = false)
            }
        }
    }

    content: Column {
        width: parent.width
        spacing: 32 * scannerSelection.ratio

        RowLayout {
            width: parent.width
            spacing: 18 * scannerSelection.ratio

            Image {
                objectName: "selectionBanner"
                source: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/bannerScanner_"
                        + AppController.applicationLanguage + ".png"
                fillMode: Image.PreserveAspectFit
                Layout.preferredHeight: 460 * scannerSelection.ratio
                Layout.preferredWidth: 268 * scannerSelection.ratio
            }
            ColumnLayout {
                spacing: 18 * scannerSelection.ratio
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScannerCard {
                    id: dnsTestCard
                    objectName: "dnsTestCard"
                    icon: "globe"
                    requirement: true
                    titleText: qsTr("Verify DNS Resolution")
                    descriptionText: qsTr("Check if your current DNS server is working. It ensures fast, secure access to game servers.")
                    popupTitle: qsTr("DNS Resolution")
                    popupText: qsTr("When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.\n\nFast DNS resolution ensures you stay in the game without delays.\n\nIt's crucial for a smooth gaming experience where every second counts.")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 164 * scannerSelection.ratio
                    Layout.preferredWidth: 365 * scannerSelection.ratio
                }
                ScannerCard {
                    id: speedTestCard
                    objectName: "speedTestCard"
                    icon: "tachometer"
                    isDefaultChecked: true
                    titleText: qsTr("Measure Connection Performance")
                    descriptionText: qsTr("Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.")
                    popupTitle: qsTr("Connection Speed")
                    popupText: qsTr("Connection speed measures how fast data travels from your device to game servers.\n\nHigher speed means smoother gameplay, with your actions registering in real-time.\n\nThroughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 164 * scannerSelection.ratio
                    Layout.preferredWidth: 365 * scannerSelection.ratio
                }
            }
            ColumnLayout {
                spacing: 18 * scannerSelection.ratio
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScannerCard {
                    id: pingTestCard
                    objectName: "pingTestCard"
                    icon: "networkWired"
                    isDefaultChecked: true
                    titleText: qsTr("Check Protocol Latency")
                    descriptionText: qsTr("Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.")
                    popupTitle: qsTr("Connection Quality")
                    popupText: qsTr("Connection quality isn’t just about speed—it’s also about reliability and consistency.\n\nLow ping leads to faster response times.\n\nPacket loss checks ensure your data reaches the server, preventing disconnects.\n\nJitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 164 * scannerSelection.ratio
                    Layout.preferredWidth: 365 * scannerSelection.ratio
                }
                ScannerCard {
                    id: mtrTestCard
                    objectName: "mtrTestCard"
                    icon: "arrowProgress"
                    titleText: qsTr("Analyze Data Routing")
                    descriptionText: qsTr("Examine your data path for bottlenecks. Also, monitor the connection between network locations.")
                    popupTitle: qsTr("Data Routing")
                    popupText: qsTr("Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.\n\nTools like MTR track this path, spotting any bottlenecks that could slow you down.\n\nBy optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 164 * scannerSelection.ratio
                    Layout.preferredWidth: 365 * scannerSelection.ratio
                }
            }
        }
    }
}

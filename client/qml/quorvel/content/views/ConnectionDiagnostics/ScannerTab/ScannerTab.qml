import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Qt.labs.platform as Platform
import quorvel

// The connection scanner's home: its header with export, history and run buttons, and below it
// the results of the running scan or of a stored report, or the way to a first scan. The tab
// never starts a scan itself: the selection page rebuilds the analyzer page, whose running dialog
// starts it. What the tab shows is the analyzer page's state (`diagnosticsPage`).
ColumnLayout {
    id: scannerTab
    objectName: "scannerTabItem"

    // Newest first: the results page's list, which it reads again when a scan ends (the
    // controller has no change signal for its history), so that a first result can be viewed in
    // the history at once.
    readonly property var historyData: resultsPage.historyData
    property int selectedHistoryIndex: 0
    // Passed through to the results page; nothing sets them, the page fills its own.
    property var dnsJsonData
    property var pingJsonData
    property var speedTestJsonData
    property var mtrJsonData
    // From the opening of the save dialog until the first picture is written or the dialog is
    // cancelled; the results page switches to its export look meanwhile.
    property bool isSaving: false
    // The report on display ended on a failed test: it is no result to show off.
    readonly property bool resultsFailed: resultsPage.scanFailed

    readonly property string selectionPage: "../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection"

    signal viewHistoryClicked

    // The stored report's tests that gave a result become the page's test flags; a report
    // without tests leaves them.
    function applyTestFlags(report) {
        if (!report || !Array.isArray(report.tests))
            return
        const names = new Set(report.tests.filter(entry => entry && entry.result && typeof entry.result === "object"
                                                  && Object.keys(entry.result).length > 0).map(entry => entry.test))
        diagnosticsPage.dnsTest = names.has("dns")
        diagnosticsPage.speedTest = names.has("speedtest")
        diagnosticsPage.pingTest = names.has("ping")
        diagnosticsPage.mtrTest = names.has("mtr")
    }

    function handleHistoryItemSelected(index) {
        diagnosticsPage.scannerTabState = "resultsPage"
        applyTestFlags(historyData[index])
        resultsPage.loadHistoryByIndex(index)
    }

    function runScanner() {
        pagesLoader.navigate(selectionPage, "ScannerSelection")
        diagnosticsPage.scannerTabState = "initialPage"
        resultsPage.clearResults()
        AppController.track("na_scanner_runscanner_click")
    }

    function openSaveDialog() {
        isSaving = true
        saveResultToFile.open()
    }

    // The results area as it looks now (with the export look), written to the file; then that
    // file read back and written again with the mark over its bottom-right corner. The confirmation
    // does not wait for either picture.
    function saveResultsTo(file) {
        resultsPageRect.grabToImage(result => {
                                        result.saveToFile(file)
                                        scannerTab.isSaving = false
                                        // Emptied first: the same file chosen again is read anew.
                                        savedImage.source = ""
                                        savedImage.source = file
                                        savedImage.grabToImage(marked => marked.saveToFile(file))
                                    })
        if (main.isSnackBarComponentVisible)
            main.isSnackBarComponentVisible = false
        main.showToast(qsTr("Export completed!"), "success", 4, true, "", qsTr("Scanner result saved as PNG."))
    }

    spacing: 24

    Component.onCompleted: {
        if (diagnosticsPage.isScannerRunning) {
            diagnosticsPage.scannerTabState = "resultsPage"
        } else if (historyData.length > 0) {
            diagnosticsPage.scannerTabState = "resultsPage"
            applyTestFlags(historyData[selectedHistoryIndex])
            resultsPage.loadHistoryByIndex(selectedHistoryIndex)
        } else {
            diagnosticsPage.scannerTabState = "initialPage"
        }
    }

    Rectangle {
        id: scannerTabHeader
        objectName: "scannerTabHeader"
        color: "#111317"
        radius: 8
        enabled: opacity > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0

            Text {
                objectName: "scannerTabTitle"
                text: qsTr("Connection diagnostic")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
                Layout.rightMargin: 16
            }
            Item {
                Layout.minimumWidth: 8
                Layout.maximumWidth: 8
                Layout.fillHeight: true
            }
            IconGlyph {
                id: infoConnectionDiagnostic
                objectName: "infoConnectionDiagnostic"
                name: "question"
                pixelSize: 18
                color: infoConnectionDiagnosticToolTipHover.hovered ? "#EBECED" : "#313741"

                HoverHandler {
                    id: infoConnectionDiagnosticToolTipHover
                    cursorShape: Qt.PointingHandCursor
                }
                QuorvelToolTip {
                    objectName: "infoConnectionDiagnosticToolTip"
                    title: qsTr("Scan your network to identify potential issues and analyze performance.")
                    visible: infoConnectionDiagnosticToolTipHover.hovered
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Button {
                id: exportButton
                objectName: "exportButton"
                enabled: diagnosticsPage.scannerTabState === "resultsPage" && !scannerTab.resultsFailed
                padding: 0
                Layout.rightMargin: 16
                Layout.preferredHeight: 44
                Layout.preferredWidth: exportButtonText.contentWidth + 28
                onClicked: {
                    AppController.track("na_scanner_export_results")
                    scannerTab.openSaveDialog()
                }

                contentItem: Item {}
                background: OutlinedBackground {
                    highlighted: exportButton.enabled && exportButtonHover.hovered

                    IconGlyph {
                        id: exportButtonText
                        objectName: "exportButtonText"
                        readonly property real contentWidth: implicitWidth
                        anchors.centerIn: parent
                        name: "download"
                        pixelSize: 16
                        color: exportButton.enabled ? "#EBECED" : "#313741"
                    }
                }
                HoverHandler {
                    id: exportButtonHover
                    cursorShape: Qt.PointingHandCursor
                }
            }
            // The platform's own dialog: the Quick one needs modules the program does not ship.
            Platform.FileDialog {
                id: saveResultToFile
                objectName: "saveResultToFile"
                title: qsTr("Export Result")
                fileMode: Platform.FileDialog.SaveFile
                nameFilters: [qsTr("PNG files (*.png)")]
                defaultSuffix: "png"
                Component.onCompleted: {
                    const homes = Platform.StandardPaths.standardLocations(Platform.StandardPaths.HomeLocation)
                    if (homes.length > 0)
                        folder = homes[0]
                }
                onAccepted: scannerTab.saveResultsTo(file)
                onRejected: scannerTab.isSaving = false
            }
            // Never on screen: it holds the picture just written, under the mark, for the second
            // grab.
            Image {
                id: savedImage
                objectName: "savedImage"
                visible: false
                cache: false
                asynchronous: false

                Image {
                    id: watermark
                    objectName: "watermark"
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    height: parent.height / 2
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/watermark-scanner.png"
                }
            }
            Button {
                id: viewHistoryButton
                objectName: "viewHistoryButton"
                enabled: diagnosticsPage.scannerTabState === "resultsPage" && scannerTab.historyData.length > 0
                padding: 0
                Layout.rightMargin: 16
                Layout.preferredHeight: 44
                Layout.preferredWidth: viewHistoryButtonText.contentWidth + 28
                onClicked: scannerTab.viewHistoryClicked()

                contentItem: Item {}
                background: OutlinedBackground {
                    highlighted: viewHistoryButton.enabled && viewHistoryHover.hovered
                    opacity: viewHistoryButton.enabled && viewHistoryButton.pressed ? 0.6 : 1

                    Text {
                        id: viewHistoryButtonText
                        objectName: "viewHistoryButtonText"
                        anchors.centerIn: parent
                        text: qsTr("View history")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: viewHistoryButton.enabled ? "#EBECED" : "#313741"
                        font.family: main.textFont
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                }
                HoverHandler {
                    id: viewHistoryHover
                    cursorShape: Qt.PointingHandCursor
                }
            }
            Rectangle {
                objectName: "separator"
                visible: viewHistoryButton.visible
                color: "#242933"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.rightMargin: 16
            }
            Button {
                id: runScannerButton
                objectName: "runScannerButton"
                padding: 0
                Layout.fillHeight: true
                Layout.preferredWidth: runScannerButtonText.contentWidth + runScannerButtonIcon.implicitWidth + 40
                onClicked: scannerTab.runScanner()

                contentItem: Item {}
                background: Rectangle {
                    radius: 4
                    color: runScannerButton.enabled && runScannerHover.hovered ? "#EC4046" : "#F52929"
                    opacity: runScannerButton.enabled && runScannerButton.pressed ? 0.6 : 1

                    RowLayout {
                        id: runScannerButtonRowLayout
                        anchors.fill: parent
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        spacing: 8

                        IconGlyph {
                            id: runScannerButtonIcon
                            name: "play"
                            pixelSize: 16
                            color: "#EBECED"
                            Layout.alignment: Qt.AlignCenter
                        }
                        Text {
                            id: runScannerButtonText
                            objectName: "runScannerButtonText"
                            text: qsTr("Run scanner")
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.Bold
                            Layout.alignment: Qt.AlignCenter
                        }
                    }
                }
                HoverHandler {
                    id: runScannerHover
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    // The area a picture is taken of: opaque while exporting, so the file has the page's
    // background.
    Rectangle {
        id: resultsPageRect
        objectName: "resultsPageRect"
        visible: diagnosticsPage.scannerTabState === "resultsPage"
        color: diagnosticsPage.scannerTabState === "initialPage" ? "#111317" : scannerTab.isSaving ? "#0B0C0F" : "transparent"
        Layout.fillWidth: true
        Layout.minimumHeight: 429
        Layout.preferredHeight: childrenRect.height

        ResultsPage {
            id: resultsPage
            objectName: "resultsPage"
            dnsJsonData: scannerTab.dnsJsonData
            pingJsonData: scannerTab.pingJsonData
            speedTestJsonData: scannerTab.speedTestJsonData
            mtrJsonData: scannerTab.mtrJsonData
            resultIndex: scannerTab.selectedHistoryIndex
            scannerRunning: diagnosticsPage.isScannerRunning
            dnsTest: diagnosticsPage.dnsTest
            speedTest: diagnosticsPage.speedTest
            pingTest: diagnosticsPage.pingTest
            mtrTest: diagnosticsPage.mtrTest
        }
    }

    Rectangle {
        id: emptyState
        objectName: "emptyState"
        visible: diagnosticsPage.scannerTabState === "initialPage" && scannerTab.historyData.length === 0
        color: "#111317"
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: main.resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStateComponent
            objectName: "emptyStateComponent"
            anchors.centerIn: parent
            width: parent.width
            iconSource: "router"
            isCustomFont: true
            noResultText: qsTr("No scanner run yet")
            textNotFound: qsTr("Run scanner to analyze your connection without Quorvel. Data will appear.")
            auxTextNotFound: qsTr("Ready to start? <a href=\"#\">Run scanner</a>")
            onLinkActivatedAction: {
                AppController.track("na_scanner_runscanner_table_click")
                pagesLoader.navigate(scannerTab.selectionPage, "ScannerSelection")
            }
        }
    }

    // The outlined background of the export and history buttons, with its hover fill beneath it.
    component OutlinedBackground: Rectangle {
        id: outline

        property bool highlighted: false

        color: "transparent"
        border.color: "#313741"
        radius: 4

        Rectangle {
            anchors.fill: parent
            z: -1
            color: "#242933"
            border.color: "#313741"
            radius: 8
            opacity: outline.highlighted ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }
        }
    }
}

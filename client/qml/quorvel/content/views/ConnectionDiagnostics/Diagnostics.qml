import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The network analyzer: one frame for the scanner, the server monitoring and the game ping tabs.
// It measures nothing itself; it keeps the state the tabs share (reached through the id
// `diagnosticsPage`), hosts their popups in loaders that exist only while a popup is shown, and
// introduces the analyzer once per run.
Quorvel_Page {
    id: diagnosticsPage
    objectName: "diagnosticsPage"

    property string scannerTabState: "initialPage"
    property bool dnsTest: false
    property bool pingTest: false
    property bool speedTest: false
    property bool mtrTest: false
    property bool isScannerRunning: false
    property bool showScannerFinishModal: false
    property int scannerHistoryResultIndex: 0
    property bool openDialog: false

    // The monitored servers. The monitoring tab edits this one array in place, so it is never
    // replaced for the page's life. A host the user added at an earlier run joins it before the
    // tab is made (see Component.onCompleted).
    property var serverData: [{
            "serverName": qsTr("Internet"),
            "color": "#EB229B",
            "server": internetHost,
            "pingMethod": "ICMP",
            "visible": true
        }, {
            "serverName": qsTr("Gateway"),
            "color": "#22EBDF",
            "server": "gateway",
            "pingMethod": "ICMP",
            "visible": true
        }, {
            "serverName": qsTr("Amazon AWS"),
            "color": "#9F22EB",
            "server": "amazonaws",
            "pingMethod": "ICMP",
            "visible": true
        }]
    readonly property int awsServerIndex: 2
    readonly property int customServerIndex: 3
    // A public host that answers ICMP echo, standing for "the internet" in the monitoring charts:
    // a setting.
    readonly property string internetHost: DiagnosticsController.internetHost
    // The monitoring tab's list of cloud regions, made once for the page and its popups.
    readonly property AmazonServersListModel amazonServersListModel: AmazonServersListModel {}

    // What the ping progress dialog hands over when it returns here; the game ping tab reads its
    // own data from the history, so nothing here uses them.
    property bool isPingMonitoringEmpty: true
    property var pingServers: []
    property string gameName: ""
    property string gameIcon: ""
    property string appName: ""
    property string isp: ""
    property int timestamp: 0
    property int appId: 0

    // The onboarding's last step asks for a hint at the help button; nothing shows one yet.
    property bool hintIconVisible: false

    readonly property var scannerTab: scannerTabLoader.item
    readonly property var realTimeTab: realTimeTabLoader.item
    readonly property var pingMonitoringTab: pingMonitoringTabLoader.item

    title: qsTr("Network Analyzer")
    headerImage: "NetworkAnalyzer.png"
    headerButtons: howItWorksButton
    scrollEnabled: parent ? containerRoot.height + 100 > parent.height : false

    // The record of a monitored host, or undefined. The selected cloud endpoint is kept under its
    // key, so it is found by either name.
    function findServer(host) {
        const key = typeof DiagnosticsController !== "undefined" && DiagnosticsController !== null
                  && host === DiagnosticsController.awsEndpoint ? "amazonaws" : host
        return serverData.find(record => record.server === key)
    }

    // The entry of a host of the user's own; `visible` says whether its legend button shows.
    function customEntry(host, method, visible) {
        return {
            "serverName": host,
            "color": "#CEF953",
            "server": host,
            "pingMethod": method,
            "visible": visible
        }
    }

    // The first stored host that is none of the built-in entries comes back as the user's own.
    function restoreStoredHost() {
        const stored = DiagnosticsController.getServers()
        for (let i = 0; i < stored.length; ++i) {
            if (findServer(stored[i].host))
                continue
            serverData.push(customEntry(stored[i].host, stored[i].pingMethod, true))
            return
        }
    }

    function showOnboarding() {
        modalOnboarding.active = true
    }

    function onHintIconVisibilityChanged(value) {
        hintIconVisible = value
    }

    // Step 8 of a history choice: the entry, on the scanner tab, in its results view.
    function loadScannerHistory(index) {
        scannerHistoryResultIndex = index
        main.currentTabIndexDiagnosticsPage = 0
        scannerTabState = "resultsPage"
        if (scannerTab)
            scannerTab.handleHistoryItemSelected(index)
    }

    function exportScannerResult() {
        AppController.track("na_scanner_export_results")
        if (scannerTab)
            scannerTab.openSaveDialog()
    }

    // The monitoring tab is made with the restored host already in `serverData`: its legend and
    // its row of cards are laid out once with it. Made first and handed the host afterwards, they
    // were made again while the tab was being made, which Qt's layouts do not survive.
    Component.onCompleted: {
        restoreStoredHost()
        realTimeTabLoader.active = true
        if (!OnBoardingController.skipShowOnboardingCarousel && !OnBoardingController.diagnosticsOnboardingShown)
            showOnboarding()
    }

    // Every hosted popup takes the same path: the cover goes on and the popup opens once it is
    // complete; its closing switches the cover off and unloads it. The unloading waits for the
    // closing signal to have reached every listener. A popup may close as the page goes (a game
    // picked in the drawer leads to its regions), when the page's names no longer resolve: its
    // closing reaches the window and the page through what was held at its opening, and
    // `onClosed` is handed the page.
    function hostPopup(loader, coverOn, onClosed) {
        const shell = main
        const page = diagnosticsPage
        loader.item.closed.connect(() => {
                                       shell.overlay = false
                                       if (onClosed)
                                           onClosed(page)
                                       Qt.callLater(() => loader.active = false)
                                   })
        if (coverOn)
            main.overlay = true
        loader.item.open()
    }

    Loader {
        id: modalOnboarding
        objectName: "modalOnboarding"
        active: false
        visible: active
        source: "Onboarding/ModalOnboarding.qml"
        onLoaded: {
            item.changeHintIconVisibility.connect(diagnosticsPage.onHintIconVisibilityChanged)
            OnBoardingController.diagnosticsOnboardingShown = true
            item.open()
        }

        Connections {
            target: modalOnboarding.item
            // The dialog may still be sending after its close request, so it goes a moment later.
            function onOpenedChanged() {
                const opened = modalOnboarding.item.opened
                Qt.callLater(() => modalOnboarding.active = opened)
            }
        }
    }

    Loader {
        id: logsPopup
        objectName: "logsPopup"
        active: false
        visible: active
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        source: "RealTimeTab/LogsPopup.qml"
        onLoaded: diagnosticsPage.hostPopup(logsPopup, true)
    }

    Loader {
        id: libraryPopup
        objectName: "libraryPopup"
        active: diagnosticsPage.openDialog
        visible: active
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        source: "PingMonitoringTab/LibraryPopup.qml"
        onLoaded: diagnosticsPage.hostPopup(libraryPopup, true, page => page.openDialog = false)
    }

    Loader {
        id: historyPopup
        objectName: "historyPopup"
        active: false
        visible: active
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        source: "HistoryPopup.qml"
        onLoaded: diagnosticsPage.hostPopup(historyPopup, true)
    }

    Loader {
        id: scannerHistoryPopup
        objectName: "scannerHistoryPopup"
        active: false
        visible: active
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        source: "ScannerTab/ScannerHistoryPopup.qml"
        onLoaded: diagnosticsPage.hostPopup(scannerHistoryPopup, true)

        Connections {
            target: scannerHistoryPopup.item
            ignoreUnknownSignals: true
            function onRequestLoadHistory(index) {
                diagnosticsPage.loadScannerHistory(index)
                scannerHistoryPopup.item.close()
            }
        }
    }

    Loader {
        id: saveScannerResultToFile
        objectName: "saveScannerResultToFile"

        // Results the button can float over; the page keeps room for it below them.
        readonly property bool offered: diagnosticsPage.scannerTabState === "resultsPage" && stack.currentIndex === 0
                                        && !(diagnosticsPage.scannerTab && diagnosticsPage.scannerTab.resultsFailed)
        readonly property int buttonHeight: 44

        active: offered && diagnosticsPage.flickable.contentY > 218
        visible: active
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 60
        anchors.bottomMargin: 60

        sourceComponent: Rectangle {
            objectName: "exportResultButton"
            implicitWidth: exportRow.implicitWidth + 36
            implicitHeight: saveScannerResultToFile.buttonHeight
            color: Qt.rgba(36 / 255, 41 / 255, 51 / 255, 0.9)
            border.color: "#313741"
            radius: 4

            Row {
                id: exportRow
                anchors.centerIn: parent
                spacing: 8

                IconGlyph {
                    name: "download"
                    pixelSize: 16
                    color: "#EBECED"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: qsTr("Export result")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            MouseArea {
                objectName: "exportResultArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: diagnosticsPage.exportScannerResult()
            }
        }
    }

    Loader {
        id: scannerRunningModal
        objectName: "scannerRunningModal"

        // The progress modal starts the scan with the choices it finds here.
        property bool dnsTest: diagnosticsPage.dnsTest
        property bool pingTest: diagnosticsPage.pingTest
        property bool speedTest: diagnosticsPage.speedTest
        property bool mtrTest: diagnosticsPage.mtrTest

        active: diagnosticsPage.isScannerRunning
        visible: active
        anchors.fill: parent
        source: "ScannerTab/ScannerRunningModal.qml"
        onLoaded: {
            item.closed.connect(() => {
                                    diagnosticsPage.isScannerRunning = false
                                    main.overlay = false
                                })
            // A failed scan leaves through the same button: there is nothing to share then, and
            // the invitation waits for the first scan that succeeds.
            item.viewResultsClicked.connect(() => {
                                                const failed = item.scannerFailed
                                                diagnosticsPage.isScannerRunning = false
                                                if (!failed && !AppController.scannerModalShownFlag) {
                                                    diagnosticsPage.showScannerFinishModal = true
                                                    AppController.scannerModalShownFlag = true
                                                }
                                                main.overlay = false
                                            })
            main.overlay = true
            item.open()
        }
    }

    Loader {
        id: scannerModalLoader
        objectName: "scannerFinishModal"
        active: diagnosticsPage.showScannerFinishModal
        visible: active
        source: "ScannerTab/ScannerFinishModal.qml"
        onLoaded: {
            item.closed.connect(() => {
                                    diagnosticsPage.showScannerFinishModal = false
                                    main.overlay = false
                                })
            item.open()
        }
    }

    Button {
        id: howItWorksButton
        objectName: "howItWorksButton"

        readonly property real ratio: main.resizeAspectRatio

        anchors.right: parent ? parent.right : undefined
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: !OnBoardingController.firstOnboardingCarouselUsage
        width: howItWorksRow.implicitWidth + 28
        height: 40
        padding: 0
        onClicked: diagnosticsPage.showOnboarding()

        background: Rectangle {
            color: "transparent"
            radius: 4
        }
        contentItem: Item {
            Row {
                id: howItWorksRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                leftPadding: 15 * howItWorksButton.ratio

                Text {
                    text: qsTr("How it works")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.weight: Font.DemiBold
                    font.pixelSize: Math.max(16 * howItWorksButton.ratio, 12)
                    anchors.verticalCenter: parent.verticalCenter
                }
                IconGlyph {
                    name: "question"
                    pixelSize: Math.max(14 * howItWorksButton.ratio, 12)
                    color: "#EBECED"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    content: ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"

        readonly property real ratio: main.resizeAspectRatio

        width: parent.width
        spacing: 0

        TabBar {
            id: bar
            objectName: "tabBar"
            currentIndex: main.currentTabIndexDiagnosticsPage
            spacing: 0
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * containerRoot.ratio

            background: Rectangle {
                color: "transparent"
                radius: 8 * containerRoot.ratio
            }

            Repeater {
                model: [qsTr("Scanner"), qsTr("Real-time monitoring"), qsTr("Ping for games")]

                TabButton {
                    id: tabButton
                    objectName: "tabButton" + index

                    required property int index
                    required property string modelData
                    readonly property bool selected: bar.currentIndex === index

                    width: tabLabel.implicitWidth + 32 * containerRoot.ratio
                    height: (index === 0 ? 54 : 44) * containerRoot.ratio
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    padding: 0
                    // The tab changes as the press begins, not when it ends.
                    onPressedChanged: {
                        if (pressed)
                            main.currentTabIndexDiagnosticsPage = index
                    }

                    contentItem: Text {
                        id: tabLabel
                        text: tabButton.modelData
                        color: tabButton.selected ? "#EBECED" : "#878D97"
                        font.family: main.textFont
                        font.weight: Font.DemiBold
                        font.pixelSize: Math.max(16 * containerRoot.ratio, 14)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 8 * containerRoot.ratio
                            color: tabButton.selected ? "#111317" : "#0B0C0F"
                        }
                        // Squares the bottom corners, so the tab joins the panel below it.
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: parent.height / 3
                            color: tabButton.selected ? "#111317" : "#0B0C0F"
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        StackLayout {
            id: stack
            objectName: "tabStack"

            readonly property var currentTab: [scannerTabLoader, realTimeTabLoader, pingMonitoringTabLoader][currentIndex]

            currentIndex: bar.currentIndex
            Layout.fillWidth: true
            Layout.preferredHeight: currentTab && currentTab.item ? currentTab.item.implicitHeight : 0

            Loader {
                id: scannerTabLoader
                objectName: "scannerTab"
                source: "ScannerTab/ScannerTab.qml"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 0

                Binding {
                    target: scannerTabLoader.item
                    when: scannerTabLoader.item !== null
                    property: "selectedHistoryIndex"
                    value: diagnosticsPage.scannerHistoryResultIndex
                }
                Connections {
                    target: scannerTabLoader.item
                    function onViewHistoryClicked() {
                        scannerHistoryPopup.active = true
                        main.overlay = true
                    }
                }
            }

            Loader {
                id: realTimeTabLoader
                objectName: "realTimeTab"
                active: false
                source: "RealTimeTab/RealTimeMonitoringTab.qml"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 1
                onLoaded: item.spacing = 24 * containerRoot.ratio
            }

            Loader {
                id: pingMonitoringTabLoader
                objectName: "pingMonitoringTab"
                source: "PingMonitoringTab/PingMonitoring.qml"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 2

                Connections {
                    target: pingMonitoringTabLoader.item
                    function onViewHistoryClicked() {
                        historyPopup.active = true
                        main.overlay = true
                    }
                }
            }
        }

        // Scrolled to the end, the last card stops above the floating export button, at least 16
        // clear of it, instead of running under it.
        Item {
            objectName: "exportButtonRoom"
            Layout.fillWidth: true
            Layout.preferredHeight: saveScannerResultToFile.offered
                                    ? saveScannerResultToFile.anchors.bottomMargin
                                      + saveScannerResultToFile.buttonHeight + 16 : 0
        }
    }
}

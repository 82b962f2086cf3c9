import QtQuick
import QtQuick.Layouts
import quorvel
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// One scanner report as a page of cards: the running scan followed test by test, a stored
// report when the analyzer opens, or the one picked from the history. Every card waits on its
// loading band and builds its content only once its test's result is there. It lives in the
// scanner tab (`scannerTab`, whose `isSaving` turns on the export look) inside the analyzer page
// (`diagnosticsPage`).
Flow {
    id: rootItem
    objectName: "resultsPage"

    property bool dnsTest: false
    property bool speedTest: false
    property bool pingTest: false
    property bool mtrTest: false
    property var dnsJsonData
    property var pingJsonData
    property var speedTestJsonData
    property var mtrJsonData
    property bool dnsResultsLoaded: false
    property bool pingResultsLoaded: false
    property bool speedTestResultsLoaded: false
    property bool mtrResultsLoaded: false
    // Newest first. Read once, as the controller has no change signal; `updateHistory` reads it
    // again when a scan ends.
    property var historyData: readHistory()
    readonly property var lastHistoryData: historyData.length > 0 ? historyData[0] : null
    property int resultIndex: 0
    readonly property var selectedHistory: historyData[resultIndex]
    property bool scannerRunning: false
    readonly property bool resultsLoaded: lastHistoryData !== null

    readonly property bool isSaving: typeof scannerTab !== "undefined" && scannerTab !== null && scannerTab.isSaving
    // Half a row in the large window, a whole one in the compact window.
    readonly property real halfWidth: main.resizeAspectRatio < 1 ? width : width * 0.5 - spacing / 2

    // The four tests by report name, with the page's members that hold each one's result.
    readonly property var testKeys: [{
            "name": "dns",
            "data": "dnsJsonData",
            "loaded": "dnsResultsLoaded",
            "flag": "dnsTest"
        }, {
            "name": "ping",
            "data": "pingJsonData",
            "loaded": "pingResultsLoaded",
            "flag": "pingTest"
        }, {
            "name": "speedtest",
            "data": "speedTestJsonData",
            "loaded": "speedTestResultsLoaded",
            "flag": "speedTest"
        }, {
            "name": "mtr",
            "data": "mtrJsonData",
            "loaded": "mtrResultsLoaded",
            "flag": "mtrTest"
        }]

    function readHistory() {
        const history = ScannerController.getHistory()
        return Array.isArray(history) ? history.slice().reverse() : []
    }

    function updateHistory() {
        historyData = readHistory()
    }

    function clearResults() {
        dnsTest = false
        speedTest = false
        pingTest = false
        mtrTest = false
        dnsJsonData = undefined
        pingJsonData = undefined
        speedTestJsonData = undefined
        mtrJsonData = undefined
        dnsResultsLoaded = false
        pingResultsLoaded = false
        speedTestResultsLoaded = false
        mtrResultsLoaded = false
    }

    function extractTest(tests, name) {
        if (!Array.isArray(tests))
            return undefined
        const entry = tests.find(candidate => candidate && candidate.test === name)
        return entry === undefined ? undefined : entry.result
    }

    // A position that names no report, or a report without tests, leaves the page cleared.
    function loadHistoryByIndex(index) {
        clearResults()
        const report = historyData[index]
        const tests = report ? report.tests : undefined
        for (const key of testKeys) {
            const result = extractTest(tests, key.name)
            rootItem[key.data] = result
            rootItem[key.loaded] = result !== undefined
            rootItem[key.flag] = result !== undefined
        }
    }

    // The newest report all of whose tests gave a result; -1 when there is none.
    function findLastSuccessfulIndex() {
        for (let index = 0; index < historyData.length; ++index) {
            const report = historyData[index]
            const tests = report && Array.isArray(report.tests) ? report.tests : []
            const complete = tests.every(entry => entry && entry.result && typeof entry.result === "object"
                                         && Object.keys(entry.result).length !== 0)
            if (complete)
                return index
        }
        return -1
    }

    function hasKeys(value) {
        return value !== null && typeof value === "object" && Object.keys(value).length !== 0
    }

    width: parent ? parent.width : 0
    spacing: 24

    Component.onCompleted: {
        if (!scannerRunning && historyData.length > 0 && !dnsJsonData && !pingJsonData && !speedTestJsonData
                && !mtrJsonData) {
            const newestComplete = findLastSuccessfulIndex()
            loadHistoryByIndex(newestComplete >= 0 ? newestComplete : resultIndex)
        }
    }
    Component.onDestruction: {
        if (typeof diagnosticsPage !== "undefined" && diagnosticsPage !== null)
            diagnosticsPage.scannerTabState = "initialPage"
    }

    Connections {
        target: ScannerController

        function onTestDone(test, result) {
            if (!rootItem.scannerRunning || !result || !rootItem.hasKeys(result.result))
                return
            const key = rootItem.testKeys.find(candidate => candidate.name === result.test)
            if (key === undefined)
                return
            rootItem[key.data] = result.result
            rootItem[key.loaded] = true
        }
        function onErrorOccurred(test, error) {
            rootItem.clearResults()
            rootItem.scannerRunning = false
            diagnosticsPage.scannerTabState = "initialPage"
        }
        function onFinished(result) {
            rootItem.scannerRunning = false
            if (result) {
                diagnosticsPage.timestamp = result.timestamp ?? 0
                diagnosticsPage.isp = result.isp ?? ""
            }
            rootItem.updateHistory()
        }
    }

    Loader {
        id: exportHeaderLoader
        objectName: "exportHeaderLoader"
        active: rootItem.isSaving
        visible: active
        width: parent.width
        height: 86

        sourceComponent: Rectangle {
            id: exportHeader
            objectName: "exportHeader"
            radius: 8
            color: "#111317"

            RowLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

                Text {
                    text: qsTr("Network analyzer")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.weight: Font.Bold
                    font.pixelSize: 26
                }
                Text {
                    text: qsTr("Connection diagnostic")
                    color: "#555C68"
                    font.family: main.textFont
                    font.weight: Font.Bold
                    font.pixelSize: 18
                }
                Item {
                    Layout.fillWidth: true
                }
                Image {
                    objectName: "exportLogo"
                    source: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    Layout.preferredWidth: 136
                    Layout.preferredHeight: 32
                }
            }
        }
    }

    Rectangle {
        id: lastResult
        objectName: "lastResult"

        property bool resultsLoaded: ((rootItem.dnsTest && rootItem.dnsResultsLoaded)
                                      || (rootItem.pingTest && rootItem.pingResultsLoaded)
                                      || (rootItem.speedTest && rootItem.speedTestResultsLoaded)
                                      || (rootItem.mtrTest && rootItem.mtrResultsLoaded)) && !rootItem.scannerRunning

        width: parent.width
        height: 136
        radius: 8
        gradient: ResultsLoadingAnimation {
            enabled: !lastResult.resultsLoaded || rootItem.scannerRunning
        }

        Loader {
            id: lastResultLoader
            objectName: "lastResultLoader"
            anchors.fill: parent
            active: lastResult.resultsLoaded

            sourceComponent: Item {
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 15

                    Row {
                        spacing: 16
                        Layout.leftMargin: 5

                        Text {
                            id: lastResultHeading
                            objectName: "lastResultHeading"
                            text: rootItem.resultIndex === 0 ? qsTr("Last result") : qsTr("Result from history")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.weight: Font.Bold
                            font.pixelSize: 16
                        }
                        Rectangle {
                            width: 1
                            height: lastResultHeading.height
                            color: "#878d97"
                        }
                        Text {
                            objectName: "lastResultDate"
                            text: rootItem.selectedHistory && rootItem.selectedHistory.timestamp
                                  ? Scripts.formatTimestampWithLocale(rootItem.selectedHistory.timestamp,
                                                                      AppController.applicationLanguage)
                                  : Scripts.getCurrentDateTime(AppController.applicationLanguage)
                            color: "#878d97"
                            font.family: main.textFont
                            font.weight: Font.Medium
                            font.pixelSize: 16
                        }
                    }

                    RowLayout {
                        spacing: 16
                        Layout.fillWidth: true

                        LastResultInfos {
                            objectName: "internetProviderInfo"
                            icon: "globeWifi"
                            title: qsTr("Internet Provider")
                            value: rootItem.isSaving ? "****" : ProfileController.internetProvider
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        LastResultInfos {
                            objectName: "ipAddressInfo"
                            icon: "ipVersion"
                            title: qsTr("IP address")
                            value: rootItem.isSaving ? "***.*.***.*" : ProfileController.ipAddress
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        LastResultInfos {
                            objectName: "userLocationInfo"
                            icon: "mapMarker"
                            title: qsTr("User location")
                            value: rootItem.isSaving ? "********** - ******" : ProfileController.countryName
                        }
                    }
                }
            }
        }
    }

    ResultCard {
        id: activityPerformance
        objectName: "activityPerformance"
        resultsLoaded: rootItem.speedTestResultsLoaded && !rootItem.scannerRunning
        waiting: !resultsLoaded || rootItem.scannerRunning
        width: rootItem.halfWidth
        height: 336
        visible: rootItem.speedTest
    }

    Item {
        id: networkBufferbloatContainer
        objectName: "networkBufferbloatContainer"
        width: rootItem.halfWidth
        height: 336
        visible: rootItem.speedTest

        Row {
            width: parent.width
            height: parent.height
            spacing: 18

            ResultCard {
                id: networkLatency
                objectName: "networkLatency"
                resultsLoaded: rootItem.speedTestJsonData !== undefined
                waiting: !rootItem.speedTestResultsLoaded
                width: networkBufferbloatContainer.width * 0.5 - 9
                height: parent.height
            }
            ResultCard {
                id: bufferBloatGrade
                objectName: "bufferBloatGrade"
                resultsLoaded: rootItem.speedTestJsonData !== undefined && !rootItem.scannerRunning
                waiting: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
                width: networkBufferbloatContainer.width * 0.5 - 9
                height: parent.height
            }
        }
    }

    ResultCard {
        id: download
        objectName: "download"
        resultsLoaded: rootItem.speedTestResultsLoaded
        waiting: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
        width: rootItem.halfWidth
        height: 240
        visible: rootItem.speedTest
    }

    ResultCard {
        id: upload
        objectName: "upload"
        resultsLoaded: rootItem.speedTestResultsLoaded
        waiting: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
        width: rootItem.halfWidth
        height: 240
        visible: rootItem.speedTest
    }

    Item {
        id: protocolLatencyContainer
        objectName: "protocolLatencyContainer"
        width: parent.width
        height: 372
        visible: rootItem.pingTest

        Row {
            width: parent.width
            height: parent.height
            spacing: 18

            Repeater {
                model: [{
                        "name": "udp",
                        "waitsForTheRun": true
                    }, {
                        "name": "tcp",
                        "waitsForTheRun": false
                    }, {
                        "name": "icmp",
                        "waitsForTheRun": false
                    }]

                ResultCard {
                    required property var modelData

                    objectName: modelData.name
                    resultsLoaded: rootItem.pingResultsLoaded
                    waiting: !rootItem.pingResultsLoaded || (modelData.waitsForTheRun && rootItem.scannerRunning)
                    // A third of the row less two thirds of the page's spacing.
                    width: protocolLatencyContainer.width / 3 - 16
                    height: parent.height
                }
            }
        }
    }

    ResultCard {
        id: mtrStatisticsRow
        objectName: "mtrStatisticsRow"
        resultsLoaded: rootItem.mtrJsonData !== undefined
        waiting: !resultsLoaded
        width: parent.width
        height: 100
        visible: rootItem.mtrTest
    }

    ResultCard {
        id: dnsServerStatusRow
        objectName: "dnsServerStatusRow"
        resultsLoaded: rootItem.dnsJsonData !== undefined
        waiting: !resultsLoaded
        width: parent.width
        height: 240
        visible: rootItem.dnsTest
    }

    // The frame every card shares: the loading band while `waiting`, and a loader that holds the
    // card's content only while `resultsLoaded`.
    component ResultCard: Rectangle {
        id: card

        property bool resultsLoaded: false
        property bool waiting: true
        property alias content: cardLoader.sourceComponent
        readonly property alias contentItem: cardLoader.item

        radius: 8
        gradient: ResultsLoadingAnimation {
            enabled: card.waiting
        }

        Loader {
            id: cardLoader
            anchors.fill: parent
            active: card.resultsLoaded
        }
    }
}

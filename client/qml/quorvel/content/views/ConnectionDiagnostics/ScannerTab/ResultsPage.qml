import QtQuick
import QtQuick.Layouts
import quorvel
import Mtr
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
    // The test that ended the shown scan without a result and the reason it gave; empty for a
    // scan that ran to its end.
    property string failedTest: ""
    property string scanError: ""
    readonly property bool scanFailed: failedTest !== "" || scanError !== ""
    readonly property bool anyResultLoaded: dnsResultsLoaded || pingResultsLoaded || speedTestResultsLoaded
                                            || mtrResultsLoaded

    readonly property bool isSaving: typeof scannerTab !== "undefined" && scannerTab !== null && scannerTab.isSaving
    // Half a row in the large window, a whole one in the compact window.
    readonly property real halfWidth: main.resizeAspectRatio < 1 ? width : width * 0.5 - spacing / 2

    // The four tests by report name, with the page's members that hold each one's result.
    readonly property var testKeys: [{
            "name": "dns",
            "data": "dnsJsonData",
            "loaded": "dnsResultsLoaded",
            "flag": "dnsTest",
            "title": qsTr("DNS Resolution")
        }, {
            "name": "ping",
            "data": "pingJsonData",
            "loaded": "pingResultsLoaded",
            "flag": "pingTest",
            "title": qsTr("Protocol Latency")
        }, {
            "name": "speedtest",
            "data": "speedTestJsonData",
            "loaded": "speedTestResultsLoaded",
            "flag": "speedTest",
            "title": qsTr("Connection Performance")
        }, {
            "name": "mtr",
            "data": "mtrJsonData",
            "loaded": "mtrResultsLoaded",
            "flag": "mtrTest",
            "title": qsTr("Data Routing")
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
        failedTest = ""
        scanError = ""
    }

    function testTitle(name) {
        const key = testKeys.find(candidate => candidate.name === name)
        return key === undefined ? name : key.title
    }
    // The titles of the tests whose results the page holds, in run order.
    function completedTitles() {
        return testKeys.filter(key => rootItem[key.loaded]).map(key => key.title)
    }

    // A scan that ended on a failed test: what failed is kept beside what ran, and the sections
    // of the tests without a result go, as they will never fill.
    function showFailure(report) {
        const tests = report && Array.isArray(report.tests) ? report.tests : []
        const failed = tests.find(entry => entry && !hasKeys(entry.result))
        failedTest = failed && typeof failed.test === "string" ? failed.test : ""
        scanError = report && typeof report.error === "string" ? report.error : ""
        for (const key of testKeys) {
            if (!rootItem[key.loaded])
                rootItem[key.flag] = false
        }
    }

    function extractTest(tests, name) {
        if (!Array.isArray(tests))
            return undefined
        const entry = tests.find(candidate => candidate && candidate.test === name)
        return entry === undefined ? undefined : entry.result
    }

    // A position that names no report, or a report without tests, leaves the page cleared. The
    // empty result of a failed test is no result: its cards would wait for ever.
    function loadHistoryByIndex(index) {
        clearResults()
        const report = historyData[index]
        const tests = report ? report.tests : undefined
        for (const key of testKeys) {
            const result = extractTest(tests, key.name)
            const usable = hasKeys(result)
            rootItem[key.data] = usable ? result : undefined
            rootItem[key.loaded] = usable
            rootItem[key.flag] = usable
        }
        if (report && ((Array.isArray(tests) && tests.some(entry => entry && !hasKeys(entry.result)))
                       || (typeof report.error === "string" && report.error !== "")))
            showFailure(report)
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

    // A measured value in its translated pattern, with exactly two decimals and a full stop in
    // every language (or as it is, without `decimals`); empty while the value is missing.
    function measured(pattern, value, decimals) {
        if (value === undefined || value === null || value === "")
            return ""
        return pattern.arg(decimals === undefined ? String(value) : Number(value).toFixed(decimals))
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
        // The report, with its failed entry and the reason, came just before; this is the
        // reason again, or the first word of a failure that reached no report.
        function onErrorOccurred(test, error) {
            rootItem.scannerRunning = false
            if (!rootItem.scanFailed)
                rootItem.showFailure({
                                         "tests": [{
                                                 "test": ["", "dns", "ping", "speedtest", "mtr"][test] ?? "",
                                                 "result": {}
                                             }],
                                         "error": error
                                     })
            diagnosticsPage.scannerTabState = "resultsPage"
        }
        function onFinished(result) {
            const followed = rootItem.scannerRunning
            rootItem.scannerRunning = false
            if (result) {
                diagnosticsPage.timestamp = result.timestamp ?? 0
                diagnosticsPage.isp = result.isp ?? ""
            }
            rootItem.updateHistory()
            if (followed && result && typeof result.error === "string" && result.error !== "")
                rootItem.showFailure(result)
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
        id: scanFailureCard
        objectName: "scanFailureCard"
        visible: rootItem.scanFailed
        width: parent.width
        height: visible ? failureColumn.implicitHeight + 48 : 0
        radius: 8
        color: "#111317"
        border.color: "#5C1F22"

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            IconGlyph {
                name: "faceFrown"
                pixelSize: 27
                color: "#F52929"
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                id: failureColumn
                spacing: 8
                Layout.fillWidth: true

                Text {
                    objectName: "scanFailureTitle"
                    text: rootItem.failedTest !== ""
                          ? qsTr("Scanner failed: %1").arg(rootItem.testTitle(rootItem.failedTest))
                          : qsTr("Scanner failed!")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.weight: Font.Bold
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "scanFailureReason"
                    visible: rootItem.scanError !== ""
                    text: rootItem.scanError
                    color: "#C6C8CB"
                    font.family: main.textFont
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "scanFailureCompleted"
                    readonly property var titles: rootItem.scanFailed ? rootItem.completedTitles() : []
                    text: titles.length > 0 ? qsTr("Completed before it: %1").arg(titles.join(", "))
                                            : qsTr("No test completed before it.")
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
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

        // A scan that failed on its first test has nothing to summarise.
        visible: !rootItem.scanFailed || rootItem.anyResultLoaded
        width: parent.width
        height: 136
        radius: 8
        gradient: ResultsLoadingAnimation {
            enabled: !lastResult.resultsLoaded || rootItem.scannerRunning
            seen: Showing.seen(lastResult.visible, lastResult.Window.visibility)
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
        content: Item {
            id: activityPerformanceItem
            objectName: "activityPerformanceItem"

            readonly property var speed: rootItem.speedTestJsonData
            readonly property var activityKeys: ["Web browsing", "Audio calls", "4k video streaming",
                "Video conferencing", "Low latency gaming"]
            readonly property var verdictKeys: speed && speed.bufferbloat ? activityKeys : []

            // The check mark when the connection is good enough for the activity, "!" when not;
            // undefined without a latency under load measured, or for an unknown activity.
            function getIcon(activity, underLoad) {
                if (!speed || !speed.bufferbloat)
                    return undefined
                const download = speed.downloadSpeed
                const upload = speed.uploadSpeed
                const latency = underLoad ? speed.bufferbloat.downloadRtt : speed.bufferbloat.noloadRtt
                const rules = {
                    "Web browsing": () => download > 2 && upload > 0.1 && latency < 500,
                    "Audio calls": () => download > 0.1 && upload > 0.1 && latency < 400,
                    "4k video streaming": () => download > 25,
                    "Video conferencing": () => download > 10 && upload > 5 && latency < 400,
                    "Low latency gaming": () => download > 10 && upload > 3 && latency < 40
                }
                const rule = rules[activity]
                if (rule === undefined)
                    return undefined
                return rule() ? "\uf00c" : "!"
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 24

                CardTitleBar {
                    cardTitle: qsTr("Activity")
                    tooltipTitle: qsTr("Activity")
                    tooltipInfoText: qsTr("Shows how your connection performs across various activities even during heavy network usage.")
                    cardCategory: qsTr("Performance")
                    tooltipExtraText: "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i><br><br>"
                                      + "<span style='font-weight: 700;'>" + qsTr("Web browsing") + "</span>: "
                                      + qsTr("Download: > 2 Mb/s | Upload: > 100 Kb/s | Latency: &lt; 500 ms") + "<br><br>"
                                      + "<span style='font-weight: 700;'>" + qsTr("Audio calls") + "</span>: "
                                      + qsTr("Download: > 100 Kb/s | Upload: > 100 Kb/s | Latency (95th percentile): &lt; 400 ms")
                                      + "<br><br>" + "<span style='font-weight: 700;'>" + qsTr("4K video streaming")
                                      + "</span>: " + qsTr("Download: > 25 Mb/s | Latency (95th percentile): &lt; 400 ms")
                                      + "<br><br>" + "<span style='font-weight: 700;'>" + qsTr("Video conferencing")
                                      + "</span>: "
                                      + qsTr("Download: > 10 Mb/s | Upload: > 5 Mb/s | Latency (95th percentile): &lt; 400 ms")
                                      + "<br><br>" + "<span style='font-weight: 700;'>" + qsTr("Low latency gaming")
                                      + "</span>: "
                                      + qsTr("Download: > 10 Mb/s | Upload: > 3 Mb/s | Latency (95th percentile): &lt; 40 ms")
                }

                RowLayout {
                    id: activityTable
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 8

                    ColumnLayout {
                        spacing: 0
                        Layout.preferredWidth: activityTable.width * 0.36
                        Layout.alignment: Qt.AlignTop

                        ActivityHeader {
                            text: qsTr("Activity")
                            Layout.preferredWidth: activityTable.width * 0.36
                        }
                        ActivitySeparator {}
                        Repeater {
                            model: [qsTr("Web browsing"), qsTr("Audio calls"), qsTr("4k video streaming"),
                                qsTr("Video conferencing"), qsTr("Low latency gaming")]

                            Text {
                                required property string modelData
                                text: modelData
                                color: "#C6C8CB"
                                font.family: main.textFont
                                font.pixelSize: 14
                                verticalAlignment: Text.AlignVCenter
                                Layout.fillWidth: true
                                Layout.preferredHeight: 40
                            }
                        }
                    }
                    Repeater {
                        model: [{
                                "header": qsTr("Under ideal conditions"),
                                "underLoad": false
                            }, {
                                "header": qsTr("Under load conditions"),
                                "underLoad": true
                            }]

                        ColumnLayout {
                            id: verdictColumn
                            required property var modelData
                            spacing: 0
                            Layout.preferredWidth: activityTable.width * 0.32
                            Layout.alignment: Qt.AlignTop

                            ActivityHeader {
                                text: verdictColumn.modelData.header
                                Layout.fillWidth: true
                            }
                            ActivitySeparator {}
                            Repeater {
                                model: activityPerformanceItem.verdictKeys

                                Text {
                                    required property string modelData
                                    required property int index
                                    objectName: (verdictColumn.modelData.underLoad ? "verdictUnderLoad" : "verdictIdeal") + index
                                    text: activityPerformanceItem.getIcon(modelData, verdictColumn.modelData.underLoad) ?? ""
                                    color: text === "\uf00c" ? "#22EBA3" : "#EB8322"
                                    opacity: 0.9
                                    font.family: Icons.family
                                    font.pixelSize: 16
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 40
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
                content: Item {
                    id: latencyContent
                    readonly property var bufferbloat: rootItem.speedTestJsonData ? rootItem.speedTestJsonData.bufferbloat : undefined

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 24
                        clip: true
                        spacing: 43.3

                        CardTitleBar {
                            cardTitle: qsTr("Latency")
                            tooltipTitle: qsTr("Latency")
                            tooltipInfoText: qsTr("Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.")
                            cardCategory: qsTr("Performance")
                        }
                        LatencyRow {
                            objectName: "noLoadLatency"
                            icon: "tachometer"
                            label: qsTr("No load")
                            value: rootItem.measured(qsTr("%1 ms"), latencyContent.bufferbloat ? latencyContent.bufferbloat.noloadRtt : undefined)
                            weight: Font.Medium
                        }
                        LatencyRow {
                            objectName: "downloadLatency"
                            icon: "signal"
                            label: qsTr("Under load (Download)")
                            value: rootItem.measured(qsTr("%1 ms"), latencyContent.bufferbloat ? latencyContent.bufferbloat.downloadRtt : undefined)
                        }
                        LatencyRow {
                            objectName: "uploadLatency"
                            icon: "signal"
                            label: qsTr("Under load (Upload)")
                            value: rootItem.measured(qsTr("%1 ms"), latencyContent.bufferbloat ? latencyContent.bufferbloat.uploadRtt : undefined)
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }
                }
            }
            ResultCard {
                id: bufferBloatGrade
                objectName: "bufferBloatGrade"
                resultsLoaded: rootItem.speedTestJsonData !== undefined && !rootItem.scannerRunning
                waiting: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
                width: networkBufferbloatContainer.width * 0.5 - 9
                height: parent.height
                content: Item {
                    ColumnLayout {
                        id: bufferBloatGradeResults
                        anchors.fill: parent
                        anchors.margins: 24
                        clip: true
                        spacing: 55

                        ListModel {
                            id: bufferBloatGrades

                            // Unknown and empty grades (latencies the speed test found invalid) show "A+".
                            property int gradeIndex: {
                                const speed = rootItem.speedTestJsonData
                                if (!speed || !speed.bufferbloat)
                                    return 0
                                const index = ["A+", "A", "B", "C", "D", "F"].indexOf(speed.bufferbloat.grade)
                                return index < 0 ? 0 : index
                            }

                            ListElement {
                                grade: "A+"
                                image: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/gradeAplus.svg"
                            }
                            ListElement {
                                grade: "A"
                                image: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/gradeA.svg"
                            }
                            ListElement {
                                grade: "B"
                                image: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/gradeB.svg"
                            }
                            ListElement {
                                grade: "C"
                                image: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/gradeC.svg"
                            }
                            ListElement {
                                grade: "D"
                                image: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/gradeD.svg"
                            }
                            ListElement {
                                grade: "F"
                                image: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/gradeF.svg"
                            }
                        }

                        CardTitleBar {
                            cardTitle: qsTr("Bufferbloat")
                            tooltipTitle: qsTr("Bufferbloat")
                            tooltipInfoText: qsTr("Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.")
                            cardCategory: qsTr("Performance")
                            tooltipExtraText: "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i><br><br>"
                                              + [[qsTr("A+"), qsTr("Latency increase &lt; 5 ms")],
                                                 [qsTr("A"), qsTr("Latency increase &lt; 30 ms")],
                                                 [qsTr("B"), qsTr("Latency increase &lt; 60 ms")],
                                                 [qsTr("C"), qsTr("Latency increase &lt; 200 ms")],
                                                 [qsTr("D"), qsTr("Latency increase &lt; 400 ms")],
                                                 [qsTr("F"), qsTr("Latency increase >= 400 ms")]].map(
                                                  entry => "<b style='font-weight: 700;'>" + entry[0] + "</b>: " + entry[1]).join(
                                                  "<br><br>")
                        }
                        Image {
                            objectName: "bufferBloatBadge"
                            source: bufferBloatGrades.get(bufferBloatGrades.gradeIndex).image
                            smooth: true
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(160, 160)
                            Layout.fillWidth: true
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }
                }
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
        content: SpeedContent {
            name: "download"
            title: qsTr("Download")
            infoText: qsTr("The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.")
            speedKey: "downloadSpeed"
            samplesKey: "downloadSamples"
            volumeKey: "downloadVolume"
            rttKey: "downloadRtt"
            jitterKey: "downloadJitter"
            chartColor: "159, 34, 235"
        }
    }

    ResultCard {
        id: upload
        objectName: "upload"
        resultsLoaded: rootItem.speedTestResultsLoaded
        waiting: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
        width: rootItem.halfWidth
        height: 240
        visible: rootItem.speedTest
        content: SpeedContent {
            name: "upload"
            title: qsTr("Upload")
            infoText: qsTr("The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.")
            speedKey: "uploadSpeed"
            samplesKey: "uploadSamples"
            volumeKey: "uploadVolume"
            rttKey: "uploadRtt"
            jitterKey: "uploadJitter"
            chartColor: "235, 34, 155"
        }
    }

    Item {
        id: protocolLatencyContainer
        objectName: "protocolLatencyContainer"
        width: parent.width
        height: 372
        visible: rootItem.pingTest

        Row {
            id: protocolRow
            width: parent.width
            height: parent.height
            spacing: 18

            Repeater {
                model: [{
                        "name": "udp",
                        "waitsForTheRun": true,
                        "title": qsTr("UDP"),
                        "tooltipTitle": qsTr("UDP (User Datagram Protocol)"),
                        "tooltipText": qsTr("UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It's great for activities that need speed and can handle small losses, like online gaming and live streaming.")
                    }, {
                        "name": "tcp",
                        "waitsForTheRun": false,
                        "title": qsTr("TCP"),
                        "tooltipTitle": qsTr("TCP (Transmission Control Protocol)"),
                        "tooltipText": qsTr("TCP ensures all data arrives safely and in the correct order. It's more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.")
                    }, {
                        "name": "icmp",
                        "waitsForTheRun": false,
                        "title": qsTr("ICMP"),
                        "tooltipTitle": qsTr("ICMP (Internet Control Message Protocol)"),
                        "tooltipText": qsTr("ICMP is a protocol used to check the status of the network, like when you 'ping' to test your connection. It's not used to transmit data like UDP and TCP but helps diagnose network issues.")
                    }]

                ResultCard {
                    id: protocolCard
                    required property var modelData

                    objectName: modelData.name
                    resultsLoaded: rootItem.pingResultsLoaded
                    waiting: !rootItem.pingResultsLoaded || (modelData.waitsForTheRun && rootItem.scannerRunning)
                    // A third of what the row's two gaps leave, so the row ends where the rows
                    // above it end.
                    width: (protocolLatencyContainer.width - 2 * protocolRow.spacing) / 3
                    height: parent.height
                    content: ProtocolContent {
                        protocol: protocolCard.modelData
                    }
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
        content: Item {
            id: mtrContent

            readonly property var hops: rootItem.mtrJsonData && Array.isArray(rootItem.mtrJsonData.hops)
                                        ? rootItem.mtrJsonData.hops : []
            readonly property real hostColumnWidth: main.resizeAspectRatio < 1 ? 160 : 244
            readonly property real latencyColumnWidth: 135
            // The seven value columns share what the host and latency leave of the table, which is
            // the card less its margins; fixed widths keep the layout from sharing by content.
            readonly property real valueColumnWidth: (width - 48 - hostColumnWidth - latencyColumnWidth) / 7
            // Every level up to its `max` round trip. "Timeout" is for a hop that never answered:
            // round trips are whole milliseconds, so a nearby router answers in 0 ms.
            readonly property var latencyLevels: [{
                    "max": 0,
                    "label": qsTr("Timeout"),
                    "color": "#242933",
                    "textColor": "#878D97",
                    "opacity": 1
                }, {
                    "max": 50,
                    "label": qsTr("Low"),
                    "color": "#22EBA3",
                    "textColor": "#22EBA3",
                    "opacity": 0.1
                }, {
                    "max": 100,
                    "label": qsTr("Medium"),
                    "color": "#EED80E",
                    "textColor": "#EED80E",
                    "opacity": 0.1
                }, {
                    "max": 9999,
                    "label": qsTr("High"),
                    "color": "#EB8322",
                    "textColor": "#EB8322",
                    "opacity": 0.1
                }]

            function getLatencyInfo(hop) {
                if (!(hop.recv > 0))
                    return latencyLevels[0]
                const rtt = hop.rtt
                for (let index = 1; index < latencyLevels.length; ++index) {
                    if (rtt <= latencyLevels[index].max)
                        return latencyLevels[index]
                }
                return latencyLevels[latencyLevels.length - 1]
            }
            function hostText(hop) {
                return hop.error === Mtr.Unreacheable || hop.error === Mtr.NoReply ? "\u2014" : hop.host ?? ""
            }
            // A hop sent at least one probe; without any, nothing came back.
            function lossText(hop) {
                const loss = hop.sent > 0 ? 100 - hop.recv / hop.sent * 100 : 100
                return rootItem.measured(qsTr("%1 %"), loss, 2)
            }

            ColumnLayout {
                id: contentColumn
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

                // The card takes the height of its content once that is laid out.
                Component.onCompleted: Qt.callLater(() => {
                                                        if (mtrCardTitleBar)
                                                            mtrStatisticsRow.height = mtrCardTitleBar.height + mtrDataTable.height
                                                            + contentColumn.spacing + 2 * 24
                                                    })

                CardTitleBar {
                    id: mtrCardTitleBar
                    objectName: "mtrCardTitleBar"
                    cardTitle: qsTr("MTR statistics")
                    tooltipTitle: qsTr("MTR statistics")
                    tooltipInfoText: qsTr("Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.")
                    cardCategory: qsTr("Routing")
                }

                // Positioned column by column, each cell as wide as its column, so the rows line up.
                Row {
                    id: mtrDataTable
                    objectName: "mtrDataTable"
                    Layout.fillWidth: true

                    Column {
                        id: hostColumn
                        objectName: "hostColumn"
                        width: mtrContent.hostColumnWidth

                        TableHeader {
                            text: qsTr("Host")
                            width: parent.width
                        }
                        ColumnSeparator {}
                        Repeater {
                            model: mtrContent.hops

                            TableCell {
                                id: hostCell
                                required property var modelData
                                objectName: "mtrHost"
                                width: hostColumn.width
                                text: mtrContent.hostText(modelData)
                                elide: Text.ElideRight

                                QuorvelToolTip {
                                    objectName: "mtrHostToolTip"
                                    title: hostCell.text
                                    textFormat: Text.PlainText
                                    visible: hostCell.truncated && hostToolTipHover.hovered
                                }
                                HoverHandler {
                                    id: hostToolTipHover
                                    enabled: hostCell.truncated
                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }
                    }

                    Column {
                        id: latencyColumn
                        objectName: "latencyColumn"
                        width: mtrContent.latencyColumnWidth

                        Item {
                            width: parent.width
                            height: 48

                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8

                                TableHeader {
                                    text: qsTr("Latency")
                                    height: 48
                                }
                                IconGlyph {
                                    id: mtrLatencyInfo
                                    objectName: "mtrLatencyInfo"
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "question"
                                    pixelSize: 18
                                    color: mtrLatencyInfoToolTipHover.hovered ? "#EBECED" : "#313741"

                                    QuorvelToolTip {
                                        objectName: "mtrLatencyInfoToolTip"
                                        title: qsTr("Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.")
                                        visible: mtrLatencyInfoToolTipHover.hovered
                                    }
                                    HoverHandler {
                                        id: mtrLatencyInfoToolTipHover
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                            }
                        }
                        ColumnSeparator {}
                        Repeater {
                            model: mtrContent.hops

                            Item {
                                id: latencyCell
                                required property var modelData
                                readonly property var latency: mtrContent.getLatencyInfo(modelData)

                                objectName: "mtrLatency"
                                width: latencyColumn.width
                                height: 40

                                Rectangle {
                                    id: latencyIndicator
                                    objectName: "latencyIndicator"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: latencyText.width + 16
                                    height: latencyText.height + 4
                                    radius: height / 2
                                    color: latencyCell.latency.color
                                    opacity: latencyCell.latency.opacity
                                }
                                Text {
                                    id: latencyText
                                    objectName: "latencyText"
                                    anchors.centerIn: latencyIndicator
                                    text: latencyCell.latency.label
                                    color: latencyCell.latency.textColor
                                    font.family: main.textFont
                                    font.weight: Font.Medium
                                    font.pixelSize: 14
                                }
                            }
                        }
                    }

                    Repeater {
                        model: [{
                                "header": qsTr("Loss"),
                                "name": "Loss",
                                "text": hop => mtrContent.lossText(hop)
                            }, {
                                "header": qsTr("Sent"),
                                "name": "Sent",
                                "text": hop => rootItem.measured("%1", hop.sent)
                            }, {
                                "header": qsTr("Received"),
                                "name": "Received",
                                "text": hop => rootItem.measured("%1", hop.recv)
                            }, {
                                "header": qsTr("Best"),
                                "name": "Best",
                                "text": hop => rootItem.measured(qsTr("%1 ms"), hop.minRtt)
                            }, {
                                "header": qsTr("Average"),
                                "name": "Average",
                                "text": hop => rootItem.measured(qsTr("%1 ms"), hop.rtt)
                            }, {
                                "header": qsTr("Worst"),
                                "name": "Worst",
                                "text": hop => rootItem.measured(qsTr("%1 ms"), hop.maxRtt)
                            }, {
                                "header": qsTr("Last"),
                                "name": "Last",
                                "text": hop => rootItem.measured(qsTr("%1 ms"), hop.lastRtt)
                            }]

                        Column {
                            id: valueColumn
                            required property var modelData
                            objectName: "mtrColumn" + modelData.name
                            width: mtrContent.valueColumnWidth

                            TableHeader {
                                text: valueColumn.modelData.header
                                width: parent.width
                            }
                            ColumnSeparator {}
                            Repeater {
                                model: mtrContent.hops

                                TableCell {
                                    required property var modelData
                                    objectName: "mtr" + valueColumn.modelData.name
                                    width: valueColumn.width
                                    text: valueColumn.modelData.text(modelData)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ResultCard {
        id: dnsServerStatusRow
        objectName: "dnsServerStatusRow"
        resultsLoaded: rootItem.dnsJsonData !== undefined
        waiting: !resultsLoaded
        width: parent.width
        height: 240
        visible: rootItem.dnsTest
        content: Item {
            id: dnsContent

            readonly property var result: rootItem.dnsJsonData
            // The system's own server; none in the empty result of a failed test.
            readonly property var system: result && Array.isArray(result.servers) ? result.servers[result.systemDnsIndex]
                                                                                  : undefined
            readonly property var score: result ? result.systemDnsSpeedPerc : undefined

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 14

                CardTitleBar {
                    cardTitle: qsTr("DNS server status")
                    tooltipTitle: qsTr("DNS server status")
                    tooltipInfoText: qsTr("DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it's working properly and at a good speed.")
                    cardCategory: qsTr("DNS")
                }
                RowLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8

                    Repeater {
                        model: [{
                                "header": qsTr("Server"),
                                "name": "Server",
                                "text": system => system.address
                            }, {
                                "header": qsTr("Description"),
                                "name": "Description",
                                "text": system => system.description
                            }, {
                                "header": qsTr("Average response"),
                                "name": "Response",
                                "text": system => rootItem.measured(qsTr("%1 ms"), system.rtt, 2)
                            }, {
                                "header": qsTr("Location"),
                                "name": "Location",
                                "text": system => system.location
                            }]

                        ColumnLayout {
                            id: dnsColumn
                            required property var modelData
                            // The location takes what its texts need, at most 200; the others share the rest equally.
                            readonly property bool isLocation: modelData.name === "Location"
                            spacing: 0
                            Layout.fillWidth: !isLocation
                            Layout.preferredWidth: isLocation ? Math.min(200, Math.ceil(Math.max(dnsHeader.implicitWidth,
                                                                                                  dnsCell.implicitWidth))) : 1
                            Layout.alignment: Qt.AlignTop

                            TableHeader {
                                id: dnsHeader
                                text: dnsColumn.modelData.header
                                Layout.preferredHeight: 40
                            }
                            ActivitySeparator {}
                            TableCell {
                                id: dnsCell
                                objectName: "dns" + dnsColumn.modelData.name
                                text: dnsContent.system ? dnsColumn.modelData.text(dnsContent.system) ?? "" : ""
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                ColumnLayout {
                    id: dnsStatusBar
                    spacing: 8
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56

                    Image {
                        id: dnsBar
                        objectName: "dnsStatusGradientBar"
                        source: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/dnsStatusGradientBar.svg"
                        fillMode: Image.Stretch
                        Layout.fillWidth: true
                        Layout.preferredHeight: 20

                        // Without a score (an empty result from the history) there is no place to mark.
                        Image {
                            objectName: "dnsMarker"
                            visible: typeof dnsContent.score === "number"
                            source: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/"
                                    + (dnsContent.score < 33 ? "unresponsive" : dnsContent.score < 66 ? "slowest" : "fastest")
                                    + "Indicator.svg"
                            sourceSize: Qt.size(15, 9)
                            width: 15
                            height: 9
                            x: visible ? -10 + dnsBar.width * dnsContent.score / 100 : 0
                            y: -4
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        StatusLabel {
                            text: qsTr("Unresponsive")
                            anchors.left: parent.left
                        }
                        StatusLabel {
                            text: qsTr("Slowest")
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        StatusLabel {
                            text: qsTr("Fastest")
                            anchors.right: parent.right
                        }
                    }
                }
            }
        }
    }

    component ActivityHeader: Text {
        color: "#878D97"
        font.family: main.textFont
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Layout.alignment: Qt.AlignLeft
        Layout.preferredHeight: 48
    }
    component TableHeader: Text {
        height: 48
        color: "#878D97"
        font.family: main.textFont
        font.weight: Font.Bold
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
        Layout.alignment: Qt.AlignLeft
        Layout.preferredHeight: 48
    }
    component TableCell: Text {
        height: 40
        color: "#C6C8CB"
        font.family: main.textFont
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.preferredHeight: 40
    }
    component StatusLabel: Text {
        color: "#EBECED"
        font.family: main.textFont
        font.weight: Font.Bold
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
        height: 24
    }
    component ColumnSeparator: Rectangle {
        width: parent.width
        height: 1
        color: "#313741"
    }
    component ActivitySeparator: Rectangle {
        color: "#313741"
        Layout.fillWidth: true
        Layout.preferredHeight: 1
    }

    // A latency of the latency card: its icon, its label and the value under it.
    component LatencyRow: RowLayout {
        id: latencyRow

        property string icon
        property string label
        property string value
        property int weight: Font.Bold

        spacing: 6

        IconGlyph {
            name: latencyRow.icon
            pixelSize: 18
            color: "#313741"
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            Text {
                text: latencyRow.label
                color: "#878d97"
                font.family: main.textFont
                font.weight: Font.Normal
                font.pixelSize: 12
            }
            Text {
                objectName: "latencyValue"
                text: latencyRow.value
                color: "#ebeced"
                font.family: main.textFont
                font.weight: latencyRow.weight
                font.pixelSize: 12
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }

    // The download or upload card: the speed, its samples as a chart and what the direction used.
    component SpeedContent: Item {
        id: speedContent

        property string name
        property string title
        property string infoText
        property string speedKey
        property string samplesKey
        property string volumeKey
        property string rttKey
        property string jitterKey
        // The red, green and blue of the chart.
        property string chartColor

        readonly property var record: rootItem.speedTestJsonData
        readonly property var bufferbloat: record ? record.bufferbloat : undefined

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            CardTitleBar {
                cardTitle: speedContent.title
                tooltipTitle: speedContent.title
                tooltipInfoText: speedContent.infoText
                cardCategory: qsTr("Performance")
            }
            Text {
                objectName: speedContent.name + "SpeedText"
                text: speedContent.record ? rootItem.measured(qsTr("%1 Mb/s"), speedContent.record[speedContent.speedKey], 2) : ""
                color: "#ebeced"
                font.family: main.textFont
                font.weight: Font.Bold
                font.pixelSize: 12
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            CanvasChart {
                objectName: speedContent.name + "Chart"
                lineColor: "rgba(" + speedContent.chartColor + ", 1)"
                shadowColorStart: "rgba(" + speedContent.chartColor + ", 0.5)"
                shadowColorEnd: "rgba(" + speedContent.chartColor + ", 0)"
                dataPoints: speedContent.record && Array.isArray(speedContent.record[speedContent.samplesKey])
                            ? speedContent.record[speedContent.samplesKey] : []
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            RowLayout {
                Layout.fillWidth: true

                StatisticText {
                    text: qsTr("Data Used:")
                }
                StatisticText {
                    objectName: speedContent.name + "DataUsed"
                    isValue: true
                    text: speedContent.record ? rootItem.measured(qsTr("%1 MB"), speedContent.record[speedContent.volumeKey], 2) : ""
                }
                Item {
                    Layout.fillWidth: true
                }
                StatisticText {
                    text: qsTr("Average Ping:")
                }
                StatisticText {
                    objectName: speedContent.name + "AveragePing"
                    isValue: true
                    text: speedContent.bufferbloat ? rootItem.measured(qsTr("%1 ms"), speedContent.bufferbloat[speedContent.rttKey], 2) : ""
                }
                Item {
                    Layout.fillWidth: true
                }
                StatisticText {
                    text: qsTr("Jitter:")
                }
                StatisticText {
                    objectName: speedContent.name + "Jitter"
                    isValue: true
                    text: speedContent.bufferbloat ? rootItem.measured(qsTr("%1 ms"), speedContent.bufferbloat[speedContent.jitterKey], 2) : ""
                }
            }
        }
    }
    component StatisticText: Text {
        property bool isValue: false
        color: isValue ? "#EBECED" : "#878d97"
        font.family: main.textFont
        font.weight: isValue ? Font.Bold : Font.Normal
        font.pixelSize: 12
    }

    // One protocol of the ping test: jitter, latency, packets and a bar per probe, orange where
    // the probe was lost.
    component ProtocolContent: Item {
        id: protocolContent

        required property var protocol
        readonly property string name: protocol.name
        readonly property var record: rootItem.pingJsonData ? rootItem.pingJsonData[name] : undefined

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0

            CardTitleBar {
                cardTitle: protocolContent.protocol.title
                tooltipTitle: protocolContent.protocol.tooltipTitle
                tooltipInfoText: protocolContent.protocol.tooltipText
                cardCategory: qsTr("Protocol")
            }
            ProtocolText {
                text: qsTr("Jitter")
                Layout.topMargin: 16
            }
            ProtocolText {
                objectName: protocolContent.name + "JitterValue"
                isValue: true
                text: protocolContent.record ? rootItem.measured(qsTr("%1 ms"), protocolContent.record.jitter, 2) : ""
            }
            ProtocolText {
                text: qsTr("Average latency")
                Layout.topMargin: 16
            }
            ProtocolText {
                objectName: protocolContent.name + "LatencyValue"
                isValue: true
                text: protocolContent.record ? rootItem.measured(qsTr("%1 ms"), protocolContent.record.rtt, 2) : ""
            }
            RowLayout {
                spacing: 8
                Layout.topMargin: 16

                ProtocolText {
                    text: qsTr("Packet")
                }
                IconGlyph {
                    id: packetInfoText
                    objectName: protocolContent.name + "PacketInfoText"
                    name: "question"
                    pixelSize: 18
                    color: packetInfoHover.hovered ? "#EBECED" : "#313741"
                    Layout.preferredHeight: 24

                    QuorvelToolTip {
                        objectName: protocolContent.name + "PacketInfoToolTip"
                        title: qsTr("Number of packets sent and received.")
                        visible: packetInfoHover.hovered
                    }
                    HoverHandler {
                        id: packetInfoHover
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
            RowLayout {
                spacing: 8

                IconGlyph {
                    name: "arrowUp"
                    pixelSize: 12
                    color: "#878d97"
                }
                ProtocolText {
                    objectName: protocolContent.name + "SentValue"
                    isValue: true
                    elide: Text.ElideNone
                    Layout.fillWidth: false
                    text: protocolContent.record ? rootItem.measured("%1", protocolContent.record.sent) : ""
                }
                IconGlyph {
                    name: "arrowDown"
                    pixelSize: 12
                    color: "#878d97"
                }
                ProtocolText {
                    objectName: protocolContent.name + "ReceivedValue"
                    isValue: true
                    elide: Text.ElideNone
                    Layout.fillWidth: false
                    text: protocolContent.record ? rootItem.measured("%1", protocolContent.record.received) : ""
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 16

                ProtocolText {
                    text: qsTr("Packet loss")
                    font.pixelSize: 14
                }
                Item {
                    Layout.fillWidth: true
                }
                ProtocolText {
                    objectName: protocolContent.name + "LossValue"
                    isValue: true
                    elide: Text.ElideNone
                    Layout.fillWidth: false
                    font.pixelSize: 14
                    text: protocolContent.record ? rootItem.measured(qsTr("%1 %"), protocolContent.record.packetLossPerc, 2) : ""
                }
            }
            RowLayout {
                spacing: 4
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8

                Repeater {
                    model: protocolContent.record && Array.isArray(protocolContent.record.samples)
                           ? protocolContent.record.samples : []

                    Image {
                        required property var modelData
                        objectName: protocolContent.name + "Bar"
                        readonly property bool lost: !(modelData > 0)
                        source: lost ? "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/packetLossFilledBar.svg"
                                     : "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/packetLossEmptyBar.svg"
                        fillMode: Image.Stretch
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 44
                    }
                }
            }
        }
    }
    component ProtocolText: Text {
        property bool isValue: false
        color: isValue ? "#ebeced" : "#878d97"
        font.family: main.textFont
        font.weight: isValue ? Font.Bold : Font.Normal
        font.pixelSize: 12
        verticalAlignment: Text.AlignVCenter
        elide: isValue ? Text.ElideRight : Text.ElideNone
        Layout.preferredHeight: 24
        Layout.fillWidth: isValue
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
            seen: Showing.seen(card.visible, card.Window.visibility)
        }

        Loader {
            id: cardLoader
            anchors.fill: parent
            active: card.resultsLoaded
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel
import Speedtest

// The side panel that measures the line with the controller's speed test and turns the result,
// or figures typed by hand, into the shaper's limits. A fresh drawer is made for every opening:
// nothing here outlives a visit. The handlers below read the controller's properties, never the
// signals' arguments, and keep the measurement in `bandwidthData`, so a page made later shows it.
WindowSheet {
    id: popup
    objectName: "bandwidthDrawerPanel"

    property bool isTestFinished: false
    property bool testFailed: false
    property bool isTestRunning: false
    property int currentIndex: 0
    property bool isBandwidthDataSet: false
    // Set by Apply: closing then keeps what was chosen.
    property bool applied: false
    readonly property bool isMultiInternetEnabled: MultiInternetController ? MultiInternetController.enableMultiInternet === true : false
    readonly property alias bandwidthData: bandwidthData
    readonly property alias pageLoader: pageLoader

    // A typed figure, whole Mbit/s from 1 to 100000; NaN for anything else, also for text that
    // only starts with a number.
    function typedMbps(text) {
        const trimmed = String(text).trim()
        if (!/^[0-9]+$/.test(trimmed))
            return NaN
        const value = Number.parseInt(trimmed, 10)
        return value >= 1 && value <= 100000 ? value : NaN
    }
    // Every field that holds text holds a figure: an empty one keeps the measured value.
    function typedValid(page) {
        return [page.manualDownload, page.manualUpload].every(text => text === "" || !isNaN(typedMbps(text)))
    }
    readonly property bool canApply: {
        const page = pageLoader.item
        if (currentIndex === 0)
            return true
        if (!page || page.manualDownload === undefined || !typedValid(page))
            return false
        if (testFailed)
            return page.manualDownload !== "" && page.manualUpload !== ""
        return isTestFinished
    }

    signal goToPrioritizerClicked

    function startTest() {
        AppController.track("traffic_run_speedtest")
        currentIndex = 1
        TrafficShaperController.startSpeedtest()
        isTestRunning = true
        isTestFinished = false
        testFailed = false
    }
    function retry() {
        AppController.track("traffic_speedtest_error_retry")
        testFailed = false
        isTestFinished = false
        TrafficShaperController.startSpeedtest()
    }
    function apply() {
        const measured = bandwidthData.get(0)
        const page = pageLoader.item
        const typed = page && (page.manualDownload !== "" || page.manualUpload !== "")
        if (typed) {
            const dl = page.manualDownload !== "" ? typedMbps(page.manualDownload) : measured.downloadSpeedCurrent
            const ul = page.manualUpload !== "" ? typedMbps(page.manualUpload) : measured.uploadSpeedCurrent
            TrafficShaperController.setLimitsFromBandwidth(dl * 1000, ul * 1000)
            AppController.track("traffic_drawer_manual_bandwidth")
        } else {
            TrafficShaperController.setLimitsFromSpeedtestResult()
        }
        applied = true
        goToPrioritizerClicked()
        close()
    }
    function cancel() {
        close()
    }
    // Left without Apply, by Cancel or by Escape: the test stops, and a shaper that never had
    // limits goes off again (read from the page that made the drawer).
    function dropUnapplied() {
        if (TrafficShaperController.speedtestRunning)
            TrafficShaperController.stopSpeedtest()
        if (typeof hasSpeedtestHistory === "undefined" || !hasSpeedtestHistory)
            TrafficShaperController.enabled = false
    }

    // A speed report: stored whole, and the shown gauge's scale grows by 30 % past nine tenths.
    function takeSpeed(role, speed, gaugeName) {
        const value = Math.round(speed)
        bandwidthData.setProperty(0, role, value)
        const gauge = pageLoader.item ? pageLoader.item[gaugeName] : null
        if (!gauge)
            return
        if (value > 0.9 * gauge.gaugeMax)
            gauge.gaugeMax = Math.ceil(value * 13 / 10)
        gauge.requestPaint()
    }

    width: 640
    padding: 0
    modal: true

    T.Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }
    background: Rectangle {
        objectName: "drawerBackground"
        color: "#111317"
        radius: 20 * main.resizeAspectRatio
    }
    // Before the slide out, as the click or the key that closes it is handled.
    onAboutToHide: {
        if (!applied)
            dropUnapplied()
    }
    onClosed: main.overlay = false

    ListModel {
        id: bandwidthData

        ListElement {
            downloadSpeedCurrent: 0
            uploadSpeedCurrent: 0
            isp: " - "
            ip: " - "
            interfaceName: " - "
        }
    }

    Connections {
        target: TrafficShaperController

        function onSpeedtestStateChanged() {
            const state = TrafficShaperController.speedtestState
            const measuring = state === Speedtest.DownloadTest || state === Speedtest.UploadTest
            popup.isTestRunning = measuring
            popup.testFailed = false
            if (state === Speedtest.FetchServers) {
                popup.isTestFinished = false
                bandwidthData.setProperty(0, "isp", TrafficShaperController.speedtestIsp)
                bandwidthData.setProperty(0, "ip", TrafficShaperController.speedtestPublicIp)
                bandwidthData.setProperty(0, "interfaceName", TrafficShaperController.speedtestInterface)
                popup.isBandwidthDataSet = true
            }
            if (measuring)
                popup.currentIndex = 1
        }
        function onSpeedtestDownloadSpeedChanged() {
            popup.takeSpeed("downloadSpeedCurrent", TrafficShaperController.speedtestDownloadSpeed, "downloadGauge")
        }
        function onSpeedtestUploadSpeedChanged() {
            popup.takeSpeed("uploadSpeedCurrent", TrafficShaperController.speedtestUploadSpeed, "uploadGauge")
        }
        function onSpeedtestFinished(success) {
            popup.isTestFinished = true
            popup.testFailed = !success
            if (success) {
                bandwidthData.setProperty(0, "downloadSpeedCurrent", Math.round(TrafficShaperController.speedtestDownloadSpeed))
                bandwidthData.setProperty(0, "uploadSpeedCurrent", Math.round(TrafficShaperController.speedtestUploadSpeed))
            }
        }
        function onSpeedtestError(error) {
            popup.isTestFinished = true
            popup.testFailed = true
            AppController.track("traffic_speedtest_error")
        }
    }

    Flickable {
        id: bodyFlick
        objectName: "bodyFlick"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerBar.top
        clip: true
        contentWidth: width
        contentHeight: bodyColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: CustomScrollBar {
            policy: ScrollBar.AsNeeded
        }

        ColumnLayout {
            id: bodyColumn
            width: bodyFlick.width

            Text {
                id: headerDrawer
                text: qsTr("Bandwidth measurement")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 18
                font.weight: 600
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 24
            }

            RowLayout {
                id: tabIndicators
                spacing: 8
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 18

                Rectangle {
                    objectName: "introductionStep"
                    color: "#F52929"
                    radius: 6
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                }
                Rectangle {
                    objectName: "measurementStep"
                    color: popup.currentIndex === 1 ? "#F52929" : "#242933"
                    radius: 6
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                }
            }

            Loader {
                id: pageLoader
                objectName: "pageLoader"
                sourceComponent: popup.currentIndex === 0 ? page0 : page1
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 8
                Layout.alignment: Qt.AlignTop
            }
        }
    }

    Component {
        id: page0
        BandwidthIntroductionPage {}
    }
    Component {
        id: page1
        BandwidthMeasurementPage {
            drawer: popup
        }
    }

    MenuSeparatorCustom {
        width: parent.width
        anchors.bottom: footerBar.top
    }

    Rectangle {
        id: footerBar
        color: "transparent"
        height: 78
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: cancelButton
                objectName: "cancelButton"
                implicitWidth: cancelButtonText.implicitWidth + 28
                implicitHeight: 44
                onClicked: popup.cancel()

                background: Rectangle {
                    radius: 8
                    color: cancelButton.enabled && hhCancelBtn.hovered ? "#242933" : "transparent"
                }
                contentItem: Text {
                    id: cancelButtonText
                    text: qsTr("Cancel")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: 600
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                HoverHandler {
                    id: hhCancelBtn
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: startTestBtn
                objectName: "startTestBtn"
                implicitWidth: startTestBtnText.implicitWidth + 38
                Layout.preferredHeight: 44
                enabled: popup.canApply
                onClicked: popup.currentIndex === 0 ? popup.startTest() : popup.apply()

                background: Rectangle {
                    objectName: "startTestBtnBackground"
                    height: 44
                    radius: 6
                    color: !startTestBtn.enabled ? "#242933" : hhStartTestBtn.hovered ? "#EC4046" : "#F52929"
                    opacity: startTestBtn.pressed ? 0.7 : 1
                }
                contentItem: Text {
                    id: startTestBtnText
                    objectName: "startTestBtnText"
                    text: popup.currentIndex === 0 ? qsTr("Ok, start test") : qsTr("Apply")
                    color: "#EBECED"
                    opacity: startTestBtn.enabled ? 1 : 0.4
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: 600
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                HoverHandler {
                    id: hhStartTestBtn
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}

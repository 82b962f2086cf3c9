import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Speedtest
import quorvel

// The dialog of one scan: it starts the scan once it is open, moves its bar one chosen step per
// test that reports a result, names the speed test's phases while that runs, and ends completed
// or failed with the way to the results. Only its own buttons close it.
Dialog {
    id: root
    objectName: "scannerRunningModal"

    property int stepIndex: 0
    property bool scannerFailed: false
    // How often the detail line moves on to the step's next text.
    property int detailsInterval: 2000
    property var scannerStepsModel: [{
            "step": "",
            "icon": "globe",
            "info": qsTr("Verifying DNS Resolution"),
            "checked": scannerRunningModal.dnsTest,
            "infoDetails": [{
                    "text": qsTr("Checking DNS server response time...")
                }, {
                    "text": qsTr("Measuring average DNS resolution speed...")
                }, {
                    "text": qsTr("Assessing server location...")
                }]
        }, {
            "step": "",
            "icon": "networkWired",
            "info": qsTr("Checking Protocol Latency"),
            "checked": scannerRunningModal.pingTest,
            "infoDetails": [{
                    "text": qsTr("Measuring jitter to assess data transmission...")
                }, {
                    "text": qsTr("Checking average latency for each protocol...")
                }, {
                    "text": qsTr("Tracking packet transmission rates...")
                }, {
                    "text": qsTr("Measuring packet loss to detect connection...")
                }]
        }, {
            "step": "",
            "icon": "tachometer",
            "info": qsTr("Measuring Connection Performance"),
            "checked": scannerRunningModal.speedTest,
            "infoDetails": [{
                    "text": qsTr("Measuring bufferbloat ...")
                }, {
                    "text": qsTr("Checking latency under no load, download, and upload...")
                }, {
                    "text": qsTr("Analyzing performance for browsing, calls, and gaming...")
                }, {
                    "text": qsTr("Measuring download speed for data transfer...")
                }, {
                    "text": qsTr("Verifying upload speed...")
                }]
        }, {
            "step": "",
            "icon": "arrowProgress",
            "info": qsTr("Analyzing Data Routing"),
            "checked": scannerRunningModal.mtrTest,
            "infoDetails": [{
                    "text": qsTr("Measuring each route's latency...")
                }, {
                    "text": qsTr("Tracking packet loss at each hop...")
                }, {
                    "text": qsTr("Monitoring sent and received data...")
                }, {
                    "text": qsTr("Evaluating response times...")
                }, {
                    "text": qsTr("Identifying routes with high latency...")
                }]
        }, {
            "step": "",
            "icon": "faceLaughWink",
            "info": qsTr("Scanner completed"),
            "checked": true,
            "infoDetails": [{
                    "text": qsTr("Check out your results now")
                }]
        }]
    readonly property var filteredSteps: scannerStepsModel.filter(step => step.checked)
    readonly property int stepCount: filteredSteps.length
    readonly property var currentStep: filteredSteps[Math.min(stepIndex, stepCount - 1)]
    readonly property bool onLastStep: stepIndex >= stepCount - 1

    // The speed test's phases, by the value of its state; the other states leave the line alone.
    readonly property var speedtestPhaseTexts: ({
                                                    [Speedtest.FetchConfig]: qsTr("Fetching configuration..."),
                                                    [Speedtest.FetchServers]: qsTr("Fetching servers list..."),
                                                    [Speedtest.FindBestServer]: qsTr("Selecting best server based on ping..."),
                                                    [Speedtest.BufferbloatPreTest]: qsTr("Starting bufferbloat test..."),
                                                    [Speedtest.DownloadPreTest]: qsTr("Starting download test..."),
                                                    [Speedtest.DownloadTest]: qsTr("Testing download speed..."),
                                                    [Speedtest.UploadPreTest]: qsTr("Starting upload test..."),
                                                    [Speedtest.UploadTest]: qsTr("Testing upload speed...")
                                                })

    signal viewResultsClicked

    // Where the fill ends: in the middle of the current step's cell, or across the whole track
    // once the scan has ended.
    function fillWidth(track, cells) {
        const cellWidth = track / stepCount
        if (onLastStep)
            return track
        return cellWidth * (stepIndex + 1) - track / Math.max(cells, 1) / 2
    }

    function showDetail(text) {
        infoDetails.text = text
    }

    function cancel() {
        dropScan()
        close()
    }
    function dropScan() {
        scannerFailed = true
        ScannerController.stop()
        diagnosticsPage.scannerTabState = "initialPage"
        AppController.track("na_scanner_cancelresults_click")
    }

    function viewResults() {
        viewResultsClicked()
        close()
        AppController.track("na_scanner_viewresults_click")
    }

    width: 580
    height: 350
    anchors.centerIn: parent
    padding: 0
    // Escape leaves as the one button shown does: "Cancel" while the scan runs, "View results"
    // at its end (a dialog rejects on Escape).
    closePolicy: Dialog.CloseOnEscape
    focus: true
    onRejected: {
        if (onLastStep)
            viewResultsClicked()
        else
            dropScan()
    }
    onOpened: ScannerController.start(scannerRunningModal.dnsTest, scannerRunningModal.pingTest,
                                      scannerRunningModal.speedTest, scannerRunningModal.mtrTest)
    // Read from the list, not from `currentStep`, which may not have followed the index yet.
    onStepIndexChanged: showDetail(filteredSteps[Math.min(stepIndex, stepCount - 1)].infoDetails[0].text)

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    Connections {
        target: ScannerController

        function onTestDone(test, result) {
            if (!result || !result.result || Object.keys(result.result).length === 0)
                return
            root.stepIndex += 1
            infoDetailsTimer.restart()
            infoDetailsTimer.textIndex = 0
        }
        function onErrorOccurred(test, error) {
            root.scannerFailed = true
            root.showDetail(error)
        }
        function onFinished(report) {
            root.stepIndex = root.stepCount - 1
        }
        // Read from the controller, not from the signal: only the phase matters.
        function onSpeedtestStateChanged() {
            const state = ScannerController.speedtestState
            if (state === Speedtest.FetchConfig)
                infoDetailsTimer.stop()
            else if (state === Speedtest.Done)
                infoDetailsTimer.start()
            const text = root.speedtestPhaseTexts[state]
            if (text !== undefined)
                root.showDetail(text)
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.alignment: Qt.AlignCenter

            Rectangle {
                id: track
                objectName: "progressTrack"
                Layout.preferredHeight: 12
                Layout.preferredWidth: 440
                Layout.topMargin: 3
                Layout.alignment: Qt.AlignHCenter
                radius: height / 2
                color: "#242933"

                Rectangle {
                    id: fill
                    objectName: "progressFill"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    radius: height / 2
                    width: root.fillWidth(track.width, repeater.count)
                    color: root.scannerFailed ? "#555C68" : "#F52929"

                    Behavior on width {
                        NumberAnimation {
                            duration: 200
                        }
                    }

                    Rectangle {
                        objectName: "progressKnob"
                        anchors.right: parent.right
                        anchors.rightMargin: 1.5
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height * 0.75
                        width: height
                        radius: height / 2
                        color: root.scannerFailed ? "#878D97" : "#EBECED"
                    }
                }
                Row {
                    id: labelRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.bottom
                    anchors.topMargin: 8
                    height: 10

                    Repeater {
                        id: repeater
                        model: root.filteredSteps

                        Rectangle {
                            id: cell
                            required property var modelData
                            color: "transparent"
                            width: labelRow.width / Math.max(repeater.count, 1)
                            height: labelRow.height

                            Label {
                                id: stepLabel
                                anchors.centerIn: parent
                                width: cell.width
                                text: cell.modelData.step
                                color: "#EBECED"
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.weight: Font.Bold

                                QuorvelToolTip {
                                    title: stepLabel.text
                                    visible: stepLabel.truncated && stepHover.hovered
                                }
                                HoverHandler {
                                    id: stepHover
                                    enabled: stepLabel.truncated
                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#242933"
        }
        Item {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 27

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                anchors.centerIn: parent
                smooth: true
                transformOrigin: Item.Center
                source: root.scannerFailed || root.onLastStep
                        ? "qrc:/qt/qml/quorvel/content/assets/images/loading-gray-fail.png"
                        : "qrc:/qt/qml/quorvel/content/assets/images/loading-red-circle.png"

                RotationAnimation {
                    objectName: "rotationAnimation"
                    target: loadingLogo
                    property: "rotation"
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    running: !root.scannerFailed && !root.onLastStep
                             && Showing.seen(loadingLogo.visible, loadingLogo.Window.visibility)
                    onRunningChanged: {
                        if (!running)
                            loadingLogo.rotation = 0
                    }
                }
            }
            IconGlyph {
                objectName: "stepGlyph"
                anchors.centerIn: loadingLogo
                name: root.scannerFailed ? "faceFrown" : root.currentStep.icon
                pixelSize: 27
                color: "#878D97"
            }
        }
        Label {
            objectName: "stepTitle"
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.currentStep.info
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 18
            font.weight: Font.Bold
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 19
        }
        Label {
            id: infoDetails
            objectName: "infoDetails"
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.currentStep.infoDetails[0].text
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 16
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 17
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            Layout.fillWidth: true

            Timer {
                id: infoDetailsTimer
                objectName: "infoDetailsTimer"
                property int textIndex: 0
                interval: root.detailsInterval
                repeat: true
                running: !root.scannerFailed
                onTriggered: {
                    textIndex += 1
                    if (root.stepIndex >= root.stepCount - 1) {
                        running = false
                        stop()
                        return
                    }
                    const texts = root.currentStep.infoDetails
                    if (textIndex >= texts.length)
                        textIndex = 0
                    root.showDetail(texts[textIndex].text)
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#242933"
        }
        RowLayout {
            id: contentRow
            Layout.preferredHeight: 76
            Layout.fillWidth: true
            spacing: 16

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            ToolButton {
                id: cancelButton
                objectName: "cancelButton"
                visible: !root.onLastStep
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelButtonText.implicitWidth + 28
                Layout.alignment: Qt.AlignVCenter
                onClicked: root.cancel()

                background: Rectangle {
                    radius: 8
                    color: cancelButton.enabled && cancelHover.hovered ? "#242933" : "transparent"
                    Behavior on opacity {
                        NumberAnimation {
                            duration: 100
                        }
                    }
                }
                contentItem: Text {
                    id: cancelButtonText
                    text: qsTr("Cancel")
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: 8
                    rightPadding: 8
                    color: !cancelButton.enabled ? "#313741" : cancelHover.hovered ? "#EBECED" : "#878D97"
                }
                HoverHandler {
                    id: cancelHover
                    cursorShape: Qt.PointingHandCursor
                }
            }
            ToolButton {
                id: viewResultsButton
                objectName: "viewResultsButton"
                enabled: root.onLastStep
                Layout.preferredHeight: 44
                Layout.preferredWidth: viewResultsButtonText.implicitWidth + 38
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: 24
                onClicked: root.viewResults()

                background: Rectangle {
                    objectName: "viewResultsBackground"
                    radius: 8
                    color: !viewResultsButton.enabled ? "#242933" : viewResultsHover.hovered ? "#EC4046" : "#F52929"
                    opacity: viewResultsButton.pressed ? 0.4 : 1
                    Behavior on opacity {
                        NumberAnimation {
                            duration: 100
                        }
                    }
                }
                contentItem: Text {
                    id: viewResultsButtonText
                    objectName: "viewResultsButtonText"
                    text: root.scannerFailed ? qsTr("Close") : qsTr("View results")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: 8
                    rightPadding: 8
                    opacity: viewResultsButton.enabled ? 1 : 0.15
                }
                HoverHandler {
                    id: viewResultsHover
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}

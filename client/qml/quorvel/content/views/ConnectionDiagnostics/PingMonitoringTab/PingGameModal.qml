import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// Follows a game ping test that the region page started: a bar that fills with the controller's
// progress, what the test is doing, and the way to the result, or after a refused start the way
// back to try again. It starts nothing itself and must live in the host's loader `pingGameModal`.
Dialog {
    id: pingModal
    objectName: "pingModal"

    property int timestamp: 0
    property int appId: 0
    property string gameIcon: ""
    property string gameName: ""
    property real progress: 0
    property int duration: 0
    property string isp: ""
    property var servers: []
    property string appName: ""
    property bool hasError: false
    property bool isPingFinished: false

    readonly property bool completed: !hasError && progress === 1

    function viewResults() {
        pagesLoader.navigate("../content/views/ConnectionDiagnostics/Diagnostics", "Diagnostics", {
                                 "isPingMonitoringEmpty": servers.length === 0,
                                 "pingServers": servers,
                                 "gameName": gameName,
                                 "gameIcon": gameIcon,
                                 "timestamp": timestamp,
                                 "appName": appName,
                                 "isp": isp,
                                 "appId": appId
                             })
        pingGameModal.active = false
        main.overlay = false
        close()
    }

    function retry() {
        const continents = GamesPingController.getContinents(appId)
        pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection",
                             "ContinentSelection", {
                                 "appId": appId,
                                 "gameName": appName,
                                 "gameIcon": "image://appicon/" + appId,
                                 "timestamp": timestamp,
                                 "availableContinents": continents
                             })
        close()
        main.overlay = false
    }

    width: 580
    height: 354
    anchors.centerIn: parent
    padding: 0
    modal: false
    // Escape leaves as "Cancel" does (a dialog rejects on Escape).
    closePolicy: Popup.CloseOnEscape
    focus: true
    onRejected: GamesPingController.stop()

    background: Rectangle {
        color: "#191D24"
        radius: 6
    }

    Connections {
        target: GamesPingController
        function onProgressChanged(value) {
            if (!pingModal.hasError)
                pingModal.progress = value / 100
        }
        function onFinished(result) {
            if (result === null || result === undefined) {
                pingModal.hasError = true
                return
            }
            pingModal.isPingFinished = true
            pingModal.appName = result.appName ?? ""
            pingModal.isp = result.isp ?? ""
            pingModal.servers = result.servers ?? []
            pingModal.timestamp = result.timestamp ?? 0
            pingModal.appId = result.appId ?? 0
        }
    }

    header: RowLayout {
        spacing: 0

        Item {
            Layout.preferredWidth: 70
        }
        Rectangle {
            id: progressBar
            objectName: "progressBar"
            color: "#242933"
            radius: height / 2
            Layout.alignment: Qt.AlignCenter
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            Layout.preferredHeight: 12
            Layout.fillWidth: true

            Rectangle {
                objectName: "progressFill"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                width: parent.width * pingModal.progress
                radius: height / 2
                color: pingModal.hasError ? "#555C68" : "#F52929"

                Behavior on width {
                    NumberAnimation {
                        duration: 200
                    }
                }

                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 1.5
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height * 0.75
                    width: height
                    radius: height / 2
                    color: "#EBECED"
                }
            }
        }
        Item {
            Layout.preferredWidth: 70
        }
    }

    contentItem: ColumnLayout {
        id: columnContent
        spacing: 0

        MenuSeparatorCustom {
            Layout.fillWidth: true
        }
        IconGlyph {
            id: emojiPing
            objectName: "emojiPing"
            name: pingModal.hasError ? "faceFrown" : "faceLaughWink"
            pixelSize: 34
            color: "#878D97"
            visible: pingModal.progress === 1 || pingModal.hasError
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
        }
        AppIcon {
            objectName: "gameImage"
            iconSource: pingModal.gameIcon
            visible: !emojiPing.visible && !pingModal.hasError
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            id: labelSubText
            objectName: "labelSubText"
            text: pingModal.hasError ? qsTr("Region ping test failed")
                                     : pingModal.completed ? qsTr("Region ping test completed")
                                                           : qsTr("Searching ping for selected game regions")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 18
            font.weight: Font.DemiBold
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            Layout.bottomMargin: 8
        }
        Label {
            objectName: "labelDetail"
            text: pingModal.hasError ? qsTr("It could be a network issue or a temporary error.")
                                     : pingModal.completed ? qsTr("View region ping results.")
                                                           : qsTr("This will only take a few seconds...")
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: 16
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 40
        }
        Item {
            Layout.fillHeight: true
        }
        MenuSeparatorCustom {
            Layout.fillWidth: true
        }
    }

    footer: RowLayout {
        id: actionButtonsRow
        objectName: "actionButtonsRow"
        spacing: 16

        Item {
            Layout.fillWidth: true
        }
        Button {
            id: cancelButton
            objectName: "cancelButton"
            leftPadding: 14
            rightPadding: 14
            Layout.preferredHeight: 44
            Layout.preferredWidth: cancelButtonText.implicitWidth + 28
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.alignment: Qt.AlignVCenter
            onClicked: {
                pingModal.close()
                GamesPingController.stop()
            }

            background: Rectangle {
                radius: 6
                color: cancelButton.hovered ? "#191D24" : "transparent"
            }
            contentItem: Text {
                id: cancelButtonText
                objectName: "cancelButtonText"
                text: pingModal.hasError ? qsTr("Close") : qsTr("Cancel")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 16
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: cancelButton.enabled ? 1 : 0.4
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
        Button {
            id: viewResultsButton
            objectName: "viewResultsButton"
            visible: !pingModal.hasError
            enabled: pingModal.progress === 1 && pingModal.isPingFinished
            Layout.preferredHeight: 44
            Layout.preferredWidth: viewResultsButtonText.width + 28
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter
            onClicked: pingModal.viewResults()

            contentItem: Item {}
            background: Rectangle {
                radius: 4
                color: viewResultsButton.enabled ? "#F52929" : "#242933"

                Text {
                    id: viewResultsButtonText
                    anchors.centerIn: parent
                    text: qsTr("View results")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    opacity: viewResultsButton.enabled ? 1 : 0.4
                }
            }
            HoverHandler {
                cursorShape: viewResultsButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
        Button {
            id: retryButton
            objectName: "retryButton"
            visible: pingModal.hasError
            Layout.preferredHeight: 44
            Layout.preferredWidth: retryButtonText.width + 28
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            Layout.rightMargin: 24
            Layout.alignment: Qt.AlignVCenter
            onClicked: pingModal.retry()

            contentItem: Item {}
            background: Rectangle {
                radius: 4
                color: "#F52929"

                Text {
                    id: retryButtonText
                    anchors.centerIn: parent
                    text: qsTr("Retry ping test")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}

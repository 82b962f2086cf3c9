import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvel

// The monitoring tab's bottom row: one statistics card per monitored entry and a fourth slot that
// holds the user's own host's card, or the way to add one (the "Add Server" card, the form and
// the box for a host already monitored). It edits the page's `serverData` in place and points
// the tab's chart and series buttons at the right entry.
RowLayout {
    id: serversCardLayout
    objectName: "serversCardLayout"

    readonly property real ratio: main.resizeAspectRatio
    readonly property alias userServerCardLoader: userServerCardLoader
    readonly property alias cloudCardLoader: cloudCardLoader

    visible: serverMonitoringSwitch.checked
    spacing: 10
    Layout.fillWidth: true
    Layout.preferredHeight: 236 * ratio

    function removeCustomServer() {
        if (serverData.length !== customServerIndex + 1)
            return
        addServerRectangle.visible = true
        userServerCardLoader.active = false
        DiagnosticsController.removeServer(serverData[customServerIndex].serverName)
        serverData.pop()
        serversButtonGroup.checkedIndex = 0
        serversButtonRepeater.model = serverData
        rttChart.showHideSeries(serverData[0].serverName)
    }

    function addServer() {
        const host = serverIPTextField.text
        if (findServer(host)) {
            addServerDataRectangle.visible = false
            addServerRectangle.visible = false
            addServerErrorContainer.visible = true
            return
        }
        const method = serverProtocolCombobox.getMethod()
        serverData.push(diagnosticsPage.customEntry(host, method, false))
        serversButtonRepeater.model = serverData
        serversButtonGroup.checkedIndex = serverData.length - 1
        rttChart.showHideSeries(host)
        addServerDataRectangle.visible = false
        userServerCardLoader.active = true
        AppController.track("na_real_time_add_server", {
                                "protocol": method,
                                "host": host
                            })
        serverIPTextField.clear()
    }

    Component.onCompleted: rttChart.showHideSeries(serverData[0].serverName)

    ServerCardComponent {
        objectName: "serverCard0"
        itemIndex: 0
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    ServerCardComponent {
        objectName: "serverCard1"
        itemIndex: 1
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    Loader {
        id: cloudCardLoader
        objectName: "cloudCardLoader"

        property int amazonServersCurrentIndex: 0

        // Shown from the start, though empty until just below: in the window the row's layout
        // missed this loader's turn from hidden to shown made here, while the page is being made,
        // and left the card at 0x0 in the row's corner until something else moved the row.
        active: false
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: ServerCardComponent {
            objectName: "serverCard" + awsServerIndex
            itemIndex: awsServerIndex
        }

        // The region is settled before the card exists, so the card monitors it from the start.
        Component.onCompleted: {
            amazonServersListModel.loadEndpoints()
            const endpoint = DiagnosticsController.awsEndpoint
            let found = false
            if (endpoint !== "") {
                for (let i = 0; i < amazonServersListModel.count; ++i) {
                    if (amazonServersListModel.get(i).AWSEndpoint === endpoint) {
                        amazonServersCurrentIndex = i
                        found = true
                        break
                    }
                }
            }
            if (!found)
                DiagnosticsController.awsEndpoint = amazonServersListModel.get(0).AWSEndpoint
            active = true
        }
    }
    Loader {
        id: userServerCardLoader
        objectName: "userServerCardLoader"
        // A host stored at an earlier run is in the page's entries from the start.
        active: serverData.length > customServerIndex
        visible: active
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: ServerCardComponent {
            objectName: "serverCard" + customServerIndex
            itemIndex: customServerIndex
        }
    }

    Rectangle {
        id: addServerRectangle
        objectName: "addServerRectangle"

        readonly property bool rectangleHovered: addServerRectangleMouseArea.containsMouse
                                                 || addServerRectangleHoverHandler.hovered

        visible: serverData.length < 4
        radius: 8
        color: rectangleHovered ? "#111317" : "transparent"
        border.color: "#111317"
        border.width: rectangleHovered ? 0 : 2
        Layout.preferredWidth: 304.5 * serversCardLayout.ratio
        Layout.fillHeight: true

        function openForm() {
            visible = false
            addServerDataRectangle.visible = true
        }

        MouseArea {
            id: addServerRectangleMouseArea
            objectName: "addServerRectangleMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: addServerRectangle.openForm()
        }
        Button {
            id: addServerRectangleButton
            objectName: "addServerRectangleButton"
            width: 40 * serversCardLayout.ratio
            height: 40 * serversCardLayout.ratio
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 80 * serversCardLayout.ratio
            contentItem: null
            onClicked: addServerRectangle.openForm()

            background: Rectangle {
                radius: 20 * serversCardLayout.ratio
                color: addServerRectangle.rectangleHovered ? "#242933" : "#191D24"

                Text {
                    anchors.centerIn: parent
                    text: Icons.glyph("plus")
                    font.family: main.fontAwesome
                    font.pixelSize: 16 * serversCardLayout.ratio
                    color: "#EBECED"
                }
            }
            HoverHandler {
                id: addServerRectangleHoverHandler
                cursorShape: Qt.PointingHandCursor
            }
        }
        Text {
            anchors.top: addServerRectangleButton.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 16 * serversCardLayout.ratio
            text: qsTr("Add Server")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 16 * serversCardLayout.ratio
        }
    }

    Rectangle {
        id: addServerDataRectangle
        objectName: "addServerDataRectangle"
        visible: false
        radius: 8
        color: "#111317"
        Layout.preferredWidth: 304.5 * serversCardLayout.ratio
        Layout.fillHeight: true

        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 32 * serversCardLayout.ratio
            anchors.bottomMargin: 32 * serversCardLayout.ratio
            anchors.leftMargin: 24 * serversCardLayout.ratio
            anchors.rightMargin: 24 * serversCardLayout.ratio
            spacing: 16 * serversCardLayout.ratio

            CustomComboboxServerProtocol {
                id: serverProtocolCombobox
                objectName: "serverProtocolCombobox"
                model: [qsTr("ICMP (Default)"), qsTr("UDP"), qsTr("TCP")]
                Layout.fillWidth: true
                Layout.preferredHeight: 48 * serversCardLayout.ratio

                // The key stored with the entry; never translated.
                function getMethod() {
                    if (currentIndex === 1)
                        return "UDP"
                    if (currentIndex === 2)
                        return "TCP"
                    return "ICMP"
                }
            }
            TextField {
                id: serverIPTextField
                objectName: "serverIPTextField"

                readonly property int maximumHostLength: 63

                placeholderText: text === "" ? qsTr("Insert Host or Server IP") : ""
                placeholderTextColor: "#878D97"
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14 * serversCardLayout.ratio
                leftPadding: 14 * serversCardLayout.ratio
                rightPadding: 16 * serversCardLayout.ratio
                topPadding: (text !== "" ? 16 : 4) * serversCardLayout.ratio
                clip: true
                validator: RegularExpressionValidator {
                    regularExpression: /^[^*|"Ç<>[\]{}_,`\\()';@&$]+$/
                }
                Layout.fillWidth: true
                Layout.minimumHeight: 48 * serversCardLayout.ratio
                Layout.preferredHeight: contentHeight

                // The characters just typed or pasted before the cursor go, down to the cap.
                onTextChanged: {
                    if (length > maximumHostLength) {
                        const end = cursorPosition
                        remove(end - (length - maximumHostLength), end)
                    }
                }

                background: Rectangle {
                    color: "#191D24"
                    radius: 4

                    Column {
                        spacing: 6
                        leftPadding: 14 * serversCardLayout.ratio
                        rightPadding: 16 * serversCardLayout.ratio
                        topPadding: 5 * serversCardLayout.ratio

                        Label {
                            objectName: "floatingLabel"
                            visible: serverIPTextField.text !== ""
                            text: qsTr("Insert Host or Server IP")
                            color: "#878D97"
                            font.family: main.textFont
                            font.pixelSize: 10
                        }
                    }
                }

                HoverHandler {
                    id: serverIPTextFieldHover
                }
                QuorvelToolTip {
                    objectName: "serverIPToolTip"
                    title: qsTr("Insert Host or Server IP")
                    visible: serverIPTextFieldHover.hovered && AppController.applicationLanguage === "ru_RU"
                }
            }
            Button {
                id: addServerButton
                objectName: "addServerButton"
                enabled: serverIPTextField.text !== ""
                contentItem: null
                Layout.fillWidth: true
                Layout.preferredHeight: 48 * serversCardLayout.ratio
                onClicked: serversCardLayout.addServer()

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    color: "transparent"
                    border.color: "#313741"
                    radius: 8
                    opacity: addServerButton.enabled && addServerButton.pressed ? 0.6 : 1

                    Rectangle {
                        anchors.fill: parent
                        z: parent.z - 1
                        color: "#242933"
                        border.color: "#313741"
                        radius: 8
                        opacity: addServerButton.enabled && addServerButton.hovered ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 200
                            }
                        }
                    }
                    RowLayout {
                        anchors.fill: parent
                        spacing: 12 * serversCardLayout.ratio

                        Item {
                            Layout.fillWidth: true
                        }
                        Text {
                            text: Icons.glyph("plus")
                            font.family: main.fontAwesome
                            font.pixelSize: 16 * serversCardLayout.ratio
                            font.weight: 500
                            color: addServerButtonText.color
                            Layout.alignment: Qt.AlignCenter
                        }
                        Text {
                            id: addServerButtonText
                            objectName: "addServerButtonText"
                            text: qsTr("Add Server")
                            font.family: main.textFont
                            font.pixelSize: 16 * serversCardLayout.ratio
                            font.weight: 500
                            color: addServerButton.enabled ? "#EBECED" : "#313741"
                            Layout.alignment: Qt.AlignCenter
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: addServerErrorContainer
        objectName: "addServerErrorContainer"
        visible: false
        radius: 8
        color: "#111317"
        Layout.preferredWidth: 304.5 * serversCardLayout.ratio
        Layout.fillHeight: true

        ColumnLayout {
            id: serverErrorContainer
            anchors.fill: parent
            anchors.topMargin: 40 * serversCardLayout.ratio
            anchors.bottomMargin: 40 * serversCardLayout.ratio
            anchors.leftMargin: 16 * serversCardLayout.ratio
            anchors.rightMargin: 16 * serversCardLayout.ratio
            spacing: 0

            Image {
                id: errorLogo
                source: "qrc:/qt/qml/quorvel/content/assets/images/icons/iconEmptyState.png"
                smooth: true
                Layout.alignment: Qt.AlignCenter
            }
            Text {
                objectName: "errorTitle"
                text: qsTr("Error!")
                color: "#EBECED"
                font.weight: 700
                font.bold: true
                font.pixelSize: 14 * serversCardLayout.ratio
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 15 * serversCardLayout.ratio
            }
            Text {
                objectName: "errorMessage"
                text: qsTr("Host already under monitoring.")
                color: "#878D97"
                font.weight: 500
                font.bold: true
                font.pixelSize: 14 * serversCardLayout.ratio
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 15 * serversCardLayout.ratio
                Layout.maximumWidth: serverErrorContainer.width - 48 * serversCardLayout.ratio
            }
            Text {
                id: tryAgainText
                objectName: "tryAgainText"
                text: qsTr("Try a different host or IP Address. <a href=\"#\">Try again</a>")
                // Styled rather than rich text: only that one takes the link colour.
                textFormat: Text.StyledText
                color: "#878D97"
                linkColor: linkHoverHandler.hovered ? "#EC4046" : "#ffffff"
                font.weight: 500
                font.bold: true
                font.pixelSize: 14 * serversCardLayout.ratio
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 15 * serversCardLayout.ratio
                Layout.maximumWidth: serverErrorContainer.width - 48 * serversCardLayout.ratio
                onLinkActivated: serversCardLayout.tryAgain()

                HoverHandler {
                    id: linkHoverHandler
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    function tryAgain() {
        serverIPTextField.clear()
        addServerErrorContainer.visible = false
        addServerRectangle.visible = false
        addServerDataRectangle.visible = true
    }
}

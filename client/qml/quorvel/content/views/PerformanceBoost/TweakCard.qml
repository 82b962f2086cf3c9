import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// One system tweak: its switch, texts and markers. It works only inside the system tweaks tab,
// whose id `systemTweaksTab` it reaches for the confirmations, the preset flags and the input-lag
// counter. The switch writes through the controller's worker; the card reports the change.
Rectangle {
    id: card

    required property var modelData
    readonly property var record: modelData

    objectName: "tweakCard_" + record.key
    color: "#111317"
    radius: 6
    visible: record.visible
    Layout.fillWidth: true
    Layout.preferredHeight: 218

    // Runs before the written value arrives, so the switch still shows the state being left.
    function reportChange() {
        const wasOn = toggle.isChecked
        if (record.mixpanelEvent !== "") {
            let properties
            if (record.mixpanelEvent === "tweaks_input_lag_toggle") {
                const firstOfHighlight = systemTweaksTab.newFeatureAvailable && systemTweaksTab.inputLagCheckCount === 0
                properties = {
                    "status": wasOn ? "off" : "on",
                    "previous_status": firstOfHighlight ? null : (wasOn ? "on" : "off"),
                    "user_id": ProfileController.userId
                }
                systemTweaksTab.inputLagCheckCount += 1
            } else {
                properties = { "enabled": !wasOn }
            }
            AppController.track(record.mixpanelEvent, properties)
        }
        systemTweaksTab.isDefaultButtonSelected = false
        systemTweaksTab.isHighPerformanceButtonSelected = false
        systemTweaksTab.isCustomButtonSelected = true
        if (record.restartComputer) {
            main.needsRestartToast = true
            main.recomputeRestartToast()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: toggleRow
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 25
            Layout.fillWidth: true
            Layout.preferredHeight: card.height * 0.1
            Layout.alignment: Qt.AlignTop

            IconGlyph {
                id: icon
                objectName: "tweakIcon"
                name: card.record.icon
                pixelSize: 32
                color: "#878D97"
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop

                Loader {
                    objectName: "newFeatureImage"
                    active: systemTweaksTab.newFeatureAvailable && card.record.isNewFeature
                    visible: active
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: -10
                    anchors.rightMargin: -10

                    sourceComponent: Image {
                        width: 15
                        height: 15
                        source: "qrc:/qt/qml/quorvel/content/assets/images/newfeatureicon.png"
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            ToggleSwitch {
                id: toggle
                objectName: "tweakSwitch"

                readonly property var confirmation: systemTweaksTab.getConfirmationUI(card.record.key, checked)

                controller: FpsBoostController
                propertyAsyncHandler: card.record.key
                message: ""
                isChecked: card.record.checkPermission ? FpsBoostController[card.record.key] === true : false
                enabled: card.record.checkPermission
                confirmationHeaderText: confirmation.headerMessage
                confirmationMessage: confirmation.bodyMessage
                confirmationSubMessage: confirmation.subMessage
                confirmationRightButtonText: confirmation.rightMessage
                padding: 0
                Layout.minimumWidth: 36
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignRight | Qt.AlignTop

                onChange: card.reportChange()
            }
        }

        Label {
            id: mainTextLabel
            objectName: "mainTextLabel"
            text: card.record.mainText
            color: "#EBECED"
            font.family: main.textFont
            font.weight: 500
            font.pixelSize: 16
            maximumLineCount: 1
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            Layout.leftMargin: 20
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            Layout.maximumWidth: card.width * 0.9 - 20 - (betaLoader.active ? betaLoader.width + 8 : 0)

            HoverHandler {
                id: mainTextHoverHandler
                objectName: "mainTextHoverHandler"
            }
            QuorvelToolTip {
                objectName: "mainTextToolTip"
                title: card.record.mainText
                visible: mainTextHoverHandler.hovered && mainTextLabel.truncated
            }

            Loader {
                id: betaLoader
                objectName: "betaBadge"
                active: card.record.isNewFeature
                visible: active
                anchors.left: parent.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter

                sourceComponent: Rectangle {
                    width: betaLabel.implicitWidth + 16
                    height: 24
                    radius: 6
                    color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)

                    Text {
                        id: betaLabel
                        objectName: "betaLabel"
                        anchors.centerIn: parent
                        text: qsTr("Beta")
                        color: "#4083FF"
                        font.family: main.textFont
                        font.pixelSize: 12
                        font.bold: true
                    }
                }
            }
        }

        Label {
            id: auxTextLabel
            objectName: "auxTextLabel"
            text: card.record.auxText
            color: "#878D97"
            font.family: main.textFont
            font.weight: 400
            font.pixelSize: 14
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
            Layout.topMargin: 8
            Layout.leftMargin: 20
            Layout.preferredWidth: card.width * 0.9 - 20
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop

            MouseArea {
                id: auxTextMouseArea
                objectName: "auxTextMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.ArrowCursor
                acceptedButtons: Qt.NoButton
            }
            QuorvelToolTip {
                objectName: "auxTextToolTip"
                title: card.record.auxText
                visible: auxTextMouseArea.containsMouse && auxTextLabel.truncated
            }
        }

        Text {
            id: warningText
            objectName: "warningText"
            text: qsTr("Not recommended if...")
            wrapMode: Text.WordWrap
            font.underline: true
            font.family: main.textFont
            font.pixelSize: 12
            font.weight: Font.Medium
            color: warningTextMouseArea.containsMouse ? "#EC4046" : "#EBECED"
            Layout.leftMargin: 20
            Layout.bottomMargin: 20
            Layout.maximumWidth: card.width - 40
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop

            MouseArea {
                id: warningTextMouseArea
                objectName: "warningTextMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }
        }
    }

    Text {
        id: settingInfo
        objectName: "settingInfo"
        text: Icons.glyph("exclamation")
        font.family: main.fontAwesome
        font.bold: true
        font.pixelSize: 14
        // An unavailable tweak says so first: it cannot ask for a restart it will never cause.
        readonly property bool unavailable: !card.record.checkPermission
        readonly property string reasonText: {
            const reason = String(card.record.unavailableReason ?? "")
            return reason === "" ? "" : reason.charAt(0).toUpperCase() + reason.slice(1) + "."
        }

        color: unavailable ? "#EB8322" : "#4083FF"
        visible: card.record.restartComputer || unavailable
        // Beside the switch rather than in it: a disabled switch would take the hover from
        // the marker of an unavailable tweak.
        x: toggleRow.x + toggle.x - 20 - width
        y: toggleRow.y + toggle.y + 1

        HoverHandler {
            id: settingInfoHoverHandler
            objectName: "settingInfoHoverHandler"
            cursorShape: Qt.PointingHandCursor
        }
        QuorvelToolTip {
            objectName: "settingInfoToolTip"
            title: settingInfo.unavailable ? qsTr("Feature unavailable")
                                           : qsTr("You will need to restart your computer")
            // The system's own words for why, as the controller gives them.
            description: settingInfo.unavailable ? settingInfo.reasonText : ""
            visible: settingInfoHoverHandler.hovered
        }
    }

    ModalComponent {
        id: dialog
        objectName: "notRecommendedDialog"
        width: 580
        headerText: qsTr("Not recommended if...")
        subBodyText: card.record.notRecommendedText
        isCloseButtonVisible: true
        // For Escape to reach it.
        focus: true
        buttonLeftText: ""
        buttonRightText: ""

        onOpenedChanged: main.overlay = opened
    }
}

import QtQuick
// The overlay's attached properties come from the controls module itself.
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The invitation, after the first scan the user leaves, to share its result: a way to the export
// of the result on display. Modal; Escape or the close glyph dismisses it.
Popup {
    id: scannerFinishModal
    objectName: "scannerFinishModalPopup"

    readonly property real ratio: main.resizeAspectRatio

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape
    width: 600 * ratio
    height: 600 * ratio
    // Focused, so that Escape reaches it.
    focus: true
    padding: 0

    Overlay.modal: Rectangle {
        color: "#99000000"
        radius: 20
    }

    background: Rectangle {
        color: "#111317"
        radius: 8
        clip: true

        Image {
            id: bgImage
            anchors.fill: parent
            source: "qrc:/qt/qml/quorvel/content/assets/images/diagnostics/finishModalBanner.png"
            fillMode: Image.PreserveAspectCrop
        }
    }

    contentItem: Item {
        // Above the content, where the presses reach it.
        IconGlyph {
            objectName: "finishCloseGlyph"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 20
            name: "close"
            pixelSize: Math.max(20 * scannerFinishModal.ratio, 16)
            color: "#EBECED"

            MouseArea {
                objectName: "finishCloseArea"
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    AppController.track("na_scanner_modal_close")
                    scannerFinishModal.close()
                }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 45 * scannerFinishModal.ratio
            anchors.rightMargin: 45 * scannerFinishModal.ratio
            anchors.topMargin: 100 * scannerFinishModal.ratio
            anchors.bottomMargin: 40 * scannerFinishModal.ratio
            spacing: 0

            Text {
                text: qsTr("Share on social media.")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 20 * scannerFinishModal.ratio
                font.weight: Font.Light
                Layout.alignment: Qt.AlignLeft
                Layout.bottomMargin: -4 * scannerFinishModal.ratio
            }
            Text {
                text: qsTr("SHOW IT OFF!")
                color: "#FFFFFF"
                font.family: main.textFont
                font.pixelSize: 46 * scannerFinishModal.ratio
                font.weight: Font.Black
                font.letterSpacing: 2 * scannerFinishModal.ratio
                Layout.alignment: Qt.AlignLeft
            }
            ColumnLayout {
                spacing: 12

                Repeater {
                    model: [[qsTr("Great stats?"), qsTr("Flex it!")],
                        [qsTr("Connection issues?"), qsTr("Let your friends know!")],
                        [qsTr("Unstable gameplay?"), qsTr("Optimize with Quorvel!")]]

                    RowLayout {
                        required property var modelData
                        spacing: 4

                        Text {
                            text: "• " + parent.modelData[0]
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 20 * scannerFinishModal.ratio
                            font.weight: Font.Light
                        }
                        Text {
                            text: parent.modelData[1]
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 20 * scannerFinishModal.ratio
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
            Button {
                id: exportResult
                objectName: "exportResult"
                padding: 0
                contentItem: null
                Layout.alignment: Qt.AlignLeft
                Layout.topMargin: 35 * scannerFinishModal.ratio
                Layout.preferredHeight: 44
                Layout.preferredWidth: exportButtonRowLayout.implicitWidth + 36
                onClicked: {
                    AppController.track("na_scanner_modal_click")
                    scannerTab.openSaveDialog()
                    scannerFinishModal.close()
                }

                background: Rectangle {
                    objectName: "rectangleExport"
                    radius: 4
                    color: exportHover.hovered ? "#EC4046" : "#F52929"

                    RowLayout {
                        id: exportButtonRowLayout
                        anchors.fill: parent
                        anchors.topMargin: 10
                        anchors.bottomMargin: 10
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        spacing: 8

                        IconGlyph {
                            name: "download"
                            pixelSize: 16
                            color: "#EBECED"
                            Layout.alignment: Qt.AlignCenter
                        }
                        Text {
                            text: qsTr("Export result")
                            color: "#EBECED"
                            font.family: main.textFont
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            Layout.alignment: Qt.AlignCenter
                        }
                    }
                }
                HoverHandler {
                    id: exportHover
                    cursorShape: Qt.PointingHandCursor
                }
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }
}

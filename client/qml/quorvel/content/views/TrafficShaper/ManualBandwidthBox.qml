import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The box, once a test has ended, where the line's real figures are typed in Mbit/s: a correction
// after a success, the only way on after a failure. The texts go to the page as typed; the
// fields take whole numbers only, and the drawer's Apply reads them.
Rectangle {
    id: inaccurateDataSection

    required property Item page
    required property Popup drawer
    property bool expanded: false

    visible: drawer.isTestFinished
    color: inaccurateDataMouseArea.containsMouse ? "#242933" : "transparent"
    border.color: "#2A2F3A"
    radius: 8
    implicitHeight: expanded ? contentColInaccurate.implicitHeight + 32 : 100

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 200
            easing.type: Easing.InOutQuad
        }
    }

    component BandwidthField: TextField {
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        font.family: main.textFont
        font.pixelSize: 14
        color: "#ffffff"
        placeholderTextColor: "#555C68"
        verticalAlignment: TextInput.AlignVCenter
        validator: IntValidator {
            bottom: 1
            top: 100000
        }
        background: Rectangle {
            color: "#191D24"
            radius: 6
        }
    }

    MouseArea {
        id: inaccurateDataMouseArea
        objectName: "inaccurateDataMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: inaccurateDataSection.expanded = !inaccurateDataSection.expanded
    }

    ColumnLayout {
        id: contentColInaccurate
        objectName: "contentColInaccurate"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "manualTitle"
                text: inaccurateDataSection.drawer.testFailed ? qsTr("Do you want to set it manually?") : qsTr("Inaccurate data?")
                color: "#EBECED"
                font.family: main.textFont
                font.bold: true
                font.pixelSize: 16
                Layout.fillWidth: true
            }
            IconGlyph {
                objectName: "iconChevronDown"
                name: "chevronDown"
                pixelSize: 14
                color: "#EBECED"
                antialiasing: true
                rotation: inaccurateDataSection.expanded ? 180 : 0
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 8

                Behavior on rotation {
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }

        Text {
            id: detailsText
            objectName: "detailsText"
            text: inaccurateDataSection.drawer.testFailed
                  ? qsTr("The test failed. You can manually set your download and upload to continue.")
                  : qsTr("You can manually set the download and upload bandwidth for your connection.")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        RowLayout {
            objectName: "manualFields"
            spacing: 12
            Layout.fillWidth: true
            visible: inaccurateDataSection.expanded

            BandwidthField {
                objectName: "textFieldSearchDownloadReal"
                text: inaccurateDataSection.page.manualDownload
                onTextChanged: inaccurateDataSection.page.manualDownload = text
                placeholderText: qsTr("Download (Mbps)")
            }
            BandwidthField {
                objectName: "textFieldSearchUploadReal"
                text: inaccurateDataSection.page.manualUpload
                onTextChanged: inaccurateDataSection.page.manualUpload = text
                placeholderText: qsTr("Upload (Mbps)")
                Layout.leftMargin: 8
            }
        }

        Item {
            objectName: "manualWarning"
            visible: inaccurateDataSection.expanded
            Layout.fillWidth: true
            Layout.preferredHeight: warningLayout.implicitHeight + 32

            Rectangle {
                anchors.fill: parent
                color: "#EED80E"
                opacity: 0.1
                radius: 4
            }
            RowLayout {
                id: warningLayout
                anchors.fill: parent
                anchors.margins: 16
                spacing: 10

                IconGlyph {
                    name: "exclamation"
                    pixelSize: 16
                    color: "#EED80E"
                    Layout.alignment: Qt.AlignTop
                }
                Text {
                    text: qsTr("Do not enter values higher than your real bandwidth. This may negatively affect prioritization.")
                    color: "#EED80E"
                    font.family: main.textFont
                    font.pixelSize: 14
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: mouse => mouse.accepted = true
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// What the drawer tells before it measures: that a test is needed and what to expect of it.
Rectangle {
    objectName: "introductionPage"
    width: parent ? parent.width : 0
    implicitHeight: introductionColumn.implicitHeight + 80
    color: "transparent"
    radius: 8
    border.width: 1
    border.color: "#242933"

    ColumnLayout {
        id: introductionColumn
        objectName: "introductionColumn"
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "introductionTitle"
            text: qsTr("Get ready to test your connection")
            color: "#EBECED"
            font.bold: true
            font.family: main.textFont
            font.pixelSize: 16
            Layout.fillWidth: true
        }
        Label {
            objectName: "introductionLead"
            text: qsTr("A speed test is required to apply traffic prioritization to your network.")
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.topMargin: 0
            Layout.bottomMargin: 8
        }
        Repeater {
            objectName: "introductionBullets"
            model: [
                qsTr("During the test, your internet may experience temporary instability."),
                qsTr("For more accurate results, pause downloads and avoid using other devices on the network."),
                qsTr("This test helps us define the best bandwidth to optimize your connection.")
            ]
            delegate: Label {
                required property string modelData
                text: "\u2022 " + modelData
                color: "#878D97"
                font.family: main.textFont
                font.pixelSize: 14
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.topMargin: 0
            }
        }
    }
}

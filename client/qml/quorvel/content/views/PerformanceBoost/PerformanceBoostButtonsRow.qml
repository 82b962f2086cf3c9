import QtQuick
import QtQuick.Layouts
import quorvel

// The preset bar's heading and its three buttons. It works only inside the system tweaks tab,
// which it reaches by its id `systemTweaksTab` and which decides what a preset does.
RowLayout {
    id: buttonsRow

    property bool isDefaultButtonSelected: false
    property bool isHighPerformanceButtonSelected: false
    property bool isCustomButtonSelected: false

    spacing: 0

    Text {
        id: heading
        objectName: "presetsHeading"
        text: qsTr("System performance enhancements")
        color: "#EBECED"
        font.family: main.textFont
        font.weight: 600
        font.pixelSize: 18
        elide: Text.ElideRight
        Layout.leftMargin: 30
        Layout.rightMargin: 24
        Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        // It gives way to the buttons, which keep their whole captions inside the card in every
        // language: cut short, it shows itself whole in its tool tip.
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.maximumWidth: main.resizeAspectRatio < 1 && AppController.applicationLanguage === "ru_RU" ? 240 : 400
        Layout.preferredWidth: implicitWidth

        HoverHandler {
            id: systemPerformanceHoverHandler
            objectName: "systemPerformanceHoverHandler"
        }
        QuorvelToolTip {
            objectName: "presetsHeadingToolTip"
            title: heading.text
            description: ""
            visible: systemPerformanceHoverHandler.hovered && heading.truncated
        }
    }

    Item {
        id: itemPerformance
        Layout.fillWidth: true
    }

    PerformanceBoostButton {
        id: defaultButton
        objectName: "defaultButton"
        buttonText: qsTr("Default")
        isSelected: buttonsRow.isDefaultButtonSelected
        onButtonClicked: systemTweaksTab.showNetworkDialog("default")
    }

    PerformanceBoostButton {
        id: highPerformanceButton
        objectName: "highPerformanceButton"
        buttonText: qsTr("High performance")
        isSelected: buttonsRow.isHighPerformanceButtonSelected
        Layout.leftMargin: 16
        onButtonClicked: systemTweaksTab.showNetworkDialog("high")
    }

    PerformanceBoostButton {
        id: customButton
        objectName: "customButton"
        buttonText: qsTr("Custom")
        isSelected: buttonsRow.isCustomButtonSelected
        Layout.leftMargin: 16
        Layout.rightMargin: 35
        onButtonClicked: {
            systemTweaksTab.isDefaultButtonSelected = false
            systemTweaksTab.isCustomButtonSelected = true
            systemTweaksTab.isHighPerformanceButtonSelected = false
        }
    }
}

import QtQuick
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// One network interface on the multi-internet page: its check box, its name, device, provider and
// addresses, and its place in the priority order. Two cards share a row when there are several.
Rectangle {
    id: card

    required property var modelData
    required property int index
    // The page: its list, its count of selected interfaces and its analytics call.
    required property var page
    property real flowWidth: 0

    readonly property bool several: page.multiInternetListModel.length > 1

    objectName: "interfaceCard_" + index
    width: several ? flowWidth / 2 - 12 : flowWidth
    implicitHeight: rowLayout.implicitHeight + 48
    color: "#111317"
    radius: 8
    border.color: "#242933"

    RowLayout {
        id: rowLayout
        objectName: "rowLayout"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 24
        width: card.width - 48
        spacing: 16

        CheckBoxComponent {
            id: checkboxComp
            objectName: "checkboxComp"

            property var rootContext: card.page

            rectWidth: 24
            rectHeight: 24
            checked: card.modelData.enabled === true
            // The last selected interface cannot be left out.
            enabled: card.several && (!checked || card.page.activeInterfaces >= 2)
            Layout.rightMargin: 12
            Layout.alignment: Qt.AlignTop

            indicator: Rectangle {
                objectName: "checkIndicator"
                implicitWidth: 24
                implicitHeight: 24
                radius: 4
                color: !checkboxComp.enabled ? "#191D24" : checkboxComp.checked ? "#22EBA3" : "transparent"
                border.width: 1
                border.color: !checkboxComp.enabled ? "#313741" : checkboxComp.checked ? "#22EBA3" : "#878D97"

                Text {
                    objectName: "checkGlyph"
                    anchors.centerIn: parent
                    visible: checkboxComp.checked
                    text: Icons.glyph("check")
                    font.family: Icons.family
                    font.pixelSize: 15 * main.resizeAspectRatio
                    color: checkboxComp.enabled ? "#000000" : "#313741"
                }
            }

            onClickedImpl: checked => {
                if (typeof MultiInternetController !== "undefined")
                    MultiInternetController.enableNetworkInterface(card.modelData.macAddress, checked)
                rootContext.trackEnabledInterfacesCount()
            }
        }

        ColumnLayout {
            objectName: "detailsColumn"
            spacing: 8
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            InterfaceDetailText {
                objectName: "interfaceNameText"
                hoverAreaName: "interfaceNameTextMouseArea"
                value: card.modelData.name
                color: "#EBECED"
                font.pixelSize: 16
                font.weight: Font.DemiBold
                Layout.fillWidth: true
                Layout.bottomMargin: 12
            }
            InterfaceDetailText {
                objectName: "deviceText"
                hoverAreaName: "deviceTextMouseArea"
                value: card.modelData.device
                color: "#878D97"
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
            InterfaceDetailRows {
                record: card.modelData
                Layout.fillWidth: true
            }
        }

        Item {
            objectName: "priorityColumn"
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumWidth: Math.max(30, priorityTag.width)

            Rectangle {
                id: priorityTag
                objectName: "priorityTag"
                anchors.right: parent.right
                anchors.top: parent.top
                // The frame holds its rank as the language writes it ("1st", "المرتبة 1").
                width: Math.max(33, textPriority.implicitWidth + 12)
                height: 22
                color: "transparent"
                radius: 4
                border.color: "#313741"
                visible: card.several

                Text {
                    id: textPriority
                    objectName: "textPriority"
                    anchors.centerIn: parent
                    text: Scripts.getLocalizedOrdinalLabel(card.modelData.priority)
                    color: "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 12
                    font.weight: Font.Normal
                }
            }
        }
    }
}

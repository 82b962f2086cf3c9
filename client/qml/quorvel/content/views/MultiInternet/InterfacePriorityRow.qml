import QtQuick
import QtQuick.Layouts
import quorvel

// One interface in the priority panel: what identifies it and the selector of its place. The
// row shows and edits the panel's element at its own position, never the list model's copy.
Rectangle {
    id: row

    required property int index
    required property var popup

    readonly property var entry: popup.interfacesData[index] || ({})

    objectName: "priorityRow_" + index
    height: 188
    color: "transparent"
    radius: 8
    border.color: "#242933"

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 4

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            InterfaceDetailText {
                objectName: "interfaceNameText"
                hoverAreaName: "interfaceNameTextMouseArea"
                value: row.entry.name
                font.pixelSize: 16
                font.bold: true
                Layout.fillWidth: true
                Layout.bottomMargin: 12
            }
            InterfaceDetailText {
                objectName: "deviceText"
                hoverAreaName: "deviceTextMouseArea"
                value: row.entry.device
                color: "#878D97"
                font.weight: Font.DemiBold
                Layout.fillWidth: true
            }
            InterfaceDetailRows {
                record: row.entry
                oneIpv4Line: true
                Layout.fillWidth: true
            }
        }

        ComboBoxComponent {
            id: combo
            objectName: "combo"

            readonly property int priority: row.entry.priority > 0 ? row.entry.priority : 0
            readonly property var chosen: priority > 0 ? row.popup.orderOptions.find(option => option.value === priority)
                                                       : undefined

            model: row.popup.orderOptions
            textRole: "label"
            checkedColor: "#191D24"
            currentIndex: priority > 0 ? row.popup.orderOptions.findIndex(option => option.value === priority) : -1
            Layout.preferredWidth: 105
            Layout.alignment: Qt.AlignTop

            onCurrentIndexChanged: row.popup.choosePriority(row.index, currentIndex)

            contentItem: Text {
                objectName: "comboText"
                leftPadding: 15
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: combo.chosen ? combo.chosen.label : qsTr("Select")
                color: "#EBECED"
                font.family: main.textFont
                font.pixelSize: 14
            }
        }
    }
}

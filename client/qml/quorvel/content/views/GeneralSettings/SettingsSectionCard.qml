import QtQuick
import QtQuick.Layouts

// The frame of a settings section: a rounded card whose column starts with the section's heading;
// the lines the section places inside go below it, each as wide as the card, with a
// SettingsSeparator between two lines. `column` is the column itself, for the page that addresses
// a section by it.
Rectangle {
    id: card

    required property string title
    property int titlePixelSize: 18
    property int titleWeight: Font.DemiBold
    property bool titleWraps: true
    property alias column: column
    property alias columnName: column.objectName
    default property alias lines: column.data

    radius: 8
    color: "#111317"
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 48
    Layout.preferredHeight: implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Text {
            objectName: column.objectName + "Title"
            text: card.title
            color: "#EBECED"
            font.family: main.textFont
            font.pixelSize: card.titlePixelSize
            font.weight: card.titleWeight
            wrapMode: card.titleWraps ? Text.WordWrap : Text.NoWrap
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.bottomMargin: 8
        }
    }
}

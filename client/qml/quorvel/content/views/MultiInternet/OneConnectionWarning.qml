import QtQuick
import QtQuick.Layouts
import quorvel

// The notice under the interface cards while fewer than two interfaces are selected: with one,
// nothing is carried over a second connection.
Item {
    objectName: "warningOneConnection"
    implicitHeight: warningOneConnectionLayout.implicitHeight + 32
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        color: "#EB8322"
        opacity: 0.12
        radius: 4
    }

    RowLayout {
        id: warningOneConnectionLayout
        objectName: "warningOneConnectionLayout"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Text {
            text: Icons.glyph("warning")
            font.family: Icons.family
            font.pixelSize: 16
            color: "#FFA72A"
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 16
            Layout.fillWidth: true

            Text {
                text: qsTr("Warning:")
                color: "#EB8322"
                font.family: main.textFont
                font.pixelSize: 14
                font.weight: Font.ExtraBold
                Layout.fillWidth: true
            }
            Text {
                objectName: "warningMessage"
                text: qsTr("Multi Internet is currently inactive, ") + "<b>"
                      + qsTr("you need to have at least two network interfaces selected and with an active service.")
                      + "</b>"
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: "#EB8322"
                font.family: main.textFont
                font.pixelSize: 14
                Layout.fillWidth: true
            }
        }
    }
}

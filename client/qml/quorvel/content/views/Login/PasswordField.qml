import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// A password field of the reset form: masked until its eye glyph is clicked, shown in clear until
// the next click.
TextField {
    id: field

    // The object name of the toggle, for the tests to find each field's own.
    property alias toggleName: toggle.objectName
    readonly property alias shown: toggle.checked

    placeholderTextColor: "#555C68"
    color: "white"
    font.family: main.textFont
    font.styleName: "Regular"
    font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
    // A field does not mirror its padding itself.
    leftPadding: LayoutMirroring.enabled ? toggle.width + 16 * main.resizeAspectRatio + 8 : 15
    rightPadding: LayoutMirroring.enabled ? 15 : toggle.width + 16 * main.resizeAspectRatio + 8
    verticalAlignment: TextInput.AlignVCenter
    echoMode: toggle.checked ? TextInput.Normal : TextInput.Password
    Layout.fillWidth: true
    Layout.minimumHeight: 48 * main.resizeAspectRatio

    background: Rectangle {
        color: "#191D24"
        radius: 6
        border.color: "#191D24"
    }

    Text {
        id: toggle

        property bool checked: false

        anchors.right: parent.right
        anchors.rightMargin: 16 * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: 16 * main.resizeAspectRatio
        text: checked ? Icons.glyph("eye") : Icons.glyph("eyeSlash")

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: toggle.checked = !toggle.checked
        }
    }
}

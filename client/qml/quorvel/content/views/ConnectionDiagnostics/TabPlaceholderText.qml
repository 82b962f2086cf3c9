import QtQuick
import QtQuick.Layouts

// The line a tab shows in place of a tool that is not there yet.
Text {
    color: "#878D97"
    font.family: main.textFont
    font.pixelSize: 16
    horizontalAlignment: Text.AlignHCenter
    Layout.fillWidth: true
    Layout.topMargin: 80
    Layout.bottomMargin: 80
}

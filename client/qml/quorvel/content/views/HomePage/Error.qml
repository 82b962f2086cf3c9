import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvel

// What a home-page section shows in place of content it could not load. The section sizes it and
// binds its visibility to its own error flag; a hidden instance takes no room in a layout.
// The type's name hides the script engine's Error constructor in every file that imports the
// module: `new Error(...)` there throws a TypeError, so scripts raise TypeError or RangeError.
Item {
    id: help

    // Raised by the button; the section decides whether anything can be loaded again.
    signal tryAgainClicked

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        IconGlyph {
            objectName: "errorGlyph"
            name: "circleX"
            color: "#EC4046"
            // Only the glyph follows the window scale, and not below a legible size.
            pixelSize: Math.max(28 * main.resizeAspectRatio, 24)
            Layout.alignment: Qt.AlignHCenter
        }

        Rectangle {
            color: "transparent"
            Layout.preferredHeight: 20
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter

            Text {
                id: errorText
                objectName: "errorText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("An error occurred while loading")
                color: "#878D97"
                font.family: main.textFont
                font.weight: Font.Medium
                font.pixelSize: 20
            }
        }

        Button {
            id: tryAgainButton
            objectName: "tryAgainButton"
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.preferredWidth: 88
            Layout.preferredHeight: 36
            Layout.bottomMargin: 20
            onClicked: help.tryAgainClicked()

            background: Rectangle {
                color: "#191D24"
                radius: 4
                border.width: 1
                border.color: "transparent"
            }
            contentItem: Text {
                text: qsTr("Try again")
                color: "#C6C8CB"
                font.family: main.textFont
                font.bold: true
                font.pointSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}

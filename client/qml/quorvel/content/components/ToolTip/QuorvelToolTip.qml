import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The program's one tool tip: a title line with an optional "New" badge and grey suffix, an
// optional wrapped description and an optional block of markup. It has no delay of its own: its
// owner binds `visible` to a hover state.
ToolTip {
    id: root

    required property string title
    property string description: ""
    property bool isNewFeature: false
    // Drawn as rich text (bold, coloured spans, line breaks). Only texts written in the program
    // belong here: any outside text must be escaped first, or it becomes markup.
    property string extraInfo: ""
    property string titleSuffix: ""
    // Of the title and the description: Text.PlainText for outside text, which then shows as it is.
    property int textFormat: Text.AutoText

    readonly property real ratio: main.resizeAspectRatio

    width: implicitWidth
    implicitWidth: Math.max(descriptionText.visible ? 320 : 0,
                            titleText.paintedWidth + suffixText.paintedWidth
                            + rectIsNewFeature.Layout.preferredWidth) + 24
    implicitHeight: contentItem.implicitHeight + 16 * ratio

    contentItem: ColumnLayout {
        RowLayout {
            id: rowTitle
            objectName: "rowTitle"
            spacing: 4
            Layout.leftMargin: 6 * root.ratio
            Layout.rightMargin: 6 * root.ratio

            Text {
                id: titleText
                objectName: "titleText"
                textFormat: root.textFormat
                visible: root.title !== ""
                text: root.title
                font.pixelSize: 12
                font.family: main.textFont
                font.weight: Font.Medium
                color: "#EBECED"
                Layout.preferredWidth: implicitWidth
            }

            Loader {
                id: rectIsNewFeature
                objectName: "rectIsNewFeature"
                active: root.isNewFeature
                visible: active
                Layout.preferredWidth: active ? 48 : 0

                // Implicit sizes, which the row's layout keeps; an explicit one it would overwrite.
                sourceComponent: Rectangle {
                    implicitWidth: 48
                    implicitHeight: 18
                    radius: 8
                    color: "#243c3e"

                    Text {
                        anchors.centerIn: parent
                        text: qsTr("New")
                        font.pixelSize: 14
                        font.bold: true
                        color: "#22EBA3"
                    }
                }
            }

            Text {
                id: suffixText
                objectName: "suffixText"
                visible: root.titleSuffix !== ""
                text: root.titleSuffix
                font.pixelSize: 12
                font.family: main.textFont
                font.weight: Font.Medium
                color: "#878D97"
                Layout.preferredWidth: implicitWidth
            }
        }

        Text {
            id: descriptionText
            objectName: "descriptionText"
            textFormat: root.textFormat
            visible: root.description !== ""
            text: root.description
            font.pixelSize: 12
            font.family: main.textFont
            font.weight: Font.Medium
            color: "#878D97"
            width: 320
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.margins: 6 * root.ratio
        }

        Text {
            id: extraInfoText
            objectName: "extraInfoText"
            visible: root.extraInfo !== ""
            text: root.extraInfo
            textFormat: Text.RichText
            font.pixelSize: 12
            font.family: main.textFont
            font.weight: Font.Medium
            color: "#878D97"
            width: 320
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.margins: 6 * root.ratio
            Layout.topMargin: 10 * root.ratio
        }
    }

    background: Rectangle {
        color: "#242933"
        radius: 8
    }
}

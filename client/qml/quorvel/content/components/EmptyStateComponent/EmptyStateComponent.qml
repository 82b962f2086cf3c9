import QtQuick
import QtQuick.Layouts
import quorvel

// What a list, table, search or measurement shows when it has nothing to show: an optional icon
// in a ring or picture, a title, a wrapped explanation and one auxiliary line. Every link of the
// two texts raises the same signal; the page decides what it does.
ColumnLayout {
    id: root

    // An icon name of `Icons`: a glyph of the icon font, or with `isCustomFont` one of our own
    // pictures.
    property string iconSource: ""
    property string imageSource: ""
    required property string noResultText
    required property string textNotFound
    property string auxTextNotFound: ""
    property bool isCustomFont: false

    signal linkActivatedAction

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool iconInChosenSet: inChosenSet(iconSource, isCustomFont)

    function inChosenSet(name, custom) {
        return name !== "" && (custom ? Icons.pictures[name] : Icons.glyphs[name]) !== undefined
    }

    implicitWidth: parent ? parent.width : 0
    spacing: 0

    // A name of the other set draws an empty ring rather than the wrong kind of icon.
    function warnOfUnknownIcon() {
        if (iconSource !== "" && !inChosenSet(iconSource, isCustomFont))
            console.warn("[EmptyState] No icon", iconSource, "in the", isCustomFont ? "picture" : "font", "set")
    }
    onIconSourceChanged: warnOfUnknownIcon()
    onIsCustomFontChanged: warnOfUnknownIcon()
    Component.onCompleted: warnOfUnknownIcon()

    Rectangle {
        objectName: "iconRing"
        visible: root.iconSource !== ""
        color: "transparent"
        border.width: 1
        border.color: "#313741"
        radius: 32
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: 15 * root.ratio
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop

        IconGlyph {
            objectName: "iconGlyph"
            anchors.centerIn: parent
            name: root.iconInChosenSet ? root.iconSource : ""
            color: "#EBECED"
            pixelSize: 13 * root.ratio
        }
    }

    Image {
        objectName: "image"
        visible: root.imageSource !== ""
        source: root.imageSource
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: 15 * root.ratio
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
    }

    Text {
        objectName: "titleText"
        text: root.noResultText
        color: "#EBECED"
        font.family: main.textFont
        font.weight: Font.DemiBold
        font.pixelSize: Math.max(16 * root.ratio, 14)
        textFormat: Text.PlainText
        Layout.preferredHeight: 16
        Layout.topMargin: 10
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
    }

    RowLayout {
        objectName: "explanationRow"
        spacing: 0
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.alignment: Qt.AlignTop

        LinkText {
            objectName: "explanationText"
            text: root.textNotFound
            font.pixelSize: Math.max(14 * root.ratio, 12)
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.rightMargin: 10
        }
    }

    LinkText {
        objectName: "auxText"
        text: root.auxTextNotFound
        font.pixelSize: Math.max(12 * root.ratio, 11)
        Layout.preferredHeight: 26
        Layout.topMargin: 9
        Layout.bottomMargin: 3
        Layout.alignment: Qt.AlignHCenter
    }

    // A text whose links tint together under the pointer and raise the block's one signal. The
    // mouse area takes no button, so presses reach the text's own link handling.
    component LinkText: Text {
        id: linkText

        color: "#878D97"
        font.family: main.textFont
        font.weight: Font.Normal
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.AutoText
        linkColor: hoveredLink !== "" ? "#EC4046" : "#ffffff"
        onLinkActivated: root.linkActivatedAction()

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: linkText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The frame every main page stands in: a rounded background and one vertical flickable holding
// the hero picture, the title row laid over it and the page's own content. The frame only shows
// what the page sets; its back arrow raises a signal and navigates nowhere itself.
Rectangle {
    id: root

    property string title: ""
    property string headerImage: ""
    property bool newFeature: false
    property bool scrollEnabled: true
    property var headerButtons: null
    property bool isSubpage: false
    property bool isTransparent: false
    property string subpageGameIcon: ""

    property alias content: contentArea.data
    property alias flickable: flickable
    // The room the page's scroll bar takes at its right edge, for what the window lays beside it.
    readonly property real scrollBarWidth: scrollEnabled ? flickableScroll.width : 0
    readonly property alias reservedHeaderHeight: columnLayout.reservedHeaderHeight

    signal backButtonClicked

    readonly property bool hasHeader: title !== ""
    // The small set while the factor is below 1, so it stays during the animation up to 1 and is
    // taken at once on the way down.
    readonly property string heroSource: "qrc:/qt/qml/quorvel/content/assets/images/pageHeros/"
                                         + (main.resizeAspectRatio < 1 ? "1080x608" : "1440x810")
                                         + "/" + headerImage

    anchors.fill: parent
    clip: true
    radius: main.radiusWindow
    color: isTransparent ? "transparent" : Qt.rgba(11 / 255, 12 / 255, 15 / 255, 1)

    // Whichever way the content starts or stops overflowing, the page shows its top again.
    onScrollEnabledChanged: flickable.contentY = 0

    Flickable {
        id: flickable
        objectName: "flickable"
        anchors.fill: parent
        clip: true
        interactive: root.scrollEnabled
        contentWidth: root.width
        // From the top: the column starts below the picture's margin, and its room at the
        // bottom must stay within reach.
        contentHeight: columnLayout.y + columnLayout.height

        ScrollBar.vertical: CustomScrollBar {
            id: flickableScroll
            objectName: "flickableScroll"
            policy: root.scrollEnabled ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            horizontalPadding: 13
            // Wide enough for the padding on both sides of the handle, which a 10 px bar would
            // squeeze to nothing: the handle stands 13 px inside the page's right edge.
            implicitWidth: implicitContentWidth + leftPadding + rightPadding

            contentItem: Rectangle {
                implicitWidth: 8
                radius: 20
                color: handleHover.hovered ? "#878D97" : "#191D24"

                HoverHandler {
                    id: handleHover
                }

                Behavior on color {
                    ColorAnimation {
                        duration: 150
                    }
                }
            }
            background: null
        }

        Loader {
            id: heroLoader
            objectName: "heroLoader"
            width: flickable.contentWidth
            height: active ? 195 : 0
            active: root.hasHeader
            visible: active

            sourceComponent: Image {
                objectName: "heroImage"
                source: root.heroSource
                sourceSize: Qt.size(root.width, 195)
            }
        }

        ColumnLayout {
            id: columnLayout
            objectName: "columnLayout"

            readonly property int preferredTitleHeight: 44
            readonly property int columnTopMargin: heroLoader.active ? 36 : 0
            readonly property int reservedHeaderHeight: heroLoader.active
                                                        ? columnTopMargin + spacing + preferredTitleHeight : 0

            x: 36
            y: columnTopMargin
            width: flickable.contentWidth - 72
            spacing: 32

            Loader {
                id: titleRowLoader
                objectName: "titleRowLoader"
                active: heroLoader.active
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: active ? columnLayout.preferredTitleHeight : 0

                sourceComponent: RowLayout {
                    objectName: "titleRow"
                    spacing: 0

                    Loader {
                        objectName: "backArrow"
                        active: root.isSubpage
                        visible: active
                        Layout.rightMargin: 16
                        Layout.alignment: Qt.AlignVCenter

                        sourceComponent: IconGlyph {
                            name: "arrowLeft"
                            pixelSize: 16
                            color: "#EBECED"

                            MouseArea {
                                objectName: "backArrowArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.backButtonClicked()
                            }
                        }
                    }

                    Loader {
                        objectName: "gameIcon"
                        active: root.subpageGameIcon !== ""
                        visible: active
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        Layout.leftMargin: 24
                        Layout.rightMargin: 16
                        Layout.alignment: Qt.AlignVCenter

                        sourceComponent: AppIcon {
                            width: 40
                            height: 40
                            iconSource: root.subpageGameIcon
                        }
                    }

                    Text {
                        id: titleText
                        objectName: "titleText"
                        text: root.title
                        color: "#EBECED"
                        font.family: main.textFont
                        font.pixelSize: 24
                        font.weight: Font.Bold
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Loader {
                        objectName: "newBadge"
                        active: root.newFeature
                        visible: active
                        Layout.preferredHeight: 18
                        Layout.preferredWidth: item ? item.implicitWidth : 0
                        Layout.leftMargin: 16
                        Layout.alignment: Qt.AlignVCenter

                        sourceComponent: Rectangle {
                            implicitWidth: newFeatureText.implicitWidth + 16
                            implicitHeight: 18
                            radius: 8
                            color: "#243c3e"

                            Text {
                                id: newFeatureText
                                objectName: "newFeatureText"
                                anchors.centerIn: parent
                                text: qsTr("New")
                                font.family: main.textFont
                                font.pixelSize: 14
                                font.bold: true
                                color: "#22EBA3"
                            }
                        }
                    }

                    Item {
                        id: headerButtonsItem
                        objectName: "headerButtonsItem"
                        data: root.headerButtons ? [root.headerButtons] : []
                        Layout.fillWidth: true
                        Layout.preferredHeight: columnLayout.preferredTitleHeight
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
            }

            Item {
                id: contentArea
                objectName: "contentItem"
                implicitHeight: childrenRect.height + 50
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }
        }
    }
}

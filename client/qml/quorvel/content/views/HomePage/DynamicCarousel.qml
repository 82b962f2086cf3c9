import QtQuick
import QtQuick.Layouts
import quorvel
import "../../Scripts.js" as Scripts

// A titled row of app cards over any list model of apps, paged by the arrows under it one card
// at a time; a card opens its app's page. `carouselType` picks what a card shows: the category
// ("latestAdded", the only kind that reports the click), a "Play" line ("mostPlayed"), nothing at
// all ("gameplays") or just the icon and name (any other value).
Item {
    id: dynamicCarousel

    property var listViewModel: []
    property string carouselTitle: ""
    property string carouselType: ""
    property int itemDelegateWidth: 0
    property int itemDelegateHeight: 0
    property bool isErrorMode: false

    readonly property real ratio: main.resizeAspectRatio

    // The category as the user reads it: an unknown key reads as itself.
    function categoryLabel(category) {
        return Scripts.getCategories(category) ?? String(category ?? "")
    }
    function pageData(row) {
        return {
            "appId": row.id,
            "gameName": row.name,
            "gameIcon": row.icon,
            "category": categoryLabel(row.category)
        }
    }
    function openGamePage(row) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", pageData(row))
    }

    // One card width, not card and gap: a step is what the user sees move, and it stops at the
    // ends rather than running past them.
    function pageLeft() {
        carousel.contentX = Math.max(0, carousel.contentX - itemDelegateWidth)
    }
    function pageRight() {
        carousel.contentX = Math.min(carousel.contentX + itemDelegateWidth, carousel.contentWidth - carousel.width)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SectionHeading {
            objectName: "carouselHeading"
            text: dynamicCarousel.carouselTitle
        }

        RowLayout {
            objectName: "carouselRow"
            visible: !dynamicCarousel.isErrorMode
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: carousel
                objectName: "carousel"
                orientation: ListView.Horizontal
                spacing: 19
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dynamicCarousel.listViewModel
                delegate: carouselDelegate
                Layout.fillWidth: true
                Layout.preferredHeight: dynamicCarousel.itemDelegateHeight
                Layout.alignment: Qt.AlignTop
            }
        }

        Error {
            objectName: "carouselError"
            visible: dynamicCarousel.isErrorMode
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        RowLayout {
            objectName: "carouselArrows"
            Layout.fillWidth: true

            CarouselArrow {
                objectName: "leftArrow"
                name: "longArrowLeft"
                enabled: carousel.contentX > 0
                onClicked: dynamicCarousel.pageLeft()
            }
            Item {
                Layout.fillWidth: true
            }
            CarouselArrow {
                objectName: "rightArrow"
                name: "longArrowRight"
                enabled: carousel.contentX < carousel.contentWidth - carousel.width
                onClicked: dynamicCarousel.pageRight()
            }
        }
    }

    Component {
        id: carouselDelegate

        Rectangle {
            id: card

            required property int index
            required property var model
            readonly property bool showsContent: dynamicCarousel.carouselType !== "gameplays"

            objectName: "appCard_" + index
            width: dynamicCarousel.itemDelegateWidth
            height: carousel.height
            radius: 6
            color: "#111317"

            MouseArea {
                objectName: "cardArea"
                anchors.fill: parent
                onClicked: {
                    if (dynamicCarousel.carouselType === "latestAdded")
                        AppController.trackApp("home_latestaddedapp_click", card.model.id)
                    carousel.currentIndex = card.index
                    dynamicCarousel.openGamePage(card.model)
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Item {
                anchors.fill: parent
                anchors.margins: 15
                visible: card.showsContent

                RowLayout {
                    anchors.fill: parent

                    AppIcon {
                        objectName: "gameImage"
                        iconSource: card.model.icon ?? ""
                        fillMode: Image.PreserveAspectFit
                        Layout.preferredWidth: 70 * dynamicCarousel.ratio
                        Layout.preferredHeight: 60 * dynamicCarousel.ratio
                        Layout.alignment: Qt.AlignVCenter
                    }

                    ColumnLayout {
                        spacing: 2
                        Layout.alignment: Qt.AlignVCenter

                        Text {
                            objectName: "gameName"
                            text: card.model.name ?? ""
                            color: "#C6C8CB"
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 18 * dynamicCarousel.ratio
                            elide: Text.ElideRight
                            Layout.preferredWidth: dynamicCarousel.itemDelegateWidth * 0.6 * dynamicCarousel.ratio
                        }

                        Text {
                            id: buttonPlay
                            objectName: "buttonPlay"
                            text: qsTr("Play")
                            visible: dynamicCarousel.carouselType === "mostPlayed"
                            color: "#878D97"
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 14
                            Layout.alignment: Qt.AlignVCenter

                            MouseArea {
                                objectName: "playArea"
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: dynamicCarousel.openGamePage(card.model)
                            }
                            IconGlyph {
                                objectName: "playChevron"
                                name: "chevronRight"
                                color: "#EBECED"
                                pixelSize: Math.max(14 * dynamicCarousel.ratio, 12)
                                anchors.left: parent.right
                                anchors.leftMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }

                        Text {
                            objectName: "gameCategory"
                            text: dynamicCarousel.categoryLabel(card.model.category)
                            visible: dynamicCarousel.carouselType === "latestAdded"
                            color: "#878D97"
                            font.family: main.textFont
                            font.weight: Font.DemiBold
                            font.pixelSize: 14 * dynamicCarousel.ratio
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}

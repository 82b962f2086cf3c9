import QtQuick
import QtQuick.Layouts
import quorvel

// A sliding strip of genre chips between two arrows; one chip is the list's genre, "All" none.
// The arrows ask the page to slide the strip, and show only while there is more to see that way.
RowLayout {
    id: genreRow

    // Room between the strip and its arrows, so that a chip the strip cuts ends clear of them.
    spacing: 12

    required property var servers
    // Records of a key the list filters on and the chip's text.
    property var genres: []

    property alias carousel: carousel
    property alias scrollAnimation: scrollAnimation

    signal scrollRequested(real delta)

    component StripFade: Rectangle {
        required property bool atRight
        z: 1
        parent: carousel
        x: atRight ? carousel.width - width : 0
        width: 32
        height: carousel.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: atRight ? "transparent" : "#0B0C0F"
            }
            GradientStop {
                position: 1
                color: atRight ? "#0B0C0F" : "transparent"
            }
        }
    }

    IconGlyph {
        id: arrowText
        objectName: "arrowText"
        name: "angleLeft"
        color: "#878D97"
        pixelSize: 20 * main.resizeAspectRatio
        visible: carousel.contentX > 0
        Layout.alignment: Qt.AlignCenter

        MouseArea {
            objectName: "arrowLeftArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: genreRow.scrollRequested(-450)
        }
    }

    Flickable {
        id: carousel
        objectName: "carousel"

        clip: true
        contentWidth: chipRowLayout.width
        boundsBehavior: Flickable.StopAtBounds
        Layout.fillWidth: true
        Layout.preferredHeight: 44

        NumberAnimation {
            id: scrollAnimation
            target: carousel
            property: "contentX"
            duration: 300
            easing.type: Easing.InOutQuad
        }

        // The chips fade out where the strip cuts one, so that a cut reads as "more this way".
        // Both lie over the strip itself, outside its moving content.
        StripFade {
            objectName: "fadeLeft"
            atRight: false
            visible: arrowText.visible
        }
        StripFade {
            objectName: "fadeRight"
            atRight: true
            visible: arrowTextright.visible
        }

        RowLayout {
            id: chipRowLayout
            objectName: "chipRowLayout"
            height: 36
            y: (carousel.height - height) / 2
            spacing: 16

            Repeater {
                model: genreRow.genres

                delegate: ChipComponent {
                    objectName: "genreChip_" + modelData.key
                    readonly property string genre: modelData.key === "All" ? "" : modelData.key
                    text: modelData.text
                    isSelected: genreRow.servers.genre === genre
                    Layout.leftMargin: index === 0 ? 20 : 0
                    onClicked: {
                        genreRow.servers.genre = genre
                        AppController.track("click_cs_genre_filter", { "genre": modelData.key })
                    }
                }
            }
        }
    }

    IconGlyph {
        id: arrowTextright
        objectName: "arrowTextright"
        name: "angleRight"
        color: "#878D97"
        pixelSize: 20 * main.resizeAspectRatio
        visible: carousel.contentX + carousel.width < carousel.contentWidth
        Layout.alignment: Qt.AlignCenter

        MouseArea {
            objectName: "arrowRightArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: genreRow.scrollRequested(450)
        }
    }
}

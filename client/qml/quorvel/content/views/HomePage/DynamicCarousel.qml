import QtQuick
import quorvel

// A titled carousel of app cards: its title only in this build; the cards come with the carousel.
Item {
    property var listViewModel: null
    property int itemDelegateWidth: 285
    property int itemDelegateHeight: 95
    property string carouselTitle: ""
    property string carouselType: ""
    property bool isErrorMode: false

    SectionHeading {
        objectName: "carouselHeading"
        text: parent.carouselTitle
    }
}

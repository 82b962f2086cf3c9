import QtQuick
import quorvel

// The promotional banners. This build lists none, so the page hides the block and the last
// session takes the whole row.
Item {
    id: bannerCarousel

    property bool isErrorMode: false
    readonly property int filteredCarouselModelCount: banners.length
    property var banners: []

    // Reads the banner list again, after something its conditions depend on changed.
    function updateModel() {
        banners = []
    }

    Component.onCompleted: updateModel()
}

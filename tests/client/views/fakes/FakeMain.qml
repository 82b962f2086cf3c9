import QtQuick
import quorvel

// The members of the main window that the components read, for tests that place a component
// without the whole window: the scale, the text and icon faces, the corner radius and the flags of
// the overlay, the tutorial, the multi-internet interfaces and unavailable servers.
Item {
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    readonly property string textFont: textFontLoader.name
    readonly property string displayFont: displayFontLoader.name
    readonly property string fontAwesome: Icons.family
    readonly property string fontAwesomeCustomQuorvel: Icons.family
    readonly property int radiusWindow: 20
    property bool isAnyServerUnavailable: false
    property bool overlay: false
    property bool isTutorialStarted: false
    property bool isTutorialRunning: false
    property bool hasOneInterfaceEnabled: false
    property bool bannerCarouselVisible: true
    // A desktop with a system tray, as most have.
    property bool hasTray: true
    property bool userClosedBanner: false
    // True while the page loader loads a page.
    property bool isAnimationRunning: false

    FontLoader {
        id: textFontLoader
        source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Regular.otf"
    }
    FontLoader {
        source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Medium.otf"
    }
    FontLoader {
        id: displayFontLoader
        source: "qrc:/qt/qml/quorvel/content/fonts/LeagueSpartan-Bold.otf"
    }
}

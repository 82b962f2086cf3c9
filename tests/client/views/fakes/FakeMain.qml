import QtQuick
import quorvel

// The members of the main window that the components read, for tests that place a component
// without the whole window: the scale, the text and icon faces and the unavailable-server flag.
Item {
    property real resizeAspectRatio: 1
    readonly property string textFont: textFontLoader.name
    readonly property string fontAwesome: Icons.family
    property bool isAnyServerUnavailable: false

    FontLoader {
        id: textFontLoader
        source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Regular.otf"
    }
    FontLoader {
        source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Medium.otf"
    }
}

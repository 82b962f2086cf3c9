import QtQuick
import quorvel

// What the controls read from the main window, without the window: the scale factors and the
// multi-internet flag a test sets, and the faces the views draw with, loaded as the main window
// loads them.
QtObject {
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    property bool hasOneInterfaceEnabled: false
    readonly property string textFont: regular.name
    readonly property string fontAwesome: Icons.family

    property FontLoader regular: FontLoader {
        source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Regular.otf"
    }
    property FontLoader light: FontLoader {
        source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Light.otf"
    }
    property FontLoader medium: FontLoader {
        source: "qrc:/qt/qml/quorvel/content/fonts/Inter-Medium.otf"
    }
}

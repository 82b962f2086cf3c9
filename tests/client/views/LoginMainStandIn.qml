import QtQuick
import "fakes"

// The members of the main window that the login page reads, writes and calls, with a log of the
// calls.
FakeMain {
    property real radiusWindow: 20
    property bool needsUpdate: false
    property bool autoLoginEnabled: false
    property bool isSnackBarComponentVisible: false
    property bool isLogged: true
    readonly property string displayFont: displayFontLoader.name
    property var toasts: []
    property int systemMoves: 0
    property int profileSends: 0

    width: 1440 * resizeAspectRatio
    height: width * 9 / 16

    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar) {
        toasts.push([contentString, severity, autohideTimeoutSec, isSnackBar])
    }
    function startSystemMove() {
        systemMoves++
    }
    function sendMixpanelProfileProperties() {
        profileSends++
    }
    function showMinimized() {}
    function close() {}

    function reset() {
        resizeAspectRatio = 1
        needsUpdate = false
        autoLoginEnabled = false
        isSnackBarComponentVisible = false
        isLogged = true
        toasts = []
        systemMoves = 0
        profileSends = 0
    }

    property FontLoader displayFontLoader: FontLoader {
        source: "qrc:/qt/qml/quorvel/content/fonts/LeagueSpartan-ExtraBold.otf"
    }
    property FontLoader displayLight: FontLoader {
        source: "qrc:/qt/qml/quorvel/content/fonts/LeagueSpartan-Light.otf"
    }
}

pragma Singleton
import QtQml

FakeObject {
    property int overlayScreenX: 40
    property int overlayScreenY: 30

    signal showOverlay
    signal hideOverlay

    function reset() {
        calls = []
        overlayScreenX = 40
        overlayScreenY = 30
    }

    function start() {
        record("start", arguments)
    }
    function stop() {
        record("stop", arguments)
    }
}

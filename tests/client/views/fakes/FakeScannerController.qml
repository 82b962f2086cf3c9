pragma Singleton
import QtQml

// The connection scanner, as far as the analyzer page's tabs reach it.
FakeObject {
    property bool running: false

    function reset() {
        calls = []
        journal = null
        running = false
    }

    function stop() {
        record("stop", arguments)
        running = false
    }
}

pragma Singleton
import QtQml

FakeObject {
    property bool enabled: false

    function reset() {
        calls = []
        enabled = false
    }
}

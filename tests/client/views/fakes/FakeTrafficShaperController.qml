pragma Singleton
import QtQml

FakeObject {
    property bool newFeatureAvailable: false
    property bool enabled: false

    function reset() {
        calls = []
        newFeatureAvailable = false
        enabled = false
    }
}

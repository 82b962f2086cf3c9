pragma Singleton
import QtQml

FakeObject {
    property bool newFeatureAvailable: false
    function reset() {
        calls = []
        newFeatureAvailable = false
    }
    function restartComputer() {
        record("restartComputer", arguments)
        return true
    }
}

pragma Singleton
import QtQml

FakeObject {
    property bool newFeatureAvailable: false
    property bool disableWinPerfCounters: false
    function reset() {
        calls = []
        newFeatureAvailable = false
        disableWinPerfCounters = false
        journal = null
    }
    function restartComputer() {
        record("restartComputer", arguments)
        return true
    }
}

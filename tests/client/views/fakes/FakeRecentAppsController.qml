pragma Singleton
import QtQml

// The recent apps as the bar reads them: entries a test sets, none at first.
FakeObject {
    property var recentApps: []

    function reset() {
        calls = []
        recentApps = []
    }

    function removeApp(appId) {
        record("removeApp", arguments)
        return true
    }
    function setAppEnabled(appId, enabled) {
        record("setAppEnabled", arguments)
        return true
    }
}

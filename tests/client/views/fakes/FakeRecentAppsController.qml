pragma Singleton
import QtQml

// The recent apps as the bar reads them: entries a test sets, none at first. Like the real
// controller it answers for apps in its list only, and every change builds a new array (switched-on
// apps first), announced before the call returns. `duringCall`, when a test sets it, runs inside
// every call before it returns: another change of the list landing in the middle of a handler.
FakeObject {
    property var recentApps: []
    // App ids whose switching on fails, as for an app without a server choice.
    property var cannotEnable: []
    property var duringCall: null

    function reset() {
        calls = []
        journal = null
        recentApps = []
        cannotEnable = []
        duringCall = null
    }

    function indexOf(appId) {
        return recentApps.findIndex(entry => entry.id === appId)
    }
    function rebuild(entries) {
        const copies = entries.map(entry => Object.assign({}, entry))
        recentApps = copies.filter(entry => entry.enabled).concat(copies.filter(entry => !entry.enabled))
    }

    function removeApp(appId) {
        record("removeApp", arguments)
        const index = indexOf(appId)
        if (index >= 0)
            rebuild(recentApps.filter(entry => entry.id !== appId))
        return finish(index >= 0)
    }
    function setAppEnabled(appId, enabled) {
        record("setAppEnabled", arguments)
        const index = indexOf(appId)
        if (index < 0 || recentApps[index].enabled === enabled)
            return finish(index >= 0)
        if (enabled && cannotEnable.indexOf(appId) >= 0)
            return finish(false)
        const entries = recentApps.slice()
        entries[index] = Object.assign({}, entries[index], {
                                           "enabled": enabled
                                       })
        rebuild(entries)
        return finish(true)
    }
    function finish(result) {
        if (typeof duringCall === "function")
            duringCall()
        return result
    }
}

pragma Singleton
import QtQml

// The RAM optimizer: figures and availability as the test sets them, the allow list `exceptions`,
// and every call recorded with its arguments exactly as sent. Adding puts new paths on the list as
// the real one does (named by `productNames`, else by the file name) and answers whether any was
// new. `optimizeRam` answers `optimizeResult` and starts nothing; `finish` is the end of a run.
// With `backend` set to a real controller, availability and the figures are that controller's.
FakeObject {
    // {path, name, icon} entries, as the real list holds them.
    property var exceptions: []
    // The product name of each executable's version information, by path; "" or none for none.
    property var productNames: ({})
    property bool available: true
    // The capability the check found missing, as this program lacks it on Linux; "" for a kernel
    // without the call.
    property string missing: "CAP_SYS_RESOURCE"
    property int ramUsed: 0
    property int ramTotal: 0
    property bool ramOptimizationNeeded: false
    property bool optimizationRunning: false
    property bool optimizeResult: true
    // Removals find nothing, as when another view removed the entry first.
    property bool removalsRefused: false
    property var backend: null

    signal ramOptimizationDone(bool success, int mbSaved)

    function reset() {
        exceptions = []
        productNames = {}
        available = true
        missing = "CAP_SYS_RESOURCE"
        ramUsed = 0
        ramTotal = 0
        ramOptimizationNeeded = false
        optimizationRunning = false
        optimizeResult = true
        removalsRefused = false
        backend = null
        calls = []
    }
    function entryOf(path) {
        const slash = path.lastIndexOf("/")
        const name = productNames[path] ? productNames[path] : path.slice(slash + 1)
        return { "path": path, "name": name, "icon": "image://icon/" + path }
    }
    function isAvailable() {
        record("isAvailable")
        return backend ? backend.isAvailable() : available
    }
    function missingCapability() {
        record("missingCapability")
        return backend ? backend.missingCapability() : missing
    }
    function updateStats() {
        record("updateStats")
        if (!backend)
            return
        backend.updateStats()
        ramUsed = backend.ramUsed
        ramTotal = backend.ramTotal
        ramOptimizationNeeded = backend.ramOptimizationNeeded
    }
    function optimizeRam() {
        record("optimizeRam")
        if (optimizeResult)
            optimizationRunning = true
        return optimizeResult
    }
    function abortOptimization() {
        record("abortOptimization")
        optimizationRunning = false
    }
    // The end of a run that was not stopped.
    function finish(success, mbSaved) {
        optimizationRunning = false
        ramOptimizationDone(success, mbSaved)
    }
    function addExceptions(paths) {
        record("addExceptions", [paths.slice()])
        const known = exceptions.map(entry => entry.path)
        const added = paths.filter(path => known.indexOf(path) < 0)
        if (added.length > 0)
            exceptions = exceptions.concat(added.map(path => entryOf(path)))
        return added.length > 0
    }
    function removeExceptions(paths) {
        record("removeExceptions", [paths.slice()])
        if (removalsRefused)
            return false
        const kept = exceptions.filter(entry => paths.indexOf(entry.path) < 0)
        const removed = kept.length < exceptions.length
        if (removed)
            exceptions = kept
        return removed
    }
}

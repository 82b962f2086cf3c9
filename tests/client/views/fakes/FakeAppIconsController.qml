pragma Singleton
import QtQml

// The app-icon controller's contract over a scripted icon cache: the test says which app ids are
// cached and ends downloads with finish().
FakeObject {
    readonly property string prefix: "image://appicon/"
    // App ids whose icon the cache holds, as keys.
    property var cached: ({})
    // App ids whose download was started, in order.
    property var requests: []
    // Items waiting for a download: { "item", "source", "id" }.
    property var waiting: []

    function reset() {
        calls = []
        cached = {}
        requests = []
        waiting = []
    }

    function load(source, item) {
        record("load", arguments)
        if (!source.startsWith(prefix) || !/^[0-9]+$/.test(source.substring(prefix.length))) {
            item.source = source
            return
        }
        const id = source.substring(prefix.length)
        const pending = waiting.findIndex(entry => entry.item === item)
        if (pending >= 0) {
            if (waiting[pending].source === source)
                return
            waiting.splice(pending, 1)
        }
        if (cached[id] === true) {
            item.source = source
            return
        }
        if (!waiting.some(entry => entry.id === id))
            requests.push(id)
        waiting.push({ "item": item, "source": source, "id": id })
    }

    // Ends the download of one app id; on success every item still waiting for it gets its source.
    function finish(id, success) {
        const key = String(id)
        if (success)
            cached[key] = true
        const done = waiting.filter(entry => entry.id === key)
        waiting = waiting.filter(entry => entry.id !== key)
        if (success)
            done.forEach(entry => entry.item.source = entry.source)
    }
}

pragma Singleton
import QtQml

// The RAM optimizer's allow list: `exceptions` as the test sets it, and every `addExceptions` call
// recorded with the paths exactly as sent. Adding puts new paths on the list, as the real one
// does, and answers whether any was new.
FakeObject {
    // {path} entries, as the real list holds them.
    property var exceptions: []

    function reset() {
        exceptions = []
        calls = []
    }
    function addExceptions(paths) {
        record("addExceptions", [paths.slice()])
        const known = exceptions.map(entry => entry.path)
        const added = paths.filter(path => known.indexOf(path) < 0)
        if (added.length > 0)
            exceptions = exceptions.concat(added.map(path => ({ "path": path })))
        return added.length > 0
    }
    function removeExceptions(paths) {
        record("removeExceptions", [paths.slice()])
        exceptions = exceptions.filter(entry => paths.indexOf(entry.path) < 0)
        return true
    }
}

import QtQuick

// A controller whose writes wait for the test: asyncSetProperty records the write and leaves the
// control as it is, as the real controller does when it hands the write to its thread; complete()
// then does what the real one does when writes are done: it writes the values in order and, for
// every control whose writes are all done, enables it and hides the spinner of its change handler.
FakeObject {
    id: fake

    property bool enabledSetting: false
    property bool otherSetting: false
    property string modeSetting: "auto"
    property var pending: []

    function reset() {
        calls = []
        pending = []
        enabledSetting = false
        otherSetting = false
        modeSetting = "auto"
    }

    function asyncSetProperty(name, value, item) {
        record("asyncSetProperty", arguments)
        pending.push({ "name": name, "value": value, "item": item })
    }

    function pendingCount() {
        return pending.length
    }

    // Finishes the first `count` pending writes, in order (all of them without a count).
    function complete(count) {
        const done = count === undefined ? pending.length : count
        const writes = pending.slice(0, done)
        pending = pending.slice(done)
        for (const write of writes)
            fake[write.name] = write.value
        for (const write of writes) {
            const item = write.item
            if (!item || pending.some(other => other.item === item))
                continue
            item.enabled = true
            const handler = findHandler(item)
            if (handler)
                handler.loadIndicator.visible = false
        }
    }

    function findHandler(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "AsyncChangeHandler")
                return child
            const found = findHandler(child)
            if (found)
                return found
        }
        return null
    }
}

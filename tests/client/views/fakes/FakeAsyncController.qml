import QtQuick

// A controller whose writes wait for the test: asyncSetProperty disables the control and records
// the write, as the real controller does when it hands the write to its thread; complete() then
// does what the real one does when its writes are done: it writes the values, enables the last
// control again and hides the spinner of its change handler.
FakeObject {
    id: fake

    property bool enabledSetting: false
    property string modeSetting: "auto"
    property var pending: []

    function reset() {
        calls = []
        pending = []
        enabledSetting = false
        modeSetting = "auto"
    }

    function asyncSetProperty(name, value, item) {
        record("asyncSetProperty", arguments)
        if (item)
            item.enabled = false
        pending.push({ "name": name, "value": value, "item": item })
    }

    function pendingCount() {
        return pending.length
    }

    // Finishes every pending write, in order.
    function complete() {
        const writes = pending
        pending = []
        for (const write of writes)
            fake[write.name] = write.value
        const last = writes.length > 0 ? writes[writes.length - 1].item : null
        if (!last)
            return
        last.enabled = true
        const handler = findHandler(last)
        if (handler)
            handler.loadIndicator.visible = false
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

import QtQml

// The base of the fakes: a log of the calls the views made, in order.
QtObject {
    property var calls: []
    // When a test sets it, one list shared by several fakes: the names of the calls across all of
    // them, in the order they came.
    property var journal: null

    function record(name, args) {
        if (journal)
            journal.push(name)
        // Pushed, not reassigned: a binding that calls a fake must not depend on its own log.
        calls.push({
                       "name": name,
                       "args": args === undefined ? [] : Array.prototype.slice.call(args)
                   })
    }

    function count(name) {
        return calls.filter(call => call.name === name).length
    }

    function lastArgs(name) {
        const matching = calls.filter(call => call.name === name)
        return matching.length === 0 ? undefined : matching[matching.length - 1].args
    }
}

import QtQml

FakeObject {
    signal networkMapStarted
    signal networkMapCompleted(bool success)
    signal rateLimitError

    function reset() {
        calls = []
    }
    function startNetworkMap(quick, initialData) {
        record("startNetworkMap", arguments)
        return true
    }
}

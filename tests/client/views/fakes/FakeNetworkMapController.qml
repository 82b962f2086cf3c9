import QtQml

FakeObject {
    property int progress: 0
    property string status: ""

    signal networkMapStarted
    signal continentDefined(int continent)
    signal networkMapCompleted(bool success)
    signal rateLimitError

    function reset() {
        calls = []
        progress = 0
        status = ""
    }
    function startNetworkMap(quick, initialData) {
        record("startNetworkMap", arguments)
        return true
    }
}

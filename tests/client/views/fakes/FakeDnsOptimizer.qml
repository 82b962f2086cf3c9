pragma Singleton
import QtQml

// The DNS optimizer as the views see it: availability and its reason, the ranked servers without
// the current one, the test and the server switch. A test runs until the test ends it with
// finishTest(); stopTest() ends it at once with testFinished(false), inside the call, as the
// real one does. setServer answers `setServerResult` and sends nothing: the test sends the outcome.
FakeObject {
    id: fake

    enum Status {
        Unresponsive,
        Poor,
        Fair,
        Good,
        NotMeasured
    }

    component Server: QtObject {
        property string name
        property string primaryIp
        property string secondaryIp
        property int status: 0
        property int index: -1
        property int responseTimeMs: 201
        property bool isFastest: false
    }
    property Component serverComponent: Component {
        Server {}
    }

    property bool available: true
    property string reason: ""
    // What recheckAvailability() finds: the test sets these before the tab is shown.
    property bool nextAvailable: true
    property string nextReason: ""
    property bool testRunning: false
    property int testTimestamp: 0
    property bool optimizedServerInUse: false
    property var servers: []
    property var currentServer: null
    property bool setServerResult: true
    property bool resetResult: true

    signal testFinished(bool success)
    signal serverChanged(string serverName, bool isFastest)
    signal serverUnchanged(string serverName, bool isFastest)
    signal serverChangeError(string serverName)

    // One server from a record with the server's properties.
    function server(record) {
        return serverComponent.createObject(null, record)
    }

    // The real optimizer knows the system's servers from its construction on: so does this one,
    // before any test resets it.
    Component.onCompleted: reset()

    function reset() {
        calls = []
        journal = null
        available = true
        reason = ""
        nextAvailable = true
        nextReason = ""
        testRunning = false
        testTimestamp = 0
        optimizedServerInUse = false
        servers = []
        currentServer = server({ "name": "System", "primaryIp": "192.168.1.1", "secondaryIp": "",
                                   "status": 4, "index": 3, "responseTimeMs": -1 })
        setServerResult = true
        resetResult = true
    }

    function recheckAvailability() {
        record("recheckAvailability", arguments)
        available = nextAvailable
        reason = nextAvailable ? "" : nextReason
    }
    function unavailableReason() {
        return reason
    }
    function startTest() {
        record("startTest", arguments)
        if (testRunning)
            return false
        testRunning = true
        return true
    }
    function stopTest() {
        record("stopTest", arguments)
        if (!testRunning)
            return
        testRunning = false
        testFinished(false)
    }
    // Ends the running test as the optimizer's timer would.
    function finishTest(timestamp) {
        testRunning = false
        testTimestamp = timestamp
        testFinished(true)
    }
    function setServer(index) {
        record("setServer", arguments)
        return setServerResult
    }
    function resetWindowsDefault() {
        record("resetWindowsDefault", arguments)
        return resetResult
    }
}

pragma Singleton
import QtQml

// The connection scanner: a stored history the tests fill, and scans they play entry by entry
// in the order the real controller keeps (the report stored before `finished`; on a failed test
// its empty entry, then `finished`, then `errorOccurred`).
FakeObject {
    property bool running: false
    // The test that runs, `noTest` between scans; the speed test's phase, which carries over from
    // one scan to the next as the real one's does.
    property int currentTest: noTest
    property int speedtestState: 0
    // Oldest first, as stored.
    property var history: []
    // What `getHistory` reads: a holder that is never replaced, so that a binding calling it
    // depends on nothing, as with the real controller, which has no change signal.
    readonly property var stored: ({
                                       "reports": []
                                   })
    property var entries: []

    readonly property int noTest: 0
    readonly property var testValues: ({
                                           "dns": 1,
                                           "ping": 2,
                                           "speedtest": 3,
                                           "mtr": 4
                                       })

    signal testDone(int test, var result)
    signal errorOccurred(int test, string error)
    signal finished(var report)

    function reset() {
        calls = []
        journal = null
        running = false
        currentTest = noTest
        speedtestState = 0
        history = []
        entries = []
    }

    onHistoryChanged: stored.reports = history

    function getHistory() {
        record("getHistory", arguments)
        return JSON.parse(JSON.stringify(stored.reports))
    }

    function start(dns, ping, speedtest, mtr) {
        record("start", arguments)
        if (running || !(dns || ping || speedtest || mtr))
            return false
        running = true
        currentTest = dns ? testValues.dns : ping ? testValues.ping : speedtest ? testValues.speedtest : testValues.mtr
        entries = []
        return true
    }

    function stop() {
        record("stop", arguments)
        if (!running)
            return
        finish()
    }

    // One test of the running scan ends with this result (an empty object for none).
    function completeTest(name, result) {
        const entry = {
            "test": name,
            "result": result,
            "duration": 5000
        }
        entries.push(entry)
        testDone(testValues[name], entry)
    }

    // The running scan ends: its report goes into the history, then out with `finished`.
    function finish(timestamp, isp, error) {
        const report = {
            "timestamp": timestamp ?? 1700000000,
            "duration": entries.length * 5000,
            "isp": isp ?? "Loopback Cable",
            "ip": "127.0.0.1",
            "city": "",
            "country": "",
            "error": error ?? "",
            "tests": entries
        }
        const reports = history.slice()
        if (reports.length >= 20)
            reports.shift()
        reports.push(report)
        history = reports
        running = false
        currentTest = noTest
        entries = []
        finished(report)
        return report
    }

    // The test fails: its empty entry, the report of what ran, then the error.
    function failTest(name, error) {
        completeTest(name, {})
        finish(undefined, undefined, error)
        errorOccurred(testValues[name], error)
    }
}

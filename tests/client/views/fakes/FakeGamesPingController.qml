pragma Singleton
import QtQml

// The game ping test: a history the tests fill and the continents of each app.
FakeObject {
    // The stored records, the latest last, as the controller keeps them.
    property var history: []
    // Continents by app id; an app without an entry has the default list.
    property var continents: ({})
    readonly property var defaultContinents: [{
            "id": "EU",
            "name": "Europe"
        }, {
            "id": "NA",
            "name": "North America"
        }]

    // The running test's result so far; null while none runs.
    property var running: null
    // Whether a start is refused, as the controller refuses one with no server to ping.
    property bool refuseStart: false

    signal progressChanged(int value)
    signal finished(var result)

    function reset() {
        calls = []
        journal = null
        history = []
        continents = {}
        running = null
        refuseStart = false
    }

    function start(appId, name) {
        if (refuseStart || running !== null)
            return false
        running = {
            "timestamp": 1700000000,
            "appId": appId,
            "appName": name ?? "Game " + appId,
            "isp": "Loopback Cable",
            "duration": 0,
            "servers": []
        }
        progressChanged(0)
        return true
    }
    function pingContinents(appId, continentCodes) {
        record("pingContinents", arguments)
        return start(appId)
    }
    function pingCustomRegions(appId, regions) {
        record("pingCustomRegions", arguments)
        return start(appId)
    }
    // The test's end, normal or stopped: stored (one entry per game, the latest last), then told.
    function end(servers) {
        const result = running
        running = null
        result.servers = servers ?? []
        history = history.filter(entry => entry.appId !== result.appId).concat([result])
        finished(result)
    }
    function stop() {
        record("stop", arguments)
        if (running !== null)
            end()
    }

    function getHistory() {
        record("getHistory", arguments)
        return history
    }
    function getContinents(appId) {
        record("getContinents", arguments)
        return continents[appId] ?? defaultContinents
    }
}

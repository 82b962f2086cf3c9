pragma Singleton
import QtQml

// The game ping test: a history the tests fill, and the continents and custom regions of each app.
FakeObject {
    // The stored records, the latest last, as the controller keeps them.
    property var history: []
    // Continents by app id; an app without an entry has the default list.
    property var continents: ({})
    readonly property var defaultContinents: [{
            "continent": "NA",
            "cities": ["Ashburn", "Miami"]
        }, {
            "continent": "EU",
            "cities": ["Frankfurt", "Paris", "Madrid"]
        }]
    // Custom regions by app id ({id, name, continent, cities}); an app without an entry has none.
    property var customRegions: ({})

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
        customRegions = {}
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
    // As the controller, a selection that names none of the app's regions starts nothing.
    function pingContinents(appId, continentCodes) {
        record("pingContinents", arguments)
        const known = (continents[appId] ?? defaultContinents).map(entry => entry.continent)
        return Array.from(continentCodes).some(code => known.includes(code)) ? start(appId) : false
    }
    function pingCustomRegions(appId, regions) {
        record("pingCustomRegions", arguments)
        const known = (customRegions[appId] ?? []).map(region => region.id).filter(id => id > 0)
        return Array.from(regions).some(id => known.includes(Number(id))) ? start(appId) : false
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
    function hasCustomRegions(appId) {
        record("hasCustomRegions", arguments)
        return (customRegions[appId] ?? []).length > 0
    }
    function getCustomRegions(appId) {
        record("getCustomRegions", arguments)
        return customRegions[appId] ?? []
    }
}

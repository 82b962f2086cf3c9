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

    function reset() {
        calls = []
        journal = null
        history = []
        continents = {}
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

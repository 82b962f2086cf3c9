import QtQml
import QtQml.Models

// The game page's final-server selection as the region views see it: the continents, the final
// servers narrowed by continent and name, and a log of every filter and continent the views set.
QtObject {
    id: fake

    property string serversFilter: ""
    property string selectedContinent: ""
    property var continents: []
    // The app's final servers: {display, id, rawPing, countryCode, continent}, in list order.
    property var allServers: []
    property var filterWrites: []
    property var continentWrites: []

    readonly property ListModel servers: ListModel {}

    onServersFilterChanged: {
        filterWrites.push(serversFilter)
        refresh()
    }
    onSelectedContinentChanged: {
        continentWrites.push(selectedContinent)
        refresh()
    }
    onAllServersChanged: refresh()

    // The rows the real model shows: the selected continent's servers (all while none) whose name
    // holds the filter, ignoring case.
    function refresh() {
        servers.clear()
        const filter = serversFilter.toLowerCase()
        for (const server of allServers) {
            if (selectedContinent !== "" && server.continent !== selectedContinent)
                continue
            if (filter !== "" && server.display.toLowerCase().indexOf(filter) < 0)
                continue
            servers.append({
                               "display": server.display,
                               "id": server.id,
                               "ping": server.rawPing > 0 ? String(server.rawPing) : "-",
                               "countryCode": server.countryCode,
                               "rawPing": server.rawPing,
                               "rawContinent": 0,
                               "isUpdatePingButton": server.rawPing === 0
                           })
        }
    }

    function reset() {
        allServers = []
        continents = []
        serversFilter = ""
        selectedContinent = ""
        filterWrites = []
        continentWrites = []
        refresh()
    }
}

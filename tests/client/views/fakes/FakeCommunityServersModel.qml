import QtQml
import QtQml.Models
import "CommunityServersStore.js" as Store

// What a page creates as "CommunityServersModel": a list of the servers in the store, filtered by
// search, genre and regions and ordered by the sort role as the program's list does, which keeps
// a log of what the page wrote. A new order only moves rows; a filter removes and inserts them.
ListModel {
    id: root

    enum ModelRoles {
        Id = 257,
        Name = 258,
        CreatedAt = 259,
        GameName = 260,
        GameDescription = 261,
        Category = 262,
        Genres = 263,
        Region = 264,
        Image = 265,
        AppId = 266,
        AppName = 267,
        AppIcon = 268,
        AppCategory = 269,
        Provider = 270,
        ProviderImage = 271,
        Website = 272,
        Online = 273,
        Optimized = 274,
        Favorite = 275
    }

    property string search: ""
    property string genre: ""
    property var regions: []
    property int sortRole: 259
    property bool sortAscending: true

    // Every write of the page, in order: {"name": property or call, "value": what was written}.
    property var writes: []
    // The servers behind the list, filtered or not; each a record of `server` below.
    property var servers: Store.servers.map(server)

    readonly property var roleNames: ({
            "257": "id", "258": "name", "259": "createdAt", "260": "gameName", "261": "gameDescription",
            "262": "category", "263": "genres", "264": "region", "265": "image", "266": "appId",
            "267": "appName", "268": "appIcon", "269": "appCategory", "270": "provider",
            "271": "providerImage", "272": "website", "273": "online", "274": "optimized",
            "275": "favorite"
        })

    // A server with every role set, so that each role keeps one type in the list.
    function server(spec) {
        return {
            "id": spec.id,
            "name": spec.name || "",
            "createdAt": spec.createdAt || 0,
            "gameName": spec.gameName || "",
            "gameDescription": spec.gameDescription || "",
            "category": spec.category || "",
            "genres": spec.genres || [],
            "region": spec.region || "Global",
            "image": spec.image || "",
            "appId": spec.appId === undefined ? -1 : spec.appId,
            "appName": spec.appName || "",
            "appIcon": spec.appIcon || "",
            "appCategory": spec.appCategory || "",
            "provider": spec.provider || "",
            "providerImage": spec.providerImage || "",
            "website": spec.website || "",
            "online": spec.online === true,
            "optimized": spec.optimized === true,
            "favorite": spec.favorite === true
        }
    }

    function record(name, value) {
        writes.push({ "name": name, "value": value })
    }
    function written(name) {
        return writes.filter(entry => entry.name === name).map(entry => entry.value)
    }
    function lastSort() {
        const sorts = written("sort")
        return sorts[sorts.length - 1]
    }

    function passes(entry) {
        const needle = search.toLowerCase()
        if (needle !== "" && entry.name.toLowerCase().indexOf(needle) < 0
                && entry.gameName.toLowerCase().indexOf(needle) < 0)
            return false
        if (genre !== "" && !entry.genres.some(name => name.toLowerCase() === genre.toLowerCase()))
            return false
        return regions.length === 0 || regions.indexOf(entry.region) >= 0
    }
    function before(left, right) {
        const key = roleNames[String(sortRole)]
        if (sortRole === 259)
            return left.createdAt - right.createdAt
        return String(left[key]).localeCompare(String(right[key]))
    }
    function rowOf(id, from) {
        for (let row = from; row < count; ++row) {
            if (get(row).id === id)
                return row
        }
        return -1
    }
    // Brings the rows to the filtered, ordered servers: the rows that leave are removed, the ones
    // that enter are inserted and the others moved, each with its own item-model signal.
    function refresh() {
        if (!filled)
            return
        const wanted = servers.filter(passes)
        wanted.sort((left, right) => sortAscending ? before(left, right) : before(right, left))
        const ids = wanted.map(entry => entry.id)
        for (let row = count - 1; row >= 0; --row) {
            if (ids.indexOf(get(row).id) < 0)
                remove(row)
        }
        for (let at = 0; at < wanted.length; ++at) {
            const row = rowOf(wanted[at].id, at)
            const shown = Object.assign({}, wanted[at])
            delete shown.genres
            if (row < 0)
                insert(at, shown)
            else if (row !== at)
                move(row, at, 1)
        }
    }

    function addServer(spec) {
        servers.push(server(spec))
        refresh()
    }
    function removeServer(id) {
        servers = servers.filter(entry => entry.id !== id)
        refresh()
    }
    // Changes one role of a server as the application would (not through the page).
    function setRole(id, name, value) {
        const entry = servers.find(item => item.id === id)
        entry[name] = value
        const row = rowOf(id, 0)
        if (row >= 0)
            setProperty(row, name, value)
    }

    function data(index, role) {
        fill()
        if (!index || index.row < 0 || index.row >= count)
            return undefined
        const name = roleNames[String(role)]
        if (name === undefined)
            return undefined
        if (name === "genres")
            return servers.find(entry => entry.id === get(index.row).id).genres
        return get(index.row)[name]
    }
    function setData(index, value, role) {
        record("setData", [index.row, value, role])
        if (role !== 275 || !index || index.row < 0 || index.row >= count)
            return false
        setRole(get(index.row).id, "favorite", value === true)
        if (sortRole === 275)
            refresh()
        return true
    }
    function sort(column, order) {
        record("sort", [column, order])
        sortAscending = order === Qt.AscendingOrder
    }

    onSearchChanged: { record("search", search); refresh() }
    onGenreChanged: { record("genre", genre); refresh() }
    onRegionsChanged: { record("regions", regions.slice()); refresh() }
    onSortRoleChanged: { record("sortRole", sortRole); refresh() }
    onSortAscendingChanged: { record("sortAscending", sortAscending); refresh() }

    // The rows come from the store at the first look, which the page's own completion handler may
    // take before this object's handler has run.
    property bool filled: false
    function fill() {
        if (filled)
            return
        filled = true
        refresh()
    }
    function rowCount() {
        fill()
        return count
    }
    Component.onCompleted: fill()
}

// Helpers the views share. Not a library of its own: each importer's copy reads the window's ids
// (`pagesLoader`) through the importer's context.

const pageKeys = {
    "HomePage": "home",
    "ConnectionPage": "connections",
    "GamesLibrary": "library",
    "Diagnostics": "diagnostics",
    "GamePage": "game_page",
    "FPSBoost": "fps_boost",
    "MultiInternet": "multi_internet",
    "TrafficShaper": "traffic_shaper",
    "GeneralSettings": "settings",
    "RegionSelection": "region_selection",
    "Help": "help",
    "CommunityServers": "CommunityServers"
}

// The analytics key of the page shown; undefined for a page without one.
function getCurrentPage() {
    const page = pagesLoader.currentPage
    return Object.prototype.hasOwnProperty.call(pageKeys, page) ? pageKeys[page] : undefined
}

// The translated label of an app's category key; undefined for an unknown key.
function getCategories(category) {
    switch (category) {
    case "Game":
        return qsTr("Game")
    case "Browser":
        return qsTr("Browser")
    case "Voice":
        return qsTr("Voice")
    case "Launcher":
        return qsTr("Launcher")
    case "Streaming":
        return qsTr("Streaming")
    case "Emulator":
        return qsTr("Emulator")
    default:
        return undefined
    }
}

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

// The category keys of the apps and their labels, translated when read.
const categoryLabels = {
    "Game": QT_TR_NOOP("Game"),
    "Browser": QT_TR_NOOP("Browser"),
    "Voice": QT_TR_NOOP("Voice"),
    "Launcher": QT_TR_NOOP("Launcher"),
    "Streaming": QT_TR_NOOP("Streaming"),
    "Emulator": QT_TR_NOOP("Emulator")
}

// The translated label of an app's category key; undefined for an unknown key.
function getCategories(category) {
    return Object.prototype.hasOwnProperty.call(categoryLabels, category) ? qsTr(categoryLabels[category])
                                                                          : undefined
}

// A field ("name", "continent", ...) of the region the automatic final-server choice names, or ""
// while no listed region has that id.
function getRegion(parameter) {
    const regionId = GamePageController.autoFsRegion
    const regions = GamePageController.availableFsRegions || []
    for (let i = 0; i < regions.length; ++i) {
        if (regions[i].id === regionId)
            return regions[i][parameter] ?? ""
    }
    return ""
}

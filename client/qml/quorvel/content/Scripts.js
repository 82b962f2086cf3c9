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

const byteUnits = [QT_TR_NOOP("B"), QT_TR_NOOP("KB"), QT_TR_NOOP("MB"), QT_TR_NOOP("GB"), QT_TR_NOOP("TB"),
                   QT_TR_NOOP("PB")]

// A byte count in the largest binary unit that keeps it at 1 or more, with at most two decimals:
// 1536 is "1.5 KB". Anything that is not a positive number counts as nothing.
function formatBytes(bytes) {
    const count = Number(bytes)
    if (!(count > 0))
        return "0 " + qsTr(byteUnits[0])
    const unit = Math.max(0, Math.min(byteUnits.length - 1, Math.floor(Math.log(count) / Math.log(1024))))
    return Number((count / Math.pow(1024, unit)).toFixed(2)) + " " + qsTr(byteUnits[unit])
}

// A total, and when given its rate per second after it: on a line of its own, or after a comma.
function formatBytesWithSpeed(totalBytes, bytesPerSecond, singleLine) {
    const total = formatBytes(isNaN(Number(totalBytes)) ? 0 : totalBytes)
    if (bytesPerSecond === undefined)
        return total
    return total + (singleLine === true ? ", " : "\n") + formatBytes(bytesPerSecond) + "/s"
}

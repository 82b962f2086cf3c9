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

function twoDigits(value) {
    return value < 10 ? "0" + value : String(value)
}

// A stored time (seconds since 1970, UTC) as a local date and time in the form the UI language
// writes it; a language without a form of its own writes it as in en_US.
function formatTimestampWithLocale(timestamp, localeName) {
    const date = new Date(timestamp * 1000)
    const day = date.getDate()
    const month = date.getMonth() + 1
    const year = date.getFullYear()
    const time = twoDigits(date.getHours()) + ":" + twoDigits(date.getMinutes())
    switch (localeName) {
    case "es_ES":
        return twoDigits(day) + "/" + twoDigits(month) + "/" + year + " - " + time
    case "zh_CN":
        return year + " 年 " + month + " 月 " + day + " 日 - " + time
    case "zh_TW":
        return year + "年" + month + "月" + day + "日 - " + time
    case "vi_VN":
        return time + ", ngày " + twoDigits(day) + " tháng " + twoDigits(month) + " năm " + year + " "
    case "pt_BR":
    case "ru_RU":
        break
    default:
        localeName = "en_US"
    }
    const locale = Qt.locale(localeName)
    return date.toLocaleDateString(locale, Locale.ShortFormat) + " - "
            + date.toLocaleTimeString(locale, Locale.ShortFormat)
}

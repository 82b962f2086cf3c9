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

const largeNumberSteps = [[1e12, "T+"], [1e9, "B+"], [1e6, "M+"], [1e3, "K+"], [1, ""]]

// A count in its largest step, cut down rather than rounded: 1999 is "1K+", 2500000 "2M+". A
// number or a decimal text counts; anything else, and anything below 1, is "0".
function formatLargeNumbers(number) {
    let count = NaN
    if (typeof number === "number")
        count = number
    else if (typeof number === "string" && /^\s*[+-]?\d+(\.\d+)?\s*$/.test(number))
        count = Number(number)
    if (!Number.isFinite(count))
        return "0"
    for (const [threshold, suffix] of largeNumberSteps) {
        if (count >= threshold)
            return Math.floor(count / threshold) + suffix
    }
    return "0"
}

// The pages a service message may open, each with its document and the properties it may be
// given; the game page takes the description of the app the message names.
const userMessagePages = {
    "HomePage": { "source": "views/HomePage/HomePage.qml", "keys": [] },
    "ConnectionPage": { "source": "views/ConnectionPage/ConnectionPage.qml", "keys": [] },
    "GamesLibrary": { "source": "views/GamesLibrary/GamesLibrary.qml", "keys": [] },
    "CommunityServers": { "source": "views/CommunityServers/CommunityServers.qml", "keys": [] },
    "Diagnostics": { "source": "views/ConnectionDiagnostics/Diagnostics.qml", "keys": [] },
    "PerformanceBoost": { "source": "views/PerformanceBoost/PerformanceBoost.qml", "keys": [] },
    "MultiInternet": { "source": "views/MultiInternet/MultiInternet.qml", "keys": [] },
    "TrafficShaper": { "source": "views/TrafficShaper/TrafficShaper.qml", "keys": [] },
    "GeneralSettings": { "source": "views/GeneralSettings/GeneralSettings.qml", "keys": [] },
    "Help": { "source": "views/Help/Help.qml", "keys": [] },
    "GamePage": { "source": "views/GamePage/GamePage.qml", "keys": ["appId"] }
}

// A path below the portal: no scheme, no other host, no way up out of it.
function isPortalPath(path) {
    let decoded
    try {
        decoded = decodeURIComponent(path)
    } catch (error) {
        return false
    }
    return path !== "" && !/^[A-Za-z][A-Za-z0-9+.-]*:/.test(decoded) && !/^[\/\\]{2}/.test(decoded)
            && decoded.split(/[\/\\?#]/).indexOf("..") < 0
}

function openUserMessageUrl(action) {
    const url = String(action.url ?? "")
    if (action.authenticated_path === undefined || action.authenticated_path === null) {
        AppController.openUrl(url)
        return
    }
    const path = String(action.authenticated_path)
    if (!isPortalPath(path)) {
        console.warn("[UserMessage] Refused the authenticated path " + JSON.stringify(path))
        return
    }
    const query = url.indexOf("?")
    const target = path + (query >= 0 ? encodeURIComponent(url.slice(query)) : "")
    openAuthenticatedUrl(target, url)
}

// A portal page's sign-in path with its campaign query; the four parts are taken as they are.
function getDynamicPath(dynamicPath, source, medium, campaign, includePricingLoaded, promoCode) {
    let path = "/auth/sso?path=" + dynamicPath + "%3Futm_source%3D" + source + "%26utm_medium%3D" + medium
            + "%26utm_campaign%3D" + campaign
    if (promoCode)
        path += "%26promocode%3D" + encodeURIComponent(promoCode)
    if (includePricingLoaded)
        path += "%26pricing_loaded%3D1"
    return path
}

function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
            .replace(/'/g, "&#39;")
}

const signInPathPrefix = "/auth/sso?path="

// Whether the account's token may go to the portal for this path: over https, and only to the
// portal's own sign-in page.
function isSignInRequest(base, path) {
    let decoded
    try {
        decoded = decodeURIComponent(path)
    } catch (error) {
        return false
    }
    return /^https:\/\/[^\/?#@]+/i.test(base) && path.startsWith(signInPathPrefix) && isPortalPath(path)
            && decoded.indexOf("..") < 0
}

// The address the sign-in led to, opened; when the browser cannot take it, the error dialog says
// so, and the notice that the access is being authenticated goes rather than stand beside it.
function openAfterSignIn(url) {
    if (!AppController.openUrl(url))
        main.isSnackBarComponentVisible = false
}

// Opens a portal page with the user signed in: the portal trades the account's token for a
// one-time address. Any other answer opens the fallback; no answer in time opens nothing.
function openAuthenticatedUrl(authPath, fallBack) {
    const fallback = String(fallBack ?? "")
    const path = String(authPath ?? "")
    const base = String(AppController.getPortalApiUrl() ?? "")
    if (!isSignInRequest(base, path)) {
        console.warn("[Portal] Refused to send the token for " + JSON.stringify(path) + ": opening the fallback")
        AppController.openUrl(fallback)
        return
    }
    if (!main.hideAuthSnackBar)
        main.showToast(qsTr("Authenticating your access"), "success", 10, true, "",
                       qsTr("Please wait or <a href=\"%1\"> proceed without auto-login </a>").arg(escapeHtml(fallback)))
    main.fallbackUrl = fallback
    const request = main.makeXMLHttpRequest()
    let timedOut = false
    const onTimeout = () => {
        timedOut = true
    }
    main.timeoutTimer.triggered.connect(onTimeout)
    request.onreadystatechange = () => {
        if (request.readyState !== XMLHttpRequest.DONE)
            return
        main.timeoutTimer.stop()
        const status = request.status
        if (status >= 200 && status < 300) {
            main.timeoutTimer.triggered.disconnect(onTimeout)
            let url = fallback
            try {
                const body = JSON.parse(request.responseText)
                if (body && typeof body.url === "string" && body.url !== "")
                    url = body.url
            } catch (error) {
                console.error("[Portal] Unreadable sign-in answer: " + error.message)
            }
            openAfterSignIn(url)
            return
        }
        if (status !== 0) {
            main.timeoutTimer.triggered.disconnect(onTimeout)
            openAfterSignIn(fallback)
            return
        }
        // No status: a failed connection, the user's "proceed without auto-login", or the time-out,
        // whose handler runs after the abort it makes; only the time-out opens nothing.
        Qt.callLater(() => {
                         main.timeoutTimer.triggered.disconnect(onTimeout)
                         if (!timedOut)
                             openAfterSignIn(fallback)
                     })
    }
    request.open("POST", base + path)
    request.setRequestHeader("accept", "application/json")
    request.setRequestHeader("Authorization", "Bearer " + ProfileController.authToken)
    request.send()
    main.timeoutTimer.start()
}

function switchUserMessagePage(action) {
    const name = String(action.page ?? "")
    const page = Object.prototype.hasOwnProperty.call(userMessagePages, name) ? userMessagePages[name] : null
    const params = action.page_params ?? {}
    if (page === null || typeof params !== "object" || Array.isArray(params)) {
        console.warn("[UserMessage] Refused to open the page " + JSON.stringify(name))
        return
    }
    const unknown = Object.keys(params).filter(key => page.keys.indexOf(key) < 0)
    if (unknown.length > 0) {
        console.warn("[UserMessage] Refused to open the page " + name + " with " + JSON.stringify(unknown))
        return
    }
    let data = params
    if (name === "GamePage") {
        // Looked up in the caller's scope: the user message dialog provides it.
        data = typeof getPageParameters === "function" ? getPageParameters(params.appId)
                                                       : GamePageController.getAppInfoById(params.appId)
        if (!data || data.appId === undefined) {
            console.warn("[UserMessage] Refused to open the game page of app " + JSON.stringify(params.appId))
            return
        }
    }
    pagesLoader.navigate(page.source, name, data)
}

// Runs the action of a service message: its analytics event first, then what its type asks.
function handleUserMessagesAction(action) {
    if (!action || typeof action !== "object") {
        console.warn("Unknown action type: " + action)
        return
    }
    if (action.event !== undefined && action.event !== null)
        AppController.track(String(action.event), action.event_params ?? {})
    switch (action.type) {
    case "open_url":
        openUserMessageUrl(action)
        break
    case "start_tutorial":
        // The view that runs the action may offer the tutorial's start dialog first.
        if (action.tutorial === "main") {
            if (typeof showInitialTutorialModal === "function")
                showInitialTutorialModal()
            else
                main.startTutorial()
        }
        break
    case "switch_page":
        switchUserMessagePage(action)
        break
    case "no_action":
        break
    default:
        console.warn("Unknown action type: " + action.type)
    }
}

function twoDigits(value) {
    return value < 10 ? "0" + value : String(value)
}

// The local date and time now, as day/month/year - hours:minutes:seconds, in every language.
function getCurrentDateTime() {
    const now = new Date()
    return twoDigits(now.getDate()) + "/" + twoDigits(now.getMonth() + 1) + "/" + now.getFullYear() + " - "
            + twoDigits(now.getHours()) + ":" + twoDigits(now.getMinutes()) + ":" + twoDigits(now.getSeconds())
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

// The ordinal label of a place in an order ("1st", "2nd", ...): English here, every other
// language from its catalogue's "interface_order_%1". Nothing for 0 or for what is no number.
function getLocalizedOrdinalLabel(n) {
    const value = Number(n)
    if (value === 0 || isNaN(value))
        return ""
    const language = typeof AppController !== "undefined" && AppController ? AppController.applicationLanguage
                                                                           : "en_US"
    if (language !== "en_US")
        return qsTranslate("Scripts", "interface_order_%1").arg(value)
    const lastTwo = value % 100
    if (lastTwo >= 11 && lastTwo <= 13)
        return value + "th"
    switch (value % 10) {
    case 1:
        return value + "st"
    case 2:
        return value + "nd"
    case 3:
        return value + "rd"
    default:
        return value + "th"
    }
}

pragma Singleton
import QtQml

FakeObject {
    property int applicationWindowSize: -1
    property string applicationLanguage: "en_US"
    property int generalOnboardingState: 2
    property bool generalOnboardingCreateAccountClicked: false
    property string generalOnboardingSurvey: ""
    property bool proxyRunning: false
    property bool hasEnabledApps: false
    property bool shortcutsEnabled: true
    property bool debugBannersOn: false
    property bool dontShowCsat: false
    property bool winDivertRunning: false
    property string divertDriver: "nfsdk"
    // Whether the flow-filter driver that multi-internet needs is there.
    property bool nfsdkAvailable: true
    property int numCommunityServers: 0
    property string portalApiUrl: "https://portal.quorvel.test/api"
    property string remoteBannersJson: "[]"
    // The remote configuration's news and the statistics answer, as the service sent them.
    property string homepageNewsblogJson: ""
    property string quorvelStatsJson: ""
    property string siteUrl: "https://quorvel-service.test"
    property string shortLinkUrl: "https://go.quorvel-service.test"
    property string communityInviteUrl: "https://chat.quorvel-service.test/invite?utm_source=Quorvel_Client"
    // The event service's host; empty while there is none.
    property string eventService: ""
    // How the proxy answers: whether a start succeeds, whether a stop asks first (connections
    // exist), and the state of a stop's question and of a stop not yet reported.
    property bool startSucceeds: true
    property bool stopAsks: false
    property bool stopQuestionOpen: false
    property bool stopPending: false
    // Every stored window-size preset, in order.
    property var windowSizeWrites: []
    // Languages without a translation: a write of one is refused and the language in force stays,
    // as the real controller does. Every accepted or refused write, in order.
    property var unavailableLanguages: []
    property var languageWrites: []
    property string languageInForce: "en_US"
    property bool refusingLanguage: false
    // What getAbsCursorPos reports: the tests move the cursor by setting it.
    property point cursorPos: Qt.point(0, 0)
    // A test may set it to null: no record object at all.
    property QtObject lastSessionData: defaultLastSession
    readonly property FakeLastSessionData defaultLastSession: FakeLastSessionData {}
    property bool scannerModalShownFlag: false
    property bool overlayEnabled: false

    signal hasInternetConnectionChanged(bool connected)
    signal multiInternetActiveInterfacesChanged(int count)
    signal multiInternetDisconnectedInterfaceChanged(string disconnectedInterfaces)
    signal passwordExpired
    signal newLogLine(string line)

    onApplicationWindowSizeChanged: windowSizeWrites = windowSizeWrites.concat([applicationWindowSize])
    onApplicationLanguageChanged: {
        if (refusingLanguage)
            return
        languageWrites = languageWrites.concat([applicationLanguage])
        if (journal)
            journal.push("AppController.applicationLanguage=" + applicationLanguage)
        if (unavailableLanguages.indexOf(applicationLanguage) < 0) {
            languageInForce = applicationLanguage
            return
        }
        refusingLanguage = true
        applicationLanguage = languageInForce
        refusingLanguage = false
    }

    function getEventService() {
        record("getEventService")
        return eventService
    }

    function reset() {
        calls = []
        browserOpens = true
        applicationWindowSize = -1
        windowSizeWrites = []
        unavailableLanguages = []
        applicationLanguage = "en_US"
        languageInForce = "en_US"
        languageWrites = []
        overlayEnabled = false
        generalOnboardingState = 2
        generalOnboardingCreateAccountClicked = false
        generalOnboardingSurvey = ""
        proxyRunning = false
        hasEnabledApps = false
        shortcutsEnabled = true
        debugBannersOn = false
        cursorPos = Qt.point(0, 0)
        dontShowCsat = false
        eventService = ""
        winDivertRunning = false
        divertDriver = "nfsdk"
        nfsdkAvailable = true
        numCommunityServers = 0
        portalApiUrl = "https://portal.quorvel.test/api"
        remoteBannersJson = "[]"
        homepageNewsblogJson = ""
        quorvelStatsJson = ""
        siteUrl = "https://quorvel-service.test"
        shortLinkUrl = "https://go.quorvel-service.test"
        communityInviteUrl = "https://chat.quorvel-service.test/invite?utm_source=Quorvel_Client"
        defaultLastSession.reset()
        lastSessionData = defaultLastSession
        startSucceeds = true
        stopAsks = false
        stopQuestionOpen = false
        stopPending = false
        journal = null
        scannerModalShownFlag = false
    }

    function startProxy() {
        record("startProxy", arguments)
        if (!startSucceeds)
            return false
        proxyRunning = true
        return true
    }
    function stopProxy() {
        record("stopProxy", arguments)
        if (!proxyRunning)
            return
        if (stopAsks) {
            stopQuestionOpen = true
            return
        }
        stopPending = true
    }
    // The user's answer to the stop's question.
    function answerStopQuestion(accepted) {
        stopQuestionOpen = false
        if (accepted)
            stopPending = true
    }
    // The application's report that redirection has stopped.
    function reportStopped() {
        stopPending = false
        proxyRunning = false
    }

    function isShortcutsEnabled() {
        record("isShortcutsEnabled", arguments)
        return shortcutsEnabled
    }
    function debugBanners() {
        record("debugBanners", arguments)
        return debugBannersOn
    }
    function mockPasswordExpired() {
        record("mockPasswordExpired", arguments)
    }
    function profileSet(properties) {
        record("profileSet", arguments)
    }
    function track(name, properties) {
        record("track", arguments)
    }
    function trackApp(name, appId, properties) {
        record("trackApp", arguments)
    }
    function showNotification(title, text) {
        record("showNotification", arguments)
    }
    function getPortalApiUrl() {
        return portalApiUrl
    }
    function getSiteUrl() {
        return siteUrl
    }
    function getShortLinkUrl() {
        return shortLinkUrl
    }
    function getBusinessSiteUrl() {
        return "https://business.quorvel-service.test"
    }
    function getCommunityInviteUrl() {
        return communityInviteUrl
    }
    // Whether the browser takes the addresses; the real controller shows its error dialog when not.
    property bool browserOpens: true
    function openUrl(url) {
        record("openUrl", arguments)
        return browserOpens
    }
    function knowledgeBaseUrl() {
        return "https://quorvel.test/knowledgebase"
    }

    function getAbsCursorPos() {
        record("getAbsCursorPos", arguments)
        return cursorPos
    }
    function resizeWindow(xOff, yOff, xMove, yMove) {
        record("resizeWindow", arguments)
    }
    function setOverrideCursor(cursor) {
        record("setOverrideCursor", arguments)
    }
    function restoreOverrideCursor() {
        record("restoreOverrideCursor", arguments)
    }
    function isWinDivertRunning() {
        return winDivertRunning
    }
    function getDivertDriver() {
        return divertDriver
    }
    function isNfsdkAvailable() {
        return nfsdkAvailable
    }
    function migrateAppsFromAsiaToOceania() {
        record("migrateAppsFromAsiaToOceania", arguments)
    }
}

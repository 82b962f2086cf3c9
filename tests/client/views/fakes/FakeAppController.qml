pragma Singleton
import QtQml

FakeObject {
    property int applicationWindowSize: -1
    property string applicationLanguage: "en_US"
    property int generalOnboardingState: 2
    property bool proxyRunning: false
    property bool shortcutsEnabled: true
    property bool debugBannersOn: false
    property bool dontShowCsat: false
    property bool winDivertRunning: false
    property string divertDriver: "nfsdk"
    // Every stored window-size preset, in order.
    property var windowSizeWrites: []

    signal hasInternetConnectionChanged(bool connected)
    signal multiInternetActiveInterfacesChanged(int count)
    signal multiInternetDisconnectedInterfaceChanged(string disconnectedInterfaces)
    signal passwordExpired

    onApplicationWindowSizeChanged: windowSizeWrites = windowSizeWrites.concat([applicationWindowSize])

    function reset() {
        calls = []
        applicationWindowSize = -1
        windowSizeWrites = []
        applicationLanguage = "en_US"
        generalOnboardingState = 2
        proxyRunning = false
        shortcutsEnabled = true
        debugBannersOn = false
        dontShowCsat = false
        winDivertRunning = false
        divertDriver = "nfsdk"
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
    function isWinDivertRunning() {
        return winDivertRunning
    }
    function getDivertDriver() {
        return divertDriver
    }
    function migrateAppsFromAsiaToOceania() {
        record("migrateAppsFromAsiaToOceania", arguments)
    }
    function showNotification(title, message) {
        record("showNotification", arguments)
    }
}

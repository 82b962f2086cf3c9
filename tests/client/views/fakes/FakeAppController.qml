pragma Singleton
import QtQml

FakeObject {
    property int applicationWindowSize: -1
    property string applicationLanguage: "en_US"
    property int generalOnboardingState: 2
    property bool proxyRunning: false
    property bool shortcutsEnabled: true
    property bool debugBannersOn: false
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
    function showNotification(title, text) {
        record("showNotification", arguments)
    }
    function openUrl(url) {
        record("openUrl", arguments)
    }
}

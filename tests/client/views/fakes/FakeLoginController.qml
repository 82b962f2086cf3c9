pragma Singleton
import QtQml

FakeObject {
    property bool devMode: false
    property bool startMinimized: false
    property bool savedCredentials: false
    property bool autoLoginStarts: false
    property string loginStatus: ""
    property int loginProgress: 0

    signal loggedOut(bool credsFlushed, bool aboutToQuit)
    signal appStarted
    signal checkUpdates(bool done)

    function reset() {
        calls = []
        devMode = false
        startMinimized = false
        savedCredentials = false
        autoLoginStarts = false
        loginStatus = ""
        loginProgress = 0
    }

    function isDevMode() {
        record("isDevMode", arguments)
        return devMode
    }
    function shouldStartMinimized() {
        record("shouldStartMinimized", arguments)
        return startMinimized
    }
    function hasSavedCredentials() {
        record("hasSavedCredentials", arguments)
        return savedCredentials
    }
    function startAutoLogin() {
        record("startAutoLogin", arguments)
        return autoLoginStarts
    }
    function mainScreenShown() {
        record("mainScreenShown", arguments)
    }
    function onCloseRequested() {
        record("onCloseRequested", arguments)
    }
    function startLogin(email, password, saveCredentials) {
        record("startLogin", arguments)
        return true
    }
    function logout(flushCredentials) {
        record("logout", arguments)
    }
}

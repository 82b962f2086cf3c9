pragma Singleton
import QtQml

FakeObject {
    // The values of the real enumeration.
    enum LoginFailureReason {
        TokenNotFound = 0,
        EmailNotApproved = 2,
        SocialAccountEmailRequired = 4,
        SocialAccountEmailAlreadyLinked = 5,
        CbtNotAllowed = 6,
        InternalError = 7,
        AuthServerChanged = 8,
        PasswordExpired = 9,
        Other = 10
    }

    property bool devMode: false
    property bool startMinimized: false
    property bool savedCredentials: false
    property bool autoLoginStarts: false
    property string loginStatus: ""
    property int loginProgress: 0

    signal loggedOut(bool credsFlushed, bool aboutToQuit)
    signal appStarted
    signal checkUpdates(bool done)
    signal loginStarted
    signal loginFailed(int reason, string message)
    signal loginSuccessful(var initialData)
    signal startNetworkMapAfterLogin
    signal ssoFlowFailed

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
    function updateCredentials(email, password, saveCredentials) {
        record("updateCredentials", arguments)
    }
    function logout(flushCredentials) {
        record("logout", arguments)
    }
    function startGoogleAuth() {
        record("startGoogleAuth", arguments)
        return true
    }
    function startDiscordAuth() {
        record("startDiscordAuth", arguments)
        return true
    }
    function stopOAuth2Flow() {
        record("stopOAuth2Flow", arguments)
    }
    function startLinkSSOAccount() {
        record("startLinkSSOAccount", arguments)
    }
}

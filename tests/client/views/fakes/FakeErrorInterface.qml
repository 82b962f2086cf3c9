import QtQml

FakeObject {
    signal displayDialog(string titleString, string contentString, string severity, string buttonLeftText,
                         string buttonRightText, bool isLeftButtonFocused, string subBodyText)
    signal displayNotification(string title, string message, string severity)
    signal displayToast(string title, string message, string severity)
    signal displaySnackbar(string title, string message, string severity)
    signal displayFsUnavailable(int appId, string appName, string appCategory, string server, string countryCode)
    signal displayFsRemoved(int appId, string appName, string appCategory, string server, string countryCode)
    signal displayCsat(string connectionId, string appName, string appIcon)
    signal displayAsiaAutomaticFSDialog
    signal trafficShaperDisabledForDrWebConfict
    signal userMessageAdded(var msg_id, var msg)
    signal userMessageUpdated(var msg_id, var msg)
    signal userMessageRemoved(var msg_id)

    function reset() {
        calls = []
    }
    // The answers the window gives back, recorded in order.
    function dismissed() {
        record("dismissed", arguments)
    }
    function leftButtonClicked() {
        record("leftButtonClicked", arguments)
    }
    function rightButtonClicked() {
        record("rightButtonClicked", arguments)
    }
    function notifyUserMessageShown(msgId) {
        record("notifyUserMessageShown", arguments)
    }
    function dontShowUserMessageAnymore(msgId) {
        record("dontShowUserMessageAnymore", arguments)
    }
}

import QtQml

FakeObject {
    signal displayDialog(string header, string body)
    signal displayNotification(string message, string severity)
    signal displayToast(string message, string severity)
    signal displaySnackbar(string message, string severity)

    function reset() {
        calls = []
    }
}

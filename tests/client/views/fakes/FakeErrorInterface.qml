import QtQml

FakeObject {
    signal displayDialog(string header, string body)
    signal displayNotification(string title, string message, string severity)
    signal displayToast(string title, string message, string severity)
    signal displaySnackbar(string title, string message, string severity)

    function reset() {
        calls = []
    }
}

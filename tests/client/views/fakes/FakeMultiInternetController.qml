pragma Singleton
import QtQml

FakeObject {
    property bool hasOneInterfaceEnabled: false
    property bool enableMultiInternet: false

    function reset() {
        calls = []
        hasOneInterfaceEnabled = false
        enableMultiInternet = false
    }
}

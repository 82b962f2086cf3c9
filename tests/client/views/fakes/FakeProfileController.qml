pragma Singleton
import QtQml

FakeObject {
    property string ispContractName: ""
    property bool passwordChangeRequired: false

    function reset() {
        calls = []
        ispContractName = ""
        passwordChangeRequired = false
    }
}

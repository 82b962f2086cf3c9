pragma Singleton
import QtQml

FakeObject {
    property string ispContractName: ""
    property string email: ""
    property bool passwordChangeRequired: false

    function reset() {
        calls = []
        ispContractName = ""
        email = ""
        passwordChangeRequired = false
    }
}

pragma Singleton
import QtQml

FakeObject {
    property string ispContractName: ""
    property string email: ""
    property bool passwordChangeRequired: false
    property string authToken: ""
    property string ipAddress: ""
    property string userId: ""

    function reset() {
        calls = []
        ispContractName = ""
        email = ""
        passwordChangeRequired = false
        authToken = ""
        ipAddress = ""
        userId = ""
    }
}

pragma Singleton
import QtQml

FakeObject {
    property string ispContractName: ""
    property string email: ""
    property bool passwordChangeRequired: false
    property string authToken: ""
    property string userId: ""
    property string sessionId: ""

    function reset() {
        calls = []
        ispContractName = ""
        email = ""
        passwordChangeRequired = false
        authToken = ""
        userId = ""
        sessionId = ""
    }
}

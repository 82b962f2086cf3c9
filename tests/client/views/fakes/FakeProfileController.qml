pragma Singleton
import QtQml

FakeObject {
    property string ispContractName: ""
    property string email: ""
    property bool passwordChangeRequired: false
    property string authToken: ""
    property string internetProvider: "Loopback Cable"
    property string ipAddress: "203.0.113.7"
    property string countryName: "Portugal"
    property string userId: ""
    property string sessionId: ""
    property string affiliateId: "0"
    property string country: ""

    function reset() {
        calls = []
        ispContractName = ""
        email = ""
        passwordChangeRequired = false
        authToken = ""
        internetProvider = "Loopback Cable"
        ipAddress = "203.0.113.7"
        countryName = "Portugal"
        userId = ""
        sessionId = ""
        affiliateId = "0"
        country = ""
    }
}

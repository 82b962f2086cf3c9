pragma Singleton
import QtQml

FakeObject {
    property string ispContractName: ""
    property string email: ""

    function reset() {
        calls = []
        ispContractName = ""
        email = ""
    }
}

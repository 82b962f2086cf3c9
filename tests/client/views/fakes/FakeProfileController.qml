pragma Singleton
import QtQml

FakeObject {
    property string ispContractName: ""

    function reset() {
        calls = []
        ispContractName = ""
    }
}

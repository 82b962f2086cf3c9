pragma Singleton
import QtQml

FakeObject {
    property int appId: 0

    function reset() {
        calls = []
        appId = 0
    }
}

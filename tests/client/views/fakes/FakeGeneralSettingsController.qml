pragma Singleton
import QtQml

FakeObject {
    property bool minimizeQuorvel: false
    property string packetRedirectionMethod: "auto"
    property bool startAutomatically: false

    function reset() {
        calls = []
        minimizeQuorvel = false
        packetRedirectionMethod = "auto"
        startAutomatically = false
    }
    function asyncSetProperty(name, value, item) {
        record("asyncSetProperty", arguments)
    }
}

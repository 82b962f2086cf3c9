pragma Singleton
import QtQml

FakeObject {
    property bool newFeatureAvailable: false
    property bool minimizeQuorvel: false
    property string packetRedirectionMethod: "auto"
    property bool startAutomatically: false
    property bool ndisInstalled: false
    property bool serverUnavailableAlerts: true
    property bool activateWhenStart: false
    property bool smartOptimization: true

    function reset() {
        calls = []
        newFeatureAvailable = false
        minimizeQuorvel = false
        packetRedirectionMethod = "auto"
        startAutomatically = false
        ndisInstalled = false
        serverUnavailableAlerts = true
        activateWhenStart = false
        smartOptimization = true
    }
    function asyncSetProperty(name, value, item) {
        record("asyncSetProperty", arguments)
    }
}

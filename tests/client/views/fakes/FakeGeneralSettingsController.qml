pragma Singleton
import QtQml

// The general settings as a fresh store holds them. Its asynchronous writes wait for the test's
// complete() (see FakeAsyncController). The settings the pages write directly are `var`, which
// reports every write, also of the value already held: `writes` lists them in order, as
// [name, value], and a shared journal gets "GeneralSettingsController.name=value".
FakeAsyncController {
    id: fake

    property bool newFeatureAvailable: false
    property var minimizeQuorvel: false
    property string packetRedirectionMethod: "auto"
    property var startAutomatically: false
    property bool ndisInstalled: false
    property var serverUnavailableAlerts: true
    property bool activateWhenStart: false
    property var smartOptimization: true
    property var realTimeOptimization: false
    property var allowDualRoutes: true
    property var displayNotification: false
    property var hotkeyToStop: false
    property var accuracyInRoute: "high"
    property var upperProtocolForRoutes: "auto"
    property var lowerProtocolForRoutes: "auto"
    property var writes: []

    function noteWrite(name) {
        writes.push([name, fake[name]])
        if (journal)
            journal.push("GeneralSettingsController." + name + "=" + fake[name])
    }
    onMinimizeQuorvelChanged: noteWrite("minimizeQuorvel")
    onStartAutomaticallyChanged: noteWrite("startAutomatically")
    onServerUnavailableAlertsChanged: noteWrite("serverUnavailableAlerts")
    onSmartOptimizationChanged: noteWrite("smartOptimization")
    onRealTimeOptimizationChanged: noteWrite("realTimeOptimization")
    onAllowDualRoutesChanged: noteWrite("allowDualRoutes")
    onDisplayNotificationChanged: noteWrite("displayNotification")
    onHotkeyToStopChanged: noteWrite("hotkeyToStop")
    onAccuracyInRouteChanged: noteWrite("accuracyInRoute")
    onUpperProtocolForRoutesChanged: noteWrite("upperProtocolForRoutes")
    onLowerProtocolForRoutesChanged: noteWrite("lowerProtocolForRoutes")

    // Finishes the pending writes as a refused one ends: each property reports the value it held.
    function refuse() {
        for (const write of pending)
            write.value = fake[write.name]
        complete()
    }

    function reset() {
        journal = null
        pending = []
        newFeatureAvailable = false
        minimizeQuorvel = false
        packetRedirectionMethod = "auto"
        startAutomatically = false
        ndisInstalled = false
        serverUnavailableAlerts = true
        activateWhenStart = false
        smartOptimization = true
        realTimeOptimization = false
        allowDualRoutes = true
        displayNotification = false
        hotkeyToStop = false
        accuracyInRoute = "high"
        upperProtocolForRoutes = "auto"
        lowerProtocolForRoutes = "auto"
        writes = []
        calls = []
    }
}

pragma Singleton
import QtQml

// The general settings as a fresh store holds them. Its asynchronous writes wait for the test's
// complete() (see FakeAsyncController). The settings the pages write directly are `var`, which
// reports every write, also of the value already held: `writes` lists them in order, as
// [name, value], and a shared journal gets "GeneralSettingsController.name=value". A resettable
// route setting assigned undefined is reset (a "reset" call, then the default is written), and a
// method listed in `refusedMethods` is refused as the real controller refuses a missing driver.
FakeAsyncController {
    id: fake

    signal ndisInstallFinished(bool success)
    signal networkResetProgress(int step)
    signal networkResetSuccess
    signal networkResetError(string error)

    property bool newFeatureAvailable: false
    property var minimizeQuorvel: false
    property var packetRedirectionMethod: "auto"
    property var refusedMethods: []
    property bool ndisInstallInProgress: false
    property bool ndisRequiresReboot: false
    // Why Netfilter cannot be chosen now; each recheck the page asks for.
    property string redirectionNote: ""
    property int rechecks: 0
    // What installNdisDriver answers; `installEndsAtOnce` reports the end inside the call, as a
    // system without an installer does.
    property bool installStarts: true
    property bool installEndsAtOnce: false
    property var hotkeyToStopAllConnections: 0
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

    readonly property var defaults: ({
            "accuracyInRoute": "high",
            "upperProtocolForRoutes": "auto",
            "lowerProtocolForRoutes": "auto",
            "packetRedirectionMethod": "auto"
        })
    property string methodInEffect: "auto"

    function noteWrite(name) {
        if (fake[name] === undefined && defaults[name] !== undefined) {
            record("reset", [name])
            fake[name] = defaults[name]
            return
        }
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
    onHotkeyToStopAllConnectionsChanged: noteWrite("hotkeyToStopAllConnections")
    onPacketRedirectionMethodChanged: {
        if (packetRedirectionMethod === methodInEffect)
            return
        if (refusedMethods.indexOf(packetRedirectionMethod) >= 0) {
            // Nothing stored; the method in effect is announced again a turn later.
            record("refuse", [packetRedirectionMethod])
            packetRedirectionMethod = methodInEffect
            return
        }
        noteWrite("packetRedirectionMethod")
        if (packetRedirectionMethod !== undefined)
            methodInEffect = packetRedirectionMethod
    }

    function installNdisDriver() {
        record("installNdisDriver", arguments)
        if (installEndsAtOnce)
            ndisInstallFinished(false)
        return installStarts
    }
    function recheckDrivers() {
        ++rechecks
    }
    function resetNetwork() {
        record("resetNetwork", arguments)
    }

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
        methodInEffect = "auto"
        packetRedirectionMethod = "auto"
        refusedMethods = []
        ndisInstallInProgress = false
        ndisRequiresReboot = false
        redirectionNote = ""
        rechecks = 0
        installStarts = true
        installEndsAtOnce = false
        hotkeyToStopAllConnections = 0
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

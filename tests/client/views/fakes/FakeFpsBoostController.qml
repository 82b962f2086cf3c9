pragma Singleton
import QtQml

// The boost controller as the views see it: the twelve tweak switches, the availability answers
// and the asynchronous write. A switch assigned undefined is reset (off), as the real property's
// reset does; asyncSetProperty records the write and leaves it pending until complete().
FakeObject {
    id: fake

    readonly property var tweakKeys: ["enableInputLagReducer", "quickKeys", "disableWinPerfCounters",
        "maxGamesPriority", "minSystemPriority", "disableEnergyEffEthernet", "disableGameBar", "disableCoreParking",
        "disableNtfsLastAccess", "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan"]

    property bool newFeatureAvailable: false
    property bool energyEffEthernetSupported: true
    // The answers of the availability invokables; a key missing from `unavailable` is available.
    property bool inputLagReducerAvailable: true
    property bool gameBarAvailable: true
    property bool superFetchAvailable: true
    property bool powerConfigAvailable: true
    property var unavailable: []
    property var pending: []

    // `var`, not `bool`: the views reset a switch by assigning undefined.
    property var enableInputLagReducer: false
    property var quickKeys: false
    property var disableWinPerfCounters: false
    property var maxGamesPriority: false
    property var minSystemPriority: false
    property var disableEnergyEffEthernet: false
    property var disableGameBar: false
    property var disableCoreParking: false
    property var disableNtfsLastAccess: false
    property var disableSuperFetch: false
    property var disableWindowsSearch: false
    property var enableUltimatePerfPlan: false

    function reset() {
        for (const key of tweakKeys)
            fake[key] = false
        calls = []
        pending = []
        unavailable = []
        unavailableReasons = {}
        newFeatureAvailable = false
        energyEffEthernetSupported = true
        inputLagReducerAvailable = true
        gameBarAvailable = true
        superFetchAvailable = true
        powerConfigAvailable = true
        journal = null
    }
    // Every switch at once: a list of keys that read true, the others false.
    function setOn(keys) {
        for (const key of tweakKeys)
            fake[key] = keys.indexOf(key) >= 0
    }
    function onKeys() {
        return tweakKeys.filter(key => fake[key] === true)
    }

    function restartComputer() {
        record("restartComputer", arguments)
        return true
    }
    function isInputLagReducerAvailable() {
        record("isInputLagReducerAvailable", arguments)
        return inputLagReducerAvailable
    }
    function canDisableGameBar() {
        record("canDisableGameBar", arguments)
        return gameBarAvailable
    }
    function canDisableSuperFetch() {
        record("canDisableSuperFetch", arguments)
        return superFetchAvailable
    }
    function isPowerConfigAvailable() {
        record("isPowerConfigAvailable", arguments)
        return powerConfigAvailable
    }
    // Why a key of `unavailable` cannot be used, as the real controller gives it.
    property var unavailableReasons: ({})
    function tweakUnavailableReason(key) {
        record("tweakUnavailableReason", arguments)
        return unavailableReasons[key] ?? "not available on Linux"
    }
    function isTweakAvailable(key) {
        record("isTweakAvailable", arguments)
        return unavailable.indexOf(key) < 0
    }
    function checkEnergyEfficientEthernet() {
        record("checkEnergyEfficientEthernet", arguments)
    }

    function asyncSetProperty(name, value, item) {
        record("asyncSetProperty", arguments)
        pending.push({ "name": name, "value": value, "item": item })
    }
    // Finishes the pending writes in order, as the real controller's worker does.
    function complete() {
        const writes = pending
        pending = []
        for (const write of writes)
            fake[write.name] = write.value
        for (const write of writes) {
            if (!write.item)
                continue
            write.item.enabled = true
            const handler = findHandler(write.item)
            if (handler)
                handler.loadIndicator.visible = false
        }
    }
    function findHandler(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "AsyncChangeHandler")
                return child
            const found = findHandler(child)
            if (found)
                return found
        }
        return null
    }

    Component.onCompleted: {
        for (const key of tweakKeys) {
            const name = key
            fake[name + "Changed"].connect(() => {
                                               if (fake[name] === undefined) {
                                                   fake.record("reset", [name])
                                                   fake[name] = false
                                               }
                                           })
        }
    }
}

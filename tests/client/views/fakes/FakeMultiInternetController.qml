pragma Singleton
import QtQml
import QtQml.Models

FakeObject {
    property bool hasOneInterfaceEnabled: false
    property bool enableMultiInternet: false
    // The names of the interfaces switched on for multi-internet, in the controller's order.
    property var enabledInterfaces: []
    // The interface records of the multi-internet page, in priority order.
    property var networkInterfacesModel: []
    // Declared as a signal of its own, not a property's, so that it carries the value.
    signal ipAddressRenewNeededChanged(bool value)
    // What setNetworkInterfacesPriorities answers, and why the system refused.
    property bool prioritiesAccepted: true
    property string priorityError: ""

    signal finished

    // The list as the controller publishes it: a fresh array of fresh records each time. A
    // declared property's change signal carries no value: the views then read the property.
    function publish(records) {
        networkInterfacesModel = records.map(record => Object.assign({}, record))
    }
    function enableNetworkInterface(hardwareAddress, enable) {
        record("enableNetworkInterface", arguments)
        publish(networkInterfacesModel.map(entry => entry.macAddress === hardwareAddress
                                           ? Object.assign({}, entry, { "enabled": enable }) : entry))
    }
    // Answers as the controller does: the renewal signal first, then the list, within the call.
    function setNetworkInterfacesPriorities(priorities) {
        record("setNetworkInterfacesPriorities", [JSON.parse(JSON.stringify(priorities))])
        if (!prioritiesAccepted)
            return false
        const first = networkInterfacesModel.length > 0 ? networkInterfacesModel[0].macAddress : ""
        ipAddressRenewNeededChanged(priorities[first] !== 1)
        publish(networkInterfacesModel.map(entry => Object.assign({}, entry, { "priority": priorities[entry.macAddress] }))
                .sort((a, b) => a.priority - b.priority))
        return true
    }
    function restartInterfacesDiscovery() {
        record("restartInterfacesDiscovery", arguments)
    }
    function stopInterfacesDiscovery() {
        record("stopInterfacesDiscovery", arguments)
    }
    function renewIpAddresses() {
        record("renewIpAddresses", arguments)
        ipAddressRenewNeededChanged(false)
    }

    // The application's interface list as the views read it: row 0 "All", then one connection
    // name per row. A list model, so that a combo box can show it; `data` answers under the role
    // number the application's model gives `connectionName`, 257.
    readonly property ListModel gamePageNetworkInterfacesModel: ListModel {
        property var names: ["All"]

        function data(index, role) {
            return role === 257 && index.row >= 0 && index.row < count ? get(index.row).connectionName : undefined
        }

        onNamesChanged: {
            clear()
            names.forEach(name => append({ "connectionName": name }))
        }
        Component.onCompleted: namesChanged()
    }

    function reset() {
        calls = []
        hasOneInterfaceEnabled = false
        enableMultiInternet = false
        enabledInterfaces = []
        networkInterfacesModel = []
        prioritiesAccepted = true
        priorityError = ""
        gamePageNetworkInterfacesModel.names = ["All"]
    }

    function getEnabledInterfaces() {
        record("getEnabledInterfaces", arguments)
        return enableMultiInternet ? enabledInterfaces.slice() : []
    }
}

pragma Singleton
import QtQml
import QtQml.Models

FakeObject {
    property bool hasOneInterfaceEnabled: false
    property bool enableMultiInternet: false
    // The names of the interfaces switched on for multi-internet, in the controller's order.
    property var enabledInterfaces: []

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
        gamePageNetworkInterfacesModel.names = ["All"]
    }

    function getEnabledInterfaces() {
        record("getEnabledInterfaces", arguments)
        return enableMultiInternet ? enabledInterfaces.slice() : []
    }
}

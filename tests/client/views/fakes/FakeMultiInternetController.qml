pragma Singleton
import QtQml

FakeObject {
    property bool hasOneInterfaceEnabled: false
    property bool enableMultiInternet: false
    // The names of the interfaces switched on for multi-internet, in the controller's order.
    property var enabledInterfaces: []

    // The application's interface list as the views read it: row 0 "All", then one connection
    // name per row under the role 257.
    readonly property QtObject gamePageNetworkInterfacesModel: QtObject {
        property var names: ["All"]

        function rowCount() {
            return names.length
        }
        function index(row, column) {
            return { "row": row, "column": column }
        }
        function data(index, role) {
            return role === 257 && index.row >= 0 && index.row < names.length ? names[index.row] : undefined
        }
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

pragma Singleton
import QtQml

// Every placeholder page created, in order, with the initial properties it was given.
QtObject {
    property var loads: []

    function record(pageName, properties) {
        loads = loads.concat([{
                                  "page": pageName,
                                  "properties": properties
                              }])
    }

    function reset() {
        loads = []
    }
}

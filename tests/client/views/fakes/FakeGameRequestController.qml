pragma Singleton
import QtQml
import QtQml.Models

// The game request controller: a scripted list of processes, narrowed like the real one by a text
// that is taken literally and ignores case, with ticks kept on the rows that the filter hides.
// Records the calls and every filter change; the request calls return `requestResult`.
FakeObject {
    id: fake

    enum Status {
        Success,
        TooManyRequests,
        OtherError
    }

    property string filter: ""
    property int numSelected: 0
    property bool requestResult: true
    // Every process listed, shown or hidden: {name, process, exePath, decoration, checkState}.
    property var processes: []

    readonly property ListModel model: ListModel {
        // The real list is written through its check-state role: the view's path, kept here.
        function setData(index, value, role) {
            if (role !== Qt.CheckStateRole || index.row < 0 || index.row >= count)
                return false
            const source = get(index.row).source
            fake.processes[source].checkState = value === true
            setProperty(index.row, "checkState", value === true)
            fake.recount()
            return true
        }
    }

    signal requestCompleted(int status, string errorString)

    function display(entry) {
        return (entry.name !== "" ? entry.name : entry.process) + " (" + entry.process + ")"
    }
    function recount() {
        numSelected = processes.filter(entry => entry.checkState).length
    }
    function refill() {
        model.clear()
        const wanted = filter.toLowerCase()
        processes.forEach((entry, source) => {
                              if (display(entry).toLowerCase().indexOf(wanted) < 0)
                                  return
                              model.append({
                                               "display": display(entry),
                                               "decoration": entry.decoration,
                                               "checkState": entry.checkState,
                                               "exePath": entry.exePath,
                                               "name": entry.name,
                                               "process": entry.process,
                                               "source": source
                                           })
                          })
    }
    // A process the capture found; `checked` ticks it as if done elsewhere.
    function addProcess(name, process, checked) {
        processes.push({
                           "name": name,
                           "process": process,
                           "exePath": "C:/Games/" + process,
                           "decoration": "qrc:/qt/qml/quorvel/content/assets/images/default_process.png",
                           "checkState": checked === true
                       })
        refill()
        recount()
    }
    // A tick changed by another view of the same list.
    function setChecked(source, checked) {
        processes[source].checkState = checked
        refill()
        recount()
    }

    onFilterChanged: {
        record("filter", [filter])
        refill()
    }

    function reset() {
        requestResult = true
        processes = []
        filter = ""
        refill()
        recount()
        calls = []
    }
    function startMonitor() {
        record("startMonitor", arguments)
    }
    function stopMonitor() {
        record("stopMonitor", arguments)
    }
    function clear() {
        record("clear", arguments)
        processes = []
        refill()
        recount()
    }
    function requestOfficialGame(officialName, officialWebsite, regionalBlockInfo) {
        record("requestOfficialGame", arguments)
        return requestResult
    }
    function requestPrivateServer(officialName, privateServerName, privateServerWebsite, regionalBlockInfo) {
        record("requestPrivateServer", arguments)
        return requestResult
    }
}

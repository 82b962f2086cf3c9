pragma Singleton
import QtQml
import QtQml.Models

// The process picker: a scripted list of running programs, shown while monitoring runs except the
// paths of the ignore list (compared exactly), with ticks written through the check-state role as
// the real model takes them. `programFiles` are the paths that count as program files.
FakeObject {
    id: fake

    property int numSelected: 0
    property bool monitoring: false
    // Every program running: {name, process, exePath}.
    property var processes: []
    property var ignored: []
    property var programFiles: []

    readonly property ListModel model: ListModel {
        function setData(index, value, role) {
            if (role !== Qt.CheckStateRole || index.row < 0 || index.row >= count)
                return false
            setProperty(index.row, "checkState", value === true)
            fake.recount()
            return true
        }
    }

    function recount() {
        let ticked = 0
        for (let row = 0; row < model.count; ++row) {
            if (model.get(row).checkState)
                ++ticked
        }
        numSelected = ticked
    }
    // Appends what the real scan would find and has not listed yet.
    function scan() {
        const listed = []
        for (let row = 0; row < model.count; ++row)
            listed.push(model.get(row).exePath)
        for (const entry of processes) {
            if (ignored.indexOf(entry.exePath) >= 0 || listed.indexOf(entry.exePath) >= 0)
                continue
            listed.push(entry.exePath)
            model.append({
                             "display": (entry.name !== "" ? entry.name : entry.process) + " (" + entry.process + ")",
                             "decoration": "image://icon/" + encodeURIComponent(entry.exePath),
                             "checkState": false,
                             "exePath": entry.exePath,
                             "name": entry.name,
                             "process": entry.process
                         })
        }
    }
    // A program that starts: listed at the next scan while monitoring runs.
    function launch(name, process, exePath) {
        processes = processes.concat([{ "name": name, "process": process, "exePath": exePath }])
        if (monitoring)
            scan()
    }

    function reset() {
        processes = []
        ignored = []
        programFiles = []
        monitoring = false
        model.clear()
        recount()
        calls = []
    }
    function startMonitor(ignoreList) {
        record("startMonitor", arguments)
        if (monitoring)
            return
        monitoring = true
        ignored = ignoreList === undefined ? [] : ignoreList.slice()
        model.clear()
        recount()
        scan()
    }
    function stopMonitor() {
        record("stopMonitor", arguments)
        monitoring = false
    }
    function getSelectedProcesses() {
        const paths = []
        for (let row = 0; row < model.count; ++row) {
            if (model.get(row).checkState)
                paths.push(model.get(row).exePath)
        }
        return paths
    }
    function clear() {
        record("clear", arguments)
        model.clear()
        recount()
    }
    function isProgramFile(path) {
        return programFiles.indexOf(path) >= 0
    }
}

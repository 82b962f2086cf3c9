pragma Singleton
import QtQml
import QtQml.Models
import TrafficShaperModel

// The traffic shaper controller: switches, limits and flags as the test sets them, the process
// monitor's start and stop recorded, and `model`, a filter model over the rows of `apps` in the
// order `visibleRows` gives (source rows), recording what the page writes into it. `setRule`
// answers `ruleAccepted`; `refusesEnabling` keeps `enabled` false. The speed test moves only when
// the test steps it (`step`, `finish`, `fail`). With `backend` set to a real controller,
// `enabled`, the limits, the speed test and the exceptions are that controller's; without one the
// exceptions are a list the test sets, and their calls are only recorded.
FakeObject {
    id: controller

    property bool newFeatureAvailable: false
    property bool enabled: false
    property bool throttleOnSlow: false
    property var limitsSetTimestamp: 0
    property var downloadLimit: 0
    property var uploadLimit: 0
    property bool hasDrWebConflict: false
    property string shapingNote: ""
    // Whether anything stands in the way of shaping, and why; each recheck the page asks for.
    property bool canShape: true
    property string unavailableReason: ""
    property int rechecks: 0
    property var backend: null
    // Switching on is refused, as the real one refuses with the packet-filter driver.
    property bool refusesEnabling: false
    property var downloadBandwidth: 0
    property var uploadBandwidth: 0
    property bool hasPingSpikes: false
    property bool limitsFromSpeedtest: false
    property var exceptions: []

    property bool speedtestRunning: false
    property int speedtestState: 0
    property real speedtestDownloadSpeed: 0
    property real speedtestUploadSpeed: 0
    property string speedtestIsp: ""
    property string speedtestPublicIp: ""
    property string speedtestInterface: ""
    signal speedtestFinished(bool success)
    signal speedtestError(string err)

    // The rule model's rows: name, optimized, policy and the other roles of `addApp`.
    property ListModel apps: ListModel {
        onDataChanged: filter.sync()
        onCountChanged: filter.sync()
    }

    // A test may put a real controller's filter model here; `reset` brings the fake back.
    property QtObject model: filter
    // A list model itself, so a list view shows its rows: the apps of `visibleRows`, kept in step.
    // Its `count` is the model's: the log is read through `calls` and `lastArgs`.
    readonly property ListModel fakeFilter: ListModel {
        id: filter

        property var calls: []
        property var journal: null
        property var totDownloadSpeed: 0
        property var totUploadSpeed: 0

        property int numBlockedRules: 0
        property int numOptimized: 0
        property bool customRulesEnabled: false
        property int viewMode: TrafficShaperModel.ModeAll
        property int sortRole: -1
        property bool sortAscending: false
        property string search: ""
        property var visibleRows: []
        property bool ruleAccepted: true
        property FakeObject sourceModel: FakeObject {
            function resetRules() {
                record("resetRules")
                for (let row = 0; row < controller.apps.count; ++row)
                    controller.apps.setProperty(row, "policy", TrafficShaperModel.SecondaryPrio)
                filter.customRulesEnabled = false
            }
        }

        onVisibleRowsChanged: sync()
        onViewModeChanged: record("viewMode", [viewMode])
        onSortRoleChanged: record("sortRole", [sortRole])
        onSearchChanged: record("search", [search])

        function record(name, args) {
            if (journal)
                journal.push(name)
            calls.push({
                           "name": name,
                           "args": args === undefined ? [] : Array.prototype.slice.call(args)
                       })
        }
        function lastArgs(name) {
            const matching = calls.filter(call => call.name === name)
            return matching.length === 0 ? undefined : matching[matching.length - 1].args
        }
        function sync() {
            const rows = visibleRows.filter(row => row < controller.apps.count)
            if (rows.length !== filter.count)
                clear()
            rows.forEach((source, row) => {
                             const app = controller.apps.get(source)
                             const fields = {}
                             for (const role of filter.roles)
                                 fields[role] = app[role]
                             if (row < filter.count)
                                 filter.set(row, fields)
                             else
                                 filter.append(fields)
                         })
        }
        readonly property var roles: ["id", "name", "processName", "showProcessName", "decoration", "policy",
            "optimized", "numProcesses", "downloadSpeed", "uploadSpeed", "downloadLimit", "uploadLimit"]
        function rowCount() {
            return visibleRows.length
        }
        function index(row, column) {
            return { "row": row, "column": column, "source": false }
        }
        function mapToSource(index) {
            return { "row": visibleRows[index.row], "column": index.column, "source": true }
        }
        function data(index, role) {
            const app = controller.apps.get(visibleRows[index.row])
            if (role === TrafficShaperModel.Name)
                return app.name
            if (role === TrafficShaperModel.Optimized)
                return app.optimized
            if (role === TrafficShaperModel.Policy)
                return app.policy
            return undefined
        }
        // A limit of the row's rule, as the slider stores it; recorded with the role's name.
        function setData(index, value, role) {
            const name = role === TrafficShaperModel.DownloadLimit ? "downloadLimit"
                       : role === TrafficShaperModel.UploadLimit ? "uploadLimit"
                       : role === TrafficShaperModel.Policy ? "policy" : String(role)
            record("setData", [index.row, name, value])
            if (ruleAccepted)
                controller.apps.setProperty(visibleRows[index.row], name, value)
            return ruleAccepted
        }
        // Recorded with the row of the index and whether it was a source index.
        function setRule(index, policy, download, upload) {
            record("setRule", [index.row, index.source, policy, download, upload])
            if (ruleAccepted && index.source) {
                controller.apps.setProperty(index.row, "policy", policy)
                controller.apps.setProperty(index.row, "downloadLimit", download)
                controller.apps.setProperty(index.row, "uploadLimit", upload)
            }
            return ruleAccepted
        }
    }

    onEnabledChanged: {
        if (enabled && refusesEnabling)
            enabled = false
        if (backend && backend.enabled !== enabled)
            backend.enabled = enabled
    }
    // The connections go with the backend, which a test makes for itself.
    onBackendChanged: {
        if (!backend)
            return
        backend.enabledChanged.connect(() => controller.enabled = controller.backend.enabled)
        const mirrored = ["downloadLimit", "uploadLimit", "limitsSetTimestamp", "speedtestRunning", "speedtestState",
                          "speedtestDownloadSpeed", "speedtestUploadSpeed", "speedtestIsp", "speedtestPublicIp",
                          "speedtestInterface"]
        for (const name of mirrored)
            backend[name + "Changed"].connect(() => controller[name] = controller.backend[name])
        exceptions = backend.exceptions
        backend.exceptionsChanged.connect(() => controller.exceptions = controller.backend.exceptions)
        backend.speedtestFinished.connect(success => controller.speedtestFinished(success))
        backend.speedtestError.connect(err => controller.speedtestError(err))
    }

    function recheck() {
        ++rechecks
    }
    function startSpeedtest() {
        record("startSpeedtest")
        if (backend)
            backend.startSpeedtest()
        else
            speedtestRunning = true
    }
    function stopSpeedtest() {
        record("stopSpeedtest")
        if (backend)
            backend.stopSpeedtest()
        else
            speedtestRunning = false
    }
    function setLimitsFromSpeedtestResult() {
        record("setLimitsFromSpeedtestResult")
        return backend ? backend.setLimitsFromSpeedtestResult() : true
    }
    function setLimitsFromBandwidth(dl, ul) {
        record("setLimitsFromBandwidth", arguments)
        return backend ? backend.setLimitsFromBandwidth(dl, ul) : true
    }

    // The speed test's next phase, with its speeds and the line's names when given.
    function step(state, values) {
        for (const name in values || {})
            controller[name] = values[name]
        speedtestState = state
    }
    // The end as the real controller reports it: the result, then the test gone.
    function finish(success) {
        speedtestFinished(success)
        speedtestRunning = false
    }
    function fail(text) {
        finish(false)
        speedtestError(text)
    }

    function addException(entry) {
        record("addException", arguments)
        if (backend)
            backend.addException(entry)
    }
    function removeException(which) {
        record("removeException", arguments)
        if (backend)
            backend.removeException(which)
    }

    function startProcessMonitor() {
        record("startProcessMonitor")
    }
    function stopProcessMonitor() {
        record("stopProcessMonitor")
    }

    // Rows named by `names`, all visible in that order; `optimized` names those that are.
    function setApps(names, optimized) {
        showApps(names.map(name => ({ "name": name, "optimized": (optimized || []).indexOf(name) >= 0 })))
    }
    // Rows of the given roles over running, unlimited, secondary-priority defaults, all visible.
    function showApps(rows) {
        model.visibleRows = []
        apps.clear()
        for (const row of rows)
            apps.append(Object.assign({ "id": row.name, "name": "", "processName": row.name + ".exe",
                                          "showProcessName": true, "decoration": "", "policy": 0,
                                          "optimized": false, "numProcesses": 1, "downloadSpeed": 0,
                                          "uploadSpeed": 0, "downloadLimit": 0, "uploadLimit": 0 }, row))
        model.visibleRows = rows.map((row, index) => index)
    }

    function reset() {
        canShape = true
        unavailableReason = ""
        rechecks = 0
        model = filter
        calls = []
        model.calls = []
        model.sourceModel.calls = []
        backend = null
        refusesEnabling = false
        newFeatureAvailable = false
        enabled = false
        throttleOnSlow = false
        limitsSetTimestamp = 0
        limitsFromSpeedtest = false
        downloadBandwidth = 0
        uploadBandwidth = 0
        hasPingSpikes = false
        downloadLimit = 0
        uploadLimit = 0
        hasDrWebConflict = false
        shapingNote = ""
        exceptions = []
        speedtestRunning = false
        speedtestState = 0
        speedtestDownloadSpeed = 0
        speedtestUploadSpeed = 0
        speedtestIsp = ""
        speedtestPublicIp = ""
        speedtestInterface = ""
        apps.clear()
        model.numBlockedRules = 0
        model.numOptimized = 0
        model.totDownloadSpeed = 0
        model.totUploadSpeed = 0
        model.customRulesEnabled = false
        model.viewMode = TrafficShaperModel.ModeAll
        model.sortRole = -1
        model.sortAscending = false
        model.search = ""
        model.visibleRows = []
        model.ruleAccepted = true
        model.calls = []
    }
}

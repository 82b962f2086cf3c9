pragma Singleton
import QtQml

// The system monitor as a fresh one reads before its first measurement, with a log of the
// starts and stops its users ask for. `enabled` is `var`, which reports every write: `writes`
// lists them, and a shared journal gets "SysMonController.enabled=value".
FakeObject {
    property bool available: true
    property var enabled: true
    property var writes: []
    property string cpuName: ""
    property int cpuUsage: 0
    property int cpuFreq: 0
    property string gpuName: ""
    property int gpuUsage: 0
    property int gpuFreq: 0
    property string ramName: ""
    property int ramUsage: 0
    property int ramTotal: 0
    property int ramUsed: 0
    property int fps: 0
    property int overlayPing: 0
    property int overlayScreenX: 40
    property int overlayScreenY: 30

    signal showOverlay
    signal hideOverlay

    onEnabledChanged: {
        writes.push(["enabled", enabled])
        if (journal)
            journal.push("SysMonController.enabled=" + enabled)
    }

    function reset() {
        calls = []
        available = true
        enabled = true
        cpuName = ""
        cpuUsage = 0
        cpuFreq = 0
        gpuName = ""
        gpuUsage = 0
        gpuFreq = 0
        ramName = ""
        ramUsage = 0
        ramTotal = 0
        ramUsed = 0
        fps = 0
        overlayPing = 0
        overlayScreenX = 40
        overlayScreenY = 30
        writes = []
    }

    function start() {
        record("start", arguments)
    }
    function stop() {
        record("stop", arguments)
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import TrafficShaperModel

// The traffic shaper page: the turn-on panel while the shaper cannot or does not shape yet, else
// the working content; the header's switches, the bandwidth drawer and the reset question. Every
// state lives in the controller; the page keeps only the flag of a measured line, which a visit
// takes once and which only the drawer's hand-over raises.
Quorvel_Page {
    id: root
    objectName: "trafficShaper"

    // Read once: the driver choice gives no notice of a change while the page lives. Only
    // Windows' legacy packet filter leaves the shaper without traffic control: on Linux it shapes
    // under either capture method (with the packet filter on the TUN pair, through traffic
    // control of the machine's sockets).
    readonly property bool isNDISActive: Qt.platform.os === "windows" && AppController.getDivertDriver() === "winpkf"
    // Nothing shapes while the capture helper serves this user nothing: the page says why instead.
    readonly property bool canShape: TrafficShaperController.canShape
    readonly property bool trafficShaperEnabled: TrafficShaperController.enabled && !isNDISActive && canShape
    property bool hasSpeedtestHistory: false
    readonly property int blockedCount: TrafficShaperController.model.numBlockedRules
    readonly property int optimizedCount: TrafficShaperController.model.numOptimized
    readonly property real customLimitFactor: 0.8
    property int currentTab: 0
    readonly property url backgroundImage: "qrc:/qt/qml/quorvel/content/assets/images/bg-opt-app.png"
    readonly property bool isDoctorWebConflict: TrafficShaperController.hasDrWebConflict
    readonly property bool showsContent: TrafficShaperController.enabled && hasSpeedtestHistory && !isNDISActive
                                         && canShape

    readonly property real ratio: main.resizeAspectRatio
    // For the sections in files of their own: the drawer opens by setting its `active`.
    readonly property alias bandwidthDrawer: bandwidthDrawer
    readonly property alias contentLoader: contentLoader

    // Whether the list, as filtered now, holds an optimized app whose name matches the search.
    function hasFilteredOptimized() {
        const model = TrafficShaperController.model
        // The search field writes straight into the filter model.
        const wanted = String(model.search).toLowerCase()
        for (let row = 0; row < model.rowCount(); ++row) {
            const index = model.index(row, 0)
            if (!model.data(index, TrafficShaperModel.Optimized))
                continue
            const name = String(model.data(index, TrafficShaperModel.Name))
            if (wanted === "" || name.toLowerCase().indexOf(wanted) >= 0)
                return true
        }
        return false
    }
    function kbpsToMbps(kbps) {
        return Math.round(kbps / 1000)
    }
    // A limit a rule can start with: a zero, negative or missing one gives 1 Mbit/s.
    function safeLimit(limit) {
        return limit && limit > 0 ? limit : 1000
    }
    function applyPolicyChange(processDelegate, newValue) {
        const model = TrafficShaperController.model
        const sourceIndex = model.mapToSource(model.index(processDelegate.index, 0))
        let download = 0
        let upload = 0
        if (newValue === TrafficShaperModel.CustomLimit) {
            download = safeLimit(Math.round(TrafficShaperController.downloadLimit * customLimitFactor))
            upload = safeLimit(Math.round(TrafficShaperController.uploadLimit * customLimitFactor))
        }
        // The engine refuses a limit above the global one, as a custom rule under a limit of 0
        // would be: that is no change to confirm.
        if (!model.setRule(sourceIndex, newValue, download, upload)) {
            main.showToast(qsTr("Set your bandwidth first"), "error", 4, true, "", "")
            return
        }
        showSuccess(qsTr("Priority changed!"), qsTr("Your preferences have been saved."))
    }
    function showSuccess(message, detail) {
        main.showToast(message, "success", 4, true, "", detail)
    }

    title: qsTr("Traffic shaper")
    headerImage: "TrafficShaper.png"
    newFeature: TrafficShaperController.newFeatureAvailable
    scrollEnabled: contentLayout.height + 100 > height

    Component.onCompleted: {
        // A capture service started since the last look counts at once.
        TrafficShaperController.recheck()
        hasSpeedtestHistory = TrafficShaperController.limitsSetTimestamp > 0
        TrafficShaperController.startProcessMonitor()
        const model = TrafficShaperController.model
        model.viewMode = TrafficShaperModel.ModeRunningProcesses
        model.sortRole = TrafficShaperModel.Policy
        model.sortAscending = true
        model.search = ""
    }
    Component.onDestruction: {
        TrafficShaperController.stopProcessMonitor()
        TrafficShaperController.newFeatureAvailable = false
    }

    headerButtons: TrafficShaperHeader {
        page: root
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        onResetRequested: {
            resetDialog.open()
            AppController.track("traffic_reset_priorities")
        }
    }

    content: ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: parent.width
        spacing: 0

        // Why shaping does nothing on this system, while the engine says so.
        Text {
            id: shapingNote
            objectName: "shapingNote"
            // The panel below says why where nothing can be shaped at all.
            visible: text !== "" && root.canShape
            text: TrafficShaperController.shapingNote
            color: "#878D97"
            font.family: main.textFont
            font.pixelSize: Math.max(14 * root.ratio, 12)
            // Set, so that a mirrored window mirrors it.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: visible ? 16 * root.ratio : 0
        }

        Loader {
            id: initialStateLoader
            objectName: "initialStateLoader"

            readonly property int bottomMargin: clientGreyBorder.border.width + 36

            active: !root.showsContent
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredHeight: root.height - root.reservedHeaderHeight - bottomMargin
                                    - (shapingNote.visible ? shapingNote.height + shapingNote.Layout.bottomMargin : 0)

            sourceComponent: TrafficShaperInitialState {
                page: root
            }
        }

        Loader {
            id: contentLoader
            objectName: "contentLoader"
            // Kept a binding, also after the drawer's hand-over: turning the shaper off later in
            // the visit brings the panel back alone.
            active: root.showsContent
            visible: active
            Layout.fillWidth: true
            Layout.minimumHeight: 0

            sourceComponent: TrafficShaperContent {
                page: root
            }
        }
    }

    Loader {
        id: bandwidthDrawer
        objectName: "bandwidthDrawer"
        active: false
        visible: active

        sourceComponent: BandwidthDrawer {
            id: drawer
            modal: true

            Component.onCompleted: open()
            // After every listener has had the signal: unloading destroys the sender.
            onClosed: Qt.callLater(() => bandwidthDrawer.active = false)
            onGoToPrioritizerClicked: {
                Qt.callLater(() => bandwidthDrawer.active = false)
                root.hasSpeedtestHistory = true
                TrafficShaperController.model.viewMode = TrafficShaperModel.ModeRunningProcesses
            }
        }
    }

    ModalComponent {
        id: resetDialog
        objectName: "resetDialog"
        headerText: qsTr("Reset priorities to default")
        bodyText: qsTr("This will reset the priorities of all applications to the default (secondary priority). Your settings in 'my priorities' will be removed.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, reset")
        controller: TrafficShaperController
        // Takes the keys while open, so Escape closes it.
        focus: true

        onOpenedChanged: main.overlay = opened
        onRightButtonClicked: {
            TrafficShaperController.model.sourceModel.resetRules()
            root.showSuccess(qsTr("Priorities reset to default!"), qsTr("Your preferences have been removed."))
            close()
        }
        onLeftButtonClicked: close()
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The drawer that adds programs to the RAM cleaner's allow list, opened through the PC boost page's
// loader: ticked running programs, chosen and dropped program files, Add and its report, and the
// ways of closing without adding.
TestCase {
    id: testCase
    name: "AddAppDrawer"
    when: windowShown

    property var toasts: []
    // The loader of the drawer last opened: the drawer lies on the window's overlay, not in it.
    property var drawerLoader: null
    property var main: FakeMain {
        height: stage.height
        function showToast(title, severity, autohide, isSnackBar, button, aux) {
            testCase.toasts.push([title, severity, autohide, isSnackBar, button, aux])
        }
    }
    property var navbarLoader: QtObject {
        property int height: 60
    }
    // The window's snack-bar host, for the picture of the confirmation.
    property var snackBarComponent: QtObject {
        property string message
        property string severity
        property string iconSource: ""
        property string iconColor: ""
        property string bgColor: ""
        property string buttonMessage: ""
        property string auxMessage
        property int autohideTimeoutSec: 0
        property bool isMultiInternetContext: false
    }

    Window {
        id: stage
        width: 1360
        height: 740
        visible: true
        color: "#0B0C0F"

        Rectangle {
            anchors.fill: parent
            z: 40
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7
        }
    }

    Component {
        id: pageComponent
        Item {
            property alias page: loader.item
            y: navbarLoader.height
            width: stage.width
            height: stage.height - navbarLoader.height
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml"
            }
        }
    }

    function init() {
        AppController.reset()
        ProcessPicker.reset()
        RamOptimizer.reset()
        FpsBoostController.reset()
        toasts = []
        main.resizeAspectRatio = 1
        main.overlay = false
        stage.width = 1360
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, 1, 1)
    }

    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function launchThree() {
        ProcessPicker.launch("Steam", "steam", "/usr/bin/steam")
        ProcessPicker.launch("Discord", "Discord", "/opt/discord/Discord")
        ProcessPicker.launch("", "obs", "/usr/bin/obs")
    }
    // The page with its drawer open and slid in.
    function openDrawer() {
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        tryVerify(() => holder.page !== null)
        const loader = part(holder.page, "addAppDrawer")
        testCase.drawerLoader = loader
        loader.active = true
        tryVerify(() => loader.item !== null && loader.item.opened)
        const drawer = loader.item
        tryCompare(drawer, "x", holder.page.width - drawer.width)
        waitForRendering(stage.contentItem)
        return drawer
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => [call.args[0], call.args[1]])
    }
    function rowOf(drawer, index) {
        return part(drawer.contentItem, "processRow_" + index)
    }
    function addButton(drawer) {
        return part(drawer.contentItem, "addButton")
    }
    function clickAdd(drawer) {
        mouseClick(addButton(drawer))
    }

    function test_opening_starts_the_monitor_without_the_allow_list() {
        launchThree()
        RamOptimizer.exceptions = [{ "path": "/opt/discord/Discord" }, { "path": "/USR/BIN/OBS" }]
        const drawer = openDrawer()
        verify(main.overlay)
        compare(ProcessPicker.lastArgs("startMonitor"), [["/opt/discord/Discord", "/USR/BIN/OBS"]])
        verify(drawer.isRunningProcessTab)
        compare(part(drawer.contentItem, "runningProcessButton").background.border.width, 1)
        compare(part(drawer.contentItem, "browseFileButton").background.border.width, 0)
        // An entry that differs in letter case hides nothing.
        const list = part(drawer.contentItem, "processListView")
        compare(list.count, 2)
        compare(part(rowOf(drawer, 0), "processNameText").text, "Steam")
        // Without a product name the process name is the name, once.
        compare(part(rowOf(drawer, 1), "processNameText").text, "obs")
        verify(!part(rowOf(drawer, 1), "processText").visible)
        verify(part(rowOf(drawer, 0), "processText").visible)
        verify(!addButton(drawer).enabled)
        compare(addButton(drawer).background.color, Qt.color("#242933"))

        // A program that starts while the drawer is open comes last.
        ProcessPicker.launch("Lutris", "lutris", "/usr/bin/lutris")
        tryCompare(list, "count", 3)
        tryVerify(() => ItemSearch.search(ViewHarness, list, "processRow_2") !== null)
        compare(part(rowOf(drawer, 2), "processNameText").text, "Lutris")

        drawer.close()
        tryVerify(() => !main.overlay)
        tryCompare(ProcessPicker, "monitoring", false)
    }

    // A name longer than the row is cut inside it, with the process beside it still in the row.
    function test_a_long_name_stays_in_its_row() {
        ProcessPicker.launch("Extremely Long Product Name Of A Program That Never Seems To End, Version Two Thousand",
                             "longprogram", "/usr/bin/longprogram")
        const drawer = openDrawer()
        const row = rowOf(drawer, 0)
        const name = part(row, "processNameText")
        const process = part(row, "processText")
        verify(name.truncated)
        verify(process.visible)
        verify(process.mapToItem(row, process.width, 0).x <= row.width + 0.5)
        verify(name.mapToItem(row, name.width, 0).x <= process.mapToItem(row, 0, 0).x + 0.5)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "long_name") !== "")
    }

    function test_ticked_programs_are_added_in_list_order() {
        launchThree()
        const drawer = openDrawer()
        // The box, the name and the process text all toggle their row (the third program has no
        // product name: its process name is its name).
        mouseClick(part(rowOf(drawer, 1), "processText"))
        mouseClick(part(rowOf(drawer, 1), "processText"))
        mouseClick(part(rowOf(drawer, 2), "processNameText"))
        mouseClick(part(rowOf(drawer, 0), "checkbox"))
        tryCompare(ProcessPicker, "numSelected", 2)
        verify(part(rowOf(drawer, 0), "checkbox").checked)
        verify(!part(rowOf(drawer, 1), "checkbox").checked)
        verify(addButton(drawer).enabled)
        clickAdd(drawer)
        compare(RamOptimizer.calls.filter(call => call.name === "addExceptions").map(call => call.args[0]),
                [["/usr/bin/steam", "/usr/bin/obs"]])
        compare(tracks(), [["ram_cleaner_allow_list", { "selection": "running_process" }]])
        compare(toasts, [["Allow list updated!", "success", 5, true, "", "2 Apps added in allow list."]])
        tryVerify(() => !main.overlay)
        compare(RamOptimizer.exceptions.map(entry => entry.path), ["/usr/bin/steam", "/usr/bin/obs"])
    }

    function test_untick_and_tab_switch_recompute_add() {
        launchThree()
        const drawer = openDrawer()
        const name = part(rowOf(drawer, 1), "processNameText")
        mouseClick(name)
        tryCompare(ProcessPicker, "numSelected", 1)
        mouseClick(name)
        tryCompare(ProcessPicker, "numSelected", 0)
        verify(!addButton(drawer).enabled)

        mouseClick(part(rowOf(drawer, 1), "processIcon"))
        tryVerify(() => addButton(drawer).enabled)
        mouseClick(part(drawer.contentItem, "browseFileButton"))
        verify(!drawer.isRunningProcessTab)
        verify(!addButton(drawer).enabled, "no file chosen on this tab")
        // A file chosen here does not count once the other tab is shown again, nor the reverse.
        drawer.addFile("/usr/bin/steam")
        verify(addButton(drawer).enabled)
        mouseClick(part(drawer.contentItem, "runningProcessButton"))
        verify(part(rowOf(drawer, 1), "checkbox").checked, "the tick survives")
        clickAdd(drawer)
        compare(RamOptimizer.lastArgs("addExceptions"), [["/opt/discord/Discord"]])
        compare(toasts[0][5], "1 App added in allow list.")
    }

    function test_dropped_files_data() {
        return [
                    { "tag": "program", "urls": ["file:///opt/games/Play.BIN"], "listed": ["/opt/games/Play.BIN"] },
                    { "tag": "program and text", "urls": ["file:///home/u/notes.txt", "file:///opt/games/Play.BIN"],
                        "listed": ["/opt/games/Play.BIN"] },
                    { "tag": "only text", "urls": ["file:///home/u/notes.txt"], "listed": [] },
                    { "tag": "twice", "urls": ["file:///opt/games/Play.BIN", "file:///opt/games/Play.BIN"],
                        "listed": ["/opt/games/Play.BIN"] },
                    { "tag": "case differs", "urls": ["file:///opt/games/Play.BIN", "file:///opt/games/play.bin"],
                        "listed": ["/opt/games/Play.BIN", "/opt/games/play.bin"] },
                    { "tag": "encoded", "urls": ["file:///opt/my%20games/run%25"], "listed": ["/opt/my games/run%"] },
                    { "tag": "remote", "urls": ["file://server/share/run", "https://example.org/run"], "listed": [] }
                ]
    }
    function test_dropped_files(data) {
        ProcessPicker.programFiles = ["/opt/games/Play.BIN", "/opt/games/play.bin", "/opt/my games/run%",
                                      "//server/share/run", "server/share/run"]
        const drawer = openDrawer()
        mouseClick(part(drawer.contentItem, "browseFileButton"))
        drawer.addDroppedUrls(data.urls)
        compare(drawer.selectedFilePaths, data.listed)
        compare(part(drawer.contentItem, "selectedFilesList").visible, data.listed.length > 0)
        compare(addButton(drawer).enabled, data.listed.length > 0)
    }

    function test_browse_rows_remove_and_add() {
        ProcessPicker.programFiles = ["/opt/games/play"]
        const drawer = openDrawer()
        mouseClick(part(drawer.contentItem, "browseFileButton"))
        // What the dialog returns is taken without a test.
        drawer.addFile(drawer.localPath("file:///home/u/typed-name.txt"))
        drawer.addDroppedUrls(["file:///opt/games/play"])
        waitForRendering(stage.contentItem)
        const first = part(drawer.contentItem, "fileRow_0")
        compare(part(first, "fileNameText").text, "typed-name.txt")
        compare(part(first, "filePathText").text, "/home/u/typed-name.txt")
        const glyph = part(first, "removeGlyph")
        compare(glyph.color, Qt.color("#878D97"))
        mouseMove(part(first, "removeButtonMouseArea"))
        tryCompare(glyph, "color", Qt.color("#EBECED"))
        mouseClick(part(first, "removeButtonMouseArea"))
        compare(drawer.selectedFilePaths, ["/opt/games/play"])
        clickAdd(drawer)
        compare(RamOptimizer.lastArgs("addExceptions"), [["/opt/games/play"]])
        compare(tracks(), [["ram_cleaner_allow_list", { "selection": "browser_file" }]])
        compare(toasts[0][5], "1 App added in allow list.")
    }

    function test_removing_the_last_file_disables_add() {
        const drawer = openDrawer()
        mouseClick(part(drawer.contentItem, "browseFileButton"))
        drawer.addFile("/opt/games/play")
        verify(addButton(drawer).enabled)
        waitForRendering(stage.contentItem)
        mouseClick(part(part(drawer.contentItem, "fileRow_0"), "removeButtonMouseArea"))
        compare(drawer.selectedFilePaths, [])
        tryVerify(() => !part(drawer.contentItem, "selectedFilesList").visible)
        verify(!addButton(drawer).enabled)
    }

    function test_long_path_shows_its_tooltip() {
        const drawer = openDrawer()
        mouseClick(part(drawer.contentItem, "browseFileButton"))
        drawer.addFile("/opt/" + "very-long-folder-name/".repeat(8) + "game")
        drawer.addFile("/opt/short")
        waitForRendering(stage.contentItem)
        const longPath = part(part(drawer.contentItem, "fileRow_0"), "filePathText")
        const shortPath = part(part(drawer.contentItem, "fileRow_1"), "filePathText")
        // The rows take their width from the list's layout, which may settle after a frame.
        tryVerify(() => longPath.truncated)
        mouseMove(shortPath)
        wait(0)
        verify(!part(shortPath, "filePathToolTip").visible)
        mouseMove(longPath)
        tryVerify(() => part(longPath, "filePathToolTip").visible)
    }

    function test_closing_without_add_data() {
        return [{ "tag": "cancel" }, { "tag": "outside" }, { "tag": "escape" }]
    }
    function test_closing_without_add(data) {
        launchThree()
        ProcessPicker.programFiles = ["/opt/games/play"]
        let drawer = openDrawer()
        const loader = testCase.drawerLoader
        mouseClick(part(rowOf(drawer, 0), "checkbox"))
        drawer.addFile("/opt/games/play")
        if (data.tag === "cancel")
            mouseClick(part(drawer.contentItem, "cancelButton"))
        else if (data.tag === "outside")
            mouseClick(stage.contentItem, 100, 300)
        else
            keyClick(Qt.Key_Escape)
        tryVerify(() => !main.overlay)
        compare(RamOptimizer.count("addExceptions"), 0)
        compare(tracks(), [])
        compare(toasts, [])

        // The loader has let the old drawer go; the next one starts afresh.
        tryVerify(() => !ProcessPicker.monitoring)
        tryVerify(() => loader.item === null)
        loader.active = true
        tryVerify(() => loader.item !== null && loader.item.opened)
        drawer = loader.item
        verify(drawer.isRunningProcessTab)
        compare(drawer.selectedFilePaths, [])
        compare(ProcessPicker.numSelected, 0)
        verify(!addButton(drawer).enabled)
    }

    function test_follows_the_window_size() {
        const drawer = openDrawer()
        stage.width = 1020
        stage.height = 555
        tryCompare(drawer, "height", 555)
        compare(drawer.x + drawer.width, 1020)
        // On the window's overlay, from the window's top.
        compare(drawer.y, 0)
    }

    // Pictures

    function test_screenshot_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            rows.push({ "tag": "r" + ratio + "_running", "ratio": ratio, "tab": "running" })
            rows.push({ "tag": "r" + ratio + "_browse", "ratio": ratio, "tab": "browse" })
            rows.push({ "tag": "r" + ratio + "_added", "ratio": ratio, "tab": "added" })
        }
        return rows
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        launchThree()
        ProcessPicker.launch("Counter-Strike 2 with a product name long enough to push its process text",
                             "cs2-with-a-long-process-name", "/opt/cs2/cs2")
        for (let n = 0; n < 12; ++n)
            ProcessPicker.launch("Helper " + n, "helper" + n, "/usr/lib/helpers/helper" + n)
        const drawer = openDrawer()
        mouseClick(part(rowOf(drawer, 0), "checkbox"))
        mouseClick(part(rowOf(drawer, 3), "checkbox"))
        if (data.tab !== "running") {
            mouseClick(part(drawer.contentItem, "browseFileButton"))
            drawer.addFile("/opt/games/Play/play")
            drawer.addFile("/home/player/.local/share/Steam/steamapps/common/Some Game With A Long Name/bin/linux64/game")
        }
        if (data.tab === "added") {
            // The main window's snack bar, drawn as the main window draws it.
            clickAdd(drawer)
            tryVerify(() => !main.overlay)
            const toast = toasts[0]
            snackBarComponent.message = toast[0]
            snackBarComponent.severity = toast[1]
            snackBarComponent.auxMessage = toast[5]
            createTemporaryQmlObject('import QtQuick; import quorvel; SnackBarComponent { anchors.bottom: parent.bottom; '
                                     + 'anchors.right: parent.right; anchors.margins: 20 }', stage.contentItem)
        }
        if (data.tab === "browse") {
            // Down to the chosen files, where the compact window has to scroll.
            const browse = part(drawer.contentItem, "browseFilePage")
            tryVerify(() => browse.contentHeight >= 200 + 24 + 2 * 80 + 8)
            browse.contentY = Math.max(0, browse.contentHeight - browse.height)
        }
        mouseMove(stage.contentItem, 1, 1)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}

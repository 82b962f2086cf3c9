import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import RealRamOptimizer
import "fakes"
import "ItemSearch.js" as ItemSearch

// The RAM cleaner tab of the PC boost page: the status card's figures, a cleanup from Clean to its
// end or Cancel with the card's copy above the dimmed window, the allow list, the blocked card of
// a machine where the cleaner cannot run, and the dialog that explains it.
TestCase {
    id: testCase
    name: "RamCleanerTab"
    when: windowShown

    property var toasts: []
    // One log across the fakes and the window's cover, in the order things happened.
    property var journal: []
    property var main: FakeMain {
        height: stage.height
        function showToast(title, severity, autohide, isSnackBar, button, aux) {
            testCase.toasts.push([title, severity, autohide, isSnackBar, button, aux])
        }
        onOverlayChanged: testCase.journal.push("overlay " + overlay)
    }
    property var navbarLoader: QtObject {
        property int height: 0
    }

    Window {
        id: stage
        width: 1360
        height: 740
        visible: true
        color: "#0B0C0F"

        // The window's cover, as the main window lays it while `overlay` is true: it takes every
        // click.
        Rectangle {
            objectName: "cover"
            anchors.fill: parent
            z: 40
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }
        }
    }

    Component {
        id: pageComponent
        Item {
            property alias page: loader.item
            width: stage.width
            height: stage.height
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml"
            }
        }
    }

    Component {
        id: realOptimizerComponent
        RealRamOptimizer {}
    }

    function init() {
        AppController.reset()
        ProcessPicker.reset()
        RamOptimizer.reset()
        FpsBoostController.reset()
        DnsOptimizer.reset()
        toasts = []
        main.resizeAspectRatio = 1
        main.overlay = false
        journal = []
        stage.width = 1360
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }
    function cleanup() {
        AppController.journal = null
        RamOptimizer.journal = null
    }

    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    // The page on its RAM cleaner tab.
    function make() {
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        const page = holder.page
        mouseClick(part(page, "tabButton1"))
        tryCompare(part(page, "tabStack"), "currentIndex", 1)
        waitForRendering(stage.contentItem)
        return page
    }
    function tab(page) {
        return part(page, "ramCleanerTab")
    }
    function card(page) {
        return part(page, "ramStatusCard")
    }
    function popup(page) {
        return part(page, "ramCleanerPopup")
    }
    function reveal(page, item) {
        const flickable = page.flickable
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        flickable.contentY = Math.max(0, Math.min(top - 40, flickable.contentHeight - flickable.height))
        waitForRendering(stage.contentItem)
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }
    function row(page, index) {
        return part(tab(page), "exceptionRow_" + index)
    }
    // The middle of the link of an empty state's last line.
    function clickLink(state) {
        const text = part(state, "auxText")
        for (let y = 1; y < text.height; y += 2) {
            for (let x = text.width - 1; x >= 0; --x) {
                if (text.linkAt(x, y) === "#") {
                    mouseClick(text, x - 4, y + 2)
                    return
                }
            }
        }
        fail("no link in " + state.objectName)
    }
    function startCleaning(page) {
        reveal(page, card(page))
        mouseClick(part(card(page), "cleanButton"))
        tryVerify(() => popup(page).opened)
        // The copy lays out its row once shown: until then its Cancel has no place to click.
        const inPage = part(card(page), "cancelButton")
        const copied = part(part(popup(page), "ramStatusCardCopy"), "cancelButton")
        tryVerify(() => copied.height === 44 && inPage.height === 44)
        tryVerify(() => windowRect(copied).x === windowRect(inPage).x && windowRect(copied).y === windowRect(inPage).y)
        waitForRendering(stage.contentItem)
    }
    // Where an item lies in the window.
    function windowRect(item) {
        const corner = item.mapToItem(null, 0, 0)
        return Qt.rect(corner.x, corner.y, item.width, item.height)
    }

    // Status card

    function test_legend_data() {
        return [
            { "tag": "half", "used": 8192, "total": 16384, "texts": ["8.0 GB", "8.0 GB", "16 GB total"], "fill": 0.5 },
            { "tag": "odd", "used": 10000, "total": 16303, "texts": ["9.8 GB", "6.2 GB", "16 GB total"],
                "fill": 10000 / 16303 },
            { "tag": "nothing yet", "used": 0, "total": 0, "texts": ["0.0 GB", "0.0 GB", "0 GB total"], "fill": 0 },
        ]
    }
    function test_legend(data) {
        RamOptimizer.ramUsed = data.used
        RamOptimizer.ramTotal = data.total
        const page = make()
        const status = card(page)
        compare([part(status, "usedText").text, part(status, "freeText").text, part(status, "totalText").text],
                data.texts)
        const track = part(status, "barTrack")
        verify(track.width > 600)
        tryVerify(() => Math.abs(part(status, "progressBar").width - track.width * data.fill) < 0.01,
                  5000, "the fill covers the used share")
        // The tab reads the figures at once, then every second, while the page exists.
        verify(RamOptimizer.count("updateStats") >= 1)
    }

    // A total of 0 gives no share of it: the bar keeps what it showed, also while the amount in
    // use is known and the total not yet.
    function test_unknown_total_keeps_the_fill() {
        RamOptimizer.ramUsed = 8192
        RamOptimizer.ramTotal = 16384
        const page = make()
        const bar = part(card(page), "progressBar")
        const track = part(card(page), "barTrack")
        tryCompare(bar, "width", track.width / 2)
        RamOptimizer.ramTotal = 0
        wait(0)
        compare(bar.width, track.width / 2)
        RamOptimizer.ramUsed = 0
        wait(0)
        compare(bar.width, track.width / 2)
        compare(part(card(page), "totalText").text, "0 GB total")
        RamOptimizer.ramUsed = 4096
        RamOptimizer.ramTotal = 16384
        tryCompare(bar, "width", track.width / 4)
    }

    function test_clean_until_the_end_data() {
        return [
            { "tag": "nothing freed", "success": true, "mbSaved": 0, "amount": "0.0 GB of RAM is now free." },
            { "tag": "one and a half", "success": true, "mbSaved": 1536, "amount": "1.5 GB of RAM is now free." },
            { "tag": "no process trimmed", "success": false, "mbSaved": 1536, "amount": "1.5 GB of RAM is now free." },
        ]
    }
    function test_clean_until_the_end(data) {
        RamOptimizer.ramUsed = 8192
        RamOptimizer.ramTotal = 16384
        const page = make()
        AppController.journal = journal
        RamOptimizer.journal = journal
        const ramTab = tab(page)
        startCleaning(page)
        compare(journal.filter(entry => entry !== "isAvailable" && entry !== "updateStats"),
                ["track", "optimizeRam", "overlay true"], "the cover comes on after the cleanup starts")
        compare(tracks(), [["ram_cleaner_used"]])
        verify(ramTab.isCleaning)
        const copy = part(popup(page), "ramStatusCardCopy")
        for (const status of [card(page), copy]) {
            verify(!part(status, "cleanButton").enabled)
            verify(part(status, "cancelButton").visible)
            verify(part(status, "shine").visible)
            compare(part(status, "cleanBackground").color, Qt.color("#242933"))
        }
        // The shine sweeps the bar while the cleanup runs.
        const shine = part(copy, "shine")
        const start = shine.x
        tryVerify(() => shine.x !== start)
        RamOptimizer.finish(data.success, data.mbSaved)
        // Both cards take the end: the same snack bar twice, and one state for both.
        const toast = ["Memory cleaned successfully", "success", 5, true, "", data.amount]
        compare(toasts, [toast, toast])
        verify(!ramTab.isCleaning)
        verify(!main.overlay)
        tryVerify(() => !popup(page).visible)
        verify(!part(card(page), "cancelButton").visible)
        verify(part(card(page), "cleanButton").enabled)
        verify(!part(card(page), "shine").visible)
        compare(part(card(page), "cleanBackground").color, Qt.color("#F52929"))
    }

    // Cancel on the copy above the cover; also when the controller refused to start, as it does
    // while a cancelled run winds down: the card cleans until Cancel all the same.
    function test_cancel_data() {
        return [
            { "tag": "started", "starts": true },
            { "tag": "refused", "starts": false },
        ]
    }
    function test_cancel(data) {
        RamOptimizer.optimizeResult = data.starts
        const page = make()
        startCleaning(page)
        verify(main.overlay)
        compare(RamOptimizer.optimizationRunning, data.starts)
        const copy = part(popup(page), "ramStatusCardCopy")
        mouseClick(part(copy, "cancelButton"))
        compare(RamOptimizer.count("abortOptimization"), 1)
        verify(!tab(page).isCleaning)
        verify(!main.overlay)
        tryVerify(() => !popup(page).visible)
        compare(toasts, [])
        // A new click is a new cleanup and a new event.
        mouseClick(part(card(page), "cleanButton"))
        compare(RamOptimizer.count("optimizeRam"), 2)
        compare(tracks(), [["ram_cleaner_used"], ["ram_cleaner_used"]])
        verify(main.overlay)
    }

    function test_leaving_the_page_while_cleaning_lifts_the_cover() {
        const page = make()
        startCleaning(page)
        verify(main.overlay)
        page.parent.destroy()
        tryVerify(() => !main.overlay)
    }

    function test_needs_cleaning_tag_follows_the_controller() {
        const page = make()
        const tag = part(card(page), "statusTag")
        verify(!tag.visible)
        RamOptimizer.ramOptimizationNeeded = true
        verify(tag.visible)
        tryCompare(tag, "width", part(tag, "statusRow").width + 16)
        startCleaning(page)
        const copyTag = part(part(popup(page), "ramStatusCardCopy"), "statusTag")
        verify(copyTag.visible)
        RamOptimizer.ramOptimizationNeeded = false
        verify(!tag.visible && !copyTag.visible)
        RamOptimizer.ramOptimizationNeeded = true
        verify(tag.visible && copyTag.visible)
    }

    function test_help_glyph_explains_on_hover() {
        const page = make()
        const glyph = part(card(page), "helpGlyph")
        const tip = part(card(page), "helpToolTip")
        verify(!tip.visible)
        compare(glyph.color, Qt.color("#313741"))
        mouseMove(glyph)
        tryVerify(() => tip.visible)
        compare(glyph.color, Qt.color("#555C68"))
        // The line break of the title shows as two lines.
        tryVerify(() => part(tip.contentItem, "titleText").lineCount === 2)
    }

    // The copy stays over the card and open until the cleanup ends, whatever the user does.
    function test_popup_holds_through_escape_clicks_and_resizes() {
        RamOptimizer.ramUsed = 8192
        RamOptimizer.ramTotal = 16384
        const page = make()
        const fill = part(card(page), "progressBar")
        tryCompare(fill, "width", part(card(page), "barTrack").width / 2)
        startCleaning(page)
        const copy = part(popup(page), "ramStatusCardCopy")
        compare(windowRect(copy), windowRect(card(page)))
        // The copy shows the bar as it stands, without growing it again from empty.
        compare(part(copy, "progressBar").width, fill.width)
        keyClick(Qt.Key_Escape)
        mouseClick(stage.contentItem, 5, stage.height - 5)
        verify(popup(page).visible)
        verify(tab(page).isCleaning)

        stage.width = 1100
        tryVerify(() => card(page).width < 1100)
        waitForRendering(stage.contentItem)
        tryCompare(copy, "width", card(page).width)
        compare(windowRect(copy), windowRect(card(page)))
        compare(part(copy, "progressBar").width, fill.width)
        page.flickable.contentY = 0
        waitForRendering(stage.contentItem)
        tryVerify(() => windowRect(copy).y === windowRect(card(page)).y)
        compare(windowRect(copy), windowRect(card(page)))
        verify(popup(page).visible)
    }

    // Allow list

    function test_empty_list_until_the_first_entry() {
        const page = make()
        const listCard = part(page, "allowListCard")
        const empty = part(page, "allowListEmptyState")
        const table = part(page, "tableHeader")
        verify(empty.visible)
        verify(!table.visible)
        compare(listCard.height, 328)
        compare(part(empty, "titleText").text, "No exceptions added")

        RamOptimizer.addExceptions(["/usr/bin/steam"])
        verify(!empty.visible)
        verify(table.visible)
        // The header, the column titles, the divider and one row, inside the margins.
        tryCompare(listCard, "height", 24 + 44 + 24 + 48 + 1 + 48 + 24)
        compare(part(row(page, 0), "entryName").text, "steam", "no product name: the file name")
        compare(part(row(page, 0), "entryPath").text, "/usr/bin/steam")
        compare(part(row(page, 0), "entryIcon").source, "image://icon//usr/bin/steam")

        reveal(page, row(page, 0))
        mouseClick(part(row(page, 0), "deleteButton"))
        compare(RamOptimizer.lastArgs("removeExceptions"), [["/usr/bin/steam"]])
        compare(toasts, [["Allow list updated!", "success", 5, true, "", "steam was removed."]])
        tryVerify(() => empty.visible)
        verify(!table.visible)
        tryCompare(listCard, "height", 328)
    }

    function test_delete_data() {
        return [
            { "tag": "one name, two paths", "paths": ["/usr/bin/steam", "/opt/steam/steam"],
                "names": { "/usr/bin/steam": "Steam", "/opt/steam/steam": "Steam" }, "row": 1,
                "removed": "/opt/steam/steam", "aux": "Steam was removed.", "kept": ["/usr/bin/steam"] },
            { "tag": "the first of three", "paths": ["/usr/bin/a", "/usr/bin/b", "/usr/bin/c"], "names": {},
                "row": 0, "removed": "/usr/bin/a", "aux": "a was removed.", "kept": ["/usr/bin/b", "/usr/bin/c"] },
            // The program's own name is shown as it is, in the row and in the snack bar's markup.
            { "tag": "markup in the name", "paths": ["/opt/tool"], "names": { "/opt/tool": "<b>Tool</b>" },
                "row": 0, "removed": "/opt/tool", "aux": "&lt;b&gt;Tool&lt;/b&gt; was removed.", "kept": [],
                "shown": "<b>Tool</b>" },
        ]
    }
    function test_delete(data) {
        RamOptimizer.productNames = data.names
        RamOptimizer.addExceptions(data.paths)
        const page = make()
        const target = row(page, data.row)
        if (data.shown) {
            compare(part(target, "entryName").text, data.shown)
            compare(part(target, "entryName").textFormat, Text.PlainText)
        }
        reveal(page, target)
        mouseClick(part(target, "deleteButton"))
        compare(RamOptimizer.lastArgs("removeExceptions"), [[data.removed]])
        compare(toasts, [["Allow list updated!", "success", 5, true, "", data.aux]])
        compare(RamOptimizer.exceptions.map(entry => entry.path), data.kept)
        for (let index = 0; index < data.kept.length; ++index)
            tryCompare(part(row(page, index), "entryPath"), "text", data.kept[index])
    }

    // A removal the controller refuses still confirms; the list shows what the controller holds.
    function test_refused_removal_still_confirms() {
        RamOptimizer.addExceptions(["/usr/bin/steam"])
        RamOptimizer.removalsRefused = true
        const page = make()
        reveal(page, row(page, 0))
        mouseClick(part(row(page, 0), "deleteButton"))
        compare(RamOptimizer.count("removeExceptions"), 1)
        compare(toasts, [["Allow list updated!", "success", 5, true, "", "steam was removed."]])
        verify(part(page, "tableHeader").visible)
        compare(part(row(page, 0), "entryPath").text, "/usr/bin/steam")
    }

    function test_long_names_and_paths_elide() {
        const longPath = "/opt/" + "very-long-folder-name/".repeat(12) + "game.exe"
        RamOptimizer.productNames = { [longPath]: "A product name much longer than the application column can hold" }
        RamOptimizer.addExceptions([longPath])
        const page = make()
        const name = part(row(page, 0), "entryName")
        const path = part(row(page, 0), "entryPath")
        verify(name.truncated)
        verify(path.truncated)
        verify(name.mapToItem(row(page, 0), name.width, 0).x <= 414)
        verify(path.mapToItem(row(page, 0), path.width, 0).x <= row(page, 0).width - 24)
    }

    function test_add_app_opens_the_drawer_data() {
        return [
            { "tag": "button" },
            { "tag": "empty state's link", "link": true },
        ]
    }
    function test_add_app_opens_the_drawer(data) {
        const page = make()
        const drawer = part(page, "addAppDrawer")
        if (data.link) {
            const empty = part(page, "allowListEmptyState")
            reveal(page, empty)
            clickLink(empty)
        } else {
            mouseClick(part(page, "addAppButton"))
        }
        tryVerify(() => drawer.item !== null && drawer.item.opened)
        verify(main.overlay)
        compare(tracks(), [])
        drawer.item.close()
        tryCompare(drawer, "active", false)
        verify(!main.overlay)
    }

    // Entries added in the drawer reach the table through the controller's list.
    function test_entries_added_in_the_drawer_show() {
        ProcessPicker.launch("Steam", "steam", "/usr/bin/steam")
        RamOptimizer.productNames = { "/usr/bin/steam": "Steam" }
        const page = make()
        mouseClick(part(page, "addAppButton"))
        const drawer = part(page, "addAppDrawer")
        tryVerify(() => drawer.item !== null && drawer.item.opened)
        tryVerify(() => ItemSearch.search(ViewHarness, drawer.item.contentItem, "processRow_0") !== null)
        mouseClick(part(part(drawer.item.contentItem, "processRow_0"), "processNameText"))
        mouseClick(part(drawer.item.contentItem, "addButton"))
        tryCompare(drawer, "active", false)
        tryVerify(() => part(page, "tableHeader").visible)
        compare(part(row(page, 0), "entryName").text, "Steam")
    }

    // Unavailable

    // (what the check found missing) → what the card says: a capability the program is meant to
    // run without blocks nothing, as the dialog says too; a kernel that refuses does block it.
    function test_unavailable_shows_only_the_blocked_card_data() {
        return [
            { "tag": "a capability", "missing": "CAP_SYS_RESOURCE",
              "title": "The RAM cleaner is not offered on this system",
              "text": "Quorvel runs without any capability, and Linux manages the memory of your programs itself: nothing needs to change." },
            { "tag": "the kernel", "missing": "", "title": "This feature is blocked on your system",
              "text": "Quorvel couldn't access the system resources needed to run it." },
        ]
    }
    function test_unavailable_shows_only_the_blocked_card(data) {
        RamOptimizer.available = false
        RamOptimizer.missing = data.missing
        let page = make()
        const ramTab = tab(page)
        const blocked = part(page, "blockedCard")
        verify(blocked.visible)
        verify(!part(page, "mainColumn").visible)
        compare(blocked.height, 492)
        compare(ramTab.implicitHeight, 492)
        compare(part(page, "tabStack").height, 492)
        compare(part(part(page, "blockedState"), "titleText").text, data.title)
        compare(part(page, "blockedState").textNotFound, data.text)
        compare(tracks(), [["ram_cleaner_error_displayed"]])
        // The timer asks again every second and refreshes nothing.
        const asked = RamOptimizer.count("isAvailable")
        tryVerify(() => RamOptimizer.count("isAvailable") > asked + 1, 5000)
        compare(RamOptimizer.count("updateStats"), 0)

        reveal(page, blocked)
        clickLink(part(page, "blockedState"))
        compare(tracks(), [["ram_cleaner_error_displayed"], ["ram_cleaner_error_info_click"]])
        const modal = part(page, "modalRamCleaner")
        tryVerify(() => modal.item !== null && modal.item.opened)
        verify(main.overlay)
        // The dialog's first words are the card's.
        compare(part(modal.item.background, "statementText").text,
                data.missing !== "" ? data.title : "Something on your system is preventing Quorvel from running it.")
        keyClick(Qt.Key_Escape)
        tryCompare(modal, "active", false)

        // Once per creation of the page.
        page.parent.destroy()
        tryVerify(() => ItemSearch.search(ViewHarness, stage.contentItem, "ramCleanerTab") === null)
        page = make()
        compare(tracks().filter(args => args[0] === "ram_cleaner_error_displayed").length, 2)
        verify(part(page, "blockedCard").visible)
    }

    function test_available_sends_no_error_event() {
        make()
        compare(tracks(), [])
    }

    // Error dialog

    function openModal(page) {
        const loader = part(page, "modalRamCleaner")
        loader.active = true
        tryVerify(() => loader.item !== null && loader.item.opened)
        waitForRendering(stage.contentItem)
        return loader.item
    }

    function test_error_modal_closes_by_escape_or_the_cross_data() {
        return [
            { "tag": "Escape", "escape": true },
            { "tag": "cross" },
        ]
    }
    function test_error_modal_closes_by_escape_or_the_cross(data) {
        const page = make()
        const loader = part(page, "modalRamCleaner")
        const first = openModal(page)
        verify(main.overlay, "opening turns the cover on by itself")
        compare(first.width, 581)
        compare(first.height, part(first.background, "contentColumn").implicitHeight + 24)
        // The cover takes clicks beside the dialog.
        mouseClick(stage.contentItem, 10, 10)
        verify(first.opened)
        if (data.escape)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(part(first.background, "closeArea"))
        tryCompare(loader, "active", false)
        verify(!main.overlay)

        const second = openModal(page)
        verify(second !== first)
        verify(main.overlay)
        second.close()
        tryCompare(loader, "active", false)
        verify(!main.overlay)
    }

    // (what the check found missing) → the causes this system has, with what to do about each;
    // nothing of another system's, and never an advice to give the program a capability.
    function test_error_modal_lists_causes_and_remedies_data() {
        return [
            { "tag": "a capability", "missing": "CAP_SYS_RESOURCE",
              "lines": ["\u2022 Quorvel does not hold the CAP_SYS_RESOURCE capability, which the RAM cleaner's check asks for",
                        "\u2022 Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself"] },
            { "tag": "another capability", "missing": "CAP_SYS_ADMIN",
              "lines": ["\u2022 Quorvel does not hold the CAP_SYS_ADMIN capability, which the RAM cleaner's check asks for",
                        "\u2022 Nothing needs to change: Quorvel runs without any capability, so the RAM cleaner is not offered on this system, and Linux manages the memory of your programs itself"] },
            { "tag": "the kernel", "missing": "",
              "lines": ["\u2022 The kernel refuses process_madvise: it is older than 5.10, or a security policy (SELinux, AppArmor, seccomp) blocks the call",
                        "\u2022 Use a kernel of version 5.10 or later",
                        "\u2022 Look in the system log for a denied process_madvise and allow it in your security policy"] },
        ]
    }
    function test_error_modal_lists_causes_and_remedies(data) {
        RamOptimizer.available = false
        RamOptimizer.missing = data.missing
        const page = make()
        const dialog = openModal(page)
        const lines = ItemSearch.all(dialog.background, "listLine").map(line => line.text)
        compare(lines, data.lines)
        for (const line of lines)
            verify(!/Windows|administrator|antivirus|PC|setcap|sudo|[Gg]ive/.test(line), line)
        // Long lines wrap inside the dialog.
        for (const line of ItemSearch.all(dialog.background, "listLine"))
            verify(line.mapToItem(dialog.background, line.width, 0).x <= dialog.width - 24 + 0.5, line.text)
        waitForRendering(dialog.background)
        verify(ViewHarness.saveScreenshot(dialog.background.Window.window,
                                          "error_modal_" + data.tag.replace(/ /g, "_")) !== "")
        dialog.close()
    }

    function test_error_modal_wraps_long_text() {
        const page = make()
        const dialog = openModal(page)
        const statement = part(dialog.background, "statementText")
        const before = dialog.height
        compare(statement.lineCount, 1)
        statement.text = "Something on your system is preventing Quorvel from running it, and a longer translation "
                + "of this sentence takes several lines at the dialog's width."
        tryVerify(() => statement.lineCount > 1)
        tryVerify(() => dialog.height > before)
        compare(dialog.width, 581)
        verify(statement.width <= 581 - 48)
        dialog.close()
    }

    // This machine

    function test_real_controller_reads_this_machine() {
        const real = createTemporaryObject(realOptimizerComponent, testCase)
        verify(real !== null)
        RamOptimizer.backend = real
        const page = make()
        // The cleaning needs root and the kernel's process_madvise, which sandboxes filter even for
        // root: where this machine refuses it, the real controller says so, and the page shows only
        // the blocked card. That is what runs here then, rather than a skip.
        if (!real.isAvailable()) {
            tryVerify(() => part(page, "blockedCard").visible, 10000, "the blocked card")
            compare(RamOptimizer.ramTotal, 0)
            return
        }
        const status = card(page)
        const meminfo = () => {
            const text = ViewHarness.systemFileText("/proc/meminfo")
            const field = key => Number(new RegExp("^" + key + ":\\s+(\\d+) kB", "m").exec(text)[1])
            return { "total": Math.floor(field("MemTotal") / 1024),
                     "used": Math.floor((field("MemTotal") - field("MemAvailable")) / 1024) }
        }
        tryVerify(() => RamOptimizer.ramTotal > 0)
        compare(RamOptimizer.ramTotal, meminfo().total)
        compare(part(status, "totalText").text, (meminfo().total / 1024).toFixed(0) + " GB total")
        // Memory in use moves between two readings: the shown figure matches one taken within a
        // poll of it.
        tryVerify(() => Math.abs(RamOptimizer.ramUsed - meminfo().used) <= Math.max(64, meminfo().total / 100), 10000)
        compare(RamOptimizer.count("optimizeRam"), 0)
        verify(!real.optimizationRunning)
    }

    // Pictures

    function test_screenshot_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            for (const state of ["list", "empty", "cleaning", "help", "blocked", "modal"])
                rows.push({ "tag": "r" + ratio + "_" + state, "ratio": ratio, "state": state })
        }
        return rows
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        RamOptimizer.ramUsed = 10000
        RamOptimizer.ramTotal = 16303
        RamOptimizer.ramOptimizationNeeded = data.state !== "empty"
        RamOptimizer.available = data.state !== "blocked" && data.state !== "modal"
        if (data.state !== "empty") {
            RamOptimizer.productNames = { "/usr/bin/steam": "Steam", "/opt/discord/Discord": "Discord" }
            RamOptimizer.addExceptions(["/usr/bin/steam", "/opt/discord/Discord", "/usr/bin/obs",
                                        "/home/player/Games/" + "a-long-folder-name/".repeat(8) + "game.exe"])
        }
        const page = make()
        tryCompare(part(page, "heroImage"), "status", Image.Ready)
        if (data.state === "cleaning") {
            startCleaning(page)
        } else if (data.state === "modal") {
            openModal(page)
        } else if (data.state === "help") {
            mouseMove(part(card(page), "helpGlyph"))
            tryVerify(() => part(card(page), "helpToolTip").opened)
        } else if (data.state === "empty" || data.state === "list") {
            reveal(page, part(page, "allowListCard"))
        } else {
            reveal(page, part(page, "blockedCard"))
        }
        if (data.state === "list" || data.state === "empty" || data.state === "help")
            tryVerify(() => Math.abs(part(card(page), "progressBar").width
                                     - part(card(page), "barTrack").width * 10000 / 16303) < 0.01)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
        if (data.state === "cleaning")
            mouseClick(part(part(popup(page), "ramStatusCardCopy"), "cancelButton"))
        if (data.state === "modal")
            part(page, "modalRamCleaner").item.close()
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The general settings page: its settings line, the preferences card, restore defaults with its
// dialog, the dual-routes message, the "New" badge and the section frames.
TestCase {
    id: testCase
    name: "GeneralSettings"
    when: windowShown

    // The main window's messages and analytics profile, logged in order with the fakes' journal.
    property var main: FakeMain {
        property bool isSnackBarComponentVisible: false
        property var toasts: []
        property int profileSends: 0
        property var journal: null
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts.push(Array.prototype.slice.call(arguments))
            if (journal)
                journal.push("showToast")
        }
        function sendMixpanelProfileProperties() {
            ++profileSends
            if (journal)
                journal.push("sendMixpanelProfileProperties")
        }
    }

    Window {
        id: stage
        width: 1360
        height: 740
        visible: true
        color: "#0B0C0F"

        // The window's cover, as the main window lays it while `overlay` is true.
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
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml"
            }
        }
    }

    Component {
        id: lineComponent
        Quorvel_ConfigLine {
            width: 520
            isToggle: true
            checkPermission: true
            property var changes: []
            onSettingChanged: (key, value) => changes.push([key, value])
        }
    }

    // A section as the later cards fill it, for its picture.
    Component {
        id: sectionComponent
        SettingsSectionCard {
            x: 36
            y: 36
            width: 560
            title: "Optimization options"
            Quorvel_ConfigLine {
                title: "Real-time optimization"
                auxText: "Monitors your network in real time"
                key: "realTimeOptimization"
                isToggle: true
                checkPermission: true
                betaFeature: true
            }
            SettingsSeparator {}
            Quorvel_ConfigLine {
                title: "Smart optimization"
                key: "smartOptimization"
                isToggle: true
                checkPermission: true
                recommended: true
            }
            SettingsSeparator {}
            Quorvel_ConfigLine {
                title: "A setting this computer does not allow, with a title long enough to wrap"
                key: "allowDualRoutes"
                isToggle: true
                betaFeature: true
                recommended: true
            }
        }
    }

    // A section's drop-down as restore defaults sees it: it logs each new selection.
    Component {
        id: comboComponent
        Quorvel_ComboBox {
            property string name
            onSelectedIdChanged: testCase.journal.push(name + ".selectedId=" + selectedId)
        }
    }

    property var journal: []

    function init() {
        GeneralSettingsController.reset()
        SysMonController.reset()
        AppController.reset()
        journal = []
        main.resizeAspectRatio = 1
        main.overlay = false
        main.isSnackBarComponentVisible = false
        main.toasts = []
        main.profileSends = 0
        main.journal = null
        stage.width = 1360
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function useJournal() {
        GeneralSettingsController.journal = journal
        SysMonController.journal = journal
        AppController.journal = journal
        main.journal = journal
    }

    function make() {
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        waitForRendering(stage.contentItem)
        return holder.page
    }
    function makeLine(properties) {
        const line = createTemporaryObject(lineComponent, stage.contentItem, properties)
        verify(line !== null)
        tryVerify(() => line.toggleSwitch.__initialized)
        return line
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }
    function clickRow(box, index) {
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        const row = box.popup.contentItem.itemAtIndex(index)
        verify(row !== null, "row " + index)
        mouseClick(row)
        tryVerify(() => !box.popup.visible)
    }
    function openDialog(page) {
        mouseClick(part(page, "resetToDefautsButton"))
        const loader = part(page, "modalRestoreDefaultSettings")
        tryVerify(() => loader.item !== null && loader.item.opened)
        return loader.item
    }

    // Settings line

    function test_line_reports_each_change_once_the_controller_has_made_it_data() {
        return [
            { "tag": "start at login, with the profile", "key": "startAutomatically", "from": false,
                "event": "settings_auto_startup", "profile": 1 },
            { "tag": "smart optimization, no profile", "key": "smartOptimization", "from": true,
                "event": "settings_smart_optimization", "profile": 0 },
            { "tag": "dual routes", "key": "allowDualRoutes", "from": true, "event": "settings_dual_routes",
                "profile": 0 },
            { "tag": "a key without event", "key": "activateWhenStart", "from": false, "event": "", "profile": 0 },
        ]
    }
    function test_line_reports_each_change_once_the_controller_has_made_it(data) {
        GeneralSettingsController[data.key] = data.from
        const line = makeLine({ "key": data.key })
        const toggle = line.toggleSwitch
        compare(toggle.checked, data.from)
        compare(tracks(), [], "building the line reports nothing")
        compare(line.changes, [])

        mouseClick(toggle, 10, toggle.height / 2)
        compare(GeneralSettingsController.count("asyncSetProperty"), 1)
        const args = GeneralSettingsController.lastArgs("asyncSetProperty")
        compare(args[0], data.key)
        compare(args[1], !data.from)
        verify(args[2] === toggle, "the switch is handed over")
        compare(toggle.checked, data.from, "the click alone moves nothing")
        tryVerify(() => toggle.spinnerShown, 5000, "a long write shows the spinner")
        compare(tracks(), [])
        compare(line.changes, [])

        GeneralSettingsController.complete()
        compare(toggle.checked, !data.from)
        verify(!toggle.spinnerShown)
        compare(tracks(), data.event === "" ? [] : [[data.event, { "status": data.from ? "off" : "on" }]])
        compare(main.profileSends, data.profile)
        compare(line.changes, [[data.key, !data.from]])
    }

    function test_line_without_permission_is_off_and_shut() {
        GeneralSettingsController.smartOptimization = true
        const line = makeLine({ "key": "smartOptimization", "checkPermission": false })
        const toggle = line.toggleSwitch
        verify(!toggle.enabled)
        verify(!toggle.checked)
        mouseClick(toggle, 10, toggle.height / 2)
        compare(GeneralSettingsController.count("asyncSetProperty"), 0)
        // A controller change reaches neither the switch nor the reports.
        GeneralSettingsController.smartOptimization = false
        GeneralSettingsController.smartOptimization = true
        verify(!toggle.checked)
        compare(tracks(), [])
        compare(line.changes, [])
    }

    function test_line_badges_and_title_width_data() {
        return [
            { "tag": "none", "beta": false, "recommended": false, "reserve": 0 },
            { "tag": "beta", "beta": true, "recommended": false, "reserve": 76 },
            { "tag": "both", "beta": true, "recommended": true, "reserve": 212 },
        ]
    }
    function test_line_badges_and_title_width(data) {
        const line = makeLine({ "key": "realTimeOptimization", "betaFeature": data.beta,
                                  "recommended": data.recommended,
                                  "title": "A title long enough to need more than one line in this row of the card" })
        const beta = part(line, "betaBadge")
        const recommended = part(line, "recommendedBadge")
        compare(beta.visible, data.beta)
        compare(recommended.visible, data.recommended)
        if (data.beta)
            compare(part(beta.item, "badgeLabel").text, "Beta")
        if (data.recommended)
            compare(part(recommended.item, "badgeLabel").text, "Recommended")
        const title = part(line, "lineTitleText")
        const icon = part(line, "infoAuxTextItem")
        verify(title.lineCount > 1, "the title wraps")
        compare(title.width, line.width - line.toggleSwitch.width - icon.width - 8 - data.reserve - 32)
        // Packed to the left: the mark, then each badge 16 px after the item before it.
        const iconLeft = icon.mapToItem(line, 0, 0).x
        compare(iconLeft, line.toggleSwitch.width + title.width + 8)
        if (data.recommended)
            compare(recommended.mapToItem(line, 0, 0).x, beta.mapToItem(line, 0, 0).x + beta.width + 16)
    }

    function test_line_help_mark_lights_and_shows_its_text() {
        const line = makeLine({ "key": "smartOptimization", "auxText": "Why it helps" })
        const icon = part(line, "infoAuxTextItem")
        compare(icon.color, Qt.color("#313741"))
        verify(!icon.toolTip.visible)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryVerify(() => icon.toolTip.visible)
        compare(icon.color, Qt.color("#EBECED"))
        compare(icon.toolTip.title, "Why it helps")
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryVerify(() => !icon.toolTip.visible)
        compare(icon.color, Qt.color("#313741"))
    }

    // Page frame

    function test_new_badge_shows_until_the_page_is_left_data() {
        return [{ "tag": "new", "flag": true }, { "tag": "seen", "flag": false }]
    }
    function test_new_badge_shows_until_the_page_is_left(data) {
        GeneralSettingsController.newFeatureAvailable = data.flag
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        tryVerify(() => holder.page !== null)
        compare(part(holder.page, "newBadge").active, data.flag)
        compare(part(holder.page, "titleText").text, "General Settings")
        holder.destroy()
        tryVerify(() => !GeneralSettingsController.newFeatureAvailable)
    }

    function test_header_button_hover_and_width() {
        const page = make()
        const button = part(page, "resetToDefautsButton")
        const background = part(page, "resetToDefautsButtonBackground")
        compare(button.width, part(page, "resetToDefautsText").implicitWidth + 28)
        compare(button.height, 44)
        compare(background.color, Qt.color("transparent"))
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(background, "color", Qt.color("#191D24"))
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        tryCompare(background, "color", Qt.color("transparent"))
        // At the right end of the title row.
        const right = button.mapToItem(page, button.width, 0).x
        compare(right, page.width - 36)
    }

    function test_sections_share_the_width_and_start_at_the_top() {
        const page = make()
        const left = part(page, "leftColumn")
        const right = part(page, "rightColumn")
        compare(left.width, right.width)
        compare(left.y, right.y)
        for (const name of ["applicationBehavior", "optimizationOptions", "notifications", "advancedOptions"]) {
            const column = part(page, name)
            compare(column.parent.height, column.implicitHeight + 48, name)
        }
        compare(part(page, "notifications").parent.y, 0, "the right column's cards stay at its top")
    }

    function test_accuracy_label_wraps_before_its_mark_and_the_list() {
        stage.width = 760
        const page = make()
        const row = part(page, "accuracyRow")
        const label = part(page, "accuracyLabel")
        const icon = part(page, "accuracyInfoIcon")
        verify(label.lineCount > 1, "a narrow row wraps the label")
        verify(icon.x + icon.width <= row.width - 111 - 16, "the mark ends before the list's place")
        compare(icon.x, label.x + label.width + 8)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryVerify(() => icon.toolTip.visible)
        compare(icon.color, Qt.color("#EBECED"))
    }

    function test_scroll_animation_moves_the_page() {
        stage.height = 400
        const page = make()
        const flickable = page.flickable
        const end = flickable.contentHeight - flickable.height
        verify(end > 100, "the page overflows")
        page.scrollAnimation.to = end
        page.scrollAnimation.start()
        verify(flickable.contentY < end, "an animation, not a jump")
        tryCompare(flickable, "contentY", end)
    }

    // Restore defaults

    function test_restore_writes_every_default_in_order_data() {
        const combos = ["accuracyComboBox", "protocolComboBox", "ipVersionComboBox", "packetsComboBox"]
        return [
            { "tag": "from changed settings", "combos": ["medium", "udp", "ipv6", "nfsdk"], "logged": combos },
            { "tag": "all already default", "combos": ["high", "auto", "auto", "auto"], "logged": [] },
        ]
    }
    function test_restore_writes_every_default_in_order(data) {
        AppController.applicationLanguage = "pt_BR"
        AppController.applicationWindowSize = 1
        AppController.windowSizeWrites = []
        AppController.languageWrites = []
        if (data.logged.length === 0) {
            GeneralSettingsController.startAutomatically = true
            GeneralSettingsController.minimizeQuorvel = true
            SysMonController.enabled = false
        }
        const page = make()
        const names = ["accuracyComboBox", "protocolComboBox", "ipVersionComboBox", "packetsComboBox"]
        for (let i = 0; i < names.length; ++i) {
            const box = createTemporaryObject(comboComponent, stage.contentItem, { "name": names[i],
                                                  "selectedId": data.combos[i] })
            page[names[i]] = box
        }
        const dialog = openDialog(page)
        verify(main.overlay)
        journal.length = 0
        useJournal()
        mouseClick(part(dialog, "rightButton"))
        tryVerify(() => part(page, "modalRestoreDefaultSettings").item === null)

        const selected = (name, id) => data.logged.indexOf(name) >= 0 ? [name + ".selectedId=" + id] : []
        compare(journal, [
                    "GeneralSettingsController.startAutomatically=true",
                    "GeneralSettingsController.minimizeQuorvel=true",
                    "GeneralSettingsController.realTimeOptimization=false",
                    "GeneralSettingsController.smartOptimization=true",
                    "GeneralSettingsController.allowDualRoutes=true"]
                .concat(selected("accuracyComboBox", "high"), selected("protocolComboBox", "auto"),
                        selected("ipVersionComboBox", "auto"), [
                            "GeneralSettingsController.displayNotification=false",
                            "GeneralSettingsController.serverUnavailableAlerts=true",
                            "SysMonController.enabled=false",
                            "GeneralSettingsController.hotkeyToStop=false"],
                        selected("packetsComboBox", "auto"), ["track", "showToast"]))
        compare(tracks(), [["settings_reset_default"]])
        compare(main.toasts, [["Settings reset!", "success", 5, true, "", "All settings have been reset to default."]])
        verify(!main.overlay)
        compare(AppController.applicationLanguage, "pt_BR")
        compare(AppController.languageWrites, [])
        compare(AppController.windowSizeWrites, [])
        compare(main.profileSends, 0)
    }

    function test_restore_skips_sections_not_built() {
        const page = make()
        mouseClick(part(openDialog(page), "rightButton"))
        tryVerify(() => part(page, "modalRestoreDefaultSettings").item === null)
        compare(GeneralSettingsController.writes.length, 8)
        compare(SysMonController.writes, [["enabled", false]])
        compare(tracks(), [["settings_reset_default"]])
    }

    function test_dialog_leaves_without_writing_data() {
        return [{ "tag": "Cancel" }, { "tag": "Escape" }]
    }
    function test_dialog_leaves_without_writing(data) {
        const page = make()
        const first = openDialog(page)
        compare(first.headerText, "Reset all settings to default")
        compare(first.bodyText, "Are you sure you want to reset all settings to default?")
        compare(first.buttonLeftText, "Cancel")
        compare(first.buttonRightText, "Yes, reset")
        compare(first.width, 500)
        verify(main.overlay)
        if (data.tag === "Cancel")
            mouseClick(part(first, "leftButton"))
        else
            keyClick(Qt.Key_Escape)
        const loader = part(page, "modalRestoreDefaultSettings")
        tryVerify(() => loader.item === null, 5000, "the dialog is destroyed")
        verify(!loader.active)
        verify(!main.overlay)
        compare(GeneralSettingsController.writes, [])
        compare(SysMonController.writes, [])
        compare(tracks(), [])
        compare(main.toasts, [])

        // A second click builds a fresh dialog.
        const second = openDialog(page)
        verify(second !== first)
        verify(main.overlay)
        mouseClick(part(second, "leftButton"))
        tryVerify(() => loader.item === null)
        verify(!main.overlay)
    }

    // Language

    function test_language_opens_on_the_stored_one_data() {
        return [
            { "tag": "pt_BR", "stored": "pt_BR", "index": 1, "text": "Português (PT-BR)" },
            { "tag": "ar_SA", "stored": "ar_SA", "index": 7, "text": "العربية (AR-SA)" },
            { "tag": "unknown code", "stored": "xx_XX", "index": -1, "text": "" },
        ]
    }
    function test_language_opens_on_the_stored_one(data) {
        AppController.applicationLanguage = data.stored
        AppController.languageWrites = []
        const page = make()
        const box = page.languageComboBox
        compare(box.currentIndex, data.index)
        compare(box.displayText, data.text)
        compare(part(box, "closedText").text, data.text)
        compare(box.model.length, 8)
        wait(0)
        compare(AppController.languageWrites, [])
        compare(main.toasts, [])
        compare(main.profileSends, 0)
    }

    function test_language_choice_data() {
        return [
            { "tag": "the active one", "pick": 0, "writes": [], "toasts": [], "profile": 0, "shown": 0 },
            { "tag": "another", "pick": 2, "writes": ["es_ES"],
                "toasts": [["Language changed", "success", 4, true]], "profile": 1, "shown": 2 },
            { "tag": "one without translation", "pick": 5, "unavailable": ["zh_TW"], "writes": ["zh_TW"],
                "toasts": [["Language not available", "error", 4, true]], "profile": 0, "shown": 0 },
        ]
    }
    function test_language_choice(data) {
        AppController.unavailableLanguages = data.unavailable ?? []
        main.isSnackBarComponentVisible = true
        const page = make()
        const box = page.languageComboBox
        useJournal()
        clickRow(box, data.pick)
        compare(AppController.languageWrites, data.writes)
        compare(main.toasts, data.toasts)
        compare(main.profileSends, data.profile)
        compare(box.currentIndex, data.shown)
        compare(AppController.applicationLanguage, box.model[data.shown].acronym)
        if (data.profile === 1) {
            compare(journal, ["AppController.applicationLanguage=es_ES", "showToast", "sendMixpanelProfileProperties"])
            verify(!main.isSnackBarComponentVisible, "the shown snack bar makes way")
            // The retranslation that follows may build the list anew: the choice stays shown.
            box.model = box.model.slice()
            compare(box.currentIndex, 2)
            compare(box.displayText, "Español (ES-ES)")
        }
        if (data.unavailable) {
            // Back on the language in force, and following it again.
            AppController.applicationLanguage = "ru_RU"
            compare(box.currentIndex, 3)
        }
    }

    // Window size

    function test_window_size_choice_data() {
        return [
            { "tag": "Min.", "stored": 0, "pick": 1, "ratio": 0.75, "writes": [1], "button": "1080 x 608" },
            { "tag": "Max.", "stored": 1, "pick": 0, "ratio": 1, "writes": [0], "button": "1440 x 810" },
            { "tag": "the one chosen", "stored": 0, "pick": 0, "ratio": 1, "writes": [0], "button": "1440 x 810",
                "elsewhere": 1 },
        ]
    }
    function test_window_size_choice(data) {
        AppController.applicationWindowSize = data.stored
        main.resizeAspectRatio = data.stored === 0 ? 1 : 0.75
        const page = make()
        const box = page.windowSizeComboBox
        compare(box.currentIndex, data.stored)
        // A change made elsewhere stays unseen until the page is built again.
        if (data.elsewhere !== undefined) {
            AppController.applicationWindowSize = data.elsewhere
            compare(box.currentIndex, data.stored)
        }
        const ratios = []
        const watch = () => ratios.push(main.resizeAspectRatio)
        main.resizeAspectRatioChanged.connect(watch)
        AppController.windowSizeWrites = []
        AppController.journal = journal
        main.journal = journal
        clickRow(box, data.pick)
        main.resizeAspectRatioChanged.disconnect(watch)
        compare(main.resizeAspectRatio, data.ratio)
        compare(AppController.windowSizeWrites, data.writes)
        compare(main.toasts, [["Window Size changed", "success", 4, true]])
        compare(journal, ["showToast", "sendMixpanelProfileProperties"])
        compare(part(box, "closedText").text, data.button)
        compare(box.model[data.pick].description, data.pick === 0 ? "Max. (1440 x 810)" : "Min. (1080 x 608)")
    }

    function test_window_size_scale_comes_before_the_store() {
        AppController.applicationWindowSize = 0
        const page = make()
        const seen = []
        const watch = () => seen.push(["stored", AppController.applicationWindowSize, main.resizeAspectRatio])
        AppController.applicationWindowSizeChanged.connect(watch)
        clickRow(page.windowSizeComboBox, 1)
        AppController.applicationWindowSizeChanged.disconnect(watch)
        compare(seen, [["stored", 1, 0.75]])
    }

    function test_window_size_unchosen_shows_nothing() {
        AppController.applicationWindowSize = -1
        const page = make()
        compare(page.windowSizeComboBox.currentIndex, -1)
        compare(part(page.windowSizeComboBox, "closedText").text, "")
    }

    // Dual routes

    function test_dual_routes_message_data() {
        return [
            { "tag": "on", "from": false, "text": "[Use dual routes] enabled!", "aux": "Configuration successfully enabled." },
            { "tag": "off", "from": true, "text": "[Use dual routes] disabled!", "aux": "Configuration successfully disabled." },
        ]
    }
    function test_dual_routes_message(data) {
        GeneralSettingsController.allowDualRoutes = data.from
        const page = make()
        const line = makeLine({ "key": "allowDualRoutes" })
        line.settingChanged.connect(page.showDualRoutesToast)
        mouseClick(line.toggleSwitch, 10, line.toggleSwitch.height / 2)
        compare(main.toasts, [])
        GeneralSettingsController.complete()
        compare(main.toasts, [[data.text, "success", 5, true, "", data.aux]])
        // Other lines' changes show nothing here.
        page.showDualRoutesToast("smartOptimization", true)
        compare(main.toasts.length, 1)
    }

    // Pictures

    function test_pictures_data() {
        return [
            { "tag": "top_full", "ratio": 1 },
            { "tag": "top_compact", "ratio": 0.75 },
            { "tag": "restore_dialog", "ratio": 1, "dialog": true },
            { "tag": "restore_dialog_compact", "ratio": 0.75, "dialog": true },
            { "tag": "language_list", "ratio": 1, "list": true },
        ]
    }
    function test_section_lines_fill_the_card() {
        const section = createTemporaryObject(sectionComponent, stage.contentItem)
        verify(section !== null)
        waitForRendering(stage.contentItem)
        // A line fills its section's width at the height of a line, without being told.
        const lines = Array.prototype.filter.call(section.column.children, child => child.toggleSwitch !== undefined)
        compare(lines.length, 3)
        for (const line of lines) {
            compare(line.width, section.column.width)
            compare(line.height, 44)
        }
        verify(ViewHarness.saveScreenshot(stage, "section_lines") !== "")
    }
    function test_pictures(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        AppController.applicationWindowSize = data.ratio === 1 ? 0 : 1
        GeneralSettingsController.newFeatureAvailable = true
        const page = make()
        tryCompare(part(page, "heroImage"), "status", Image.Ready)
        let dialog = null
        if (data.dialog)
            dialog = openDialog(page)
        if (data.list) {
            mouseClick(page.languageComboBox)
            tryVerify(() => page.languageComboBox.popup.opened)
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
        if (dialog) {
            mouseClick(part(dialog, "leftButton"))
            tryVerify(() => part(page, "modalRestoreDefaultSettings").item === null)
        }
        if (data.list) {
            keyClick(Qt.Key_Escape)
            tryVerify(() => !page.languageComboBox.popup.visible)
        }
    }
}

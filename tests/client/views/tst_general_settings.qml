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

    // The main window's application-wide blur dialog, as the page's dialogs look it up.
    property QtObject blurComponent: QtObject {
        property bool active: false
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

    // The page as navigation opens it: the flags set before it completes.
    Component {
        id: flaggedPageComponent
        Item {
            property var flags: ({})
            property alias page: flaggedLoader.item
            anchors.fill: parent
            Loader {
                id: flaggedLoader
                anchors.fill: parent
            }
            Component.onCompleted: flaggedLoader.setSource(
                                       "qrc:/qt/qml/quorvel/content/views/GeneralSettings/GeneralSettings.qml", flags)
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

    function cleanup() {
        ViewHarness.useCatalogue(testCase, "")
    }

    function init() {
        // A layout that cannot settle leaves its lines wider than their card.
        failOnWarning(/Polish loop detected/)
        GeneralSettingsController.reset()
        FpsBoostController.reset()
        blurComponent.active = false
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
        page.flickable.contentY = 0
        waitForRendering(stage.contentItem)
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
            { "tag": "none", "beta": false, "recommended": false },
            { "tag": "beta", "beta": true, "recommended": false },
            { "tag": "both", "beta": true, "recommended": true },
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
        // It takes what the switch, the mark and the shown badges leave, each badge 16 px apart.
        const badges = (data.beta ? beta.width + 16 : 0) + (data.recommended ? recommended.width + 16 : 0)
        compare(title.width, line.width - line.toggleSwitch.width - icon.width - 8 - badges)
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
        reveal(page, icon)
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
        // A new installation starts at login only once the user asks: the changed settings have it on.
        if (data.logged.length === 0) {
            GeneralSettingsController.minimizeQuorvel = true
            SysMonController.enabled = false
        } else {
            GeneralSettingsController.startAutomatically = true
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
        // The lines whose value moved report it, as after a change by hand.
        const changed = data.logged.length > 0
        compare(journal, [
                    "GeneralSettingsController.startAutomatically=false"]
                .concat(changed ? ["track", "sendMixpanelProfileProperties"] : [],
                        ["GeneralSettingsController.minimizeQuorvel=true"], changed ? ["track"] : [], [
                    "GeneralSettingsController.realTimeOptimization=false",
                    "GeneralSettingsController.smartOptimization=true",
                    "GeneralSettingsController.allowDualRoutes=true"]
                .concat(selected("accuracyComboBox", "high"), selected("protocolComboBox", "auto"),
                        selected("ipVersionComboBox", "auto"), [
                            "GeneralSettingsController.displayNotification=false",
                            "GeneralSettingsController.serverUnavailableAlerts=true",
                            "SysMonController.enabled=false",
                            "GeneralSettingsController.hotkeyToStop=false"],
                        selected("packetsComboBox", "auto"), ["track", "showToast"])))
        compare(tracks(), (changed ? [["settings_auto_startup", { "status": "off" }],
                                      ["settings_minimize_to_tray", { "status": "on" }]] : [])
                .concat([["settings_reset_default"]]))
        compare(main.toasts, [["Settings reset!", "success", 5, true, "", "All settings have been reset to default."]])
        verify(!main.overlay)
        compare(AppController.applicationLanguage, "pt_BR")
        compare(AppController.languageWrites, [])
        compare(AppController.windowSizeWrites, [])
        compare(main.profileSends, changed ? 1 : 0)
    }

    function test_restore_skips_sections_not_built() {
        const page = make()
        mouseClick(part(openDialog(page), "rightButton"))
        tryVerify(() => part(page, "modalRestoreDefaultSettings").item === null)
        compare(GeneralSettingsController.writes.length, 8)
        compare(SysMonController.writes, [["enabled", false]])
        // The line whose value moved reports it; start at login, already off, and the lists at their
        // defaults stay silent.
        compare(tracks(), [["settings_minimize_to_tray", { "status": "on" }], ["settings_reset_default"]])
        compare(GeneralSettingsController.startAutomatically, false)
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
        compare(box.model.length, 10)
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
            { "tag": "Min.", "stored": 0, "pick": 1, "ratio": 0.75, "writes": [1], "button": "1080 x 607" },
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
        compare(box.model[data.pick].description, data.pick === 0 ? "Max. (1440 x 810)" : "Min. (1080 x 607)")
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
        const line = part(page, "allowDualRoutesLine")
        tryVerify(() => line.toggleSwitch.__initialized)
        clickSwitch(page, line.toggleSwitch)
        compare(main.toasts, [])
        GeneralSettingsController.complete()
        compare(main.toasts, [[data.text, "success", 5, true, "", data.aux]])
        // Other lines' changes show nothing here.
        page.showDualRoutesToast("smartOptimization", true)
        compare(main.toasts.length, 1)
    }

    // Sections

    // Scrolls the page so that the item is in view, for a click.
    function reveal(page, item) {
        const flickable = page.flickable
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        flickable.contentY = Math.max(0, Math.min(top - 120, flickable.contentHeight - flickable.height))
        waitForRendering(stage.contentItem)
    }
    function clickSwitch(page, toggle) {
        reveal(page, toggle)
        mouseClick(toggle, 10, toggle.height / 2)
    }

    function test_switch_lines_data() {
        const rows = switchLines()
        return rows.map(row => Object.assign({}, row, { "tag": row.tag + ", to off", "from": true }))
            .concat(rows.map(row => Object.assign({}, row, { "tag": row.tag + ", to on", "from": false })))
    }
    function switchLines() {
        const dual = on => [[on ? "[Use dual routes] enabled!" : "[Use dual routes] disabled!", "success", 5, true, "",
                             on ? "Configuration successfully enabled." : "Configuration successfully disabled."]]
        return [
            { "tag": "start at login", "key": "startAutomatically", "card": "applicationBehavior",
                "title": "Launch at login", "event": "settings_auto_startup", "profile": 1 },
            { "tag": "minimize to tray", "key": "minimizeQuorvel", "card": "applicationBehavior",
                "title": "Minimize to tray on close", "event": "settings_minimize_to_tray" },
            { "tag": "connection alert", "key": "displayNotification", "card": "notifications",
                "title": "Receive an alert when a connection starts", "event": "settings_alert_connection_start" },
            { "tag": "server alerts", "key": "serverUnavailableAlerts", "card": "notifications",
                "title": "Receive server unavailable alerts", "event": "settings_alert_server_unavailable",
                "recommended": true },
            { "tag": "real-time", "key": "realTimeOptimization", "card": "optimizationOptions",
                "title": "Real-time optimization", "event": "settings_realtime_optimization", "beta": true },
            { "tag": "smart", "key": "smartOptimization", "card": "optimizationOptions",
                "title": "Smart optimization", "event": "settings_smart_optimization", "recommended": true },
            { "tag": "dual routes", "key": "allowDualRoutes", "card": "optimizationOptions",
                "title": "Use dual routes", "event": "settings_dual_routes", "recommended": true, "toasts": dual },
        ]
    }
    function test_switch_lines(data) {
        const from = data.from
        GeneralSettingsController[data.key] = from
        const page = make()
        const line = part(page, data.key + "Line")
        verify(line.parent === part(page, data.card), "in its card")
        compare(part(line, "lineTitleText").text, data.title)
        verify(part(line, "infoAuxTextItem").helpText !== "")
        compare(part(line, "betaBadge").visible, data.beta === true)
        compare(part(line, "recommendedBadge").visible, data.recommended === true)
        const toggle = line.toggleSwitch
        verify(toggle.enabled)
        compare(toggle.checked, from)
        tryVerify(() => toggle.__initialized)
        compare(tracks(), [], "building the page reports nothing")

        clickSwitch(page, toggle)
        compare(GeneralSettingsController.count("asyncSetProperty"), 1)
        const args = GeneralSettingsController.lastArgs("asyncSetProperty")
        compare([args[0], args[1]], [data.key, !from])
        verify(args[2] === toggle)
        GeneralSettingsController.complete()
        compare(toggle.checked, !from)
        compare(tracks(), [[data.event, { "status": from ? "off" : "on" }]])
        compare(main.profileSends, data.profile ?? 0)
        compare(main.toasts, data.toasts ? data.toasts(!from) : [], "only dual routes confirms")
    }

    function test_start_at_login_refused_stays_off() {
        const page = make()
        const toggle = part(page, "startAutomaticallyLine").toggleSwitch
        tryVerify(() => toggle.__initialized)
        clickSwitch(page, toggle)
        GeneralSettingsController.refuse()
        verify(!toggle.checked)
        verify(!toggle.spinnerShown)
        compare(tracks(), [])
        compare(main.profileSends, 0)
    }

    function test_accuracy_choice_data() {
        return [
            { "tag": "the level in effect", "from": "high", "pick": 2, "writes": [], "events": [], "toasts": [] },
            { "tag": "another level", "from": "high", "pick": 1, "writes": [["accuracyInRoute", "medium"]],
                "events": [["settings_optimization_accuracy", { "level": "Medium" }]],
                "toasts": [["[Optimization accuracy level] set as [medium]", "success", 5, true, "",
                            "Configuration successfully changed."]] },
        ]
    }
    function test_accuracy_choice(data) {
        GeneralSettingsController.accuracyInRoute = data.from
        GeneralSettingsController.writes = []
        const page = make()
        const box = page.accuracyComboBox
        compare(box.objectName, "accuracyComboBox")
        compare(box.displayText, "High")
        compare([box.width, box.height], [111, 44])
        reveal(page, box)
        clickRow(box, data.pick)
        compare(GeneralSettingsController.writes, data.writes)
        compare(tracks(), data.events)
        compare(main.toasts, data.toasts)
    }

    function test_accuracy_follows_the_controller_without_writing() {
        const page = make()
        const box = page.accuracyComboBox
        GeneralSettingsController.writes = []
        GeneralSettingsController.accuracyInRoute = "low"
        compare(box.currentIndex, 0)
        compare(box.displayText, "Low")
        compare(GeneralSettingsController.writes, [["accuracyInRoute", "low"]], "only the controller's own")
        compare(tracks(), [])
        compare(main.toasts, [])
    }

    function test_restore_from_medium_accuracy_runs_its_handler_first() {
        GeneralSettingsController.accuracyInRoute = "medium"
        const page = make()
        compare(page.accuracyComboBox.displayText, "Medium")
        mouseClick(part(openDialog(page), "rightButton"))
        tryVerify(() => part(page, "modalRestoreDefaultSettings").item === null)
        compare(GeneralSettingsController.accuracyInRoute, "high")
        compare(page.accuracyComboBox.displayText, "High")
        const accuracy = tracks().filter(args => args[0] === "settings_optimization_accuracy")
        compare(accuracy, [["settings_optimization_accuracy", { "level": "High" }]])
        compare(main.toasts.map(toast => toast[0]),
                ["[Optimization accuracy level] set as [high]", "Settings reset!"])
        // The lists at their defaults already stay silent.
        verify(!tracks().some(args => args[0].startsWith("settings_route_analysis")))
    }

    function test_route_analysis_lists_data() {
        return [
            { "tag": "protocol", "box": "protocolComboBox", "setting": "upperProtocolForRoutes",
                "event": "settings_route_analysis_protocol", "key": "protocol", "pick": 4, "id": "tcp_udp",
                "label": "UDP/TCP", "other": "icmp", "otherLabel": "ICMP", "size": [180, 44] },
            { "tag": "IP version", "box": "ipVersionComboBox", "setting": "lowerProtocolForRoutes",
                "event": "settings_route_analysis_ip_version", "key": "ip_version", "pick": 1, "id": "ipv4",
                "label": "IPv4", "other": "ipv4_and_ipv6", "otherLabel": "IPv4/IPv6", "size": [180, 44] },
        ]
    }
    function test_route_analysis_lists(data) {
        const page = make()
        const box = page[data.box]
        compare(box.objectName, data.box)
        compare([box.width, box.height], data.size)
        compare(box.displayText, "Automatic")
        verify(part(box, "icon").visible, "the list's icon")
        compare(tracks(), [], "building the page writes nothing")
        compare(GeneralSettingsController.writes, [])

        // A change on the controller's side comes back once, unguarded.
        GeneralSettingsController[data.setting] = data.other
        compare(box.displayText, data.otherLabel)
        compare(GeneralSettingsController.writes, [[data.setting, data.other], [data.setting, data.other]])
        const event = {}
        event[data.key] = data.otherLabel
        compare(tracks(), [[data.event, event]])

        GeneralSettingsController.writes = []
        AppController.reset()
        reveal(page, box)
        clickRow(box, data.pick)
        compare(GeneralSettingsController.writes, [[data.setting, data.id]])
        event[data.key] = data.label
        compare(tracks(), [[data.event, event]])
        compare(main.toasts, [])
    }

    function test_lists_without_controller_show_and_write_nothing() {
        const page = make()
        GeneralSettingsController.writes = []
        for (const name of ["accuracyComboBox", "protocolComboBox", "ipVersionComboBox"]) {
            const box = page[name]
            box.controller = null
            compare(box.currentIndex, -1, name)
            compare(part(box, "closedText").text, "", name)
            reveal(page, box)
            clickRow(box, 0)
        }
        compare(GeneralSettingsController.writes, [])
        compare(tracks(), [])
        compare(main.toasts, [])
    }

    function test_language_switch_keeps_each_choice() {
        GeneralSettingsController.accuracyInRoute = "medium"
        GeneralSettingsController.upperProtocolForRoutes = "udp"
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4_and_ipv6"
        const page = make()
        GeneralSettingsController.writes = []
        const boxes = [[page.accuracyComboBox, "Medium"], [page.protocolComboBox, "UDP"],
                       [page.ipVersionComboBox, "IPv4/IPv6"]]
        // As a retranslation rebuilds them: new records, each label in the new language.
        for (const pair of boxes)
            pair[0].model = pair[0].model.map(entry => ({ "id": entry.id, "label": entry.label + " (pt)" }))
        for (const pair of boxes)
            compare(pair[0].displayText, pair[1] + " (pt)")
        compare(GeneralSettingsController.writes, [])
        compare(tracks(), [])
    }

    function test_hardware_monitoring_data() {
        return [
            { "tag": "on", "from": false, "status": "on" },
            { "tag": "off", "from": true, "status": "off" },
            { "tag": "on, monitor unavailable", "from": false, "status": "on", "unavailable": true },
        ]
    }
    function test_hardware_monitoring(data) {
        SysMonController.enabled = data.from
        SysMonController.available = !data.unavailable
        SysMonController.writes = []
        const page = make()
        const row = part(page, "hardwareMonitoringRow")
        verify(row.parent === part(page, "advancedOptions"))
        compare(row.parent.children[1], row, "the card's first line")
        compare(part(row, "hardwareMonitoringLabel").text, "Hardware data monitoring")
        compare(part(row, "hardwareMonitoringInfoIcon").helpText,
                "Show the PC performance on the home page\n(CPU, GPU, RAM).")
        const toggle = part(page, "sysMonToggleSwitch")
        compare(toggle.checked, data.from)
        clickSwitch(page, toggle)
        compare(SysMonController.writes, [["enabled", !data.from]])
        compare(toggle.checked, !data.from)
        compare(tracks(), [["settings_hardware_monitoring", { "status": data.status }]])
        // A write from elsewhere still moves it after the click.
        SysMonController.enabled = data.from
        compare(toggle.checked, data.from)
    }

    function test_restore_turns_hardware_monitoring_off_silently() {
        SysMonController.enabled = false
        GeneralSettingsController.startAutomatically = false
        GeneralSettingsController.minimizeQuorvel = true
        const page = make()
        const toggle = part(page, "sysMonToggleSwitch")
        clickSwitch(page, toggle)
        verify(toggle.checked)
        AppController.reset()
        mouseClick(part(openDialog(page), "rightButton"))
        tryVerify(() => part(page, "modalRestoreDefaultSettings").item === null)
        verify(!toggle.checked)
        compare(tracks(), [["settings_reset_default"]])
    }

    function test_narrow_rows_wrap_before_their_lists() {
        stage.width = 760
        const page = make()
        const ipRow = part(page, "ipVersionRow")
        const ipLabel = part(page, "ipVersionLabel")
        compare(ipLabel.width, Math.min(ipLabel.implicitWidth, ipRow.width - 188))
        verify(ipLabel.x + ipLabel.width <= page.ipVersionComboBox.x - 8)
        const hwRow = part(page, "hardwareMonitoringRow")
        const hwLabel = part(page, "hardwareMonitoringLabel")
        const hwIcon = part(page, "hardwareMonitoringInfoIcon")
        compare(hwIcon.x, hwLabel.x + hwLabel.width + 8)
        verify(hwIcon.x + hwIcon.width <= hwRow.width)
        for (const name of ["accuracyComboBox", "protocolComboBox", "ipVersionComboBox"])
            compare(page[name].x + page[name].width, page[name].parent.width, name + " at the row's end")
    }

    // Connection-restart shortcut

    function hotkeyField(page) {
        return part(page, "hotkeyTextField")
    }
    function methodWrites() {
        return GeneralSettingsController.writes.filter(write => write[0] === "packetRedirectionMethod")
    }
    function loaded(page, name) {
        const loader = part(page, name)
        tryVerify(() => loader.item !== null && loader.item.opened, 5000, name + " open")
        return loader.item
    }
    function gone(page, name) {
        const loader = part(page, name)
        tryVerify(() => loader.item === null, 5000, name + " gone")
    }

    function test_hotkey_text_data() {
        return [
            { "tag": "ctrl k", "value": Qt.ControlModifier | Qt.Key_K, "text": "CTRL+K" },
            { "tag": "shift alt f5", "value": Qt.AltModifier | Qt.ShiftModifier | Qt.Key_F5, "text": "SHIFT+ALT+F5" },
            { "tag": "super k", "value": Qt.MetaModifier | Qt.Key_K, "text": "SUPER+K" },
            { "tag": "f12", "value": Qt.Key_F12, "text": "F12" },
            { "tag": "f35 with every modifier", "value": Qt.MetaModifier | Qt.AltModifier | Qt.ControlModifier
                  | Qt.ShiftModifier | Qt.Key_F35, "text": "SHIFT+CTRL+ALT+SUPER+F35" },
            { "tag": "space", "value": Qt.Key_Space, "text": " " },
            { "tag": "keypad flag not shown", "value": Qt.KeypadModifier | Qt.Key_5, "text": "5" },
            { "tag": "nothing chosen", "value": 0, "text": "", "placeholder": true },
            // The keys by the names a German keyboard prints on them.
            { "tag": "german", "language": "de_DE", "value": Qt.ShiftModifier | Qt.ControlModifier | Qt.Key_Q,
                "text": "Umschalt+Strg+Q" },
        ]
    }
    function test_hotkey_text(data) {
        GeneralSettingsController.hotkeyToStopAllConnections = data.value
        if (data.language)
            verify(ViewHarness.useCatalogue(testCase, data.language))
        const page = make()
        const field = hotkeyField(page)
        compare(field.text, data.text)
        if (data.language)
            return
        compare(field.placeholderText, "Select a key")
        // A later store shows at once.
        GeneralSettingsController.hotkeyToStopAllConnections = Qt.Key_J
        compare(field.hotKey, "J")
    }

    function test_hotkey_capture_data() {
        const ctrl = Qt.ControlModifier
        return [
            { "tag": "key released with ctrl held", "keys": [["press", Qt.Key_Control, ctrl], ["press", Qt.Key_K, ctrl],
                      ["release", Qt.Key_K, ctrl], ["release", Qt.Key_Control, 0]],
                "stored": ctrl | Qt.Key_K, "text": "CTRL+K" },
            { "tag": "ctrl released first", "keys": [["press", Qt.Key_Control, ctrl], ["press", Qt.Key_K, ctrl],
                      ["release", Qt.Key_Control, 0], ["release", Qt.Key_K, 0]],
                "stored": Qt.Key_K, "text": "K" },
            { "tag": "function key with alt", "keys": [["press", Qt.Key_F10, Qt.AltModifier],
                      ["release", Qt.Key_F10, Qt.AltModifier]], "stored": Qt.AltModifier | Qt.Key_F10, "text": "ALT+F10" },
            { "tag": "modifiers alone", "keys": [["press", Qt.Key_Shift, Qt.ShiftModifier],
                      ["release", Qt.Key_Shift, 0], ["press", Qt.Key_Alt, Qt.AltModifier], ["release", Qt.Key_Alt, 0],
                      ["press", Qt.Key_Meta, Qt.MetaModifier], ["release", Qt.Key_Meta, 0]] },
            { "tag": "escape, tab and arrows", "keys": [["click", Qt.Key_Escape, 0], ["click", Qt.Key_Tab, 0],
                      ["click", Qt.Key_Left, 0], ["click", Qt.Key_Up, 0]] },
        ]
    }
    function test_hotkey_capture(data) {
        const before = Qt.ControlModifier | Qt.Key_J
        GeneralSettingsController.hotkeyToStop = true
        GeneralSettingsController.hotkeyToStopAllConnections = before
        GeneralSettingsController.writes = []
        const page = make()
        const field = hotkeyField(page)
        verify(field.enabled)
        compare(field.color, Qt.color("#EBECED"))
        reveal(page, field)
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        for (const key of data.keys) {
            if (key[0] === "press")
                keyPress(key[1], key[2])
            else if (key[0] === "release")
                keyRelease(key[1], key[2])
            else
                keyClick(key[1], key[2])
        }
        const stores = GeneralSettingsController.writes.filter(write => write[0] === "hotkeyToStopAllConnections")
        if (data.stored === undefined) {
            compare(stores, [])
            compare(GeneralSettingsController.hotkeyToStopAllConnections, before)
            return
        }
        compare(stores, [["hotkeyToStopAllConnections", data.stored]])
        compare(field.text, data.text)
        compare(field.hotKey, data.text)
        compare(tracks(), [])
    }

    function test_hotkey_switch_on_asks_first_data() {
        return [
            { "tag": "cancel", "button": "leftButton", "stays": false, "events": [] },
            // Escape answers as Cancel.
            { "tag": "escape", "button": "", "stays": false, "events": [] },
            { "tag": "apply", "button": "rightButton", "stays": true,
                "events": [["settings_shortcut_restart_connections"]] },
            { "tag": "apply under the blur dialog", "button": "rightButton", "stays": true, "blur": true,
                "events": [["settings_shortcut_restart_connections"]] },
        ]
    }
    function test_hotkey_switch_on_asks_first(data) {
        blurComponent.active = data.blur === true
        const page = make()
        const toggle = part(page, "hotkeyToggleSwitch")
        const field = hotkeyField(page)
        verify(!field.enabled)
        compare(field.color, Qt.color("#313741"))
        clickSwitch(page, toggle)
        const dialog = loaded(page, "modalApplyHotkey")
        compare(dialog.headerText, "Apply shortcut to restart all connections")
        verify(dialog.isLeftButtonFocused)
        compare(main.overlay, !data.blur, "the window dims unless the blur dialog is up")
        GeneralSettingsController.complete()
        verify(GeneralSettingsController.hotkeyToStop)

        // A press outside does not answer it.
        mouseClick(stage.contentItem, 5, 5)
        verify(part(page, "modalApplyHotkey").item === dialog && dialog.opened)

        if (data.button !== "")
            mouseClick(part(dialog, data.button))
        else
            keyClick(Qt.Key_Escape)
        gone(page, "modalApplyHotkey")
        verify(!main.overlay)
        compare(GeneralSettingsController.hotkeyToStop, data.stays)
        compare(toggle.checked, data.stays)
        compare(field.enabled, data.stays)
        compare(tracks(), data.events)
        compare(main.toasts, data.stays ? [["Shortcut applied!", "success", 5, true, "",
                                            "A shortcut has been created to restart all Quorvel connections."]] : [])
        if (data.stays)
            return
        // Each switch-on asks anew.
        clickSwitch(page, toggle)
        verify(loaded(page, "modalApplyHotkey") !== dialog)
    }

    function test_hotkey_switch_off_at_once() {
        GeneralSettingsController.hotkeyToStop = true
        GeneralSettingsController.hotkeyToStopAllConnections = Qt.Key_K
        const page = make()
        const toggle = part(page, "hotkeyToggleSwitch")
        GeneralSettingsController.writes = []
        clickSwitch(page, toggle)
        compare(GeneralSettingsController.writes, [["hotkeyToStop", false]])
        verify(part(page, "modalApplyHotkey").item === null)
        GeneralSettingsController.complete()
        const field = hotkeyField(page)
        verify(!field.enabled)
        compare(field.text, "K", "the combination stays stored")
        compare(tracks(), [])
        compare(main.toasts, [])
    }

    // Redirection method

    function test_redirection_choice_data() {
        const wfp = [["settings_routes_pktsredir", { "method": "WFP" }]]
        return [
            { "tag": "ndis without its driver", "pick": 1, "dialog": true, "shown": "Automatic", "writes": [],
                "events": [], "profile": 0 },
            { "tag": "ndis with its driver", "pick": 1, "installed": true, "shown": "TUN pair",
                "writes": [["packetRedirectionMethod", "winpkf"]], "events": [["settings_routes_ndis"]], "profile": 1 },
            { "tag": "wfp", "pick": 2, "shown": "Netfilter", "writes": [["packetRedirectionMethod", "nfsdk"]],
                "events": wfp, "profile": 1 },
            { "tag": "automatic", "from": "nfsdk", "pick": 0, "shown": "Automatic",
                "writes": [["packetRedirectionMethod", "auto"]],
                "events": [["settings_routes_pktsredir", { "method": "Automatic" }]], "profile": 1 },
            { "tag": "refused by the controller", "pick": 2, "refused": ["nfsdk"], "shown": "Automatic",
                "writes": [], "events": [], "profile": 0 },
        ]
    }
    function test_redirection_choice(data) {
        GeneralSettingsController.packetRedirectionMethod = data.from ?? "auto"
        GeneralSettingsController.methodInEffect = data.from ?? "auto"
        GeneralSettingsController.ndisInstalled = data.installed === true
        GeneralSettingsController.refusedMethods = data.refused ?? []
        GeneralSettingsController.writes = []
        const page = make()
        const box = page.packetsComboBox
        compare(box.objectName, "packetsComboBox")
        compare([box.width, box.height], [180, 44])
        verify(part(box, "icon").visible)
        compare(part(page, "redirectionRow").parent, part(page, "advancedOptions"))
        reveal(page, box)
        clickRow(box, data.pick)
        compare(box.displayText, data.shown)
        compare(methodWrites(), data.writes)
        compare(tracks(), data.events)
        compare(main.profileSends, data.profile)
        compare(part(page, "modalNdisInstall").active, data.dialog === true)
        if (data.refused) {
            // The controller announces the method in effect again; the list stays on it.
            GeneralSettingsController.packetRedirectionMethodChanged()
            compare(box.displayText, "Automatic")
        }
        // A method stored elsewhere shows, after a pick as well.
        GeneralSettingsController.refusedMethods = []
        GeneralSettingsController.packetRedirectionMethod = "winpkf"
        compare(box.displayText, "TUN pair")
        compare(tracks(), data.events, "and is not reported")
    }

    function test_restore_from_wfp_reports_automatic() {
        GeneralSettingsController.packetRedirectionMethod = "nfsdk"
        GeneralSettingsController.methodInEffect = "nfsdk"
        const page = make()
        compare(page.packetsComboBox.displayText, "Netfilter")
        mouseClick(part(openDialog(page), "rightButton"))
        gone(page, "modalRestoreDefaultSettings")
        compare(GeneralSettingsController.packetRedirectionMethod, "auto")
        compare(page.packetsComboBox.displayText, "Automatic")
        const events = tracks().filter(args => args[0] === "settings_routes_pktsredir")
        compare(events, [["settings_routes_pktsredir", { "method": "Automatic" }]])
    }

    function makeFlagged(flags) {
        const holder = createTemporaryObject(flaggedPageComponent, stage.contentItem, { "flags": flags })
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        return holder.page
    }

    function test_opening_flags_show_the_dialog_and_scroll_to_the_line() {
        stage.height = 500
        const page = makeFlagged({ "scrollToPacketsRedirection": true, "openNdisInstallModal": true })
        const dialog = loaded(page, "modalNdisInstall")
        compare(dialog.headerText, "The TUN pair is not set up")
        compare(dialog.buttonRightText, "Set up the TUN pair")
        verify(main.overlay)
        compare(page.scrollTimer.interval, 500)
        const flickable = page.flickable
        verify(flickable.contentHeight - flickable.height > 100, "the page overflows")
        tryVerify(() => !page.scrollAnimation.running
                  && Math.abs(flickable.contentY - (flickable.contentHeight - flickable.height)) < 1, 5000,
                  "at the end of the page")
        mouseClick(part(dialog, "leftButton"))
        gone(page, "modalNdisInstall")
        verify(!main.overlay)
        compare(GeneralSettingsController.count("installNdisDriver"), 0)
    }

    function test_without_flags_the_page_stays_at_its_top() {
        const page = make()
        verify(!page.scrollTimer.running)
        compare(page.flickable.contentY, 0)
        compare(part(page, "modalNdisInstall").active, false)
        compare(main.toasts, [])
    }

    function test_restart_toast_on_each_visit() {
        GeneralSettingsController.ndisRequiresReboot = true
        for (let visit = 1; visit <= 2; ++visit) {
            make()
            compare(main.toasts.length, visit)
            const toast = main.toasts[visit - 1]
            compare(toast.slice(0, 7), ["Restart required", "info", 0, false, "Restart",
                                        "After restarting, the TUN pair will be used.", Icons.glyph("exclamation")])
            compare(toast[8], true)
            toast[7]()
            compare(FpsBoostController.count("restartComputer"), visit)
        }
    }

    function test_ndis_installation_data() {
        const error = ["Something went wrong!", "error", 5, true, "",
                       "Unable to set up the TUN pair. Check “tun-pair.conf” in Quorvel’s data folder or contact support."]
        return [
            { "tag": "installed", "starts": true, "ends": true,
                "events": [["settings_routes_ndis_install"], ["settings_routes_ndis"]],
                "toasts": ["Installation successful!", "Restart required"] },
            { "tag": "installer failed", "starts": true, "ends": false, "events": [["settings_routes_ndis_install"]],
                "toasts": [error[0]] },
            { "tag": "no start", "starts": false, "stays": true, "events": [], "toasts": [error[0]] },
            { "tag": "no installer, reported at once", "starts": false, "atOnce": true, "events": [],
                "toasts": [error[0]] },
        ]
    }
    function test_ndis_installation(data) {
        GeneralSettingsController.installStarts = data.starts
        GeneralSettingsController.installEndsAtOnce = data.atOnce === true
        const page = makeFlagged({ "openNdisInstallModal": true })
        const dialog = loaded(page, "modalNdisInstall")
        mouseClick(part(dialog, "rightButton"))
        compare(GeneralSettingsController.count("installNdisDriver"), 1)
        if (data.starts) {
            GeneralSettingsController.ndisInstallInProgress = true
            compare(dialog.buttonRightText, "Setting up the TUN pair")
            verify(dialog.isRightButtonLoading)
            verify(part(page, "modalNdisInstall").item === dialog, "the dialog waits for the installer")
            GeneralSettingsController.ndisInstallInProgress = false
            GeneralSettingsController.ndisInstallFinished(data.ends)
        }
        if (data.stays) {
            verify(part(page, "modalNdisInstall").item === dialog && dialog.opened)
        } else {
            gone(page, "modalNdisInstall")
            verify(!main.overlay)
        }
        compare(tracks(), data.events)
        compare(main.toasts.map(toast => toast[0]), data.toasts)
        if (data.ends) {
            compare(main.toasts[0].slice(1, 6), ["success", 5, true, "", "You need to restart your PC to use the TUN pair."])
            main.toasts[1][7]()
            compare(FpsBoostController.count("restartComputer"), 1)
        }
    }

    // Network settings reset

    function resetSettingsTo(accuracy, protocol, method) {
        GeneralSettingsController.accuracyInRoute = accuracy
        GeneralSettingsController.upperProtocolForRoutes = protocol
        GeneralSettingsController.packetRedirectionMethod = method
        GeneralSettingsController.methodInEffect = method
    }
    function openResetDialog(page) {
        const button = part(page, "rowResetNetworkButton")
        reveal(page, button)
        mouseClick(button)
        return loaded(page, "modalResetNetworkSettings")
    }

    function test_network_reset_data() {
        return [
            { "tag": "ends within the dialog's time", "end": "success" },
            { "tag": "outlasts the dialog", "end": "success", "slow": true },
            { "tag": "cancelled while it runs", "end": "success", "cancel": true },
            { "tag": "fails", "end": "error" },
        ]
    }
    function test_network_reset(data) {
        resetSettingsTo("medium", "tcp", "nfsdk")
        const page = make()
        compare(part(page, "networkSettingsLabel").text, "Network settings")
        compare(page.resetNetworkTimer.interval, 3000)
        if (data.slow)
            page.resetNetworkTimer.interval = 100
        const dialog = openResetDialog(page)
        compare(dialog.headerText, "Reset network settings")
        verify(!dialog.isLeftButtonFocused)
        verify(main.overlay)
        mouseClick(stage.contentItem, 5, 5)
        verify(dialog.opened, "a press outside does not answer it")
        GeneralSettingsController.calls = []

        mouseClick(part(dialog, "rightButton"))
        const progress = ["Reset in progress...", "info", 5, true, "",
                          "We'll notify you once your network settings have been reset."]
        compare(main.toasts, [progress])
        compare(GeneralSettingsController.calls.filter(call => call.name === "reset").map(call => call.args[0]),
                ["accuracyInRoute", "upperProtocolForRoutes", "lowerProtocolForRoutes", "packetRedirectionMethod"])
        compare([GeneralSettingsController.accuracyInRoute, GeneralSettingsController.upperProtocolForRoutes,
                 GeneralSettingsController.packetRedirectionMethod], ["high", "auto", "auto"])
        compare(GeneralSettingsController.count("resetNetwork"), 1)
        verify(page.isResetNetworkLoading)
        verify(dialog.isRightButtonLoading)
        compare(tracks().filter(args => args[0] === "settings_win_network_reset"), [["settings_win_network_reset"]])
        const toastsAtStart = main.toasts.length

        if (data.slow) {
            gone(page, "modalResetNetworkSettings")
            verify(!main.overlay)
            verify(page.isResetNetworkLoading, "the run goes on")
            compare(main.toasts.slice(toastsAtStart), [progress])
        }
        if (data.cancel) {
            mouseClick(part(dialog, "leftButton"))
            gone(page, "modalResetNetworkSettings")
            verify(!page.isResetNetworkLoading)
            verify(!page.resetNetworkTimer.running)
            GeneralSettingsController.networkResetProgress(4)
            verify(page.isResetNetworkLoading)
        }
        const toastsBeforeEnd = main.toasts.length
        if (data.end === "success")
            GeneralSettingsController.networkResetSuccess()
        else
            GeneralSettingsController.networkResetError("command #4 failed")
        gone(page, "modalResetNetworkSettings")
        verify(!main.overlay)
        verify(!page.isResetNetworkLoading)
        verify(!page.resetNetworkTimer.running, "no second reminder")
        const ending = main.toasts.slice(toastsBeforeEnd)
        compare(ending.length, 1)
        if (data.end === "success") {
            compare(ending[0].slice(0, 7), ["Restart your PC to apply the changes", "info", 0, false, "Restart",
                                            "After restarting, the reset of your network settings will be fully applied.", ""])
            ending[0][7]()
            compare(FpsBoostController.count("restartComputer"), 1)
        } else {
            compare(ending[0], ["Something went wrong!", "error", 5, true, "",
                                "Unable to reset your network settings. Please try again or contact support."])
        }
        compare(tracks().filter(args => args[0] === "settings_win_network_reset").length, 1)
    }

    function test_dialog_during_a_run_only_cancels() {
        const page = make()
        page.isResetNetworkLoading = true
        const dialog = openResetDialog(page)
        verify(dialog.isRightButtonLoading)
        mouseClick(part(dialog, "rightButton"))
        compare(GeneralSettingsController.count("resetNetwork"), 0)
        mouseClick(part(dialog, "leftButton"))
        gone(page, "modalResetNetworkSettings")
    }

    function test_advanced_lines_in_order() {
        const page = make()
        const names = Array.prototype.filter.call(part(page, "advancedOptions").children,
                                                  child => child.objectName.endsWith("Row")
                                                  || child.toString().startsWith("SettingsSeparator"))
            .map(child => child.objectName || "separator")
        compare(names, ["hardwareMonitoringRow", "separator", "hotkeyRow", "separator", "redirectionRow", "separator",
                        "networkSettingsRow"])
        for (const name of ["hotkeyLabel", "redirectionLabel", "networkSettingsLabel"]) {
            const label = part(page, name)
            const icon = part(page, name.replace("Label", "InfoIcon"))
            compare(icon.x, label.x + label.width + 8, name)
        }
        const icon = part(page, "redirectionInfoIcon")
        verify(icon.helpText.split("\n\n").length === 4)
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
    function test_cards_pictures_data() {
        return [{ "tag": "cards_full", "ratio": 1 }, { "tag": "cards_compact", "ratio": 0.75, "list": true }]
    }
    function test_cards_pictures(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        // Some lines on, some off, and lists away from their first entries.
        GeneralSettingsController.startAutomatically = true
        GeneralSettingsController.displayNotification = true
        GeneralSettingsController.accuracyInRoute = "medium"
        GeneralSettingsController.upperProtocolForRoutes = "tcp_udp"
        SysMonController.enabled = false
        const page = make()
        for (const name of ["applicationBehavior", "advancedOptions"]) {
            reveal(page, part(page, name).parent)
            verify(ViewHarness.saveScreenshot(stage, data.tag + "_" + name) !== "")
        }
        if (data.list) {
            const box = page.ipVersionComboBox
            reveal(page, box)
            mouseClick(box)
            tryVerify(() => box.popup.opened)
            waitForRendering(stage.contentItem)
            verify(ViewHarness.saveScreenshot(stage, data.tag + "_ip_version_list") !== "")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !box.popup.visible)
        }
    }
    function test_advanced_pictures_data() {
        return [{ "tag": "advanced_full", "ratio": 1 }, { "tag": "advanced_compact", "ratio": 0.75 }]
    }
    function test_advanced_pictures(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        GeneralSettingsController.hotkeyToStop = true
        GeneralSettingsController.hotkeyToStopAllConnections = Qt.ShiftModifier | Qt.AltModifier | Qt.Key_F5
        GeneralSettingsController.packetRedirectionMethod = "nfsdk"
        GeneralSettingsController.methodInEffect = "nfsdk"
        const page = make()
        const card = part(page, "advancedOptions").parent
        reveal(page, card)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_card") !== "")

        mouseClick(part(page, "hotkeyToggleSwitch"), 10, 10)
        GeneralSettingsController.complete()
        verify(part(page, "modalApplyHotkey").item === null)
        reveal(page, card)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_card_shortcut_off") !== "")

        const box = page.packetsComboBox
        reveal(page, box)
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_method_list") !== "")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !box.popup.visible)

        mouseClick(part(page, "hotkeyToggleSwitch"), 10, 10)
        let dialog = loaded(page, "modalApplyHotkey")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_shortcut_dialog") !== "")
        mouseClick(part(dialog, "leftButton"))
        gone(page, "modalApplyHotkey")

        part(page, "modalNdisInstall").active = true
        dialog = loaded(page, "modalNdisInstall")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_ndis_dialog") !== "")
        GeneralSettingsController.ndisInstallInProgress = true
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_ndis_dialog_installing") !== "")
        mouseClick(part(dialog, "leftButton"))
        gone(page, "modalNdisInstall")

        dialog = openResetDialog(page)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_reset_dialog") !== "")
        mouseClick(part(dialog, "rightButton"))
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_reset_dialog_busy") !== "")
        mouseClick(part(dialog, "leftButton"))
        gone(page, "modalResetNetworkSettings")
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

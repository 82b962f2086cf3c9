import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The settings card as a list's delegate: its header action and dialog, the rows of its template
// with their warnings and separators, check boxes and switches, the shortcut field, the
// redirection method and the first general-settings card's language and window size.
TestCase {
    id: testCase
    name: "DefaultSettingsDelegate"
    when: windowShown

    property var main: FakeMain {
        property bool isSnackBarComponentVisible: false
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar) {
            toasts.push(Array.prototype.slice.call(arguments))
        }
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
        id: hostComponent
        DefaultSettingsHost {
            x: 36 * main.resizeAspectRatio
            y: 36 * main.resizeAspectRatio
            width: 900 * main.resizeAspectRatio
            height: stage.height - y
        }
    }

    // The traffic shaper's exceptions, each removal taking its record out of the list.
    Component {
        id: shaperComponent
        FakeObject {
            property var exceptions: []
            function removeException(record) {
                this.record("removeException", arguments)
                exceptions = exceptions.filter(entry => entry.path !== record.path)
            }
        }
    }

    // A controller that writes its properties itself: the switches act as plain ones.
    Component {
        id: plainControllerComponent
        QtObject {
            property bool startAutomatically: true
            property var downloadSpeed: 500
            property var uploadSpeed: 100
        }
    }

    readonly property var generalRows: [
        { "key": "startAutomatically", "text": "Launch at login", "auxText": "Starts with your session.",
            "isToggle": true, "checkPermission": true },
        { "key": "minimizeQuorvel", "text": "Minimize to tray", "auxText": "", "isToggle": true,
            "checkPermission": true },
        { "key": "displayNotification", "text": "Connection alerts", "auxText": "", "isToggle": true,
            "checkPermission": true },
    ]

    function init() {
        GeneralSettingsController.reset()
        AppController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        main.isSnackBarComponentVisible = false
        main.toasts = []
        stage.width = 1360
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function section(fields) {
        return Object.assign({ "name": "general", "buttonTitle": "", "buttonToken": "rows",
                                 "page": "generalSettings", "height": 420, "width": 900 }, fields)
    }
    function make(properties) {
        const host = createTemporaryObject(hostComponent, stage.contentItem, properties)
        verify(host !== null)
        tryVerify(() => host.list.count === properties.sections.length && host.card(0) !== null)
        waitForRendering(stage.contentItem)
        return host
    }
    function makeOne(fields, rows, properties) {
        return make(Object.assign({ "sections": [section(fields)], "template": { "rows": rows } },
                                  properties ?? {})).card(0)
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function rowsOf(card) {
        return ItemSearch.all(card, "columnRepeaterChildren")
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args)
    }
    function openDialog(card) {
        const button = part(card, "headerButton")
        verify(button.visible)
        mouseClick(button)
        const dialog = part(card, "dialog")
        tryVerify(() => dialog.opened)
        return dialog
    }
    function clickRow(box, index) {
        mouseClick(box)
        tryVerify(() => box.popup.opened)
        const list = box.popup.contentItem
        tryVerify(() => list.itemAtIndex(index) !== null, 3000, "row " + index)
        mouseClick(list.itemAtIndex(index))
        tryVerify(() => !box.popup.visible)
    }

    // Header and dialog

    function test_header_and_dialog_texts_data() {
        return [
            { "tag": "no title, no button", "fields": { "buttonTitle": "" }, "button": false },
            { "tag": "reset", "fields": { "buttonTitle": "Reset" }, "button": true, "header": "Reset Settings",
                "body": "Are you sure you want to reset the settings?" },
            { "tag": "clear exceptions", "fields": { "buttonTitle": "Clear", "buttonToken": "clearExceptions",
                    "page": "trafficShaper" }, "button": true, "header": "Clear Exceptions",
                "body": " Are you sure you want to clear those exceptions? " },
        ]
    }
    function test_header_and_dialog_texts(data) {
        const card = makeOne(data.fields, generalRows)
        compare(part(card, "titleText").text, "general")
        compare(part(card, "headerButton").visible, data.button)
        if (!data.button)
            return
        compare(part(card, "headerButton").text, data.fields.buttonTitle)
        const dialog = openDialog(card)
        verify(main.overlay, "the window dims while the dialog is open")
        compare(dialog.headerText, data.header)
        compare(dialog.bodyText, data.body)
        compare(part(dialog.footerRectangle, "leftButton").text, "Cancel")
        compare(part(dialog.footerRectangle, "rightButton").text, "Confirm")
        mouseClick(part(dialog.footerRectangle, "leftButton"))
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(GeneralSettingsController.calls, [], "Cancel changes nothing")
        compare(tracks(), [])
    }

    // Confirming resets one row after the other, closing the dialog right after the last reset
    // has been asked for and before the general settings' own three.
    function test_confirm_resets_each_row_data() {
        return [
            { "tag": "general settings", "page": "generalSettings",
                "extra": ["accuracyInRoute", "upperProtocolForRoutes", "lowerProtocolForRoutes"] },
            { "tag": "another page", "page": "multiInternet", "extra": [] },
        ]
    }
    function test_confirm_resets_each_row(data) {
        GeneralSettingsController.accuracyInRoute = "low"
        GeneralSettingsController.calls = []
        const card = makeOne({ "buttonTitle": "Reset", "page": data.page }, generalRows)
        const dialog = openDialog(card)
        const journal = []
        GeneralSettingsController.journal = journal
        dialog.openedChanged.connect(() => journal.push(dialog.opened ? "opened" : "closed"))
        mouseClick(part(dialog.footerRectangle, "rightButton"))
        compare(journal.filter(entry => !entry.startsWith("GeneralSettingsController.")), ["asyncSetProperty", "asyncSetProperty", "asyncSetProperty", "closed"].concat(
                    data.extra.map(() => "reset")))
        const resets = GeneralSettingsController.calls.filter(call => call.name === "asyncSetProperty")
        compare(resets.map(call => call.args[0]), generalRows.map(row => row.key))
        for (const call of resets) {
            compare(call.args[1], undefined)
            verify(call.args[2] === dialog.footerRectangle, "the footer is handed over")
        }
        compare(GeneralSettingsController.calls.filter(call => call.name === "reset").map(call => call.args[0]),
                data.extra)
        const handler = dialog.footerRectangle.asyncChangeHandler
        compare(handler.propertyVar, "displayNotification")
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
    }

    // Nothing to reset: the dialog still closes.
    function test_confirm_without_rows_closes_the_dialog() {
        const card = makeOne({ "buttonTitle": "Reset", "page": "multiInternet" }, [])
        const dialog = openDialog(card)
        mouseClick(part(dialog.footerRectangle, "rightButton"))
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(GeneralSettingsController.calls, [])
    }

    function test_confirm_clears_every_exception() {
        const shaper = createTemporaryObject(shaperComponent, testCase)
        const records = ["a", "b", "c"].map(name => ({ "name": name + ".exe", "type": "Application",
                                                       "path": "/opt/" + name + ".exe" }))
        shaper.exceptions = records
        const card = makeOne({ "buttonTitle": "Clear", "buttonToken": "clearExceptions", "page": "trafficShaper" },
                             [], { "shaper": shaper })
        const dialog = openDialog(card)
        mouseClick(part(dialog.footerRectangle, "rightButton"))
        compare(shaper.calls.map(call => call.args[0].path), records.map(record => record.path))
        compare(shaper.exceptions, [])
        tryVerify(() => !dialog.visible)
        compare(GeneralSettingsController.count("asyncSetProperty"), 0)
    }

    function test_confirm_resets_the_speed_limits_data() {
        return [
            { "tag": "controller without limits", "plain": false, "warning": true },
            { "tag": "controller with limits", "plain": true, "warning": false },
        ]
    }
    function test_confirm_resets_the_speed_limits(data) {
        const plain = data.plain ? createTemporaryObject(plainControllerComponent, testCase) : null
        const host = make({ "sections": [section({ "buttonTitle": "Reset", "buttonToken": "limits",
                                                       "page": "trafficShaper" })], "template": { "limits": [] },
                              "cardController": plain ?? GeneralSettingsController })
        const dialog = openDialog(host.card(0))
        if (data.warning)
            ignoreWarning(/The controller has no downloadSpeed or uploadSpeed to reset/)
        mouseClick(part(dialog.footerRectangle, "rightButton"))
        compare(host.textFieldSearchDownload.text, "")
        compare(host.textFieldSearchUpload.text, "")
        if (plain) {
            compare(plain.downloadSpeed, undefined)
            compare(plain.uploadSpeed, undefined)
        }
        compare(GeneralSettingsController.count("asyncSetProperty"), 0)
        tryVerify(() => !dialog.visible)
    }

    // Rows

    function test_rows_warnings_and_separators_data() {
        return [
            { "tag": "general settings", "page": "generalSettings", "separators": [true, true, false] },
            { "tag": "profile", "page": "profile", "separators": [false, false, false] },
        ]
    }
    function test_rows_warnings_and_separators(data) {
        GeneralSettingsController.startAutomatically = true
        GeneralSettingsController.minimizeQuorvel = true
        const rows = [
            { "key": "startAutomatically", "text": "No permission", "isToggle": true, "checkPermission": false },
            { "key": "minimizeQuorvel", "text": "Needs a restart", "isToggle": true, "checkPermission": true,
                "restartComputer": true },
            { "key": "displayNotification", "text": "Plain", "isToggle": true, "checkPermission": true },
        ]
        const card = makeOne({ "page": data.page }, rows)
        const shown = rowsOf(card)
        compare(shown.length, 3)
        const expected = [
            { "enabled": false, "checked": false, "warning": "Functionality unavailable", "icon": "#ec4046" },
            { "enabled": true, "checked": true, "warning": "You will have to restart your computer",
                "icon": "#555c68" },
            { "enabled": true, "checked": false, "warning": null },
        ]
        expected.forEach((row, position) => {
                             const item = shown[position]
                             const tag = rows[position].text
                             compare(item.toggleSwitchSetting.enabled, row.enabled, tag)
                             compare(item.toggleSwitchSetting.checked, row.checked, tag)
                             compare(part(item, "exclamationText").visible, row.warning !== null, tag)
                             compare(part(item, "exclamationMarkButton").visible, row.warning !== null, tag)
                             if (row.warning !== null) {
                                 compare(part(item, "exclamationText").text, row.warning)
                                 compare(part(item, "exclamationMarkButton").color, Qt.color(row.icon))
                             }
                             compare(part(item, "rowSeparator").visible, data.separators[position], tag)
                         })
        // A click on the switch without permission asks nothing.
        mouseClick(shown[0].toggleSwitchSetting, 10, 10)
        compare(GeneralSettingsController.count("asyncSetProperty"), 0)
    }

    function test_loading_hides_the_rows_and_builds_them_again() {
        const host = make({ "sections": [section({})], "template": { "rows": generalRows },
                              "isLoadingConnections": true })
        compare(rowsOf(host.card(0)).length, 0)
        host.isLoadingConnections = false
        tryVerify(() => rowsOf(host.card(0)).length === 3)
        compare(rowsOf(host.card(0)).map(row => part(row, "labelText").text), generalRows.map(row => row.text))
        host.isLoadingConnections = true
        tryVerify(() => rowsOf(host.card(0)).length === 0)
    }

    function test_language_size_and_reset_rows_by_card() {
        const host = make({ "sections": [section({}), section({ "name": "second", "height": 200 }),
                                         section({ "name": "third", "height": 200 })],
                              "template": { "rows": [] } })
        const visibility = [0, 1, 2].map(position => {
                                              const card = host.card(position)
                                              return [part(card, "languageRow").visible,
                                                      part(card, "windowSizeRow").visible,
                                                      part(card, "rowResetNetworkButton").visible]
                                          })
        compare(visibility, [[true, true, false], [false, false, true], [false, false, false]])
        // Another page's first card has neither.
        const other = makeOne({ "page": "trafficShaper" }, [])
        verify(!part(other, "languageRow").visible)
        verify(!part(other, "windowSizeRow").visible)
    }

    function test_check_box_reports_the_state_asked_for_data() {
        return [
            { "tag": "unchecked", "enable": undefined, "before": false },
            { "tag": "checked", "enable": true, "before": true },
        ]
    }
    function test_check_box_reports_the_state_asked_for(data) {
        const host = make({ "sections": [section({})], "isCheckBoxVisible": true, "isMultiInternetToggleEnabled": true,
                              "template": { "rows": [{ "key": "eth0", "text": "Ethernet", "enable": data.enable,
                                                       "checkPermission": true }] } })
        const box = part(rowsOf(host.card(0))[0], "checkBoxComponent")
        verify(box.visible)
        compare(box.checked, data.before)
        mouseClick(box)
        compare(host.toggles, [["eth0", !data.before]])
        compare(box.checked, !data.before)
    }

    function test_check_box_dims_a_multi_internet_row_while_disabled() {
        const host = make({ "sections": [section({})], "isCheckBoxVisible": true, "currentPage": "MultiInternet",
                              "template": { "rows": [{ "key": "eth0", "text": "Ethernet", "auxText": "Wired",
                                                       "checkPermission": true }] } })
        const row = rowsOf(host.card(0))[0]
        compare(part(row, "labelText").opacity, 0.4)
        compare(part(row, "auxText").opacity, 0.4)
        mouseClick(part(row, "checkBoxComponent"))
        compare(host.toggles, [])
        host.isMultiInternetToggleEnabled = true
        compare(part(row, "labelText").opacity, 1)
    }

    function test_switch_with_a_plain_controller_reports_its_event_data() {
        return [
            { "tag": "plain controller", "plain": true, "tracks": [["settings_autostart", { "enabled": false }]],
                "writes": 0 },
            { "tag": "asynchronous controller", "plain": false, "tracks": [], "writes": 1 },
        ]
    }
    function test_switch_with_a_plain_controller_reports_its_event(data) {
        GeneralSettingsController.startAutomatically = true
        const plain = data.plain ? createTemporaryObject(plainControllerComponent, testCase) : null
        const host = make({ "sections": [section({})], "cardController": plain ?? GeneralSettingsController,
                              "template": { "rows": [{ "key": "startAutomatically", "text": "Launch",
                                                       "isToggle": true, "checkPermission": true,
                                                       "mixpanelEvent": "settings_autostart" }] } })
        const toggle = rowsOf(host.card(0))[0].toggleSwitchSetting
        verify(toggle.checked)
        const changes = []
        toggle.change.connect(() => changes.push("change"))
        mouseClick(toggle, 10, 10)
        compare(tracks(), data.tracks)
        compare(GeneralSettingsController.count("asyncSetProperty"), data.writes)
        if (data.plain)
            compare(changes, ["change"])
    }

    // Shortcut

    function test_hotkey_capture_data() {
        const ctrl = Qt.ControlModifier
        const shift = Qt.ShiftModifier
        return [
            { "tag": "shift alone", "keys": [["press", Qt.Key_Shift, shift], ["release", Qt.Key_Shift, shift]] },
            { "tag": "ctrl shift a", "keys": [["press", Qt.Key_A, ctrl | shift], ["release", Qt.Key_A, ctrl | shift]],
                "stored": ctrl | shift | Qt.Key_A, "text": "SHIFT+CTRL+A" },
            { "tag": "f12", "keys": [["click", Qt.Key_F12, 0]], "stored": Qt.Key_F12, "text": "F12" },
            { "tag": "alt f4", "keys": [["press", Qt.Key_F4, Qt.AltModifier], ["release", Qt.Key_F4, Qt.AltModifier]],
                "stored": Qt.AltModifier | Qt.Key_F4, "text": "ALT+F4" },
            { "tag": "arrows", "keys": [["click", Qt.Key_Left, 0], ["click", Qt.Key_Up, 0], ["click", Qt.Key_Down, 0]] },
        ]
    }
    function test_hotkey_capture(data) {
        const before = Qt.ControlModifier | Qt.Key_J
        GeneralSettingsController.hotkeyToStopAllConnections = before
        GeneralSettingsController.writes = []
        const card = makeOne({}, [{ "key": "hotkeyToStop", "text": "Shortcut", "isToggle": true,
                                      "checkPermission": true }])
        const field = part(rowsOf(card)[0], "hotkeyTextField")
        verify(field.visible)
        compare(field.text, "CTRL+J")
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
    }

    function test_hotkey_without_view_controller_is_empty() {
        GeneralSettingsController.hotkeyToStopAllConnections = Qt.Key_K
        const card = makeOne({}, [{ "key": "hotkeyToStop", "text": "Shortcut" }], { "viewController": null })
        const field = part(rowsOf(card)[0], "hotkeyTextField")
        compare(field.hotKey, "")
        compare(field.placeholderText, "Select a key")
    }

    // Redirection method

    function test_redirection_method_data() {
        return [
            { "tag": "wfp", "stored": "auto", "pick": 2, "method": "nfsdk", "blurs": 1,
                "tracks": [["settings_routes_pktsredir", { "method": "nfsdk" }]], "shown": "Netfilter" },
            { "tag": "refused", "stored": "auto", "pick": 1, "refused": ["winpkf"], "method": "auto", "blurs": 0,
                "tracks": [], "shown": "Automatic (Recommended)" },
            { "tag": "empty method", "stored": "", "pick": 1, "method": "winpkf", "blurs": 1,
                "tracks": [["settings_routes_pktsredir", { "method": "winpkf" }]], "shown": "TUN pair",
                "before": "Automatic (Recommended)" },
        ]
    }
    function test_redirection_method(data) {
        GeneralSettingsController.methodInEffect = data.stored
        GeneralSettingsController.packetRedirectionMethod = data.stored
        GeneralSettingsController.refusedMethods = data.refused ?? []
        const card = makeOne({}, [{ "key": "packetRedirectionMethod", "text": "Redirection method",
                                      "checkPermission": true }])
        const box = part(rowsOf(card)[0], "packetsComboBox")
        verify(box.visible)
        compare(box.currentText, data.before ?? "Automatic (Recommended)")
        const reloadProxy = part(card, "reloadProxy")
        compare(reloadProxy.statusText, "Restarting Proxy")
        const shows = []
        reloadProxy.aboutToShow.connect(() => shows.push("show"))
        reloadProxy.aboutToHide.connect(() => shows.push("hide"))
        clickRow(box, data.pick)
        compare(GeneralSettingsController.packetRedirectionMethod, data.method)
        compare(shows, data.blurs === 1 ? ["show", "hide"] : [])
        compare(tracks(), data.tracks)
        compare(box.currentText, data.shown)
        tryVerify(() => !reloadProxy.visible)
        // The box goes on following the controller.
        GeneralSettingsController.methodInEffect = "nfsdk"
        GeneralSettingsController.packetRedirectionMethod = "nfsdk"
        compare(box.currentText, "Netfilter")
    }

    // Language and window size

    function test_language_choice_data() {
        return [
            { "tag": "the active one", "pick": 0, "writes": [], "toasts": [] },
            { "tag": "another", "pick": 1, "writes": ["pt_BR"], "toasts": [["Language changed", "success", 4, true]] },
            { "tag": "one without translation", "pick": 2, "unavailable": ["es_ES"], "writes": ["es_ES"],
                "toasts": [["Language not available", "error", 4, true]], "shown": 0, "keepsSnackBar": true },
        ]
    }
    function test_language_choice(data) {
        AppController.unavailableLanguages = data.unavailable ?? []
        main.isSnackBarComponentVisible = true
        const card = makeOne({}, [])
        compare(main.toasts, [], "building the card shows nothing")
        const box = part(card, "languageComboBox")
        compare(box.currentIndex, 0)
        clickRow(box, data.pick)
        compare(AppController.languageWrites, data.writes)
        compare(main.toasts, data.toasts)
        compare(main.isSnackBarComponentVisible, data.writes.length === 0 || data.keepsSnackBar === true)
        compare(box.currentIndex, data.shown ?? data.pick)
        if (data.unavailable) {
            // Back on the language in force, and following it again.
            AppController.applicationLanguage = "ru_RU"
            compare(box.currentIndex, 3)
        }
    }

    function test_window_size_choice_data() {
        return [
            { "tag": "Min.", "stored": 0, "pick": 1, "ratio": 0.75, "button": "1080x607" },
            { "tag": "Max.", "stored": 1, "pick": 0, "ratio": 1, "button": "1440x810" },
        ]
    }
    function test_window_size_choice(data) {
        AppController.applicationWindowSize = data.stored
        const card = makeOne({}, [])
        const box = part(card, "windowSizeComboBox")
        compare(box.currentIndex, data.stored)
        AppController.windowSizeWrites = []
        clickRow(box, data.pick)
        compare(main.resizeAspectRatio, data.ratio)
        // Also when the new scale resizes the box at once, before the store.
        compare(AppController.windowSizeWrites, [data.pick])
        compare(box.currentIndex, data.pick)
        compare(main.toasts, [["Window Size changed", "success", 4, true]])
        compare(part(box, "closedText").text, data.button)
    }

    // Pictures

    function test_pictures_data() {
        return [{ "tag": "default_settings_full", "ratio": 1 }, { "tag": "default_settings_compact", "ratio": 0.75 }]
    }
    function test_pictures(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 1000 * data.ratio
        AppController.applicationWindowSize = data.ratio === 1 ? 0 : 1
        GeneralSettingsController.startAutomatically = true
        GeneralSettingsController.hotkeyToStop = true
        GeneralSettingsController.hotkeyToStopAllConnections = Qt.ShiftModifier | Qt.ControlModifier | Qt.Key_Q
        const rows = [
            { "key": "startAutomatically", "text": "Launch at login", "auxText": "Quorvel starts when you log in.",
                "isToggle": true, "checkPermission": true },
            { "key": "minimizeQuorvel", "text": "Minimize to tray", "auxText": "", "isToggle": true,
                "checkPermission": false },
            { "key": "displayNotification", "text": "Optimize the network adapter",
                "auxText": "Changes the adapter's settings for games.", "isToggle": true, "checkPermission": true,
                "restartComputer": true },
            { "key": "packetRedirectionMethod", "text": "Redirection method", "checkPermission": true },
            { "key": "hotkeyToStop", "text": "Shortcut to restart all connections", "isToggle": true,
                "checkPermission": true },
        ]
        const sections = [section({ "name": "general settings", "buttonTitle": "Reset",
                                   "height": data.ratio === 1 ? 760 : 700 })]
        const host = make({ "sections": sections, "template": { "rows": rows } })
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
        let dialog = openDialog(host.card(0))
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_reset_dialog") !== "")
        mouseClick(part(dialog.footerRectangle, "leftButton"))
        tryVerify(() => !dialog.visible)

        const checks = make({ "sections": [section({ "name": "interfaces", "buttonTitle": "Clear",
                                                         "buttonToken": "clearExceptions", "page": "trafficShaper",
                                                         "height": 330 })],
                               "isCheckBoxVisible": true, "isToggleVisible": false, "currentPage": "MultiInternet",
                               "template": { "clearExceptions": [
                                       { "key": "eth0", "text": "Ethernet", "auxText": "Wired, enabled",
                                           "enable": true, "checkPermission": true },
                                       { "key": "wlan0", "text": "Wi-Fi", "auxText": "Wireless, not chosen",
                                           "checkPermission": true }] } })
        host.visible = false
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_check_boxes_disabled") !== "")
        checks.isMultiInternetToggleEnabled = true
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_check_boxes") !== "")
        dialog = openDialog(checks.card(0))
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_clear_dialog") !== "")
        mouseClick(part(dialog.footerRectangle, "leftButton"))
        tryVerify(() => !dialog.visible)
    }
}

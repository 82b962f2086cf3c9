import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The PC boost page: its tabs and new-feature mark, the tweak catalogue, the presets with their
// confirmation and restart notice, and the tweak cards.
TestCase {
    id: testCase
    name: "PerformanceBoost"
    when: windowShown

    // The main window's restart notice: the flag, and the flag at each request.
    property var main: FakeMain {
        property bool needsRestartToast: false
        property var restartRequests: []
        function recomputeRestartToast() {
            restartRequests.push(needsRestartToast)
        }
    }

    // The drawer lines up with the navigation bar, which this page has none of.
    property var navbarLoader: QtObject {
        property int height: 0
    }

    readonly property var allKeys: FpsBoostController.tweakKeys
    readonly property var presetKeys: allKeys.filter(key => key !== "quickKeys")
    readonly property var restartKeys: ["disableWinPerfCounters", "disableCoreParking", "disableNtfsLastAccess"]

    Window {
        id: stage
        width: 1360
        height: 740
        visible: true
        color: "#0B0C0F"

        // The window's cover, as the main window lays it while `overlay` is true.
        Rectangle {
            objectName: "cover"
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
                source: "qrc:/qt/qml/quorvel/content/views/PerformanceBoost/PerformanceBoost.qml"
            }
        }
    }

    function init() {
        FpsBoostController.reset()
        DnsOptimizer.reset()
        AppController.reset()
        ProfileController.reset()
        ProfileController.userId = "user-7"
        main.resizeAspectRatio = 1
        main.overlay = false
        main.needsRestartToast = false
        main.restartRequests = []
        stage.width = 1360
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make() {
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        waitForRendering(stage.contentItem)
        return holder.page
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function tab(page) {
        return part(page, "systemTweaksTab")
    }
    function card(page, key) {
        return part(page, "tweakCard_" + key)
    }
    function toggleOf(page, key) {
        return part(card(page, key), "tweakSwitch")
    }
    function preset(page) {
        const t = tab(page)
        const flags = [t.isDefaultButtonSelected, t.isHighPerformanceButtonSelected, t.isCustomButtonSelected]
        compare(flags.filter(flag => flag).length, 1, "exactly one preset: " + flags)
        return t.isDefaultButtonSelected ? "default" : t.isHighPerformanceButtonSelected ? "high" : "custom"
    }
    function writes() {
        return FpsBoostController.calls.filter(call => call.name === "asyncSetProperty").map(call => [call.args[0],
                                                                                                       call.args[1]])
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track").map(call => [call.args[0], call.args[1]])
    }
    // Brings a card into view: the page scrolls as a whole.
    function reveal(page, item) {
        const flickable = page.flickable
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        flickable.contentY = Math.max(0, Math.min(top - 40, flickable.contentHeight - flickable.height))
        waitForRendering(stage.contentItem)
    }
    function clickSwitch(page, key) {
        const control = toggleOf(page, key)
        reveal(page, control)
        mouseClick(control)
        return control
    }
    function clickPreset(page, name) {
        page.flickable.contentY = 0
        waitForRendering(stage.contentItem)
        mouseClick(part(page, name))
    }
    function dialogButton(dialog, name) {
        tryVerify(() => dialog.opened)
        return part(dialog, name)
    }

    // Catalogue

    function test_catalogue_holds_the_twelve_tweaks_in_order() {
        const page = make()
        const records = tab(page).cardsModel
        compare(records.map(record => record.key), allKeys)
        const fields = ["icon", "mainText", "auxText", "notRecommendedText", "mixpanelEvent", "key", "restartComputer",
                        "checkPermission", "visible", "isNewFeature", "unavailableReason"]
        for (const record of records) {
            compare(Object.keys(record), fields, record.key)
            verify(record.mixpanelEvent !== "", record.key)
            verify(record.mainText !== "" && record.auxText !== "" && record.notRecommendedText !== "", record.key)
            verify(Icons.has(record.icon), record.icon)
        }
        compare(records.filter(record => record.restartComputer).map(record => record.key), restartKeys)
        compare(records.filter(record => record.isNewFeature).map(record => record.key), ["enableInputLagReducer"])
        // Only the user's own programs can be lowered: the card says the system's are not.
        verify(records.find(record => record.key === "minSystemPriority").auxText
               .indexOf("System services are left alone.") >= 0)
        // Every card, one per record.
        for (const key of allKeys)
            verify(card(page, key).visible, key)
    }

    function test_availability_data() {
        return [
            { "tag": "Windows-only switch", "set": { "unavailable": ["disableCoreParking"] }, "key": "disableCoreParking" },
            { "tag": "no Game Bar", "set": { "gameBarAvailable": false }, "key": "disableGameBar" },
            { "tag": "no SuperFetch", "set": { "superFetchAvailable": false }, "key": "disableSuperFetch" },
            { "tag": "no power plans", "set": { "powerConfigAvailable": false }, "key": "enableUltimatePerfPlan" },
            { "tag": "no EEE support", "set": { "energyEffEthernetSupported": false }, "key": "disableEnergyEffEthernet" },
            { "tag": "a missing permission", "set": { "unavailable": ["quickKeys"],
                "unavailableReasons": { "quickKeys": "needs write access to /dev/uinput, which this user lacks" } },
              "key": "quickKeys", "reason": "Needs write access to /dev/uinput, which this user lacks." },
        ]
    }
    function test_availability(data) {
        for (const name in data.set)
            FpsBoostController[name] = data.set[name]
        FpsBoostController[data.key] = true
        const page = make()
        const record = tab(page).cardsModel.find(entry => entry.key === data.key)
        compare(record.checkPermission, false)
        const control = toggleOf(page, data.key)
        compare(control.enabled, false)
        compare(control.checked, false, "an unavailable tweak shows off")
        const marker = part(card(page, data.key), "settingInfo")
        verify(marker.visible)
        compare(marker.color, Qt.color("#EB8322"))
        // It says why, not only that.
        const tip = part(card(page, data.key), "settingInfoToolTip")
        compare(tip.title, "Feature unavailable")
        compare(tip.description, data.reason ?? "Not available on Linux.")
        compare(FpsBoostController.lastArgs("tweakUnavailableReason") !== undefined, true)
        // The others keep working.
        verify(toggleOf(page, "minSystemPriority").enabled)
    }

    function test_input_lag_card_hidden_when_the_reducer_is_missing() {
        FpsBoostController.inputLagReducerAvailable = false
        const page = make()
        const hidden = card(page, "enableInputLagReducer")
        verify(!hidden.visible)
        // The next card takes the first cell.
        const first = card(page, "quickKeys")
        compare(first.x, 0)
        compare(first.y, part(page, "boostButtonsRect").height + 24)
    }

    function test_the_adapter_check_rebuilds_the_cards() {
        FpsBoostController.disableEnergyEffEthernet = true
        const page = make()
        const before = card(page, "disableEnergyEffEthernet")
        verify(toggleOf(page, "disableEnergyEffEthernet").enabled)
        FpsBoostController.energyEffEthernetSupported = false
        tryVerify(() => card(page, "disableEnergyEffEthernet") !== before)
        const control = toggleOf(page, "disableEnergyEffEthernet")
        verify(!control.enabled)
        verify(!control.checked)
        // The presets no longer touch it.
        clickPreset(page, "defaultButton")
        compare(FpsBoostController.disableEnergyEffEthernet, true)
    }

    // The list is built again, asking the controller again; the cards follow whatever changed
    // (without translations installed here, nothing does).
    function test_a_language_change_rebuilds_the_list() {
        const page = make()
        const before = tab(page).cardsModel
        const asked = FpsBoostController.count("canDisableGameBar")
        AppController.applicationLanguage = "pt_BR"
        verify(tab(page).cardsModel !== before)
        compare(FpsBoostController.count("canDisableGameBar"), asked + 1)
        compare(tab(page).cardsModel.map(record => record.key), allKeys)
    }

    // Preset bar

    // The buttons keep their whole captions inside the card in every language and at both sizes:
    // the heading gives way, no wider than its own room, and shows itself whole in its tool tip
    // when cut.
    function test_preset_heading_width_data() {
        return [
            { "tag": "Russian, compact", "language": "ru_RU", "ratio": 0.75, "widest": 240 },
            { "tag": "Russian, full size", "language": "ru_RU", "ratio": 1, "widest": 400 },
            { "tag": "English, compact", "language": "en_US", "ratio": 0.75, "widest": 400 },
            { "tag": "Spanish, compact", "language": "es_ES", "ratio": 0.75, "widest": 400 },
            { "tag": "German, compact", "language": "de_DE", "ratio": 0.75, "widest": 400 },
            { "tag": "Vietnamese, compact", "language": "vi_VN", "ratio": 0.75, "widest": 400 }
        ]
    }
    function test_preset_heading_width(data) {
        verify(ViewHarness.useCatalogue(stage.contentItem, data.language))
        AppController.applicationLanguage = data.language
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        const page = make()
        page.flickable.contentY = 0
        waitForRendering(stage.contentItem)
        const heading = part(page, "presetsHeading")
        verify(heading.width <= data.widest, heading.width)
        const card = part(page, "boostButtonsRect")
        const cardRight = card.mapToItem(null, card.width, 0).x
        for (const name of ["defaultButton", "highPerformanceButton", "customButton"]) {
            const button = part(page, name)
            const right = button.mapToItem(null, button.width, 0).x
            verify(right <= cardRight - 35 + 1, name + " ends at " + right + ", the card at " + cardRight)
        }
        verify(heading.mapToItem(null, heading.width, 0).x <= part(page, "defaultButton").mapToItem(null, 0, 0).x,
               "the heading ends before the buttons")
        mouseMove(heading, 20, heading.height / 2)
        if (heading.truncated)
            tryVerify(() => part(page, "presetsHeadingToolTip").visible)
        else
            verify(!part(page, "presetsHeadingToolTip").visible)
        verify(ViewHarness.saveScreenshot(stage, "presets_" + data.language + "_r" + data.ratio) !== "")
        ViewHarness.useCatalogue(stage.contentItem, "")
    }

    function test_preset_buttons_look() {
        const page = make()
        page.flickable.contentY = 0
        const high = part(page, "highPerformanceButton")
        const selected = part(page, "defaultButton")
        const background = part(high, "pfButtonBackground")
        compare(background.color, Qt.color("#191D24"))
        mouseMove(high)
        tryCompare(background, "color", Qt.color("#242933"))
        compare(background.border.color, Qt.color("transparent"))
        mouseMove(selected)
        const selectedBackground = part(selected, "pfButtonBackground")
        tryVerify(() => selected.hovered)
        compare(selectedBackground.color, Qt.color("#191D24"))
        compare(selectedBackground.border.color, Qt.color("#22EBA3"))
        compare(high.height, 44)
        compare(high.width, part(high, "pfButtonText").width + 40)
    }

    // Preset status

    function test_preset_status_data() {
        return [
            { "tag": "all off", "on": [], "unavailable": [], "preset": "default" },
            { "tag": "all eligible on", "on": presetKeys, "unavailable": [], "preset": "high" },
            { "tag": "every switch on", "on": allKeys, "unavailable": [], "preset": "high" },
            { "tag": "only the keyboard", "on": ["quickKeys"], "unavailable": [], "preset": "default" },
            { "tag": "a mix", "on": ["maxGamesPriority", "disableCoreParking"], "unavailable": [], "preset": "custom" },
            { "tag": "unavailable one off", "on": presetKeys.filter(key => key !== "disableGameBar"),
                "unavailable": ["disableGameBar"], "preset": "high" },
            { "tag": "unavailable one on", "on": ["disableGameBar"], "unavailable": ["disableGameBar"],
                "preset": "default" },
            { "tag": "no eligible record", "on": ["quickKeys", "maxGamesPriority"], "unavailable": presetKeys,
                "preset": "default" },
        ]
    }
    function test_preset_status(data) {
        FpsBoostController.setOn(data.on)
        FpsBoostController.unavailable = data.unavailable
        const page = make()
        compare(preset(page), data.preset)
        compare(FpsBoostController.count("checkEnergyEfficientEthernet"), 1)
        compare(part(page, "defaultButton").isSelected, data.preset === "default")
        compare(part(page, "highPerformanceButton").isSelected, data.preset === "high")
        compare(part(page, "customButton").isSelected, data.preset === "custom")
        // Reading the state writes nothing.
        compare(FpsBoostController.onKeys(), allKeys.filter(key => data.on.indexOf(key) >= 0))
    }

    function test_high_performance_asks_while_network_saving_is_on() {
        const page = make()
        const dialog = part(page, "dialogNetworkConfirmation")
        clickPreset(page, "highPerformanceButton")
        tryVerify(() => dialog.opened)
        verify(main.overlay)
        mouseClick(dialogButton(dialog, "leftButton"))
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        // Escape answers as Cancel.
        clickPreset(page, "highPerformanceButton")
        tryVerify(() => dialog.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(FpsBoostController.onKeys(), [])
        compare(preset(page), "default")
        compare(main.restartRequests, [])

        clickPreset(page, "highPerformanceButton")
        mouseClick(dialogButton(dialog, "rightButton"))
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        compare(FpsBoostController.onKeys(), presetKeys)
        compare(preset(page), "high")
        compare(part(page, "highPerformanceButton").isSelected, true)
    }

    function test_high_performance_with_network_saving_off_applies_at_once() {
        FpsBoostController.setOn(["disableEnergyEffEthernet"])
        const page = make()
        compare(preset(page), "custom")
        clickPreset(page, "highPerformanceButton")
        compare(preset(page), "high")
        verify(!part(page, "dialogNetworkConfirmation").visible)
        verify(!main.overlay)
        compare(FpsBoostController.onKeys(), presetKeys)
        // No card was written through the worker: the presets write directly.
        compare(writes(), [])
    }

    function test_high_performance_twice_does_nothing() {
        FpsBoostController.setOn(presetKeys)
        const page = make()
        compare(preset(page), "high")
        FpsBoostController.maxGamesPriority = false
        clickPreset(page, "highPerformanceButton")
        verify(!part(page, "dialogNetworkConfirmation").visible)
        compare(FpsBoostController.maxGamesPriority, false)
        compare(main.restartRequests, [])
    }

    function test_default_resets_again_each_time() {
        FpsBoostController.setOn(allKeys)
        const page = make()
        clickPreset(page, "defaultButton")
        compare(preset(page), "default")
        compare(FpsBoostController.onKeys(), ["quickKeys"], "the keyboard tweak is the user's own")
        compare(FpsBoostController.count("reset"), presetKeys.length)
        FpsBoostController.calls = []
        FpsBoostController.setOn(["disableSuperFetch", "quickKeys"])
        clickPreset(page, "defaultButton")
        compare(FpsBoostController.onKeys(), ["quickKeys"])
        compare(FpsBoostController.calls.filter(call => call.name === "reset").map(call => call.args[0]),
                ["disableSuperFetch"])
        compare(main.restartRequests, [true, false])
    }

    function test_custom_only_marks() {
        FpsBoostController.setOn(presetKeys)
        const page = make()
        clickPreset(page, "customButton")
        compare(preset(page), "custom")
        clickPreset(page, "customButton")
        compare(preset(page), "custom")
        compare(FpsBoostController.onKeys(), presetKeys)
        verify(!part(page, "dialogNetworkConfirmation").visible)
    }

    function test_restart_flag_data() {
        return [
            { "tag": "high with a restart tweak off", "button": "highPerformanceButton",
                "on": presetKeys.filter(key => key !== "disableNtfsLastAccess"), "flag": true },
            { "tag": "high with restart tweaks on", "button": "highPerformanceButton",
                "on": ["disableEnergyEffEthernet"].concat(restartKeys), "flag": false },
            { "tag": "default with a restart tweak on", "button": "defaultButton", "on": ["disableCoreParking"],
                "flag": true },
            { "tag": "default clears a pending notice", "button": "defaultButton", "on": ["maxGamesPriority"],
                "pending": true, "flag": false },
            { "tag": "unavailable restart tweak", "button": "defaultButton", "on": ["disableWinPerfCounters"],
                "unavailable": ["disableWinPerfCounters"], "flag": false },
        ]
    }
    function test_restart_flag(data) {
        FpsBoostController.setOn(data.on)
        FpsBoostController.unavailable = data.unavailable || []
        main.needsRestartToast = data.pending === true
        const page = make()
        clickPreset(page, data.button)
        compare(main.needsRestartToast, data.flag)
        compare(main.restartRequests, [data.flag])
    }

    // Cards

    function test_card_switch_data() {
        return [
            { "tag": "background priority", "key": "minSystemPriority", "event": "tweaks_gameprioritization_toggle",
                "restart": false },
            { "tag": "keyboard", "key": "quickKeys", "event": "tweaks_keyboard_response", "restart": false },
            { "tag": "core parking", "key": "disableCoreParking", "event": "tweaks_coreparking_toggle",
                "restart": true },
        ]
    }
    function test_card_switch(data) {
        FpsBoostController.setOn(presetKeys)
        const page = make()
        compare(preset(page), "high")
        FpsBoostController.setOn([])
        clickSwitch(page, data.key)
        compare(writes(), [[data.key, true]])
        compare(tracks(), [[data.event, { "enabled": true }]])
        compare(preset(page), "custom", "Custom even when every tweak ends up off")
        compare(main.restartRequests, data.restart ? [true] : [])
        FpsBoostController.complete()
        tryCompare(toggleOf(page, data.key), "checked", true)
        clickSwitch(page, data.key)
        compare(writes()[1], [data.key, false])
        compare(tracks()[1], [data.event, { "enabled": false }])
        compare(main.needsRestartToast, data.restart)
    }

    function test_confirmations_data() {
        return [
            { "tag": "network saving on", "key": "disableEnergyEffEthernet", "from": false, "overlay": false,
                "header": "Attention — Before you enable High Performance", "right": "Yes, enable High Performance" },
            { "tag": "network saving off", "key": "disableEnergyEffEthernet", "from": true, "overlay": false,
                "header": "Attention — Before you enable High Performance", "right": "Yes, enable High Performance" },
            { "tag": "counters on with the overlay", "key": "disableWinPerfCounters", "from": false, "overlay": true,
                "header": "Overlay conflict", "right": "Continue anyway" },
            { "tag": "counters on without the overlay", "key": "disableWinPerfCounters", "from": false,
                "overlay": false, "header": "" },
            { "tag": "counters off with the overlay", "key": "disableWinPerfCounters", "from": true, "overlay": true,
                "header": "" },
            { "tag": "other switch with the overlay", "key": "maxGamesPriority", "from": false, "overlay": true,
                "header": "" },
        ]
    }
    function test_confirmations(data) {
        AppController.overlayEnabled = data.overlay
        FpsBoostController[data.key] = data.from
        const page = make()
        const before = preset(page)
        const control = clickSwitch(page, data.key)
        const question = part(control, "switchConfirmation")
        if (data.header === "") {
            verify(!question.visible)
            compare(writes(), [[data.key, !data.from]])
            return
        }
        tryVerify(() => question.opened)
        compare(question.headerText, data.header)
        compare(question.buttonRightText, data.right)
        verify(main.overlay)
        mouseClick(dialogButton(question, "leftButton"))
        tryVerify(() => !question.visible)
        compare(writes(), [])
        compare(tracks(), [])
        compare(preset(page), before)

        mouseClick(control)
        mouseClick(dialogButton(question, "rightButton"))
        tryVerify(() => !question.visible)
        compare(writes(), [[data.key, !data.from]])
        compare(tracks().length, 1)
        compare(preset(page), "custom")
    }

    function test_a_disabled_card_ignores_clicks_and_keys() {
        FpsBoostController.unavailable = ["disableCoreParking"]
        const page = make()
        const control = clickSwitch(page, "disableCoreParking")
        control.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(writes(), [])
        compare(tracks(), [])
        compare(preset(page), "default")
        // Its marker still explains why.
        const marker = part(card(page, "disableCoreParking"), "settingInfo")
        mouseMove(marker)
        tryVerify(() => part(card(page, "disableCoreParking"), "settingInfoToolTip").visible)
        compare(part(card(page, "disableCoreParking"), "settingInfoToolTip").title, "Feature unavailable")
    }

    function test_restart_marker_explains() {
        const page = make()
        const restartCard = card(page, "disableNtfsLastAccess")
        reveal(page, restartCard)
        const marker = part(restartCard, "settingInfo")
        compare(marker.color, Qt.color("#4083FF"))
        mouseMove(marker)
        tryVerify(() => part(restartCard, "settingInfoToolTip").visible)
        compare(part(restartCard, "settingInfoToolTip").title, "You will need to restart your computer")
        verify(!part(card(page, "maxGamesPriority"), "settingInfo").visible)
    }

    function test_input_lag_event_data() {
        return [
            { "tag": "first change of the highlight", "highlight": true, "previous": [null, "on"] },
            { "tag": "no highlight", "highlight": false, "previous": ["off", "on"] },
        ]
    }
    function test_input_lag_event(data) {
        FpsBoostController.newFeatureAvailable = data.highlight
        const page = make()
        clickSwitch(page, "enableInputLagReducer")
        FpsBoostController.complete()
        tryCompare(toggleOf(page, "enableInputLagReducer"), "checked", true)
        clickSwitch(page, "enableInputLagReducer")
        const sent = tracks()
        compare(sent.map(entry => entry[0]), ["tweaks_input_lag_toggle", "tweaks_input_lag_toggle"])
        compare(sent[0][1], { "status": "on", "previous_status": data.previous[0], "user_id": "user-7" })
        compare(sent[1][1], { "status": "off", "previous_status": data.previous[1], "user_id": "user-7" })
        compare(tab(page).inputLagCheckCount, 2)
        // The badge and, with the highlight, the new-feature picture.
        verify(part(card(page, "enableInputLagReducer"), "betaBadge").item !== null)
        compare(part(card(page, "enableInputLagReducer"), "newFeatureImage").active, data.highlight)
        verify(part(card(page, "quickKeys"), "betaBadge").item === null)
    }

    function test_not_recommended_dialog() {
        const page = make()
        const target = card(page, "disableSuperFetch")
        reveal(page, target)
        mouseClick(part(target, "warningText"))
        const dialog = part(target, "notRecommendedDialog")
        tryVerify(() => dialog.opened)
        verify(main.overlay)
        compare(dialog.subBodyText, tab(page).cardsModel[9].notRecommendedText)
        compare(dialog.hasFooter, false)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
        mouseClick(part(target, "warningText"))
        mouseClick(dialogButton(dialog, "closeButton"))
        tryVerify(() => !dialog.visible)
        verify(!main.overlay)
    }

    function test_long_texts_elide_with_a_tool_tip() {
        // The narrowest window at full scale: three columns of small cards.
        stage.width = 880
        const page = make()
        const longCard = card(page, "disableNtfsLastAccess")
        reveal(page, longCard)
        const title = part(longCard, "mainTextLabel")
        verify(title.truncated, "the title is cut: " + title.width)
        mouseMove(title, 10, title.height / 2)
        tryVerify(() => part(longCard, "mainTextToolTip").visible)
        const description = part(longCard, "auxTextLabel")
        verify(!description.truncated)
        const longDescription = part(card(page, "enableInputLagReducer"), "auxTextLabel")
        reveal(page, longDescription)
        verify(longDescription.truncated)
        compare(longDescription.lineCount, 2)
        mouseMove(longDescription, 10, 5)
        tryVerify(() => part(card(page, "enableInputLagReducer"), "auxTextToolTip").visible)
        const shortCard = card(page, "disableSuperFetch")
        reveal(page, shortCard)
        const shortTitle = part(shortCard, "mainTextLabel")
        verify(!shortTitle.truncated)
        mouseMove(shortTitle, 10, shortTitle.height / 2)
        wait(0)
        verify(!part(shortCard, "mainTextToolTip").visible)
    }

    function test_grid_columns_follow_the_scale_data() {
        return [
            { "tag": "r1", "ratio": 1, "columns": 3 },
            { "tag": "r0.75", "ratio": 0.75, "columns": 2 },
        ]
    }
    function test_grid_columns_follow_the_scale(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        const page = make()
        const grid = part(page, "tweaksGrid")
        compare(grid.columns, data.columns)
        compare(part(page, "boostButtonsRect").width, grid.width)
        const first = card(page, "enableInputLagReducer")
        const second = card(page, "quickKeys")
        fuzzyCompare(second.width, first.width, 1)
        compare(second.y, first.y)
        compare(card(page, allKeys[data.columns]).x, 0)
        compare(part(page, "tabButton0").height, 44 * data.ratio)
    }

    // Page

    function test_new_badge_on_the_first_visit_only() {
        FpsBoostController.newFeatureAvailable = true
        let page = make()
        verify(part(page, "tabButton2").contentItem !== null)
        tryVerify(() => part(page, "newFeatureText").visible)
        verify(tab(page).newFeatureAvailable)
        // Still there while the page lives, though the flag changes.
        FpsBoostController.newFeatureAvailable = false
        FpsBoostController.newFeatureAvailable = true
        verify(page.newFeatureAvailable)
        page.parent.destroy()
        tryCompare(FpsBoostController, "newFeatureAvailable", false)

        page = make()
        verify(!page.newFeatureAvailable)
        verify(ItemSearch.search(ViewHarness, page, "newFeatureText") === null)
        verify(!part(card(page, "enableInputLagReducer"), "newFeatureImage").active)
    }

    function test_tabs_start_on_system_tweaks_and_switch_on_press() {
        let page = make()
        const stack = part(page, "tabStack")
        compare(stack.currentIndex, 0)
        verify(page.scrollEnabled, "the tweaks are taller than the page")
        const ramTab = part(page, "tabButton1")
        // The press selects, even when the release lands elsewhere.
        mousePress(ramTab)
        tryCompare(stack, "currentIndex", 1)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
        mouseRelease(stage.contentItem, stage.width - 1, stage.height - 1)
        compare(stack.currentIndex, 1)
        verify(!tab(page).visible)
        tryVerify(() => !page.scrollEnabled)
        compare(page.flickable.contentY, 0)
        mouseClick(part(page, "tabButton2"))
        compare(stack.currentIndex, 2)
        compare(tracks(), [], "the page itself sends no analytics")
        page.parent.destroy()

        page = make()
        compare(part(page, "tabStack").currentIndex, 0)
    }

    // The DNS tab tests while it is selected: nothing before, a stop on another tab or on leaving.
    function test_dns_tab_tests_while_selected() {
        let page = make()
        compare(DnsOptimizer.count("startTest"), 0)
        mouseClick(part(page, "tabButton2"))
        const dns = part(page, "dnsOptimizerTab")
        compare(DnsOptimizer.count("startTest"), 1)
        verify(dns.isTestingDns)
        mouseClick(part(page, "tabButton0"))
        compare(DnsOptimizer.count("stopTest"), 1)
        verify(!dns.isTestingDns)
        verify(!DnsOptimizer.testRunning)
        mouseClick(part(page, "tabButton2"))
        compare(DnsOptimizer.count("startTest"), 2)
        page.parent.destroy()
        tryCompare(DnsOptimizer, "testRunning", false)
        compare(DnsOptimizer.count("stopTest"), 2)
    }

    function test_popup_loaders_cycle() {
        const page = make()
        const drawer = part(page, "addAppDrawer")
        drawer.active = true
        tryVerify(() => drawer.item !== null && drawer.item.opened)
        verify(main.overlay)
        drawer.item.close()
        tryCompare(drawer, "active", false)
        verify(!main.overlay)

        const modal = part(page, "modalRamCleaner")
        modal.active = true
        tryVerify(() => modal.item !== null && modal.item.opened)
        verify(main.overlay)
        keyClick(Qt.Key_Escape)
        tryCompare(modal, "active", false)
        verify(!main.overlay)
        modal.active = true
        tryVerify(() => modal.item !== null && modal.item.opened)
        modal.item.close()
        tryCompare(modal, "active", false)
    }

    // Pictures

    function test_screenshot_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            rows.push({ "tag": "r" + ratio + "_default", "ratio": ratio, "on": [], "unavailable": [] })
            rows.push({ "tag": "r" + ratio + "_high", "ratio": ratio, "on": presetKeys, "unavailable": [],
                          "newFeature": true })
            rows.push({ "tag": "r" + ratio + "_custom", "ratio": ratio, "on": ["maxGamesPriority", "quickKeys"],
                          "unavailable": ["disableGameBar", "disableSuperFetch", "disableCoreParking"] })
            // This machine: the Windows-only tweaks unavailable, one marker explaining it.
            rows.push({ "tag": "r" + ratio + "_unavailable", "ratio": ratio, "on": ["minSystemPriority"],
                          "unavailable": ["disableWinPerfCounters", "disableEnergyEffEthernet", "disableGameBar",
                                          "disableCoreParking", "disableNtfsLastAccess", "disableSuperFetch",
                                          "disableWindowsSearch"], "hover": "disableGameBar" })
            rows.push({ "tag": "r" + ratio + "_confirmation", "ratio": ratio, "on": [], "unavailable": [],
                          "confirm": true })
        }
        return rows
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1360 * data.ratio
        stage.height = 740 * data.ratio
        FpsBoostController.setOn(data.on)
        FpsBoostController.unavailable = data.unavailable
        FpsBoostController.newFeatureAvailable = data.newFeature === true
        const page = make()
        tryCompare(part(page, "heroImage"), "status", Image.Ready)
        if (data.confirm) {
            clickPreset(page, "highPerformanceButton")
            tryVerify(() => part(page, "dialogNetworkConfirmation").opened)
        } else if (data.hover) {
            const target = card(page, data.hover)
            reveal(page, target)
            const marker = part(target, "settingInfo")
            mouseMove(marker)
            tryVerify(() => part(target, "settingInfoToolTip").visible)
        } else {
            // Past the hero, to the tabs and the preset bar.
            page.flickable.contentY = 90
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
        if (data.confirm) {
            const dialog = part(page, "dialogNetworkConfirmation")
            mouseClick(dialogButton(dialog, "leftButton"))
            tryVerify(() => !dialog.visible)
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

// The multi-internet page against the fake controller: which section shows in which state, the
// header actions, the interface cards, the priority panel with its save and the confirmation that
// follows it, and the dialog that explains the blocked state.
TestCase {
    id: testCase
    name: "MultiInternet"
    when: windowShown

    property var toasts: []
    property var main: FakeMain {
        height: stage.height
        function showToast(title, severity, autohide, isSnackBar, button, aux) {
            testCase.toasts.push([title, severity, autohide, isSnackBar, button, aux])
        }
    }
    property var navbarLoader: QtObject {
        property int height: 0
    }
    property var pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"

        // The window's cover: it takes every click while a dialog is open.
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
                onWheel: wheel => wheel.accepted = true
            }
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
                source: "qrc:/qt/qml/quorvel/content/views/MultiInternet/MultiInternet.qml"
            }
        }
    }
    Component {
        id: popupComponent
        Item {
            property alias popup: loader.item
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvel/content/views/MultiInternet/InterfacesPopup.qml"
            }
        }
    }
    SignalSpy {
        id: confirmationSpy
        signalName: "requestPrimaryConfirmation"
    }

    // Interface i (from 0) of a list: every value present, selected, priority i + 1.
    function record(i, changes) {
        return Object.assign({
                                 "index": i + 3, "name": "Ethernet " + (i + 1), "device": "Adapter model " + (i + 1),
                                 "macAddress": "02:00:00:00:00:0" + i, "enabled": true,
                                 "publicIPv4": "203.0.113." + (10 + i), "publicIPv6": "2001:db8::" + (i + 1),
                                 "isp": "Provider " + (i + 1), "hasInternet": true, "metric": 10 + i,
                                 "priority": i + 1, "ipv4": "192.168.0." + (10 + i), "ipv6": "fd00::" + (i + 1)
                             }, changes || {})
    }
    function records(count) {
        return Array.from({ "length": count }, (unused, i) => record(i))
    }

    function init() {
        AppController.reset()
        MultiInternetController.reset()
        MultiInternetController.networkInterfacesModel = []
        toasts = []
        pagesLoader.navigations = []
        main.resizeAspectRatio = 1
        main.overlay = false
        confirmationSpy.clear()
        confirmationSpy.target = null
        stage.width = 1364
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        tryCompare(stage.contentItem, "width", stage.width)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }
    function cleanup() {
        ViewHarness.useCatalogue(stage.contentItem, "")
    }

    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function make() {
        const holder = createTemporaryObject(pageComponent, stage.contentItem)
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        return holder.page
    }
    // The page with Multi Internet on and the discovery over, listing the records.
    function makeListing(list) {
        MultiInternetController.enableMultiInternet = true
        const page = make()
        MultiInternetController.publish(list)
        MultiInternetController.finished()
        tryCompare(page, "isLoadingConnections", false)
        // The cards' flow is laid out before anything is clicked.
        waitForRendering(stage.contentItem)
        return page
    }
    // The visual descendants whose object name starts with the prefix, in tree order.
    function named(root, prefix) {
        const found = []
        const children = root ? root.children : []
        for (let i = 0; i < children.length; ++i) {
            if (children[i].objectName.startsWith(prefix))
                found.push(children[i])
            found.push(...named(children[i], prefix))
        }
        return found
    }
    function cards(page) {
        return named(part(page, "multiInternetContentLoader").item, "interfaceCard_")
    }
    function card(page, index) {
        return part(page, "interfaceCard_" + index)
    }
    function headerShown(page) {
        return ["turnOffButton", "buttonRefreshNetwork", "buttonAdvSettings"].map(name => part(page, name).visible)
    }
    function tracks() {
        return AppController.calls.filter(call => call.name === "track")
                .map(call => [call.args[0], JSON.stringify(call.args[1])])
    }
    function toastTitles() {
        return toasts.map(toast => toast[0])
    }
    function shot(suffix) {
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, suffix) !== "", suffix)
    }
    function compact() {
        main.resizeAspectRatio = 0.75
        stage.width = 1022
        stage.height = 560
        tryCompare(stage.contentItem, "width", stage.width)
    }

    // Page state

    function test_state_table_data() {
        return [
            { "tag": "off", "on": false, "available": true, "initial": true, "cards": false, "blocked": false,
              "header": false, "title": "Click to turn on Multi Internet", "restarts": 0 },
            { "tag": "on and discovering", "on": true, "available": true, "initial": true, "cards": false,
              "blocked": false, "header": false, "title": "Identifying connections", "restarts": 1 },
            { "tag": "on with interfaces", "on": true, "available": true, "list": 3, "finish": true,
              "initial": false, "cards": true, "blocked": false, "header": true, "restarts": 1 },
            { "tag": "on with none", "on": true, "available": true, "list": 0, "finish": true, "initial": true,
              "cards": false, "blocked": false, "header": true, "restarts": 1 },
            { "tag": "unavailable", "on": false, "available": false, "initial": false, "cards": false,
              "blocked": true, "header": false, "restarts": 0 },
            { "tag": "unavailable while discovering", "on": true, "available": false, "initial": false,
              "cards": false, "blocked": false, "header": false, "restarts": 1 },
            { "tag": "unavailable with a list", "on": true, "available": false, "list": 2, "finish": true,
              "initial": false, "cards": false, "blocked": false, "header": true, "restarts": 1 },
            { "tag": "NDIS", "on": false, "available": true, "ndis": true, "initial": true, "cards": false,
              "blocked": false, "header": false, "title": "Multi Internet is not supported with the TUN pair",
              "restarts": 0 }
        ]
    }
    function test_state_table(data) {
        AppController.nfsdkAvailable = data.available
        AppController.divertDriver = data.ndis ? "winpkf" : "nfsdk"
        MultiInternetController.enableMultiInternet = data.on
        const page = make()
        if (data.list !== undefined)
            MultiInternetController.publish(records(data.list))
        if (data.finish)
            MultiInternetController.finished()
        compare(MultiInternetController.count("restartInterfacesDiscovery"), data.restarts)
        compare(page.isLoadingConnections, data.on && !data.finish)
        compare(part(page, "initialStateContentLoader").active, data.initial)
        compare(part(page, "multiInternetContentLoader").active, data.cards)
        compare(part(page, "blockedState").visible, data.blocked)
        compare(headerShown(page), [data.header, data.header, data.header])
        verify(part(page, "helpIconText").visible)
        if (data.title !== undefined)
            compare(part(page, "initialTitle").text, data.title)
        if (data.ndis) {
            verify(!part(page, "turnOnButtonMousearea").enabled)
            verify(part(page, "ndisInfoText").visible)
            compare(part(page, "powerGlyph").color, Qt.color("#313741"))
        }
    }

    function test_blocked_state_height_follows_the_window_size_data() {
        return [{ "tag": "large", "ratio": 1, "height": 589 }, { "tag": "compact", "ratio": 0.75, "height": 410 }]
    }
    function test_blocked_state_height_follows_the_window_size(data) {
        AppController.nfsdkAvailable = false
        if (data.ratio < 1)
            compact()
        const page = make()
        const blocked = part(page, "blockedState")
        tryCompare(blocked, "height", data.height)
        compare(part(page, "blockedEmptyState").noResultText, "This feature is blocked on your system")
        shot("blocked" + (data.ratio < 1 ? "_small" : ""))
    }

    function test_power_button_turns_on_and_waits_for_the_discovery() {
        const page = make()
        const button = part(page, "turnOnButtonMousearea")
        verify(button.enabled)
        shot("initial")
        compact()
        shot("initial_small")
        mouseClick(button)
        verify(MultiInternetController.enableMultiInternet)
        verify(page.isLoadingConnections)
        compare(tracks(), [["multi_internet_used", JSON.stringify({ "status": true })]])
        tryVerify(() => part(page, "spinner").visible)
        compare(part(page, "initialTitle").text, "Identifying connections")
        MultiInternetController.publish(records(2))
        MultiInternetController.finished()
        tryCompare(cards(page), "length", 2)
        compare(toasts, [], "a discovery not started by a refresh ends without a snack bar")
    }

    // The page scrolls exactly when its body does not fit below the title.
    function test_scrolls_only_when_the_body_overflows_data() {
        return [
            { "tag": "initial, large", "on": false, "count": 0, "compact": false, "scrolls": false },
            { "tag": "initial, compact", "on": false, "count": 0, "compact": true, "scrolls": false },
            { "tag": "two cards", "on": true, "count": 2, "compact": false, "scrolls": false },
            { "tag": "six cards, compact", "on": true, "count": 6, "compact": true, "scrolls": true },
            // Two rows and the warning: short of the page, but not of the room below the title.
            { "tag": "four cards and the warning, compact", "on": true, "count": 4, "selected": 1, "compact": true,
              "height": 620, "scrolls": true }
        ]
    }
    function test_scrolls_only_when_the_body_overflows(data) {
        if (data.compact)
            compact()
        if (data.height) {
            stage.height = data.height
            tryCompare(stage.contentItem, "height", data.height)
        }
        const list = records(data.count).map((entry, i) => Object.assign(entry, {
                                                                   "enabled": data.selected === undefined
                                                                              || i < data.selected }))
        const page = data.on ? makeListing(list) : make()
        waitForRendering(stage.contentItem)
        tryCompare(page, "scrollEnabled", data.scrolls)
        const body = part(page, "contentLayout")
        const bottom = body.mapToItem(page, 0, body.height).y
        if (!data.scrolls)
            verify(bottom <= page.height, "the body ends at " + bottom + " inside " + page.height)
        else
            verify(bottom > page.height)
    }

    function test_spinner_turns_in_whole_steps() {
        MultiInternetController.enableMultiInternet = true
        const page = make()
        const image = part(page, "spinnerImage")
        verify(part(page, "spinner").visible)
        compare(image.rotation, 0)
        tryCompare(image, "rotation", 40)
        tryCompare(image, "rotation", 80)
        verify(image.rotation % 40 === 0)
    }

    function test_ndis_link_opens_the_packets_redirection_setting() {
        AppController.divertDriver = "winpkf"
        const page = make()
        const hint = part(page, "ndisInfoText")
        hint.linkActivated("elsewhere")
        compare(pagesLoader.navigations, [])
        hint.linkActivated("settings")
        compare(pagesLoader.navigations, [["views/GeneralSettings/GeneralSettings.qml", "GeneralSettings",
                                           { "scrollToPacketsRedirection": true }]])
    }

    // Header actions

    function test_turn_off_tracks_then_switches_off() {
        const page = makeListing(records(2))
        MultiInternetController.calls = []
        mouseClick(part(page, "turnOffButton"))
        compare(tracks(), [["multi_internet_used", JSON.stringify({ "status": false })]])
        verify(!MultiInternetController.enableMultiInternet)
        verify(!page.isLoadingConnections)
        verify(MultiInternetController.count("stopInterfacesDiscovery") >= 1)
        tryCompare(part(page, "initialStateContentLoader"), "active", true)
        compare(headerShown(page), [false, false, false])
        compare(toasts, [])
    }

    function test_advanced_settings_needs_two_interfaces_data() {
        return [{ "tag": "none", "count": 0, "enabled": false }, { "tag": "one", "count": 1, "enabled": false },
                { "tag": "two", "count": 2, "enabled": true }]
    }
    function test_advanced_settings_needs_two_interfaces(data) {
        const page = makeListing(records(data.count))
        const button = part(page, "buttonAdvSettings")
        verify(button.visible)
        compare(button.enabled, data.enabled)
        compare(part(page, "advSettingsGlyph").color, Qt.color(data.enabled ? "#EBECED" : "#313741"))
        mouseMove(part(page, "rectangleAdvSettings"))
        compare(part(page, "advSettingsToolTip").visible, data.enabled)
        mouseClick(part(page, "rectangleAdvSettings"))
        compare(part(page, "interfacesPopupItem").active, data.enabled)
    }

    function test_checkbox_tracks_only_with_several_interfaces_data() {
        return [{ "tag": "one", "count": 1, "tracks": [] },
                { "tag": "three", "count": 3,
                  "tracks": [["multi_internet_network", JSON.stringify({ "active_networks": 2 })]] }]
    }
    function test_checkbox_tracks_only_with_several_interfaces(data) {
        const page = makeListing(records(data.count))
        const box = part(card(page, 0), "checkboxComp")
        compare(box.enabled, data.count > 1)
        // The tracking is reached through the box, whatever the box's own state.
        if (data.count > 1)
            mouseClick(box)
        else
            box.rootContext.trackEnabledInterfacesCount()
        compare(tracks(), data.tracks)
        if (data.count > 1) {
            compare(MultiInternetController.lastArgs("enableNetworkInterface"), ["02:00:00:00:00:00", false])
            tryCompare(page, "activeInterfaces", 2)
        }
    }

    function test_refresh_snack_bar_once_on_the_next_finished() {
        const page = makeListing(records(3))
        MultiInternetController.journal = []
        mouseClick(part(page, "buttonRefreshNetworkMouseArea"))
        // The cards go first, and their stop comes before the restart.
        compare(MultiInternetController.journal, ["stopInterfacesDiscovery", "restartInterfacesDiscovery"])
        MultiInternetController.journal = null
        verify(page.isLoadingConnections)
        compare(headerShown(page), [false, false, false])
        compare(toasts, [])
        MultiInternetController.publish(records(3))
        MultiInternetController.finished()
        compare(toasts, [["Networks refreshed", "success", 5, true, "",
                          "All available networks for Multi Internet have been listed."]])
        MultiInternetController.finished()
        compare(toasts.length, 1)
    }

    function test_list_is_replaced_as_a_whole() {
        const page = makeListing(records(3))
        tryCompare(cards(page), "length", 3)
        MultiInternetController.publish([])
        compare(page.multiInternetListModel.length, 0)
        tryCompare(part(page, "multiInternetContentLoader"), "active", false)
        verify(part(page, "initialStateContentLoader").active)
    }

    // Cards

    function test_ordinals_data() {
        return [[1, "1st"], [2, "2nd"], [3, "3rd"], [4, "4th"], [11, "11th"], [12, "12th"], [13, "13th"],
                [21, "21st"], [22, "22nd"], [23, "23rd"], [111, "111th"], [0, ""], ["x", ""]].map(
                    pair => ({ "tag": String(pair[0]), "n": pair[0], "label": pair[1] }))
    }
    function test_ordinals(data) {
        compare(Scripts.getLocalizedOrdinalLabel(data.n), data.label)
    }

    function test_catalogue_ordinals_data() {
        return [{ "tag": "pt_BR", "locale": "pt_BR", "label": "2º" }, { "tag": "de_DE", "locale": "de_DE", "label": "2." },
                { "tag": "ko_KR", "locale": "ko_KR", "label": "2번째" }]
    }
    function test_catalogue_ordinals(data) {
        verify(ViewHarness.useCatalogue(stage.contentItem, data.locale))
        AppController.applicationLanguage = data.locale
        const page = makeListing(records(2))
        compare(part(card(page, 1), "textPriority").text, data.label)
    }

    function test_priority_tags_data() {
        return [
            { "tag": "one", "priorities": [1], "labels": [""], "shown": false },
            { "tag": "two", "priorities": [1, 2], "labels": ["1st", "2nd"], "shown": true },
            { "tag": "teens", "priorities": [11, 12, 13], "labels": ["11th", "12th", "13th"], "shown": true },
            { "tag": "twenties", "priorities": [21, 22, 23], "labels": ["21st", "22nd", "23rd"], "shown": true }
        ]
    }
    function test_priority_tags(data) {
        const page = makeListing(data.priorities.map((priority, i) => record(i, { "priority": priority })))
        for (let i = 0; i < data.priorities.length; ++i) {
            const tag = part(card(page, i), "priorityTag")
            compare(tag.visible, data.shown)
            if (data.shown)
                compare(part(tag, "textPriority").text, data.labels[i])
        }
    }

    function test_missing_addresses_show_their_fallback() {
        const page = makeListing([record(0, { "ipv4": "", "publicIPv4": "", "publicIPv6": "", "isp": "" }), record(1)])
        const missing = card(page, 0)
        const present = card(page, 1)
        const cases = [["ipv4Text", "Supports only IPv6", "192.168.0.11"],
                       ["publicIpText", "Supports only IPv6", "203.0.113.11"],
                       ["publicIpv6Text", "Supports only IPv4", "2001:db8::2"]]
        for (const [name, fallback, value] of cases) {
            const shown = part(missing, name)
            compare(shown.text, fallback, name)
            compare(shown.color, Qt.color("#555C68"), name)
            verify(shown.font.italic, name)
            compare(shown.font.weight, Font.Light, name)
            const other = part(present, name)
            compare(other.text, value, name)
            compare(other.color, Qt.color("#EBECED"), name)
            verify(!other.font.italic, name)
            compare(other.font.weight, Font.Normal, name)
        }
        compare(part(missing, "providerText").text, "")
    }

    function test_long_values_elide_with_a_tool_tip() {
        const longName = "A provider whose name goes on and on well past the width of any card on this page"
        const page = makeListing([record(0, { "isp": longName, "publicIPv4": "203.0.113.200" }), record(1)])
        const provider = part(card(page, 0), "providerText")
        tryVerify(() => provider.truncated)
        const area = part(card(page, 0), "providerTextMouseArea")
        compare(area.cursorShape, Qt.PointingHandCursor)
        mouseMove(provider, 5, 5)
        tryVerify(() => part(card(page, 0), "providerTextToolTip").visible)
        compare(part(card(page, 0), "providerTextToolTip").title, longName)
        const publicIp = part(card(page, 0), "publicIpText")
        verify(!publicIp.truncated)
        compare(part(card(page, 0), "publicIPMouseArea").cursorShape, Qt.ArrowCursor)
        mouseMove(publicIp, 2, 2)
        tryVerify(() => !part(card(page, 0), "providerTextToolTip").visible)
        verify(!part(card(page, 0), "publicIpTextToolTip").visible)
    }

    function test_check_boxes_and_warning_data() {
        return [
            { "tag": "one interface", "enabled": [true], "boxes": [false], "warning": true },
            { "tag": "two selected", "enabled": [true, true], "boxes": [true, true], "warning": false },
            { "tag": "three, one selected", "enabled": [true, false, false], "boxes": [false, true, true],
              "warning": true }
        ]
    }
    function test_check_boxes_and_warning(data) {
        const page = makeListing(data.enabled.map((on, i) => record(i, { "enabled": on })))
        tryCompare(cards(page), "length", data.enabled.length)
        compare(data.enabled.map((on, i) => part(card(page, i), "checkboxComp").enabled), data.boxes)
        compare(part(page, "warningOneConnection").visible, data.warning)
        const flow = part(page, "view")
        const widths = cards(page).map(item => item.width)
        compare(widths[0], data.enabled.length > 1 ? flow.width / 2 - 12 : flow.width)
    }

    function test_card_pictures() {
        makeListing(records(3))
        shot("three_cards")
        compact()
        shot("three_cards_small")
    }
    function test_one_card_with_warning_pictures() {
        makeListing([record(0, { "ipv4": "", "publicIPv4": "", "isp": "" })])
        shot("one_card")
        compact()
        shot("one_card_small")
    }

    // Priority popup

    function openPopup(page) {
        mouseClick(part(page, "rectangleAdvSettings"))
        const loader = part(page, "interfacesPopupItem")
        tryVerify(() => loader.item !== null && loader.item.opened)
        const popup = loader.item
        tryCompare(popup, "x", page.width - popup.width)
        return popup
    }
    function makePopup(list) {
        MultiInternetController.networkInterfacesModel = list
        const holder = createTemporaryObject(popupComponent, stage.contentItem)
        tryVerify(() => holder.popup !== null)
        const popup = holder.popup
        popup.open()
        tryVerify(() => popup.opened)
        return popup
    }
    function rows(popup) {
        return named(popup.contentItem, "priorityRow_")
    }
    function priorities(popup) {
        return popup.interfacesData.map(entry => entry.priority)
    }
    function saveButton(popup) {
        return part(popup.contentItem, "saveButton")
    }
    // The rows are made anew after every choice, at the list's next layout.
    function rowAt(popup, row) {
        tryVerify(() => ItemSearch.search(ViewHarness, popup.contentItem, "priorityRow_" + row) !== null, 5000,
                  "row " + row)
        return part(popup.contentItem, "priorityRow_" + row)
    }
    function choose(popup, row, value) {
        part(rowAt(popup, row), "combo").currentIndex = value - 1
    }

    function test_popup_lists_every_interface_with_save_disabled() {
        const page = makeListing(records(3))
        const popup = openPopup(page)
        verify(main.overlay)
        tryCompare(rows(popup), "length", 3)
        compare(popup.orderOptions.map(option => option.label), ["1st", "2nd", "3rd"])
        compare(part(part(popup.contentItem, "priorityRow_0"), "comboText").text, "1st")
        verify(!saveButton(popup).enabled)
        // A press on the dimmed area does not close it.
        mouseClick(stage.contentItem, 20, 300)
        verify(popup.opened)

        // Closing drops the instance, the cover and the discovery; the next opening starts afresh.
        choose(popup, 0, 2)
        MultiInternetController.calls = []
        mouseClick(part(popup.contentItem, "cancelButton"))
        const loader = part(page, "interfacesPopupItem")
        tryVerify(() => loader.item === null)
        verify(!main.overlay)
        verify(!page.isLoadingConnections)
        compare(MultiInternetController.count("stopInterfacesDiscovery"), 1)
        compare(MultiInternetController.count("setNetworkInterfacesPriorities"), 0)
        const again = openPopup(page)
        verify(again !== popup)
        compare(priorities(again), [1, 2, 3])
        verify(!saveButton(again).enabled)
    }

    function test_save_check_data() {
        return [
            { "tag": "swapped", "priorities": [2, 1, 3], "enabled": true },
            { "tag": "one unset", "priorities": [0, 1, 3], "enabled": false },
            { "tag": "duplicate", "priorities": [1, 1, 3], "enabled": false },
            { "tag": "recorded", "priorities": [1, 2, 3], "enabled": false }
        ]
    }
    function test_save_check(data) {
        const popup = makePopup(records(3))
        data.priorities.forEach((priority, i) => popup.interfacesData[i].priority = priority)
        popup.validateSaveButton()
        compare(saveButton(popup).enabled, data.enabled)
    }

    function test_choosing_a_taken_priority_frees_its_holder() {
        const page = makeListing(records(3))
        const popup = openPopup(page)
        choose(popup, 2, 1)
        compare(priorities(popup), [0, 2, 1])
        tryCompare(part(rowAt(popup, 0), "comboText"), "text", "Select")
        verify(!saveButton(popup).enabled)
        shot("popup_select")
        choose(popup, 0, 3)
        compare(priorities(popup), [3, 2, 1])
        verify(saveButton(popup).enabled)
        compare(saveButton(popup).background.color, Qt.color("#F52929"))
        shot("popup_save_enabled")
        compact()
        shot("popup_save_enabled_small")
        // Back to the recorded order: nothing to save.
        choose(popup, 0, 1)
        choose(popup, 2, 3)
        compare(priorities(popup), [1, 2, 3])
        verify(!saveButton(popup).enabled)
    }

    function test_one_interface_offers_only_the_first_place() {
        const popup = makePopup(records(1))
        compare(popup.orderOptions, [{ "label": "1st", "value": 1 }])
        choose(popup, 0, 1)
        verify(!saveButton(popup).enabled)
    }

    function test_cancel_restores_every_priority() {
        const popup = makePopup(records(3))
        choose(popup, 0, 2)
        choose(popup, 1, 1)
        verify(saveButton(popup).enabled)
        mouseClick(part(popup.contentItem, "cancelButton"))
        tryVerify(() => !popup.visible)
        compare(priorities(popup), [1, 2, 3])
        verify(!saveButton(popup).enabled)
        compare(MultiInternetController.count("setNetworkInterfacesPriorities"), 0)
    }

    function test_save_sends_the_map_and_asks_to_restart() {
        const page = makeListing(records(3))
        const popup = openPopup(page)
        confirmationSpy.target = popup
        choose(popup, 1, 1)
        choose(popup, 0, 2)
        mouseClick(part(popup.contentItem, "saveButtonMouseArea"))
        compare(MultiInternetController.lastArgs("setNetworkInterfacesPriorities"),
                [{ "02:00:00:00:00:00": 2, "02:00:00:00:00:01": 1, "02:00:00:00:00:02": 3 }])
        compare(confirmationSpy.count, 1)
        compare(toastTitles(), ["Network priority set!"])
        const confirmation = part(page, "modalPrimaryConfirmationLoader")
        tryVerify(() => confirmation.item !== null && confirmation.item.opened)
        tryVerify(() => part(page, "interfacesPopupItem").item === null)
        // The cover stays on from the panel into the confirmation.
        verify(main.overlay)
        verify(!page.isLoadingConnections)
        shot("confirmation")
        mouseClick(part(confirmation.item, "rightButton"))
        compare(MultiInternetController.count("renewIpAddresses"), 1)
        compare(toastTitles(), ["Network priority set!", "Network priority set!"])
        tryVerify(() => confirmation.item === null)
        verify(!main.overlay)
    }

    function test_later_does_not_renew_data() {
        // Escape answers as "I'll do it later".
        return [{ "tag": "later" }, { "tag": "escape" }]
    }
    function test_later_does_not_renew(data) {
        const page = makeListing(records(2))
        const popup = openPopup(page)
        MultiInternetController.ipAddressRenewNeededChanged(true)
        const confirmation = part(page, "modalPrimaryConfirmationLoader")
        tryVerify(() => confirmation.item !== null && confirmation.item.opened)
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(part(confirmation.item, "leftButton"))
        tryVerify(() => confirmation.item === null)
        compare(MultiInternetController.count("renewIpAddresses"), 0)
        compare(toasts, [["Network priority set!", "success", 5, true, "",
                          "Your connections have been prioritized as selected. Multi Internet is active."]])
        verify(!main.overlay)
    }

    function test_renewal_signal_closes_only_when_needed() {
        const popup = makePopup(records(2))
        confirmationSpy.target = popup
        MultiInternetController.ipAddressRenewNeededChanged(false)
        verify(popup.opened)
        compare(confirmationSpy.count, 0)
        MultiInternetController.ipAddressRenewNeededChanged(true)
        tryVerify(() => !popup.visible)
        compare(confirmationSpy.count, 1)
    }

    function test_refused_save_keeps_the_choices_data() {
        const advice = "the capture helper /usr/libexec/quorvel/quorvel-capture-helper may not be started by "
                     + "this user: you are not a member of the group \"quorvel\""
        const markup = "no interface \"<b>x</b>\" & more"
        return [{ "tag": "refused", "accepted": false, "list": records(2), "why": "" },
                { "tag": "address missing", "accepted": false, "list": [record(0, { "macAddress": "" }), record(1)],
                  "why": "" },
                { "tag": "refused by the system", "accepted": false, "list": records(2), "why": advice,
                  "shown": advice.replace(/"/g, "&quot;") },
                { "tag": "a reason with markup", "accepted": false, "list": records(2), "why": markup,
                  "shown": "no interface &quot;&lt;b&gt;x&lt;/b&gt;&quot; &amp; more" }]
    }
    function test_refused_save_keeps_the_choices(data) {
        MultiInternetController.prioritiesAccepted = data.accepted
        MultiInternetController.priorityError = data.why
        const popup = makePopup(data.list)
        choose(popup, 1, 1)
        choose(popup, 0, 2)
        mouseClick(part(popup.contentItem, "saveButtonMouseArea"))
        const sent = MultiInternetController.lastArgs("setNetworkInterfacesPriorities")[0]
        compare(Object.keys(sent).length, data.list.filter(entry => entry.macAddress !== "").length)
        compare(toasts, [["Failed to set network priority!", "error", 5, true, "",
                          data.shown || "Please check your configuration and try again."]])
        verify(popup.opened)
        compare(priorities(popup), [2, 1])
    }

    // Error dialog

    function openErrorModal() {
        AppController.nfsdkAvailable = false
        const page = make()
        part(page, "blockedEmptyState").linkActivatedAction()
        const loader = part(page, "modalMultiInternet")
        tryVerify(() => loader.item !== null && loader.item.opened)
        return { "page": page, "loader": loader, "modal": loader.item }
    }

    function test_error_modal_opens_with_the_cover_and_closes_once_data() {
        return [{ "tag": "escape" }, { "tag": "glyph" }]
    }
    function test_error_modal_opens_with_the_cover_and_closes_once(data) {
        const opened = openErrorModal()
        const modal = opened.modal
        verify(main.overlay)
        compare(modal.width, 581)
        compare(part(modal.background, "contentLayout").width, 533)
        // Again while open: nothing more.
        part(opened.page, "blockedEmptyState").linkActivatedAction()
        verify(opened.loader.item === modal)
        // A click beside it lands on the cover.
        mouseClick(stage.contentItem, 10, 10)
        verify(modal.opened)
        const closedSpy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"closed\" }", testCase)
        closedSpy.target = modal
        if (data.tag === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(part(modal.background, "closeGlyphArea"))
        tryCompare(closedSpy, "count", 1)
        verify(!main.overlay)
        tryVerify(() => opened.loader.item === null)
        compare(closedSpy.count, 1)
    }

    function test_error_modal_link_and_wrapping() {
        const opened = openErrorModal()
        const modal = opened.modal
        shot("error_modal")
        const link = part(modal.background, "supportLink")
        compare(link.color, Qt.color("#FFFFFF"))
        mouseMove(link, 3, 3)
        tryCompare(link, "color", Qt.color("#EC4046"))
        const lead = part(modal.background, "leadText")
        const height = modal.height
        lead.text = "A much longer explanation that cannot fit on one line of the dialog, so that it has to wrap onto more lines"
        tryVerify(() => lead.lineCount > 1)
        compare(lead.width, 533)
        tryVerify(() => modal.height > height)
        compare(modal.width, 581)
        mouseClick(link)
        compare(pagesLoader.navigations, [["../content/views/Help/Help.qml", "Help", undefined]])
        verify(!main.overlay)
    }

    function test_error_modal_small_picture() {
        compact()
        openErrorModal()
        shot("error_modal_small")
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The game request form on a host that makes and destroys it as the library page does: its two
// kinds, the field checks, the regional block, the running processes that identify the game, and
// the end of a request by its answer or by the time-out.
TestCase {
    id: testCase
    name: "RequestGamePopup"
    when: windowShown

    property var main: FakeMain {
        height: stage.height
    }
    property var navbarLoader: QtObject {
        property real height: 56
    }

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"

        Text {
            anchors.centerIn: parent
            text: "the games library"
            color: "#878D97"
            font.pixelSize: 24
        }

        // The library page below the navigation bar, and its place for the form.
        Item {
            y: navbarLoader.height
            width: stage.width
            height: stage.height - navbarLoader.height

        Loader {
            id: host
            anchors.fill: parent
            active: false
            visible: active

            sourceComponent: RequestGamePopup {
                onOpened: GameRequestController.startMonitor()
                onClosed: {
                    host.active = false
                    main.overlay = false
                    GameRequestController.stopMonitor()
                }
                Component.onCompleted: {
                    main.overlay = true
                    open()
                }
            }
        }
        }
    }

    readonly property string validSite: "https://www.example.com"

    function init() {
        GameRequestController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        resize(1364, 740)
        host.active = false
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, 1, stage.height - 1)
    }

    // The window's size is the platform's to grant: the form is made once it has been.
    function resize(width, height) {
        stage.width = width
        stage.height = height
        tryVerify(() => stage.contentItem.width === width && stage.contentItem.height === height)
    }
    function make() {
        host.active = true
        tryVerify(() => host.item !== null && host.item.opened)
        const popup = host.item
        tryCompare(popup, "x", host.width - 609)
        return popup
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function row(popup, index) {
        const list = part(popup, "processListView")
        // Made whole: a list refilled by the search makes its rows anew.
        tryVerify(() => list.itemAtIndex(index) !== null && list.itemAtIndex(index).index === index
                  && ItemSearch.search(ViewHarness, list.itemAtIndex(index), "processFile") !== null, 5000,
                  "row " + index)
        // Laid out, so that a click lands inside the boxes that clip the rows.
        for (const name of ["bodyColumn", "pickProcessContent", "innerBox"])
            waitForItemPolished(part(popup, name))
        // Scrolled into view: the body clips what lies below its edge.
        const flick = part(popup, "bodyFlick")
        const item = list.itemAtIndex(index)
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        if (top < flick.contentY || top + item.height > flick.contentY + flick.height)
            flick.contentY = Math.max(0, Math.min(top - flick.height / 2, flick.contentHeight - flick.height))
        return item
    }
    function rowChecked(popup, index) {
        return part(row(popup, index), "checkbox").checked
    }
    function callNames() {
        return GameRequestController.calls.map(call => call.name)
    }
    function fill(popup, fields) {
        for (const name in fields)
            part(popup, name).text = fields[name]
    }
    // Filled and checked as a user's pause would have them.
    function fillValid(popup, fields) {
        fill(popup, fields)
        verify(popup.isValidRequestNow())
    }
    // The fields' labels and the colours glide: a picture waits until they are in place.
    function settle(popup) {
        mouseMove(stage.contentItem, 1, stage.height - 1)
        for (const name of ["tfOfficialName", "tfPrivateServerName", "tfWebsite", "tfAdditionalInfo"]) {
            const field = part(popup, name)
            const label = part(field, "floatingLabel")
            tryVerify(() => label.font.pixelSize === (field.labelRaised ? 10 : 14), 5000, name)
        }
        const button = part(popup, "requestButton")
        const face = part(popup, "requestButtonFace")
        tryVerify(() => Qt.colorEqual(face.color, popup.isRequestLoading ? "#242933" : button.enabled ? "#F52929"
                                                                                                     : "#191D24"))
        waitForRendering(stage.contentItem)
    }
    function clickRequest(popup) {
        const button = part(popup, "requestButton")
        mouseClick(button)
    }
    function expectClosed() {
        tryVerify(() => !host.active, 10000, "the form closes")
        verify(!main.overlay)
    }

    function test_fresh_popup() {
        GameRequestController.filter = "left over"
        GameRequestController.calls = []
        const popup = make()
        compare(popup.width, 609)
        compare(popup.height, stage.height)
        // Over the navigation bar, up to the window's top.
        compare(popup.y, 0)
        compare(popup.contentItem.mapToItem(stage.contentItem, 0, 0).y, popup.topPadding)
        compare(popup.closePolicy, Popup.CloseOnEscape)
        verify(popup.modal)
        verify(main.overlay)
        // The form's own opening first, then the page's second start, which the controller ignores.
        compare(callNames(), ["filter", "startMonitor", "startMonitor"])
        compare(GameRequestController.filter, "")

        verify(!popup.isPrivateServer)
        compare(popup.identifyOption, 0)
        compare(part(popup, "sectionTitle").text, "Help us identify the game/app")
        verify(part(popup, "option0").visible && part(popup, "option0").selected)
        verify(part(popup, "option1").visible && !part(popup, "option1").selected)
        verify(!part(popup, "processBox").visible)
        verify(!part(popup, "hintText").visible)
        for (const name of ["tfOfficialName", "tfWebsite", "tfPrivateServerName", "tfAdditionalInfo", "tfSearch"])
            compare(part(popup, name).text, "", name)
        verify(!part(popup, "tfPrivateServerName").visible)
        verify(!part(popup, "tfAdditionalInfo").visible)
        verify(!part(popup, "regionBlockCheckbox").checked)
        compare(part(popup, "tfWebsite").labelText, "Official website *")
        verify(!part(popup, "requestButton").enabled)
        verify(part(popup, "cancelButton").enabled)

        // It stays on the right edge when the window changes size.
        resize(1023, 555)
        tryCompare(popup, "x", host.width - 609)
        compare(popup.height, 555)

        // A click beside it does not close it; Cancel does, and so does Escape.
        mouseClick(stage.contentItem, 40, stage.height / 2)
        verify(host.active && popup.opened)
        mouseClick(part(popup, "cancelButton"))
        expectClosed()
        compare(callNames().slice(3), ["stopMonitor", "clear", "stopMonitor", "stopMonitor"])
        make()
        keyClick(Qt.Key_Escape)
        expectClosed()
    }

    function test_kind_switching() {
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe")
        GameRequestController.addProcess("", "helper.exe")
        const popup = make()
        const name = part(popup, "tfOfficialName")
        const website = part(popup, "tfWebsite")
        compare(website.y, name.y)

        mouseClick(part(popup, "privateButton"))
        verify(popup.isPrivateServer)
        compare(popup.identifyOption, 1)
        compare(part(popup, "sectionTitle").text, "Pick a running process")
        verify(part(popup, "hintText").visible)
        verify(!part(popup, "option0").visible && !part(popup, "option1").visible)
        verify(part(popup, "processBox").visible)
        verify(part(popup, "tfPrivateServerName").visible)
        compare(website.labelText, "Private server website *")
        // The web site takes a row of its own across both columns.
        tryVerify(() => website.y > name.y + name.height)
        compare(website.x, name.x)
        compare(website.width, part(popup, "tfPrivateServerName").x + part(popup, "tfPrivateServerName").width - name.x)
        // The process without a product name shows an empty name and its file name.
        compare(part(row(popup, 1), "processName").text, "")
        compare(part(row(popup, 1), "processFile").text, "(helper.exe)")
        mouseClick(part(row(popup, 0), "processName"))
        compare(GameRequestController.numSelected, 1)

        // Clicking the current tab changes nothing; "Official" keeps the way of identifying.
        mouseClick(part(popup, "privateButton"))
        verify(popup.isPrivateServer)
        mouseClick(part(popup, "officialButton"))
        verify(!popup.isPrivateServer)
        compare(popup.identifyOption, 1)
        verify(part(popup, "option1").selected)
        verify(part(popup, "processBox").visible)
        verify(rowChecked(popup, 0))
        tryVerify(() => website.y === name.y)

        // The first option hides the box and keeps the ticks.
        mouseClick(part(popup, "option0"))
        compare(popup.identifyOption, 0)
        verify(!part(popup, "processBox").visible)
        compare(GameRequestController.numSelected, 1)
        compare(part(popup, "sectionTitle").text, "Help us identify the game/app")
    }

    // Hovering an option leaves its ring as it is; holding a press on it lightens the ring. The
    // help icon explains the regional block.
    function test_hover_and_press() {
        const popup = make()
        const option = part(popup, "option1")
        const ring = part(option, "ring")
        mouseMove(option)
        compare(ring.border.color, Qt.color("#9AA3AF"))
        mousePress(option)
        tryCompare(ring.border, "color", Qt.color("#C7CED8"))
        mouseRelease(option)
        compare(popup.identifyOption, 1)
        tryCompare(ring, "color", Qt.color("#38F3B3"))
        compare(ring.border.width, 0)

        const tip = part(popup, "regionBlockToolTip")
        verify(!tip.visible)
        mouseMove(part(popup, "helpIcon"))
        tryVerify(() => tip.visible)
        compare(tip.title, " Can’t access the game because of your location? That’s a regional block.<br>"
                + "Check this if access is restricted by region.<br>You can add more info below (e.g. Japan only)")
    }

    // The checks of the name and the web site; blanks around the address are ignored by the check.
    function test_validity_data() {
        return [
            { "tag": "blank name", "name": "   ", "site": validSite, "nameValid": false, "siteValid": true },
            { "tag": "capitals", "name": "Game", "site": "HTTPS://WWW.EXAMPLE.COM", "nameValid": true, "siteValid": true },
            { "tag": "http", "name": "Game", "site": "http://example.org", "siteValid": true },
            { "tag": "blanks around", "name": " Game ", "site": "  https://example.com/ ", "siteValid": true },
            { "tag": "no scheme", "name": "Game", "site": "www.example.com", "siteValid": false },
            { "tag": "one-character label", "name": "Game", "site": "https://x.example.com", "siteValid": false },
            { "tag": "one-letter end", "name": "Game", "site": "https://example.c", "siteValid": false },
            { "tag": "port", "name": "Game", "site": "https://example.com:8080", "siteValid": false },
            { "tag": "query right after the host", "name": "Game", "site": "https://example.com?id=1", "siteValid": false },
            { "tag": "query after a slash", "name": "Game", "site": "https://example.com/?id=1", "siteValid": true },
            { "tag": "path", "name": "Game", "site": "https://play.example.com/en/game_1", "siteValid": true },
            { "tag": "space in the path", "name": "Game", "site": "https://example.com/my game", "siteValid": false },
            { "tag": "empty site", "name": "Game", "site": "", "siteValid": false },
        ]
    }
    function test_validity(data) {
        const popup = make()
        fill(popup, { "tfOfficialName": data.name, "tfWebsite": data.site })
        const valid = (data.nameValid !== false) && data.siteValid
        compare(popup.isValidRequestNow(), valid)
        compare(popup.nameValid, data.nameValid !== false)
        compare(popup.websiteValid, data.siteValid)
        compare(part(popup, "tfWebsite").error, !data.siteValid)
        compare(part(popup, "requestButton").enabled, valid)
        if (data.nameValid === false)
            compare(part(part(popup, "tfOfficialName"), "errorText").text, "Please enter a valid official name")
        if (!data.siteValid)
            compare(part(part(popup, "tfWebsite"), "errorText").text,
                    "Please enter the complete URL, including http:// or https://")
        if (valid) {
            clickRequest(popup)
            // As typed: the checks trim, the request does not.
            compare(GameRequestController.lastArgs("requestOfficialGame"), [data.name, data.site, ""])
        }
    }

    // A field changed just before the click is judged at once, not after its pause.
    function test_request_validates_at_once() {
        const popup = make()
        fillValid(popup, { "tfOfficialName": "Game", "tfWebsite": validSite })
        verify(part(popup, "requestButton").enabled)
        part(popup, "tfWebsite").text = "example.com"
        clickRequest(popup)
        compare(GameRequestController.count("requestOfficialGame"), 0)
        verify(!popup.isRequestLoading)
        verify(!popup.websiteValid)
        verify(part(popup, "tfWebsite").error)
        verify(!part(popup, "requestButton").enabled)
    }

    function test_regional_block_data() {
        return [
            { "tag": "unticked", "ticks": 0, "note": "", "sent": "" },
            { "tag": "ticked without a note", "ticks": 1, "note": "", "sent": "true" },
            { "tag": "ticked with a note", "ticks": 1, "note": "Japan only", "sent": "Japan only" },
            { "tag": "note, then unticked", "ticks": 2, "note": "Japan only", "sent": "" },
            { "tag": "by its label", "ticks": 1, "label": true, "note": "EU", "sent": "EU" },
        ]
    }
    function test_regional_block(data) {
        const popup = make()
        const box = part(popup, "regionBlockCheckbox")
        const note = part(popup, "tfAdditionalInfo")
        let reported = []
        box.clickedImpl.connect(value => reported.push(value))
        fillValid(popup, { "tfOfficialName": "Game", "tfWebsite": validSite })
        for (let tick = 0; tick < data.ticks; ++tick) {
            if (tick === 0 && data.label)
                mouseClick(part(popup, "regionBlockLabel"))
            else
                mouseClick(box)
            compare(box.checked, tick === 0)
            compare(note.visible, box.checked)
            if (tick === 0)
                note.text = data.note
        }
        compare(reported, data.ticks === 0 ? [] : data.ticks === 1 ? [true] : [true, false])
        if (data.ticks === 2)
            compare(note.text, "")
        clickRequest(popup)
        compare(GameRequestController.lastArgs("requestOfficialGame"), ["Game", validSite, data.sent])
    }

    function test_private_server_request() {
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe")
        const popup = make()
        mouseClick(part(popup, "privateButton"))
        fill(popup, { "tfOfficialName": "Nimbus", "tfWebsite": " https://nimbus-fan.net/join" })
        // The server name is needed too.
        verify(!popup.isValidRequestNow())
        verify(part(part(popup, "tfPrivateServerName"), "errorText").visible)
        fill(popup, { "tfPrivateServerName": "Fan server" })
        verify(popup.isValidRequestNow())
        // Valid fields but no process ticked.
        verify(!popup.processOk)
        verify(!part(popup, "requestButton").enabled)
        mouseClick(part(row(popup, 0), "checkbox"))
        verify(popup.processOk)
        clickRequest(popup)
        compare(GameRequestController.lastArgs("requestPrivateServer"),
                ["Nimbus", "Fan server", " https://nimbus-fan.net/join", ""])
        compare(GameRequestController.count("requestOfficialGame"), 0)
    }

    // What the disabled Request button says under the pointer.
    function test_request_tool_tip_data() {
        return [
            { "tag": "empty form", "fields": {}, "option": 0, "title": "Fill in all required fields to continue" },
            { "tag": "no process ticked", "fields": { "tfOfficialName": "Game", "tfWebsite": "https://example.com" },
                "option": 1, "title": "Pick a running process to continue." },
            { "tag": "no process and a bad site", "fields": { "tfOfficialName": "Game", "tfWebsite": "example" },
                "option": 1, "title": "Fill in all required fields to continue" },
        ]
    }
    function test_request_tool_tip(data) {
        const popup = make()
        fill(popup, data.fields)
        popup.isValidRequestNow()
        if (data.option === 1)
            mouseClick(part(popup, "option1"))
        const button = part(popup, "requestButton")
        verify(!button.enabled)
        const tip = part(popup, "requestToolTip")
        verify(!tip.visible)
        mouseMove(button)
        tryVerify(() => tip.visible)
        compare(tip.title, data.title)
        mouseMove(stage.contentItem, 1, stage.height - 1)
        tryVerify(() => !tip.visible)
    }

    function test_process_picker() {
        GameRequestController.addProcess("Alpha Browser", "aXb.exe")
        GameRequestController.addProcess("Nimbus Client", "a.b.exe")
        GameRequestController.addProcess("Orbit Racers", "orbit.exe")
        const popup = make()
        mouseClick(part(popup, "option1"))
        verify(part(popup, "processBox").visible)
        compare(part(popup, "processListView").count, 3)
        verify(!part(popup, "requestButton").enabled)

        // Anywhere on a row toggles it: the box, the icon, the texts and the space to the right.
        const third = row(popup, 2)
        mouseClick(part(third, "checkbox"))
        verify(rowChecked(popup, 2))
        mouseClick(part(third, "processIcon"))
        verify(!rowChecked(popup, 2))
        mouseClick(third, third.width - 4, third.height / 2)
        verify(rowChecked(popup, 2))
        compare(GameRequestController.numSelected, 1)

        // The whole text goes to the controller on every change, untrimmed; the list shows what
        // contains it literally, and a hidden ticked row still counts.
        GameRequestController.calls = []
        const search = part(popup, "tfSearch")
        mouseClick(search)
        tryVerify(() => search.activeFocus)
        for (const character of "A.b")
            keyClick(character)
        compare(GameRequestController.calls.filter(call => call.name === "filter").map(call => call.args[0]),
                ["A", "A.", "A.b"])
        compare(part(popup, "processListView").count, 1)
        compare(part(row(popup, 0), "processFile").text, "(a.b.exe)")
        compare(GameRequestController.numSelected, 1)
        verify(!part(popup, "searchPlaceholder").visible)

        // The second option again empties the search and shows every row, the tick kept.
        mouseClick(part(popup, "option1"))
        compare(search.text, "")
        compare(GameRequestController.filter, "")
        compare(part(popup, "processListView").count, 3)
        verify(rowChecked(popup, 2))
        verify(part(popup, "searchPlaceholder").visible)

        // Blanks are part of the search; the first option leaves it as it is.
        search.text = " orbit "
        compare(GameRequestController.filter, " orbit ")
        mouseClick(part(popup, "option0"))
        compare(search.text, " orbit ")
        compare(GameRequestController.filter, " orbit ")
    }

    function test_loading_state() {
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe", true)
        const popup = make()
        mouseClick(part(popup, "option1"))
        fillValid(popup, { "tfOfficialName": "Game", "tfWebsite": validSite })
        clickRequest(popup)
        verify(popup.isRequestLoading)
        verify(part(popup, "toastTimer").running)
        verify(part(popup, "loadingRowTexts").visible)
        verify(!part(popup, "requestButtonText").visible)
        for (const name of ["requestButton", "cancelButton", "officialButton", "privateButton", "tfSearch",
                            "tfOfficialName", "regionBlockCheckbox"])
            verify(!part(popup, name).enabled, name)
        tryCompare(part(popup, "requestButtonFace"), "color", Qt.color("#242933"))
        tryCompare(part(part(popup, "option1"), "ring"), "color", Qt.color("#313741"))
        compare(part(row(popup, 0), "checkbox").indicator.color, Qt.color("#313741"))
        compare(part(part(row(popup, 0), "checkbox").indicator, "checkMark").color, Qt.color("#555C68"))

        // Nothing reacts: options, rows, Escape; the disabled button shows no tool tip.
        mouseClick(part(popup, "option0"))
        compare(popup.identifyOption, 1)
        mouseClick(part(row(popup, 0), "processName"))
        compare(GameRequestController.numSelected, 1)
        keyClick(Qt.Key_Escape)
        mouseMove(part(popup, "requestButton"))
        waitForRendering(stage.contentItem)
        verify(!part(popup, "requestToolTip").visible)
        verify(host.active)
        compare(GameRequestController.count("requestOfficialGame"), 1)
    }

    // Whatever the status, an answer closes the form at once.
    function test_completion_closes_data() {
        return [
            { "tag": "success", "status": 0 },
            { "tag": "too many requests", "status": 1 },
            { "tag": "other error", "status": 2 },
        ]
    }
    function test_completion_closes(data) {
        const popup = make()
        fillValid(popup, { "tfOfficialName": "Game", "tfWebsite": validSite })
        clickRequest(popup)
        verify(popup.isRequestLoading)
        const timer = part(popup, "toastTimer")
        GameRequestController.calls = []
        GameRequestController.requestCompleted(data.status, "")
        verify(!popup.isRequestLoading)
        verify(!timer.running)
        expectClosed()
        compare(callNames(), ["stopMonitor", "clear", "stopMonitor", "stopMonitor"])
    }

    // Without an answer, or with a request the controller refused, the timer closes the form.
    function test_timeout_closes_data() {
        return [
            { "tag": "no answer", "accepted": true },
            { "tag": "refused", "accepted": false },
        ]
    }
    function test_timeout_closes(data) {
        GameRequestController.requestResult = data.accepted
        const popup = make()
        compare(part(popup, "toastTimer").interval, 5000)
        part(popup, "toastTimer").interval = 300
        fillValid(popup, { "tfOfficialName": "Game", "tfWebsite": validSite })
        clickRequest(popup)
        verify(popup.isRequestLoading)
        verify(host.active)
        expectClosed()
        // An answer after the close finds no form.
        GameRequestController.requestCompleted(0, "")
        verify(!host.active)
    }

    function test_screenshots_data() {
        return [{ "tag": "1", "ratio": 1, "width": 1364, "height": 740 },
            { "tag": "0.75", "ratio": 0.75, "width": 1023, "height": 555 }]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        resize(data.width, data.height)
        const suffix = data.tag === "1" ? "r1" : "r075"
        GameRequestController.addProcess("Nimbus Client", "nimbus.exe")
        GameRequestController.addProcess("", "helper-service-with-a-very-long-executable-name-for-eliding.exe")
        GameRequestController.addProcess("Orbit Racers", "orbit.exe")
        let popup = make()
        settle(popup)
        verify(ViewHarness.saveScreenshot(stage, "fresh_" + suffix) !== "")

        mouseClick(part(popup, "privateButton"))
        fill(popup, { "tfOfficialName": "Nimbus", "tfPrivateServerName": "Fan server",
                 "tfWebsite": "https://nimbus-fan.net" })
        popup.isValidRequestNow()
        mouseClick(part(row(popup, 0), "processName"))
        mouseClick(part(row(popup, 2), "processName"))
        settle(popup)
        verify(ViewHarness.saveScreenshot(stage, "private_" + suffix) !== "")

        part(popup, "bodyFlick").contentY = 0
        mouseClick(part(popup, "officialButton"))
        verify(!popup.isPrivateServer)
        fill(popup, { "tfOfficialName": "  ", "tfWebsite": "example.com:80" })
        popup.isValidRequestNow()
        mouseClick(part(popup, "regionBlockCheckbox"))
        settle(popup)
        verify(ViewHarness.saveScreenshot(stage, "invalid_" + suffix) !== "")

        fill(popup, { "tfOfficialName": "Nimbus", "tfWebsite": "https://nimbus.net", "tfAdditionalInfo": "Japan only" })
        verify(popup.isValidRequestNow())
        clickRequest(popup)
        verify(popup.isRequestLoading)
        tryCompare(part(part(popup, "option1"), "ring"), "color", Qt.color("#313741"))
        settle(popup)
        verify(ViewHarness.saveScreenshot(stage, "loading_" + suffix) !== "")
        GameRequestController.requestCompleted(0, "")
        expectClosed()
    }
}

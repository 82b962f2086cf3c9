import QtQuick
import QtTest
import quorvel
import BlurInterface
import "ItemSearch.js" as ItemSearch

TestCase {
    id: testCase
    name: "RatingPopover"
    when: windowShown

    property var main: null
    property var popover: null

    readonly property string eventHost: "events.quorvel.test"
    readonly property string reportUrl: "https://events.quorvel.test/event.v1.EventService/ConnectionCsatReport"

    Component {
        id: mainComponent
        Main {}
    }

    // A page under the card that scrolls with the wheel.
    Component {
        id: pageComponent
        Flickable {
            anchors.fill: parent
            contentHeight: 5000
        }
    }

    function init() {
        AppController.reset()
        AppController.applicationWindowSize = 0
        AppController.eventService = eventHost
        ProfileController.reset()
        ErrorInterface.reset()
        BlurInterface.reset()
        ScriptedNetwork.reset()
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null, "the main window was created")
        tryVerify(() => main.visible)
        popover = part(main, "popOverCSAT")
    }

    function part(root, name) {
        const object = ItemSearch.search(ViewHarness, root, name)
        verify(object !== null, "found " + name)
        return object
    }

    // The card, once its drop-in has ended.
    function card() {
        tryVerify(() => popover.item !== null, 3000, "the card is shown")
        const item = popover.item
        tryCompare(part(item, "headerBar"), "y", 0)
        tryVerify(() => !popover.expanded || part(item, "ratingPanel").y === 62, 3000, "the panel dropped in")
        return item
    }

    function openCard() {
        main.openPopOverCSAT("c-7", "Game A", "image://appicon/7", true)
        const item = card()
        tryCompare(item, "height", 345)
        return item
    }

    function choose(item, index) {
        mouseClick(part(item, "rateEmojiButton" + index))
    }

    function openComment(item) {
        mouseClick(part(item, "addCommentButton"))
        verify(item.commentFieldOpen)
        // The footer moves with the panel's top edge while the panel grows.
        tryCompare(item, "height", 430)
        return part(item, "feedbackText")
    }

    // The window's keyboard focus arrives from the X server some time after the activation.
    function focusField(field) {
        main.requestActivate()
        tryVerify(() => main.active, 3000, "the window is active")
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus, 3000, "the comment has the keyboard focus")
    }

    function submit(item) {
        const send = part(item, "sendButton")
        verify(send.enabled)
        mouseClick(send)
    }

    function requestBodies() {
        return ScriptedNetwork.requests().map(request => JSON.parse(request.body))
    }

    function test_shown_expanded_without_a_choice() {
        ErrorInterface.displayCsat("c-1", "Game A", "image://appicon/3")
        const item = card()
        verify(popover.expanded)
        tryCompare(item, "height", 345)
        const group = part(item, "evaluationButtonsGroup")
        compare(group.checkedButton, null)
        compare(group.selectedButtonIndex, 0)
        tryCompare(part(item, "chevron"), "rotation", 180)
        const send = part(item, "sendButton")
        verify(!send.enabled)
        compare(String(part(send, "sendButtonBackground").color), "#242933")
        compare(part(send, "sendButtonText").opacity, 0.4)
        // The card sits in the window's bottom right corner, inside the loader's margins.
        const corner = item.mapToItem(main.contentItem, item.width, item.height)
        compare(corner.x, main.contentItem.width - 32)
        compare(corner.y, main.contentItem.height - 32)

        ErrorInterface.displayCsat("c-2", "Game B", "image://appicon/4")
        compare(popover.item, item, "a card on screen is kept")
        compare(popover.connectionId, "c-1")
    }

    // The last session's "Rate connection" opens the card though automatic requests are off.
    function test_last_session_path_ignores_the_opt_out() {
        AppController.dontShowCsat = true
        ErrorInterface.displayCsat("c-1", "Game A", "image://appicon/3")
        verify(!popover.active)
        main.openPopOverCSAT("c-9", "Game C", "image://appicon/9", true)
        verify(popover.active)
        card()
        compare(popover.connectionId, "c-9")
    }

    function test_blur_recreates_the_card_keeping_expanded() {
        const first = openCard()
        choose(first, 2)
        mouseClick(part(first, "headerBar"))
        verify(!popover.expanded)
        main.blur = true
        verify(!popover.active)
        main.blur = false
        const second = card()
        verify(second !== first, "a new card")
        verify(!popover.expanded, "the collapsed state is kept")
        tryCompare(second, "height", 72)
        compare(part(second, "evaluationButtonsGroup").checkedButton, null, "the choice is lost")
    }

    function test_header_collapses_and_expands() {
        const item = openCard()
        const header = part(item, "headerBar")
        choose(item, 1)
        mouseClick(header, header.width / 2, 30)
        verify(!popover.expanded)
        tryCompare(item, "height", 72)
        tryCompare(part(item, "ratingPanel"), "opacity", 0)
        tryCompare(part(item, "chevron"), "rotation", 0)
        verify(!part(item, "contentColumn").visible)
        mouseClick(header, header.width / 2, 30)
        tryCompare(item, "height", 345)
        tryCompare(part(item, "chevron"), "rotation", 180)
        verify(part(item, "rateEmojiButton1").checked, "collapsing keeps the choice")
        // The bar's lowest 10 pixels lie under the panel.
        mouseClick(header, header.width / 2, 66)
        verify(popover.expanded)
    }

    function test_wheel_over_the_panel_stays_on_the_card() {
        // Under the card, over the window's pages.
        const page = createTemporaryObject(pageComponent, popover.parent, { "z": popover.z - 1 })
        const item = openCard()
        const panel = part(item, "ratingPanel")
        mouseWheel(panel, 40, panel.height - 20, 0, -240)
        wait(50)
        compare(page.contentY, 0, "the page under the panel did not scroll")
        mouseWheel(page, 300, 300, 0, -240)
        tryVerify(() => page.contentY > 0, 3000, "the page scrolls beside the card")
    }

    function test_one_choice_that_cannot_be_cleared() {
        const item = openCard()
        const group = part(item, "evaluationButtonsGroup")
        choose(item, 1)
        choose(item, 2)
        verify(!part(item, "rateEmojiButton1").checked)
        verify(part(item, "rateEmojiButton2").checked)
        compare(group.selectedButtonIndex, 2)
        choose(item, 2)
        verify(part(item, "rateEmojiButton2").checked, "clicking the choice again keeps it")
        compare(group.checkedButton, part(item, "rateEmojiButton2"))
        verify(part(item, "sendButton").enabled)
        // Hovering shows the hover face on its background; the checked face stays selected.
        const bad = part(item, "rateEmojiButton0")
        mouseMove(bad)
        tryVerify(() => String(part(bad, "choicePicture").source).endsWith("bad_hover.png"))
        tryCompare(part(bad, "choiceBackground"), "opacity", 1)
        mouseMove(part(item, "rateEmojiButton2"))
        tryVerify(() => String(part(bad, "choicePicture").source).endsWith("bad.png"))
        tryCompare(part(bad, "choiceBackground"), "opacity", 0)
        const pictures = ["bad", "regular", "great"]
        for (let index = 0; index < 3; ++index) {
            const source = String(part(part(item, "rateEmojiButton" + index), "choicePicture").source)
            verify(source.endsWith("popOverCSAT/" + pictures[index] + (index === 2 ? "_selected.png" : ".png")), source)
        }
    }

    function test_comment_limit_data() {
        return [
            { "tag": "a key at 200", "before": "k".repeat(200), "cursor": 200, "insert": "z",
              "after": "k".repeat(200) },
            { "tag": "30 pasted into 180", "before": "A".repeat(90) + "B".repeat(90), "cursor": 90,
              "insert": "0123456789".repeat(3),
              "after": "A".repeat(90) + "01234567890123456789" + "B".repeat(90) },
            { "tag": "300 pasted into empty", "before": "", "cursor": 0, "insert": "x".repeat(150) + "y".repeat(150),
              "after": "x".repeat(150) + "y".repeat(50) }
        ]
    }
    function test_comment_limit(data) {
        const item = openCard()
        const field = openComment(item)
        field.text = data.before
        field.cursorPosition = data.cursor
        if (data.insert.length === 1) {
            focusField(field)
            keyClick(data.insert)
        } else {
            field.insert(data.cursor, data.insert)
        }
        compare(field.text, data.after)
        compare(part(item, "letterCount").text, data.after.length + "/200")
    }

    function test_comment_field_open_remove_add() {
        const item = openCard()
        const count = part(item, "letterCount")
        compare(count.opacity, 0, "transparent while closed")
        const field = openComment(item)
        tryCompare(item, "height", 430)
        tryCompare(count, "opacity", 1)
        compare(count.text, "0/200")
        verify(part(item, "innerPlaceholderText").visible)
        focusField(field)
        verify(!part(item, "innerPlaceholderText").visible, "the placeholder goes with the focus")
        keyClick("o")
        keyClick("k")
        compare(count.text, "2/200")
        compare(part(item, "commentText").text, "Remove comment")
        mouseClick(part(item, "addCommentButton"))
        verify(!item.commentFieldOpen)
        compare(field.text, "")
        tryCompare(item, "height", 345)
        compare(part(item, "commentText").text, "Add comment")
        openComment(item)
        compare(field.text, "")
        compare(count.text, "0/200")
    }

    function test_report_and_log() {
        const logPath = ViewHarness.startLogFile()
        verify(logPath !== "")
        ProfileController.userId = "4242"
        ProfileController.authToken = "tok-SECRET-1"
        ProfileController.sessionId = "sess-SECRET-2"
        ScriptedNetwork.script([{ "status": 200, "body": "{\"note\":\"answer-SECRET-3\"}" }])
        const item = openCard()
        choose(item, 1)
        const field = openComment(item)
        focusField(field)
        keyClick(" ")
        keyClick("x")
        keyClick(" ")
        submit(item)
        tryVerify(() => ScriptedNetwork.requests().length === 1, 5000, "the report is sent")
        tryVerify(() => !popover.active, 5000, "the answer closes the card")
        const requests = ScriptedNetwork.requests()
        compare(requests.length, 1)
        compare(requests[0].method, "POST")
        compare(String(requests[0].url), reportUrl)
        // Qt's request names the text's encoding after the type the view sets.
        compare(requests[0].headers["Content-Type"], "application/json;charset=UTF-8")
        compare(requests[0].body, "{\"session\":{\"user_id\":\"4242\",\"authentication_token\":\"tok-SECRET-1\","
                + "\"authentication_session_id\":\"sess-SECRET-2\"},\"connection_id\":\"c-7\",\"score\":2,"
                + "\"feedback\":\" x \"}")
        verify(popover.answered)
        compare(popover.chosenRating, 2)
        compare(AppController.dontShowCsat, false)
        const log = ViewHarness.logFileText()
        verify(log.indexOf("Status Code: 200") >= 0, log)
        for (const secret of ["tok-SECRET-1", "sess-SECRET-2", "answer-SECRET-3"])
            verify(log.indexOf(secret) < 0, "the log holds no " + secret)
    }

    function test_report_without_a_comment_or_account() {
        ScriptedNetwork.script([{ "status": 200, "body": "{}" }])
        main.openPopOverCSAT(undefined, "Game A", "", true)
        const item = card()
        choose(item, 0)
        submit(item)
        tryVerify(() => !popover.active, 5000)
        compare(ScriptedNetwork.requests()[0].body,
                "{\"session\":{\"user_id\":\"\",\"authentication_token\":\"\",\"authentication_session_id\":\"\"},"
                + "\"connection_id\":\"\",\"score\":1,\"feedback\":\"\"}")
        compare(popover.chosenRating, 1)
    }

    function test_dont_show_again_data() {
        return [
            { "tag": "ticked, Close", "stored": false, "tick": "box", "press": "closeButton", "expected": false, "sent": 0 },
            { "tag": "ticked by the label, Submit", "stored": false, "tick": "dontShowLabel", "press": "sendButton", "expected": true, "sent": 1 },
            { "tag": "unticked, Submit", "stored": true, "tick": "", "press": "sendButton", "expected": false, "sent": 1 },
            { "tag": "ticked twice, Submit", "stored": false, "tick": "twice", "press": "sendButton", "expected": false, "sent": 1 }
        ]
    }
    function test_dont_show_again(data) {
        AppController.dontShowCsat = data.stored
        ScriptedNetwork.script([{ "silent": true }])
        const item = openCard()
        choose(item, 2)
        const box = part(item, "checkboxComponent")
        if (data.tick === "box" || data.tick === "twice")
            mouseClick(box)
        if (data.tick === "twice")
            mouseClick(box)
        if (data.tick === "dontShowLabel")
            mouseClick(part(item, "dontShowLabel"))
        compare(box.checked, data.tick === "box" || data.tick === "dontShowLabel")
        compare(AppController.dontShowCsat, data.stored, "nothing is stored before Submit")
        mouseClick(part(item, data.press))
        compare(AppController.dontShowCsat, data.expected)
        tryCompare(ScriptedNetwork.requests(), "length", data.sent)
        if (data.press === "closeButton") {
            verify(!popover.active)
            verify(!popover.answered)
            compare(popover.chosenRating, 0)
        } else {
            verify(popover.active, "the card stays while the report is on its way")
            verify(!part(item, "sendButton").enabled, "one report at a time")
        }
    }

    // The answer is not looked at: an error answer and a failed connection count as answered.
    function test_any_outcome_closes_as_answered_data() {
        return [
            { "tag": "500", "answer": { "status": 500, "body": "oops" } },
            { "tag": "connection refused", "answer": { "error": true } }
        ]
    }
    function test_any_outcome_closes_as_answered(data) {
        failOnWarning(/TypeError|ReferenceError/)
        ScriptedNetwork.script([data.answer])
        const item = openCard()
        choose(item, 2)
        submit(item)
        tryVerify(() => !popover.active, 5000)
        verify(popover.answered)
        compare(popover.chosenRating, 3)
        compare(ScriptedNetwork.requests().length, 1)
    }

    function test_choice_changed_in_flight() {
        ScriptedNetwork.script([{ "silent": true }])
        const item = openCard()
        choose(item, 1)
        submit(item)
        tryCompare(ScriptedNetwork.requests(), "length", 1)
        verify(popover.active)
        choose(item, 2)
        verify(part(item, "rateEmojiButton2").checked, "the choices still work")
        verify(ScriptedNetwork.answer(0, { "status": 200, "body": "{}" }))
        tryVerify(() => !popover.active, 5000)
        compare(requestBodies()[0].score, 2)
        compare(popover.chosenRating, 3)
    }

    // Closed before the answer: the answer still lands on the loader, with the score sent.
    function test_closed_in_flight() {
        failOnWarning(/TypeError|ReferenceError/)
        ScriptedNetwork.script([{ "silent": true }])
        const item = openCard()
        choose(item, 0)
        submit(item)
        tryCompare(ScriptedNetwork.requests(), "length", 1)
        mouseClick(part(item, "closeButton"))
        verify(!popover.active)
        verify(!popover.answered)
        verify(ScriptedNetwork.answer(0, { "error": true }))
        tryVerify(() => popover.answered, 5000)
        compare(popover.chosenRating, 1)
        verify(!popover.active)
    }

    function test_no_event_service_sends_nothing() {
        AppController.eventService = ""
        const item = openCard()
        choose(item, 2)
        submit(item)
        verify(!popover.active)
        verify(popover.answered)
        compare(popover.chosenRating, 3)
        compare(ScriptedNetwork.requests().length, 0)
    }

    function test_screenshots_data() {
        return [
            { "tag": "large", "preset": 0 },
            { "tag": "small", "preset": 1 }
        ]
    }
    function test_screenshots(data) {
        AppController.applicationWindowSize = data.preset
        main.isLogged = true
        main.isNetworkmapFinished = true
        const item = openCard()
        choose(item, 2)
        mouseMove(part(item, "rateEmojiButton0"))
        shot("expanded_" + data.tag)
        openComment(item)
        part(item, "feedbackText").text = "Ping spikes every few minutes in the evening."
        tryCompare(item, "height", 430)
        shot("comment_" + data.tag)
        mouseClick(part(item, "headerBar"), 100, 30)
        tryCompare(item, "height", 72)
        shot("collapsed_" + data.tag)
    }

    function shot(label) {
        wait(450)
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, label) !== "", "the screenshot was saved")
    }
}

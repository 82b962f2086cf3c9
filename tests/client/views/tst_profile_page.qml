import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The page lies in the test's own window, which takes the keys the test types.
TestCase {
    id: testCase
    name: "ProfilePage"
    when: windowShown
    // A test case draws nothing unless asked to.
    visible: true
    width: 1300
    height: 700

    // The members of the main window the page, its dialog and the portal opening read and write.
    property var main: FakeMain {
        property bool hideAuthSnackBar: false
        property string fallbackUrl: ""
        property var xmlHttpRequest: null
        property var toasts: []
        property alias timeoutTimer: timeoutTimer

        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts.push([contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage])
        }
        function makeXMLHttpRequest() {
            xmlHttpRequest = new XMLHttpRequest()
            return xmlHttpRequest
        }

        Timer {
            id: timeoutTimer
            interval: 10000
            onTriggered: {
                if (main.xmlHttpRequest)
                    main.xmlHttpRequest.abort()
            }
        }
    }
    Item {
        id: pageArea
        width: testCase.width
        height: testCase.height

        // The window's dimming while a dialog is open.
        Rectangle {
            anchors.fill: parent
            z: 40
            color: "#0B0C0F"
            opacity: 0.7
            visible: main.overlay
        }
    }

    Component {
        id: pageComponent
        Profile {}
    }

    // Reads the clipboard back.
    TextEdit {
        id: clipboardReader
        visible: false
        textFormat: TextEdit.PlainText
    }

    function initTestCase() {
        testCase.Window.window.color = "#0B0C0F"
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
    }

    function init() {
        AppController.reset()
        ProfileController.reset()
        LoginController.reset()
        ScriptedNetwork.reset()
        ProfileController.email = "player.one@quorvel.test"
        ProfileController.country = "BR"
        ProfileController.countryName = "Brazil"
        ProfileController.internetProvider = "Loopback Cable"
        ProfileController.authToken = "token-5"
        main.resizeAspectRatio = 1
        main.overlay = false
        main.hideAuthSnackBar = false
        main.fallbackUrl = ""
        main.xmlHttpRequest = null
        main.toasts = []
        main.timeoutTimer.stop()
        main.timeoutTimer.interval = 10000
        resize(1)
        mouseMove(pageArea, pageArea.width - 2, pageArea.height - 2)
    }

    function resize(ratio) {
        main.resizeAspectRatio = ratio
        testCase.width = Math.round(1300 * ratio)
        testCase.height = Math.round(700 * ratio)
        testCase.Window.window.width = testCase.width
        testCase.Window.window.height = testCase.height
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function openPage(ratio) {
        if (ratio !== undefined)
            resize(ratio)
        const page = createTemporaryObject(pageComponent, pageArea)
        verify(page !== null)
        tryVerify(() => !isPolishScheduled(part(page, "mainRow")) && !isPolishScheduled(part(page, "myDataRow")),
                  5000, "the page is laid out")
        return page
    }
    function screenshot(label) {
        waitForRendering(testCase)
        verify(ViewHarness.saveScreenshot(testCase.Window.window, label) !== "")
    }
    function openedUrls() {
        return AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0])
    }
    function openDialog(page) {
        const dialog = part(page, "logoutDialog")
        mouseClick(part(page, "buttonLogOutMouseArea"))
        tryCompare(dialog, "opened", true)
        compare(main.overlay, true)
        return dialog
    }

    function test_log_out_data() {
        return [
            { "tag": "confirm", "button": "rightButton", "logouts": 1 },
            { "tag": "cancel", "button": "leftButton", "logouts": 0 },
            { "tag": "escape", "key": Qt.Key_Escape, "logouts": 0 }
        ]
    }
    function test_log_out(data) {
        const page = openPage(1)
        const dialog = openDialog(page)
        compare(part(dialog, "dialogHeaderText").text, "Log out")
        compare(part(dialog, "dialogBodyText").text, " Are you sure you want to log out? ")
        // A click beside the dialog leaves it open.
        mouseClick(pageArea, 10, pageArea.height - 10)
        compare(dialog.opened, true)
        // The overlay is gone before the logout starts.
        const journal = []
        const noteOverlay = () => journal.push("overlay " + main.overlay)
        main.overlayChanged.connect(noteOverlay)
        LoginController.journal = journal
        if (data.key !== undefined)
            keyClick(data.key)
        else
            mouseClick(part(dialog, data.button))
        tryCompare(dialog, "opened", false)
        main.overlayChanged.disconnect(noteOverlay)
        LoginController.journal = null
        compare(main.overlay, false)
        compare(LoginController.count("logout"), data.logouts)
        if (data.logouts > 0) {
            compare(LoginController.lastArgs("logout"), [true])
            compare(journal, ["overlay false", "logout"])
        } else {
            compare(journal, ["overlay false"])
        }
    }

    function test_portal_pages_data() {
        return [
            { "tag": "more details", "affiliate": "0", "area": "buttonMoreDetailsMouseArea",
              "path": "/auth/sso?path=clientarea", "fallback": "https://quorvel-service.test/clientarea" },
            { "tag": "activate", "affiliate": "0", "area": "activateMouseArea",
              "path": "/auth/sso?path=affiliates", "fallback": "https://quorvel-service.test/affiliates" }
        ]
    }
    function test_portal_pages(data) {
        ScriptedNetwork.script([{ "status": 200, "body": "{\"url\": \"https://portal.quorvel.test/once\"}" }])
        const page = openPage(1)
        mouseClick(part(page, data.area))
        compare(main.fallbackUrl, data.fallback)
        tryVerify(() => ScriptedNetwork.requests().length === 1, 5000, "the portal is asked")
        compare(ScriptedNetwork.requests()[0].url, AppController.portalApiUrl + data.path)
        compare(ScriptedNetwork.requests()[0].headers["Authorization"], "Bearer token-5")
        tryVerify(() => openedUrls().length === 1, 5000, "the signed-in page opens")
        compare(openedUrls(), ["https://portal.quorvel.test/once"])
        compare(AppController.count("track"), 0, "nothing is counted")
    }

    function test_header_buttons_hover() {
        const page = openPage(1)
        const label = part(page, "moreDetailsButtonText")
        const background = part(page, "moreDetailsBackground")
        compare(label.color, "#878d97")
        compare(background.color, Qt.rgba(0, 0, 0, 0))
        compare(background.border.width, 1)
        compare(part(page, "logoutBackground").border.color, "#313741")
        mouseMove(part(page, "moreDetailsButton"), 10, 10)
        tryCompare(label, "color", "#ebeced")
        compare(part(page, "moreDetailsButtonIcon").color, "#ebeced")
        tryCompare(background, "color", "#191d24")
        // Both buttons end at the right of the header.
        const logout = part(page, "logoutButton")
        const area = part(page, "headerButtonsItem")
        const right = logout.mapToItem(area, logout.width, 0).x
        fuzzyCompare(right, area.width - 5, 1)
    }

    function test_email_tool_tip_data() {
        return [
            { "tag": "30 characters", "email": "abcdefghijklmnopqr@quorvel.net", "long": false },
            { "tag": "31 characters", "email": "abcdefghijklmnopqrs@quorvel.net", "long": true }
        ]
    }
    function test_email_tool_tip(data) {
        compare(data.email.length, data.long ? 31 : 30)
        ProfileController.email = data.email
        const page = openPage(1)
        const text = part(page, "emailText")
        const area = part(page, "emailTextMouseArea")
        const tip = part(page, "emailToolTip")
        compare(text.text, data.email)
        compare(area.cursorShape, data.long ? Qt.PointingHandCursor : Qt.ArrowCursor)
        mouseMove(text, 5, text.height / 2)
        tryCompare(area, "containsMouse", true)
        tryCompare(tip, "visible", data.long)
        if (data.long)
            compare(tip.title, data.email)
        mouseMove(pageArea, pageArea.width - 2, pageArea.height - 2)
        tryCompare(tip, "visible", false)
        // A new address while shown follows the same rule.
        ProfileController.email = data.long ? "short@quorvel.net" : data.email + "x"
        compare(area.cursorShape, data.long ? Qt.ArrowCursor : Qt.PointingHandCursor)
    }

    function test_long_texts_stay_in_their_column() {
        ProfileController.email = "a.very.long.address.of.a.player.who.likes.long.names.very.much@quorvel.test"
        ProfileController.internetProvider = "Loopback Cable and Fibre Broadband Internet Services of the Test Network"
        const page = openPage(0.75)
        const row = part(page, "myDataRow")
        const email = part(page, "emailText")
        const provider = part(page, "providerText")
        verify(email.truncated, "elided at the right")
        const flag = part(page, "countryImage")
        verify(email.mapToItem(row, email.width, 0).x < flag.mapToItem(row, 0, 0).x, "clear of the flag beside it")
        verify(provider.lineCount > 1, "wrapped")
        verify(provider.width <= row.width / 2)
        compare(part(page, "countryText").mapToItem(row, 0, 0).y, email.mapToItem(row, 0, 0).y, "level with the e-mail")
        mouseMove(email, 20, email.height / 2)
        tryCompare(part(page, "emailToolTip"), "visible", true)
        compare(part(page, "emailToolTip").title, ProfileController.email)
        screenshot("long texts at 0.75")
    }

    function test_flag_data() {
        return [
            { "tag": "BR", "country": "BR", "source": "qrc:/qt/qml/quorvel/content/assets/images/flags/BR.png" },
            { "tag": "no code", "country": "", "source": "" }
        ]
    }
    function test_flag(data) {
        ProfileController.country = data.country
        const page = openPage(1)
        const flag = part(page, "countryImage")
        const name = part(page, "countryText")
        compare(String(flag.source), data.source)
        compare(name.text, "Brazil")
        compare(name.mapToItem(part(page, "myDataRow"), 0, 0).x - part(page, "countryLabel").mapToItem(part(page, "myDataRow"), 0, 0).x, 22)
        if (data.source !== "") {
            tryCompare(flag, "status", Image.Ready)
            compare([flag.width, flag.height], [17, 17])
            compare(flag.x + flag.width, -5)
        }
    }

    function test_affiliate_states_data() {
        return [
            { "tag": "no id at 1", "ratio": 1, "id": "0", "active": false, "width": 244 },
            { "tag": "no id at 0.75", "ratio": 0.75, "id": "0", "active": false, "width": 183 },
            { "tag": "id 77 at 1", "ratio": 1, "id": "77", "active": true },
            { "tag": "id 77 at 0.75", "ratio": 0.75, "id": "77", "active": true },
            { "tag": "an empty id", "ratio": 1, "id": "", "active": true }
        ]
    }
    function test_affiliate_states(data) {
        ProfileController.affiliateId = data.id
        const page = openPage(data.ratio)
        compare(page.isAffiliateLinkActive, data.active)
        const button = part(page, "activateButton")
        const box = part(page, "referralLinkButton")
        compare(button.visible, !data.active)
        compare(box.visible, data.active)
        if (data.active) {
            compare(part(page, "referralLinkText").text, "https://quorvel-service.test/aff.php?aff=" + data.id)
            compare([box.width, box.height], [220, 40])
        } else {
            compare([button.width, button.height], [data.width, 44])
        }
        if (data.id !== "")
            screenshot(data.tag)
    }

    function test_affiliate_id_arrives_while_shown() {
        const page = openPage(1)
        verify(part(page, "activateButton").visible)
        ProfileController.affiliateId = "77"
        verify(!part(page, "activateButton").visible)
        verify(part(page, "referralLinkButton").visible)
        compare(part(page, "referralLinkText").text, "https://quorvel-service.test/aff.php?aff=77")
    }

    function test_copy_puts_the_whole_link_on_the_clipboard() {
        ProfileController.affiliateId = "2147483647"
        const page = openPage(1)
        const link = "https://quorvel-service.test/aff.php?aff=2147483647"
        const text = part(page, "referralLinkText")
        verify(text.truncated, "the box shows only the start of the link")
        const box = part(page, "referralLinkButton")
        mouseMove(box, 20, 20)
        tryCompare(part(page, "referralToolTip"), "visible", true)
        compare(part(page, "referralToolTip").title, link)
        compare(box.color, "#212630")
        clipboardReader.text = "earlier"
        clipboardReader.selectAll()
        clipboardReader.copy()
        for (let round = 1; round <= 2; ++round) {
            mouseClick(box)
            clipboardReader.text = ""
            clipboardReader.paste()
            compare(clipboardReader.text, link)
            compare(main.toasts.length, round)
            compare(main.toasts[round - 1].slice(0, 4), ["Link copied to clipboard", "success", 4, true])
        }
        mouseMove(pageArea, pageArea.width - 2, pageArea.height - 2)
        tryCompare(part(page, "referralToolTip"), "visible", false)
        compare(box.color, "#191d24")
    }

    function test_dialog_screenshots_data() {
        return [{ "tag": "log-out dialog at 1", "ratio": 1 }, { "tag": "log-out dialog at 0.75", "ratio": 0.75 }]
    }
    function test_dialog_screenshots(data) {
        const page = openPage(data.ratio)
        const dialog = openDialog(page)
        screenshot(data.tag)
        dialog.close()
        tryCompare(main, "overlay", false)
    }
}

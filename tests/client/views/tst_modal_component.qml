import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The dialog opens in the test's own window, which takes the keys the test types.
TestCase {
    id: testCase
    name: "ModalComponent"
    when: windowShown
    width: 1080
    height: 608

    // The window members the component reads.
    property var main: FakeMain {}

    // The window's page background, under the dialog.
    function initTestCase() {
        testCase.Window.window.color = "#0B0C0F"
    }

    Component {
        id: dialogComponent
        ModalComponent {}
    }

    SignalSpy {
        id: leftSpy
        signalName: "leftButtonClicked"
    }
    SignalSpy {
        id: rightSpy
        signalName: "rightButtonClicked"
    }
    SignalSpy {
        id: crossSpy
        signalName: "closeButtonClicked"
    }
    SignalSpy {
        id: rejectedSpy
        signalName: "rejected"
    }

    readonly property string longTitle: "Your connection rules could not be loaded because the rule file of the selected game is damaged"

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
    }

    function open(properties) {
        const dialog = createTemporaryObject(dialogComponent, testCase, properties || {})
        verify(dialog !== null)
        for (const spy of [leftSpy, rightSpy, crossSpy, rejectedSpy]) {
            spy.clear()
            spy.target = dialog
        }
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }
    function part(dialog, name) {
        const item = ViewHarness.find(dialog, name)
        verify(item !== null, name)
        return item
    }
    function screenshot(label) {
        waitForRendering(testCase)
        verify(ViewHarness.saveScreenshot(testCase.Window.window, label) !== "")
    }

    function test_width_data() {
        return [
            { "tag": "two short labels", "left": "No", "right": "Yes", "dialogWidth": 0, "exactly": 500 },
            { "tag": "labels wider than 450 together", "left": "Keep every current connection rule as it is now",
              "right": "Replace all connection rules with the new ones", "dialogWidth": 0, "exactly": -1 },
            { "tag": "fixed width", "left": "Keep every current connection rule as it is now",
              "right": "Replace all connection rules with the new ones", "dialogWidth": 517, "exactly": 517 },
            // A button without a label is hidden, and its 30 px of padding still count.
            { "tag": "hidden button counts", "left": "",
              "right": "Replace all connection rules with the new ones and restart every connection", "dialogWidth": 0, "exactly": -1 }
        ]
    }
    function test_width(data) {
        const dialog = open({ "headerText": "Rules", "bodyText": "Body", "buttonLeftText": data.left,
                              "buttonRightText": data.right, "dialogWidth": data.dialogWidth })
        const left = part(dialog, "leftButton")
        const right = part(dialog, "rightButton")
        compare(left.visible, data.left !== "")
        if (data.exactly > 0) {
            compare(dialog.width, data.exactly)
            return
        }
        verify(left.width + right.width > 450)
        if (data.left === "")
            compare(left.width, 30)
        compare(dialog.width, left.width + right.width + 50)
        // The buttons end 24 px inside the footer's right edge.
        const footer = dialog.footerRectangle
        compare(right.mapToItem(footer, right.width, 0).x, footer.width - 24)
    }

    function test_spinner_hides_buttons_but_keeps_width_and_footer() {
        const dialog = open({ "buttonLeftText": "Cancel", "buttonRightText": "Reset" })
        const width = dialog.width
        dialog.footerRectangle.asyncChangeHandler.loadIndicator.visible = true
        verify(!part(dialog, "leftButton").visible)
        verify(!part(dialog, "rightButton").visible)
        compare(dialog.width, width)
        compare(dialog.footerRectangle.height, 76)
    }

    function test_escape_data() {
        return [
            { "tag": "closes on Escape", "shouldCloseOnEscape": true },
            { "tag": "stays on Escape", "shouldCloseOnEscape": false }
        ]
    }
    function test_escape(data) {
        const dialog = open({ "focus": true, "headerText": "Close?", "buttonLeftText": "No", "buttonRightText": "Yes",
                              "isCloseButtonVisible": true, "shouldCloseOnEscape": data.shouldCloseOnEscape })
        tryVerify(() => dialog.activeFocus || part(dialog, "rightButton").activeFocus)
        keyClick(Qt.Key_Escape)
        if (data.shouldCloseOnEscape) {
            tryCompare(dialog, "opened", false)
            compare(rejectedSpy.count, 1)
        } else {
            verify(dialog.opened)
            compare(rejectedSpy.count, 0)
        }
        compare(leftSpy.count + rightSpy.count + crossSpy.count, 0, "no signal of its own")
    }

    function test_click_outside_never_closes_data() {
        return test_escape_data()
    }
    function test_click_outside_never_closes(data) {
        const dialog = open({ "headerText": "Close?", "buttonRightText": "OK", "shouldCloseOnEscape": data.shouldCloseOnEscape })
        mouseClick(testCase, 10, 10)
        verify(dialog.opened)
        compare(rejectedSpy.count, 0)
    }

    function test_cross_data() {
        return [
            { "tag": "r 1", "ratio": 1, "pixelSize": 20 },
            { "tag": "r 0.75", "ratio": 0.75, "pixelSize": 15 }
        ]
    }
    function test_cross(data) {
        main.resizeAspectRatio = data.ratio
        const dialog = open({ "headerText": longTitle, "bodyText": "The rules stay as they were.",
                              "isCloseButtonVisible": true, "buttonLeftText": "Cancel", "buttonRightText": "Retry" })
        const cross = part(dialog, "closeButton")
        compare(cross.font.pixelSize, data.pixelSize)
        compare(cross.width, 40)
        const header = part(dialog, "headerRectangle")
        compare(cross.height, header.height / 2)
        compare(cross.x + cross.width, header.width)
        // Everything else keeps its size at either ratio.
        compare(part(dialog, "dialogHeaderText").font.pixelSize, 18)
        compare(part(dialog, "dialogBodyText").font.pixelSize, 16)
        compare(dialog.footerRectangle.height, 76)
        screenshot("cross_r" + data.ratio)

        const order = []
        dialog.closeButtonClicked.connect(() => order.push(dialog.opened ? "signal while open" : "signal after close"))
        dialog.closed.connect(() => order.push("closed"))
        mouseClick(cross, 8, 8)
        tryCompare(dialog, "opened", false)
        compare(order, ["signal while open", "closed"])
        compare(crossSpy.count, 1)
    }

    function test_header_data() {
        return [
            { "tag": "long title", "title": longTitle, "truncated": true },
            { "tag": "short title", "title": "Rules updated", "truncated": false }
        ]
    }
    function test_header(data) {
        const dialog = open({ "headerText": data.title, "buttonRightText": "OK" })
        const title = part(dialog, "dialogHeaderText")
        const header = part(dialog, "headerRectangle")
        compare(title.truncated, data.truncated)
        compare(title.lineCount, 1)
        compare(header.height, title.contentHeight + 48)
        const hover = part(dialog, "modalHeaderTextHoverHandler")
        const tip = part(dialog, "headerToolTip")
        verify(!tip.visible)
        mouseMove(title, 20, title.height / 2)
        tryCompare(hover, "hovered", true)
        compare(hover.cursorShape, data.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor)
        compare(tip.visible, data.truncated)
        if (data.truncated) {
            tryCompare(tip, "opened", true)
            compare(tip.title, data.title)
            screenshot("elided_title")
        }
    }

    function test_margins_data() {
        return [
            { "tag": "body", "body": "The rules were saved.", "middle": "", "sub": "" },
            { "tag": "sub-body", "body": "", "middle": "", "sub": "You can change them later." },
            { "tag": "body and sub-body", "body": "The rules were saved.", "middle": "", "sub": "You can change them later." },
            { "tag": "all three", "body": "The rules were saved.", "middle": "They apply to the next connection.",
              "sub": "You can change them later." }
        ]
    }
    function test_margins(data) {
        const dialog = open({ "headerText": "Rules", "bodyText": data.body, "middleText": data.middle,
                              "subBodyText": data.sub, "buttonLeftText": "Cancel", "buttonRightText": "Save" })
        const column = part(dialog, "columnDialogBody")
        const body = part(dialog, "dialogBodyText")
        const middle = part(dialog, "dialogMiddleText")
        const sub = part(dialog, "dialogSubBodyText")
        compare(body.visible, data.body !== "")
        compare(middle.visible, data.middle !== "")
        compare(sub.visible, data.sub !== "")
        verify(!part(dialog, "bodySpacer").visible)
        // Each row's top margin, then the row, then its bottom margin; 16 between rows.
        const rows = []
        if (data.body !== "")
            rows.push([body, 6, data.sub !== "" ? 0 : 33])
        if (data.middle !== "")
            rows.push([middle, 6, 0])
        if (data.sub !== "")
            rows.push([sub, data.body !== "" ? 0 : 4, data.body !== "" ? 31 : 13])
        let y = 0
        for (const [label, top, bottom] of rows) {
            compare(label.y, y + top, label.objectName)
            compare(label.x, 12)
            fuzzyCompare(label.width, 0.95 * column.width, 0.5)
            y = label.y + label.height + bottom + 16
        }
        compare(column.implicitHeight, y - 16)
        compare(dialog.implicitHeight, part(dialog, "headerRectangle").height + column.implicitHeight + 76)
        if (data.tag === "all three") {
            screenshot("three_texts_r1")
            main.resizeAspectRatio = 0.75
            screenshot("three_texts_r0.75")
        }
    }

    function test_no_buttons_no_footer() {
        const dialog = open({ "headerText": "Not recommended", "subBodyText": "This tweak slows down older computers.",
                              "isCloseButtonVisible": true, "dialogWidth": 580 })
        const footer = dialog.footerRectangle
        verify(!footer.visible)
        compare(footer.height, 0)
        const spacer = part(dialog, "bodySpacer")
        verify(spacer.visible)
        compare(spacer.height, 4)
        const sub = part(dialog, "dialogSubBodyText")
        compare(spacer.y, sub.y + sub.height + 13 + 16)
        compare(dialog.implicitHeight, part(dialog, "headerRectangle").height + part(dialog, "columnDialogBody").implicitHeight)
    }

    function test_loading() {
        const dialog = open({ "headerText": "Reset network", "bodyText": "Resetting the network settings.",
                              "buttonLeftText": "Cancel", "buttonRightText": "Resetting...", "isRightButtonLoading": true })
        const button = part(dialog, "rightButton")
        const spinner = part(dialog, "rightButtonLoadingIcon")
        const background = part(dialog, "rightButtonBackground")
        const label = part(dialog, "rightButtonLabel")
        verify(spinner.visible)
        verify(!button.enabled)
        verify(Qt.colorEqual(background.color, "#242933"))
        verify(Qt.colorEqual(label.color, "#555C68"))
        tryVerify(() => spinner.rotation > 20, 5000, "the spinner turns")
        screenshot("loading")
        mouseClick(button)
        compare(rightSpy.count, 0, "clicks are ignored while loading")

        dialog.isRightButtonLoading = false
        verify(!spinner.visible)
        const stoppedAt = spinner.rotation
        waitForRendering(testCase)
        compare(spinner.rotation, stoppedAt, "stopped")
        verify(Qt.colorEqual(label.color, "#EBECED"))
        mouseMove(testCase, 5, 5)
        tryVerify(() => Qt.colorEqual(background.color, "#F52929"))
        mouseClick(button)
        compare(rightSpy.count, 1)
    }

    function test_keyboard() {
        const dialog = open({ "focus": true, "headerText": "Sign out", "bodyText": "Sign out of Quorvel?",
                              "buttonLeftText": "Cancel", "buttonRightText": "Sign out", "isLeftButtonFocused": true })
        const left = part(dialog, "leftButton")
        const right = part(dialog, "rightButton")
        tryVerify(() => left.activeFocus, 5000, "the left button takes the focus")
        keyClick(Qt.Key_Return)
        compare(leftSpy.count, 0, "Return is not handled")
        keyClick(Qt.Key_Enter)
        compare(leftSpy.count, 1)
        keyClick(Qt.Key_Tab)
        verify(right.activeFocus)
        keyClick(Qt.Key_Enter)
        compare(rightSpy.count, 1)
        keyClick(Qt.Key_Tab)
        verify(left.activeFocus, "Tab goes round")
        compare(rightSpy.count, 1)
    }

    function test_no_focus_unless_asked() {
        const dialog = open({ "headerText": "Sign out", "buttonLeftText": "Cancel", "buttonRightText": "Sign out" })
        verify(!part(dialog, "leftButton").activeFocus)
        verify(!part(dialog, "rightButton").activeFocus)
        keyClick(Qt.Key_Enter)
        compare(leftSpy.count + rightSpy.count, 0)
    }

    // The first x of a link on the label's middle line, or -1.
    function linkPosition(label) {
        for (let x = 0; x < label.width; x += 2)
            if (label.linkAt(x, label.height / 2) !== "")
                return x
        return -1
    }

    function test_link_in_program_text_data() {
        return [
            { "tag": "body", "property": "bodyText", "label": "dialogBodyText" },
            { "tag": "middle", "property": "middleText", "label": "dialogMiddleText" },
            { "tag": "sub-body", "property": "subBodyText", "label": "dialogSubBodyText" }
        ]
    }
    function test_link_in_program_text(data) {
        const properties = { "headerText": "Help", "buttonRightText": "OK" }
        properties[data.property] = "Read the <a href=\"https://example.com/help\">guide</a> first."
        const dialog = open(properties)
        const label = part(dialog, data.label)
        const x = linkPosition(label)
        verify(x > 0, "the link is drawn as a link")
        verify(Qt.colorEqual(label.linkColor, "#EBECED"))
        mouseMove(label, x + 4, label.height / 2)
        tryCompare(label, "hoveredLink", "https://example.com/help")
        verify(Qt.colorEqual(label.linkColor, "#EC4046"))
        mouseClick(label, x + 4, label.height / 2)
        compare(AppController.count("openUrl"), 1)
        compare(AppController.lastArgs("openUrl")[0], "https://example.com/help")
    }

    function test_plain_text_format_shows_markup_as_is() {
        const raw = "<b>x</b><a href=\"javascript:x\">y</a>"
        const dialog = open({ "textFormat": Text.PlainText, "headerText": raw, "bodyText": raw,
                              "middleText": raw, "subBodyText": raw, "buttonRightText": "OK" })
        for (const name of ["dialogHeaderText", "dialogBodyText", "dialogMiddleText", "dialogSubBodyText"]) {
            const label = part(dialog, name)
            compare(label.textFormat, Text.PlainText, name)
            compare(linkPosition(label), -1, name + " has no link")
            mouseClick(label, 10, label.height / 2)
        }
        compare(AppController.count("openUrl"), 0)
        // The tool tip of a cut title shows the same characters.
        dialog.headerText = raw + " " + longTitle
        const tip = part(dialog, "headerToolTip")
        const tipTitle = ViewHarness.find(tip.contentItem, "titleText")
        mouseMove(part(dialog, "dialogHeaderText"), 20, 10)
        tryCompare(tip, "opened", true)
        verify(tipTitle.text.indexOf("&lt;b&gt;x") >= 0)
        verify(tipTitle.paintedWidth > part(dialog, "dialogHeaderText").width, "the whole title, tags included")
    }

    // A word longer than the line, such as an address, breaks inside the dialog.
    function test_a_long_address_wraps_inside_data() {
        return [{ "tag": "r 1", "ratio": 1 }, { "tag": "r 0.75", "ratio": 0.75 }]
    }
    function test_a_long_address_wraps_inside(data) {
        main.resizeAspectRatio = data.ratio
        const url = "https://quorvel-service.test/auth/sso?path=knowledgebase%3Futm_source%3DQuorvel_Client"
                  + "%26utm_medium%3DGeneral%26utm_campaign%3Dstay_in_blog_post%26utm_content%3Dalwayson"
        const dialog = open({ "textFormat": Text.PlainText, "headerText": "Failed",
                              "bodyText": "Could not open URL " + url + " in your browser.", "buttonRightText": "OK" })
        const label = part(dialog, "dialogBodyText")
        verify(label.lineCount > 1)
        const right = label.mapToItem(dialog.contentItem, label.contentWidth, 0).x
        verify(right <= dialog.contentItem.width, right + " > " + dialog.contentItem.width)
        verify(label.mapToItem(dialog.contentItem, 0, 0).x + label.contentWidth <= dialog.width)
        screenshot("long_address_r" + data.ratio)
    }

    function test_two_buttons_screenshot_data() {
        return [
            { "tag": "r 1", "ratio": 1 },
            { "tag": "r 0.75", "ratio": 0.75 }
        ]
    }
    function test_two_buttons_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        open({ "headerText": "Sign out", "bodyText": "Do you want to sign out of Quorvel?",
               "subBodyText": "Your connections stop until you sign in again.",
               "buttonLeftText": "Cancel", "buttonRightText": "Sign out", "buttonRightIcon": Icons.glyph("arrowRight") })
        screenshot("two_buttons_r" + data.ratio)
    }
}

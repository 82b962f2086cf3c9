import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "QuorvelTextField"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 520
        height: 300
        visible: true
        color: "#111317"

        // A second input, so a test can take the focus away from the field.
        TextInput {
            id: elsewhere
            x: 0
            y: stage.height - 10
            width: 10
            height: 10
        }
    }

    Component {
        id: fieldComponent
        ColumnLayout {
            property alias field: field
            x: 20
            y: 20
            width: 480

            QuorvelTextField {
                id: field
                labelText: "Official name *"
                errorMessage: "Please enter a valid official name"
            }
        }
    }

    SignalSpy {
        id: validationSpy
        signalName: "validationChanged"
    }

    function init() {
        main.resizeAspectRatio = 1
        // Keys go to the active window.
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function open(properties) {
        const host = createTemporaryObject(fieldComponent, stage.contentItem)
        verify(host !== null)
        for (const key in properties)
            host.field[key] = properties[key]
        validationSpy.clear()
        validationSpy.target = host.field
        return host.field
    }

    function part(field, name) {
        const item = ViewHarness.find(field, name)
        verify(item !== null, name)
        return item
    }

    function type(field, text) {
        mouseClick(field)
        verify(field.activeFocus)
        typeText(text)
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character)
    }

    function looks(field, border, message) {
        const box = part(field, "fieldBox")
        verify(Qt.colorEqual(box.border.color, border), String(box.border.color))
        compare(box.border.width, border === "transparent" ? 0 : 1)
        compare(part(field, "errorText").visible, message)
    }

    function test_required_field_after_the_pause() {
        const field = open({ "required": true })
        compare(field.valid, false, "a fresh field is not valid yet")
        looks(field, "transparent", false)
        compare(field.height, 48)
        compare(field.width, 480)

        type(field, "Quake")
        tryCompare(validationSpy, "count", 1)
        compare(validationSpy.signalArguments[0][0], true)
        compare(field.valid, true)
        compare(field.error, false)
        looks(field, "#555C68", false)

        // Cleared by the program, then the pause: the error shows, focused or not.
        field.text = ""
        tryCompare(validationSpy, "count", 2)
        compare(validationSpy.signalArguments[1][0], false)
        compare(field.error, true)
        looks(field, "#EB8322", true)
        const message = part(field, "errorText")
        compare(message.text, "Please enter a valid official name")
        compare(message.y, field.height + 4)
        verify(Qt.colorEqual(message.color, "#EB8322"))
        verify(Qt.colorEqual(part(field, "floatingLabel").color, "#9AA3AF"), "focused label")

        // Typing a valid text leaves the error until the next validation.
        typeText("Q")
        compare(field.error, true)
        tryCompare(field, "error", false)
        compare(validationSpy.count, 3)
    }

    function test_one_validation_after_continuous_typing() {
        const field = open({ "required": true })
        type(field, "Cou")
        typeText("nter")
        tryCompare(validationSpy, "count", 1)
        compare(field.text, "Counter")
        // A further change starts one more.
        typeText("s")
        tryCompare(validationSpy, "count", 2)
    }

    function test_spaces_only_are_empty_but_raise_the_label() {
        const field = open({ "required": true })
        type(field, "   ")
        elsewhere.forceActiveFocus()
        tryCompare(validationSpy, "count", 1)
        compare(field.valid, false)
        compare(field.error, true)
        compare(field.text, "   ", "the text itself keeps its spaces")
        const label = part(field, "floatingLabel")
        tryVerify(() => label.font.pixelSize === 10)
        tryVerify(() => label.anchors.topMargin === 6)
        compare(field.topPadding, 16)
        verify(Qt.colorEqual(label.color, "#555C68"))
    }

    function test_label_rests_in_an_empty_unfocused_field() {
        const field = open({})
        const label = part(field, "floatingLabel")
        compare(label.font.pixelSize, 14)
        compare(label.anchors.topMargin, 16)
        compare(field.topPadding, 0)
        verify(Qt.colorEqual(label.color, "#6B7280"))
        mouseClick(field)
        tryVerify(() => label.font.pixelSize === 10)
        elsewhere.forceActiveFocus()
        tryVerify(() => label.font.pixelSize === 14)
        tryVerify(() => label.anchors.topMargin === 16)
    }

    function test_always_valid_without_a_rule() {
        const field = open({})
        field.validateNow()
        compare(field.valid, true)
        compare(field.error, false)
        field.text = "anything"
        tryCompare(validationSpy, "count", 2)
        compare(validationSpy.signalArguments[1][0], true)
        field.text = ""
        tryCompare(validationSpy, "count", 3)
        compare(field.error, false)
    }

    function test_same_result_still_signals() {
        const field = open({ "required": true })
        field.validateNow()
        field.validateNow()
        compare(validationSpy.count, 2)
        compare(validationSpy.signalArguments[0][0], false)
        compare(validationSpy.signalArguments[1][0], false)
    }

    function test_validate_now_does_not_cancel_the_pending_one() {
        const field = open({ "required": true })
        // An untouched field shows its error at once.
        field.validateNow()
        compare(validationSpy.count, 1)
        looks(field, "#EB8322", true)
        field.text = "Doom"
        field.validateNow()
        compare(validationSpy.count, 2)
        compare(field.valid, true)
        tryCompare(validationSpy, "count", 3)
        compare(validationSpy.signalArguments[2][0], true)
    }

    function test_expression_judges_the_empty_text_too() {
        const field = open({ "required": false })
        field.validatorRegex = field.websitePattern
        field.validateNow()
        compare(field.valid, false, "the pattern refuses an empty text")
        compare(field.error, true)
        // A global expression judges every text afresh.
        field.validatorRegex = /^a+$/g
        field.text = "aaa"
        for (let i = 0; i < 3; ++i) {
            field.validateNow()
            compare(field.valid, true, "test " + i)
        }
    }

    // Examples the older, narrower expression accepted; each must stay accepted.
    readonly property var olderPattern: /^https?:\/\/([a-zA-Z0-9\-_]{2,}\.)+[a-zA-Z]{2,}(\/[^\s]*)?$/i
    readonly property var olderExamples: [
        "https://www.example.com", "http://example.com", "https://my_server.example.co.uk",
        "https://play.game-host.net/join?server=eu-1&port=27015", "http://example.com/",
        "https://sub.domain.example.org/path/to/page.html#section", "https://ab.cd/%20x",
        "HTTP://EXAMPLE.COM/PATH"
    ]

    function test_website_data() {
        const rows = [
            { "tag": "one-letter host", "text": "https://x.com", "valid": true },
            { "tag": "hyphen and port", "text": "http://a-b.example.org:8080/p", "valid": true },
            { "tag": "upper-case scheme, query", "text": "HTTPS://x.com/a?b=1", "valid": true },
            { "tag": "trailing space", "text": "https://example.com ", "valid": true },
            { "tag": "leading space", "text": "  https://example.com", "valid": true },
            { "tag": "highest port", "text": "https://x.com:65535", "valid": true },
            { "tag": "query without path", "text": "https://x.com?ref=1", "valid": true },
            { "tag": "fragment", "text": "https://x.com#top", "valid": true },
            { "tag": "63-letter label", "text": "https://" + "a".repeat(63) + ".com", "valid": true },
            { "tag": "ftp", "text": "ftp://x.com", "valid": false },
            { "tag": "no scheme", "text": "example.com", "valid": false },
            { "tag": "no top-level name", "text": "https://x", "valid": false },
            { "tag": "port 0", "text": "https://x.com:0", "valid": false },
            { "tag": "port 65536", "text": "https://x.com:65536", "valid": false },
            { "tag": "space in path", "text": "https://x.com/a b", "valid": false },
            { "tag": "empty", "text": "", "valid": false },
            { "tag": "digits as top-level name", "text": "https://10.0.0.1", "valid": false },
            { "tag": "empty label", "text": "https://x..com", "valid": false },
            { "tag": "64-letter label", "text": "https://" + "a".repeat(64) + ".com", "valid": false },
            { "tag": "port without number", "text": "https://x.com:", "valid": false }
        ]
        for (const example of olderExamples)
            rows.push({ "tag": "older example " + example, "text": example, "valid": true, "older": true })
        return rows
    }
    function test_website(data) {
        const field = open({ "labelText": "Official website *" })
        field.validatorRegex = field.websitePattern
        if (data.older)
            verify(olderPattern.test(data.text), "the older expression took it")
        field.text = data.text
        field.validateNow()
        compare(field.valid, data.valid)
        compare(field.error, !data.valid)
        compare(field.text, data.text, "validation leaves the text alone")
    }

    function test_box_colours() {
        const field = open({ "required": true })
        const box = part(field, "fieldBox")
        const label = part(field, "floatingLabel")
        verify(Qt.colorEqual(box.color, "#191D24"))
        mouseMove(field, 20, 20)
        tryVerify(() => Qt.colorEqual(box.color, "#242933"), 5000, "hover")
        mouseClick(field)
        verify(Qt.colorEqual(box.color, "#191D24"), "focused and hovered")
        field.validateNow()
        looks(field, "#EB8322", true)
        field.enabled = false
        verify(Qt.colorEqual(box.color, "#313741"))
        tryVerify(() => Qt.colorEqual(label.color, "#111317"))
        verify(Qt.colorEqual(field.color, "#6B7280"))
        looks(field, "#EB8322", true)
    }

    function test_screenshot_data() {
        return [
            { "tag": "r1", "ratio": 1 },
            { "tag": "r0.75", "ratio": 0.75 }
        ]
    }
    // Valid, invalid with its message, and focused while typing; the field does not scale.
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        const column = createTemporaryQmlObject("
            import QtQuick
            import QtQuick.Layouts
            import quorvel
            ColumnLayout {
                x: 20; y: 20; width: 480; spacing: 30
                property alias valid: valid
                property alias invalid: invalid
                property alias focused: focused
                QuorvelTextField { id: valid; labelText: 'Official name *'; required: true; text: 'Counter-Strike 2' }
                QuorvelTextField { id: invalid; labelText: 'Official website *'; text: 'example.com';
                                   validatorRegex: websitePattern
                                   errorMessage: 'Please enter the complete URL, including http:// or https://' }
                QuorvelTextField { id: focused; labelText: 'Private server name *'; required: true }
            }", stage.contentItem)
        verify(column !== null)
        column.valid.validateNow()
        column.invalid.validateNow()
        compare(column.valid.valid, true)
        compare(column.invalid.error, true)
        type(column.focused, "EU West")
        tryVerify(() => part(column.focused, "floatingLabel").font.pixelSize === 10)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}

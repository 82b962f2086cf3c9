import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "HeaderSettings"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 1000
        height: 420
        visible: true
        color: "#0B0C0F"
    }

    readonly property string banner: "qrc:/qt/qml/quorvel/content/assets/images/pageHeros/1440x810/Profile.png"
    readonly property string description: "Your account, your plan and the devices you have signed in on, in one place."

    Component {
        id: headerComponent
        HeaderSettings {
            pageTitle: "Profile"
            pageDescription: description
        }
    }

    function init() {
        main.resizeAspectRatio = 1
        ProfileController.reset()
        ProfileController.email = "player@example.com"
    }

    function open(properties) {
        const header = createTemporaryObject(headerComponent, stage.contentItem, properties || {})
        verify(header !== null)
        if (header.sourceImage.toString() !== "")
            tryCompare(part(header, "banner"), "status", Image.Ready)
        tryVerify(() => !isPolishScheduled(part(header, "titleRow")) && !isPolishScheduled(part(header, "accountRow")),
                  3000, "laid out")
        return header
    }
    function part(header, name) {
        const found = ViewHarness.find(header, name)
        verify(found !== null, name)
        return found
    }

    // Only the exact key shows the account row; the title row always shows.
    function test_account_row_data() {
        return [
            { "tag": "profile", "page": "profile", "shown": true },
            { "tag": "Profile", "page": "Profile", "shown": false },
            { "tag": "padded", "page": " profile", "shown": false },
            { "tag": "empty", "page": "", "shown": false },
            { "tag": "other page", "page": "settings", "shown": false }
        ]
    }
    function test_account_row(data) {
        const header = open({ "page": data.page, "sourceImage": banner })
        compare(part(header, "accountRow").visible, data.shown)
        verify(part(header, "titleRow").visible)
        compare(part(header, "accountEmail").text, "player@example.com")
    }

    function test_email_follows_the_account() {
        const header = open({ "page": "profile", "sourceImage": banner })
        ProfileController.email = "other@example.com"
        compare(part(header, "accountEmail").text, "other@example.com")
        ProfileController.email = ""
        compare(part(header, "accountEmail").text, "")
    }

    function test_no_banner_takes_no_height() {
        const header = open({ "page": "profile" })
        compare(header.implicitHeight, 0)
        compare(header.height, 0)
        compare(header.width, stage.width)
        compare(part(header, "titleRow").height, 0)
        compare(part(header, "accountRow").height, 0)
    }

    // The banner spans the parent at its own height; the title row keeps 44 × r on both sides
    // and gives the text half its width less half its spacing.
    function test_layout_data() {
        return [
            { "tag": "r 1", "ratio": 1, "margin": 44, "spacing": 20, "title": 30 },
            { "tag": "r 0.75", "ratio": 0.75, "margin": 33, "spacing": 15, "title": 22 }
        ]
    }
    function test_layout(data) {
        main.resizeAspectRatio = data.ratio
        const header = open({ "page": "profile", "sourceImage": banner })
        const image = part(header, "banner")
        compare(header.width, stage.width)
        compare(image.width, stage.width)
        compare(header.height, 195)
        const row = part(header, "titleRow")
        compare(row.x, data.margin)
        compare(row.width, stage.width - 2 * data.margin)
        compare(row.height, 195 * 2 / 3 * data.ratio)
        compare(row.spacing, data.spacing)
        verify(row.z > part(header, "accountRow").z)
        const column = part(header, "titleColumn")
        compare(column.spacing, data.spacing)
        fuzzyCompare(column.width, (row.width - data.spacing) / 2, 1)
        const title = part(header, "pageTitle")
        const text = part(header, "pageDescription")
        compare(title.font.pixelSize, data.title)
        compare(title.lineCount, 1)
        compare(text.font.pixelSize, 14)
        fuzzyCompare(text.width, (row.width - data.spacing) / 2, 1)
        const account = part(header, "accountRow")
        compare(account.width, stage.width * 0.8 * data.ratio)
        compare(account.x + account.width / 2, stage.width / 2)
        const email = part(header, "accountEmail")
        compare(email.font.pixelSize, data.title)
        // At the bottom right of its row, so it never runs over the description on the left.
        const end = email.mapToItem(header, email.width, email.height)
        fuzzyCompare(end.x, account.x + account.width, 1)
        fuzzyCompare(end.y, account.height, 1)
        const start = email.mapToItem(header, email.width - email.contentWidth, 0)
        verify(start.x > text.mapToItem(header, text.width, 0).x, "clear of the description")
    }

    function test_description_wraps_in_its_half() {
        const header = open({ "sourceImage": banner, "pageDescription": description + " " + description })
        const text = part(header, "pageDescription")
        verify(text.lineCount > 1, "lines: " + text.lineCount)
        verify(text.contentWidth <= text.width + 0.5)
        compare(text.wrapMode, Text.WordWrap)
    }

    function test_empty_texts_keep_their_labels() {
        const header = open({ "sourceImage": banner, "pageTitle": "", "pageDescription": "" })
        verify(part(header, "pageTitle").visible)
        verify(part(header, "pageDescription").visible)
        compare(part(header, "pageTitle").text, "")
    }

    // Callers reach the banner's children through the alias named after it.
    function test_callers_add_to_the_banner() {
        const header = open({ "sourceImage": banner })
        const badge = createTemporaryQmlObject("import QtQuick; Rectangle { width: 10; height: 10 }", header)
        header.imageBackGround.push(badge)
        compare(badge.parent, part(header, "banner"))
        compare(header.imageBackGround.length, 3)
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r0.75", "ratio": 0.75 }]
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        open({ "page": "profile", "sourceImage": banner })
        open({ "y": 210, "page": "settings", "pageTitle": "General settings",
               "sourceImage": "qrc:/qt/qml/quorvel/content/assets/images/pageHeros/1440x810/GeneralSettings.png" })
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}

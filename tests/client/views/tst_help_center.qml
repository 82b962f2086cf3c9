import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "HelpCenter"
    when: windowShown

    // The members of the main window the block reads and calls.
    property var main: FakeMain {
        property int tutorialStarts: 0
        function startTutorial() {
            tutorialStarts++
        }
    }
    property QtObject sidebar: QtObject {
        property string state: "open"
    }
    property QtObject windowMessages: QtObject {
        property string websiteUrl: "https://www.quorvel.com"
    }

    Window {
        id: stage
        width: 1200
        height: 360
        visible: true
        color: "#0B0C0F"
    }

    // The home page's content column, as wide as beside the open sidebar.
    Component {
        id: pageComponent
        ColumnLayout {
            property alias block: block
            property bool errorMode: false
            x: 20
            spacing: 0

            HelpCenter {
                id: block
                isErrorMode: errorMode
            }
        }
    }

    function init() {
        AppController.reset()
        OnBoardingController.reset()
        main.resizeAspectRatio = 1
        main.tutorialStarts = 0
        sidebar.state = "open"
        stage.width = 1200
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    // The page's content column, by default as wide as beside the open sidebar.
    function open(properties) {
        const page = createTemporaryObject(pageComponent, stage.contentItem, properties || {})
        verify(page !== null)
        if (!properties || properties.width === undefined)
            page.width = main.resizeAspectRatio < 1 ? 843 : 1148
        if (page.errorMode)
            tryVerify(() => !isPolishScheduled(page), 5000, "the block is laid out")
        else
            tryVerify(() => !isPolishScheduled(page) && cardsLaidOut(list(page.block)), 5000, "the cards are laid out")
        return page.block
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function cardsLaidOut(view) {
        for (let i = 0; i < 3; ++i) {
            const item = view.itemAtIndex(i)
            if (item === null || item.width === 0 || isPolishScheduled(ViewHarness.find(item, "cardColumn")))
                return false
        }
        return !isPolishScheduled(view.parent)
    }
    function list(block) {
        return part(block, "helpCenterList")
    }
    function card(block, key) {
        const view = list(block)
        for (let i = 0; i < view.count; ++i) {
            const item = view.itemAtIndex(i)
            if (item && item.objectName === "card_" + key)
                return item
        }
        fail("no card " + key)
    }
    function tracked() {
        return AppController.calls.filter(call => call.name === "track").map(call => call.args[0])
    }
    function opened() {
        return AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0])
    }

    function test_cards() {
        const block = open()
        const expected = [["tutorials", "Tutorials", "clipboardCheck"], ["support", "Support", "headset"],
                          ["discord", "Discord", "discord"]]
        for (let i = 0; i < expected.length; ++i) {
            const [key, title, icon] = expected[i]
            const item = list(block).itemAtIndex(i)
            compare(item.objectName, "card_" + key)
            compare(part(item, "cardTitle").text, title)
            compare(part(item, "cardIcon").name, icon)
            verify(Icons.has(icon), icon)
            verify(part(item, "cardDescription").text.length > 0)
            compare(part(item, "cardLink").text, "Go to")
        }
        compare(part(block, "helpCenterTitle").text, "Help Center")
    }

    function test_sizes_data() {
        return [
            { "tag": "r 1", "scale": 1, "height": 220 },
            { "tag": "r 0.75", "scale": 0.75, "height": 165 }
        ]
    }
    function test_sizes(data) {
        main.resizeAspectRatio = data.scale
        const block = open()
        compare(part(block, "helpCenterTitle").font.pixelSize, 24)
        const view = list(block)
        for (const key of ["tutorials", "support", "discord"]) {
            const item = card(block, key)
            compare(item.height, data.height, key)
            fuzzyCompare(item.width, 0.325 * view.width, 1e-6)
            const content = item.children[0]
            fuzzyCompare(part(item, "cardTitle").width, 0.8 * content.width * data.scale, 0.5, key)
            const link = part(item, "cardLink")
            const bottom = link.mapToItem(item, 0, link.height).y
            verify(bottom <= item.height, key + ": the link inside the card, " + bottom)
        }
    }

    // A card's link, by its text or its arrow: the event, then the tutorial or the address.
    function test_links_data() {
        const rows = []
        for (const target of ["cardLink", "cardArrow"]) {
            rows.push({ "tag": "tutorials by " + target, "key": "tutorials", "target": target,
                        "event": "home_help_tutorialstart", "tutorial": 1, "urls": [] })
            rows.push({ "tag": "support by " + target, "key": "support", "target": target,
                        "event": "home_help_support", "tutorial": 0,
                        "urls": ["https://www.quorvel.com/knowledge-base?utm_source=client&utm_medium=home_help"] })
            rows.push({ "tag": "discord by " + target, "key": "discord", "target": target,
                        "event": "home_help_discord", "tutorial": 0,
                        "urls": ["https://www.quorvel.com/discord?utm_source=client&utm_medium=home_help"] })
        }
        return rows
    }
    function test_links(data) {
        const block = open()
        mouseClick(part(card(block, data.key), data.target))
        compare(tracked(), [data.event])
        compare(main.tutorialStarts, data.tutorial)
        compare(opened(), data.urls)
        compare(OnBoardingController.firstOnboardingCarouselUsage, false)
        // The event goes out before the page or the tutorial opens.
        const names = AppController.calls.map(call => call.name)
        if (data.urls.length > 0)
            verify(names.indexOf("track") < names.indexOf("openUrl"))
    }

    function test_every_click_clears_the_carousel_flag() {
        const block = open()
        for (const key of ["discord", "tutorials", "support", "support"]) {
            OnBoardingController.firstOnboardingCarouselUsage = true
            mouseClick(part(card(block, key), "cardLink"))
            compare(OnBoardingController.firstOnboardingCarouselUsage, false, key)
        }
        compare(tracked().length, 4)
    }

    function test_rest_of_the_card_is_inert() {
        const block = open()
        for (const key of ["tutorials", "support", "discord"]) {
            const item = card(block, key)
            mouseClick(part(item, "cardIcon"))
            mouseClick(part(item, "cardTitle"))
            mouseClick(part(item, "cardDescription"))
            mouseClick(item, item.width - 5, 5)
            mouseClick(item, item.width - 5, item.height - 5)
        }
        compare(AppController.calls.length, 0)
        compare(main.tutorialStarts, 0)
        compare(OnBoardingController.firstOnboardingCarouselUsage, true)
    }

    function test_hover_turns_link_and_arrow_red_data() {
        return [{ "tag": "over the text", "target": "cardLink" }, { "tag": "over the arrow", "target": "cardArrow" }]
    }
    function test_hover_turns_link_and_arrow_red(data) {
        const block = open()
        const item = card(block, "support")
        const link = part(item, "cardLink")
        const arrow = part(item, "cardArrow")
        const target = part(item, data.target)
        mouseMove(target, target.width / 2, target.height / 2)
        tryVerify(() => Qt.colorEqual(link.color, "#EC4046") && Qt.colorEqual(arrow.color, "#EC4046"))
        const other = part(card(block, "discord"), "cardLink")
        verify(Qt.colorEqual(other.color, "#F5F5F6"), "only the card under the pointer")
        mouseMove(item, item.width - 5, 5)
        tryVerify(() => Qt.colorEqual(link.color, "#F5F5F6") && Qt.colorEqual(arrow.color, "#EBECED"))
    }

    // The list fits at 1,200 × scale: narrower, the cards run past its edge.
    function test_scroll_bar_data() {
        const rows = []
        for (const scale of [1, 0.75])
            for (const state of ["open", "close"])
                for (const [fits, width] of [[false, 1148 * scale], [true, 1260 * scale]])
                    rows.push({ "tag": state + (fits ? ", cards fit" : ", cards overflow") + ", r " + scale,
                                "scale": scale, "state": state, "width": width, "fits": fits,
                                "shown": state === "open" && !fits })
        return rows
    }
    function test_scroll_bar(data) {
        main.resizeAspectRatio = data.scale
        sidebar.state = data.state
        stage.width = data.width + 40
        const block = open({ "width": data.width })
        const view = list(block)
        const bar = part(block, "helpCenterScrollBar")
        tryVerify(() => view.contentWidth > 0)
        compare(view.contentWidth > view.width + 0.5, !data.fits, "overflow: " + view.contentWidth + " in " + view.width)
        tryCompare(bar, "visible", data.shown)
    }

    function test_scrolling_by_the_bar() {
        const block = open()
        const view = list(block)
        const bar = part(block, "helpCenterScrollBar")
        tryVerify(() => bar.visible && bar.height > 0)
        mouseDrag(bar, 20, bar.height / 2, bar.width, 0)
        tryVerify(() => view.contentX > 0)
        verify(view.contentX <= view.contentWidth - view.width + 0.5)
    }

    function test_error_mode() {
        const block = open({ "errorMode": true })
        verify(part(block, "helpCenterTitle").visible)
        verify(!part(block, "cardRow").visible)
        const error = part(block, "errorView")
        verify(error.visible)
        verify(error.height > 100, "the error view fills the room below the title")
    }

    function test_screenshots_data() {
        const rows = []
        for (const scale of [1, 0.75]) {
            rows.push({ "tag": "r " + scale, "shot": "r" + scale, "scale": scale })
            rows.push({ "tag": "hovered r " + scale, "shot": "hovered_r" + scale, "scale": scale, "hover": true })
            rows.push({ "tag": "sidebar closed r " + scale, "shot": "closed_r" + scale, "scale": scale,
                        "state": "close", "width": 1292 * scale })
            rows.push({ "tag": "error r " + scale, "shot": "error_r" + scale, "scale": scale, "error": true })
        }
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        sidebar.state = data.state || "open"
        const width = data.width || (data.scale === 1 ? 1148 : 843)
        stage.width = width + 40
        tryCompare(stage.contentItem, "width", stage.width)
        const block = open({ "width": width, "errorMode": data.error === true })
        if (data.hover) {
            const arrow = part(card(block, "support"), "cardArrow")
            mouseMove(arrow, arrow.width / 2, arrow.height / 2)
            tryVerify(() => Qt.colorEqual(arrow.color, "#EC4046"))
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.shot) !== "")
    }
}

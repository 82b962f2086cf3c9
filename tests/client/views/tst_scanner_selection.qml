import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The choice of a scan's tests: the cards' ticks, what "Continue" hands to the analyzer page and
// tracks, the way back, and the explanation dialog of each test.
TestCase {
    id: testCase
    name: "ScannerSelection"
    when: windowShown

    property var main: FakeMain {
        property int currentTabIndexDiagnosticsPage: 2
    }
    property var pagesLoader: QtObject {
        property var navigations: []
        property int backs: 0

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data, popLast])
        }
        function goBack() {
            backs += 1
        }
    }

    readonly property string diagnosticsSource: "../content/views/ConnectionDiagnostics/Diagnostics"

    Window {
        id: stage
        width: 1364
        height: 760
        visible: true
        color: "#0B0C0F"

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
        ScannerSelection {
            anchors.fill: parent
        }
    }

    function init() {
        AppController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        main.currentTabIndexDiagnosticsPage = 2
        pagesLoader.navigations = []
        pagesLoader.backs = 0
        stage.width = 1364
        stage.height = 760
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make() {
        const page = createTemporaryObject(pageComponent, stage.contentItem)
        verify(page !== null)
        waitForRendering(stage.contentItem)
        return page
    }
    function part(root, name) {
        const item = ItemSearch.search(ViewHarness, root, name)
        verify(item !== null, name)
        return item
    }
    function cards(page) {
        return ["dnsTestCard", "speedTestCard", "pingTestCard", "mtrTestCard"].map(name => part(page, name))
    }
    function ticked(page) {
        return cards(page).map(card => card.checked)
    }
    function clickBox(card) {
        mouseClick(part(card, "checkbox"))
    }
    function linkPoint(card) {
        const link = part(card, "learnMore")
        return link.mapToItem(stage.contentItem, 12, link.height / 2)
    }

    function test_the_cards_start_with_dns_locked_and_two_ticked() {
        const page = make()
        compare(ticked(page), [true, true, true, false])
        const dns = part(page, "dnsTestCard")
        verify(part(dns, "requirementBadge").visible)
        compare(part(dns, "indicator").color, Qt.color("#313741"))
        // The mandatory box ignores clicks.
        clickBox(dns)
        compare(dns.checked, true)
        const speed = part(page, "speedTestCard")
        verify(!part(speed, "requirementBadge").visible)
        compare(part(speed, "indicator").color, Qt.color("#4EEFB5"))
        clickBox(speed)
        compare(speed.checked, false)
        compare(part(speed, "indicator").color, Qt.color("#00000000"))
        compare(part(speed, "indicator").border.color, Qt.color("#555C68"))
        verify(!part(speed, "checkMark").visible)
        clickBox(speed)
        compare(speed.checked, true)
        // Only the box ticks: the title and the description do nothing.
        const mtr = part(page, "mtrTestCard")
        mouseClick(part(mtr, "cardTitle"))
        mouseClick(part(mtr, "cardDescription"))
        compare(mtr.checked, false)
    }

    // Boxes clicked, in that order → the tracked keys and the flags handed over.
    function test_continue_hands_over_the_choice_data() {
        return [{
                    "tag": "as opened",
                    "clicks": [],
                    "tests": "dns_resolution,connection_performance,protocol_latency",
                    "flags": [true, true, true, false]
                }, {
                    "tag": "only the mandatory test",
                    "clicks": ["speedTestCard", "pingTestCard"],
                    "tests": "dns_resolution",
                    "flags": [true, false, false, false]
                }, {
                    "tag": "all four, ticked out of order",
                    "clicks": ["mtrTestCard", "pingTestCard", "pingTestCard"],
                    "tests": "dns_resolution,connection_performance,protocol_latency,data_routing",
                    "flags": [true, true, true, true]
                }, {
                    "tag": "routing without speed",
                    "clicks": ["mtrTestCard", "speedTestCard"],
                    "tests": "dns_resolution,protocol_latency,data_routing",
                    "flags": [true, false, true, true]
                }]
    }
    function test_continue_hands_over_the_choice(data) {
        const page = make()
        for (const name of data.clicks)
            clickBox(part(page, name))
        // The mandatory test keeps the button usable whatever else is unticked.
        const button = part(page, "continueScannerButton")
        verify(button.enabled)
        mouseClick(button)
        compare(AppController.count("track"), 1)
        compare(AppController.lastArgs("track"), ["na_scanner_continue_click", {
                                                      "tests": data.tests
                                                  }])
        compare(main.currentTabIndexDiagnosticsPage, 0)
        compare(pagesLoader.navigations.length, 1)
        const navigation = pagesLoader.navigations[0]
        compare(navigation[0], diagnosticsSource)
        compare(navigation[1], "Diagnostics")
        compare(navigation[3], true)
        compare(navigation[2], {
                    "dnsTest": data.flags[0],
                    "speedTest": data.flags[1],
                    "pingTest": data.flags[2],
                    "mtrTest": data.flags[3],
                    "scannerTabState": "resultsPage",
                    "isScannerRunning": true
                })
    }

    function test_back_goes_back_without_a_scan() {
        const page = make()
        page.backButtonClicked()
        compare(pagesLoader.backs, 1)
        compare(pagesLoader.navigations, [])
        compare(AppController.count("track"), 0)
    }

    // Card → what its dialog shows; the blank lines between paragraphs stay.
    function test_the_details_dialog_data() {
        return [{
                    "tag": "dns",
                    "card": "dnsTestCard",
                    "title": "DNS Resolution",
                    "start": "When you start a game",
                    "paragraphs": 3
                }, {
                    "tag": "speed",
                    "card": "speedTestCard",
                    "title": "Connection Speed",
                    "start": "Connection speed measures",
                    "paragraphs": 3
                }, {
                    "tag": "ping",
                    "card": "pingTestCard",
                    "title": "Connection Quality",
                    "start": "Connection quality isn’t just about speed",
                    "paragraphs": 4
                }, {
                    "tag": "mtr",
                    "card": "mtrTestCard",
                    "title": "Data Routing",
                    "start": "Data routing maps",
                    "paragraphs": 3
                }]
    }
    function test_the_details_dialog(data) {
        const page = make()
        const card = part(page, data.card)
        const loader = part(page, "detailsPopupLoader")
        const point = linkPoint(card)
        mouseClick(stage.contentItem, point.x, point.y)
        tryVerify(() => loader.item !== null && loader.item.opened)
        compare(main.overlay, true)
        const dialog = loader.item
        compare(part(dialog.contentItem, "testTitle").text, data.title)
        compare(part(dialog.contentItem, "testIcon").name, card.icon)
        const text = part(dialog.contentItem, "detailsText")
        verify(text.text.startsWith(data.start))
        compare(text.text.split("\n\n").length, data.paragraphs)
        // It grows with its text instead of scrolling: the whole text shows.
        verify(text.height >= text.contentHeight)
        fuzzyCompare(dialog.height, 56 + 1 + 63 + text.height + 15, 1)
        // A press outside closes it and unloads it.
        mouseClick(stage.contentItem, 5, stage.height - 5)
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
    }

    function test_a_second_card_opens_a_fresh_dialog() {
        const page = make()
        const loader = part(page, "detailsPopupLoader")
        let point = linkPoint(part(page, "dnsTestCard"))
        mouseClick(stage.contentItem, point.x, point.y)
        tryVerify(() => loader.item !== null && loader.item.opened)
        mouseClick(part(loader.item.contentItem, "closeGlyph"))
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
        point = linkPoint(part(page, "mtrTestCard"))
        mouseClick(stage.contentItem, point.x, point.y)
        tryVerify(() => loader.item !== null && loader.item.opened)
        compare(part(loader.item.contentItem, "testTitle").text, "Data Routing")
        compare(part(loader.item.contentItem, "testIcon").name, "arrowProgress")
    }

    function test_pictures_at_both_sizes_data() {
        return [{
                    "tag": "r 1",
                    "ratio": 1,
                    "width": 1364,
                    "height": 760
                }, {
                    "tag": "r 0.75",
                    "ratio": 0.75,
                    "width": 1022,
                    "height": 600
                }]
    }
    function test_pictures_at_both_sizes(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        stage.height = data.height
        const page = make()
        // Two chosen: the locked DNS test and the protocol latency.
        clickBox(part(page, "speedTestCard"))
        // The cards stand beside the banner, side by side and inside the window.
        const dns = part(page, "dnsTestCard")
        const ping = part(page, "pingTestCard")
        const mtr = part(page, "mtrTestCard")
        verify(ping.mapToItem(stage.contentItem, 0, 0).x >= dns.mapToItem(stage.contentItem, 0, 0).x + dns.width)
        verify(mtr.mapToItem(stage.contentItem, 0, 0).y + mtr.height <= stage.height)
        verify(part(page, "selectionBanner").status === Image.Ready)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "selection_r" + data.ratio) !== "")
        const loader = part(page, "detailsPopupLoader")
        const point = linkPoint(part(page, "pingTestCard"))
        mouseClick(stage.contentItem, point.x, point.y)
        tryVerify(() => loader.item !== null && loader.item.opened)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "details_r" + data.ratio) !== "")
    }
}

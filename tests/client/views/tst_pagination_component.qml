import QtQuick
import QtQuick.Window
import QtTest
import quorvel

FormControlTestCase {
    id: testCase
    name: "PaginationComponent"

    stage.width: 1000
    stage.height: 90

    Component {
        id: pagerComponent
        PaginationComponent {
            x: 20
            y: 20
            width: stage.width - 40
            height: 50
        }
    }

    function init() {
        main.resizeAspectRatio = 1
    }

    function open(width, totalPages, maxDisplayedPages, currentPage) {
        stage.width = width
        const pager = createTemporaryObject(pagerComponent, stage.contentItem, {
                                                "totalPages": totalPages,
                                                "maxDisplayedPages": maxDisplayedPages,
                                                "currentPage": currentPage })
        verify(pager !== null)
        tryCompare(pager.Window, "width", width)
        settle(pager)
        return pager
    }

    function pages(pager) {
        const repeater = part(pager, "pageButtons")
        const shown = []
        for (let i = 0; i < repeater.count; ++i)
            shown.push(Number(repeater.itemAt(i).text))
        return shown
    }

    function pageButton(pager, page) {
        const repeater = part(pager, "pageButtons")
        for (let i = 0; i < repeater.count; ++i) {
            if (Number(repeater.itemAt(i).text) === page)
                return repeater.itemAt(i)
        }
        return null
    }

    // The page row and the outer row lay out after a change, before anything can be clicked.
    function settle(pager) {
        const row = part(pager, "pages")
        waitForItemPolished(row)
        waitForItemPolished(row.parent.parent)
    }

    // One user action: a button, an arrow, an ellipsis or a page number ("page 4").
    function act(pager, action) {
        settle(pager)
        const names = { "next": "nextButton", "previous": "previousButton", "nextArrow": "nextArrow",
                        "previousArrow": "previousArrow", "left": "leftEllipsis", "right": "rightEllipsis" }
        let target = null
        if (action.startsWith("page "))
            target = pageButton(pager, Number(action.slice(5)))
        else
            target = part(pager, names[action])
        verify(target !== null && target.visible, action + " can be clicked")
        mouseClick(target)
    }

    function repeat(action, times) {
        return Array(times).fill(action)
    }

    function test_selector_data() {
        return [
            { "tag": "no pages", "T": 0, "M": 5, "P": 0, "width": 1000, "clicks": [],
              "S": 0, "pages": [], "left": false, "right": false, "previous": false, "next": false },
            { "tag": "one page", "T": 1, "M": 5, "P": 1, "width": 1000, "clicks": [],
              "S": 0, "pages": [1], "left": false, "right": false, "previous": false, "next": false },
            { "tag": "fewer pages than the window, stepped", "T": 3, "M": 5, "P": 1, "width": 1000,
              "clicks": ["next", "next", "previous"],
              "P after": 2, "S": 0, "pages": [1, 2, 3], "left": false, "right": false, "previous": true, "next": true },
            { "tag": "as many pages as the window, to the end", "T": 5, "M": 5, "P": 1, "width": 1000,
              "clicks": repeat("next", 4),
              "P after": 5, "S": 0, "pages": [1, 2, 3, 4, 5], "left": false, "right": false, "previous": true, "next": false },
            { "tag": "T 10: Next four times", "T": 10, "M": 5, "P": 1, "width": 1000, "clicks": repeat("next", 4),
              "P after": 5, "S": 0, "pages": [1, 2, 3, 4, 5], "left": false, "right": true, "previous": true, "next": true },
            { "tag": "T 10: Next past the window jumps it", "T": 10, "M": 5, "P": 1, "width": 1000,
              "clicks": repeat("next", 5),
              "P after": 6, "S": 5, "pages": [6, 7, 8, 9, 10], "left": true, "right": false, "previous": true, "next": true },
            { "tag": "T 10: last page by Next", "T": 10, "M": 5, "P": 1, "width": 1000, "clicks": repeat("next", 9),
              "P after": 10, "S": 5, "pages": [6, 7, 8, 9, 10], "left": true, "right": false, "previous": true, "next": false },
            { "tag": "T 10: back before the window slides it", "T": 10, "M": 5, "P": 1, "width": 1000,
              "clicks": repeat("next", 5).concat(["previous"]),
              "P after": 5, "S": 4, "pages": [5, 6, 7, 8, 9], "left": true, "right": true, "previous": true, "next": true },
            { "tag": "T 10: back to the first page", "T": 10, "M": 5, "P": 1, "width": 1000,
              "clicks": repeat("next", 5).concat(repeat("previousArrow", 5)),
              "P after": 1, "S": 0, "pages": [1, 2, 3, 4, 5], "left": false, "right": true, "previous": false, "next": true },
            { "tag": "T 10: right ellipsis", "T": 10, "M": 5, "P": 1, "width": 1000, "clicks": ["right"],
              "P after": 10, "S": 5, "pages": [6, 7, 8, 9, 10], "left": true, "right": false, "previous": true, "next": false },
            { "tag": "T 10: left ellipsis", "T": 10, "M": 5, "P": 1, "width": 1000, "clicks": ["nextArrow", "right", "left"],
              "P after": 1, "S": 0, "pages": [1, 2, 3, 4, 5], "left": false, "right": true, "previous": false, "next": true },
            { "tag": "T 11: Next to 8 shows the last window", "T": 11, "M": 5, "P": 1, "width": 1000,
              "clicks": repeat("next", 7),
              "P after": 8, "S": 6, "pages": [7, 8, 9, 10, 11], "left": true, "right": false, "previous": true, "next": true },
            { "tag": "T 11: Next to 6", "T": 11, "M": 5, "P": 1, "width": 1000, "clicks": repeat("next", 5),
              "P after": 6, "S": 5, "pages": [6, 7, 8, 9, 10], "left": true, "right": true, "previous": true, "next": true },
            // A page click never moves the window; the next step starts from the page clicked.
            { "tag": "page click keeps the window", "T": 10, "M": 5, "P": 1, "width": 1000,
              "clicks": repeat("next", 5).concat(["page 8"]),
              "P after": 8, "S": 5, "pages": [6, 7, 8, 9, 10], "left": true, "right": false, "previous": true, "next": true },
            { "tag": "page click, then Next", "T": 10, "M": 5, "P": 1, "width": 1000, "clicks": ["page 5", "next"],
              "P after": 6, "S": 5, "pages": [6, 7, 8, 9, 10], "left": true, "right": false, "previous": true, "next": true },
            { "tag": "window 799: no ellipses", "T": 10, "M": 5, "P": 1, "width": 799, "clicks": repeat("next", 5),
              "P after": 6, "S": 5, "pages": [6, 7, 8, 9, 10], "left": false, "right": false, "previous": true, "next": true,
              "spacing": 15 },
            { "tag": "window 800: ellipses, narrow spacing", "T": 10, "M": 5, "P": 1, "width": 800, "clicks": [],
              "S": 0, "pages": [1, 2, 3, 4, 5], "left": false, "right": true, "previous": false, "next": true,
              "spacing": 15 },
            { "tag": "window 801: wide spacing", "T": 10, "M": 5, "P": 1, "width": 801, "clicks": [],
              "S": 0, "pages": [1, 2, 3, 4, 5], "left": false, "right": true, "previous": false, "next": true,
              "spacing": 25 }
        ]
    }
    function test_selector(data) {
        const pager = open(data.width, data.T, data.M, data.P)
        for (const action of data.clicks)
            act(pager, action)
        settle(pager)
        compare(pager.currentPage, data["P after"] !== undefined ? data["P after"] : data.P)
        compare(pager.startIndex, data.S)
        compare(pages(pager), data.pages)
        compare(part(pager, "leftEllipsis").visible, data.left, "left ellipsis")
        compare(part(pager, "rightEllipsis").visible, data.right, "right ellipsis")
        compare(part(pager, "previousButton").enabled, data.previous, "Previous")
        compare(part(pager, "nextButton").enabled, data.next, "Next")
        if (data.spacing !== undefined)
            compare(part(pager, "pages").spacing, data.spacing)
        // Only the current page is red and cannot be clicked.
        for (const page of data.pages) {
            const button = pageButton(pager, page)
            const current = page === pager.currentPage
            compare(button.enabled, !current, "page " + page)
            verify(Qt.colorEqual(button.background.color, current ? "#EC4046" : "transparent"), "page " + page)
            verify(Qt.colorEqual(button.contentItem.color, current ? "#EBECED" : "#313741"), "page " + page)
        }
    }

    // The controls' texts are dark exactly while they cannot be used, also before any page exists.
    function test_disabled_buttons_look_dark_data() {
        return [
            { "tag": "no pages", "T": 0, "P": 0 },
            { "tag": "first of three", "T": 3, "P": 1 },
            { "tag": "middle of three", "T": 3, "P": 2 },
            { "tag": "last of three", "T": 3, "P": 3 }
        ]
    }
    function test_disabled_buttons_look_dark(data) {
        const pager = open(1000, data.T, 5, data.P)
        for (const name of ["previousButton", "nextButton"]) {
            const button = part(pager, name)
            const row = button.contentItem
            for (let i = 0; i < row.children.length; ++i)
                verify(Qt.colorEqual(row.children[i].color, button.enabled ? "#EBECED" : "#313741"), name + " text " + i)
        }
    }

    // An outside write of the page leaves the window until updateStartIndex is called.
    function test_outside_page_write() {
        const pager = open(1000, 20, 5, 1)
        pager.currentPage = 12
        compare(pager.startIndex, 0)
        compare(pages(pager), [1, 2, 3, 4, 5])
        pager.updateStartIndex()
        compare(pager.startIndex, 11)
        compare(pages(pager), [12, 13, 14, 15, 16])
    }

    function test_arrow_sizes_data() {
        return [
            { "tag": "r 1", "ratio": 1, "left": 22, "right": 16 },
            // Fonts take whole pixels: 16.5 draws at 17; the right arrow keeps its floor of 14.
            { "tag": "r 0.75", "ratio": 0.75, "left": 17, "right": 14 }
        ]
    }
    function test_arrow_sizes(data) {
        main.resizeAspectRatio = data.ratio
        const pager = open(1000, 3, 5, 2)
        compare(part(pager, "previousArrow").font.pixelSize, data.left)
        compare(part(pager, "nextArrow").font.pixelSize, data.right)
    }

    function test_screenshots_data() {
        const rows = []
        for (const ratio of [1, 0.75]) {
            for (const page of [1, 10, 20])
                rows.push({ "tag": "page " + page + ", r " + ratio, "ratio": ratio, "page": page, "width": 1000 })
        }
        rows.push({ "tag": "page 10, window 799", "ratio": 0.75, "page": 10, "width": 799 })
        return rows
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.ratio
        const pager = open(data.width, 20, 5, data.page)
        pager.updateStartIndex()
        settle(pager)
        const name = "page" + data.page + "_r" + data.ratio + (data.width < 800 ? "_narrow" : "")
        verify(ViewHarness.saveScreenshot(stage, name) !== "")
    }
}

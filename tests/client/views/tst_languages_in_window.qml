import QtQuick
import QtTest
import quorvel
import "ItemSearch.js" as ItemSearch

// The window in the languages whose texts run longest or are drawn from other scripts, at both
// window sizes: the login, home, game, multi-internet and settings pages and the restore-defaults
// dialog, each saved as a picture, with the tutorial's reminder waiting at the page area's edge.
// Arabic lays the window out from the right, its pointing icons turned round and its mixed lines
// read from the right; no text a page shows overflows its box or its frame, or runs into another.
TestCase {
    id: testCase
    name: "LanguagesInWindow"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        LoginController.reset()
        OnBoardingController.reset()
        // The tutorial not taken yet: its reminder's strip stands beside every page.
        OnBoardingController.isOnboardingCompleted = false
        GeneralSettingsController.reset()
        GamePageController.reset()
        SysMonController.reset()
        RecentAppsController.reset()
        TrafficShaperController.reset()
        TrafficShaperController.enabled = true
        TrafficShaperController.limitsSetTimestamp = 1700000000
        // The analyzer's introduction would cover its page.
        OnBoardingController.diagnosticsOnboardingShown = true
        MultiInternetController.reset()
        const session = AppController.lastSessionData
        session.available = true
        session.isGame = true
        session.appName = "Demo Arena"
        session.duration = "1h 12m"
        session.connectionId = "c1"
        session.minPing = 21
        session.avgPing = 34
        session.avgJitter = 3
        session.pktLossPerc = 1
    }

    function cleanup() {
        ViewHarness.useCatalogue(testCase, "")
        AppController.lastSessionData.reset()
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    function settle(pages) {
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === entry.to && pages.status === Loader.Ready, 10000, "the page has arrived")
        waitForRendering(main.contentItem)
    }

    function show(pages, source, name, properties) {
        pages.navigate(source, name, properties)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === name, 10000, name + " loads")
        settle(pages)
    }

    TextMetrics {
        id: wordMetrics
    }

    // The widest word of a plain text, as its own font draws it. Chinese and Japanese lines break
    // between any two characters, so their runs are no words here.
    function widestWord(item) {
        wordMetrics.font = item.font
        let widest = 0
        for (const word of item.text.split(/\s+/)) {
            if (/[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff]/.test(word))
                continue
            wordMetrics.text = word
            widest = Math.max(widest, wordMetrics.advanceWidth)
        }
        return widest
    }

    // Where a text's ink lies in the window: its lines' widest run, placed as its alignment puts it.
    function drawnRect(item) {
        const p = item.mapToItem(null, 0, 0)
        const width = Math.min(item.contentWidth, item.width)
        const align = item.effectiveHorizontalAlignment
        const left = p.x + (align === Text.AlignRight ? item.width - width
                                                      : align === Text.AlignHCenter ? (item.width - width) / 2 : 0)
        return { "x": left, "y": p.y, "right": left + width, "bottom": p.y + Math.min(item.contentHeight, item.height) }
    }

    // A line that mixes Arabic with Latin words takes its direction from its first letter: one
    // that starts with a Latin word ("IPv4 ...:") is laid out from the left, its Arabic read last
    // and its colon on the wrong side. A right-to-left mark before it, or an Arabic first word,
    // keeps it the reader's way round.
    function runsLeftToRight(text) {
        const plain = text.replace(/<[^>]*>/g, "")
        if (!/[\u0600-\u06ff]/.test(plain))
            return false
        const first = /[A-Za-z\u0600-\u06ff\u200f]/.exec(plain)
        return first !== null && /[A-Za-z]/.test(first[0])
    }

    // What the user sees cut off, running into its neighbour or past its frame: the visible texts
    // of one line that need more room than their box gives and neither elide nor wrap; the
    // wrapping texts whose box is narrower than one of their words, which is then broken inside
    // ("Paketv|erlust") or runs past the box into what stands beside it; a text that runs past the
    // frame drawn round it; two texts side by side with no room between them; and, right to left,
    // a line laid out from the left.
    function overflowing(root, rightToLeft, layered) {
        const found = []
        const lines = []
        // A clipping item (a closed drawer) hides what lies outside it: a text it hides whole is
        // not seen, and one it cuts is seen as far as it shows.
        const within = (rect, clip) => clip === null ? rect : {
            "x": Math.max(rect.x, clip.x), "y": Math.max(rect.y, clip.y),
            "right": Math.min(rect.right, clip.right), "bottom": Math.min(rect.bottom, clip.bottom)
        }
        const visit = (item, clip) => {
            if (!item || !item.visible || item.opacity === 0)
                return
            if (item.clip) {
                const p = item.mapToItem(null, 0, 0)
                clip = within({ "x": p.x, "y": p.y, "right": p.x + item.width, "bottom": p.y + item.height }, clip)
            }
            if (clip !== null && (clip.right <= clip.x || clip.bottom <= clip.y))
                return
            const drawn = item instanceof Text ? within(drawnRect(item), clip) : null
            if (drawn !== null && clip !== null && item.text.trim() !== ""
                    && (drawn.right <= drawn.x || drawn.bottom <= drawn.y))
                return
            const named = () => item.objectName + " \"" + item.text + "\""
            if (item instanceof Text && item.text !== "" && item.elide === Text.ElideNone
                    && item.wrapMode === Text.NoWrap && item.width > 0 && item.contentWidth > item.width + 1
                    && item.lineCount === 1)
                found.push(named() + " " + Math.round(item.contentWidth) + " > " + Math.round(item.width))
            if (item instanceof Text && item.text !== "" && item.wrapMode !== Text.NoWrap && item.width > 0
                    && item.textFormat !== Text.RichText && item.text.indexOf("<") < 0) {
                const word = widestWord(item)
                if (word > item.width + 1)
                    found.push(named() + " has a word of " + Math.round(word) + " in " + Math.round(item.width))
            }
            if (item instanceof Text && item.text.trim() !== "" && item.width > 0) {
                // A frame is a border given a colour (unset, Qt keeps an opaque black one it does
                // not draw) round the text's height.
                const frame = item.parent
                const edge = frame ? frame.mapToItem(null, 0, 0) : null
                if (frame instanceof Rectangle && frame.border.width > 0 && frame.border.color.a > 0
                        && !Qt.colorEqual(frame.border.color, "black") && drawn.y >= edge.y
                        && drawn.bottom <= edge.y + frame.height) {
                    if (drawn.x < edge.x + frame.border.width || drawn.right > edge.x + frame.width - frame.border.width)
                        found.push(named() + " runs past its frame: " + [drawn.x, drawn.right].map(Math.round)
                                   + " in " + [edge.x, edge.x + frame.width].map(Math.round))
                }
                if (rightToLeft && runsLeftToRight(item.text))
                    found.push(named() + " is laid out from the left")
                lines.push({ "item": item, "drawn": drawn })
            }
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i], clip)
        }
        visit(root, null)
        // Side by side: on the same height, and a text's ink ends less than a pixel from the next.
        // Under a dialog the page's texts lie behind the dialog's.
        for (let i = 0; layered !== true && i < lines.length; ++i) {
            for (let j = i + 1; j < lines.length; ++j) {
                const a = lines[i].drawn
                const b = lines[j].drawn
                const level = Math.min(a.bottom, b.bottom) - Math.max(a.y, b.y)
                const gap = Math.max(a.x, b.x) - Math.min(a.right, b.right)
                if (level > 2 && gap < 1 && lines[i].item.parent !== lines[j].item
                        && lines[j].item.parent !== lines[i].item)
                    found.push(lines[i].item.objectName + " \"" + lines[i].item.text + "\" and "
                               + lines[j].item.objectName + " \"" + lines[j].item.text + "\" run into each other")
            }
        }
        return found
    }

    // The last session's four figure headings follow the reading, each clear of the one before by
    // more than the space between two words, so that none reads as part of its neighbour.
    function headingFaults(rightToLeft) {
        const rects = ["lowerPing", "averagePing", "averageJitter", "packetLoss"].map(
                    name => drawnRect(part(part(main, name), "heading")))
        const found = []
        for (let i = 1; i < rects.length; ++i) {
            const gap = rightToLeft ? rects[i - 1].x - rects[i].right : rects[i].x - rects[i - 1].right
            if (gap < 8)
                found.push("the last session's headings " + (i - 1) + " and " + i + " are " + Math.round(gap)
                           + " px apart")
        }
        return found
    }

    // Opened, the reminder's panel lies beside its strip, towards the page, inside the drawer
    // that clips it and inside the window.
    function openedReminderFaults(data) {
        const strip = part(main, "rectangleWarning")
        mouseClick(part(main, "tooltipToggle"))
        tryVerify(() => strip.width === 324, 5000, "the reminder opens")
        const panel = part(main, "tooltipPanel")
        const s = strip.mapToItem(null, 0, 0)
        const p = panel.mapToItem(null, 0, 0)
        const shown = Math.min(s.x + strip.width, p.x + panel.width, main.width) - Math.max(s.x, p.x, 0)
        const found = shown < strip.width - 40 ? ["the opened reminder shows " + Math.round(shown) + " px of its panel"] : []
        // Its texts show whole inside the drawer, which would cut them.
        const texts = [panel]
        while (texts.length > 0) {
            const item = texts.shift()
            for (let i = 0; i < item.children.length; ++i)
                texts.push(item.children[i])
            if (!(item instanceof Text) || !item.visible || item.text.trim() === "")
                continue
            const drawn = drawnRect(item)
            if (drawn.x < s.x - 1 || drawn.right > s.x + strip.width + 1)
                found.push("the opened reminder cuts \"" + item.text + "\" at " + [drawn.x, drawn.right].map(Math.round)
                           + " in " + [s.x, s.x + strip.width].map(Math.round))
        }
        verify(ViewHarness.saveScreenshot(main, data.tag + "_reminder") !== "")
        // On the strip: the panel keeps its clicks.
        const toggle = part(main, "tooltipToggle")
        mouseClick(toggle, 12, toggle.height / 2)
        tryVerify(() => strip.width === part(main, "tooltip").item.closedWidth, 5000, "the reminder closes")
        return found
    }

    // How far the ink of `after` starts past the ink of `before` in the reading's direction.
    function gapAfter(before, after, rightToLeft) {
        const b = before instanceof Text ? drawnRect(before) : box(before)
        const a = drawnRect(after)
        return rightToLeft ? b.x - a.right : a.x - b.right
    }
    function box(item) {
        const p = item.mapToItem(null, 0, 0)
        return { "x": p.x, "y": p.y, "right": p.x + item.width, "bottom": p.y + item.height }
    }

    // The last session's game name stands beside its icon.
    function sessionNameFaults(rightToLeft) {
        const gap = gapAfter(part(main, "imgGameLastSession"), part(main, "appNameText"), rightToLeft)
        return gap < 0 || gap > 20 ? ["the last session's game name is " + Math.round(gap) + " px from its icon"] : []
    }

    // An interface's provider and addresses follow their labels in the reading's direction, a
    // space apart, and its name and device start where those lines start.
    function interfaceCardFaults(page, rightToLeft) {
        const search = (root, name) => {
            const found = ItemSearch.search(ViewHarness, root, name)
            verify(found !== null, name)
            return found
        }
        const card = search(page, "interfaceCard_0")
        const start = rect => rightToLeft ? rect.right : rect.x
        const found = []
        let lineStart = null
        for (const name of ["providerText", "ipv4Text", "publicIpText", "publicIpv6Text"]) {
            const value = search(card, name)
            const row = value.parent.children
            const label = row[Array.prototype.indexOf.call(row, value) - 1]
            const gap = gapAfter(label, value, rightToLeft)
            if (gap < 0 || gap > 16)
                found.push("the interface's " + name + " is " + Math.round(gap) + " px from its label")
            if (lineStart === null)
                lineStart = start(drawnRect(label))
        }
        for (const name of ["interfaceNameText", "deviceText"]) {
            const off = start(drawnRect(search(card, name))) - lineStart
            if (Math.abs(off) > 2)
                found.push("the interface's " + name + " starts " + Math.round(off) + " px from its lines")
        }
        return found
    }

    function picture(data, page) {
        waitForRendering(main.contentItem)
        const texts = overflowing(main.contentItem, data.language === "ar_SA", page === "dialog")
        if (texts.length > 0)
            console.warn(data.tag, page, "texts wider than their box:", texts.join("; "))
        const path = ViewHarness.saveScreenshot(main, data.tag + "_" + page)
        verify(path !== "")
        return texts.concat(reminderFaults(path, page))
    }

    // The tutorial's reminder strip, closed, inside the window and drawn where it stands: a point
    // of the strip below its chevron, clear of its dot, has the strip's colour in the picture.
    function reminderFaults(path, page) {
        // The login has none, and a dialog's shade lies over it.
        if (page === "login" || page === "dialog")
            return []
        const strip = ViewHarness.find(main, "rectangleWarning")
        if (!strip || !strip.visible || strip.width < 20)
            return [page + ": no reminder strip"]
        const p = strip.mapToItem(null, strip.width / 2, strip.height - 8)
        if (p.x < 0 || p.x >= main.width || p.y < 0 || p.y >= main.height)
            return [page + ": the reminder strip lies outside the window at " + [p.x, p.y].map(Math.round)]
        const shown = ViewHarness.pixelAt(path, Math.round(p.x), Math.round(p.y))
        return Qt.colorEqual(shown, strip.color) ? []
                                                 : [page + ": the reminder strip is not drawn: " + shown + " at "
                                                    + [p.x, p.y].map(Math.round)]
    }

    // The build runs each row as a test of its own and lists them by these tags
    // (tests/client/views/CMakeLists.txt): a new row is listed there too, or every row fails.
    function test_pages_data() {
        const rows = []
        for (const language of ["de_DE", "es_ES", "ar_SA", "ko_KR", "zh_CN"]) {
            rows.push({ "tag": language + "_r1", "language": language, "preset": 0 })
            rows.push({ "tag": language + "_r0.75", "language": language, "preset": 1 })
        }
        return rows
    }
    function test_pages(data) {
        const registered = ViewHarness.registeredRows()
        if (registered.length > 0)
            compare(registered, test_pages_data().map(row => row.tag), "the rows the build runs")
        AppController.applicationWindowSize = data.preset
        AppController.applicationLanguage = data.language
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        verify(ViewHarness.useCatalogue(main, data.language), "the program has a catalogue of " + data.language)
        tryVerify(() => main.visible)
        const rightToLeft = data.language === "ar_SA"
        compare(main.LayoutMirroring.enabled, rightToLeft)
        compare(Icons.glyph("chevronRight"), rightToLeft ? Icons.glyphs["chevronLeft"] : Icons.glyphs["chevronRight"])
        const pages = part(main, "pagesLoader")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "Login", 10000, "the login page loads")
        // The form, not the progress of a login.
        pages.item.isLoading = false
        waitForRendering(main.contentItem)
        const faults = []
        faults.push(...picture(data, "login"))

        main.isLogged = true
        main.isNetworkmapFinished = true
        show(pages, "views/HomePage/HomePage.qml", "HomePage")
        tryCompare(part(main, "navbarLoader"), "status", Loader.Ready)
        // The sidebar stands at the edge where the reading starts.
        const sidebar = part(main, "sidebar")
        const sidebarCentre = sidebar.mapToItem(null, sidebar.width / 2, 0).x
        verify(rightToLeft ? sidebarCentre > main.width / 2 : sidebarCentre < main.width / 2,
               "the sidebar at the " + (rightToLeft ? "right" : "left") + ": " + sidebarCentre)
        faults.push(...picture(data, "home"))
        faults.push(...headingFaults(rightToLeft))
        faults.push(...sessionNameFaults(rightToLeft))
        faults.push(...openedReminderFaults(data))

        show(pages, "views/GamePage/GamePage.qml", "GamePage",
             { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" })
        faults.push(...picture(data, "game"))

        show(pages, "views/GamePage/RegionSelection.qml", "RegionSelection",
             { "appId": 7, "gameName": "Demo Arena", "category": "Shooter" })
        faults.push(...picture(data, "regions"))

        show(pages, "views/TrafficShaper/TrafficShaper.qml", "TrafficShaper")
        faults.push(...picture(data, "shaper"))

        show(pages, "views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics")
        faults.push(...picture(data, "analyzer"))

        // Two interfaces, each with its rank in a frame and its addresses after their labels.
        MultiInternetController.enableMultiInternet = true
        show(pages, "views/MultiInternet/MultiInternet.qml", "MultiInternet")
        MultiInternetController.publish([0, 1].map(i => ({
                                                         "index": i + 3, "name": "Ethernet " + (i + 1),
                                                         "device": "Adapter " + (i + 1),
                                                         "macAddress": "02:00:00:00:00:0" + i, "enabled": true,
                                                         "publicIPv4": "203.0.113." + (10 + i),
                                                         "publicIPv6": "2001:db8::" + (i + 1),
                                                         "isp": "Provider " + (i + 1), "hasInternet": true,
                                                         "metric": 10 + i, "priority": i + 1,
                                                         "ipv4": "192.168.0." + (10 + i), "ipv6": "fd00::" + (i + 1)
                                                     })))
        MultiInternetController.finished()
        tryVerify(() => !pages.item.isLoadingConnections, 10000, "the interfaces are listed")
        waitForRendering(main.contentItem)
        faults.push(...picture(data, "multiinternet"))
        faults.push(...interfaceCardFaults(pages.item, rightToLeft))

        show(pages, "views/GeneralSettings/GeneralSettings.qml", "GeneralSettings")
        faults.push(...picture(data, "settings"))

        mouseClick(part(pages.item, "resetToDefautsButton"))
        const modal = part(pages.item, "modalRestoreDefaultSettings")
        tryVerify(() => modal.item && modal.item.opened, 5000, "the dialog opens")
        tryVerify(() => !modal.item.enter || !modal.item.enter.running, 5000, "faded in completely")
        faults.push(...picture(data, "dialog"))
        mouseClick(part(modal.item, "leftButton"))
        tryVerify(() => !modal.item || !modal.item.visible, 5000, "the dialog goes")

        compare(faults, [], "every text fits its box")
    }
}

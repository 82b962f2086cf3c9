import QtQuick
import QtTest
import quorvel
import "ItemSearch.js" as ItemSearch
import "ScannerReports.js" as Reports

// Names that come from outside (a game's, a provider's) in the real window at both sizes and in
// languages that run long or from the right: each shows whole where its row has the room, and is
// cut only once nothing of the row is left to it. The connections table's columns stay inside
// the table, in the layout's order.
TestCase {
    id: testCase
    name: "NamesInWindow"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        AppController.proxyRunning = true
        AppController.hasEnabledApps = true
        LoginController.reset()
        OnBoardingController.reset()
        // A new user's window: the tutorial's reminder takes its strip at the page's edge.
        OnBoardingController.isOnboardingCompleted = false
        OnBoardingController.diagnosticsOnboardingShown = true
        DiagnosticsController.reset()
        DiagnosticsController.enabled = true
        ViewHarness.setConnections([])
    }

    function cleanup() {
        ViewHarness.useCatalogue(testCase, "")
        AppController.applicationLanguage = "en_US"
        ScannerController.history = []
    }

    function part(root, name) {
        const found = ItemSearch.search(ViewHarness, root, name)
        verify(found !== null, name)
        return found
    }

    function open(data) {
        AppController.applicationWindowSize = data.preset
        AppController.applicationLanguage = data.language
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        verify(ViewHarness.useCatalogue(main, data.language), "a catalogue of " + data.language)
        tryVerify(() => main.visible)
        const pages = part(main, "pagesLoader")
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "Login", 10000, "the login page")
        main.isLogged = true
        main.isNetworkmapFinished = true
        return pages
    }

    function show(pages, source, name) {
        pages.navigate(source, name)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === name, 10000, name + " loads")
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === entry.to, 10000, "the page has arrived")
        waitForRendering(main.contentItem)
        return pages.item
    }

    // What of a history row its texts and badges leave unused: the badges' cell counts as wide
    // as the badges it holds.
    function freeRoom(row) {
        let used = 0
        let shown = 0
        for (let i = 0; i < row.children.length; ++i) {
            const item = row.children[i]
            if (!item.visible)
                continue
            used += (item.objectName === "badgesCell" ? part(item, "testIconsRow").width : item.width) 
                    + (item.Layout ? item.Layout.leftMargin + item.Layout.rightMargin : 0)
            ++shown
        }
        return row.width - used - Math.max(0, shown - 1) * row.spacing
    }

    function test_names_data() {
        const rows = []
        for (const language of ["en_US", "de_DE", "ar_SA"]) {
            rows.push({ "tag": language + "_r1", "language": language, "preset": 0 })
            rows.push({ "tag": language + "_r0.75", "language": language, "preset": 1 })
        }
        return rows
    }
    function test_names(data) {
        const pages = open(data)

        // The demo game on the connections page, with one connection and with several beside
        // their count.
        for (const count of [1, 3]) {
            ViewHarness.setConnections([])
            for (let i = 0; i < count; ++i)
                ViewHarness.addConnection({ "app": "Demo Arena", "remote": "45.10.21.10", "port": 27015 + i })
            const page = show(pages, "views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
            const tree = part(page, "treeView")
            tryVerify(() => tree.itemAtCell(Qt.point(0, 0)) !== null, 5000, "the app's row")
            waitForItemPolished(tree)
            waitForRendering(main.contentItem)
            const name = part(tree.itemAtCell(Qt.point(0, 0)), "appName")
            verify(!name.truncated, "\"" + name.text + "\" shown whole beside " + count + " connection(s): "
                   + name.width + " for " + name.implicitWidth)
            let filled = 0
            for (let column = 0; column < tree.columns; ++column)
                filled += tree.columnWidthProvider(column)
            verify(filled <= tree.width + 1, "the columns stay inside the table: " + filled + " of " + tree.width)
            // The columns read from the layout's side, the app's first, each under its title.
            const centre = item => item.mapToItem(null, item.width / 2, 0).x
            const appCell = tree.itemAtCell(Qt.point(0, 0))
            const detailsCell = tree.itemAtCell(Qt.point(7, 0))
            verify(data.language === "ar_SA" ? centre(appCell) > centre(detailsCell)
                                             : centre(appCell) < centre(detailsCell),
                   "the app's column at " + centre(appCell) + ", the details' at " + centre(detailsCell))
            const header = part(page, "horizontalHeader")
            for (const column of [0, 7]) {
                const cell = tree.itemAtCell(Qt.point(column, 0))
                const title = header.itemAtCell(Qt.point(column, 0))
                verify(Math.abs(centre(title) - centre(cell)) < 1,
                       "title " + column + " at " + centre(title) + " over its column at " + centre(cell))
            }
            verify(ViewHarness.saveScreenshot(main, "names_" + data.tag + "_connections_" + count) !== "")
            show(pages, "views/HomePage/HomePage.qml", "HomePage")
        }

        // The provider of a stored scan in the analyzer's history.
        const report = Reports.report(1700000000, ["dns", "ping", "speedtest", "mtr"])
        report.isp = "Deutsche Telekom AG"
        ScannerController.history = [report]
        const analyzer = show(pages, "views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics")
        tryVerify(() => analyzer.scannerTab !== null, 5000, "the scanner tab")
        mouseClick(part(analyzer.scannerTab, "viewHistoryButton"))
        const host = part(analyzer, "scannerHistoryPopup")
        tryVerify(() => host.item !== null && host.item.opened, 5000, "the history opens")
        const row = part(host.item.contentItem, "historyRow0")
        waitForItemPolished(row)
        waitForRendering(main.contentItem)
        const isp = part(row, "ispText")
        verify(!isp.truncated, "\"" + isp.text + "\" shown whole: " + isp.width + " for " + isp.implicitWidth)
        // A longer one takes the whole of what the row has.
        isp.text = "Deutsche Telekom AG, Geschäftskunden Nord"
        waitForItemPolished(row)
        verify(isp.truncated, "a long provider's name is cut")
        verify(freeRoom(row) < 2, "a long provider's name cut with " + freeRoom(row) + " px of its row free")
        verify(ViewHarness.saveScreenshot(main, "names_" + data.tag + "_history") !== "")
        host.item.close()
        tryVerify(() => !host.active, 5000, "the history closes")
    }
}

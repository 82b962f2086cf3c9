import QtQuick
import QtTest
import quorvel

// The window in the languages whose texts run longest or are drawn from other scripts, at both
// window sizes: the login, home, game and settings pages and the restore-defaults dialog, each
// saved as a picture. Arabic lays the window out from the right, its pointing icons turned round;
// no text a page shows overflows its box.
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
        OnBoardingController.isOnboardingCompleted = true
        GeneralSettingsController.reset()
        GamePageController.reset()
        SysMonController.reset()
        RecentAppsController.reset()
        TrafficShaperController.reset()
        TrafficShaperController.enabled = true
        TrafficShaperController.limitsSetTimestamp = 1700000000
        // The analyzer's introduction would cover its page.
        OnBoardingController.diagnosticsOnboardingShown = true
    }

    function cleanup() {
        ViewHarness.useCatalogue(testCase, "")
    }

    function part(root, name) {
        const object = ViewHarness.find(root, name)
        verify(object !== null, name)
        return object
    }

    function settle(pages) {
        const entry = Array.prototype.slice.call(pages.data).find(
                    object => object instanceof NumberAnimation && object.property === "x")
        tryVerify(() => !entry.running && pages.x === 0 && pages.status === Loader.Ready, 10000, "the page has arrived")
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

    // The visible texts of one line that need more room than their box gives and neither elide
    // nor wrap: what the user sees cut off or running into its neighbour. And the wrapping texts
    // whose box is narrower than one of their words, which is then broken inside ("Paketv|erlust")
    // or runs past the box into what stands beside it.
    function overflowing(root) {
        const found = []
        const visit = item => {
            if (!item || !item.visible || item.opacity === 0)
                return
            if (item instanceof Text && item.text !== "" && item.elide === Text.ElideNone
                    && item.wrapMode === Text.NoWrap && item.width > 0 && item.contentWidth > item.width + 1
                    && item.lineCount === 1)
                found.push(item.objectName + " \"" + item.text + "\" " + Math.round(item.contentWidth) + " > "
                           + Math.round(item.width))
            if (item instanceof Text && item.text !== "" && item.wrapMode !== Text.NoWrap && item.width > 0
                    && item.textFormat !== Text.RichText && item.text.indexOf("<") < 0) {
                const word = widestWord(item)
                if (word > item.width + 1)
                    found.push(item.objectName + " \"" + item.text + "\" has a word of " + Math.round(word)
                               + " in " + Math.round(item.width))
            }
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(root)
        return found
    }

    function picture(data, page) {
        waitForRendering(main.contentItem)
        const texts = overflowing(main.contentItem)
        if (texts.length > 0)
            console.warn(data.tag, page, "texts wider than their box:", texts.join("; "))
        verify(ViewHarness.saveScreenshot(main, data.tag + "_" + page) !== "")
        return texts
    }

    function test_pages_data() {
        const rows = []
        for (const language of ["de_DE", "es_ES", "ar_SA", "ko_KR", "zh_CN"]) {
            rows.push({ "tag": language + "_r1", "language": language, "preset": 0 })
            rows.push({ "tag": language + "_r0.75", "language": language, "preset": 1 })
        }
        return rows
    }
    function test_pages(data) {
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

import QtQuick
import QtTest
import quorvel

// The general settings page in the real window: after a logout and a new login, at both window
// sizes, every switch line keeps switch, title, help mark and badges on one row.
TestCase {
    id: testCase
    name: "SettingsInWindow"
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
    }

    // Where a text's lines begin inside it, by its vertical alignment.
    function paintedTop(text) {
        const room = text.height - text.contentHeight
        return text.verticalAlignment === Text.AlignVCenter ? room / 2 : text.verticalAlignment === Text.AlignBottom ? room : 0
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
    }

    function showSettings(pages) {
        pages.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", null, true)
        tryVerify(() => pages.status === Loader.Ready && pages.currentPage === "GeneralSettings", 10000)
        settle(pages)
        waitForRendering(main.contentItem)
    }

    function checkLines(page, label) {
        // The section headings are alike.
        const headings = ["applicationBehaviorTitle", "optimizationOptionsTitle", "notificationsTitle",
                          "advancedOptionsTitle"].map(name => part(page, name))
        for (const heading of headings) {
            compare(heading.font.pixelSize, headings[0].font.pixelSize, heading.text)
            compare(heading.font.weight, headings[0].font.weight, heading.text)
        }
        for (const name of ["startAutomaticallyLine", "minimizeQuorvelLine", "realTimeOptimizationLine",
                            "smartOptimizationLine", "allowDualRoutesLine", "displayNotificationLine",
                            "serverUnavailableAlertsLine"]) {
            const line = part(page, name)
            const title = part(line, "lineTitleText")
            const mark = part(line, "infoAuxTextItem")
            const centre = item => item.mapToItem(line, 0, item.height / 2).y
            compare(title.lineCount, 1, label + " " + name + ": one line, " + title.width + " of " + title.implicitWidth)
            fuzzyCompare(mark.x, title.mapToItem(line, 0, 0).x + title.contentWidth + 8, 1, label + " " + name + ": mark after the title")
            // Where the title's text is drawn: from its top, as high as its lines.
            const titleCentre = title.mapToItem(line, 0, paintedTop(title) + title.contentHeight / 2).y
            fuzzyCompare(centre(line.toggleSwitch), titleCentre, 1, label + " " + name + ": switch beside the title")
            fuzzyCompare(centre(mark), titleCentre, 2, label + " " + name + ": mark beside the title")
            fuzzyCompare(centre(line.toggleSwitch), line.height / 2, 1, label + " " + name + ": the row in the line's middle")
        }
    }

    function test_lines_after_a_new_login_data() {
        return [{ "tag": "r1", "preset": 0 }, { "tag": "r0.75", "preset": 1 }]
    }
    function test_lines_after_a_new_login(data) {
        AppController.applicationWindowSize = data.preset
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        showSettings(pages)
        checkLines(pages.item, "first login")

        LoginController.loggedOut(false, false)
        tryVerify(() => pages.currentPage === "Login" && pages.status === Loader.Ready, 10000)
        waitForRendering(main.contentItem)
        main.isSidebarNavbarVisible = true
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        tryVerify(() => pages.currentPage === "HomePage" && pages.status === Loader.Ready, 10000)
        settle(pages)
        showSettings(pages)
        checkLines(pages.item, "new login")
        verify(ViewHarness.saveScreenshot(main, data.tag) !== "")
    }

    // On a desktop without a tray the close quits: the tray line says so, off and shut, whatever
    // was stored; with a tray it is the stored choice.
    function test_tray_line_tells_the_truth_data() {
        return [{ "tag": "no tray", "tray": false }, { "tag": "tray", "tray": true }]
    }
    function test_tray_line_tells_the_truth(data) {
        GeneralSettingsController.minimizeQuorvel = true
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null)
        tryVerify(() => main.visible)
        main.hasTray = data.tray
        main.isLogged = true
        main.isNetworkmapFinished = true
        const pages = part(main, "pagesLoader")
        showSettings(pages)
        const line = part(pages.item, "minimizeQuorvelLine")
        compare(line.toggleSwitch.isChecked, data.tray)
        compare(line.toggleSwitch.enabled, data.tray)
        compare(part(line, "infoAuxTextItem").helpText.indexOf("no system tray") >= 0, !data.tray)
        compare(GeneralSettingsController.minimizeQuorvel, true, "the stored choice stays for a desktop with a tray")
    }
}

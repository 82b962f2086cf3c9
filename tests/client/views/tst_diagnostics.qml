import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch
import "ScannerReports.js" as Reports

// The network analyzer page: its tabs, the introduction on the first visit of a run, the
// popups it hosts and the floating export button.
TestCase {
    id: testCase
    name: "Diagnostics"
    when: windowShown

    property var main: FakeMain {
        property int currentTabIndexDiagnosticsPage: 0
        height: 740
    }
    property var navbarLoader: QtObject {
        property real height: 0
    }
    property var pagesLoader: QtObject {
        property string currentPage: "Diagnostics"
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"

        // The window's cover, as the main window lays it while `overlay` is true.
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
        Item {
            property alias page: loader.item
            property var initial: ({})
            anchors.fill: parent
            Loader {
                id: loader
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/qt/qml/quorvel/content/views/ConnectionDiagnostics/Diagnostics.qml",
                                                 parent.initial)
            }
        }
    }

    function init() {
        AppController.reset()
        OnBoardingController.reset()
        GamesPingController.reset()
        DiagnosticsController.reset()
        ScannerController.reset()
        // Past the first start: the help button shows, and the introduction counts as seen.
        OnBoardingController.firstOnboardingCarouselUsage = false
        OnBoardingController.diagnosticsOnboardingShown = true
        main.resizeAspectRatio = 1
        main.overlay = false
        main.currentTabIndexDiagnosticsPage = 0
        pagesLoader.navigations = []
        stage.width = 1364
        stage.height = 740
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function make(initial) {
        const holder = createTemporaryObject(pageComponent, stage.contentItem, {
                                                 "initial": initial || {}
                                             })
        verify(holder !== null)
        tryVerify(() => holder.page !== null)
        waitForRendering(stage.contentItem)
        return holder
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function part(root, name) {
        const item = search(root, name)
        verify(item !== null, name)
        return item
    }
    function onboarding(page) {
        return part(page, "modalOnboarding")
    }
    function closeOnboarding(page) {
        const loader = onboarding(page)
        tryVerify(() => loader.item !== null && loader.item.opened)
        mouseClick(part(loader.item.contentItem, "laterLink"))
        tryCompare(loader, "active", false)
    }

    function test_the_introduction_comes_once_per_run_unless_skipped() {
        OnBoardingController.diagnosticsOnboardingShown = false
        let holder = make()
        tryVerify(() => onboarding(holder.page).item !== null && onboarding(holder.page).item.opened)
        compare(OnBoardingController.diagnosticsOnboardingShown, true)
        compare(main.overlay, true)
        closeOnboarding(holder.page)
        compare(main.overlay, false)
        holder.destroy()

        // The next visit of the run.
        holder = make()
        wait(0)
        compare(onboarding(holder.page).active, false)
        holder.destroy()

        // A new run whose user asked not to see it again.
        OnBoardingController.diagnosticsOnboardingShown = false
        OnBoardingController.skipShowOnboardingCarousel = true
        holder = make()
        wait(0)
        compare(onboarding(holder.page).active, false)
        compare(OnBoardingController.diagnosticsOnboardingShown, false)
        // The help button still shows it.
        mouseClick(part(holder.page, "howItWorksButton"))
        tryVerify(() => onboarding(holder.page).item !== null && onboarding(holder.page).item.opened)
        closeOnboarding(holder.page)
        // Closed and opened again: a new dialog at its first step.
        mouseClick(part(holder.page, "howItWorksButton"))
        tryVerify(() => onboarding(holder.page).item !== null && onboarding(holder.page).item.opened)
        compare(onboarding(holder.page).item.step, 0)
    }

    // Escape is the user's no: the next run's first visit comes without the introduction, and the
    // help button shows where it is kept.
    function test_escape_keeps_the_introduction_away_in_the_next_run() {
        OnBoardingController.firstOnboardingCarouselUsage = true
        OnBoardingController.diagnosticsOnboardingShown = false
        let holder = make()
        const loader = onboarding(holder.page)
        tryVerify(() => loader.item !== null && loader.item.opened)
        tryVerify(() => loader.item.activeFocus, 3000, "the keys go to the dialog")
        keyClick(Qt.Key_Escape)
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
        compare(holder.page.hintIconVisible, true)
        holder.destroy()

        OnBoardingController.diagnosticsOnboardingShown = false
        holder = make()
        wait(0)
        compare(onboarding(holder.page).active, false, "not shown again by itself")
        holder.destroy()
    }

    function test_the_help_button_waits_for_the_first_carousel_use() {
        OnBoardingController.firstOnboardingCarouselUsage = true
        const holder = make()
        const button = part(holder.page, "howItWorksButton")
        compare(button.visible, false)
        OnBoardingController.firstOnboardingCarouselUsage = false
        compare(button.visible, true)
    }

    function test_the_hint_request_of_the_last_step_reaches_the_page() {
        OnBoardingController.firstOnboardingCarouselUsage = true
        OnBoardingController.diagnosticsOnboardingShown = false
        const holder = make()
        const loader = onboarding(holder.page)
        tryVerify(() => loader.item !== null && loader.item.opened)
        mouseClick(part(loader.item.contentItem, "stepTitle3"))
        mouseClick(part(loader.item.contentItem, "nextButton"))
        tryCompare(loader, "active", false)
        compare(holder.page.hintIconVisible, true)
        compare(OnBoardingController.skipShowOnboardingCarousel, true)
    }

    function test_the_tab_is_kept_for_the_run() {
        let holder = make()
        compare(part(holder.page, "tabStack").currentIndex, 0)
        const tab = part(holder.page, "tabButton1")
        // The tab changes as the press begins.
        mousePress(tab)
        compare(main.currentTabIndexDiagnosticsPage, 1)
        compare(part(holder.page, "tabStack").currentIndex, 1)
        mouseRelease(tab)
        holder.destroy()
        holder = make()
        compare(part(holder.page, "tabStack").currentIndex, 1)
        verify(part(holder.page, "realTimeTab").visible)
        verify(!part(holder.page, "scannerTab").visible)
    }

    function test_tabs_at_both_sizes_data() {
        const rows = []
        for (const index of [0, 1, 2]) {
            for (const ratio of [1, 0.75])
                rows.push({
                              "tag": "tab " + index + " r " + ratio,
                              "index": index,
                              "ratio": ratio
                          })
        }
        return rows
    }
    function test_tabs_at_both_sizes(data) {
        main.resizeAspectRatio = data.ratio
        if (data.ratio < 1) {
            stage.width = 1022
            stage.height = 575
        }
        const holder = make()
        mouseClick(part(holder.page, "tabButton" + data.index))
        compare(part(holder.page, "tabStack").currentIndex, data.index)
        for (let index = 0; index < 3; ++index) {
            const button = part(holder.page, "tabButton" + index)
            compare(button.height, (index === 0 ? 54 : 44) * data.ratio)
            compare(button.contentItem.color, Qt.color(index === data.index ? "#EBECED" : "#878D97"))
            verify(button.contentItem.font.pixelSize >= 14)
        }
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "tab" + data.index + "_r" + data.ratio) !== "")
    }

    // (tab, scanner view, scroll position) → whether the export button shows.
    function test_the_floating_export_button_data() {
        return [{
                    "tag": "results scrolled 219",
                    "tab": 0,
                    "state": "resultsPage",
                    "y": 219,
                    "shown": true
                }, {
                    "tag": "results scrolled 218",
                    "tab": 0,
                    "state": "resultsPage",
                    "y": 218,
                    "shown": false
                }, {
                    "tag": "start view scrolled",
                    "tab": 0,
                    "state": "initialPage",
                    "y": 400,
                    "shown": false
                }, {
                    "tag": "another tab",
                    "tab": 2,
                    "state": "resultsPage",
                    "y": 400,
                    "shown": false
                }]
    }
    function test_the_floating_export_button(data) {
        main.currentTabIndexDiagnosticsPage = data.tab
        // The scanner tab opens on its results when a report is stored, else on its start view.
        if (data.state === "resultsPage")
            ScannerController.history = [Reports.report(1700000000, ["ping"])]
        const holder = make({
                                "scannerTabState": data.state
                            })
        const page = holder.page
        page.flickable.contentY = data.y
        const loader = part(page, "saveScannerResultToFile")
        compare(loader.active, data.shown)
        if (!data.shown)
            return
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "export_button") !== "")
        const button = loader.item
        compare(button.height, 44)
        compare(page.width - (button.x + button.width) - loader.x, 60)
        mouseClick(part(button, "exportResultArea"))
        compare(AppController.lastArgs("track")[0], "na_scanner_export_results")
        // Another tab hides it at once.
        main.currentTabIndexDiagnosticsPage = 1
        compare(loader.active, false)
    }

    // Scrolled to the end of a full report, the last card ends above the floating button, which
    // keeps its place, at both window sizes.
    function test_the_export_button_covers_no_result_data() {
        return [{
                    "tag": "1364x740",
                    "ratio": 1,
                    "width": 1364,
                    "height": 740
                }, {
                    "tag": "1022x575",
                    "ratio": 0.75,
                    "width": 1022,
                    "height": 575
                }]
    }
    function test_the_export_button_covers_no_result(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = data.width
        stage.height = data.height
        ScannerController.history = [Reports.report(1700000000, ["dns", "ping", "speedtest", "mtr"])]
        const holder = make({
                                "scannerTabState": "resultsPage"
                            })
        const page = holder.page
        const dnsCard = part(page, "dnsServerStatusRow")
        tryVerify(() => page.flickable.contentHeight > page.flickable.height + 219)
        waitForRendering(stage.contentItem)
        page.flickable.contentY = page.flickable.contentHeight - page.flickable.height
        const loader = part(page, "saveScannerResultToFile")
        tryVerify(() => loader.item !== null)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "export_button_end_r" + data.ratio) !== "")
        const button = loader.item.mapToItem(page, 0, 0)
        compare(page.height - (button.y + loader.item.height), 60)
        compare(page.width - (button.x + loader.item.width), 60)
        const cardBottom = dnsCard.mapToItem(page, 0, dnsCard.height).y
        verify(cardBottom + 16 <= button.y, "the DNS card ends at " + cardBottom + ", the button starts at "
               + button.y)
    }

    function test_the_history_popup_comes_from_the_game_ping_tab() {
        GamesPingController.history = [{
                                           "appId": 7,
                                           "appName": "Nimbus Quest",
                                           "timestamp": 1700000000,
                                           "isp": "Loopback Cable"
                                       }]
        main.currentTabIndexDiagnosticsPage = 2
        const holder = make()
        const host = part(holder.page, "historyPopup")
        compare(host.active, false)
        part(holder.page, "pingMonitoringTab").item.viewHistoryClicked()
        tryVerify(() => host.item !== null && host.item.opened)
        compare(main.overlay, true)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "history") !== "")
        keyClick(Qt.Key_Escape)
        tryCompare(host, "active", false)
        compare(main.overlay, false)
    }

    // Both ways of the empty game ping tab open the picker, whose game leads to the region page.
    function test_the_game_picker_comes_from_the_game_ping_tab_data() {
        return [{
                    "tag": "the top bar's button",
                    "way": "button"
                }, {
                    "tag": "the empty state's link",
                    "way": "link"
                }]
    }
    function test_the_game_picker_comes_from_the_game_ping_tab(data) {
        main.currentTabIndexDiagnosticsPage = 2
        const holder = make()
        const tab = part(holder.page, "pingMonitoringTab").item
        const host = part(holder.page, "libraryPopup")
        if (data.way === "button")
            mouseClick(part(tab, "openLibraryButton"))
        else
            part(tab, "emptyStatePingMonitoring").linkActivatedAction()
        tryVerify(() => host.item !== null && host.item.opened)
        compare(main.overlay, true)
        const grid = part(host.item.contentItem, "gamesRepeater")
        tryVerify(() => ItemSearch.all(grid.contentItem, "gameCard").length > 0)
        waitForRendering(stage.contentItem)
        const card = ItemSearch.all(grid.contentItem, "gameCard").find(item => item.appId === 104)
        mouseClick(card)
        tryCompare(host, "active", false)
        compare(main.overlay, false)
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0][1], "ContinentSelection")
        compare(pagesLoader.navigations[0][2].gameName, "Dune Raiders")
    }

    function test_find_server_data() {
        return [{
                    // The monitoring tab settles the first region, on loopback in the fake.
                    "tag": "the cloud endpoint",
                    "host": "127.0.0.10",
                    "name": "Amazon AWS"
                }, {
                    "tag": "the gateway key",
                    "host": "gateway",
                    "name": "Gateway"
                }, {
                    "tag": "other letter case",
                    "host": "Gateway",
                    "name": undefined
                }, {
                    "tag": "an unknown host",
                    "host": "203.0.113.9",
                    "name": undefined
                }]
    }
    function test_find_server(data) {
        const holder = make()
        const record = holder.page.findServer(data.host)
        compare(record === undefined ? undefined : record.serverName, data.name)
        compare(holder.page.serverData.length, 3)
    }

    function test_the_ping_dialog_data_is_accepted() {
        const holder = make({
                                "isPingMonitoringEmpty": false,
                                "pingServers": [{
                                        "city": "Paris"
                                    }],
                                "gameName": "Nimbus Quest",
                                "appId": 7,
                                "timestamp": 1700000000
                            })
        compare(holder.page.gameName, "Nimbus Quest")
        compare(holder.page.appId, 7)
    }
}

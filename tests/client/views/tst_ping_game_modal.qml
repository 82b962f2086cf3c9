import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "ItemSearch.js" as ItemSearch

// The game ping progress dialog: its three states, the way to the result and the way out.
TestCase {
    id: testCase
    name: "PingGameModal"
    when: windowShown

    property var main: FakeMain {}
    property var pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }
    // Whether the controller took the region page's start request.
    property bool accepted: true

    Window {
        id: stage
        width: 1364
        height: 740
        visible: true
        color: "#0B0C0F"

        Rectangle {
            anchors.fill: parent
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7
            z: 40
        }

        // The region page's host of the dialog.
        Loader {
            id: pingGameModal
            anchors.fill: parent
            active: false
            z: 41
            sourceComponent: PingGameModal {
                gameName: "Arcane Arena"
                gameIcon: "image://appicon/11"
                hasError: !testCase.accepted
            }
            onLoaded: {
                item.closed.connect(() => {
                                        pingGameModal.active = false
                                        main.overlay = false
                                    })
                main.overlay = true
                item.open()
            }
        }
    }

    function init() {
        GamesPingController.reset()
        pagesLoader.navigations = []
        main.overlay = false
        accepted = true
        pingGameModal.active = false
        // The dialog a test left open goes before the next one comes.
        tryVerify(() => pingGameModal.item === null)
        wait(0)
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function show(start) {
        accepted = start ? GamesPingController.pingContinents(11, ["EU", "SA"]) : false
        pingGameModal.active = true
        tryVerify(() => pingGameModal.item !== null && pingGameModal.item.opened)
        return pingGameModal.item
    }
    function search(root, name) {
        return ItemSearch.search(ViewHarness, root, name)
    }
    function part(dialog, name) {
        for (const area of [dialog.header, dialog.contentItem, dialog.footer]) {
            if (area.objectName === name)
                return area
            const item = search(area, name)
            if (item !== null)
                return item
        }
        verify(false, name)
    }
    function texts(dialog) {
        return [part(dialog, "labelSubText").text, part(dialog, "labelDetail").text].join(" | ")
    }

    // (progress reported, result arrived) → the texts and the results button.
    function test_progress_and_the_result_data() {
        return [{
                    "tag": "0 %",
                    "percent": 0,
                    "finish": false,
                    "texts": "Searching ping for selected game regions | This will only take a few seconds...",
                    "enabled": false
                }, {
                    "tag": "50 %",
                    "percent": 50,
                    "finish": false,
                    "texts": "Searching ping for selected game regions | This will only take a few seconds...",
                    "enabled": false
                }, {
                    "tag": "100 % before the result",
                    "percent": 100,
                    "finish": false,
                    "texts": "Region ping test completed | View region ping results.",
                    "enabled": false
                }, {
                    "tag": "100 % and the result",
                    "percent": 100,
                    "finish": true,
                    "texts": "Region ping test completed | View region ping results.",
                    "enabled": true
                }]
    }
    function test_progress_and_the_result(data) {
        const dialog = show(true)
        compare(main.overlay, true)
        GamesPingController.progressChanged(data.percent)
        if (data.finish)
            GamesPingController.end([{
                                         "city": "Paris",
                                         "country": "FR",
                                         "avgPing": 12,
                                         "minPing": 9,
                                         "maxPing": 16
                                     }])
        compare(dialog.progress, data.percent / 100)
        compare(texts(dialog), data.texts)
        compare(part(dialog, "viewResultsButton").enabled, data.enabled)
        compare(part(dialog, "emojiPing").visible, data.percent === 100)
        compare(part(dialog, "gameImage").visible, data.percent !== 100)
        const fill = part(dialog, "progressFill")
        const full = part(dialog, "progressBar").width
        tryVerify(() => Math.abs(fill.width - full * data.percent / 100) < 0.5, 2000, "the bar's fill")
        waitForRendering(stage.contentItem)
        if (data.percent === 50 || data.finish)
            verify(ViewHarness.saveScreenshot(stage, data.finish ? "completed" : "half") !== "")
        if (!data.finish)
            return
        mouseClick(part(dialog, "viewResultsButton"))
        compare(pagesLoader.navigations.length, 1)
        const [source, name, values] = pagesLoader.navigations[0]
        compare(source, "../content/views/ConnectionDiagnostics/Diagnostics")
        compare(name, "Diagnostics")
        compare(values.isPingMonitoringEmpty, false)
        compare(values.pingServers[0].city, "Paris")
        compare(values.appId, 11)
        compare(values.gameName, "Arcane Arena")
        compare(values.isp, "Loopback Cable")
        tryCompare(pingGameModal, "active", false)
        compare(main.overlay, false)
    }

    function test_outside_presses_leave_it_open_and_escape_cancels() {
        const dialog = show(true)
        mouseClick(stage.contentItem, 5, 5)
        wait(0)
        verify(dialog.opened)
        compare(GamesPingController.count("stop"), 0)
        // Escape answers as "Cancel".
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.opened)
        compare(GamesPingController.count("stop"), 1)
    }

    function test_cancel_stops_the_test_and_keeps_the_partial_result() {
        const dialog = show(true)
        GamesPingController.progressChanged(40)
        mouseClick(part(dialog, "cancelButton"))
        tryCompare(pingGameModal, "active", false)
        compare(main.overlay, false)
        compare(GamesPingController.count("stop"), 1)
        compare(GamesPingController.history.length, 1)
        compare(GamesPingController.history[0].appId, 11)
        compare(pagesLoader.navigations.length, 0)
    }

    function test_a_refused_start_shows_the_failed_state() {
        GamesPingController.refuseStart = true
        const dialog = show(true)
        compare(dialog.hasError, true)
        compare(texts(dialog), "Region ping test failed | It could be a network issue or a temporary error.")
        compare(part(dialog, "cancelButtonText").text, "Close")
        verify(!part(dialog, "viewResultsButton").visible)
        verify(part(dialog, "retryButton").visible)
        compare(part(dialog, "emojiPing").name, "faceFrown")
        compare(part(dialog, "progressFill").color, Qt.color("#555C68"))
        // The bar stays where it was.
        GamesPingController.progressChanged(70)
        compare(dialog.progress, 0)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "failed") !== "")
        mouseClick(part(dialog, "retryButton"))
        compare(pagesLoader.navigations[0][1], "ContinentSelection")
        tryCompare(pingGameModal, "active", false)
        compare(main.overlay, false)
    }

    function test_a_test_ending_without_a_result_fails() {
        const dialog = show(true)
        GamesPingController.finished(null)
        compare(dialog.hasError, true)
        verify(part(dialog, "retryButton").visible)
    }
}

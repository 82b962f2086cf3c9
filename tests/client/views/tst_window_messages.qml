import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "WindowMessages"
    when: windowShown

    // One second of the presenters' timeouts, shortened so that a timeout of 3 takes 0.3 s.
    readonly property int second: 100

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        LoginController.reset()
        MultiInternetController.reset()
        GameRequestController.reset()
        FpsBoostController.reset()
        NetworkMapController.reset()
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null, "the main window was created")
        tryVerify(() => main.visible)
        part("windowMessages").secondMs = second
        // Toasts show on the pages after login.
        part("pagesLoader").currentPage = "HomePage"
    }

    function part(name) {
        const object = ViewHarness.find(main, name)
        verify(object !== null, "the window holds " + name)
        return object
    }

    // The message of each presenter the user sees, "" for one not shown.
    function shown() {
        const toast = part("toastMessage")
        const autoHide = part("toastMessageAutoHide")
        const snack = part("snackBarComponent")
        return {
            "toast": main.isToastVisible && toast.item !== null && toast.item.visible ? toast.item.message : "",
            "autoHide": main.isToastAutoHideVisible && autoHide.item !== null && autoHide.item.visible
                        ? autoHide.item.message : "",
            "snack": main.isSnackBarComponentVisible && snack.item !== null ? snack.item.message : ""
        }
    }

    function expectShown(toast, autoHide, snack) {
        compare(shown(), { "toast": toast, "autoHide": autoHide, "snack": snack })
    }

    function click(presenter, button) {
        const target = ViewHarness.find(part(presenter).item, button)
        verify(target !== null && target.visible, presenter + " shows " + button)
        waitForRendering(main.contentItem)
        mouseClick(target)
    }

    function test_show_toast_data() {
        return [
            { "tag": "error without timeout while a snack bar shows", "before": [["Saved", "success", 4, true]],
              "call": ["Failed", "error"], "toast": "Failed", "autoHide": "", "snack": "",
              "presenter": "toastMessage", "icon": "\uf057", "mainColor": "#EB8322", "background": "#211810" },
            { "tag": "success with a timeout", "before": [["Old", "warning"]], "call": ["Done", "success", 3],
              "toast": "", "autoHide": "Done", "snack": "",
              "presenter": "toastMessageAutoHide", "icon": "\uf00c", "mainColor": "#22EBA3", "background": "#0C211D" },
            { "tag": "snack bar while a persistent toast shows", "before": [["Kept", "warning"]],
              "call": ["Snack", "warning", 5, true], "toast": "Kept", "autoHide": "", "snack": "Snack",
              "presenter": "snackBarComponent", "icon": "\uf06a", "mainColor": "#EB8322", "background": "#22180F" },
            { "tag": "sequential toast keeps the snack bar", "before": [["Snack", "info", 0, true]],
              "call": ["Sequential", "info", 0, false, "", "", "", null, false, true],
              "toast": "Sequential", "autoHide": "", "snack": "Snack",
              "presenter": "toastMessage", "icon": "\uf05a", "mainColor": "#4083FF", "background": "#101826" },
            { "tag": "unknown severity and custom icon", "before": [],
              "call": ["Odd", "toString", 0, false, "", "", "\uf06a"], "toast": "Odd", "autoHide": "", "snack": "",
              "presenter": "toastMessage", "icon": "\uf06a", "mainColor": "#4083FF", "background": "#101826" }
        ]
    }
    function test_show_toast(data) {
        for (const args of data.before)
            main.showToast(...args)
        main.showToast(...data.call)
        expectShown(data.toast, data.autoHide, data.snack)
        const item = part(data.presenter).item
        compare(item.iconSource, data.icon)
        compare(String(item.iconColor), data.mainColor)
        compare(String(data.presenter === "snackBarComponent" ? item.bgColor : item.color).toUpperCase(),
                data.background)
        if (data.snack === "")
            tryCompare(part("snackBarComponent"), "active", false, 2000, "the snack bar slid out and was released")
    }

    function test_auto_hide_toast_lifetime() {
        const started = Date.now()
        let hiddenAt = 0
        let goneAt = 0
        main.isToastAutoHideVisibleChanged.connect(() => {
                                                       if (!main.isToastAutoHideVisible)
                                                           hiddenAt = hiddenAt || Date.now()
                                                   })
        main.showToast("Done", "success", 3)
        const toast = part("toastMessageAutoHide").item
        toast.visibleChanged.connect(() => goneAt = goneAt || Date.now())
        tryVerify(() => goneAt !== 0, 5000, "the toast faded out")
        // Only lower bounds hold on a busy machine; an animation may end a frame early.
        verify(hiddenAt - started >= 3 * second, "hidden after its 3 seconds, not after " + (hiddenAt - started))
        verify(goneAt - hiddenAt >= 0.5 * second, "faded over one second, not " + (goneAt - hiddenAt))
        compare(toast.opacity, 0)
        compare(main.isToastAutoHideVisible, false)
        expectShown("", "", "")
    }

    function test_snack_bar_lifetime() {
        main.showToast("Timed", "info", 5, true)
        const started = Date.now()
        tryCompare(main, "isSnackBarComponentVisible", false, 5000)
        // The bar fills in 0.69 of the timeout: 0.13 a 10 ms tick against nine steps a second.
        verify(Date.now() - started >= 0.69 * 5 * second, "the progress bar ran its course")
        tryCompare(part("snackBarComponent"), "active", false, 2000)

        main.showToast("Until closed", "info", 0, true)
        wait(8 * second)
        expectShown("", "", "Until closed")
        click("snackBarComponent", "messageCloseButton")
        compare(main.isSnackBarComponentVisible, false)
        verify(part("snackBarComponent").active, "the snack bar stays while it slides out")
        // One that comes while the last one slides out runs its own timeout.
        main.showToast("Next", "info", 5, true)
        const replacedAt = Date.now()
        tryCompare(main, "isSnackBarComponentVisible", false, 5000)
        verify(Date.now() - replacedAt >= 0.69 * 5 * second, "the replacing snack bar ran its course")
        tryCompare(part("snackBarComponent"), "active", false, 2000)

        // A link in any other snack bar ends the pending authenticated page request.
        let aborted = 0
        main.xmlHttpRequest = { "abort": () => ++aborted }
        main.timeoutTimer.start()
        main.showToast("Opening", "info", 0, true, "", "<a href=\"x\">Cancel</a>")
        part("snackBarComponent").item.activateLink("x")
        compare(aborted, 1)
        compare(main.timeoutTimer.running, false)
    }

    function test_toast_buttons() {
        let clicks = []
        main.showToast("First", "info", 0, false, "Act", "", "", () => clicks.push("first"))
        // A snack bar leaves the toasts' action alone; the next toast replaces it.
        main.showToast("Snack", "info", 0, true, "", "", "", () => clicks.push("snack"))
        click("toastMessage", "messageActionButton")
        compare(clicks, ["first"])

        main.showToast("Second", "info", 10, false, "Act", "", "", () => clicks.push("second"))
        click("toastMessageAutoHide", "messageActionButton")
        compare(clicks, ["first", "second"])
        click("toastMessageAutoHide", "messageCloseButton")
        compare(part("toastMessageAutoHide").active, false)
        expectShown("", "", "")

        // A button without an action does nothing.
        main.showToast("Plain", "info", 0, false, "Act")
        click("toastMessage", "messageActionButton")
        compare(clicks, ["first", "second"])
        click("toastMessage", "messageCloseButton")
        compare(main.isToastVisible, false)
        compare(part("toastMessage").active, false)
    }

    function test_toast_hidden_data() {
        return [
            { "tag": "login page", "page": "Login", "blur": false },
            { "tag": "loading screen", "page": "LoadingScreen", "blur": false },
            { "tag": "blurred window", "page": "HomePage", "blur": true }
        ]
    }
    function test_toast_hidden(data) {
        main.showToast("Hidden", "info")
        part("pagesLoader").currentPage = data.page
        main.blur = data.blur
        compare(part("toastMessage").item.visible, false)
        compare(main.isToastVisible, true)
    }

    function test_no_internet_toast() {
        AppController.hasInternetConnectionChanged(false)
        compare(main.hasNoInternet, true)
        compare(main.hasInternet, false)
        expectShown("No internet connection detected.", "", "")
        const toast = part("toastMessage")
        const first = toast.item
        compare(toast.isNoInternetToast, true)
        compare(toast.buttonMessage, "Help center")
        compare(toast.severity, "warning")
        compare(typeof toast.buttonClicked, "function")

        AppController.hasInternetConnectionChanged(false)
        expectShown("No internet connection detected.", "", "")
        verify(toast.item !== first, "the second loss replaced the toast")

        AppController.hasInternetConnectionChanged(true)
        compare(main.hasInternet, true)
        expectShown("", "", "")

        // Regaining the connection leaves another toast that replaced the no-internet one.
        AppController.hasInternetConnectionChanged(false)
        main.showToast("Other", "error")
        AppController.hasInternetConnectionChanged(true)
        expectShown("Other", "", "")
    }

    function test_restart_reminder() {
        main.needsRestartToast = true
        main.showToast("Snack", "info", 0, true)
        main.recomputeRestartToast()
        expectShown("Restart your computer to apply the changes.", "", "Snack")
        compare(part("toastMessage").iconSource, "\uf06a")
        compare(main.shouldShowRestartToast, false)

        // Closing the reminder ends it until a tweak asks again.
        click("toastMessage", "messageCloseButton")
        compare(main.needsRestartToast, false)
        main.recomputeRestartToast()
        expectShown("", "", "Snack")
        main.needsRestartToast = true
        main.recomputeRestartToast()
        expectShown("Restart your computer to apply the changes.", "", "Snack")

        // The no-internet toast has no close mark; should it close all the same, the reminder
        // comes back with the connection.
        AppController.hasInternetConnectionChanged(false)
        main.recomputeRestartToast()
        expectShown("No internet connection detected.", "", "")
        compare(ViewHarness.find(part("toastMessage").item, "messageCloseButton").visible, false)
        part("toastMessage").item.buttonClose()
        compare(main.needsRestartToast, true)
        AppController.hasInternetConnectionChanged(true)
        expectShown("Restart your computer to apply the changes.", "", "")

        // No reminder over a toast that is shown.
        main.showToast("Busy", "info", 10)
        main.recomputeRestartToast()
        expectShown("", "Busy", "")

        main.showToast("Restart your computer to apply the changes.", "info")
        main.closeToasts()
        main.recomputeRestartToast()
        click("toastMessage", "messageActionButton")
        compare(FpsBoostController.count("restartComputer"), 1)
        compare(main.needsRestartToast, false)
    }

    function test_game_request_result_data() {
        return [
            { "tag": "success", "status": GameRequestController.Success, "message": "Game requested!",
              "severity": "success", "aux": "We'll take a look at your request soon." },
            { "tag": "too many", "status": GameRequestController.TooManyRequests, "message": "Request limit reached",
              "severity": "error", "aux": "You've hit the limit. Try again in 24 hours." },
            { "tag": "other error", "status": GameRequestController.OtherError, "message": "Something went wrong!",
              "severity": "error", "aux": "Unable to send the request. Please try again or contact support." }
        ]
    }
    function test_game_request_result(data) {
        main.showToast("Kept", "info")
        GameRequestController.requestCompleted(data.status, "<b>server text</b>")
        expectShown("Kept", "", data.message)
        const snack = part("snackBarComponent")
        compare(snack.severity, data.severity)
        compare(snack.auxMessage, data.aux)
        compare(snack.autohideTimeoutSec, 4)
    }

    function test_multi_internet_disconnection_data() {
        return [
            { "tag": "one active interface", "enabled": true, "active": 1, "raised": true },
            { "tag": "no active interface", "enabled": true, "active": 0, "raised": true },
            { "tag": "two active interfaces", "enabled": true, "active": 2, "raised": false },
            { "tag": "multi-internet off", "enabled": false, "active": 1, "raised": false }
        ]
    }
    function test_multi_internet_disconnection(data) {
        MultiInternetController.enableMultiInternet = data.enabled
        AppController.multiInternetActiveInterfacesChanged(data.active)
        compare(main.miActiveCount, data.active)
        main.showToast("Kept", "info")
        AppController.multiInternetDisconnectedInterfaceChanged("Wi-Fi <%2>")
        compare(AppController.count("showNotification"), data.raised ? 1 : 0)
        expectShown("Kept", "", data.raised ? "Multi Internet needs attention — inactive status." : "")
        if (!data.raised)
            return
        compare(AppController.lastArgs("showNotification"),
                ["Multi Internet needs attention — inactive status.",
                 "The Wi-Fi <%2> interface disconnected; only " + data.active
                 + " active interface remains. \n\nOpen Multi Internet to check."])
        const snack = part("snackBarComponent")
        compare(snack.auxMessage, "The Wi-Fi &lt;%2&gt; interface disconnected; only " + data.active
                + " active interface remains. <a href=\"mi\">Open Multi Internet</a> to check.")
        compare(snack.autohideTimeoutSec, 0)
        compare(snack.isMultiInternetContext, true)
        compare(snack.severity, "warning")
    }

    function test_service_messages() {
        ErrorInterface.displaySnackbar("Error", "<img src=x>", "error")
        expectShown("", "", "Error")
        compare(part("snackBarComponent").auxMessage, "&lt;img src=x&gt;")
        compare(part("snackBarComponent").autohideTimeoutSec, 5)

        ErrorInterface.displayToast("Title", "a & b", "success")
        expectShown("Title", "", "")
        compare(part("toastMessage").item.auxMessage, "a &amp; b")

        NetworkMapController.rateLimitError()
        expectShown("Could not discover network by using all available methods", "", "")
        compare(part("toastMessage").iconSource, "\uf06a")
        click("toastMessage", "messageActionButton")
        compare(AppController.count("openUrl"), 1)
        verify(/^https:\/\/[^/]+\/knowledge-base\/3$/.test(AppController.lastArgs("openUrl")[0]))
    }

    // A service's title is its own text: markup in it shows as written and links nowhere.
    function test_service_titles_shown_as_text_data() {
        return [
            { "tag": "toast", "presenter": "toastMessage", "raise": () => ErrorInterface.displayToast(
                                                                         "<a href=\"javascript:x\">x</a>", "", "info") },
            { "tag": "snack bar", "presenter": "snackBarComponent", "raise": () => ErrorInterface.displaySnackbar(
                                                                                 "<a href=\"javascript:x\">x</a>", "", "info") }
        ]
    }
    function test_service_titles_shown_as_text(data) {
        data.raise()
        const label = ViewHarness.find(part(data.presenter).item, "messageLabel")
        verify(label !== null)
        waitForRendering(main.contentItem)
        metrics.font = label.font
        metrics.text = "<a href=\"javascript:x\">x</a>"
        verify(Math.abs(label.contentWidth - metrics.advanceWidth) < 2,
               "drawn as " + label.contentWidth + " wide, as the written text: " + metrics.advanceWidth)
        for (let x = 1; x < label.contentWidth; x += 4)
            compare(label.linkAt(x, label.height / 2), "")
        mouseClick(label, label.contentWidth / 2, label.height / 2)
        compare(AppController.count("openUrl"), 0)
    }
    TextMetrics {
        id: metrics
    }

    function test_website_host_data() {
        return [
            { "tag": "default", "url": "https://www.quorvel.com", "host": "www.quorvel.com" },
            { "tag": "path, port and query", "url": "HTTPS://site.example:8443/a?b#c", "host": "site.example" },
            { "tag": "user part", "url": "https://user:pw@site.example/", "host": "site.example" },
            { "tag": "no scheme", "url": "www.quorvel.com", "host": "" },
            { "tag": "empty", "url": "", "host": "" }
        ]
    }
    function test_website_host(data) {
        const messages = part("windowMessages")
        messages.websiteUrl = data.url
        compare(messages.websiteHost, data.host)
    }

    function test_presenter_screenshots() {
        main.isLogged = true
        main.isNetworkmapFinished = true
        part("windowMessages").secondMs = 1000
        const pictures = [
            ["toast", () => main.showToast("No internet connection detected.", "warning", 0, false, "Help center",
                                           "Check your connection or contact your internet provider.")],
            ["autohide", () => main.showToast("Routes applied", "success", 30, false, "", "The game now runs through the relays.")],
            ["snackbar", () => main.showToast("Game requested!", "success", 30, true, "",
                                              "We'll take a look at your request soon.")]
        ]
        for (const [suffix, showIt] of pictures) {
            showIt()
            wait(400)
            waitForRendering(main.contentItem)
            verify(ViewHarness.saveScreenshot(main, suffix) !== "", "the " + suffix + " picture was saved")
        }
    }
}

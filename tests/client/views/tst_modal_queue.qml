import QtQuick
import QtTest
import quorvel
import BlurInterface

TestCase {
    id: testCase
    name: "ModalQueue"
    when: windowShown

    property var main: null

    Component {
        id: mainComponent
        Main {}
    }

    function init() {
        AppController.reset()
        GeneralSettingsController.reset()
        GamePageController.reset()
        LoginController.reset()
        NetworkMapController.reset()
        ErrorInterface.reset()
        BlurInterface.reset()
        main = createTemporaryObject(mainComponent, testCase)
        verify(main !== null, "the main window was created")
        tryVerify(() => main.visible)
    }

    function part(name) {
        const object = ViewHarness.find(main, name)
        verify(object !== null, "the window holds " + name)
        return object
    }

    function generic() {
        return part("modalDialogForErrorInterface")
    }

    function raiseDialog(header, left, right) {
        ErrorInterface.displayDialog(header, "Body of " + header, "error", left ?? "", right ?? "", false, "")
    }

    function waitOpened(loader) {
        verify(loader.active, loader.objectName + " is shown")
        tryVerify(() => loader.item !== null && loader.item.opened, 2000, loader.objectName + " opened")
    }

    // The window's dialogs take no keyboard focus: Escape reaches none of them. The window's own
    // keyboard focus arrives from the X server some time after the activation.
    function pressEscapeOn(dialog) {
        main.requestActivate()
        tryVerify(() => main.activeFocusItem !== null, 3000, "the main window has the keyboard focus")
        verify(!dialog.activeFocus, "the dialog has no keyboard focus")
        keyClick(Qt.Key_Escape)
    }

    function screenshot(label) {
        wait(250)
        waitForRendering(main.contentItem)
        verify(ViewHarness.saveScreenshot(main, label) !== "", "the screenshot was saved")
    }

    function answers() {
        return ErrorInterface.calls.map(call => call.name)
    }

    function test_dialogs_are_shown_one_after_another() {
        raiseDialog("First", "No", "Yes")
        raiseDialog("Second")
        raiseDialog("Third")
        const loader = generic()
        waitOpened(loader)
        compare(loader.item.headerText, "First")
        compare(loader.item.bodyText, "Body of First")
        compare(loader.item.buttonLeftText, "No")
        compare(loader.item.buttonRightText, "Yes")
        verify(loader.item.isRightButtonFocused)
        compare(main.connectionsMessage.modalQueue.length, 2)
        verify(main.overlay)
        compare(main.modalDialog, loader)
        screenshot("generic")

        loader.item.rightButtonClicked()
        // The next one comes at once, not on a later turn.
        verify(loader.active)
        compare(loader.item.headerText, "Second")
        compare(loader.item.buttonLeftText, "")
        compare(loader.item.buttonRightText, "OK", "a dialog without buttons can still be closed")
        compare(answers(), ["rightButtonClicked", "dismissed"])

        waitOpened(loader)
        loader.item.close()
        compare(loader.item.headerText, "Third")
        waitOpened(loader)
        loader.item.leftButtonClicked()
        verify(!loader.active)
        compare(answers(), ["rightButtonClicked", "dismissed", "dismissed", "leftButtonClicked", "dismissed"])
        tryCompare(main, "overlay", false)
        compare(main.connectionsMessage.currentModalItem, null)
    }

    // A dialog closed without a button answers nothing: the caller hears only the dismissal.
    // Escape is no such way, since the queue's dialog takes no keyboard focus.
    function test_closing_without_a_button_only_dismisses() {
        raiseDialog("Question", "Yes", "No")
        const loader = generic()
        waitOpened(loader)
        pressEscapeOn(loader.item)
        verify(loader.active && loader.item.opened, "Escape does not close it")
        compare(answers(), [])
        loader.item.close()
        tryVerify(() => !loader.active)
        compare(answers(), ["dismissed"])
    }

    function test_dialog_waits_for_region_removed_dialog() {
        ErrorInterface.displayFsUnavailable(7, "Game A", "fps", "Frankfurt 2", "DE")
        main.showModalRegionRemovedComponent()
        const region = part("modalRegionRemovedDialog")
        waitOpened(region)
        compare(region.item.appName, "Game A")
        compare(region.item.server, "Frankfurt 2")
        verify(main.isAnyServerUnavailable)
        compare(main.serversUnavailable.length, 0)
        screenshot("region_removed")

        raiseDialog("Waiting")
        verify(!generic().active, "the generic dialog waits")
        compare(main.connectionsMessage.modalQueue.length, 1)

        part("dismissButton").clicked()
        verify(!region.active)
        verify(!main.isAnyServerUnavailable)
        verify(generic().active)
        compare(generic().item.headerText, "Waiting")
        verify(main.overlay, "the generic dialog keeps the dim layer")
    }

    // What the client asks to show carries outside text (rule-file errors, server messages): it
    // is shown as it came, markup and all; the window's own texts keep theirs.
    function test_error_interface_texts_are_plain() {
        const raw = "<b>x</b><a href=\"javascript:x\">y</a>"
        ErrorInterface.displayDialog("Rule file <i>bad</i>", raw + "\nsecond line", "error", "", "OK", false, raw)
        const loader = generic()
        waitOpened(loader)
        for (const name of ["dialogHeaderText", "dialogBodyText", "dialogSubBodyText"]) {
            const label = ViewHarness.find(loader.item, name)
            verify(label !== null, name)
            compare(label.textFormat, Text.PlainText, name)
        }
        const body = ViewHarness.find(loader.item, "dialogBodyText")
        compare(body.text, raw + "\nsecond line")
        compare(body.lineCount, 2, "line breaks stay")
        for (let x = 0; x < body.width; x += 4)
            compare(body.linkAt(x, body.height / 4), "")
        mouseClick(body, 20, body.height / 4)
        compare(AppController.count("openUrl"), 0)
        screenshot("plain_text")
        loader.item.rightButtonClicked()

        main.connectionsMessage.enqueue({ "headerText": "Help", "bodyText": "See the <a href=\"https://example.com/help\">guide</a>" })
        waitOpened(loader)
        compare(ViewHarness.find(loader.item, "dialogBodyText").textFormat, Text.AutoText)
    }

    // The window's own warning is never answered to the error interface, so the dialog that waits
    // behind it gets its one dismissal only when it is itself closed.
    function test_own_warning_does_not_answer_for_queued_dialog() {
        ErrorInterface.trafficShaperDisabledForDrWebConfict()
        verify(main.showTrafficShaperDisabledDialog)
        main.isNetworkmapFinished = true
        compare(AppController.lastArgs("track"), ["warning_drweb"])
        const loader = generic()
        waitOpened(loader)
        compare(loader.item.headerText, "Traffic Shaper disabled")
        compare(loader.item.buttonRightText, "Got it")
        compare(loader.item.width, 672)

        raiseDialog("From the client", "Cancel", "Retry")
        loader.item.rightButtonClicked()
        compare(answers(), [], "closing the warning answers nothing")
        compare(loader.item.headerText, "From the client")

        waitOpened(loader)
        loader.item.close()
        compare(answers(), ["dismissed"])
        verify(!loader.active)
    }

    function test_switch_to_ndis_button_data() {
        return [
            { "tag": "driver missing", "installed": false, "method": "auto" },
            { "tag": "driver present", "installed": true, "method": "winpkf" }
        ]
    }
    function test_switch_to_ndis_button(data) {
        GeneralSettingsController.ndisInstalled = data.installed
        AppController.winDivertRunning = true
        main.isNetworkmapFinished = true
        compare(AppController.lastArgs("track"), ["warning_windvert"])
        const loader = generic()
        waitOpened(loader)
        compare(loader.item.headerText, "Conflict with WinDivert detected!")
        compare(loader.item.buttonLeftText, "Switch to NDIS")
        compare(loader.item.buttonRightText, "Close")
        verify(loader.item.isRightButtonFocused)
        if (data.installed)
            screenshot("warning")

        loader.item.leftButtonClicked()
        verify(!loader.active)
        compare(GeneralSettingsController.packetRedirectionMethod, data.method)
        compare(answers(), [], "the error interface hears nothing of the window's own warning")
        const pages = part("pagesLoader")
        if (!data.installed && typeof pages.navigate === "function") {
            const top = pages.pageStack[pages.pageStack.length - 1]
            compare(top.pageName, "GeneralSettings")
            compare(top.data, { "scrollToPacketsRedirection": true, "openNdisInstallModal": true })
        }
    }

    function test_no_windivert_warning_on_ndis() {
        AppController.winDivertRunning = true
        AppController.divertDriver = "winpkf"
        main.isNetworkmapFinished = true
        verify(!generic().active)
        compare(AppController.count("track"), 0)
    }

    function test_unavailable_servers_shown_in_turn_on_home_page() {
        part("pagesLoader").currentPage = "HomePage"
        ErrorInterface.displayFsRemoved(1, "Game A", "fps", "Server A", "DE")
        ErrorInterface.displayFsUnavailable(2, "Game B", "moba", "Server B", "BR")
        NetworkMapController.networkMapCompleted(true)
        const region = part("modalRegionRemovedDialog")
        tryVerify(() => region.active, 1000, "the first record is shown 50 ms after the map")
        compare(region.item.appName, "Game A")
        compare(region.item.appId, 1)
        const first = region.item

        first.buttonClose()
        verify(region.active, "the second record follows at once")
        verify(region.item !== first)
        compare(region.item.appName, "Game B")
        compare(region.item.category, "moba")
        compare(region.item.countryCode, "BR")
        compare(main.serversUnavailable.length, 0)
        compare(part("pagesLoader").currentPage, "HomePage")
        compare(AppController.count("showNotification"), 0, "the window is on screen")

        waitOpened(region)
        region.item.buttonClose()
        verify(!region.active)
        tryCompare(main, "overlay", false)
    }

    function test_unavailable_server_notifies_while_minimised() {
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        ErrorInterface.displayFsRemoved(3, "Game C", "fps", "Server C", "US")
        main.showModalRegionRemovedComponent()
        compare(AppController.count("showNotification"), 1)
        compare(AppController.lastArgs("showNotification"),
                ["Your connection to Game C has been paused — select another server",
                 "The server 'Server C' is currently unavailable. Change the server to keep your connection optimized."])
    }

    function test_asia_question_waits_for_home_page() {
        const pages = part("pagesLoader")
        const asia = part("modalDialogForAsiaAutomaticFSDialog")
        pages.currentPage = "GamePage"
        ErrorInterface.displayAsiaAutomaticFSDialog()
        verify(!asia.active)
        verify(main.pendingAsiaAutomaticFSDialog)
        pages.currentPage = "Diagnostics"
        verify(!asia.active)

        pages.currentPage = "HomePage"
        waitOpened(asia)
        verify(!main.pendingAsiaAutomaticFSDialog)
        verify(main.blur)
        compare(asia.item.buttonLeftText, "Change to Oceania")
        compare(asia.item.buttonRightText, "Keep Asia")
        compare(asia.item.width, 517)
        raiseDialog("Behind the question")
        verify(!generic().active)
        screenshot("asia")

        asia.item.leftButtonClicked()
        compare(AppController.count("migrateAppsFromAsiaToOceania"), 1)
        verify(!asia.active)
        verify(!main.blur)
        verify(generic().active, "the queue moves on once the question is answered")
        waitOpened(generic())
        generic().item.close()
        tryCompare(main, "overlay", false)

        // Raised on the home page itself, it shows at once and leaves no dim layer behind.
        ErrorInterface.displayAsiaAutomaticFSDialog()
        waitOpened(asia)
        verify(main.overlay)
        asia.item.rightButtonClicked()
        compare(AppController.count("migrateAppsFromAsiaToOceania"), 1)
        verify(!asia.active)
        verify(!main.overlay)
        verify(!main.blur)
    }

    // The session is gone when the service lets the password expire: the only way on is the reset
    // page, which also forgets the stored password.
    function test_password_expired_dialog() {
        const loader = part("modalPasswordExpired")
        verify(!loader.active)
        AppController.passwordExpired()
        waitOpened(loader)
        const dialog = loader.item
        compare(dialog.headerText, "Your password has expired")
        compare(dialog.bodyText, "For security reasons we need you to reset your password.")
        compare(dialog.subBodyText, "You will now be disconnected, your connections will be interrupted.<br>Login again with your new password to continue using.")
        compare(dialog.buttonLeftText, "")
        compare(dialog.buttonRightText, "Reset password")
        compare(dialog.buttonRightIcon, "\uf08e")
        verify(dialog.isRightButtonFocused)
        compare(dialog.width, 500)
        verify(main.blur)
        verify(main.overlay)
        // At both window sizes; the size changes in an animation.
        for (let size = 0; size < 2; ++size) {
            const ratio = main.resizeAspectRatio
            screenshot("password_expired_r" + ratio)
            main.toggleWindowSize()
            tryCompare(main, "resizeAspectRatio", ratio === 1 ? 0.75 : 1)
        }

        pressEscapeOn(dialog)
        verify(loader.active && dialog.opened, "Escape does not close it")
        compare(AppController.count("openUrl"), 0)

        mouseClick(ViewHarness.find(dialog, "rightButton"))
        compare(AppController.count("openUrl"), 1)
        verify(/^https:\/\/[^/]+\/password\/reset$/.test(AppController.lastArgs("openUrl")[0]))
        compare(LoginController.count("logout"), 1)
        compare(LoginController.lastArgs("logout"), [true], "the stored credentials are deleted")
        tryVerify(() => !loader.active)
        verify(!main.blur)
        verify(!main.overlay)
    }

    function test_blur_dialog() {
        const blurLoader = part("blurComponent")
        BlurInterface.displayBlur("Downloading update", "(1MB/12MB)")
        waitOpened(blurLoader)
        tryVerify(() => main.blur)
        compare(blurLoader.item.statusText, "Downloading update")
        verify(!blurLoader.item.isCompleted)
        BlurInterface.updateProgress("(12MB/12MB)", true)
        compare(blurLoader.item.statusProgress, "(12MB/12MB)")
        verify(blurLoader.item.isCompleted)
        screenshot("blur")

        BlurInterface.hideBlur()
        verify(!blurLoader.active)
        tryVerify(() => !main.blur)

        // A generic dialog replaces the blur dialog; its close must not leave the window blurred.
        BlurInterface.displayBlur("Downloading update", "")
        waitOpened(blurLoader)
        raiseDialog("Update failed")
        verify(!blurLoader.active)
        waitOpened(generic())
        generic().item.close()
        wait(50)
        verify(!main.blur)
        verify(!main.overlay)
    }

    function test_blur_over_generic_dialog_only_dims() {
        raiseDialog("Error")
        waitOpened(generic())
        BlurInterface.displayBlur("Checking for Updates...", "")
        verify(!part("blurComponent").active)
        verify(main.overlay)
        verify(!main.blur)
        BlurInterface.updateProgress("done", true)
        verify(main.overlay, "the dialog keeps its dim layer")
        BlurInterface.hideBlur()
        verify(generic().active)
    }

    function test_disconnection_warning_data() {
        return [
            { "tag": "accepted", "button": "rightButtonClicked", "accepts": 1, "rejects": 0 },
            { "tag": "cancelled", "button": "leftButtonClicked", "accepts": 0, "rejects": 1 },
            { "tag": "rejected", "button": "reject", "accepts": 0, "rejects": 1 },
            // The warning takes the keyboard: Escape answers as Cancel.
            { "tag": "escape", "button": "", "accepts": 0, "rejects": 1 }
        ]
    }
    function test_disconnection_warning(data) {
        const warning = part("modalDisconnectionWarningDialog")
        let accepts = 0
        let rejects = 0
        warning.active = true
        warning.item.appName = "Game A"
        warning.item.acceptCb = () => ++accepts
        warning.item.rejectCb = () => ++rejects
        waitOpened(warning)
        compare(warning.item.headerText, "Turn off optimization for [Game A]")
        verify(warning.item.isRightButtonFocused)
        verify(main.overlay)
        raiseDialog("Waits for the warning")
        verify(!generic().active)
        if (data.tag === "accepted")
            screenshot("disconnection")

        const dialog = warning.item
        if (data.button !== "") {
            dialog[data.button]()
        } else {
            main.requestActivate()
            tryVerify(() => dialog.activeFocus, 3000, "the warning has the keyboard")
            ViewHarness.keyClick(main, Qt.Key_Escape)
        }
        tryVerify(() => !warning.active)
        compare(accepts, data.accepts)
        compare(rejects, data.rejects)
        // Its callbacks let go of (the Escape row's dialog is gone by now, with its loader).
        if (data.button !== "") {
            compare(dialog.acceptCb, null)
            compare(dialog.rejectCb, null)
        }
        verify(generic().active)
    }

    function test_disconnection_warning_without_callbacks_closes() {
        const warning = part("modalDisconnectionWarningDialog")
        warning.active = true
        warning.item.acceptCb = "not a function"
        waitOpened(warning)
        warning.item.rightButtonClicked()
        verify(!warning.active)
        tryCompare(main, "overlay", false)
    }

    function test_rating_popover_data() {
        return [
            { "tag": "shown", "overlay": false, "dialog": false, "dontShow": false, "shown": true },
            { "tag": "dim layer up", "overlay": true, "dialog": false, "dontShow": false, "shown": false },
            { "tag": "generic dialog up", "overlay": false, "dialog": true, "dontShow": false, "shown": false },
            { "tag": "user opted out", "overlay": false, "dialog": false, "dontShow": true, "shown": false }
        ]
    }
    function test_rating_popover(data) {
        const popover = part("popOverCSAT")
        AppController.dontShowCsat = data.dontShow
        if (data.dialog) {
            raiseDialog("Error")
            main.overlay = false
        }
        main.overlay = data.overlay
        ErrorInterface.displayCsat("c-1", "Game A", "icon-a")
        compare(popover.openCSAT, data.shown)
        compare(popover.active, data.shown)
        if (!data.shown)
            return
        compare(popover.connectionId, "c-1")
        verify(popover.expanded)
        screenshot("rating")

        ErrorInterface.displayCsat("c-2", "Game B", "icon-b")
        compare(popover.connectionId, "c-1", "a question on screen is not replaced")
        main.blur = true
        verify(!popover.active, "hidden while the window is blurred")
        main.blur = false
        verify(popover.active)
        popover.openCSAT = false
        verify(!popover.active)
        main.openPopOverCSAT("c-3", "Game C", "icon-c", false)
        compare(popover.connectionId, "c-3")
        verify(!popover.expanded)
    }
}

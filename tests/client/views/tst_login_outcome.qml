import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "LoginOutcome"
    when: windowShown

    property var main: LoginMainStandIn {}
    property QtObject windowMessages: QtObject {
        property string websiteUrl: "https://www.quorvel.com"
        property string websiteHost: "www.quorvel.com"
    }
    property QtObject pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data])
        }
    }

    readonly property var reasons: LoginController.LoginFailureReason
    property var supportDialog: null
    readonly property string supportCenterText: "Something went wrong! Please try again later. If the issue "
                                                + "persists, contact our Support Center here."
    readonly property string longMessage: "The relay refused the session: " + "error 0x80070005 ".repeat(20)
                                          + "(end)"

    Window {
        id: stage
        width: main.width
        height: main.height
        visible: true
        color: "transparent"
    }

    Component {
        id: pageComponent
        Login {}
    }

    // Turns a banner's markup into the characters it shows.
    TextEdit {
        id: richReader
        visible: false
        textFormat: TextEdit.RichText
    }

    // Reads the clipboard back.
    TextEdit {
        id: clipboardReader
        visible: false
        textFormat: TextEdit.PlainText
    }

    function initTestCase() {
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function init() {
        AppController.reset()
        LoginController.reset()
        ProfileController.reset()
        NetworkMapController.reset()
        main.reset()
        pagesLoader.navigations = []
        mouseMove(stage.contentItem, 1, 1)
    }

    // A dialog left open would keep the next test's window modal.
    function cleanup() {
        if (supportDialog !== null && supportDialog.opened) {
            supportDialog.close()
            tryVerify(() => supportDialog === null || !supportDialog.visible, 3000, "the dialog closed")
        }
        supportDialog = null
        ViewHarness.useCatalogue(testCase, "")
    }

    function open(scale) {
        main.resizeAspectRatio = scale === undefined ? 1 : scale
        const page = createTemporaryObject(pageComponent, stage.contentItem, { "isLoading": true })
        verify(page !== null)
        waitForRendering(stage.contentItem)
        return page
    }

    function part(root, name) {
        const found = ViewHarness.find(root, name)
        verify(found !== null, name)
        return found
    }

    function shownText(markup) {
        richReader.text = markup
        return richReader.getText(0, richReader.length)
    }

    // What the banner shows, "" while it is hidden.
    function banner(page) {
        return part(page, "errorLoginRectangle").visible ? shownText(part(page, "errorCombinedText").text) : ""
    }

    function test_failure_banner_data() {
        const linked = "There was a problem with this login method. Please try again using your e-mail and password."
        return [
            { "tag": "token not found", "reason": reasons.TokenNotFound, "message": "",
              "shown": "Login failed. Email or password does not match." },
            { "tag": "e-mail not approved", "reason": reasons.EmailNotApproved, "message": "",
              "shown": "Email not approved. Please login at www.quorvel.com to activate your account." },
            { "tag": "single sign-on needs an e-mail", "reason": reasons.SocialAccountEmailRequired, "message": "x",
              "shown": "" },
            { "tag": "linked with Discord", "reason": reasons.SocialAccountEmailAlreadyLinked, "message": "DISCORD",
              "shown": "This email is already linked with Discord. Please sign in with your Discord account to "
                       + "continue." },
            { "tag": "linked with Google", "reason": reasons.SocialAccountEmailAlreadyLinked, "message": "google",
              "shown": "This email is already linked with Google. Please sign in with your Google account to "
                       + "continue." },
            { "tag": "linked with Apple", "reason": reasons.SocialAccountEmailAlreadyLinked, "message": "Apple",
              "shown": "This email is already linked with Apple. Please sign in with your e-mail and password to "
                       + "continue." },
            { "tag": "linked, provider with blanks", "reason": reasons.SocialAccountEmailAlreadyLinked,
              "message": " discord", "shown": linked },
            { "tag": "linked, no provider", "reason": reasons.SocialAccountEmailAlreadyLinked, "message": "",
              "shown": linked },
            { "tag": "closed beta", "reason": reasons.CbtNotAllowed, "message": "",
              "shown": "Access Not Allowed. You cannot participate in this closed beta test." },
            { "tag": "authentication server changed", "reason": reasons.AuthServerChanged, "message": "",
              "shown": "Authentication server changed. Please re-enter email and password." },
            { "tag": "password expired", "reason": reasons.PasswordExpired, "message": "", "link": "password-reset",
              "shown": "Your password has expired. For better account protection, we ask that you reset it now." },
            { "tag": "other, blanks around", "reason": reasons.Other, "message": "  Servers busy\t",
              "shown": "Warning. Servers busy" },
            { "tag": "other, blanks only", "reason": reasons.Other, "message": " \n ",
              "shown": "Warning. An unexpected error occurred." },
            { "tag": "other, e-mail taken", "reason": reasons.Other, "message": " Email already taken ", "shown": "" },
            { "tag": "other, markup", "reason": reasons.Other, "message": "<b>x</b><img src=x> &amp;",
              "shown": "Warning. <b>x</b><img src=x> &amp;" },
            { "tag": "internal error", "reason": reasons.InternalError, "message": "Startup failed",
              "link": "support-center", "shown": supportCenterText },
            { "tag": "unknown reason", "reason": 42, "message": "", "link": "support-center",
              "shown": supportCenterText }
        ]
    }
    function test_failure_banner(data) {
        const page = open()
        const emailBorder = part(page, "textFieldEmailRectangle").border
        const passwordBorder = part(page, "textFieldPasswordRectangle").border
        emailBorder.color = "#EC4046"
        passwordBorder.color = "#EC4046"
        LoginController.loginFailed(data.reason, data.message)

        verify(!page.isLoading, "the form is shown again")
        verify(part(page, "loginFormRect").visible)
        compare(banner(page), data.shown)
        verify(!part(page, "ssoWarningRectangle").visible || data.shown === "")
        compare([emailBorder.color.toString(), passwordBorder.color.toString()], ["#191d24", "#191d24"])
        const form = part(page, "loginFormRect")
        compare(form.lastBackendRawMessage, data.message, "kept as it came")
        compare([form.lastErrCode, form.lastErrMsg], [data.reason, data.message])
        const markup = part(page, "errorCombinedText").text
        if (data.link !== undefined)
            verify(markup.indexOf("href='" + data.link + "'") !== -1, markup)
        else if (data.shown !== "")
            verify(markup.indexOf("<a ") === -1, markup)
    }

    function test_banner_look() {
        const page = open()
        LoginController.loginFailed(reasons.TokenNotFound, "")
        compare(part(page, "errorCombinedText").text,
                "<span style=\"font-weight:700;\">Login failed.</span> Email or password does not match.")
        compare(part(page, "errorCombinedText").color, "#eb8322")
        compare(part(page, "iconLoginError").text, Icons.glyph("exclamation"))
        compare(part(page, "errorLoginRectangle").color, "#1aeb8322")
    }

    function test_missing_message() {
        const page = open()
        LoginController.loginFailed(reasons.Other, "held")
        const form = part(page, "loginFormRect")
        form.applyLoginFailure(reasons.Other, undefined)
        compare(form.lastBackendRawMessage, "")
        compare(banner(page), "Warning. An unexpected error occurred.")
    }

    function test_banner_links() {
        const page = open()
        LoginController.loginFailed(reasons.PasswordExpired, "")
        const text = part(page, "errorCombinedText")
        clickLink(page, "password-reset")
        compare(AppController.calls.map(call => [call.name].concat(call.args)),
                [["openUrl", "https://www.quorvel.com/password/reset"]])
        mouseMove(text, 3, 5)
        tryCompare(part(page, "errorTextMouseArea"), "cursorShape", Qt.ArrowCursor)
        text.linkActivated("https://elsewhere.example")
        text.linkActivated("")
        compare(AppController.count("openUrl"), 1, "other links do nothing")
        verify(!part(page, "supportCenterModal").active)
        compare(banner(page), "Your password has expired. For better account protection, we ask that you reset it now.",
                "the banner stays")
    }

    function test_login_started_clears_the_banner() {
        const page = open()
        page.isLoading = false
        LoginController.loginFailed(reasons.TokenNotFound, "")
        LoginController.loginStarted()
        compare(part(page, "errorCombinedText").text, "")
        verify(!part(page, "errorLoginRectangle").visible)
        verify(page.isLoading, "the progress panel is shown")
        AppController.applicationLanguage = "pt_BR"
        verify(!part(page, "errorLoginRectangle").visible, "a language change does not bring it back")
        compare(part(page, "loginFormRect").lastErrCode, reasons.TokenNotFound)
    }

    // The page keeps room above the form for its own banners and notices, and none inside it: a
    // failure's banner, a wrong password's or the tallest, and the single sign-on notice take it,
    // and the logo, the fields and the button stay where the user was looking, at both sizes and
    // in every language.
    function test_the_form_stays_when_the_banner_comes_data() {
        const rows = []
        for (const language of ["en_US", "de_DE", "es_ES", "pt_BR", "ru_RU", "ar_SA", "ko_KR", "vi_VN", "zh_CN",
                                "zh_TW"]) {
            for (const scale of [1, 0.75])
                rows.push({ "tag": language + " r " + scale, "language": language, "scale": scale })
        }
        return rows
    }
    function test_the_form_stays_when_the_banner_comes(data) {
        const page = open(data.scale)
        verify(ViewHarness.useCatalogue(page, data.language), "a catalogue of " + data.language)
        AppController.applicationLanguage = data.language
        page.isLoading = false
        tryVerify(() => stage.contentItem.width === stage.width && stage.contentItem.height === stage.height)
        const before = placesOf(page)
        const form = part(page, "loginFormRect")
        // At rest the button follows the options at its own margin: no band is kept for a notice.
        const options = part(page, "optionsRow")
        const gap = part(page, "buttonLogin").mapToItem(stage.contentItem, 0, 0).y
                  - options.mapToItem(stage.contentItem, 0, options.height).y
        verify(gap <= 24 * data.scale + 1, "the button stands " + gap + " px below the options")
        for (const reason of ["TokenNotFound", "InternalError", "SocialAccountEmailRequired"]) {
            LoginController.loginFailed(reasons[reason], "")
            verify(part(page, "errorLoginRectangle").visible || part(page, "ssoWarningRectangle").visible)
            compare(placesOf(page), before, reason)
            const bottom = form.mapToItem(stage.contentItem, 0, form.height).y
            verify(bottom <= stage.height - 35 * data.scale + 1, "the form ends inside the window: " + bottom)
            // The next attempt, and the form as it was.
            LoginController.loginStarted()
            page.isLoading = false
        }
        verify(ViewHarness.saveScreenshot(stage, "form_" + data.language + "_r" + data.scale) !== "")
    }

    // Where the logo, the fields, the check box and the button rest once the window has laid out
    // and drawn what it shows.
    function placesOf(page) {
        waitForRendering(stage.contentItem)
        waitForItemPolished(page)
        waitForRendering(stage.contentItem)
        return ["imageLogo", "textFieldEmail", "textFieldPassword", "rememberCredentials", "buttonLogin"].map(
                    name => Math.round(part(page, name).mapToItem(stage.contentItem, 0, 0).y))
    }

    // A message of the service's own taller than any of the form's grows the form upwards past
    // the room kept for it, and moves it down only as far as keeps it inside the window: the
    // whole message shows, and the logo, the fields and the button keep their places among
    // themselves.
    function test_a_long_service_message_grows_the_form() {
        const page = open(0.75)
        page.isLoading = false
        tryVerify(() => stage.contentItem.width === stage.width && stage.contentItem.height === stage.height)
        const before = placesOf(page)
        LoginController.loginFailed(reasons.Other, "The service is down for maintenance. ".repeat(4))
        const after = placesOf(page)
        const form = part(page, "loginFormRect")
        const top = form.mapToItem(stage.contentItem, 0, 0).y
        const bottom = form.mapToItem(stage.contentItem, 0, form.height).y
        verify(top >= 0 && bottom <= stage.height - 35 * 0.75 + 1, "the form stays inside the window: " + [top, bottom])
        const text = part(page, "errorCombinedText")
        verify(!text.truncated && text.height >= text.implicitHeight, "the whole message shows")
        const banner = part(page, "errorLoginRectangle")
        verify(banner.mapToItem(stage.contentItem, 0, banner.height).y <= after[0], "the message stands above the logo")
        verify(after[0] > before[0], "the message is taller than its room")
        compare(after.map(y => y - after[0]), before.map(y => y - before[0]))
    }

    // A field check takes the banner away, but not the button from under the pointer: it keeps its
    // place until the next attempt, which hides the form anyway.
    function test_the_button_stays_when_the_banner_goes_data() {
        return [{ "tag": "r 1", "scale": 1 }, { "tag": "r 0.75", "scale": 0.75 }]
    }
    function test_the_button_stays_when_the_banner_goes(data) {
        const page = open(data.scale)
        page.isLoading = false
        part(page, "textFieldEmail").text = "user@example.com"
        part(page, "textFieldPassword").text = "wrong"
        LoginController.loginFailed(reasons.Other, "Servers busy")
        const button = part(page, "buttonLogin")
        verify(part(page, "errorLoginRectangle").visible)
        // Where the button rests once the window has laid out and drawn what it shows.
        // Layouts are polished as a frame is made: two frames drawn, and the button is where the
        // window shows it, however slow the machine.
        const settledY = () => {
            waitForRendering(stage.contentItem)
            waitForItemPolished(page)
            waitForRendering(stage.contentItem)
            return button.mapToItem(stage.contentItem, 0, 0).y
        }
        // The window takes the new scale's size when the display says so, which may be late.
        tryVerify(() => stage.contentItem.width === stage.width && stage.contentItem.height === stage.height)
        const before = settledY()
        part(page, "textFieldPassword").text = "right"
        verify(!part(page, "errorLoginRectangle").visible)
        compare(settledY(), before)
        verify(ViewHarness.saveScreenshot(stage, "banner_gone_r" + data.scale) !== "")
        // The next attempt starts from the plain form, the button where it was.
        LoginController.loginStarted()
        page.isLoading = false
        verify(!part(page, "errorLoginRectangle").visible)
        compare(settledY(), before)
    }

    function test_language_change_data() {
        return [
            { "tag": "banner shown", "failure": [reasons.Other, " Servers busy "], "rebuilt": true },
            { "tag": "no failure yet", "rebuilt": false },
            { "tag": "hidden by a field check", "failure": [reasons.TokenNotFound, ""], "edit": true,
              "rebuilt": false },
            { "tag": "single sign-on notice shown", "failure": [reasons.SocialAccountEmailRequired, ""],
              "rebuilt": false }
        ]
    }
    // Without translations installed, a stale text shows whether the banner was built anew.
    function test_language_change(data) {
        const page = open()
        const form = part(page, "loginFormRect")
        if (data.failure !== undefined)
            LoginController.loginFailed(data.failure[0], data.failure[1])
        if (data.edit) {
            part(page, "textFieldEmail").text = "a@b.c"
            part(page, "textFieldPassword").text = "pw"
        }
        form.showError("stale")
        AppController.applicationLanguage = "es_ES"
        compare(shownText(part(page, "errorCombinedText").text), data.rebuilt ? "Warning. Servers busy" : "stale")
        compare(part(page, "errorLoginRectangle").visible, data.rebuilt)
    }

    function test_login_successful_data() {
        return [
            { "tag": "change required, password typed", "required": true, "password": "temp", "handOver": true },
            { "tag": "change required, no password", "required": true, "password": "", "handOver": false },
            { "tag": "no change required", "required": false, "password": "temp", "handOver": false }
        ]
    }
    function test_login_successful(data) {
        const page = open()
        const form = part(page, "loginFormRect")
        part(page, "textFieldEmail").text = "a@b.c"
        part(page, "textFieldPassword").text = data.password
        part(page, "rememberCredentials").checked = false
        ProfileController.passwordChangeRequired = data.required
        const initialData = { "servers": 3 }
        LoginController.loginSuccessful(initialData)

        if (data.handOver) {
            compare(NetworkMapController.count("startNetworkMap"), 0)
            compare([form.rememberCredentials, form.email, form.oldPassword], [false, "a@b.c", "temp"])
            verify(form.networkMapInitialData === initialData)
            verify(!page.isLoading)
            verify(!form.visible)
            verify(part(page, "pwdChangeRect").visible, "the reset form is shown")
            page.isLoading = true
            page.isLoading = false
            verify(!form.visible, "the form stays hidden")
        } else {
            compare(NetworkMapController.count("startNetworkMap"), 1)
            const args = NetworkMapController.lastArgs("startNetworkMap")
            verify(args[0] === true && args[1] === initialData)
            verify(page.isLoading, "the progress panel stays")
            verify(!part(page, "pwdChangeRect").visible)
            compare(form.email, "", "nothing is handed over")
        }
    }

    function test_start_network_map_after_login_data() {
        const answers = "{\"fps\":true,\"ping\":false}"
        const answerEvent = ["general_onboarding_answer", { "fps": true, "ping": false }]
        return [
            { "tag": "survey not answered", "state": 0, "survey": answers, "events": [], "finalState": 0,
              "finalSurvey": answers },
            { "tag": "survey already sent", "state": 2, "survey": "", "events": [], "finalState": 2,
              "finalSurvey": "" },
            { "tag": "answered", "state": 1, "survey": answers, "events": [answerEvent], "finalState": 2,
              "finalSurvey": "" },
            { "tag": "answered after create account", "state": 1, "survey": answers, "createAccount": true,
              "events": [["general_onboarding_create_account"], answerEvent],
              "finalState": 2, "finalSurvey": "" },
            { "tag": "unparsable answers", "state": 1, "survey": "{\"fps\":", "createAccount": true, "events": [],
              "finalState": 1, "finalSurvey": "{\"fps\":" },
            { "tag": "answers not an object", "state": 1, "survey": "[true]", "events": [], "finalState": 1,
              "finalSurvey": "[true]" },
            { "tag": "answers null", "state": 1, "survey": "null", "events": [], "finalState": 1,
              "finalSurvey": "null" }
        ]
    }
    function test_start_network_map_after_login(data) {
        open()
        AppController.generalOnboardingState = data.state
        AppController.generalOnboardingSurvey = data.survey
        AppController.generalOnboardingCreateAccountClicked = data.createAccount === true
        if (data.finalState === 1)
            ignoreWarning(/The stored survey answers are no object/)
        LoginController.startNetworkMapAfterLogin()

        compare(pagesLoader.navigations,
                [["../content/views/LoadingScreen/LoadingScreen.qml", "LoadingScreen", { "isLogin": true }]])
        const tracked = AppController.calls.filter(call => call.name === "track")
                                           .map(call => call.args.filter(arg => arg !== undefined))
        compare(tracked, data.events)
        compare(AppController.generalOnboardingState, data.finalState)
        compare(AppController.generalOnboardingSurvey, data.finalSurvey)
        compare(main.profileSends, 1, "the profile is sent in every case")
    }

    function test_logged_out_data() {
        return [
            { "tag": "credentials flushed", "flushed": true, "quitting": false, "logged": false, "fields": ["", ""] },
            { "tag": "credentials kept", "flushed": false, "quitting": false, "logged": false,
              "fields": ["a@b.c", "pw"] },
            { "tag": "quitting", "flushed": true, "quitting": true, "logged": true, "fields": ["a@b.c", "pw"] }
        ]
    }
    function test_logged_out(data) {
        const page = open()
        part(page, "textFieldEmail").text = "a@b.c"
        part(page, "textFieldPassword").text = "pw"
        LoginController.loggedOut(data.flushed, data.quitting)
        compare(main.isLogged, data.logged)
        compare([part(page, "textFieldEmail").text, part(page, "textFieldPassword").text], data.fields)
    }

    // The middle of the first run of lines where the text shows the link, or null.
    function linkMiddle(text, link) {
        let top = -1
        let bottom = -1
        for (let y = 0; y < text.height; ++y) {
            if (firstX(text, link, y) >= 0) {
                top = top < 0 ? y : top
                bottom = y
            } else if (top >= 0) {
                break
            }
        }
        if (top < 0)
            return null
        const y = Math.round((top + bottom) / 2)
        const left = firstX(text, link, y)
        let right = left
        while (right + 1 < text.width && text.linkAt(right + 1, y) === link)
            ++right
        return Qt.point(Math.round((left + right) / 2), y)
    }

    function firstX(text, link, y) {
        for (let x = 0; x < text.width; ++x) {
            if (text.linkAt(x, y) === link)
                return x
        }
        return -1
    }

    // Clicks the banner's link where the text shows it, through the mouse area over the text.
    function clickLink(page, link) {
        const text = part(page, "errorCombinedText")
        waitForRendering(stage.contentItem)
        const middle = linkMiddle(text, link)
        verify(middle !== null, "the banner shows the link " + link)
        mouseMove(text, middle.x, middle.y)
        const area = part(page, "errorTextMouseArea")
        tryVerify(() => area.cursorShape === Qt.PointingHandCursor, 3000, "the pointing hand over the link")
        mouseClick(text, middle.x, middle.y)
    }

    // Opens the support dialog from the banner of a failure with the message given.
    function openSupport(page, message) {
        LoginController.loginFailed(reasons.InternalError, message)
        clickLink(page, "support-center")
        const loader = part(page, "supportCenterModal")
        tryVerify(() => loader.item !== null && loader.item.opened, 3000, "the dialog opened")
        supportDialog = loader.item
        return loader.item
    }

    function test_support_dialog_empty_message() {
        const page = open()
        const dialog = openSupport(page, "")
        const text = part(dialog.contentItem, "errorText")
        compare(text.text, "")
        mouseMove(text, 2, 2)
        tryVerify(() => part(dialog.contentItem, "errorTextHover").hovered)
        verify(!part(dialog.contentItem, "errorToolTip").visible)
    }

    function test_support_dialog_long_message() {
        const page = open()
        const message = " <b>" + longMessage + "</b> "
        const dialog = openSupport(page, message)
        const text = part(dialog.contentItem, "errorText")
        compare(text.text, message, "untrimmed, as it came")
        compare(text.lineCount, 3)
        verify(text.truncated)
        const toolTip = part(dialog.contentItem, "errorToolTip")
        verify(!toolTip.visible)
        mouseMove(text, 20, 5)
        tryVerify(() => toolTip.visible, 3000, "the tool tip shows the whole message")
        compare(toolTip.description, message)
        compare(toolTip.textFormat, Text.PlainText)

        clipboardReader.text = "earlier"
        clipboardReader.selectAll()
        clipboardReader.copy()
        for (let round = 0; round < 2; ++round) {
            mouseClick(part(dialog.contentItem, "copyButton"))
            clipboardReader.text = ""
            clipboardReader.paste()
            compare(clipboardReader.text, message, "the whole message is copied")
        }
        compare(part(dialog.contentItem, "copyButtonText").text, "Copy")
    }

    function test_support_dialog_closing_data() {
        return [
            { "tag": "escape", "close": "escape" },
            { "tag": "escape after a copy", "close": "escape", "copy": true },
            { "tag": "ok, close", "close": "button" }
        ]
    }
    function test_support_dialog_closing(data) {
        const page = open()
        const loader = part(page, "supportCenterModal")
        const dialog = openSupport(page, "boom")
        mouseClick(stage.contentItem, 5, 5)
        verify(dialog.opened, "a press outside leaves it open")
        if (data.copy)
            mouseClick(part(dialog.contentItem, "copyButton"))
        if (data.close === "escape") {
            tryVerify(() => dialog.activeFocus, 3000, "the keys go to the dialog")
            keyClick(Qt.Key_Escape)
        } else {
            mouseClick(part(dialog.contentItem, "closeButton"))
        }
        tryVerify(() => !loader.active && loader.item === null, 3000, "the dialog is gone")
        const second = openSupport(page, "again")
        compare(part(second.contentItem, "errorText").text, "again")
    }

    function test_support_channels() {
        const page = open()
        const dialog = openSupport(page, "")
        const chat = part(dialog.contentItem, "linkChat")
        const site = part(dialog.contentItem, "linkSite")
        const lines = [[chat, "https://www.quorvel.com/community"], [site, "https://www.quorvel.com"]]
        for (const [line, url] of lines) {
            const hover = part(line, line.objectName + "Hover")
            mouseMove(line, 3, line.height / 2)
            tryVerify(() => hover.hovered)
            compare(hover.cursorShape, Qt.ArrowCursor, "over the words before the address")
            const middle = linkMiddle(line, url)
            verify(middle !== null, url)
            mouseMove(line, middle.x, middle.y)
            tryCompare(hover, "cursorShape", Qt.PointingHandCursor, 3000, "over the address")
        }
        compare(shownText(chat.text), "Discord : https://www.quorvel.com/community")
        compare(shownText(site.text), "Site : https://www.quorvel.com")
        compare(part(dialog.contentItem, "linkEmail").text, "Email : support@quorvel.com")
        chat.linkActivated("https://www.quorvel.com/community")
        site.linkActivated("https://www.quorvel.com")
        compare(AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0]),
                ["https://www.quorvel.com/community", "https://www.quorvel.com"])
    }

    function test_screenshots_data() {
        return [
            { "tag": "compact", "scale": 0.75 },
            { "tag": "large", "scale": 1 }
        ]
    }
    // Looked at: the three banners in the form and the support dialog over the dimmed window.
    function test_screenshots(data) {
        const page = open(data.scale)
        page.isLoading = false
        part(page, "textFieldEmail").text = "player@example.com"
        part(page, "textFieldPassword").text = "secret"
        const failures = [
            ["token_not_found", reasons.TokenNotFound, ""],
            ["other", reasons.Other, "Your account is locked for 15 minutes after too many attempts."],
            ["internal_error", reasons.InternalError, longMessage]
        ]
        for (const failure of failures) {
            LoginController.loginFailed(failure[1], failure[2])
            waitForRendering(stage.contentItem)
            verify(ViewHarness.saveScreenshot(stage, "banner_" + failure[0] + "_" + data.tag) !== "")
        }
        const dialog = openSupport(page, longMessage)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "support_dialog_" + data.tag) !== "")
        mouseMove(part(dialog.contentItem, "errorText"), 20, 5)
        tryVerify(() => part(dialog.contentItem, "errorToolTip").opened)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "support_tool_tip_" + data.tag) !== "")
    }
}

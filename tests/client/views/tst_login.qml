import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "Login"
    when: windowShown

    // The members of the main window the page reads, writes and calls.
    property var main: LoginMainStandIn {}
    property QtObject windowMessages: QtObject {
        property string websiteUrl: "https://www.quorvel.com"
        property string websiteHost: "www.quorvel.com"
    }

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

    SignalSpy {
        id: languageWrites
        target: AppController
        signalName: "applicationLanguageChanged"
    }

    function initTestCase() {
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function init() {
        AppController.reset()
        LoginController.reset()
        main.reset()
        languageWrites.clear()
    }

    function open(properties) {
        const page = createTemporaryObject(pageComponent, stage.contentItem, properties || {})
        verify(page !== null)
        waitForRendering(stage.contentItem)
        return page
    }

    function part(page, name) {
        const found = ViewHarness.find(page, name)
        verify(found !== null, name)
        return found
    }

    // The form's two fields, filled as given, with the focus in the one named.
    function fill(page, email, password, focus) {
        const emailField = part(page, "textFieldEmail")
        const passwordField = part(page, "textFieldPassword")
        emailField.text = email
        passwordField.text = password
        const focused = focus === "password" ? passwordField : emailField
        focused.forceActiveFocus()
        tryVerify(() => focused.activeFocus)
        return { "email": emailField, "password": passwordField }
    }

    function errors(page) {
        return {
            "email": part(page, "errorLabelEmail").visible ? part(page, "errorLabelEmail").text : "",
            "password": part(page, "errorLabelPassword").visible ? part(page, "errorLabelPassword").text : "",
            "emailBorder": part(page, "textFieldEmailRectangle").border.color.toString(),
            "passwordBorder": part(page, "textFieldPasswordRectangle").border.color.toString()
        }
    }

    function test_email_check_data() {
        const invalid = "Please enter a valid Email"
        return [
            { "tag": "shortest accepted", "email": "a@b.c", "message": "" },
            { "tag": "empty", "email": "", "message": "Email cannot be empty" },
            { "tag": "four characters", "email": "a@bc", "message": invalid },
            { "tag": "no at sign", "email": "ab.cd", "message": invalid },
            { "tag": "two at signs", "email": "a@b@c.d", "message": invalid },
            { "tag": "nothing before the at sign", "email": "@b.cd", "message": invalid },
            { "tag": "no dot after the at sign", "email": "a.b@cd", "message": invalid },
            { "tag": "dot right after the at sign only", "email": "a@.cd", "message": invalid },
            { "tag": "dot right after the at sign, later dot", "email": "a@.c.d", "message": "" },
            { "tag": "final dot alone", "email": "a@bcd.", "message": invalid },
            { "tag": "final dot after an earlier dot", "email": "a@b.c.", "message": "" },
            { "tag": "two dots in a row", "email": "a@b..c", "message": "" },
            { "tag": "letter case kept", "email": "Name.Surname@Example.COM", "message": "" }
        ]
    }
    // The keypad's Enter only finishes the editing: it checks the e-mail and logs nobody in.
    function test_email_check(data) {
        const page = open({ "isLoading": false })
        const fields = fill(page, data.email, "secret", "email")
        keyClick(Qt.Key_Enter)
        compare(fields.email.text, data.email)
        const shown = errors(page)
        compare(shown.email, data.message)
        compare(shown.emailBorder, data.message === "" ? "#191d24" : "#ec4046")
        compare(shown.password, "", "the password is not checked")
        compare(LoginController.count("startLogin"), 0)
    }

    function test_white_space_never_stays() {
        const page = open({ "isLoading": false })
        const field = fill(page, "", "", "email").email
        keyClick("a")
        keyClick("b")
        keyClick(Qt.Key_Space)
        compare(field.text, "ab", "a typed space changes nothing")
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Space)
        keyClick("x")
        compare(field.text, "axb", "the cursor stays where it was")

        field.text = "\t a@b .\u00a0c \n\u2003"
        compare(field.text, "a@b.c")
    }

    function test_return_data() {
        return [
            { "tag": "empty e-mail, empty password", "email": "", "password": "", "focus": "email",
              "emailMessage": "Email cannot be empty", "passwordMessage": "", "login": false },
            { "tag": "invalid e-mail", "email": "a@b", "password": "", "focus": "password",
              "emailMessage": "Please enter a valid Email", "passwordMessage": "Password cannot be empty",
              "login": false },
            { "tag": "valid e-mail, empty password", "email": "a@b.c", "password": "", "focus": "email",
              "emailMessage": "", "passwordMessage": "Password cannot be empty", "login": false },
            { "tag": "both valid, kept logged in", "email": "a@b.c", "password": "pw", "focus": "password",
              "remember": true, "emailMessage": "", "passwordMessage": "", "login": true },
            { "tag": "both valid, not kept", "email": "a@b.c", "password": "pw", "focus": "email",
              "remember": false, "emailMessage": "", "passwordMessage": "", "login": true },
            { "tag": "password of spaces", "email": "a@b.c", "password": "   ", "focus": "password",
              "remember": true, "emailMessage": "", "passwordMessage": "", "login": true }
        ]
    }
    function test_return(data) {
        const page = open({ "isLoading": false })
        if (data.remember === false)
            mouseClick(part(page, "rememberCredentials"))
        fill(page, data.email, data.password, data.focus)
        keyClick(Qt.Key_Return)
        const shown = errors(page)
        compare(shown.email, data.emailMessage)
        // The field with the focus checks itself as it finishes; Return checks the password only
        // after a valid e-mail.
        compare(shown.password, data.passwordMessage)
        compare(LoginController.count("startLogin"), data.login ? 1 : 0)
        if (data.login)
            compare(LoginController.lastArgs("startLogin"), [data.email, data.password, data.remember])
    }

    function test_button_enabled_data() {
        return [
            { "tag": "both empty", "email": "", "password": "", "enabled": false, "message": "" },
            { "tag": "no password", "email": "a@b.c", "password": "", "enabled": false, "message": "" },
            { "tag": "no e-mail", "email": "", "password": "pw", "enabled": false, "message": "" },
            { "tag": "invalid e-mail", "email": "a@bc", "password": "pw", "enabled": false,
              "message": "Please enter a valid Email" },
            { "tag": "both valid", "email": "a@b.c", "password": "pw", "enabled": true, "message": "" },
            { "tag": "password of spaces", "email": "a@b.c", "password": "  ", "enabled": true, "message": "" }
        ]
    }
    function test_button_enabled(data) {
        const page = open({ "isLoading": false })
        const button = part(page, "buttonLogin")
        verify(!button.enabled, "disabled at the start")
        const fields = part(page, "textFieldEmail")
        fields.text = data.email
        part(page, "textFieldPassword").text = data.password
        compare(button.enabled, data.enabled)
        compare(errors(page).email, data.message, "the rule shows its message at once")
        const look = part(page, "buttonLoginRectangle")
        tryVerify(() => look.color.toString() === (data.enabled ? "#f52929" : "#242933"), 3000, "the button's colour")
        mouseClick(button)
        compare(LoginController.count("startLogin"), data.enabled ? 1 : 0)
        if (data.enabled)
            compare(LoginController.lastArgs("startLogin"), [data.email, data.password, true])
    }

    function test_deleting_the_dot_disables_at_once() {
        const page = open({ "isLoading": false })
        const fields = fill(page, "a@b.c", "pw", "email")
        verify(part(page, "buttonLogin").enabled)
        fields.email.cursorPosition = 4
        keyClick(Qt.Key_Backspace)
        compare(fields.email.text, "a@bc")
        verify(!part(page, "buttonLogin").enabled)
        compare(errors(page).email, "Please enter a valid Email")
        compare(errors(page).emailBorder, "#ec4046")
    }

    // A message stays until its own check passes: typing alone does not clear it.
    function test_password_message_waits_for_its_check() {
        const page = open({ "isLoading": false })
        const fields = fill(page, "a@b", "", "password")
        mouseClick(part(page, "titleStrip"), 700, 10)
        compare(errors(page).password, "Password cannot be empty")
        fields.password.text = "pw"
        compare(errors(page).password, "Password cannot be empty", "the e-mail is still invalid")
        fields.email.text = "a@b.c"
        compare(errors(page).password, "")
        compare(errors(page).passwordBorder, "#191d24")
        verify(part(page, "buttonLogin").enabled)
    }

    function test_password_toggle_and_options() {
        const page = open({ "isLoading": false })
        const field = part(page, "textFieldPassword")
        const toggle = part(page, "showHideToolButton")
        compare(field.echoMode, TextInput.Password)
        compare(toggle.text, Icons.glyph("eyeSlash"))
        mouseClick(toggle)
        compare(field.echoMode, TextInput.Normal)
        compare(toggle.text, Icons.glyph("eye"))
        mouseClick(toggle)
        compare(field.echoMode, TextInput.Password)

        const box = part(page, "rememberCredentials")
        verify(box.checked, "ticked at the start")
        mouseClick(part(page, "rememberCaption"))
        verify(box.checked, "the caption does not toggle")
        mouseClick(box)
        verify(!box.checked)

        mouseClick(part(page, "labelForgotPassword"))
        compare(AppController.count("openUrl"), 1)
        compare(AppController.lastArgs("openUrl")[0],
                "https://www.quorvel.com/password/reset?utm_source=Quorvel_Client&utm_medium=Login"
                + "&utm_campaign=button_password&utm_content=alwayson")
    }

    function pickLanguage(box, index) {
        mouseClick(box)
        tryVerify(() => box.popup.opened, 3000, "the list opened")
        const list = part(box, "list")
        tryVerify(() => list.itemAtIndex(index) !== null, 3000, "the row is made")
        mouseClick(list.itemAtIndex(index))
        tryVerify(() => !box.popup.visible, 3000, "the list closed")
    }

    function test_language_data() {
        return [
            { "tag": "the same language", "stored": "en_US", "pick": 0, "shownBefore": "English (EN-US)",
              "written": "en_US", "writes": 0 },
            { "tag": "another language", "stored": "en_US", "pick": 1, "shownBefore": "English (EN-US)",
              "written": "pt_BR", "writes": 1 },
            { "tag": "a language the list lacks", "stored": "fr_FR", "pick": 7, "shownBefore": "",
              "written": "ar_SA", "writes": 1 }
        ]
    }
    function test_language(data) {
        AppController.applicationLanguage = data.stored
        languageWrites.clear()
        const page = open({ "isLoading": false })
        const box = part(page, "languageComboBox")
        compare(box.count, 10)
        compare(part(box, "closedText").text, data.shownBefore)
        main.isSnackBarComponentVisible = true
        pickLanguage(box, data.pick)
        compare(languageWrites.count, data.writes)
        compare(AppController.applicationLanguage, data.written)
        compare(main.toasts.length, data.writes)
        if (data.writes > 0) {
            compare(main.toasts[0], ["Language changed", "success", 4, true])
            verify(!main.isSnackBarComponentVisible, "the old snack bar is hidden")
        }
    }

    function test_languages_offered() {
        const box = part(open({ "isLoading": false }), "languageComboBox")
        compare(box.model.map(language => language.acronym + " " + language.countryCode),
                ["en_US US", "pt_BR BR", "es_ES ES", "ru_RU RU", "zh_CN CN", "zh_TW TW", "vi_VN VN", "ar_SA SA",
                 "de_DE DE", "ko_KR KR"])
        compare(box.model[4].description, "中文 - 简体 (ZH-CN)")
    }

    function test_language_set_elsewhere_is_followed_silently() {
        const page = open({ "isLoading": false })
        const box = part(page, "languageComboBox")
        AppController.applicationLanguage = "vi_VN"
        compare(box.selectedId, "vi_VN")
        compare(part(box, "closedText").text, "Tiếng Việt (VI-VN)")
        compare(main.toasts.length, 0)
    }

    function test_panels_data() {
        return [
            { "tag": "update check at the start", "autoLogin": true, "needsUpdate": true, "status": "Logging in",
              "progress": 42, "loading": true, "line": "Looking for updates... ", "percent": "42%" },
            { "tag": "automatic login", "autoLogin": true, "needsUpdate": false, "status": "Logging in",
              "progress": 42, "loading": true, "line": "Logging in...", "percent": "42%" },
            { "tag": "nothing reported yet", "autoLogin": true, "needsUpdate": false, "status": "",
              "progress": 0, "loading": true, "line": "...", "percent": "0%" },
            { "tag": "no automatic login", "autoLogin": false, "needsUpdate": false, "status": "",
              "progress": 0, "loading": false },
            { "tag": "created after a logout", "autoLogin": true, "needsUpdate": false, "status": "",
              "progress": 0, "initial": { "isLoading": false }, "loading": false }
        ]
    }
    function test_panels(data) {
        main.autoLoginEnabled = data.autoLogin
        main.needsUpdate = data.needsUpdate
        LoginController.loginStatus = data.status
        LoginController.loginProgress = data.progress
        const page = open(data.initial)
        compare(part(page, "loadingRect").visible, data.loading)
        compare(part(page, "loginFormRect").visible, !data.loading)
        compare(part(page, "fieldColumn").visible, !data.loading)
        verify(!part(page, "pwdChangeRect").visible)
        compare(part(part(page, "loadingRect"), "rotationAnimation").running, data.loading, "turns only while shown")
        if (data.loading) {
            compare(part(part(page, "loadingRect"), "textLoading").text, data.line)
            compare(part(part(page, "loadingRect"), "percentageLabel").text, data.percent)
        }
    }

    function test_progress_follows_the_window_until_a_panel_decides() {
        main.autoLoginEnabled = true
        main.needsUpdate = true
        const page = open()
        const line = part(part(page, "loadingRect"), "textLoading")
        compare(line.text, "Looking for updates... ")
        LoginController.loginStatus = "Logging in"
        compare(line.text, "Looking for updates... ", "the update check wins")
        main.needsUpdate = false
        compare(line.text, "Logging in...")
        LoginController.loginProgress = 7
        compare(part(part(page, "loadingRect"), "percentageLabel").text, "7%")

        main.autoLoginEnabled = false
        verify(part(page, "loginFormRect").visible)
        verify(!part(part(page, "loadingRect"), "rotationAnimation").running, "a hidden panel stops turning")
        page.isLoading = true
        verify(part(part(page, "loadingRect"), "rotationAnimation").running)
        main.autoLoginEnabled = false
        verify(part(page, "loadingRect").visible, "the panels' write ends the binding")
    }

    function test_title_strip() {
        const page = open({ "isLoading": false })
        const field = fill(page, "", "", "email").email
        mouseClick(part(page, "titleStrip"), 700, 10)
        verify(!field.activeFocus, "the click takes the focus from the field")
        compare(errors(page).email, "Email cannot be empty", "and so finishes its editing")
        mouseDrag(part(page, "titleStrip"), 700, 10, 200, 20)
        compare(main.systemMoves, 1)
        mouseDrag(part(page, "languageComboBox"), 20, 20, 200, 20)
        compare(main.systemMoves, 1, "a drag on the selector moves nothing")
    }

    function test_scale_data() {
        return [
            { "tag": "large", "scale": 1, "formWidth": 380, "panel": [380, 422], "fieldFont": 14 },
            { "tag": "compact", "scale": 0.75, "formWidth": 330, "panel": [285, 316.5],
              "fieldFont": 12 }
        ]
    }
    // Looked at: the empty form with its button disabled, both field messages, the progress panel.
    function test_scale(data) {
        main.resizeAspectRatio = data.scale
        const page = open({ "isLoading": false })
        const form = part(page, "loginFormRect")
        compare(form.width, data.formWidth)
        compare(part(page, "textFieldEmail").font.pixelSize, data.fieldFont)
        verify(part(page, "textFieldEmail").height >= 36)
        const box = part(page, "languageComboBox")
        compare([box.width, box.height], [213, 48])
        const buttons = part(page, "actionButtons")
        compare(page.width - buttons.x - buttons.width, 15)
        compare(page.width - form.x - form.width, 100)
        verify(!part(page, "buttonLogin").enabled)
        verify(ViewHarness.saveScreenshot(stage, "form_empty_" + data.tag) !== "")

        fill(page, "", "", "email")
        keyClick(Qt.Key_Tab)
        tryVerify(() => part(page, "textFieldPassword").activeFocus)
        mouseClick(part(page, "titleStrip"), 700, 10)
        compare(errors(page).email, "Email cannot be empty")
        compare(errors(page).password, "Password cannot be empty")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "form_errors_" + data.tag) !== "")

        LoginController.loginStatus = "Logging in"
        LoginController.loginProgress = 42
        page.isLoading = true
        const panel = part(page, "loadingRect")
        tryVerify(() => panel.width > 0, 3000, "the row lays the panel out")
        compare([panel.width, panel.height], data.panel)
        compare(page.width - panel.x - panel.width, 100)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "progress_" + data.tag) !== "")
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "PasswordReset"
    when: windowShown

    property var main: LoginMainStandIn {}
    property QtObject windowMessages: QtObject {
        property string websiteUrl: "https://www.quorvel.com"
        property string websiteHost: "www.quorvel.com"
    }
    property QtObject pagesLoader: QtObject {
        function navigate(pageSource, pageName, data, popLast) {}
    }

    readonly property string strong: "Ab1!wxyz"
    readonly property string errorMessage: "Oops, something went wrong! Please try again, and if the issue "
                                           + "persists, contact support."
    readonly property var initialData: ({ "servers": 3 })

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

    TextEdit {
        id: richReader
        visible: false
        textFormat: TextEdit.RichText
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
        ScriptedNetwork.reset()
        main.reset()
        mouseMove(stage.contentItem, 1, 1)
    }

    function part(root, name) {
        const found = ViewHarness.find(root, name)
        verify(found !== null, name)
        return found
    }

    // The login page as the login form leaves it after a login with a temporary password.
    function openForm(scale) {
        main.resizeAspectRatio = scale === undefined ? 1 : scale
        ProfileController.authToken = "token-42"
        const page = createTemporaryObject(pageComponent, stage.contentItem)
        verify(page !== null)
        const login = part(page, "loginFormRect")
        login.email = "a@b.c"
        login.oldPassword = "temp\"pass"
        login.rememberCredentials = true
        login.networkMapInitialData = initialData
        login.visible = false
        part(page, "pwdChangeRect").visible = true
        waitForRendering(stage.contentItem)
        return page
    }

    // Several names repeat in the login form: look inside the reset form.
    function own(page, name) {
        return part(part(page, "pwdChangeRect"), name)
    }

    function type(page, newPassword, confirmation) {
        own(page, "textFieldNewPassword").text = newPassword
        own(page, "textFieldConfirmNewPassword").text = confirmation
    }

    function rows(page) {
        const met = []
        for (let i = 0; i < 5; ++i) {
            const icon = part(own(page, "requirement" + i), "requirementIcon")
            const passed = icon.name === "check"
            compare(String(icon.color), passed ? "#22eba3" : "#eb8322", "row " + i + " colour")
            if (!passed)
                compare(icon.name, "xmarkLarge")
            met.push(passed)
        }
        return met
    }

    function submit(page) {
        const button = own(page, "buttonLogin")
        verify(button.enabled, "the button takes the click")
        const before = ScriptedNetwork.requests().length
        mouseClick(button)
        tryVerify(() => ScriptedNetwork.requests().length === before + 1, 5000, "the request is sent")
    }

    function errorShown(page) {
        if (!own(page, "errorRectangleItem").visible)
            return ""
        richReader.text = own(page, "errorText").text
        return richReader.getText(0, richReader.length)
    }

    function test_requirements_data() {
        return [
            { "tag": "empty", "password": "", "confirm": "", "met": [false, false, false, false, false] },
            { "tag": "eight lowercase letters", "password": "abcdefgh", "met": [true, false, false, true, false] },
            { "tag": "space, backtick and tilde are no symbols", "password": "Abc 1`~de",
              "met": [true, true, false, true, true] },
            { "tag": "non-ASCII symbols", "password": "Abc1defg€§", "met": [true, true, false, true, true] },
            { "tag": "accented letters", "password": "ÉÀÇàéü1!", "met": [true, true, true, false, false] },
            { "tag": "digits of another script", "password": "Abc!defg٣", "met": [true, false, true, true, true] },
            { "tag": "seven characters, one outside the BMP", "password": "Ab1!xy\u{1F600}",
              "met": [true, true, true, true, true] },
            { "tag": "seven characters", "password": "Ab1!xyz", "met": [false, true, true, true, true] },
            { "tag": "typed only in the repeat field", "password": "", "confirm": strong,
              "met": [false, false, false, false, false] }
        ]
    }
    function test_requirements(data) {
        const page = openForm()
        type(page, data.password, data.confirm === undefined ? data.password : data.confirm)
        compare(rows(page), data.met)
    }

    // Exactly the printable ASCII punctuation but the backtick and the tilde counts as a symbol.
    function test_symbol_class() {
        const page = openForm()
        const symbols = []
        for (let code = 0x20; code < 0x7f; ++code) {
            const character = String.fromCharCode(code)
            type(page, "Abcdefg1" + character, "")
            if (rows(page)[2])
                symbols.push(character)
        }
        compare(symbols.join(""), "!\"#$%&'()*+,-./:;<=>?@[\\]^_{|}")
    }

    function test_toggles_are_independent() {
        const page = openForm()
        type(page, strong, strong)
        const fields = [own(page, "textFieldNewPassword"), own(page, "textFieldConfirmNewPassword")]
        const toggles = [own(page, "showHideToolButton"), own(page, "showHideConfirmPwd")]
        for (let i = 0; i < 2; ++i) {
            const other = 1 - i
            mouseClick(toggles[i])
            compare([fields[i].echoMode, toggles[i].text], [TextInput.Normal, Icons.glyph("eye")])
            compare([fields[other].echoMode, toggles[other].text], [TextInput.Password, Icons.glyph("eyeSlash")])
            mouseClick(toggles[i])
            compare([fields[i].echoMode, toggles[i].text], [TextInput.Password, Icons.glyph("eyeSlash")])
        }
    }

    function test_button_data() {
        return [
            { "tag": "valid and equal", "password": strong, "confirm": strong, "enabled": true },
            { "tag": "repeat differs in case", "password": strong, "confirm": "Ab1!wxyZ", "enabled": false },
            { "tag": "seven characters", "password": "Ab1!xyz", "confirm": "Ab1!xyz", "enabled": false },
            { "tag": "compact, valid", "scale": 0.75, "password": strong, "confirm": strong, "enabled": true }
        ]
    }
    function test_button(data) {
        const scale = data.scale === undefined ? 1 : data.scale
        const page = openForm(scale)
        type(page, data.password, data.confirm)
        const button = own(page, "buttonLogin")
        compare(button.enabled, data.enabled)
        compare(String(own(page, "buttonLoginRectangle").color), data.enabled ? "#f52929" : "#242933")
        const caption = own(page, "buttonLoginText")
        compare([String(caption.color), caption.opacity], data.enabled ? ["#ffffff", 1] : ["#ebeced", 0.4])
        compare(caption.font.pixelSize, scale === 1 ? 16 : 14)
        verify(button.height >= 40 * scale)
        // Return in a field sends nothing.
        own(page, "textFieldConfirmNewPassword").forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(ScriptedNetwork.requests().length, 0)
    }

    function test_request_sent() {
        const page = openForm()
        ScriptedNetwork.script([{ "silent": true }])
        const newPassword = "Ab1!\"w\\yz"
        type(page, newPassword, newPassword)
        submit(page)
        const request = ScriptedNetwork.requests()[0]
        compare(request.method, "POST")
        compare(request.url, "https://portal.quorvel.test/api/auth/change-password")
        compare(request.headers["Authorization"], "Bearer token-42")
        // The engine adds the charset of the text it sends.
        compare(request.headers["Content-Type"].split(";")[0], "application/json")
        compare(request.body, "{\"oldPassword\":\"temp\\\"pass\",\"newPassword\":\"Ab1!\\\"w\\\\yz\"}")

        // While it runs the page's progress panel is the one on screen.
        verify(page.isLoading)
        verify(!part(page, "pwdChangeRect").visible)
        verify(part(page, "loadingRect").visible)
        verify(!own(page, "passwordRequirementsColumn").visible)
        verify(!part(part(page, "pwdChangeRect"), "rotationAnimation").running)
    }

    function test_answers_data() {
        return [
            { "tag": "201", "answer": { "status": 201, "body": "" }, "success": true },
            { "tag": "200", "answer": { "status": 200, "body": "{\"ok\":true}" }, "success": false },
            { "tag": "400", "answer": { "status": 400, "body": "portal says no" }, "success": false },
            { "tag": "500", "answer": { "status": 500, "body": "" }, "success": false },
            { "tag": "network error", "answer": { "error": true }, "success": false }
        ]
    }
    function test_answers(data) {
        const page = openForm()
        const login = part(page, "loginFormRect")
        login.showError("stale")
        part(page, "errorLoginRectangle").visible = true
        ScriptedNetwork.script([{ "silent": true }])
        type(page, strong, strong)
        submit(page)
        // What is typed after the click is not what gets stored.
        type(page, "Other1!x", "Other1!x")
        verify(ScriptedNetwork.answer(0, data.answer))

        if (data.success) {
            tryVerify(() => NetworkMapController.count("startNetworkMap") === 1, 5000, "the network map starts")
            compare(LoginController.count("updateCredentials"), 1)
            compare(LoginController.lastArgs("updateCredentials"), ["a@b.c", strong, true])
            const args = NetworkMapController.lastArgs("startNetworkMap")
            verify(args[0] === true && args[1] === initialData)
            verify(!part(page, "errorLoginRectangle").visible, "the login form's banner is cleared")
            verify(page.isLoading)
            verify(!part(page, "pwdChangeRect").visible)
            compare(errorShown(page), "")
        } else {
            tryVerify(() => part(page, "pwdChangeRect").visible, 5000, "the form comes back")
            compare(errorShown(page), errorMessage)
            verify(!page.isLoading)
            compare(LoginController.count("updateCredentials"), 0)
            compare(NetworkMapController.count("startNetworkMap"), 0)
            verify(!own(page, "passwordRequirementsColumn").visible)
            verify(own(page, "buttonLogin").enabled, "the user can send again")
        }
    }

    function test_time_out_then_late_answer() {
        const page = openForm()
        part(page, "pwdChangeRect").requestTimeout = 50
        ScriptedNetwork.script([{ "silent": true }])
        type(page, strong, strong)
        submit(page)
        tryVerify(() => part(page, "pwdChangeRect").visible, 5000, "the form comes back after the time-out")
        compare(errorShown(page), errorMessage)
        verify(!page.isLoading)
        verify(!ScriptedNetwork.answer(0, { "status": 201 }), "the request was given up")
        compare(LoginController.count("updateCredentials"), 0)
        compare(NetworkMapController.count("startNetworkMap"), 0)
    }

    // An answer in time stops the clock: it fires no failure afterwards.
    function test_answer_in_time_stops_the_clock() {
        const page = openForm()
        const form = part(page, "pwdChangeRect")
        form.requestTimeout = 100000
        ScriptedNetwork.script([{ "status": 201 }])
        type(page, strong, strong)
        submit(page)
        tryVerify(() => NetworkMapController.count("startNetworkMap") === 1, 5000, "the network map starts")
        verify(!part(form, "requestTimer").running)
        verify(page.isLoading)
    }

    function test_second_failure_keeps_the_box() {
        const page = openForm()
        ScriptedNetwork.script([{ "status": 400, "body": "" }, { "error": true }])
        type(page, strong, strong)
        submit(page)
        tryVerify(() => part(page, "pwdChangeRect").visible, 5000, "the first failure")
        submit(page)
        compare(ScriptedNetwork.requests().length, 2)
        tryVerify(() => part(page, "pwdChangeRect").visible, 5000, "the second failure")
        compare(errorShown(page), errorMessage)
        verify(!own(page, "passwordRequirementsColumn").visible)
        verify(!page.isLoading)
    }

    function test_screenshots_data() {
        return [
            { "tag": "large", "scale": 1, "width": 380, "height": 572 },
            { "tag": "compact", "scale": 0.75, "width": 285, "height": 472 }
        ]
    }
    function test_screenshots(data) {
        const page = openForm(data.scale)
        const form = part(page, "pwdChangeRect")
        compare([form.width, form.height], [data.width, data.height])
        compare(own(page, "textFieldNewPassword").font.pixelSize, data.scale === 1 ? 14 : 12)
        compare(own(page, "requirement0").height, 16)
        compare(own(page, "requirement1").height, 16 * data.scale)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_empty") !== "")

        type(page, "abcdefg1", "abc")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_partly_valid") !== "")

        ScriptedNetwork.script([{ "silent": true }, { "status": 400, "body": "" }])
        LoginController.loginStatus = "Changing password"
        LoginController.loginProgress = 60
        type(page, strong, strong)
        submit(page)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_progress") !== "")

        verify(ScriptedNetwork.answer(0, { "status": 400, "body": "" }))
        tryVerify(() => form.visible, 5000, "the form comes back")
        // The box takes its height once the form has laid out again.
        tryCompare(own(page, "errorRectangleItem"), "height", 92)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag + "_error") !== "")
    }
}

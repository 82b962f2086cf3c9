import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "LoginSso"
    when: windowShown

    property var main: LoginMainStandIn {}
    property QtObject windowMessages: QtObject {
        property string websiteUrl: "https://www.quorvel.com"
        property string websiteHost: "www.quorvel.com"
    }

    readonly property var reasons: LoginController.LoginFailureReason
    readonly property var startCalls: ({ "Google": "startGoogleAuth", "Discord": "startDiscordAuth" })

    Window {
        id: stage
        width: main.width
        height: main.height
        visible: true
        color: "transparent"

        // The main window's cover while a dialog stands over it: it dims the page and takes its
        // pointer.
        Rectangle {
            anchors.fill: parent
            z: 1
            visible: main.overlay
            color: "#0B0C0F"
            opacity: 0.7

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
            }
        }
    }

    Component {
        id: pageComponent
        Login {}
    }

    Component {
        id: buttonComponent
        SocialLoginButton {
            x: 100
            y: 100
        }
    }

    function initTestCase() {
        stage.requestActivate()
        tryVerify(() => stage.active)
    }

    function init() {
        AppController.reset()
        LoginController.reset()
        ProfileController.reset()
        main.reset()
        main.overlay = false
        mouseMove(stage.contentItem, 1, 1)
    }

    function open(scale) {
        main.resizeAspectRatio = scale === undefined ? 1 : scale
        const page = createTemporaryObject(pageComponent, stage.contentItem, { "isLoading": false })
        verify(page !== null)
        waitForRendering(stage.contentItem)
        return page
    }

    function part(root, name) {
        const found = ViewHarness.find(root, name)
        verify(found !== null, name)
        return found
    }

    function callNames(fake) {
        return fake.calls.map(call => call.name)
    }

    // Presses the provider's button and waits for its dialog to stand open; `made` sees the dialog
    // as the loader makes it, before any timer of it ran.
    function pressSocial(page, service, made) {
        mouseClick(part(page, service === "Google" ? "googleLoginButton" : "discordLoginButton"))
        const loader = part(page, "modalLoadingSSO")
        verify(loader.item !== null, "made at once")
        if (made !== undefined)
            made(loader.item)
        const dialog = loader.item
        tryVerify(() => dialog.opened, 3000, "the waiting dialog opened")
        return dialog
    }

    function waitClosed(page) {
        const loader = part(page, "modalLoadingSSO")
        tryVerify(() => !loader.active && loader.item === null, 3000, "the waiting dialog is gone")
        verify(!main.overlay, "the window is no longer dimmed")
    }

    function plain(markup) {
        return markup.replace(/<[^>]*>/g, "")
    }

    function test_social_buttons_data() {
        const rows = []
        for (const service of ["Google", "Discord"]) {
            for (const end of ["loginStarted", "loginFailed", "ssoFlowFailed"])
                rows.push({ "tag": service + ", " + end, "service": service, "end": end })
        }
        return rows
    }
    function test_social_buttons(data) {
        const page = open()
        const dialog = pressSocial(page, data.service)
        compare(page.currentSSOService, data.service)
        compare(callNames(LoginController), [startCalls[data.service]])
        verify(main.overlay, "the window is dimmed")
        compare(dialog.serviceName, data.service)
        compare(part(dialog, "titleLabel").text, "Connecting your " + data.service + " account...")
        if (data.end === "loginFailed")
            LoginController.loginFailed(reasons.TokenNotFound, "")
        else
            LoginController[data.end]()
        waitClosed(page)
        compare(LoginController.count("stopOAuth2Flow"), 0, "the flow is not the dialog's to stop here")
    }

    function test_endings_without_dialog_change_nothing_here() {
        const page = open()
        const loader = part(page, "modalLoadingSSO")
        LoginController.ssoFlowFailed()
        LoginController.loginFailed(reasons.TokenNotFound, "")
        verify(part(page, "errorLoginRectangle").visible, "the form's own failure handling runs")
        LoginController.loginStarted()
        verify(page.isLoading)
        verify(!loader.active)
        verify(!main.overlay)
    }

    // A second press while the first flow runs keeps the dialog and renames it. The window's cover
    // keeps the pointer from the buttons meanwhile, so the button is pressed by its signal.
    function test_second_press_keeps_the_dialog() {
        const page = open()
        const first = pressSocial(page, "Google")
        part(page, "discordLoginButton").clicked()
        const loader = part(page, "modalLoadingSSO")
        verify(loader.item === first)
        compare(part(first, "titleLabel").text, "Connecting your Discord account...")
        compare(callNames(LoginController), ["startGoogleAuth", "startDiscordAuth"])
    }

    function test_modal_cancel() {
        const page = open()
        const dialog = pressSocial(page, "Google")
        const cancel = part(dialog, "labelCancel")
        compare(cancel.color, "#ebeced")
        mouseMove(cancel, cancel.width / 2, cancel.height / 2)
        tryCompare(cancel, "color", "#ec4046")
        mouseClick(cancel)
        waitClosed(page)
        compare(callNames(LoginController), ["startGoogleAuth", "stopOAuth2Flow"])
        // A fresh dialog for the next sign-on, again from its first step.
        pressSocial(page, "Discord", next => {
            verify(next !== dialog)
            compare(part(next, "spinnerImage").rotation, 0)
        })
    }

    function test_modal_stays_open() {
        const page = open()
        const dialog = pressSocial(page, "Discord")
        tryVerify(() => dialog.activeFocus, 3000, "the keys go to the dialog")
        mouseClick(stage.contentItem, 5, stage.height - 5)
        mouseClick(stage.contentItem, stage.width - 5, stage.height / 2)
        verify(dialog.opened)
        verify(part(page, "modalLoadingSSO").active)
        compare(LoginController.count("stopOAuth2Flow"), 0)
        // Escape cancels, as "Cancel" does.
        keyClick(Qt.Key_Escape)
        tryVerify(() => !part(page, "modalLoadingSSO").active, 3000, "Escape closes it")
        compare(LoginController.count("stopOAuth2Flow"), 1)
    }

    function test_modal_size_data() {
        return [
            { "tag": "large", "scale": 1 },
            { "tag": "compact", "scale": 0.75 }
        ]
    }
    function test_modal_size(data) {
        const page = open(data.scale)
        const dialog = pressSocial(page, "Google")
        compare([dialog.width, dialog.height], [511, 248])
        compare(part(dialog, "titleLabel").font.pixelSize, 18)
        compare(part(dialog, "subtitleLabel").font.pixelSize, 16)
        const centre = dialog.contentItem.mapToItem(stage.contentItem, dialog.contentItem.width / 2,
                                                    dialog.contentItem.height / 2)
        fuzzyCompare(centre.x, stage.width / 2, 1)
        fuzzyCompare(centre.y, stage.height / 2, 1)
    }

    // The ring jumps by 40° per tick through nine rotations and comes back round to 0.
    function test_spinner_steps() {
        const page = open()
        let image = null
        const seen = []
        const record = () => seen.push(image.rotation)
        pressSocial(page, "Google", dialog => {
            image = part(dialog, "spinnerImage")
            seen.push(image.rotation)
            image.rotationChanged.connect(record)
        })
        tryVerify(() => seen.length > 10, 10000, "more than a full turn")
        image.rotationChanged.disconnect(record)
        compare(seen[0], 0)
        for (let i = 1; i < seen.length; ++i)
            compare(seen[i], (seen[i - 1] + 40) % 360, "step " + i + " of " + JSON.stringify(seen))
        compare(seen[9], 0, "back at the start after nine ticks")
    }

    function test_social_button_look_data() {
        return [
            { "tag": "large", "scale": 1, "size": 44, "icon": 24 },
            { "tag": "compact", "scale": 0.75, "size": 33, "icon": 18 }
        ]
    }
    function test_social_button_look(data) {
        main.resizeAspectRatio = data.scale
        const button = createTemporaryObject(buttonComponent, stage.contentItem,
                                             { "text": "Google", "isDiscordAuth": false })
        const label = part(button, "label")
        const icon = part(button, "icon")
        compare([button.width, button.height, button.radius], [data.size, data.size, data.size / 2])
        compare([icon.width, icon.height], [data.icon, data.icon])
        compare(label.font.pixelSize, 16)
        compare(label.y, data.size + 4)
        fuzzyCompare(label.x + label.width / 2, data.size / 2, 0.5)
    }

    // The captions, wider than the circles in the compact window, keep apart; the circles keep
    // at least their 32·r gap.
    function test_social_row_data() {
        return [
            { "tag": "large", "scale": 1 },
            { "tag": "compact", "scale": 0.75 }
        ]
    }
    function test_social_row(data) {
        const page = open(data.scale)
        const google = part(page, "googleLoginButton")
        const discord = part(page, "discordLoginButton")
        const left = part(google, "label")
        const right = part(discord, "label")
        const leftEnd = left.mapToItem(page, left.width, 0).x
        const rightStart = right.mapToItem(page, 0, 0).x
        verify(rightStart - leftEnd >= 12, "captions " + (rightStart - leftEnd) + " px apart")
        verify(discord.x - google.x - google.width >= 32 * data.scale)
        compare(left.font.pixelSize, 16)
    }

    function test_social_button_pointer_data() {
        // Points relative to the button's square; the caption lies below it.
        return [
            { "tag": "light, centre", "discord": false, "at": "centre", "hovered": true, "picture": true,
              "circle": "#ffffff", "caption": "#ebeced" },
            { "tag": "light, corner", "discord": false, "at": "corner", "hovered": true, "picture": true,
              "circle": "#ffffff", "caption": "#ebeced" },
            { "tag": "light, caption", "discord": false, "at": "caption", "hovered": false, "picture": false,
              "circle": "#ffffff", "caption": "#878d97" },
            { "tag": "discord, centre", "discord": true, "at": "centre", "hovered": true, "picture": false,
              "circle": "#717cf4", "caption": "#ebeced" },
            { "tag": "discord, corner", "discord": true, "at": "corner", "hovered": true, "picture": false,
              "circle": "#717cf4", "caption": "#ebeced" },
            { "tag": "discord, caption", "discord": true, "at": "caption", "hovered": false, "picture": false,
              "circle": "#5865f2", "caption": "#878d97" }
        ]
    }
    function test_social_button_pointer(data) {
        const button = createTemporaryObject(buttonComponent, stage.contentItem,
                                             { "text": "Discord", "isDiscordAuth": data.discord })
        const spy = createTemporaryObject(spyComponent, testCase, { "target": button })
        const label = part(button, "label")
        const picture = part(button, "backgroundHoverOverlay")
        verify(!picture.visible)
        compare(label.color, "#878d97")
        const point = data.at === "centre" ? Qt.point(button.width / 2, button.height / 2)
                    : data.at === "corner" ? Qt.point(1, 1)
                    : Qt.point(button.width / 2, label.y + label.height / 2)
        mouseMove(button, point.x, point.y)
        tryCompare(button, "hovered", data.hovered)
        compare(picture.visible, data.picture)
        compare(button.color, data.circle)
        compare(label.color, data.caption)
        mouseClick(button, point.x, point.y)
        compare(spy.count, data.hovered ? 1 : 0)
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "clicked"
        }
    }

    // Tab runs through the form's controls and never onto the buttons, which no key works.
    function test_social_buttons_take_no_focus() {
        const page = open()
        const google = part(page, "googleLoginButton")
        const discord = part(page, "discordLoginButton")
        part(page, "textFieldEmail").forceActiveFocus()
        for (let i = 0; i < 8; ++i) {
            keyClick(Qt.Key_Tab)
            verify(!google.activeFocus && !discord.activeFocus, "after Tab " + (i + 1))
        }
        google.forceActiveFocus()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(LoginController.count("startGoogleAuth"), 0)
        verify(!part(page, "modalLoadingSSO").active)
    }

    function test_sso_warning_data() {
        const required = reasons.SocialAccountEmailRequired
        return [
            { "tag": "e-mail required after Google", "press": "Google", "reason": required, "message": "",
              "name": "Google" },
            { "tag": "e-mail required after Discord", "press": "Discord", "reason": required, "message": "",
              "name": "Discord" },
            { "tag": "e-mail required, no sign-on from the page", "reason": required, "message": "",
              "name": "Discord" },
            { "tag": "provider text from elsewhere", "service": "<img src=x>Google", "reason": required,
              "message": "", "name": "Discord" },
            { "tag": "e-mail taken, with blanks", "press": "Google", "reason": reasons.Other,
              "message": " Email already taken ", "name": "Google" },
            { "tag": "other message", "press": "Google", "reason": reasons.Other, "message": "Email already used",
              "name": "" }
        ]
    }
    function test_sso_warning(data) {
        const page = open()
        if (data.press !== undefined) {
            pressSocial(page, data.press)
            LoginController.loginStarted()
            waitClosed(page)
        }
        if (data.service !== undefined)
            page.currentSSOService = data.service
        const emailBorder = part(page, "textFieldEmailRectangle").border
        const passwordBorder = part(page, "textFieldPasswordRectangle").border
        emailBorder.color = "#EC4046"
        passwordBorder.color = "#EC4046"
        LoginController.loginFailed(data.reason, data.message)

        const warning = part(page, "ssoWarningRectangle")
        const text = part(page, "infoSSOLoginText")
        compare(warning.visible, data.name !== "")
        compare(part(page, "errorLoginRectangle").visible, data.name === "")
        compare([emailBorder.color.toString(), passwordBorder.color.toString()], ["#191d24", "#191d24"])
        if (data.name !== "") {
            compare(plain(text.text), "Your " + data.name + " login requires confirmation! Go to Quorvel portal")
            verify(text.text.indexOf("<b>Your " + data.name + " login") !== -1, text.text)
        }

        LoginController.loginFailed(reasons.TokenNotFound, "")
        verify(!warning.visible, "a later failure of another reason hides it")
        verify(part(page, "errorLoginRectangle").visible)
    }

    function test_sso_warning_look() {
        const page = open()
        page.currentSSOService = "Google"
        LoginController.loginFailed(reasons.SocialAccountEmailRequired, "")
        compare(part(page, "infoSSOLoginText").text,
                "<font color='#4083FF'><style><b>Your Google login requires confirmation!</b> "
                + "<a href='link-account'>Go to Quorvel portal</a></style></font>")
        compare(part(page, "ssoWarningRectangle").color, "#1a4083ff")
        compare(part(page, "iconLoginSSOInfo").text, Icons.glyph("info"))
        LoginController.loginStarted()
        page.isLoading = false
        verify(part(page, "ssoWarningRectangle").visible, "a new login leaves it")
    }

    function test_sso_warning_link() {
        const page = open()
        LoginController.loginFailed(reasons.SocialAccountEmailRequired, "")
        const text = part(page, "infoSSOLoginText")
        waitForRendering(stage.contentItem)
        const middle = linkMiddle(text, "link-account")
        verify(middle !== null, "the notice shows the link")
        mouseMove(text, middle.x, middle.y)
        tryCompare(part(page, "infoSSOLoginMouseArea"), "cursorShape", Qt.PointingHandCursor)
        mouseClick(text, middle.x, middle.y)
        compare(LoginController.count("startLinkSSOAccount"), 1)
        mouseMove(text, 2, 2)
        tryCompare(part(page, "infoSSOLoginMouseArea"), "cursorShape", Qt.ArrowCursor)
        text.linkActivated("https://elsewhere.example")
        compare(LoginController.count("startLinkSSOAccount"), 1, "other links do nothing")
    }

    // Without translations installed, a stale text shows whether the notice was built anew.
    function test_sso_warning_follows_the_language() {
        const page = open()
        page.currentSSOService = "Google"
        LoginController.loginFailed(reasons.SocialAccountEmailRequired, "")
        page.currentSSOService = "Discord"
        const text = part(page, "infoSSOLoginText")
        text.text = "stale"
        AppController.applicationLanguage = "es_ES"
        compare(plain(text.text), "Your Google login requires confirmation! Go to Quorvel portal")
    }

    function test_register() {
        const page = open()
        const label = part(page, "labelCreateAccount")
        compare(label.color, "#ebeced")
        mouseMove(label, label.width / 2, label.height / 2)
        tryCompare(label, "color", "#ec4046")
        mouseClick(label)
        compare(callNames(AppController), ["openUrl"])
        compare(AppController.lastArgs("openUrl")[0],
                "https://www.quorvel.com/register?utm_source=Quorvel_Client&utm_medium=Login"
                + "&utm_campaign=button_register&utm_content=alwayson")
        mouseMove(stage.contentItem, 1, 1)
        tryCompare(label, "color", "#ebeced")
    }

    // The middle of the first run of lines where the text shows the link, or null.
    function linkMiddle(text, link) {
        for (let y = 0; y < text.height; ++y) {
            let left = -1
            let right = -1
            for (let x = 0; x < text.width; ++x) {
                if (text.linkAt(x, y) === link) {
                    left = left < 0 ? x : left
                    right = x
                }
            }
            if (left >= 0)
                return Qt.point(Math.round((left + right) / 2), y + 4)
        }
        return null
    }

    function test_screenshots_data() {
        return [
            { "tag": "compact", "scale": 0.75 },
            { "tag": "large", "scale": 1 }
        ]
    }
    // Looked at: the buttons idle and hovered, the notice, the waiting dialog over the dimmed window.
    function test_screenshots(data) {
        const page = open(data.scale)
        verify(ViewHarness.saveScreenshot(stage, "buttons_idle_" + data.tag) !== "")
        const google = part(page, "googleLoginButton")
        mouseMove(google, 2, 2)
        tryVerify(() => google.hovered)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "google_hovered_" + data.tag) !== "")
        const discord = part(page, "discordLoginButton")
        mouseMove(discord, discord.width / 2, discord.height / 2)
        tryVerify(() => discord.hovered)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "discord_hovered_" + data.tag) !== "")

        pressSocial(page, "Discord")
        LoginController.loginFailed(reasons.SocialAccountEmailRequired, "")
        waitClosed(page)
        mouseMove(stage.contentItem, 1, 1)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "warning_" + data.tag) !== "")

        pressSocial(page, "Google")
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "waiting_dialog_" + data.tag) !== "")
    }
}

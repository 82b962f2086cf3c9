import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel
import "../../Markup.js" as Markup

// The dark panel on the right of the login page: e-mail and password with their checks and
// messages, the password's show/hide toggle, "Keep me logged in", the reset link and the login
// button. Return anywhere in the form logs in once both fields pass their checks. It follows the
// login it started: the progress panel while it runs, a banner for the reason it failed, the hand-
// over to the network map or to the password reset form when it succeeded.
Rectangle {
    id: formRectangle

    readonly property color warningColor: "#EB8322"
    readonly property color warningBg: "#1AEB8322"
    property string lastBackendRawMessage: ""
    property var lastErrCode: null
    property string lastErrMsg: ""

    readonly property color normalBorder: "#191D24"
    readonly property color errorBorder: "#EC4046"
    // Any run of characters other than white space and at signs, an at sign, such a run, a dot and
    // such a run; the runs may hold further dots.
    readonly property var emailPattern: /^[^\s@]+@[^\s@]+\.[^\s@]+$/
    readonly property string passwordResetQuery: "utm_source=Quorvel_Client&utm_medium=Login"
                                                 + "&utm_campaign=button_password&utm_content=alwayson"
    readonly property string registerQuery: "utm_source=Quorvel_Client&utm_medium=Login"
                                            + "&utm_campaign=button_register&utm_content=alwayson"
    // The provider the single sign-on notice names, kept to build it anew in another language.
    property string ssoWarningProvider: ""

    color: "#0B0C0F"
    radius: 6
    implicitHeight: form.implicitHeight + 2 * form.anchors.margins
    // The room between a notice and the logo below it.
    readonly property real noticeGap: Math.round(16 * main.resizeAspectRatio)
    // Above the form the page keeps room, from the start, for the tallest of its own failure
    // banners and sign-on notices in this language: one that comes takes it, growing the form
    // upwards, and nothing of the form moves, at either size and in any language.
    readonly property real noticeRoom: Math.max(0, ...Array.prototype.slice.call(noticeMeasures.children)
                                                .filter(measure => measure.noticeHeight !== undefined)
                                                .map(measure => measure.noticeHeight)) + noticeGap + form.spacing
    // How much the notice shown adds to the form.
    readonly property real noticeShown: (errorLoginRectangle.visible ? errorLoginRectangle.implicitHeight
                                                                       + noticeGap + form.spacing : 0)
                                        + (ssoWarningRectangle.visible ? ssoWarningRectangle.Layout.preferredHeight
                                                                         + noticeGap + form.spacing : 0)
    // The form's height without a notice: the page places it by this.
    readonly property real restingHeight: implicitHeight - noticeShown

    Layout.preferredWidth: main.resizeAspectRatio === 1 ? 380 : 330
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    // A field check takes the failure's banner away while the user corrects the form: the form
    // gives up its top, and the button stays under the pointer. Only written here: these run
    // inside the button's binding.
    function validateEmail(email) {
        errorLoginRectangle.visible = false
        return email.length > 0 && emailPattern.test(email)
    }

    function validatePassword(password) {
        errorLoginRectangle.visible = false
        return password.length > 0
    }

    function showError(error) {
        errorCombinedText.text = error
    }

    function clearError() {
        errorCombinedText.text = ""
        errorLoginRectangle.visible = false
    }

    // The notice for a single sign-on account that must first be linked on the portal takes the
    // banner's place. It names one of the two providers the page knows, never a text from outside.
    function showSsoWarning(provider) {
        errorLoginRectangle.visible = false
        ssoWarningRectangle.visible = true
        textFieldEmailRectangle.border.color = normalBorder
        textFieldPasswordRectangle.border.color = normalBorder
        ssoWarningProvider = provider === "Google" ? "Google" : "Discord"
        infoSSOLoginText.text = ssoWarningMarkup(ssoWarningProvider)
    }

    function ssoWarningMarkup(provider) {
        return qsTr("<font color='#4083FF'><style><b>Your %1 login requires confirmation!</b>").arg(provider)
                + " <a href='link-account'>" + qsTr("Go to Quorvel portal") + "</a></style></font>"
    }

    function bannerMarkup(failure) {
        return "<span style=\"font-weight:700;\">" + failure[0] + "</span> " + failure[1]
    }

    // Every banner of the form's own words, in the language installed.
    function ownBanners() {
        const reasons = LoginController.LoginFailureReason
        const linked = reasons.SocialAccountEmailAlreadyLinked
        return [[reasons.TokenNotFound, ""], [reasons.EmailNotApproved, ""], [linked, "discord"],
                [linked, "google"], [linked, "apple"], [linked, ""], [reasons.CbtNotAllowed, ""],
                [reasons.AuthServerChanged, ""], [reasons.PasswordExpired, ""], [reasons.Other, ""],
                [reasons.InternalError, ""]].map(([reason, message]) => failureText(reason, message, ""))
                .filter(failure => failure !== null).map(bannerMarkup)
    }

    function startSso(service) {
        loginScreen.currentSSOService = service
        modalLoadingSSO.active = true
        if (service === "Google")
            LoginController.startGoogleAuth()
        else
            LoginController.startDiscordAuth()
    }

    function closeSsoModal() {
        const dialog = modalLoadingSSO.item
        if (dialog && typeof dialog.close === "function")
            dialog.close()
    }

    // The title and body of a failure, or null where the single sign-on notice stands instead.
    // rawMsg is the service's own text, trimmed: it is escaped, so that it shows as it reads.
    function failureText(errcode, message, rawMsg) {
        switch (errcode) {
        case LoginController.LoginFailureReason.TokenNotFound:
            return [qsTr("Login failed."), qsTr("Email or password does not match.")]
        case LoginController.LoginFailureReason.EmailNotApproved:
            return [qsTr("Email not approved."), qsTr("Please login at %1 to activate your account.")
                    .arg(Markup.escapeMarkup(windowMessages.websiteHost))]
        case LoginController.LoginFailureReason.SocialAccountEmailRequired:
            return null
        case LoginController.LoginFailureReason.SocialAccountEmailAlreadyLinked:
            switch (message.toLowerCase()) {
            case "discord":
                return [qsTr("This email is already linked with Discord."),
                        qsTr("Please sign in with your Discord account to continue.")]
            case "google":
                return [qsTr("This email is already linked with Google."),
                        qsTr("Please sign in with your Google account to continue.")]
            case "apple":
                return [qsTr("This email is already linked with Apple."),
                        qsTr("Please sign in with your e-mail and password to continue.")]
            default:
                return [qsTr("There was a problem with this login method."),
                        qsTr("Please try again using your e-mail and password.")]
            }
        case LoginController.LoginFailureReason.CbtNotAllowed:
            return [qsTr("Access Not Allowed."), qsTr("You cannot participate in this closed beta test.")]
        case LoginController.LoginFailureReason.AuthServerChanged:
            return [qsTr("Authentication server changed."), qsTr("Please re-enter email and password.")]
        case LoginController.LoginFailureReason.PasswordExpired:
            return [qsTr("Your password has expired."),
                    qsTr("For better account protection, we ask that you ")
                    + "<a href='password-reset' style='color:#EB8322; text-decoration:underline;'>"
                    + qsTr("reset it now") + "</a>."]
        case LoginController.LoginFailureReason.Other:
            if (rawMsg === "Email already taken")
                return null
            return [qsTr("Warning."), rawMsg !== "" ? Markup.escapeMarkup(rawMsg)
                                                    : qsTr("An unexpected error occurred.")]
        default:
            // InternalError, and any reason this form has no text of its own for.
            return [qsTr("Something went wrong!"),
                    qsTr("Please try again later. If the issue persists, contact our Support Center ")
                    + "<a href='support-center' style='color:#EB8322;'>" + qsTr("here") + "</a>."]
        }
    }

    // The answers of the first-run survey go out once, at the first login after it. Answers that do
    // not read back as an object stay stored, and nothing of them is sent.
    function reportSurvey() {
        let answers = null
        try {
            answers = JSON.parse(AppController.generalOnboardingSurvey)
        } catch (error) {
            answers = null
        }
        if (answers === null || typeof answers !== "object" || Array.isArray(answers)) {
            console.warn("The stored survey answers are no object; they are not sent")
            return
        }
        if (AppController.generalOnboardingCreateAccountClicked)
            AppController.track("general_onboarding_create_account")
        AppController.track("general_onboarding_answer", answers)
        AppController.generalOnboardingSurvey = ""
        AppController.generalOnboardingState = Main.OnboardingState.SurveySent
    }

    function applyLoginFailure(errcode, message) {
        const text = message === undefined || message === null ? "" : String(message)
        const rawMsg = text.trim()
        loginScreen.isLoading = false
        errorLoginRectangle.visible = true
        ssoWarningRectangle.visible = false
        lastBackendRawMessage = text
        textFieldEmailRectangle.border.color = normalBorder
        textFieldPasswordRectangle.border.color = normalBorder
        const failure = failureText(errcode, text, rawMsg)
        if (failure === null) {
            formRectangle.showSsoWarning(loginScreen.currentSSOService)
            return
        }
        errorCombinedText.text = bannerMarkup(failure)
    }

    function startLogin() {
        LoginController.startLogin(textFieldEmail.text, textFieldPassword.text, rememberCredentials.checked)
    }

    // Reached by every Return the focused control leaves unhandled: the fields and the button do.
    Keys.onReturnPressed: {
        if (textFieldEmail.validateEmailField() && textFieldPassword.validatePasswordField())
            startLogin()
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: 35 * main.resizeAspectRatio

        // A failure's banner or the sign-on notice stands at the top of the form, above the
        // logo: the form grows upwards into room the page keeps free above it (Login.qml), and
        // the logo, the fields and the button stay where the user was looking.
        Rectangle {
            id: errorLoginRectangle
            objectName: "errorLoginRectangle"
            visible: false
            color: formRectangle.warningBg
            radius: 4
            border.color: "transparent"
            // Whole pixels, as the column places its rows: the room kept for it adds up exactly.
            implicitHeight: Math.ceil(Math.max(44 * main.resizeAspectRatio,
                                               contentRow.implicitHeight + 2 * 16 * main.resizeAspectRatio))
            Layout.fillWidth: true
            Layout.bottomMargin: formRectangle.noticeGap

            RowLayout {
                id: contentRow
                anchors.fill: parent
                anchors.margins: 16 * main.resizeAspectRatio
                spacing: 8 * main.resizeAspectRatio

                Text {
                    id: iconLoginError
                    objectName: "iconLoginError"
                    text: Icons.glyph("exclamation")
                    color: formRectangle.warningColor
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    id: errorCombinedText
                    objectName: "errorCombinedText"
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    color: formRectangle.warningColor
                    font.family: main.textFont
                    font.pixelSize: 14
                    Layout.fillWidth: true

                    onLinkActivated: link => {
                        if (link === "support-center")
                            supportCenterModal.active = true
                        else if (link === "password-reset")
                            AppController.openUrl("https://" + windowMessages.websiteHost + "/password/reset")
                    }

                    // Takes no button, so that clicks reach the links.
                    MouseArea {
                        objectName: "errorTextMouseArea"
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        hoverEnabled: true
                        cursorShape: errorCombinedText.hoveredLink !== "" ? Qt.PointingHandCursor
                                                                           : Qt.ArrowCursor
                    }
                }
            }
        }

        Rectangle {
            id: ssoWarningRectangle
            objectName: "ssoWarningRectangle"
            visible: false
            color: "#1A4083FF"
            radius: 4
            border.width: 1
            border.color: "transparent"
            Layout.fillWidth: true
            Layout.bottomMargin: formRectangle.noticeGap
            // Taller only where a translation needs more lines.
            Layout.preferredHeight: Math.ceil(Math.max(72 * main.resizeAspectRatio,
                                                       infoSSOLoginText.implicitHeight + 16 * main.resizeAspectRatio))

            Text {
                id: iconLoginSSOInfo
                objectName: "iconLoginSSOInfo"
                anchors.left: parent.left
                anchors.leftMargin: 16 * main.resizeAspectRatio
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph("info")
                color: "#4083FF"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(14 * main.resizeAspectRatio, 10)
            }

            Text {
                id: infoSSOLoginText
                objectName: "infoSSOLoginText"
                anchors.left: iconLoginSSOInfo.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.85
                color: "#4083FF"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                lineHeight: 1.3
                lineHeightMode: Text.ProportionalHeight
                wrapMode: Text.WordWrap

                onLinkActivated: link => {
                    if (link === "link-account")
                        LoginController.startLinkSSOAccount()
                }

                // Takes no button, so that clicks reach the link.
                MouseArea {
                    objectName: "infoSSOLoginMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    hoverEnabled: true
                    cursorShape: infoSSOLoginText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }

        Image {
            id: imageLogo
            objectName: "imageLogo"
            source: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"
            sourceSize.width: 134 * main.resizeAspectRatio
            sourceSize.height: 28 * main.resizeAspectRatio
            fillMode: Image.PreserveAspectCrop
            Layout.alignment: Qt.AlignHCenter
        }

        ColumnLayout {
            id: fieldColumn
            objectName: "fieldColumn"
            spacing: 0
            visible: !loginScreen.isLoading
            Layout.topMargin: 20 * main.resizeAspectRatio
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                Layout.fillWidth: true
                Layout.minimumHeight: 48 * main.resizeAspectRatio

                TextField {
                    id: textFieldEmail
                    objectName: "textFieldEmail"

                    property string errorMessage: ""

                    function validateEmailField() {
                        if (text.length === 0) {
                            errorMessage = qsTr("Email cannot be empty")
                            textFieldEmailRectangle.border.color = formRectangle.errorBorder
                            return false
                        }
                        if (!formRectangle.validateEmail(text)) {
                            errorMessage = qsTr("Please enter a valid Email")
                            textFieldEmailRectangle.border.color = formRectangle.errorBorder
                            return false
                        }
                        errorMessage = ""
                        textFieldEmailRectangle.border.color = formRectangle.normalBorder
                        return true
                    }

                    Layout.fillWidth: true
                    Layout.preferredHeight: 48 * main.resizeAspectRatio
                    placeholderText: qsTr("Enter email")
                    placeholderTextColor: "#555C68"
                    color: "white"
                    font.family: main.textFont
                    font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                    // A field does not mirror its padding itself.
                    leftPadding: 15
                    rightPadding: LayoutMirroring.enabled ? 15 : 0
                    verticalAlignment: TextInput.AlignVCenter
                    KeyNavigation.tab: textFieldPassword
                    background: Rectangle {
                        id: textFieldEmailRectangle
                        objectName: "textFieldEmailRectangle"
                        color: "#191D24"
                        radius: 4
                        border.width: 1
                        border.color: formRectangle.normalBorder
                    }

                    // An e-mail address holds no white space: what is typed or pasted of it goes at
                    // once, and the cursor stays after the same character.
                    onTextChanged: {
                        const stripped = text.replace(/\s/g, "")
                        if (stripped === text)
                            return
                        const cursor = text.slice(0, cursorPosition).replace(/\s/g, "").length
                        text = stripped
                        cursorPosition = cursor
                    }
                    onEditingFinished: validateEmailField()
                }
            }

            Label {
                id: errorLabelEmail
                objectName: "errorLabelEmail"
                text: textFieldEmail.errorMessage
                visible: text !== ""
                color: "#EC4046"
                font.family: main.textFont
                font.pixelSize: 12
                Layout.topMargin: 4 * main.resizeAspectRatio
            }

            TextField {
                id: textFieldPassword
                objectName: "textFieldPassword"

                property string errorMessage: ""

                function validatePasswordField() {
                    if (text.length === 0) {
                        errorMessage = qsTr("Password cannot be empty")
                        textFieldPasswordRectangle.border.color = formRectangle.errorBorder
                        return false
                    }
                    errorMessage = ""
                    textFieldPasswordRectangle.border.color = formRectangle.normalBorder
                    return true
                }

                Layout.fillWidth: true
                Layout.minimumHeight: 48 * main.resizeAspectRatio
                Layout.topMargin: (errorLabelEmail.visible ? 8 : 16) * main.resizeAspectRatio
                placeholderText: qsTr("Enter password")
                placeholderTextColor: "#555C68"
                color: "white"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                leftPadding: LayoutMirroring.enabled ? showHideToolButton.width + 15 : 15
                rightPadding: LayoutMirroring.enabled ? 15 : showHideToolButton.width + 15
                verticalAlignment: TextInput.AlignVCenter
                echoMode: showHideToolButton.checked ? TextInput.Normal : TextInput.Password
                background: Rectangle {
                    id: textFieldPasswordRectangle
                    objectName: "textFieldPasswordRectangle"
                    color: "#191D24"
                    radius: 4
                    border.width: 1
                    border.color: formRectangle.normalBorder
                }
                onEditingFinished: validatePasswordField()

                Text {
                    id: showHideToolButton
                    objectName: "showHideToolButton"

                    property bool checked: false

                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(14 * main.resizeAspectRatio, 10)
                    text: checked ? Icons.glyph("eye") : Icons.glyph("eyeSlash")

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: showHideToolButton.checked = !showHideToolButton.checked
                    }
                }
            }

            Label {
                id: errorLabelPassword
                objectName: "errorLabelPassword"
                text: textFieldPassword.errorMessage
                visible: text !== ""
                color: "#EC4046"
                font.family: main.textFont
                font.pixelSize: 12
                Layout.topMargin: 4 * main.resizeAspectRatio
            }

            RowLayout {
                objectName: "optionsRow"
                spacing: 8 * main.resizeAspectRatio
                Layout.fillWidth: true
                Layout.topMargin: (errorLabelPassword.visible ? 8 : 16) * main.resizeAspectRatio

                CheckBox {
                    id: rememberCredentials
                    objectName: "rememberCredentials"

                    checked: true
                    padding: 0
                    contentItem: null
                    Layout.preferredWidth: 24 * main.resizeAspectRatio
                    Layout.preferredHeight: 24 * main.resizeAspectRatio
                    Layout.topMargin: main.resizeAspectRatio === 1 ? 3 : 2

                    indicator: Rectangle {
                        objectName: "rememberIndicator"
                        anchors.centerIn: parent
                        width: 18 * main.resizeAspectRatio
                        height: width
                        radius: 3 * main.resizeAspectRatio
                        border.width: 1
                        color: !rememberCredentials.enabled ? "#313741"
                               : rememberCredentials.checked ? "#4EEFB5" : "transparent"
                        border.color: !rememberCredentials.enabled ? "#313741"
                                      : rememberCredentials.checked ? "#4EEFB5" : "#555c68"

                        Text {
                            anchors.centerIn: parent
                            visible: rememberCredentials.checked
                            text: Icons.glyph("check")
                            color: "#000000"
                            font.family: main.fontAwesome
                            font.pixelSize: 14 * main.resizeAspectRatio
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rememberCredentials.checked = !rememberCredentials.checked
                    }
                }

                Text {
                    objectName: "rememberCaption"
                    text: qsTr("Keep me logged in")
                    color: "#EBECED"
                    font.family: main.textFont
                    font.bold: true
                    font.pixelSize: 12
                    Layout.alignment: Qt.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                Label {
                    id: labelForgotPassword
                    objectName: "labelForgotPassword"
                    text: qsTr("Forgot password?")
                    color: mouseAreaForgotPassword.containsMouse ? "#EC4046" : "#878D97"
                    font.family: main.textFont
                    font.pixelSize: 12
                    font.bold: true
                    font.underline: true
                    font.capitalization: Font.MixedCase
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                    MouseArea {
                        id: mouseAreaForgotPassword
                        objectName: "mouseAreaForgotPassword"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: AppController.openUrl(windowMessages.websiteUrl + "/password/reset?"
                                                         + formRectangle.passwordResetQuery)
                    }
                }
            }

            Button {
                id: buttonLogin
                objectName: "buttonLogin"

                function validateFields() {
                    return textFieldEmail.validateEmailField() && textFieldPassword.validatePasswordField()
                }

                // Every edit while both fields hold text runs the full check with its messages.
                enabled: textFieldEmail.text.length > 0 && textFieldPassword.text.length > 0 && validateFields()
                Layout.fillWidth: true
                Layout.minimumHeight: 44 * main.resizeAspectRatio
                Layout.topMargin: 24 * main.resizeAspectRatio

                contentItem: Text {
                    objectName: "buttonLoginText"
                    text: qsTr("Login")
                    font.family: main.textFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 16 * main.resizeAspectRatio
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: buttonLogin.enabled ? "#FFFFFF" : "#EBECED"
                    opacity: buttonLogin.enabled ? 1 : 0.4
                }

                background: Rectangle {
                    id: buttonLoginRectangle
                    objectName: "buttonLoginRectangle"
                    radius: 4
                    color: !buttonLogin.enabled ? "#242933" : buttonLoginHover.hovered ? "#EC4046" : "#F52929"

                    Behavior on color {
                        ColorAnimation {
                            duration: 50
                        }
                    }
                }

                HoverHandler {
                    id: buttonLoginHover
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: formRectangle.startLogin()
            }

            // The other ways in: a provider's account, or a new account on the web site.
            ColumnLayout {
                objectName: "alternativeSignIn"
                spacing: 24 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12 * main.resizeAspectRatio

                Text {
                    objectName: "continueWithText"
                    text: qsTr("Or continue with")
                    color: "#878D97"
                    font.family: main.textFont
                    font.weight: Font.DemiBold
                    font.pixelSize: 12
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 5 * main.resizeAspectRatio
                }

                RowLayout {
                    objectName: "socialButtonsRow"
                    // In the compact window the fixed-size captions are wider than the circles:
                    // the gap grows so that they keep 12 px apart.
                    spacing: Math.max(32 * main.resizeAspectRatio,
                                      (googleLoginButton.captionWidth + discordLoginButton.captionWidth) / 2
                                      - googleLoginButton.width + 12)
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: -6

                    SocialLoginButton {
                        id: googleLoginButton
                        objectName: "googleLoginButton"
                        text: qsTr("Google")
                        iconSource: "qrc:/qt/qml/quorvel/content/assets/images/login/google-icon.png"
                        isDiscordAuth: false
                        onClicked: formRectangle.startSso("Google")
                    }

                    SocialLoginButton {
                        id: discordLoginButton
                        objectName: "discordLoginButton"
                        text: qsTr("Discord")
                        iconSource: "qrc:/qt/qml/quorvel/content/assets/images/login/discord-icon.png"
                        isDiscordAuth: true
                        onClicked: formRectangle.startSso("Discord")
                    }

                    // Whatever ends the browser's part ends the wait; the dialog's close handler
                    // deactivates the loader, which turns these off again.
                    Connections {
                        target: LoginController
                        enabled: modalLoadingSSO.active

                        function onLoginStarted() {
                            formRectangle.closeSsoModal()
                        }
                        function onLoginFailed() {
                            formRectangle.closeSsoModal()
                        }
                        function onSsoFlowFailed() {
                            formRectangle.closeSsoModal()
                        }
                    }
                }

                RowLayout {
                    spacing: 6 * main.resizeAspectRatio
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 32 * main.resizeAspectRatio

                    Label {
                        objectName: "noAccountLabel"
                        text: qsTr("Don't have an account?")
                        color: "#878D97"
                        font.family: main.textFont
                        font.weight: Font.Normal
                        font.pixelSize: 12
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Label {
                        id: labelCreateAccount
                        objectName: "labelCreateAccount"
                        text: qsTr("Register")
                        color: mouseAreaCreateAccount.containsMouse ? "#EC4046" : "#EBECED"
                        font.family: main.textFont
                        font.weight: Font.DemiBold
                        font.pixelSize: 12
                        font.underline: true
                        Layout.alignment: Qt.AlignVCenter

                        MouseArea {
                            id: mouseAreaCreateAccount
                            objectName: "mouseAreaCreateAccount"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: AppController.openUrl(windowMessages.websiteUrl + "/register?"
                                                             + formRectangle.registerQuery)
                        }
                    }
                }
            }

            // Room below the button for the rest of the form, which grows into it.
            Item {
                Layout.fillHeight: true
            }
        }
    }

    // The form's own banners and notices as the form would show them, unseen: their heights are
    // the room kept for them. Made anew in another language.
    Item {
        id: noticeMeasures
        visible: false
        width: form.width

        Repeater {
            model: {
                AppController.applicationLanguage
                return formRectangle.ownBanners()
            }

            Text {
                required property string modelData
                readonly property real noticeHeight: Math.ceil(Math.max(44 * main.resizeAspectRatio,
                                                                        Math.max(iconLoginError.implicitHeight, implicitHeight)
                                                                        + 2 * 16 * main.resizeAspectRatio))
                width: noticeMeasures.width - 2 * 16 * main.resizeAspectRatio - iconLoginError.implicitWidth
                       - 8 * main.resizeAspectRatio
                text: modelData
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                font: errorCombinedText.font
            }
        }

        Repeater {
            model: {
                AppController.applicationLanguage
                return ["Google", "Discord"].map(formRectangle.ssoWarningMarkup)
            }

            Text {
                required property string modelData
                readonly property real noticeHeight: Math.ceil(Math.max(72 * main.resizeAspectRatio,
                                                                        implicitHeight + 16 * main.resizeAspectRatio))
                width: noticeMeasures.width * 0.85
                text: modelData
                font: infoSSOLoginText.font
                lineHeight: infoSSOLoginText.lineHeight
                lineHeightMode: infoSSOLoginText.lineHeightMode
                wrapMode: Text.WordWrap
            }
        }
    }

    Loader {
        id: supportCenterModal
        objectName: "supportCenterModal"
        anchors.fill: parent
        active: false
        visible: active

        sourceComponent: ModalSupportCenter {
            modal: true
            parent: T.Overlay.overlay
            errorDetailsText: formRectangle.lastBackendRawMessage
            Component.onCompleted: open()
            onClosed: supportCenterModal.active = false
        }
    }

    Connections {
        target: AppController

        function onApplicationLanguageChanged() {
            if (errorLoginRectangle.visible && formRectangle.lastErrCode !== null)
                formRectangle.applyLoginFailure(formRectangle.lastErrCode, formRectangle.lastErrMsg)
            else if (ssoWarningRectangle.visible)
                formRectangle.showSsoWarning(formRectangle.ssoWarningProvider)
        }
    }

    Connections {
        target: LoginController

        function onLoginStarted() {
            formRectangle.clearError()
            loginScreen.isLoading = true
        }

        function onLoginFailed(errcode, message) {
            formRectangle.lastErrCode = errcode
            formRectangle.lastErrMsg = message === undefined || message === null ? "" : message
            formRectangle.applyLoginFailure(errcode, message)
        }

        function onLoginSuccessful(initialData) {
            if (ProfileController.passwordChangeRequired && textFieldPassword.text !== "") {
                loginFormRect.rememberCredentials = rememberCredentials.checked
                loginFormRect.email = textFieldEmail.text
                loginFormRect.oldPassword = textFieldPassword.text
                loginScreen.isLoading = false
                loginFormRect.visible = false
                pwdChangeRect.visible = true
                loginFormRect.networkMapInitialData = initialData
                return
            }
            NetworkMapController.startNetworkMap(true, initialData)
        }

        function onStartNetworkMapAfterLogin() {
            pagesLoader.navigate("../content/views/LoadingScreen/LoadingScreen.qml", "LoadingScreen", {
                                     "isLogin": true
                                 })
            if (AppController.generalOnboardingState === Main.OnboardingState.SurveyDone)
                formRectangle.reportSurvey()
            main.sendMixpanelProfileProperties()
        }

        function onLoggedOut(credentials_flushed, about_to_quit) {
            if (about_to_quit)
                return
            main.isLogged = false
            if (credentials_flushed) {
                textFieldEmail.clear()
                textFieldPassword.clear()
            }
        }
    }
}

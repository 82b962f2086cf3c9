import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// The dark panel on the right of the login page: e-mail and password with their checks and
// messages, the password's show/hide toggle, "Keep me logged in", the reset link and the login
// button. Return anywhere in the form logs in once both fields pass their checks.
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

    color: "#0B0C0F"
    radius: 6
    implicitHeight: form.implicitHeight + 2 * form.anchors.margins

    Layout.preferredWidth: main.resizeAspectRatio === 1 ? 380 : 330
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    function validateEmail(email) {
        return email.length > 0 && emailPattern.test(email)
    }

    function validatePassword(password) {
        return password.length > 0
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
                    leftPadding: 15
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
                leftPadding: 15
                rightPadding: showHideToolButton.width + 15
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

            // Room below the button for the rest of the form, which grows into it.
            Item {
                Layout.fillHeight: true
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel

// Takes the login form's place after a login with a temporary password: the user picks a new one
// against five live requirements and repeats it, and the portal is asked to make the change. Once
// the portal accepts, the new credentials are stored and the start-up goes on as after any login;
// any failure brings the form back with one message. It reaches the login page's ids by name.
Rectangle {
    id: formRectangle

    // A portal that never answers must not leave the progress panel up for good.
    property int requestTimeout: 30000

    color: "#0B0C0F"
    radius: 6

    Layout.preferredWidth: 380 * main.resizeAspectRatio
    Layout.preferredHeight: main.resizeAspectRatio === 1 ? 572 : 472
    Layout.alignment: Qt.AlignRight
    Layout.rightMargin: 100

    component RequirementRow: RowLayout {
        id: row

        property bool met: false
        property alias text: label.text

        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: 16 * main.resizeAspectRatio

        IconGlyph {
            objectName: "requirementIcon"
            name: row.met ? "check" : "xmarkLarge"
            color: row.met ? "#22EBA3" : "#EB8322"
            pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            Layout.alignment: Qt.AlignVCenter
        }

        Text {
            id: label
            color: "#FFFFFF"
            font.family: main.textFont
            font.bold: true
            font.pixelSize: 12
            Layout.fillWidth: true
        }
    }

    // Ends a request that has had no answer in time.
    Timer {
        id: requestTimer
        objectName: "requestTimer"

        property var expire: null

        interval: formRectangle.requestTimeout
        onTriggered: {
            if (expire !== null)
                expire()
        }
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: 35 * main.resizeAspectRatio
        spacing: 16 * main.resizeAspectRatio

        Image {
            id: imageLogo
            objectName: "imageLogo"
            source: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"
            sourceSize.width: 134 * main.resizeAspectRatio
            sourceSize.height: 28 * main.resizeAspectRatio
            fillMode: Image.PreserveAspectCrop
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            objectName: "heading"
            text: qsTr("Reset your password")
            color: "#EBECED"
            font.family: main.textFont
            font.bold: true
            font.pixelSize: 18 * main.resizeAspectRatio
            Layout.topMargin: 16 * main.resizeAspectRatio
        }

        Text {
            objectName: "explanation"
            text: qsTr("The password you received is temporary. We ask that you reset it now.")
            color: "#95999D"
            font.family: main.textFont
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        PasswordField {
            id: textFieldNewPassword
            objectName: "textFieldNewPassword"
            placeholderText: qsTr("New password")
            toggleName: "showHideToolButton"
        }

        PasswordField {
            id: textFieldConfirmNewPassword
            objectName: "textFieldConfirmNewPassword"
            placeholderText: qsTr("Confirm new password")
            toggleName: "showHideConfirmPwd"
        }

        ColumnLayout {
            id: passwordRequirementsColumn
            objectName: "passwordRequirementsColumn"

            readonly property string password: textFieldNewPassword.text
            // In the order of the rows; ASCII classes only, the length in UTF-16 units.
            readonly property var met: [password.length >= 8, /[0-9]/.test(password),
                /[!@#$%^&*()_+\-=\[\]{};':"\\|,.<>\/?]/.test(password), /[a-z]/.test(password),
                /[A-Z]/.test(password)]
            readonly property bool allMet: met.every(passed => passed)

            spacing: 6
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                text: qsTr("Your password must include:")
                color: "#95999D"
                font.family: main.textFont
                font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            RequirementRow {
                objectName: "requirement0"
                met: passwordRequirementsColumn.met[0]
                text: qsTr("At least 8 characters")
                Layout.topMargin: 6
                Layout.preferredHeight: 16
            }
            RequirementRow {
                objectName: "requirement1"
                met: passwordRequirementsColumn.met[1]
                text: qsTr("At least a number")
            }
            RequirementRow {
                objectName: "requirement2"
                met: passwordRequirementsColumn.met[2]
                text: qsTr("At least a symbol")
            }
            RequirementRow {
                objectName: "requirement3"
                met: passwordRequirementsColumn.met[3]
                text: qsTr("At least a lowercase letter")
            }
            RequirementRow {
                objectName: "requirement4"
                met: passwordRequirementsColumn.met[4]
                text: qsTr("At least an uppercase letter")
            }

            // The list keeps to the top of the room it fills.
            Item {
                Layout.fillHeight: true
            }
        }

        Item {
            id: errorRectangleItem
            objectName: "errorRectangleItem"
            visible: false
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            Rectangle {
                id: errorRectangle
                anchors.fill: parent
                radius: 4
                color: Qt.rgba(235 / 255, 131 / 255, 34 / 255, 0.1)

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12

                    Text {
                        objectName: "errorIcon"
                        text: Icons.glyph("exclamation")
                        color: "#EB8322"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        objectName: "errorText"
                        text: qsTr("<b>Oops, something went wrong!</b> Please try again, and if the issue persists, contact support.")
                        textFormat: Text.RichText
                        color: "#EB8322"
                        font.family: main.textFont
                        font.weight: Font.Normal
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignVCenter
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }

        Button {
            id: buttonLogin
            objectName: "buttonLogin"

            // Every failure ends here, however many ways one request reports it.
            function applyFailure() {
                loginScreen.isLoading = false
                pwdChangeRect.visible = true
                errorRectangleItem.visible = true
            }

            function sendPasswordChange() {
                console.log("Requesting password change")
                passwordRequirementsColumn.visible = false
                const oldPassword = loginFormRect.oldPassword
                const newPassword = textFieldNewPassword.text
                pwdChangeRect.visible = false
                loginScreen.isLoading = true

                const xhr = new XMLHttpRequest()
                // The first outcome decides; what the request reports after it changes nothing.
                let settled = false
                const settle = () => {
                    if (settled)
                        return false
                    settled = true
                    requestTimer.stop()
                    requestTimer.expire = null
                    return true
                }

                xhr.onreadystatechange = () => {
                    if (xhr.readyState !== XMLHttpRequest.DONE || !settle())
                        return
                    console.log("XHR request completed with status: " + xhr.status)
                    if (xhr.status === 201) {
                        console.log("Password change successful")
                        LoginController.updateCredentials(loginFormRect.email, newPassword,
                                                          loginFormRect.rememberCredentials)
                        loginFormRect.clearError()
                        loginScreen.isLoading = true
                        NetworkMapController.startNetworkMap(true, loginFormRect.networkMapInitialData)
                        return
                    }
                    console.log(xhr.responseText)
                    console.log("Password change failed with status: " + xhr.status)
                    applyFailure()
                }
                xhr.onerror = () => {
                    if (!settle())
                        return
                    console.log("XHR request encountered an error")
                    applyFailure()
                }
                const timedOut = () => {
                    if (!settle())
                        return
                    console.log("XHR request timed out")
                    xhr.abort()
                    applyFailure()
                }
                xhr.ontimeout = timedOut
                requestTimer.expire = timedOut
                requestTimer.restart()

                try {
                    xhr.open("POST", AppController.getPortalApiUrl() + "/auth/change-password")
                    xhr.setRequestHeader("Authorization", "Bearer " + ProfileController.authToken)
                    xhr.setRequestHeader("Content-Type", "application/json")
                    xhr.send(JSON.stringify({
                                                "oldPassword": oldPassword,
                                                "newPassword": newPassword
                                            }))
                } catch (error) {
                    if (!settle())
                        return
                    console.log("XHR request encountered an error: " + error)
                    applyFailure()
                }
            }

            enabled: passwordRequirementsColumn.allMet
                     && textFieldConfirmNewPassword.text === textFieldNewPassword.text
            hoverEnabled: true
            Layout.fillWidth: true
            Layout.minimumHeight: 40 * main.resizeAspectRatio
            Layout.bottomMargin: 20 * main.resizeAspectRatio

            contentItem: Text {
                objectName: "buttonLoginText"
                text: qsTr("Confirm and Login")
                font.family: main.textFont
                font.weight: Font.DemiBold
                font.pixelSize: Math.max(16 * main.resizeAspectRatio, 14)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: buttonLogin.enabled ? "#FFFFFF" : "#EBECED"
                opacity: buttonLogin.enabled ? 1 : 0.4
            }

            background: Rectangle {
                id: buttonLoginRectangle
                objectName: "buttonLoginRectangle"
                radius: 6
                color: buttonLogin.enabled ? "#F52929" : "#242933"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: sendPasswordChange()
        }

        ColumnLayout {
            id: animRoot
            objectName: "animRoot"
            visible: loginScreen.isLoading
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                Layout.fillHeight: true
            }

            LoginProgressDisplay {
                Layout.topMargin: 10
                Layout.fillWidth: true
                Layout.fillHeight: true
                running: Showing.seen(animRoot.visible, animRoot.Window.visibility)
            }

            Item {
                Layout.fillHeight: true
            }
        }

        // Once the list has gone, the room it filled stays below the button, so that nothing else
        // moves.
        Item {
            visible: !passwordRequirementsColumn.visible && !animRoot.visible
            Layout.fillHeight: true
        }
    }
}

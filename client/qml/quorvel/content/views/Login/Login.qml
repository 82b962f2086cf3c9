import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvel
import "../../LocationHelper.js" as LocationHelper

// The first page and the page after every logout: the background with the language selector and
// the window buttons, the product column, and on the right one panel at a time. The panels switch
// among themselves by writing isLoading and their own visible; the ids below are theirs to use.
Item {
    id: loginScreen

    property bool needsUpdate: main.needsUpdate
    // The panels' first write ends the binding: from then on a login's course decides.
    property bool isLoading: main.autoLoginEnabled
    property string currentSSOService: ""

    width: main.width
    height: main.height

    // The frameless window's title bar: the background above takes no mouse input, so a press
    // anywhere on the top strip outside the selector and the buttons reaches it.
    MouseArea {
        id: titleStrip
        objectName: "titleStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70 * main.resizeAspectRatio
        onClicked: forceActiveFocus()

        DragHandler {
            id: dragMainWindow
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    // The waiting dialog of a single sign-on: made anew for each one, so that it always starts
    // from its first step, and gone once closed.
    Loader {
        id: modalLoadingSSO
        objectName: "modalLoadingSSO"
        active: false
        focus: true

        sourceComponent: LoadingSSOModal {
            serviceName: loginScreen.currentSSOService
            Component.onCompleted: open()
            onOpened: main.overlay = true
            onClosed: {
                modalLoadingSSO.active = false
                main.overlay = false
            }
            onAccepted: modalLoadingSSO.active = false
        }
    }

    Image {
        id: bgImageLogin
        objectName: "bgImageLogin"
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvel/content/assets/images/login/bg-image-login.png"
        sourceSize.width: parent.width
        sourceSize.height: parent.height
        fillMode: Image.PreserveAspectCrop
        clip: true
        layer.enabled: true
        layer.effect: OpacityMaskComponent {
            maskSource: mask
        }

        Rectangle {
            id: mask
            anchors.fill: parent
            radius: main.radiusWindow
            visible: false
            clip: true
            layer.enabled: true
            layer.smooth: true
        }

        Quorvel_ComboBox {
            id: languageComboBox
            objectName: "languageComboBox"

            property bool initialized: false

            width: 213
            height: 48
            anchors.left: parent.left
            anchors.leftMargin: 100 * main.resizeAspectRatio
            anchors.top: parent.top
            anchors.topMargin: 60 * main.resizeAspectRatio
            backgroundColor: "#0B0C0F"
            iconText: ""
            model: LocationHelper.getLanguages()
            textRole: "description"
            valueRole: "acronym"
            selectedId: AppController.applicationLanguage

            Component.onCompleted: initialized = true
            // The value the box receives while the page is built, and a language set elsewhere,
            // are no choice of the user's.
            onSelectedIdChanged: {
                if (!initialized || selectedId === AppController.applicationLanguage)
                    return
                AppController.applicationLanguage = selectedId
                if (main.isSnackBarComponentVisible)
                    main.isSnackBarComponentVisible = false
                main.showToast(qsTr("Language changed"), "success", 4, true)
            }
        }
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        z: LayersManager.appBorderZ
        anchors.top: parent.top
        anchors.topMargin: 26 * main.resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: 15
    }

    RowLayout {
        objectName: "mainRow"
        anchors.fill: parent
        anchors.topMargin: 60 * main.resizeAspectRatio
        spacing: 15 * main.resizeAspectRatio

        ColumnLayout {
            objectName: "productColumn"
            spacing: 10 * main.resizeAspectRatio
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 100 * main.resizeAspectRatio
            Layout.preferredWidth: 400 * main.resizeAspectRatio

            Image {
                id: bgInfosImage
                source: "qrc:/qt/qml/quorvel/content/assets/images/login/login-button-bg.svg"
                sourceSize.width: 256 * main.resizeAspectRatio
                sourceSize.height: 55 * main.resizeAspectRatio
                Layout.preferredWidth: 256 * main.resizeAspectRatio
                Layout.preferredHeight: 55 * main.resizeAspectRatio
                Layout.topMargin: 20 * main.resizeAspectRatio
            }

            ColumnLayout {
                id: headline
                objectName: "headline"
                spacing: 0
                Layout.topMargin: 20 * main.resizeAspectRatio
                Layout.bottomMargin: 40 * main.resizeAspectRatio

                Text {
                    text: qsTr("A FASTER ROUTE")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.family: main.displayFont
                    font.pixelSize: 48 * main.resizeAspectRatio
                    font.weight: Font.ExtraBold
                    Layout.fillWidth: true
                    Layout.preferredWidth: headline.width
                }
                // Each line as wide as the headline, so that a longer translation wraps where
                // the column has room instead of in a box of its own that the next line overlaps.
                Text {
                    text: qsTr("FOR EVERY")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.family: main.displayFont
                    font.pixelSize: 48 * main.resizeAspectRatio
                    font.weight: Font.ExtraBold
                    Layout.fillWidth: true
                    Layout.preferredWidth: headline.width
                }
                Text {
                    text: qsTr("MATCH")
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.family: main.displayFont
                    font.pixelSize: 48 * main.resizeAspectRatio
                    font.weight: Font.Light
                    Layout.fillWidth: true
                    Layout.preferredWidth: headline.width
                }
            }

            Image {
                id: bgInfosParallel
                source: "qrc:/qt/qml/quorvel/content/assets/images/login/login-multi-info-bg.svg"
                sourceSize.width: 503 * main.resizeAspectRatio
                sourceSize.height: 120 * main.resizeAspectRatio
                Layout.preferredWidth: 503 * main.resizeAspectRatio
                Layout.preferredHeight: 120 * main.resizeAspectRatio
                Layout.topMargin: 40 * main.resizeAspectRatio
            }

            Image {
                id: bgInfosBottom
                source: "qrc:/qt/qml/quorvel/content/assets/images/login/login-bottom-info-bg.svg"
                sourceSize.width: 647 * main.resizeAspectRatio
                sourceSize.height: 70 * main.resizeAspectRatio
                Layout.preferredWidth: 647 * main.resizeAspectRatio
                Layout.preferredHeight: 70 * main.resizeAspectRatio
                Layout.topMargin: 28 * main.resizeAspectRatio
            }
        }

        LoginFormRect {
            id: loginFormRect
            objectName: "loginFormRect"

            // Carried from a login that must first change its password to the reset form.
            property bool rememberCredentials: false
            property string email: ""
            property string oldPassword: ""
            property var networkMapInitialData

            visible: !loginScreen.isLoading
            // The form without a notice and the room above it for the tallest of its own stand
            // centred in the window together, inside its margins: a notice grows the form upwards
            // into that room and moves nothing of it. Only a message taller than that room moves
            // the form down, as far as keeps it inside the window.
            Layout.alignment: Qt.AlignRight | Qt.AlignTop
            Layout.topMargin: {
                const margin = 35 * main.resizeAspectRatio
                // The row starts below the window's top; a notice stays inside the row too.
                const above = parent.y
                const top = Math.max(0, margin - above)
                const centred = (loginScreen.height - restingHeight - noticeRoom) / 2 - above + noticeRoom
                const resting = Math.min(Math.max(centred, top + noticeRoom), parent.height - margin - restingHeight)
                return Math.max(top, Math.min(resting - noticeShown, parent.height - margin - implicitHeight))
            }
        }

        PwdChangeRect {
            id: pwdChangeRect
            objectName: "pwdChangeRect"
            visible: false
        }

        LoadingRect {
            id: loadingRect
            objectName: "loadingRect"
            visible: loginScreen.isLoading
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import quorvel
import "../../LocationHelper.js" as LocationHelper

// The first screen of a new installation, in place of the page area until it closes itself: two
// pages of introduction with the language choice, then six answers to why the user came. All three
// pages live as long as the survey, so checks survive paging; nothing is stored before "Login" or
// "Create account".
Rectangle {
    id: root

    readonly property real r: main.resizeAspectRatio
    readonly property string language: AppController.applicationLanguage
    // The Russian and Chinese translations carry the whole first headline line in "YOUR ", and
    // the Chinese ones end page 2's sentence with its last words.
    readonly property bool headlineInOneText: ["ru_RU", "zh_CN", "zh_TW"].includes(language)
    readonly property bool levelInSentence: ["zh_CN", "zh_TW"].includes(language)
    readonly property string registerUrl: windowMessages.websiteUrl + "/register?utm_source=Quorvel_Client"
                                          + "&utm_medium=Login&utm_campaign=onboarding_register"
                                          + "&utm_content=alwayson"

    color: "transparent"
    clip: true

    // Compact JSON, members in the order the analytics report lists them.
    function saveSurveyData() {
        AppController.generalOnboardingSurvey = JSON.stringify({
                                                                   "lowFPS": lowFPSButton.checked,
                                                                   "optimizeServerRoutes": optimizeServerRoutesButton.checked,
                                                                   "slowPerformance": slowPerformanceButton.checked,
                                                                   "highPing": highPingButton.checked,
                                                                   "lowestLatency": lowestLatencyButton.checked,
                                                                   "unstableConnection": unstableConnectionButton.checked
                                                               })
    }

    function next() {
        if (onboardingStackLayout.currentIndex < 2) {
            onboardingStackLayout.currentIndex++
            return
        }
        // Each write is stored before the next: the answers exist before the state says so.
        saveSurveyData()
        AppController.generalOnboardingState = Main.OnboardingState.SurveyDone
        modalGeneralOnboarding.active = false
    }

    // Leaves the state as it is, so the survey comes back at the next start.
    function createAccount() {
        saveSurveyData()
        AppController.generalOnboardingCreateAccountClicked = true
        AppController.openUrl(registerUrl)
        modalGeneralOnboarding.active = false
    }

    // The frameless window's title bar. Under the pages, whose pictures take no mouse input, so the
    // language box that reaches into it stays wholly clickable.
    MouseArea {
        id: dragStrip
        objectName: "dragStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70 * root.r
        onClicked: forceActiveFocus()

        DragHandler {
            id: dragMainWindow
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    component PageImage: Image {
        fillMode: Image.Stretch
        clip: true
        layer.enabled: true
        layer.effect: OpacityMaskComponent {
            maskSource: pageMask
        }

        Rectangle {
            id: pageMask
            anchors.fill: parent
            radius: main.radiusWindow
            visible: false
            layer.enabled: true
            layer.smooth: true
        }
    }

    component SurveyText: Text {
        color: "#EBECED"
        textFormat: Text.AutoText
    }

    component Headline: SurveyText {
        font.family: main.displayFont
        font.pixelSize: 34 * root.r
        font.weight: Font.Light
    }

    component Statement: SurveyText {
        font.family: main.textFont
        font.pixelSize: 24 * root.r
    }

    StackLayout {
        id: onboardingStackLayout
        objectName: "onboardingStackLayout"
        anchors.fill: parent
        clip: true
        currentIndex: 0

        PageImage {
            id: firstPageRoot
            objectName: "firstPageRoot"
            source: "qrc:/qt/qml/quorvel/content/assets/images/generalOnboarding/firstPage.png"

            Quorvel_ComboBox {
                id: languageComboBox
                objectName: "languageComboBox"

                property bool initialized: false

                width: 213
                height: 48
                anchors.left: parent.left
                anchors.leftMargin: 100 * root.r
                anchors.top: parent.top
                anchors.topMargin: 60 * root.r
                iconText: "language"
                backgroundColor: "#0B0C0F"
                model: LocationHelper.getLanguages()
                textRole: "description"
                valueRole: "acronym"
                selectedId: AppController.applicationLanguage

                Component.onCompleted: initialized = true
                // The value the box receives while it is built, and the active language, are no
                // change of the user's.
                onSelectedIdChanged: {
                    if (!initialized || selectedId === AppController.applicationLanguage)
                        return
                    AppController.applicationLanguage = selectedId
                    if (main.isSnackBarComponentVisible)
                        main.isSnackBarComponentVisible = false
                    main.showToast(qsTr("Language changed"), "success", 4, true)
                }
            }

            Column {
                objectName: "firstPageColumn"
                anchors.centerIn: parent
                spacing: 0

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    Headline {
                        objectName: "yourText"
                        text: qsTr("YOUR ")
                    }
                    Headline {
                        objectName: "gameplayText"
                        visible: !root.headlineInOneText
                        text: qsTr("GAMEPLAY")
                        font.weight: Font.Bold
                    }
                    Headline {
                        objectName: "experienceText"
                        visible: !root.headlineInOneText
                        text: qsTr(" EXPERIENCE")
                    }
                }
                Headline {
                    objectName: "optimizedText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("OPTIMIZED")
                    font.pixelSize: (root.language === "ru_RU" ? 70 : 120) * root.r
                    font.weight: Font.Normal
                }
                Item {
                    width: 1
                    height: 56 * root.r
                }
                Statement {
                    objectName: "firstPageStatement"
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Our <b>latency-based routing</b> keeps your connection stable.")
                }
            }

            Image {
                objectName: "logo"
                anchors.left: parent.left
                anchors.leftMargin: 91 * root.r
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 83 * root.r
                width: 158 * root.r
                height: 36 * root.r
                fillMode: Image.PreserveAspectFit
                source: "qrc:/qt/qml/quorvel/content/assets/images/logo-quorvel.png"
            }
        }

        PageImage {
            id: secondPageRoot
            objectName: "secondPageRoot"
            source: "qrc:/qt/qml/quorvel/content/assets/images/generalOnboarding/secondPage.png"

            Column {
                x: 91 * root.r
                y: 165.75 * root.r
                spacing: 0

                Headline {
                    objectName: "timeToTakeText"
                    font.pixelSize: 36 * root.r
                    text: qsTr("IT'S TIME TO TAKE YOUR\nCONNECTION TO THE")
                }
                Headline {
                    objectName: "nextLevelText"
                    visible: !root.levelInSentence
                    font.pixelSize: 36 * root.r
                    font.weight: Font.Bold
                    text: qsTr("NEXT LEVEL!")
                }
                Item {
                    width: 1
                    height: 56 * root.r
                }
                Statement {
                    objectName: "secondPageStatement"
                    text: qsTr("Pick <b>your games</b> and play them online<br>with <b>steady</b> and<br><b>fast</b> "
                               + "connections.")
                }
            }
        }

        PageImage {
            id: thirdPageRoot
            objectName: "thirdPageRoot"
            source: "qrc:/qt/qml/quorvel/content/assets/images/generalOnboarding/thirdPage.png"

            Headline {
                objectName: "thirdPageTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 165.75 * root.r
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 36 * root.r
                text: qsTr("WHY DID YOU PICK US TO LEVEL UP<br> YOUR GAMING <b>EXPERIENCE?</b>")
            }

            GridLayout {
                objectName: "choiceGrid"
                columns: 3
                rowSpacing: 32 * root.r
                columnSpacing: 32 * root.r
                width: 1024 * root.r
                height: 176 * root.r
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 314.5 * root.r

                ButtonPickupSelection {
                    id: lowFPSButton
                    objectName: "lowFPSButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Low FPS, laggy gameplay")
                }
                ButtonPickupSelection {
                    id: optimizeServerRoutesButton
                    objectName: "optimizeServerRoutesButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Can't optimize server routes")
                }
                ButtonPickupSelection {
                    id: slowPerformanceButton
                    objectName: "slowPerformanceButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("System slowing down performance")
                }
                ButtonPickupSelection {
                    id: highPingButton
                    objectName: "highPingButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("High ping, slow response")
                }
                ButtonPickupSelection {
                    id: lowestLatencyButton
                    objectName: "lowestLatencyButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Hard to pick lowest latency server")
                }
                ButtonPickupSelection {
                    id: unstableConnectionButton
                    objectName: "unstableConnectionButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    buttonText: qsTr("Unstable connection or fluctuations")
                }
            }
        }
    }

    // One bar of the page indicator: a jump to its page, whichever page is shown.
    component PageBar: T.Button {
        required property int index

        width: 62 * root.r
        height: 4 * root.r
        onClicked: onboardingStackLayout.currentIndex = index
        background: Rectangle {
            radius: 1
            color: onboardingStackLayout.currentIndex === index ? "#F52929" : "#EBECED"
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    Row {
        objectName: "pageIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.r
        spacing: 14

        PageBar {
            objectName: "pageBar0"
            index: 0
        }
        PageBar {
            objectName: "pageBar1"
            index: 1
        }
        PageBar {
            objectName: "pageBar2"
            index: 2
        }
    }

    component ActionLabel: Text {
        Layout.alignment: Qt.AlignVCenter
        color: "#EBECED"
        font.family: main.textFont
        font.pixelSize: 24 * root.r
        font.weight: Font.Bold
    }

    component ActionIcon: Text {
        Layout.alignment: Qt.AlignVCenter
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: 24 * root.r
        font.weight: Font.Bold
    }

    RowLayout {
        objectName: "actionRow"
        layoutDirection: Qt.RightToLeft
        height: 66 * root.r
        spacing: 24 * root.r
        anchors.right: parent.right
        anchors.rightMargin: 91 * root.r
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.r

        T.Button {
            id: nextPageButton
            objectName: "nextPageButton"
            Layout.fillHeight: true
            Layout.preferredWidth: nextPageButtonText.implicitWidth + nextPageButtonIcon.implicitWidth + 62 * root.r
            onClicked: root.next()
            background: Rectangle {
                radius: 4
                color: "#F52929"
                border.width: 1
                border.color: "#313741"
            }
            contentItem: RowLayout {
                id: nextPageButtonRowLayout
                spacing: 20 * root.r

                ActionLabel {
                    id: nextPageButtonText
                    objectName: "nextPageButtonText"
                    Layout.leftMargin: 21 * root.r
                    text: onboardingStackLayout.currentIndex < 2 ? qsTr("Next") : qsTr("Login")
                }
                ActionIcon {
                    id: nextPageButtonIcon
                    objectName: "nextPageButtonIcon"
                    text: Icons.glyph(onboardingStackLayout.currentIndex < 2 ? "arrowRight" : "signIn")
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        T.Button {
            id: createAccountButton
            objectName: "createAccountButton"
            visible: onboardingStackLayout.currentIndex === 2
            Layout.fillHeight: true
            Layout.preferredWidth: createAccountButtonText.implicitWidth + createAccountButtonIcon.implicitWidth
                                   + 62 * root.r
            onClicked: root.createAccount()
            contentItem: Item {
                RowLayout {
                    id: createAccountButtonRowLayout
                    anchors.centerIn: parent
                    spacing: 20 * root.r

                    ActionLabel {
                        id: createAccountButtonText
                        objectName: "createAccountButtonText"
                        text: qsTr("Create account")
                    }
                    ActionIcon {
                        id: createAccountButtonIcon
                        text: Icons.glyph("externalLink")
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        anchors.top: parent.top
        anchors.topMargin: 26 * root.r
        anchors.right: parent.right
        anchors.rightMargin: 15
    }
}

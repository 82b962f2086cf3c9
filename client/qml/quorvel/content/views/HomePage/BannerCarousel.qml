import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvel
import "../../Scripts.js" as Scripts

// The home page's promotional banners: the service's list, or the built-in one when the service
// sends none, filtered by who the user is, one slide each. The slides advance on their own and
// by the arrows; the button runs the current banner's action.
Item {
    id: bannerCarousel

    property bool isErrorMode: false
    property var currentBanner: filteredCarouselModel.count > 0 ? filteredCarouselModel.get(swipeView.currentIndex)
                                                                : undefined
    property bool isBannerLoading: false
    readonly property int filteredCarouselModelCount: filteredCarouselModel.count
    property var bannersData
    property var localBanners: builtInBanners()
    property var deprecatedData: ({
                                      "tournament": {
                                          "contentPosition": "left",
                                          "intro": qsTr("<b>Enter the arena!</b>"),
                                          "description": getDescriptionTournamentText()
                                      }
                                  })

    readonly property real ratio: main.resizeAspectRatio

    function getDescriptionTournamentText() {
        return qsTr("Join the <b>Quorvel Cup</b>, our community tournament. <br> Build your team, <b>sign up</b> and play <br><br><b>Quorvel Cup:</b> play, compete, have fun!")
    }

    function builtInBanners() {
        const site = AppController.getSiteUrl()
        return [{
                "key": "getting_started",
                "image_base_url": "qrc:/qt/qml/quorvel/content/assets/images/home/getting-started-",
                "image_locales": ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "ar_SA"],
                "image_extension": "png",
                "primary_button_text": {
                    "en_US": "Start tutorial",
                    "pt_BR": "Iniciar tutorial",
                    "es_ES": "Comenzar tutorial",
                    "vi_VN": "Bắt đầu hướng dẫn",
                    "ru_RU": "Начать обучение",
                    "zh_CN": "开始教程",
                    "zh_TW": "開始引導教學",
                    "ar_SA": "ابدأ الدليل التعليمي"
                },
                "primary_button_action": { "type": "start_tutorial", "tutorial": "main" },
                "visible": { "onboarding_done": false }
            }, {
                "key": "tournament_cup_quorvel",
                "image_base_url": "qrc:/qt/qml/quorvel/content/assets/images/home/tournament-cup-quorvel-",
                "image_locales": ["en_US", "pt_BR", "es_ES"],
                "image_extension": "png",
                "primary_button_text": {
                    "pt_BR": "Participe grátis",
                    "es_ES": "Participa gratis",
                    "en_US": "Join for free"
                },
                "primary_button_action": {
                    "type": "open_url",
                    "url": AppController.getShortLinkUrl() + "/cup",
                    "event": "banner_home_click",
                    "event_params": {
                        "action": "join_now",
                        "campaign": "tournament_cup",
                        "content": "tournament_game",
                        "page": "home"
                    }
                },
                "visible": {
                    "country": ["BR", "AR", "BO", "CL", "CO", "EC", "GY", "PY", "PE", "SR", "UY", "VE"]
                }
            }, {
                "key": "member-get-member",
                "image_base_url": "qrc:/qt/qml/quorvel/content/assets/images/home/member-get-member-",
                "image_locales": ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_TW", "vi_VN", "zh_CN", "ar_SA"],
                "image_extension": "png",
                "primary_button_text": {
                    "en_US": "View rewards",
                    "pt_BR": "Ver recompensas",
                    "es_ES": "Ver recompensas",
                    "ru_RU": "Посмотреть награды",
                    "vi_VN": "Đến cửa hàng",
                    "zh_CN": "前往商店",
                    "zh_TW": "前往商店",
                    "ar_SA": "عرض المكافآت"
                },
                "primary_button_action": {
                    "type": "open_url",
                    "url": site + "/affiliates?utm_source=quorvel_client&utm_medium=banner_home&utm_campaign=conv-general-banner-mgm",
                    "authenticated_path": "/auth/sso?path=affiliates",
                    "event": "banner_home_click",
                    "event_params": {
                        "action": "view_rewards",
                        "campaign": "member_get_member",
                        "content": "mgm",
                        "page": "home"
                    }
                }
            }]
    }

    // Whether this user gets the banner: every rule of its "visible" object that has the expected
    // type must hold; the values are those of the moment of the call.
    function isBannerVisible(banner) {
        const rules = banner.visible
        if (typeof rules.affiliate === "boolean" && rules.affiliate !== (ProfileController.affiliateId !== "0"))
            return false
        if (typeof rules.country === "object" && rules.country !== null
                && !(Array.isArray(rules.country) && rules.country.indexOf(ProfileController.country) >= 0))
            return false
        if (typeof rules.onboarding_done === "boolean"
                && rules.onboarding_done !== OnBoardingController.isOnboardingCompleted)
            return false
        return true
    }

    function sourceBanners() {
        try {
            const remote = JSON.parse(AppController.remoteBannersJson)
            if (remote.length > 0) {
                if (Array.isArray(remote))
                    return remote
                console.error("[BannerCarousel] Invalid remote banners: not a list")
                return localBanners
            }
            console.info("[BannerCarousel] No remote banners defined, falling back to local ones")
        } catch (error) {
            console.error("[BannerCarousel] Invalid remote banners: " + error.message)
        }
        return localBanners
    }

    function updateModel() {
        isBannerLoading = true
        const devMode = LoginController.isDevMode()
        filteredCarouselModel.clear()
        const data = {}
        bannersData = data
        const source = sourceBanners()
        for (let i = 0; i < source.length; ++i) {
            const banner = source[i]
            // Service data that is no record is left out rather than ending the list there.
            if (typeof banner !== "object" || banner === null || Array.isArray(banner)) {
                console.warn("[BannerCarousel] Skipped a banner that is not an object: " + JSON.stringify(banner))
                continue
            }
            const rules = banner.visible
            const hasRules = typeof rules === "object" && rules !== null && !Array.isArray(rules)
            if (hasRules && !devMode && !isBannerVisible(banner))
                continue
            data[String(banner.key)] = banner
            filteredCarouselModel.append(banner)
        }
        // The map is complete before anything reads it again.
        bannersData = data
        isBannerLoading = false
        if (!main.userClosedBanner)
            main.bannerCarouselVisible = filteredCarouselModel.count > 0
    }

    function bannerRecord(key) {
        return bannersData ? bannersData[String(key)] : undefined
    }

    // The picture address of a banner: its base, the locale it has a picture in that suits the
    // language best, and its extension.
    function bannerImageSource(banner, language, englishFirst) {
        if (!banner)
            return ""
        const extension = typeof banner.image_extension === "string" ? banner.image_extension : "png"
        const locales = banner.image_locales
        let locale = language
        if (locales !== undefined && locales !== null) {
            const listed = Array.isArray(locales) ? locales : []
            if (listed.length === 0)
                locale = ""
            else if (englishFirst && listed.indexOf("en_US") >= 0)
                locale = "en_US"
            else if (listed.indexOf(language) >= 0)
                locale = language
            else if (listed.indexOf("en_US") >= 0)
                locale = "en_US"
            else
                locale = String(listed[0])
        }
        return "image://cache/" + String(banner.image_base_url ?? "") + locale + (extension !== "" ? "." + extension : "")
    }

    function getPrimaryButtonText() {
        if (!currentBanner)
            return ""
        const record = bannerRecord(currentBanner.key)
        const texts = record && typeof record.primary_button_text === "object" && record.primary_button_text !== null
                ? record.primary_button_text : {}
        const language = AppController.applicationLanguage
        if (typeof texts[language] === "string" && texts[language] !== "")
            return texts[language]
        if (typeof texts["en_US"] === "string" && texts["en_US"] !== "")
            return texts["en_US"]
        return ""
    }

    // The home page offers the tutorial's start dialog; anywhere else the tutorial starts at once.
    function showInitialTutorialModal() {
        if (typeof homePage !== "undefined" && homePage && typeof homePage.showInitialTutorialModal === "function")
            homePage.showInitialTutorialModal()
        else
            main.startTutorial()
    }

    function runAction() {
        if (!currentBanner)
            return
        const action = currentBanner.primary_button_action
        if (typeof action === "object" && action !== null && !Array.isArray(action))
            Scripts.handleUserMessagesAction(action)
    }

    function followCurrentIndex() {
        const index = swipeView.currentIndex
        currentBanner = index >= 0 && index < filteredCarouselModel.count ? filteredCarouselModel.get(index) : undefined
    }

    function goTo(index) {
        if (index < 0 || index >= swipeView.count || !indicator.isEnabled)
            return
        swipeView.currentIndex = index
        autoSwipeTimer.restart()
    }

    Component.onCompleted: {
        updateModel()
        if (filteredCarouselModel.count > 0)
            currentBanner = filteredCarouselModel.get(0)
    }

    ListModel {
        id: filteredCarouselModel
        objectName: "filteredCarouselModel"
        // The service's records need not give a field the same type in every record.
        dynamicRoles: true

        // A removed current banner leaves the index where it was: the next one takes its place.
        onRowsRemoved: Qt.callLater(bannerCarousel.followCurrentIndex)
    }

    ColumnLayout {
        objectName: "column"
        anchors.fill: parent
        spacing: 24

        Label {
            id: labelTitle
            objectName: "labelTitle"
            text: qsTr("For you")
            color: "#E0E1E2"
            font.family: main.textFont
            font.weight: Font.DemiBold
            font.pixelSize: 24
        }

        Item {
            id: slideArea
            objectName: "slideArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            SwipeView {
                id: swipeView
                objectName: "swipeView"
                width: slideArea.width
                height: filteredCarouselModel.count > 0 ? 250 * bannerCarousel.ratio : 0
                spacing: 0
                clip: true
                interactive: false
                visible: !bannerCarousel.isErrorMode && filteredCarouselModel.count > 0 && main.bannerCarouselVisible
                layer.enabled: true
                layer.smooth: true
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }

                onCurrentIndexChanged: bannerCarousel.followCurrentIndex()

                Repeater {
                    model: filteredCarouselModel
                    delegate: slideComponent
                }
            }

            // Rounded at the bottom only: a square band covers the rounded top corners.
            Rectangle {
                id: bar
                objectName: "bar"
                width: swipeView.width
                height: bannerCarousel.ratio < 1 ? 62 : 72
                anchors.bottom: swipeView.bottom
                color: "#111317"
                radius: 8

                Rectangle {
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }

                PageIndicator {
                    id: indicator
                    objectName: "indicator"

                    readonly property bool canSwipe: swipeView.count > 1
                    readonly property bool isEnabled: !bannerCarousel.isBannerLoading

                    delegate: null
                    count: swipeView.count
                    currentIndex: swipeView.currentIndex
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    visible: swipeView.count > 0 && !bannerCarousel.isErrorMode && filteredCarouselModel.count > 0

                    RowLayout {
                        objectName: "barRow"
                        width: swipeView.width
                        spacing: 24
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.verticalCenter: parent.verticalCenter

                        Rectangle {
                            id: previousArrow
                            objectName: "previousArrow"
                            readonly property bool active: indicator.currentIndex > 0 && indicator.isEnabled
                            visible: indicator.canSwipe
                            color: "#111317"
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32

                            IconGlyph {
                                objectName: "previousGlyph"
                                anchors.centerIn: parent
                                name: "chevronLeft"
                                pixelSize: 20
                                color: previousArrow.active ? "#FFFFFF" : "#4A4D52"
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: indicator.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: {
                                    if (previousArrow.active)
                                        bannerCarousel.goTo(indicator.currentIndex - 1)
                                }
                            }
                        }

                        Text {
                            objectName: "counter"
                            visible: indicator.canSwipe
                            text: qsTr("%1 of %2").arg(indicator.currentIndex + 1).arg(indicator.count)
                            color: indicator.isEnabled ? "#E0E1E2" : "#4A4D52"
                            font.family: main.textFont
                            font.pixelSize: 16
                        }

                        Rectangle {
                            id: nextArrow
                            objectName: "nextArrow"
                            readonly property bool active: indicator.currentIndex < indicator.count - 1
                                                           && indicator.isEnabled
                            visible: indicator.canSwipe
                            color: "#111317"
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32

                            IconGlyph {
                                objectName: "nextGlyph"
                                anchors.centerIn: parent
                                name: "chevronRight"
                                pixelSize: 20
                                color: nextArrow.active ? "#FFFFFF" : "#4A4D52"
                            }
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: indicator.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: {
                                    if (nextArrow.active)
                                        bannerCarousel.goTo(indicator.currentIndex + 1)
                                }
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Button {
                            id: buttonAction
                            objectName: "buttonAction"
                            visible: buttonActionText.text !== ""
                            Layout.preferredWidth: buttonActionText.width + 35
                            Layout.preferredHeight: 44
                            Layout.rightMargin: 48

                            onClicked: bannerCarousel.runAction()

                            HoverHandler {
                                id: buttonActionHoverHandler
                                objectName: "buttonActionHoverHandler"
                                cursorShape: Qt.PointingHandCursor
                            }

                            background: Rectangle {
                                id: rectangleResetConfigs
                                objectName: "rectangleResetConfigs"
                                color: buttonActionHoverHandler.hovered ? "#313741" : "transparent"
                                radius: 4
                                border.color: "#313741"
                                border.width: 1

                                Text {
                                    id: buttonActionText
                                    objectName: "buttonActionText"
                                    anchors.centerIn: parent
                                    text: bannerCarousel.getPrimaryButtonText()
                                    visible: text !== ""
                                    color: "#EBECED"
                                    font.family: main.textFont
                                    font.weight: Font.DemiBold
                                    font.pixelSize: 16
                                }
                            }
                        }
                    }
                }
            }

            Timer {
                id: autoSwipeTimer
                objectName: "autoSwipeTimer"

                // One turn through the banners when the card appears and whenever the user comes
                // back to the window (Showing.callAttention); then the banner shown stays, so that a
                // window left open draws nothing.
                property int advancesLeft: swipeView.count

                interval: 5000
                repeat: true
                // Paused while the pointer rests on the button or the picture, and while the card is
                // not seen. All of it in the binding: a start() when the pointer leaves a window
                // being hidden would otherwise run the timer behind the binding's back.
                running: swipeView.count > 1 && Showing.seen(swipeView.visible, swipeView.Window.visibility)
                         && !buttonActionHoverHandler.hovered
                         && !(swipeView.currentItem && swipeView.currentItem.pointerResting)
                         && advancesLeft > 0
                onTriggered: {
                    advancesLeft = Math.max(advancesLeft - 1, 0)
                    swipeView.currentIndex = (swipeView.currentIndex + 1) % swipeView.count
                }
            }
            Connections {
                target: Showing

                function onAttentionCalled() {
                    autoSwipeTimer.advancesLeft = swipeView.count
                }
            }

            Error {
                objectName: "errorView"
                anchors.fill: parent
                visible: bannerCarousel.isErrorMode
            }

            Rectangle {
                id: mask
                anchors.fill: swipeView
                radius: 8
                visible: false
                layer.enabled: true
                layer.smooth: enabled
            }
        }
    }

    Component {
        id: slideComponent

        Rectangle {
            id: slide

            required property int index
            required property string key
            readonly property var banner: bannerCarousel.bannerRecord(key)
            readonly property var deprecatedModel: bannerCarousel.deprecatedData[key] ?? ({})
            readonly property Image picture: bannerImage.item
            readonly property bool pointerResting: picture !== null && picture.pointerOn

            objectName: "slide_" + key
            width: swipeView.width
            height: swipeView.height
            radius: 8
            gradient: ResultsLoadingAnimation {
                enabled: bannerCarousel.isBannerLoading || slide.picture === null
                         || slide.picture.status !== Image.Ready
                seen: Showing.seen(slide.visible, slide.Window.visibility)
            }

            Loader {
                id: bannerImage
                objectName: "bannerImage"
                anchors.top: parent.top
                // Only the width is given: the loader takes the picture's height, which follows
                // its aspect ratio.
                width: parent.width
                active: !bannerCarousel.isBannerLoading
                visible: active
                sourceComponent: Image {
                    id: picture
                    objectName: "picture"

                    property bool firstImageLoadFailed: false
                    readonly property bool pointerOn: imageHoverHandler.hovered

                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                    source: bannerCarousel.bannerImageSource(slide.banner, AppController.applicationLanguage,
                                                             firstImageLoadFailed)

                    // No second try in English: a banner without its picture leaves the list at once.
                    onStatusChanged: {
                        if (status !== Image.Error)
                            return
                        console.warn("[BannerCarousel] The picture " + source + " failed: the banner leaves the list")
                        filteredCarouselModel.remove(slide.index)
                        firstImageLoadFailed = true
                    }

                    HoverHandler {
                        id: imageHoverHandler
                        objectName: "imageHoverHandler"
                    }

                    ColumnLayout {
                        id: contentLayout
                        objectName: "contentLayout"

                        readonly property bool contentPositionCenter: slide.deprecatedModel.contentPosition !== "left"

                        // Above the bar, which covers the picture's lower part, and centred there.
                        anchors.fill: parent
                        anchors.topMargin: 23 * bannerCarousel.ratio
                        anchors.rightMargin: 23 * bannerCarousel.ratio
                        anchors.bottomMargin: 23 * bannerCarousel.ratio + bar.height
                        anchors.leftMargin: contentPositionCenter ? 0 : 32
                        spacing: 0

                        Item {
                            Layout.fillHeight: true
                        }

                        TextEdit {
                            objectName: "intro"
                            readOnly: true
                            selectByMouse: false
                            textFormat: TextEdit.RichText
                            // A rich text field reads back as a whole document, never empty.
                            readonly property string source: slide.deprecatedModel.intro ?? ""
                            text: source
                            visible: source !== ""
                            color: "#EBECED"
                            font.family: main.displayFont
                            font.weight: Font.Bold
                            font.pixelSize: 20 * bannerCarousel.ratio
                            verticalAlignment: TextEdit.AlignVCenter
                            Layout.alignment: (contentLayout.contentPositionCenter ? Qt.AlignHCenter : Qt.AlignLeft)
                                              | Qt.AlignVCenter
                        }
                        TextEdit {
                            objectName: "description"
                            readOnly: true
                            selectByMouse: false
                            textFormat: TextEdit.RichText
                            // A rich text field reads back as a whole document, never empty.
                            readonly property string source: slide.deprecatedModel.description ?? ""
                            text: source
                            visible: source !== ""
                            color: "#DADCDD"
                            font.family: main.textFont
                            font.weight: Font.Normal
                            font.pixelSize: 14 * bannerCarousel.ratio
                            verticalAlignment: TextEdit.AlignVCenter
                            Layout.alignment: (contentLayout.contentPositionCenter ? Qt.AlignHCenter : Qt.AlignLeft)
                                              | Qt.AlignVCenter
                        }
                        Item {
                            Layout.fillHeight: true
                        }
                    }
                }
            }
        }
    }
}

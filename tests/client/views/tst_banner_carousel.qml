import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"
import "qrc:/qt/qml/quorvel/content/Scripts.js" as Scripts

TestCase {
    id: testCase
    name: "BannerCarousel"
    when: windowShown

    // The members of the main window the card and the portal opening read, call and write.
    property var main: FakeMain {
        property int tutorialStarts: 0
        property bool hideAuthSnackBar: false
        property string fallbackUrl: ""
        property var xmlHttpRequest: null
        property var toasts: []
        property alias timeoutTimer: timeoutTimer

        function startTutorial() {
            tutorialStarts++
        }
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts.push([contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage])
        }
        function makeXMLHttpRequest() {
            xmlHttpRequest = new XMLHttpRequest()
            return xmlHttpRequest
        }

        // As the window's, with the wait shortened.
        Timer {
            id: timeoutTimer
            interval: 10000
            onTriggered: {
                if (main.xmlHttpRequest)
                    main.xmlHttpRequest.abort()
            }
        }
    }
    property QtObject pagesLoader: QtObject {
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations.push([pageSource, pageName, data === undefined ? null : data])
        }
    }

    Window {
        id: stage
        width: 1150
        height: 420
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: carouselComponent
        BannerCarousel {}
    }

    // A banner of the service with a picture from the fixtures and a label in English.
    function remote(key, extra) {
        const banner = { "key": key, "image_base_url": "https://cdn.quorvel.test/banner_", "image_locales": ["blue"],
                         "primary_button_text": { "en_US": "Open " + key },
                         "primary_button_action": { "type": "open_url", "url": "https://site.example/" + key } }
        for (const name in extra || {})
            banner[name] = extra[name]
        return banner
    }

    // A test that hides the window leaves it shown again, whatever it found.
    function cleanup() {
        if (!stage.visible) {
            stage.show()
            tryCompare(stage, "visible", true)
        }
    }

    function init() {
        AppController.reset()
        ProfileController.reset()
        OnBoardingController.reset()
        LoginController.reset()
        ScriptedNetwork.reset()
        main.resizeAspectRatio = 1
        main.bannerCarouselVisible = true
        main.userClosedBanner = false
        main.tutorialStarts = 0
        main.hideAuthSnackBar = false
        main.fallbackUrl = ""
        main.xmlHttpRequest = null
        main.toasts = []
        main.timeoutTimer.stop()
        main.timeoutTimer.interval = 10000
        pagesLoader.navigations = []
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(banners, properties) {
        if (banners !== undefined)
            AppController.remoteBannersJson = typeof banners === "string" ? banners : JSON.stringify(banners)
        const ratio = main.resizeAspectRatio
        const carousel = createTemporaryObject(carouselComponent, stage.contentItem,
                                               Object.assign({ "x": 36, "y": 20, "width": 527 * ratio,
                                                               "height": 250 + 55 }, properties || {}))
        verify(carousel !== null)
        tryVerify(() => !isPolishScheduled(part(carousel, "barRow")) && !isPolishScheduled(part(carousel, "column")),
                  5000, "the card is laid out")
        return carousel
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function keys(carousel) {
        const model = part(carousel, "filteredCarouselModel")
        const result = []
        for (let i = 0; i < model.count; ++i)
            result.push(model.get(i).key)
        return result
    }
    // The slides belong to the view's content, not to the card's object tree.
    function findSlide(carousel, key) {
        const view = part(carousel, "swipeView")
        for (let i = 0; i < view.count; ++i) {
            if (view.itemAt(i) && view.itemAt(i).objectName === "slide_" + key)
                return view.itemAt(i)
        }
        return null
    }
    function slide(carousel, key) {
        const found = findSlide(carousel, key)
        verify(found !== null, "slide_" + key)
        return found
    }
    function pictureOf(carousel, key) {
        return part(slide(carousel, key), "picture")
    }
    function waitForPicture(carousel, key) {
        tryVerify(() => {
                      const found = findSlide(carousel, key)
                      const picture = found ? ViewHarness.find(found, "picture") : null
                      return picture !== null && picture.status === Image.Ready
                  }, 5000, "the picture of " + key + " is shown")
    }
    function counter(carousel) {
        return part(carousel, "counter").text
    }

    function test_rules_data() {
        const limited = remote("limited", { "visible": { "country": ["BR"] } })
        return [
            { "tag": "built-in, BR, tutorial done", "json": "[]", "country": "BR", "completed": true,
              "keys": ["tournament_cup_quorvel", "member-get-member"] },
            { "tag": "built-in, DE, tutorial not done", "json": "[]", "country": "DE", "completed": false,
              "keys": ["getting_started", "member-get-member"] },
            { "tag": "service list, country-limited, AR", "json": [remote("one"), limited, remote("three")],
              "country": "AR", "keys": ["one", "three"] },
            { "tag": "country compared exactly", "json": [remote("one", { "visible": { "country": ["br"] } })],
              "country": "BR", "keys": [] },
            { "tag": "affiliate wanted, id 0", "json": [remote("a", { "visible": { "affiliate": true } })],
              "affiliate": "0", "keys": [] },
            { "tag": "affiliate wanted, empty id", "json": [remote("a", { "visible": { "affiliate": true } })],
              "affiliate": "", "keys": ["a"] },
            { "tag": "affiliate wanted, id 77", "json": [remote("a", { "visible": { "affiliate": true } })],
              "affiliate": "77", "keys": ["a"] },
            { "tag": "no affiliate wanted, id 0", "json": [remote("a", { "visible": { "affiliate": false } })],
              "affiliate": "0", "keys": ["a"] },
            { "tag": "no affiliate wanted, id 77", "json": [remote("a", { "visible": { "affiliate": false } })],
              "affiliate": "77", "keys": [] },
            { "tag": "rules of other types are not tested",
              "json": [remote("a", { "visible": { "affiliate": "yes", "onboarding_done": 1, "other": false } }),
                       remote("b", { "visible": "everyone" })], "keys": ["a", "b"] },
            { "tag": "developer mode skips the rules", "devMode": true, "country": "AR",
              "json": [remote("one"), limited, remote("a", { "visible": { "affiliate": true } })],
              "keys": ["one", "limited", "a"] },
            { "tag": "invalid JSON: built-in", "json": "[{", "completed": false,
              "keys": ["getting_started", "member-get-member"] },
            { "tag": "null: built-in", "json": "null", "keys": ["member-get-member"] },
            { "tag": "an object: built-in", "json": "{\"key\": \"x\"}", "keys": ["member-get-member"] },
            { "tag": "a record that is no object is left out", "json": [remote("one"), 7, null, remote("two")],
              "keys": ["one", "two"] },
            { "tag": "nothing passes: no fallback", "json": [limited], "country": "DE", "keys": [] }
        ]
    }
    function test_rules(data) {
        ProfileController.country = data.country ?? ""
        ProfileController.affiliateId = data.affiliate ?? "0"
        OnBoardingController.isOnboardingCompleted = data.completed ?? true
        LoginController.devMode = data.devMode === true
        const carousel = open(data.json)
        compare(keys(carousel), data.keys)
        compare(carousel.filteredCarouselModelCount, data.keys.length)
        compare(carousel.isBannerLoading, false)
        compare(main.bannerCarouselVisible, data.keys.length > 0)
        compare(part(carousel, "swipeView").visible, data.keys.length > 0)
        compare(part(carousel, "indicator").visible, data.keys.length > 0)
        compare(part(carousel, "buttonAction").visible, data.keys.length > 0)
        compare(part(carousel, "autoSwipeTimer").running, data.keys.length > 1)
        compare(carousel.currentBanner ? carousel.currentBanner.key : null, data.keys.length > 0 ? data.keys[0] : null)
        compare(part(carousel, "labelTitle").visible, true, "the title stays")
    }

    function test_closed_banner_keeps_the_window_flag() {
        main.userClosedBanner = true
        main.bannerCarouselVisible = false
        const carousel = open([remote("one")])
        compare(carousel.filteredCarouselModelCount, 1)
        compare(main.bannerCarouselVisible, false)
        compare(part(carousel, "swipeView").visible, false)
    }

    function test_advance_and_arrows() {
        const carousel = open([remote("one"), remote("two")])
        const timer = part(carousel, "autoSwipeTimer")
        timer.interval = 800
        timer.restart()
        compare(counter(carousel), "1 of 2")
        compare(part(carousel, "previousGlyph").color, Qt.color("#4A4D52"))
        compare(part(carousel, "nextGlyph").color, Qt.color("#FFFFFF"))
        mouseClick(part(carousel, "previousArrow"))
        compare(counter(carousel), "1 of 2", "the first banner has none before it")
        tryVerify(() => counter(carousel) === "2 of 2", 5000, "the timer advances")
        compare(carousel.currentBanner.key, "two")
        compare(part(carousel, "buttonActionText").text, "Open two")
        timer.stop()
        compare(part(carousel, "nextGlyph").color, Qt.color("#4A4D52"))
        mouseClick(part(carousel, "nextArrow"))
        compare(counter(carousel), "2 of 2", "the arrows do not wrap")
        timer.start()
        tryVerify(() => counter(carousel) === "1 of 2", 5000, "the timer wraps to the first")
        timer.stop()
        mouseClick(part(carousel, "nextArrow"))
        compare(counter(carousel), "2 of 2")
        compare(timer.running, true, "an arrow restarts the timer")
        mouseClick(part(carousel, "previousArrow"))
        compare(counter(carousel), "1 of 2")
        compare(carousel.currentBanner.key, "one")
    }

    function test_arrow_click_restarts_the_period() {
        const carousel = open([remote("one"), remote("two"), remote("three")])
        const timer = part(carousel, "autoSwipeTimer")
        // Long enough that a busy machine still clicks well inside one period.
        timer.interval = 1500
        let advancedAt = 0
        const swipeView = part(carousel, "swipeView")
        const stamp = () => {
            advancedAt = Date.now()
        }
        swipeView.currentIndexChanged.connect(stamp)
        timer.restart()
        tryVerify(() => advancedAt > 0, 5000, "the first advance")
        // Well into the period, so that the old schedule would come clearly before the new one.
        wait(0.4 * timer.interval)
        mouseClick(part(carousel, "previousArrow"))
        const clickedAt = Date.now()
        compare(counter(carousel), "1 of 3")
        tryVerify(() => counter(carousel) === "2 of 3", 5000, "the next advance")
        swipeView.currentIndexChanged.disconnect(stamp)
        verify(advancedAt - clickedAt >= 0.9 * timer.interval,
               "the advance came " + (advancedAt - clickedAt) + " ms after the click")
    }

    function test_hover_pauses() {
        const carousel = open([remote("one"), remote("two")])
        const timer = part(carousel, "autoSwipeTimer")
        waitForPicture(carousel, "one")
        const button = part(carousel, "buttonAction")
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(part(carousel, "buttonActionHoverHandler"), "hovered", true)
        compare(timer.running, false)
        compare(part(carousel, "rectangleResetConfigs").color, Qt.color("#313741"))
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        tryCompare(timer, "running", true)
        compare(part(carousel, "rectangleResetConfigs").color, Qt.color("transparent"))
        const picture = pictureOf(carousel, "one")
        mouseMove(picture, picture.width / 2, 20)
        tryCompare(part(slide(carousel, "one"), "imageHoverHandler"), "hovered", true)
        compare(timer.running, false)
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        tryCompare(timer, "running", true)
    }

    // Wherever the pointer rests on the card, the banner under it stays: a click meant for its
    // button or its arrows must not land on the next one.
    function test_pointer_anywhere_on_the_card_holds_it_data() {
        return [
                    { "tag": "counter", "part": "counter" },
                    { "tag": "previous arrow", "part": "previousArrow" },
                    { "tag": "next arrow", "part": "nextArrow" },
                    { "tag": "bar", "part": "bar", "x": 0.5, "y": 0.1 },
                    { "tag": "picture", "part": "swipeView", "x": 0.5, "y": 0.2 }
                ]
    }
    function test_pointer_anywhere_on_the_card_holds_it(data) {
        const carousel = open([remote("one"), remote("two")])
        const timer = part(carousel, "autoSwipeTimer")
        waitForPicture(carousel, "one")
        tryCompare(timer, "running", true)
        const target = part(carousel, data.part)
        mouseMove(target, target.width * (data.x ?? 0.5), target.height * (data.y ?? 0.5))
        tryCompare(timer, "running", false)
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        tryCompare(timer, "running", true)
    }

    // The advance waits while the carousel is not seen, also when the pointer that held it leaves
    // with the window.
    function test_no_advance_while_the_window_is_away_data() {
        return [
            { "tag": "on the picture", "on": "picture" },
            { "tag": "on the button", "on": "button" }
        ]
    }
    function test_no_advance_while_the_window_is_away(data) {
        const carousel = open([remote("one"), remote("two")])
        const timer = part(carousel, "autoSwipeTimer")
        waitForPicture(carousel, "one")
        const target = data.on === "button" ? part(carousel, "buttonAction") : pictureOf(carousel, "one")
        mouseMove(target, target.width / 2, data.on === "button" ? target.height / 2 : 20)
        tryVerify(() => !timer.running, 5000, "the pointer holds the banner")
        stage.hide()
        tryCompare(stage, "visible", false)
        // The pointer leaves while the window is away: that is no reason to advance.
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        const handler = data.on === "button" ? part(carousel, "buttonActionHoverHandler")
                                             : part(slide(carousel, "one"), "imageHoverHandler")
        tryCompare(handler, "hovered", false)
        compare(timer.running, false, "no advance in a hidden window")
        stage.show()
        tryCompare(timer, "running", true)
    }

    function test_button_label_data() {
        const texts = { "en_US": "Join for free", "pt_BR": "Participe grátis" }
        return [
            { "tag": "the language's text", "language": "pt_BR", "texts": texts, "label": "Participe grátis" },
            { "tag": "English when the language has none", "language": "ru_RU", "texts": texts, "label": "Join for free" },
            { "tag": "English when the language's is empty", "language": "pt_BR",
              "texts": { "en_US": "Go", "pt_BR": "" }, "label": "Go" },
            { "tag": "no English: no button", "language": "en_US", "texts": { "pt_BR": "Vai" }, "label": "" },
            { "tag": "no texts: no button", "language": "en_US", "texts": undefined, "label": "" }
        ]
    }
    function test_button_label(data) {
        AppController.applicationLanguage = data.language
        const banner = remote("one")
        if (data.texts === undefined)
            delete banner.primary_button_text
        else
            banner.primary_button_text = data.texts
        const carousel = open([banner])
        compare(part(carousel, "buttonActionText").text, data.label)
        compare(part(carousel, "buttonAction").visible, data.label !== "")
        AppController.applicationLanguage = "en_US"
        compare(part(carousel, "buttonActionText").text, data.texts && data.texts.en_US ? data.texts.en_US : "",
                "the label follows the language")
    }

    function test_duplicate_keys_share_the_later_record() {
        const first = remote("same", { "primary_button_text": { "en_US": "First" },
                                       "primary_button_action": { "type": "open_url", "url": "https://site.example/1" } })
        const second = remote("same", { "image_locales": ["orange"], "primary_button_text": { "en_US": "Second" },
                                        "primary_button_action": { "type": "open_url", "url": "https://site.example/2" } })
        const carousel = open([first, second])
        compare(keys(carousel), ["same", "same"])
        compare(part(carousel, "buttonActionText").text, "Second")
        mouseClick(part(carousel, "buttonAction"))
        compare(AppController.lastArgs("openUrl"), ["https://site.example/1"], "the current row's action runs")
        mouseClick(part(carousel, "nextArrow"))
        compare(part(carousel, "buttonActionText").text, "Second")
        mouseClick(part(carousel, "buttonAction"))
        compare(AppController.lastArgs("openUrl"), ["https://site.example/2"])
    }

    function test_picture_address_data() {
        const base = "https://cdn.quorvel.test/banner-"
        return [
            { "tag": "language listed", "locales": ["pt_BR", "en_US"], "language": "pt_BR", "address": base + "pt_BR.png" },
            { "tag": "language not listed: English", "locales": ["pt_BR", "en_US"], "language": "es_ES",
              "address": base + "en_US.png" },
            { "tag": "neither: the first listed", "locales": ["pt_BR"], "language": "es_ES", "address": base + "pt_BR.png" },
            { "tag": "empty list: no locale", "locales": [], "language": "es_ES", "address": base + ".png" },
            { "tag": "no list: the language", "language": "ru_RU", "address": base + "ru_RU.png" },
            { "tag": "empty extension: no dot", "locales": ["en_US"], "extension": "", "language": "en_US",
              "address": base + "en_US" },
            { "tag": "a number: png", "locales": ["en_US"], "extension": 5, "language": "en_US", "address": base + "en_US.png" },
            { "tag": "given extension", "locales": ["en_US"], "extension": "webp", "language": "en_US",
              "address": base + "en_US.webp" }
        ]
    }
    function test_picture_address(data) {
        const banner = { "key": "b", "image_base_url": "https://cdn.quorvel.test/banner-" }
        if (data.locales !== undefined)
            banner.image_locales = data.locales
        if (data.extension !== undefined)
            banner.image_extension = data.extension
        AppController.applicationLanguage = data.language
        const carousel = open([banner])
        compare(carousel.bannerImageSource(banner, data.language, false), "image://cache/" + data.address)
        // The slide asks for the same address (the fixtures have none of these: it then leaves).
        const model = part(carousel, "filteredCarouselModel")
        tryCompare(model, "count", 0)
    }

    function test_language_change_reloads_the_picture() {
        const banner = remote("one", { "image_locales": ["blue", "green"] })
        AppController.applicationLanguage = "blue"
        const carousel = open([banner])
        waitForPicture(carousel, "one")
        compare(pictureOf(carousel, "one").source, "image://cache/https://cdn.quorvel.test/banner_blue.png")
        AppController.applicationLanguage = "green"
        compare(pictureOf(carousel, "one").source, "image://cache/https://cdn.quorvel.test/banner_green.png")
        waitForPicture(carousel, "one")
    }

    function test_failed_picture_removes_its_banner() {
        const carousel = open([remote("one"), remote("broken", { "image_locales": ["missing"] }), remote("three")])
        tryCompare(carousel, "filteredCarouselModelCount", 2)
        compare(keys(carousel), ["one", "three"])
        compare(counter(carousel), "1 of 2")
        compare(part(carousel, "autoSwipeTimer").running, true)
        const first = open([remote("gone", { "image_locales": ["missing"] }), remote("two"), remote("three")])
        tryCompare(first, "filteredCarouselModelCount", 2)
        tryCompare(part(first, "buttonActionText"), "text", "Open two")
        compare(first.currentBanner.key, "two")
        compare(counter(first), "1 of 2")
        const lone = open([remote("one"), remote("gone", { "image_locales": ["missing"] })])
        tryCompare(lone, "filteredCarouselModelCount", 1)
        compare(part(lone, "counter").visible, false)
        compare(part(lone, "previousArrow").visible, false)
        compare(part(lone, "autoSwipeTimer").running, false)
        compare(part(lone, "buttonAction").visible, true)
        const none = open([remote("gone", { "image_locales": ["missing"] })])
        tryCompare(none, "filteredCarouselModelCount", 0)
        compare(part(none, "buttonAction").visible, false)
        compare(part(none, "swipeView").height, 0)
    }

    function test_placeholder_until_the_picture() {
        const carousel = open([remote("one")])
        const item = slide(carousel, "one")
        waitForPicture(carousel, "one")
        compare(item.gradient.enabled, false)
        // The picture keeps its shape: as wide as the slide, as high as its aspect ratio gives.
        const picture = pictureOf(carousel, "one")
        compare(picture.width, item.width)
        fuzzyCompare(picture.height, item.width * 512 / 1080, 1)
        carousel.updateModel()
        // A rebuild drops the loaded pictures and replaces the slides.
        const again = slide(carousel, "one")
        verify(again !== item)
        waitForPicture(carousel, "one")
    }

    function test_error_mode() {
        const carousel = open([remote("one"), remote("two")], { "isErrorMode": true })
        compare(part(carousel, "errorView").visible, true)
        compare(part(carousel, "indicator").visible, false)
        compare(part(carousel, "swipeView").visible, false)
        compare(part(carousel, "bar").visible, true)
        compare(part(carousel, "labelTitle").visible, true)
    }

    function test_overlay_texts() {
        const carousel = open([remote("tournament", { "image_locales": ["orange"] }), remote("plain")])
        waitForPicture(carousel, "tournament")
        const layout = part(slide(carousel, "tournament"), "contentLayout")
        compare(layout.contentPositionCenter, false)
        const intro = part(slide(carousel, "tournament"), "intro")
        compare(intro.visible, true)
        compare(intro.mapToItem(pictureOf(carousel, "tournament"), 0, 0).x, 32)
        compare(part(slide(carousel, "tournament"), "description").visible, true)
        waitForPicture(carousel, "plain")
        compare(part(slide(carousel, "plain"), "intro").visible, false)
        compare(part(slide(carousel, "plain"), "description").visible, false)
        carousel.deprecatedData = { "plain": { "description": "Only this" } }
        compare(part(slide(carousel, "plain"), "intro").visible, false)
        const description = part(slide(carousel, "plain"), "description")
        compare(description.visible, true)
        const picture = pictureOf(carousel, "plain")
        // Centred between the picture's left edge and the right margin.
        const middle = (picture.width - 23) / 2
        tryVerify(() => Math.abs(description.mapToItem(picture, 0, 0).x + description.width / 2 - middle) < 1, 5000,
                  "the description is centred")
    }

    function test_actions_of_the_built_in_banners() {
        ProfileController.country = "BR"
        ProfileController.authToken = "token-7"
        OnBoardingController.isOnboardingCompleted = false
        const carousel = open("[]")
        compare(keys(carousel), ["getting_started", "tournament_cup_quorvel", "member-get-member"])
        const button = part(carousel, "buttonAction")
        mouseClick(button)
        compare(main.tutorialStarts, 1)
        mouseClick(part(carousel, "nextArrow"))
        AppController.applicationLanguage = "ru_RU"
        compare(part(carousel, "buttonActionText").text, "Join for free")
        mouseClick(button)
        compare(AppController.lastArgs("track"), ["banner_home_click", { "action": "join_now", "campaign": "tournament_cup",
                                                                         "content": "tournament_game", "page": "home" }])
        compare(AppController.lastArgs("openUrl"), ["https://go.quorvel-service.test/cup"])
        mouseClick(part(carousel, "nextArrow"))
        compare(part(carousel, "buttonActionText").text, "Посмотреть награды")
        ScriptedNetwork.script([{ "status": 200, "body": "{\"url\": \"https://portal.quorvel.test/once\"}" }])
        mouseClick(button)
        compare(AppController.lastArgs("track")[1].campaign, "member_get_member")
        tryVerify(() => AppController.lastArgs("openUrl")[0] === "https://portal.quorvel.test/once", 5000)
        const request = ScriptedNetwork.requests()[0]
        compare(request.url, "https://portal.quorvel.test/api/auth/sso?path=affiliates"
                + encodeURIComponent("?utm_source=quorvel_client&utm_medium=banner_home&utm_campaign=conv-general-banner-mgm"))
        compare(request.headers["Authorization"], "Bearer token-7")
    }

    function test_open_authenticated_data() {
        const path = Scripts.getDynamicPath("clientarea", "client", "banner", "mgm")
        return [
            { "tag": "a one-time address", "answer": { "status": 200, "body": "{\"url\": \"https://portal.quorvel.test/once\"}" },
              "opened": ["https://portal.quorvel.test/once"] },
            { "tag": "no address in the answer", "answer": { "status": 200, "body": "{\"other\": 1}" },
              "opened": ["https://quorvel-service.test/clientarea"] },
            { "tag": "not JSON", "answer": { "status": 200, "body": "<html>" },
              "opened": ["https://quorvel-service.test/clientarea"] },
            { "tag": "refused", "answer": { "status": 401, "body": "{}" },
              "opened": ["https://quorvel-service.test/clientarea"] },
            { "tag": "no connection", "answer": { "error": true }, "opened": ["https://quorvel-service.test/clientarea"] },
            { "tag": "no answer in time", "answer": { "silent": true }, "opened": [], "timeout": true },
            { "tag": "another host", "path": "//evil.example", "opened": ["https://quorvel-service.test/clientarea"],
              "refused": true },
            { "tag": "a whole address", "path": "http://x", "opened": ["https://quorvel-service.test/clientarea"],
              "refused": true },
            { "tag": "out of the sign-in page", "path": "/auth/sso?path=../admin",
              "opened": ["https://quorvel-service.test/clientarea"], "refused": true },
            { "tag": "a portal without TLS", "portal": "http://portal.quorvel.test/api",
              "opened": ["https://quorvel-service.test/clientarea"], "refused": true }
        ].map(row => Object.assign({ "authPath": row.path ?? path }, row))
    }
    function test_open_authenticated(data) {
        ProfileController.authToken = "token-9"
        if (data.portal)
            AppController.portalApiUrl = data.portal
        main.timeoutTimer.interval = 300
        if (data.answer)
            ScriptedNetwork.script([data.answer])
        if (data.refused)
            ignoreWarning(/Refused to send the token/)
        Scripts.openAuthenticatedUrl(data.authPath, "https://quorvel-service.test/clientarea")
        if (data.refused) {
            compare(ScriptedNetwork.requests().length, 0)
            compare(main.toasts.length, 0)
            compare(AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0]), data.opened)
            return
        }
        compare(main.toasts[0].slice(0, 4), ["Authenticating your access", "success", 10, true])
        compare(main.fallbackUrl, "https://quorvel-service.test/clientarea")
        tryVerify(() => ScriptedNetwork.requests().length === 1, 5000, "the request is sent")
        const request = ScriptedNetwork.requests()[0]
        compare(request.method, "POST")
        compare(request.url, "https://portal.quorvel.test/api/auth/sso?path=clientarea%3Futm_source%3Dclient"
                + "%26utm_medium%3Dbanner%26utm_campaign%3Dmgm")
        compare(request.headers["Authorization"], "Bearer token-9")
        compare(request.headers["accept"], "application/json")
        if (data.timeout)
            // An aborted request goes back to unsent.
            tryVerify(() => main.xmlHttpRequest.readyState === XMLHttpRequest.UNSENT, 5000, "the wait ends")
        else
            tryVerify(() => AppController.count("openUrl") > 0, 5000, "something opens")
        // Anything late would come on the next turns of the event loop.
        wait(0)
        wait(0)
        compare(AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0]), data.opened)
        compare(main.timeoutTimer.running, false)
    }

    function test_fallback_in_the_snack_bar_is_text() {
        main.timeoutTimer.interval = 300
        ScriptedNetwork.script([{ "silent": true }])
        Scripts.openAuthenticatedUrl("/auth/sso?path=affiliates", "https://site.example/\"><b>bold</b>")
        const aux = main.toasts[0][5]
        verify(aux.indexOf("<b>") < 0, aux)
        verify(aux.indexOf("href=\"https://site.example/&quot;&gt;&lt;b&gt;bold&lt;/b&gt;\"") >= 0, aux)
        main.hideAuthSnackBar = true
        Scripts.openAuthenticatedUrl("/auth/sso?path=affiliates", "https://site.example/")
        compare(main.toasts.length, 1, "no snack bar while it is hidden")
    }

    function test_dynamic_path() {
        compare(Scripts.getDynamicPath("knowledge-base", "client", "help", "support"),
                "/auth/sso?path=knowledge-base%3Futm_source%3Dclient%26utm_medium%3Dhelp%26utm_campaign%3Dsupport")
        compare(Scripts.getDynamicPath("cart", "c", "m", "x", true, "GET 10&"),
                "/auth/sso?path=cart%3Futm_source%3Dc%26utm_medium%3Dm%26utm_campaign%3Dx%26promocode%3DGET%2010%26"
                + "%26pricing_loaded%3D1")
    }

    // The built-in banners and the service's "tournament" overlay, at both window sizes.
    function test_screenshots_data() {
        return [
            { "tag": "r 1", "scale": 1 },
            { "tag": "r 0.75", "scale": 0.75 }
        ]
    }
    function test_screenshots(data) {
        main.resizeAspectRatio = data.scale
        ProfileController.country = "BR"
        OnBoardingController.isOnboardingCompleted = false
        AppController.applicationLanguage = data.scale < 1 ? "pt_BR" : "en_US"
        const carousel = open("[]")
        const overlay = open([remote("tournament", { "image_locales": ["orange"],
                                                     "primary_button_text": { "en_US": "Join the cup" } })],
                             { "x": 36 + 527 * data.scale + 24 })
        waitForPicture(overlay, "tournament")
        const names = ["getting_started", "tournament_cup_quorvel", "member-get-member"]
        for (let i = 0; i < names.length; ++i) {
            if (i > 0)
                mouseClick(part(carousel, "nextArrow"))
            part(carousel, "autoSwipeTimer").stop()
            waitForPicture(carousel, names[i])
            compare(carousel.currentBanner.key, names[i])
            // The slide's movement has ended.
            tryCompare(part(carousel, "swipeView").contentItem, "moving", false)
            tryVerify(() => Math.abs(slide(carousel, names[i]).mapToItem(carousel, 0, 0).x) < 0.5, 5000)
            verify(ViewHarness.saveScreenshot(stage, names[i] + "_r" + data.scale) !== "")
        }
    }
}

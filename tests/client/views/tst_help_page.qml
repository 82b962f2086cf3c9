import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "HelpPage"
    when: windowShown

    // The members of the main window the page, its cards and the portal opening read and write.
    property var main: FakeMain {
        property bool hasNoInternet: false
        property bool hideAuthSnackBar: false
        property string fallbackUrl: ""
        property var xmlHttpRequest: null
        property var toasts: []
        property bool isSnackBarComponentVisible: false
        property alias timeoutTimer: timeoutTimer

        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts.push([contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage])
            if (isSnackBar)
                isSnackBarComponentVisible = true
        }
        function makeXMLHttpRequest() {
            xmlHttpRequest = new XMLHttpRequest()
            return xmlHttpRequest
        }

        Timer {
            id: timeoutTimer
            interval: 10000
            onTriggered: {
                if (main.xmlHttpRequest)
                    main.xmlHttpRequest.abort()
            }
        }
    }

    // The page area beside the sidebar, for each window size.
    Window {
        id: stage
        width: 1362
        height: 740
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: pageComponent
        Help {
            anchors.fill: parent
        }
    }
    Component {
        id: cardComponent
        OptionsHelpRow {
            width: 200
            height: 220
            iconSource: "questionMark"
            helperName: "Card"
            fallbackLinkTo: "https://quorvel-service.test/fallback"
        }
    }

    function init() {
        AppController.reset()
        ProfileController.reset()
        ScriptedNetwork.reset()
        main.resizeAspectRatio = 1
        main.hasNoInternet = false
        main.hideAuthSnackBar = false
        main.fallbackUrl = ""
        main.xmlHttpRequest = null
        main.toasts = []
        main.isSnackBarComponentVisible = false
        main.timeoutTimer.stop()
        stage.width = 1362
        stage.height = 740
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    function openPage(ratio) {
        main.resizeAspectRatio = ratio
        stage.width = Math.round(1362 * ratio)
        stage.height = Math.round(740 * ratio)
        const page = createTemporaryObject(pageComponent, stage.contentItem)
        verify(page !== null)
        tryVerify(() => !isPolishScheduled(part(page, "contentColumn")), 5000, "the page is laid out")
        return page
    }
    function openedUrls() {
        return AppController.calls.filter(call => call.name === "openUrl").map(call => call.args[0])
    }

    function test_card_click_data() {
        const faq = "https://quorvel-service.test/knowledgebase?utm_source=Quorvel_Client&utm_medium=General"
                  + "&utm_campaign=stay_in_blog_post&utm_content=alwayson"
        const chat = "https://quorvel-service.test/supporttickets?utm_source=Software&utm_medium=knowledgebase"
                   + "&utm_campaign=help_center_chat&utm_content=version_5"
        return [
            { "tag": "FAQ", "card": "faqCard", "name": "FAQ", "fallback": faq,
              "path": "/auth/sso?path=knowledgebase%3Futm_source%3DQuorvel_Client%26utm_medium%3DGeneral"
                      + "%26utm_campaign%3Dstay_in_blog_post" },
            { "tag": "Chat", "card": "chatCard", "name": "Chat", "fallback": chat,
              "path": "/auth/sso?path=supporttickets%3Futm_source%3DQuorvel_Client%26utm_medium%3DGeneral"
                      + "%26utm_campaign%3Dhelp_center_chat" },
            { "tag": "Discord", "card": "communityCard", "name": "Discord" },
            { "tag": "lower-case faq", "name": "faq" },
            { "tag": "empty", "name": "" }
        ]
    }
    function test_card_click(data) {
        const journal = []
        AppController.journal = journal
        ScriptedNetwork.script([{ "status": 401, "body": "{}" }])
        let card
        if (data.card) {
            card = part(openPage(1), data.card)
        } else {
            card = createTemporaryObject(cardComponent, stage.contentItem, { "nameInEvent": data.name })
            verify(card !== null)
        }
        mouseClick(card)
        compare(AppController.calls[0].name, "track", "the event comes first")
        compare(AppController.calls[0].args, ["get_in_touch_option_selected", { "button_name": data.name }])
        if (data.path === undefined) {
            compare(main.hideAuthSnackBar, true)
            compare(openedUrls(), [AppController.communityInviteUrl])
            compare(ScriptedNetwork.requests().length, 0, "no portal request")
            compare(main.toasts.length, 0)
            return
        }
        compare(main.hideAuthSnackBar, false)
        compare(main.fallbackUrl, data.fallback)
        compare(main.toasts[0][0], "Authenticating your access")
        tryVerify(() => ScriptedNetwork.requests().length === 1, 5000, "the portal is asked")
        compare(ScriptedNetwork.requests()[0].url, AppController.portalApiUrl + data.path)
        tryVerify(() => openedUrls().length === 1, 5000, "the refused sign-in opens the fallback")
        compare(openedUrls(), [data.fallback])
        AppController.journal = null
    }

    // The browser cannot take the page: its error dialog stands alone, without the notice that the
    // access is being authenticated.
    function test_a_browser_that_fails_takes_the_notice_away_data() {
        return [{ "tag": "signed in", "answer": { "status": 200, "body": "{\"url\": \"https://quorvel-service.test/one\"}" } },
                { "tag": "sign-in refused", "answer": { "status": 401, "body": "{}" } }]
    }
    function test_a_browser_that_fails_takes_the_notice_away(data) {
        AppController.browserOpens = false
        ScriptedNetwork.script([data.answer])
        mouseClick(part(openPage(1), "faqCard"))
        compare(main.toasts[0][0], "Authenticating your access")
        verify(main.isSnackBarComponentVisible)
        tryVerify(() => openedUrls().length === 1, 5000, "the address goes to the browser")
        compare(main.isSnackBarComponentVisible, false)
    }

    function test_portal_card_shows_the_notice_again_after_the_community_card() {
        const page = openPage(1)
        ScriptedNetwork.script([{ "silent": true }])
        mouseClick(part(page, "communityCard"))
        compare(main.hideAuthSnackBar, true)
        mouseClick(part(page, "faqCard"))
        compare(main.hideAuthSnackBar, false)
        compare(main.toasts.length, 1, "the portal card's own notice shows")
    }

    function test_card_hover() {
        const page = openPage(1)
        const card = part(page, "chatCard")
        compare(card.color, "#111317")
        mouseMove(card, 100, 100)
        tryCompare(card, "isHovered", true)
        compare(card.color, "#191d24")
        compare(part(card, "cardMouseArea").cursorShape, Qt.PointingHandCursor)
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
        tryCompare(card, "isHovered", false)
        compare(card.color, "#111317")
    }

    function test_offline_data() {
        return [
            { "tag": "online at 1", "ratio": 1, "offline": false },
            { "tag": "online at 0.75", "ratio": 0.75, "offline": false },
            { "tag": "offline at 1", "ratio": 1, "offline": true, "margin": 44, "qr": 120, "spacer": false },
            { "tag": "offline at 0.75", "ratio": 0.75, "offline": true, "margin": 24, "qr": 90, "spacer": true }
        ]
    }
    function test_offline(data) {
        main.hasNoInternet = data.offline
        const page = openPage(data.ratio)
        const row = part(page, "noInternetRow")
        const qr = part(page, "qrCodeHelp")
        const spacer = part(page, "bottomSpacer")
        compare(row.visible, data.offline)
        compare(qr.visible, data.offline)
        compare(part(page, "headerBlock").y, data.ratio < 1 ? 8 : 44)
        if (data.offline) {
            const cardsRow = part(page, "optionsHelpRow")
            compare(row.y - (cardsRow.y + cardsRow.height), 16 + data.margin, "the column's spacing and the margin")
            tryCompare(qr, "width", data.qr)
            compare(qr.height, data.qr)
            compare(qr.status, Image.Ready)
            compare(spacer.visible, data.spacer)
            // The code stands at the right edge, 36 in.
            compare(Math.round(qr.mapToItem(page, qr.width, 0).x), page.width - 36)
        } else {
            compare(spacer.visible, false)
            const column = part(page, "contentColumn")
            const cards = part(page, "optionsHelpRow")
            compare(column.implicitHeight, cards.y + cards.height, "the column ends after the cards")
        }
        compare(page.status, Image.Ready)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }

    function test_connection_lost_and_regained_while_shown() {
        const page = openPage(0.75)
        const row = part(page, "noInternetRow")
        const column = part(page, "contentColumn")
        const online = column.implicitHeight
        main.hasNoInternet = true
        verify(row.visible)
        verify(part(page, "bottomSpacer").visible)
        tryVerify(() => column.implicitHeight > online, 5000, "the column grows by the row")
        main.hasNoInternet = false
        verify(!row.visible)
        tryCompare(column, "implicitHeight", online)
    }

    function test_scrolls_only_when_the_page_is_too_short() {
        main.hasNoInternet = true
        const page = openPage(1)
        const flickable = part(page, "flickable")
        compare(flickable.interactive, false)
        compare(part(page, "scrollBar").policy, ScrollBar.AlwaysOff)
        stage.height = 400
        tryCompare(flickable, "interactive", true)
        compare(part(page, "scrollBar").policy, ScrollBar.AlwaysOn)
        compare(flickable.boundsBehavior, Flickable.StopAtBounds)
    }
}

import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "News"
    when: windowShown

    readonly property string query: "?utm_source=Quorvel_Client&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"
    readonly property string site: "https://quorvel-service.test"

    property var main: FakeMain {}

    Window {
        id: stage
        width: 1150
        height: 470
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: newsComponent
        News {}
    }

    // `variant` marks the picture addresses: the engine keeps the pictures earlier cases fetched.
    function posts(variant) {
        const list = [
            { "title": "Season 4 patch notes: every route that changed", "excerpt": "New regions in Oceania and faster bridges in São Paulo, with the numbers behind them.",
              "linkTo": "/blog/season-4", "imageUrl": "https://cdn.quorvel.test/news/patch.svg" },
            { "title": "How the route finder picks a bridge", "excerpt": "",
              "linkTo": "/blog/route-finder", "imageUrl": "https://cdn.quorvel.test/news/routes.svg" },
            { "title": "The community cup is back", "linkTo": "/blog/cup", "imageUrl": "https://cdn.quorvel.test/news/cup.svg" },
            { "title": "Plain http picture", "excerpt": "Its picture is not fetched.", "linkTo": "/blog/http",
              "imageUrl": "http://cdn.quorvel.test/news/patch.svg" },
            { "title": "Fifth post", "excerpt": "Short.", "linkTo": "/blog/fifth", "imageUrl": "https://cdn.quorvel.test/news/fifth.svg" }
        ]
        if (variant)
            list.forEach(post => post.imageUrl += "?" + variant)
        return list
    }
    // Every picture the cards ask for, from the fixtures, whatever the order of the requests.
    function scriptPictures() {
        const files = ["news_patch.svg", "news_routes.svg", "news_cup.svg"]
        const answers = []
        for (let i = 0; i < 8; ++i)
            answers.push({ "status": 200, "file": Qt.resolvedUrl("fixtures/" + files[i % files.length]) })
        ScriptedNetwork.script(answers)
    }

    function init() {
        AppController.reset()
        ScriptedNetwork.reset()
        main.resizeAspectRatio = 1
        main.isAnimationRunning = false
        mouseMove(stage.contentItem, stage.width - 2, stage.height - 2)
    }

    function open(text, properties) {
        AppController.homepageNewsblogJson = text === undefined ? JSON.stringify(posts()) : text
        const ratio = main.resizeAspectRatio
        const news = createTemporaryObject(newsComponent, stage.contentItem, Object.assign({
                                               "x": 36, "y": 20, "width": 1078, "height": ratio < 1 ? 330 : 420
                                           }, properties || {}))
        verify(news !== null)
        tryVerify(() => !isPolishScheduled(news) && (news.isErrorMode || part(news, "carousel").width > 0), 5000,
                  "the block is laid out")
        return news
    }
    function part(item, name) {
        const found = ViewHarness.find(item, name)
        verify(found !== null, name)
        return found
    }
    // The cards belong to the list's content, not to the block's object tree.
    function card(news, index) {
        const view = part(news, "carousel")
        // Those beyond the view are made in the background.
        tryVerify(() => view.itemAtIndex(index) !== null, 5000, "card " + index)
        return view.itemAtIndex(index)
    }
    function calls() {
        return AppController.calls.map(call => [call.name].concat(call.args))
    }
    function requestedUrls() {
        return ScriptedNetwork.requests().map(request => request.url)
    }

    function test_no_posts_data() {
        return [
            { "tag": "empty text", "text": "" },
            { "tag": "malformed", "text": "[{\"title\": " },
            { "tag": "object", "text": "{\"title\": \"one post\"}" },
            { "tag": "number", "text": "42" },
            { "tag": "null", "text": "null" }
        ]
    }
    function test_no_posts(data) {
        const news = open(data.text)
        compare(part(news, "carousel").count, 0)
        compare(news.newsData, [])
        for (const name of ["leftArrow", "rightArrow"]) {
            compare(part(news, name).enabled, false, name)
            compare(part(news, name).color, Qt.color("#242933"), name)
        }
        verify(part(news, "newsHeading").visible && part(news, "viewAllPostsButton").visible)
    }

    function test_cards_show_their_post() {
        const news = open()
        compare(part(news, "carousel").count, 5)
        const first = card(news, 0)
        compare(part(first, "postTitle").text, "Season 4 patch notes: every route that changed")
        compare(part(first, "postExcerpt").text, posts()[0].excerpt)
        compare(part(card(news, 1), "postExcerpt").text, "Check it out!", "an empty excerpt")
        compare(part(card(news, 2), "postExcerpt").text, "Check it out!", "a missing excerpt")
        // Read once: a later text changes nothing.
        AppController.homepageNewsblogJson = "[]"
        compare(part(news, "carousel").count, 5)
    }

    function test_post_click_reports_then_opens() {
        const news = open()
        mouseClick(part(card(news, 0), "postTitle"))
        const url = site + "/blog/season-4" + query
        compare(calls(), [["track", "home_blog_click", { "url": url }], ["openUrl", url]])
        AppController.reset()
        // The free space inside the margins opens it too; the picture and the outer margin do not.
        const second = card(news, 1)
        const content = part(second, "content")
        mouseClick(content, content.width - 4, content.height - 4)
        compare(calls().map(call => call[0]), ["track", "openUrl"])
        AppController.reset()
        mouseClick(part(second, "picture"))
        mouseClick(second, 3, 3)
        compare(calls(), [])
    }

    // Only a path from the site's own root opens; anything that could name another host opens
    // nothing and says why in the log.
    function test_post_paths_data() {
        return [
            { "tag": "site path", "linkTo": "/blog/x", "opens": site + "/blog/x" + query },
            { "tag": "user info", "linkTo": "@evil.example/x" },
            { "tag": "host", "linkTo": "//evil.example" },
            { "tag": "backslash host", "linkTo": "/\\evil.example/x" },
            { "tag": "relative", "linkTo": "blog/x" },
            { "tag": "absolute", "linkTo": "https://evil.example/x" },
            { "tag": "missing", "linkTo": undefined },
            { "tag": "not text", "linkTo": 7 }
        ]
    }
    function test_post_paths(data) {
        const post = { "title": "A post" }
        if (data.linkTo !== undefined)
            post.linkTo = data.linkTo
        const news = open(JSON.stringify([post]))
        if (!data.opens)
            ignoreWarning(/^\[News\] Refused the post path/)
        mouseClick(part(card(news, 0), "postTitle"))
        compare(calls(), data.opens ? [["track", "home_blog_click", { "url": data.opens }], ["openUrl", data.opens]] : [])
    }

    function test_view_all_posts() {
        const news = open()
        mouseClick(part(news, "viewAllPostsButton"))
        compare(calls(), [["track", "home_blog_viewmore"], ["openUrl", site + "/blog/" + query]])
    }

    function test_pictures_wait_for_the_page_and_need_https() {
        main.isAnimationRunning = true
        scriptPictures()
        const news = open()
        const pictures = [0, 1, 2, 3, 4].map(index => part(card(news, index), "picture"))
        compare(pictures.map(picture => String(picture.source)), ["", "", "", "", ""])
        wait(0)
        compare(ScriptedNetwork.requests().length, 0, "nothing is fetched while a page loads")
        main.isAnimationRunning = false
        tryVerify(() => pictures.filter(picture => picture.status === Image.Ready).length === 4, 5000,
                  "the https pictures load")
        compare(requestedUrls().sort(), ["https://cdn.quorvel.test/news/cup.svg", "https://cdn.quorvel.test/news/fifth.svg",
                                         "https://cdn.quorvel.test/news/patch.svg",
                                         "https://cdn.quorvel.test/news/routes.svg"])
        compare(String(pictures[3].source), "", "the http picture is never asked for")
        compare(pictures[0].sourceSize.width, 279)
        main.isAnimationRunning = true
        compare(String(pictures[0].source), "")
    }

    function test_paging() {
        const news = open()
        const view = part(news, "carousel")
        const left = part(news, "leftArrow")
        const right = part(news, "rightArrow")
        const end = view.contentWidth - view.width
        compare(end, 5 * 284 + 4 * 20 - 1078)
        compare([left.enabled, right.enabled], [false, true])
        const positions = []
        for (let i = 0; i < 3; ++i) {
            mouseClick(right)
            positions.push(view.contentX)
        }
        for (let i = 0; i < 3; ++i) {
            mouseClick(left)
            positions.push(view.contentX)
        }
        compare(positions, [284, end, end, end - 284, 0, 0])
        compare([left.enabled, right.enabled], [false, true])
    }

    function test_all_posts_fit() {
        const news = open(JSON.stringify(posts().slice(0, 2)))
        compare([part(news, "leftArrow").enabled, part(news, "rightArrow").enabled], [false, false])
    }

    function test_scale_data() {
        return [
            { "tag": "r 1", "scale": 1, "card": [284, 316], "spacing": 20, "picture": [250, 144], "decoded": 279,
              "chevron": 16, "arrow": 16, "top": 20 },
            { "tag": "r 0.75", "scale": 0.75, "card": [213, 237], "spacing": 15, "picture": [187.5, 108],
              "decoded": 209.25, "chevron": 12, "arrow": 14, "top": 15 }
        ]
    }
    function test_scale(data) {
        main.resizeAspectRatio = data.scale
        scriptPictures()
        const news = open(JSON.stringify(posts(data.tag.replace(" ", ""))))
        const first = card(news, 0)
        const picture = part(first, "picture")
        tryVerify(() => !isPolishScheduled(picture.parent))
        compare([first.width, first.height], data.card)
        compare(part(news, "carousel").spacing, data.spacing)
        compare([picture.width, picture.height], data.picture)
        compare(picture.sourceSize.width, Math.floor(data.decoded))
        compare(part(news, "viewAllChevron").pixelSize, data.chevron)
        compare(part(news, "rightArrow").pixelSize, data.arrow)
        const view = part(news, "carousel")
        compare(view.y, data.top)
        // The arrows stand under the cards, inside the block.
        const arrows = part(news, "newsArrows")
        verify(arrows.y >= view.y + first.height, "the arrows stay below the cards")
        verify(arrows.y + arrows.height <= news.height, "the arrows stay inside the block")
        tryVerify(() => part(card(news, 2), "picture").status === Image.Ready, 5000, "the pictures are shown")
        tryVerify(() => requestedUrls().length >= 4, 5000, "every post's picture is asked for")
        const urls = requestedUrls()
        compare(urls.length, 4, "each https picture is fetched once, at its decoding size: " + urls)
        compare(new Set(urls).size, 4)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "r" + data.scale) !== "")
    }

    function test_error_mode() {
        const news = open(undefined, { "isErrorMode": true })
        tryVerify(() => !isPolishScheduled(news))
        compare(part(news, "newsRow").visible, false)
        const error = part(news, "newsError")
        verify(error.visible)
        compare(error.width, news.width)
        verify(error.height > 200, "the block takes the row's place")
        verify(part(news, "newsHeading").visible && part(news, "viewAllPostsButton").visible)
        verify(part(news, "leftArrow").visible && part(news, "rightArrow").visible)
        verify(ViewHarness.saveScreenshot(stage, "error") !== "")
    }
}

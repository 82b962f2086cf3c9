import QtQuick
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// The route diagram's server card and route link: texts, shortening and tool tips of the card;
// cards, badges, widths and gaps of the link.
TestCase {
    id: testCase
    name: "DiagramComponents"
    when: windowShown

    property var main: FakeMain {}

    Window {
        id: stage
        width: 1000
        height: 400
        visible: true
        color: "#111317"

        Item {
            id: area
            anchors.fill: parent
        }
    }

    Component {
        id: cardComponent
        ServerComponent {}
    }
    Component {
        id: linkComponent
        RouteComponent {}
    }

    function init() {
        GamePageController.reset()
        GamePageController.automaticFs = false
        main.resizeAspectRatioDiagram = 1
        stage.requestActivate()
        tryVerify(() => stage.active)
        mouseMove(stage.contentItem, stage.width - 1, stage.height - 1)
    }

    function part(root, name) {
        const item = ViewHarness.find(root, name)
        verify(item !== null, name)
        return item
    }
    function makeCard(properties) {
        const card = createTemporaryObject(cardComponent, area, Object.assign({ "x": 40, "y": 40, "width": 148,
                                                                                "height": 78 }, properties))
        verify(card !== null)
        waitForRendering(stage.contentItem)
        return card
    }
    // Rests the pointer on a text and reports what the card shows for it.
    function hoverState(card, textName, handlerName, tipName) {
        const text = part(card, textName)
        mouseMove(text, 3, text.height / 2)
        const handler = part(card, handlerName)
        const tip = part(card, tipName)
        if (handler.enabled)
            tryVerify(() => handler.hovered, 2000, textName + " hovered")
        return { "hand": handler.enabled && handler.hovered, "tip": tip.visible, "title": tip.title }
    }

    function test_node_data() {
        return [{
                "tag": "fitting texts",
                "name": "dallas95", "region": "NA", "route": "IPv4 route", "icon": "",
                "shownRegion": "NA", "nameTip": false, "regionTip": false, "routeTip": false, "logo": true
            }, {
                "tag": "long name",
                "name": "frankfurt am main datacenter twelve", "region": "EU", "route": "IPv6 route", "icon": "",
                "shownRegion": "EU", "nameTip": true, "regionTip": false, "routeTip": false, "logo": true
            }, {
                "tag": "long region",
                "name": "paris", "region": "eu-west", "route": "IPv4 route", "icon": "",
                "shownRegion": "eu", "nameTip": false, "regionTip": true, "routeTip": false, "logo": true
            }, {
                "tag": "long route, glyph",
                "name": "Auto", "region": "", "route": "a route text far too long for the bar", "icon": Icons.glyph("server"),
                "shownRegion": "", "nameTip": false, "regionTip": false, "routeTip": true, "logo": false
            }]
    }

    function test_node(data) {
        const card = makeCard({ "bsName": data.name, "bsRegion": data.region, "bsRoute": data.route, "icon": data.icon })
        const nameText = part(card, "bsNameText")
        const regionText = part(card, "bsRegionText")
        compare(nameText.text, data.name)
        compare(nameText.truncated, data.nameTip)
        compare(regionText.text, data.shownRegion)
        // A capital initial for every word, drawn by the font; the text keeps its case.
        compare(nameText.font.capitalization, Font.Capitalize)
        compare(regionText.font.capitalization, Font.Capitalize)
        compare(part(card, "bsRouteText").font.capitalization, Font.Capitalize)

        const name = hoverState(card, "bsNameText", "serverNameHoverHandler", "bsNameToolTip")
        compare(name.hand, data.nameTip, "hand over the name")
        compare(name.tip, data.nameTip, "name tool tip")
        if (data.nameTip)
            compare(name.title, data.name)
        const region = hoverState(card, "bsRegionText", "bsRegionHoverHandler", "bsRegionToolTip")
        compare(region.hand, data.regionTip, "hand over the region")
        compare(region.tip, data.regionTip, "region tool tip")
        if (data.regionTip)
            compare(region.title, data.region)
        // The route text always shows the hand; its tip only when it is cut.
        const route = hoverState(card, "bsRouteText", "bsRouteHoverHandler", "bsRouteToolTip")
        verify(route.hand, "hand over the route")
        compare(route.tip, data.routeTip, "route tool tip")

        const logo = part(card, "logoLoader")
        const glyph = part(card, "glyphLoader")
        compare(logo.active, data.logo)
        compare(glyph.active, !data.logo)
        if (!data.logo) {
            compare(glyph.item.text, data.icon)
            compare(glyph.item.font.family, main.fontAwesome)
        }
    }

    TextMetrics {
        id: joinedMetrics
    }

    // Arabic letters keep their joins in the card: each text is as wide as the same letters set
    // as written, not the wider run of a word's first letter shaped apart from the rest.
    function test_node_joins_arabic_letters() {
        const card = makeCard({ "bsName": "تلقائي", "bsRegion": "أو", "bsRoute": "الوجهة", "icon": "" })
        for (const name of ["bsNameText", "bsRegionText", "bsRouteText"]) {
            const text = part(card, name)
            joinedMetrics.font = text.font
            joinedMetrics.font.capitalization = Font.MixedCase
            joinedMetrics.text = text.text
            verify(Math.abs(text.contentWidth - joinedMetrics.advanceWidth) <= 1,
                   name + " \"" + text.text + "\" is " + text.contentWidth + " wide, joined "
                   + joinedMetrics.advanceWidth)
        }
        const latin = makeCard({ "bsName": "dallas", "bsRegion": "na", "bsRoute": "route" })
        compare(part(latin, "bsNameText").font.capitalization, Font.Capitalize, "a Latin name keeps its capitals")
    }

    function test_node_defaults_and_widening() {
        const card = makeCard({})
        compare(String(card.border.color), "#22eba3")
        compare(card.border.width, 2)
        verify(part(card, "logoLoader").item !== null, "the logo shows")
        compare(part(card, "bsNameText").text, "")
        compare(part(card, "lowerBar").visible, true)

        card.bsName = "frankfurt am main datacenter twelve"
        tryVerify(() => part(card, "bsNameText").truncated)
        card.width = 600
        tryVerify(() => !part(card, "bsNameText").truncated, 2000, "wide enough for the whole name")
        const name = hoverState(card, "bsNameText", "serverNameHoverHandler", "bsNameToolTip")
        verify(!name.hand && !name.tip)
    }

    function test_node_floors_at_085() {
        main.resizeAspectRatioDiagram = 0.85
        const card = makeCard({ "bsName": "x" })
        compare(part(card, "bsNameText").font.pixelSize, 12)
        compare(part(card, "bsRouteText").font.pixelSize, 12)
        // Whole pixels: 12 × 0.85 is drawn at 10.
        compare(part(card, "bsRegionText").font.pixelSize, 10)
        compare(part(card, "logoLoader").width, 13)
        compare(card.implicitWidth, 148 * 0.85)
        compare(card.implicitHeight, 78)
    }

    function makeLink(properties, ratio) {
        main.resizeAspectRatioDiagram = ratio === undefined ? 1 : ratio
        const link = createTemporaryObject(linkComponent, area, Object.assign({ "x": 50, "y": 200, "width": 900,
                                                                                "height": 1 }, properties))
        verify(link !== null)
        waitForRendering(stage.contentItem)
        return link
    }
    function xOf(item, link) {
        return item.mapToItem(link, 0, 0).x
    }

    function test_link_data() {
        const oneBridge = { "bsName": "dallas95", "bsRegion": "NA", "bsRoute": "IPv4 route", "bsPing": "35",
            "bs2Name": "ignored", "bs2Ping": "99" }
        const twoBridges = Object.assign({}, oneBridge, { "isMultiBridge": true, "bs2Name": "oregon02",
                                             "bs2Region": "NA", "bs2Route": "IPv4 route", "bs2Ping": "36" })
        return [
                    { "tag": "one bridge, timeout", "entry": oneBridge, "fsPing": "timeout", "cards": 1, "badges": 2, "badge": 50 },
                    { "tag": "one bridge, long final ping", "entry": oneBridge, "fsPing": "12345678", "cards": 1, "badges": 2, "badge": 70 },
                    { "tag": "two bridges, timeout", "entry": twoBridges, "fsPing": "timeout", "cards": 2, "badges": 3, "badge": 50 },
                    { "tag": "two bridges at 0.85", "entry": twoBridges, "fsPing": "12345678", "cards": 2, "badges": 3, "badge": 70, "ratio": 0.85 }
                ]
    }

    function test_link(data) {
        const ratio = data.ratio === undefined ? 1 : data.ratio
        const link = makeLink(Object.assign({ "fsPing": data.fsPing }, data.entry), ratio)
        const middleLoader = part(link, "pingMiddleBridgeLoader")
        const bridgeLoader = part(link, "serverBridgeLoader")
        const cards = 1 + (bridgeLoader.item !== null ? 1 : 0)
        const badges = 2 + (middleLoader.item !== null ? 1 : 0)
        compare(cards, data.cards, "cards")
        compare(badges, data.badges, "badges")

        const left = part(link, "pingLeftSide")
        const right = part(link, "pingRightSide")
        const card = part(link, "serverComponent")
        const badge = data.badge * ratio
        fuzzyCompare(left.width, badge, 0.001)
        fuzzyCompare(right.width, badge, 0.001)
        compare(left.height, 28)
        fuzzyCompare(card.width, 148 * ratio, 0.001)
        fuzzyCompare(card.height, 78 * ratio, 0.001)
        const w = link.width
        if (data.cards === 1) {
            fuzzyCompare(xOf(card, link), w / 2 - 74 * ratio, 0.01)
            fuzzyCompare(xOf(left, link) + left.width, w / 2 - 74 * ratio - 0.13 * w, 0.01)
            fuzzyCompare(xOf(right, link), w / 2 + 74 * ratio + 0.13 * w, 0.01)
            compare(part(card, "bsNameText").text, "dallas95")
        } else {
            const middle = middleLoader.item
            fuzzyCompare(middle.width, badge, 0.001)
            compare(part(middle, "pingLabel").text, "36 ms")
            // Centring rounds to whole pixels.
            fuzzyCompare(xOf(middle, link), w / 2 - badge / 2, 0.5)
            fuzzyCompare(xOf(card, link) + card.width, w / 2 - badge / 2 - 30 * ratio, 0.01)
            fuzzyCompare(xOf(bridgeLoader.item, link), w / 2 + badge / 2 + 30 * ratio, 0.5)
            // The whole group is centred on the line.
            fuzzyCompare(xOf(left, link) + (xOf(right, link) + right.width), w, 1)
            fuzzyCompare(xOf(right, link) + right.width - xOf(left, link), 3 * badge + 416 * ratio, 1)
            compare(part(bridgeLoader.item, "bsNameText").text, "oregon02")
        }
    }

    function test_link_turns_multi_and_back() {
        const link = makeLink({ "bsPing": "1", "fsPing": "2", "bs2Ping": "3" })
        link.isMultiBridge = true
        tryVerify(() => part(link, "serverBridgeLoader").item !== null)
        link.isMultiBridge = false
        tryVerify(() => part(link, "serverBridgeLoader").item === null && part(link, "pingMiddleBridgeLoader").item === null)
        const card = part(link, "serverComponent")
        fuzzyCompare(xOf(card, link), link.width / 2 - 74, 0.01)
    }

    function test_badge_suffix_data() {
        return [
                    { "tag": "manual, number", "automatic": false, "ping": "35", "shown": "35 ms" },
                    { "tag": "manual, timeout", "automatic": false, "ping": "timeout", "shown": "timeout ms" },
                    { "tag": "automatic", "automatic": true, "ping": "Auto", "shown": "Auto" },
                    { "tag": "manual, no ping", "automatic": false, "ping": "", "shown": " ms" }
                ]
    }

    function test_badge_suffix(data) {
        GamePageController.automaticFs = data.automatic
        const link = makeLink({ "bsPing": data.ping, "fsPing": data.ping })
        compare(part(part(link, "pingLeftSide"), "pingLabel").text, data.shown)
        compare(part(part(link, "pingRightSide"), "pingLabel").text, data.shown)
        // The unit follows the controller at once.
        GamePageController.automaticFs = !data.automatic
        compare(part(part(link, "pingLeftSide"), "pingLabel").text, data.ping + (data.automatic ? " ms" : ""))
    }

    function test_screenshot_data() {
        return [{ "tag": "r1", "ratio": 1 }, { "tag": "r085", "ratio": 0.85 }]
    }

    function test_screenshot(data) {
        const entry = { "bsName": "dallas95", "bsRegion": "NA", "bsRoute": "IPv4 route", "bsPing": "136", "fsPing": "88" }
        makeLink(entry, data.ratio)
        const two = createTemporaryObject(linkComponent, area, Object.assign({}, entry, {
                                                                                 "y": 320, "x": 50, "width": 900, "height": 1,
                                                                                 "isMultiBridge": true, "bs2Name": "oregon02", "bs2Region": "NA",
                                                                                 "bs2Route": "IPv6 route", "bs2Ping": "36", "fsPing": "timeout"
                                                                             }))
        makeCard({ "bsName": "frankfurt am main datacenter", "bsRegion": "eu-west", "bsRoute": "IPv4 route",
                     "width": 148 * data.ratio, "height": 78 * data.ratio })
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

TestCase {
    id: testCase
    name: "PageFrame"
    when: windowShown

    property var main: FakeMain {
        property int radiusWindow: 20
    }

    // The window's page area at scale 1; tests at 0.75 shrink it as the window does.
    Window {
        id: stage
        width: 1440
        height: 810
        visible: true
        color: "#2A2F3A"
    }

    Component {
        id: frameComponent
        Quorvel_Page {
            id: frame
            property real contentHeight: 300

            headerImage: "Connections.png"
            headerButtons: Rectangle {
                objectName: "headerButton"
                anchors.right: parent ? parent.right : undefined
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 160
                height: 44
                radius: 8
                color: "#F52929"

                Text {
                    anchors.centerIn: parent
                    text: "Request game"
                    color: "#EBECED"
                    font.family: main.textFont
                    font.pixelSize: 14
                }
            }
            content: Rectangle {
                objectName: "pageContent"
                width: parent.width
                height: frame.contentHeight
                radius: 12
                color: "#111317"
                border.color: "#313741"
            }
        }
    }

    SignalSpy {
        id: backSpy
        signalName: "backButtonClicked"
    }

    function init() {
        AppIconsController.reset()
        AppIconsController.cached = { "5": true }
        main.resizeAspectRatio = 1
        stage.width = 1440
        stage.height = 810
    }

    function open(properties) {
        const frame = createTemporaryObject(frameComponent, stage.contentItem, properties)
        verify(frame !== null)
        backSpy.clear()
        backSpy.target = frame
        waitForRendering(stage.contentItem)
        return frame
    }

    function part(frame, name) {
        return ViewHarness.find(frame, name)
    }

    function mapped(item, frame) {
        return item.mapToItem(frame, 0, 0)
    }

    // Offsets inside the title row; null where the item must be absent.
    function test_title_row_data() {
        return [
            { "tag": "empty title hides everything", "title": "", "isSubpage": true,
              "icon": "image://appicon/5", "newFeature": true, "arrowX": null, "iconX": null, "titleX": null },
            { "tag": "plain title", "title": "Connections", "isSubpage": false, "icon": "", "newFeature": false,
              "arrowX": null, "iconX": null, "titleX": 0 },
            { "tag": "sub-page without icon", "title": "Route", "isSubpage": true, "icon": "", "newFeature": false,
              "arrowX": 0, "iconX": null, "titleX": "arrow + 16" },
            { "tag": "sub-page with icon", "title": "Details", "isSubpage": true, "icon": "image://appicon/5",
              "newFeature": true, "arrowX": 0, "iconX": "arrow + 40", "titleX": "arrow + 96" },
            { "tag": "icon without sub-page", "title": "Details", "isSubpage": false, "icon": "image://appicon/5",
              "newFeature": false, "arrowX": null, "iconX": 24, "titleX": 80 }
        ]
    }
    function test_title_row(data) {
        const frame = open({ "title": data.title, "isSubpage": data.isSubpage, "subpageGameIcon": data.icon,
                             "newFeature": data.newFeature })
        const content = part(frame, "contentItem")
        const hero = part(frame, "heroLoader")
        const row = part(frame, "titleRow")
        if (data.title === "") {
            compare(hero.active, false)
            compare(hero.height, 0)
            compare(row, null, "no title row")
            compare(part(frame, "backArrow"), null)
            compare(part(frame, "gameIcon"), null)
            compare(part(frame, "newBadge"), null)
            compare(frame.reservedHeaderHeight, 0)
            compare(mapped(content, frame).y, 0)
            compare(mapped(content, frame).x, 36)
            // Without the title row nothing adopts the header content, and it draws nowhere.
            compare(part(frame, "headerButton").parent, null)
            // The content area alone, 50 px taller than its content.
            compare(frame.flickable.contentHeight, 350)
            return
        }
        compare(hero.height, 195)
        compare(hero.width, frame.width)
        compare(frame.reservedHeaderHeight, 112)
        compare(mapped(content, frame).y, 112)
        compare(mapped(row, frame).x, 36)
        compare(mapped(row, frame).y, 36)
        compare(row.height, 44)
        // The scroll extent runs from the frame's top: the column's margin above it included, so
        // that the room under the content stays within reach.
        compare(frame.flickable.contentHeight, 36 + 44 + 32 + 350)

        const arrow = part(frame, "backArrow")
        const icon = part(frame, "gameIcon")
        const title = part(frame, "titleText")
        const offsets = { "arrow + 16": arrow ? arrow.width + 16 : -1,
                          "arrow + 40": arrow ? arrow.width + 40 : -1,
                          "arrow + 96": arrow ? arrow.width + 96 : -1 }
        const at = value => typeof value === "string" ? offsets[value] : value
        compare(arrow === null || !arrow.visible, data.arrowX === null, "back arrow")
        if (data.arrowX !== null)
            compare(arrow.x, at(data.arrowX))
        compare(icon === null || !icon.visible, data.iconX === null, "game icon")
        if (data.iconX !== null) {
            compare(icon.x, at(data.iconX))
            compare(icon.width, 40)
            compare(icon.height, 40)
            tryCompare(icon.item, "status", Image.Ready)
            compare(String(icon.item.source), data.icon)
        }
        compare(title.x, at(data.titleX))
        // Everything in the row is centred on its middle.
        fuzzyCompare(title.y + title.height / 2, 22, 0.5)
        if (arrow && arrow.visible)
            fuzzyCompare(arrow.y + arrow.height / 2, 22, 0.5)

        const badge = part(frame, "newBadge")
        compare(badge !== null && badge.visible, data.newFeature, "badge")
        if (data.newFeature) {
            compare(badge.x, title.x + title.width + 16)
            compare(badge.height, 18)
            const label = part(frame, "newFeatureText")
            compare(label.text, "New")
            compare(badge.width, label.implicitWidth + 16)
            verify(Qt.colorEqual(badge.item.color, "#243c3e"))
            verify(Qt.colorEqual(label.color, "#22EBA3"))
        }
    }

    function test_header_buttons_fill_what_the_title_leaves_data() {
        return [
            { "tag": "short title", "title": "Library", "withButton": true },
            { "tag": "long title, not elided", "withButton": true,
              "title": "Community servers hosted by players all around the world for every game" },
            { "tag": "no header content", "title": "Library", "withButton": false }
        ]
    }
    function test_header_buttons_fill_what_the_title_leaves(data) {
        const properties = { "title": data.title }
        if (!data.withButton)
            properties.headerButtons = null
        const frame = open(properties)
        const area = part(frame, "headerButtonsItem")
        const title = part(frame, "titleText")
        const row = part(frame, "titleRow")
        // The layout rounds up to whole pixels.
        fuzzyCompare(title.width, title.implicitWidth, 1, "the title keeps its whole width")
        compare(title.truncated, false)
        compare(area.x, title.width)
        compare(area.width, row.width - title.width)
        compare(area.height, 44)
        compare(area.children.length, data.withButton ? 1 : 0)
        if (data.withButton) {
            const button = area.children[0]
            compare(button.objectName, "headerButton")
            compare(mapped(button, frame).x + button.width, frame.width - 36)
            // Taking the content away empties the area.
            frame.headerButtons = null
            compare(area.children.length, 0)
            compare(button.parent, null)
        }
    }

    function test_back_arrow_raises_the_signal_only() {
        const frame = open({ "title": "Route", "isSubpage": true })
        const area = part(frame, "backArrowArea")
        compare(area.cursorShape, Qt.PointingHandCursor)
        mouseClick(area)
        compare(backSpy.count, 1)
        mouseClick(part(frame, "titleText"))
        compare(backSpy.count, 1, "the title is not part of the arrow")
    }

    function test_hero_set_follows_the_scale() {
        const frame = open({ "title": "Connections" })
        const hero = () => String(part(frame, "heroImage").source)
        const base = "qrc:/qt/qml/quorvel/content/assets/images/pageHeros/"
        compare(hero(), base + "1440x810/Connections.png")
        tryCompare(part(frame, "heroImage"), "status", Image.Ready)
        compare(part(frame, "heroImage").sourceSize, Qt.size(frame.width, 195))
        // Down: the small set at once; up: the small set through every step below 1.
        for (const step of [0.99, 0.75, 0.8, 0.9, 0.999]) {
            main.resizeAspectRatio = step
            compare(hero(), base + "1080x608/Connections.png", "at " + step)
        }
        main.resizeAspectRatio = 1
        compare(hero(), base + "1440x810/Connections.png")
        // A missing picture leaves the hero area empty but keeps its room.
        frame.headerImage = "Missing.png"
        tryCompare(part(frame, "heroImage"), "status", Image.Error)
        compare(part(frame, "heroLoader").height, 195)
        compare(frame.reservedHeaderHeight, 112)
    }

    function test_long_content_scrolls_with_the_bar() {
        const frame = open({ "title": "Settings", "contentHeight": 2000 })
        const flickable = frame.flickable
        const bar = part(frame, "flickableScroll")
        compare(flickable.contentHeight, 36 + 44 + 32 + 2050)
        verify(bar.visible)
        compare(bar.policy, ScrollBar.AlwaysOn)
        // The handle, 8 px wide, stands 13 px inside the right edge.
        compare(bar.x + bar.width, frame.width)
        compare(bar.contentItem.width, 8)
        compare(bar.mapToItem(frame, bar.contentItem.x, 0).x, frame.width - 13 - 8)
        verify(bar.size < 1)

        mouseWheel(flickable, frame.width / 2, frame.height / 2, 0, -360)
        tryVerify(() => flickable.contentY > 0, 5000, "the wheel scrolls the page")
        tryVerify(() => bar.position > 0)
        // Dragging the handle scrolls too.
        const handle = bar.contentItem
        mouseDrag(handle, handle.width / 2, 4, 0, 200)
        tryVerify(() => flickable.contentY > 300)
        const hovered = handle.mapToItem(stage.contentItem, handle.width / 2, handle.height / 2)
        mouseMove(stage.contentItem, hovered.x, hovered.y)
        tryVerify(() => Qt.colorEqual(handle.color, "#878D97"))

        // Turning scrolling off goes back to the top, hides the bar and ignores the wheel.
        frame.scrollEnabled = false
        compare(flickable.contentY, 0)
        compare(flickable.interactive, false)
        tryCompare(bar, "visible", false)
        mouseWheel(flickable, frame.width / 2, frame.height / 2, 0, -360)
        // A wheel that reached it would have the flickable moving by the next frame.
        waitForRendering(stage.contentItem)
        compare(flickable.moving, false)
        compare(flickable.contentY, 0)
        flickable.contentY = 500
        frame.scrollEnabled = true
        compare(flickable.contentY, 0, "turning it on shows the top too")
    }

    function test_background_data() {
        return [
            { "tag": "opaque", "isTransparent": false, "color": "#0B0C0F" },
            { "tag": "transparent", "isTransparent": true, "color": "transparent" }
        ]
    }
    function test_background(data) {
        const frame = open({ "title": "", "isTransparent": data.isTransparent })
        verify(Qt.colorEqual(frame.color, data.color), String(frame.color))
        compare(frame.radius, 20)
        compare(frame.clip, true)
        compare(frame.width, stage.width)
    }

    function test_screenshot_data() {
        return [
            { "tag": "r1", "ratio": 1 },
            { "tag": "r0.75", "ratio": 0.75 }
        ]
    }
    function test_screenshot(data) {
        main.resizeAspectRatio = data.ratio
        stage.width = 1440 * data.ratio
        stage.height = 810 * data.ratio
        const frame = open({ "title": "Connection details", "isSubpage": true,
                             "subpageGameIcon": "image://appicon/5", "newFeature": true, "contentHeight": 900 })
        tryCompare(part(frame, "heroImage"), "status", Image.Ready)
        tryCompare(part(frame, "gameIcon").item, "status", Image.Ready)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, data.tag) !== "")
    }
}

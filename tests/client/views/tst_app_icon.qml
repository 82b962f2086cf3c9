import QtQuick
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "AppIcon"
    when: windowShown
    width: 400
    height: 200

    readonly property string defaultIcon: "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"

    Component {
        id: iconComponent
        AppIcon {}
    }

    function init() {
        AppIconsController.reset()
    }

    function makeIcon(source, extra) {
        const properties = Object.assign({ "iconSource": source }, extra === undefined ? {} : extra)
        const icon = createTemporaryObject(iconComponent, testCase, properties)
        verify(icon !== null)
        return icon
    }

    function loads(icon) {
        return AppIconsController.calls.filter(call => call.name === "load" && call.args[1] === icon)
                .map(call => call.args[0])
    }

    function test_cached_icon_shows_after_completion() {
        AppIconsController.cached = { "5": true }
        const icon = makeIcon("image://appicon/5")
        compare(loads(icon), ["image://appicon/5"], "one load, made once the item is complete")
        compare(icon.componentLoaded, true)
        compare(String(icon.source), "image://appicon/5")
        tryCompare(icon, "status", Image.Ready)
        compare(AppIconsController.requests, [])
    }

    function test_uncached_icon_shows_the_default_until_downloaded() {
        const icon = makeIcon("image://appicon/7")
        compare(AppIconsController.requests, ["7"])
        compare(String(icon.source), defaultIcon)
        tryCompare(icon, "status", Image.Ready)
        AppIconsController.finish(7, true)
        compare(String(icon.source), "image://appicon/7")
        tryCompare(icon, "status", Image.Ready)
    }

    function test_failed_download_keeps_the_default() {
        const icon = makeIcon("image://appicon/7")
        AppIconsController.finish(7, false)
        compare(String(icon.source), defaultIcon)
        tryCompare(icon, "status", Image.Ready)
    }

    // The same source again makes no new request; a reused item follows its newest source only.
    function test_repeated_and_changed_sources() {
        const icon = makeIcon("image://appicon/7")
        icon.iconSource = "image://appicon/7"
        AppIconsController.load("image://appicon/7", icon)
        compare(AppIconsController.requests, ["7"])
        icon.iconSource = "image://appicon/8"
        compare(loads(icon), ["image://appicon/7", "image://appicon/7", "image://appicon/8"])
        AppIconsController.finish(7, true)
        compare(String(icon.source), defaultIcon, "the earlier download does not overwrite the new source")
        AppIconsController.finish(8, true)
        compare(String(icon.source), "image://appicon/8")
    }

    function test_two_items_share_one_download() {
        const first = makeIcon("image://appicon/9")
        const second = makeIcon("image://appicon/9")
        compare(AppIconsController.requests, ["9"])
        AppIconsController.finish(9, true)
        compare(String(first.source), "image://appicon/9")
        compare(String(second.source), "image://appicon/9")
        tryCompare(second, "status", Image.Ready)
    }

    // The controller sets an id it cannot read unchanged; the image fails and falls back.
    function test_non_numeric_id_falls_back_to_the_default() {
        const icon = makeIcon("image://appicon/abc")
        tryCompare(icon, "status", Image.Ready)
        compare(String(icon.source), defaultIcon)
        compare(loads(icon), ["image://appicon/abc"])
        compare(AppIconsController.requests, [])
    }

    function test_default_keeps_its_aspect_ratio() {
        compare(makeIcon("image://appicon/1").width, 92)
        const icon = makeIcon("image://appicon/1", { "width": 200, "height": 100 })
        tryCompare(icon, "status", Image.Ready)
        compare(icon.paintedWidth, 100)
        compare(icon.paintedHeight, 100)
        compare(icon.fillMode, Image.PreserveAspectFit)
    }
}

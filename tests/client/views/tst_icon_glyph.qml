import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "IconGlyph"
    when: windowShown

    readonly property var colours: ["#EC4046", "#22EBA3"]

    // A window of its own, which renders and can be grabbed like the program's windows.
    Window {
        id: stage
        width: 1180
        height: 600
        visible: true
        color: "#111317"

        Item {
            id: board
            anchors.fill: parent
        }
    }

    Component {
        id: glyphComponent
        IconGlyph {}
    }

    // Every name of the map, font glyphs and pictures alike, in both colours and two sizes, so the
    // two kinds can be compared side by side on the saved picture.
    Component {
        id: sheetComponent
        Flow {
            x: 10
            y: 10
            width: stage.width - 20
            spacing: 6
            Repeater {
                model: Object.keys(Icons.glyphs).concat(Object.keys(Icons.pictures)).sort()
                delegate: Rectangle {
                    required property string modelData
                    // Wide enough for the longest name, which the sheet shows whole.
                    width: 132
                    height: 58
                    radius: 4
                    color: "#191D24"
                    Row {
                        x: 6
                        y: 6
                        spacing: 6
                        IconGlyph {
                            name: modelData
                            pixelSize: 16
                            color: "#EBECED"
                        }
                        IconGlyph {
                            name: modelData
                            pixelSize: 24
                            color: "#EC4046"
                        }
                        Text {
                            text: "Ag"
                            color: "#878D97"
                            font.pixelSize: 16
                        }
                    }
                    Text {
                        x: 6
                        y: 38
                        width: parent.width - 12
                        elide: Text.ElideRight
                        text: modelData
                        color: "#878D97"
                        font.pixelSize: 11
                    }
                }
            }
        }
    }

    function initTestCase() {
        tryVerify(() => stage.visible)
        waitForRendering(stage.contentItem)
    }

    function make(name, colour, size) {
        const glyph = createTemporaryObject(glyphComponent, board, {
            "name": name,
            "color": colour,
            "pixelSize": size
        })
        verify(glyph !== null)
        return glyph
    }

    // How many pixels of the grab carry the colour, within the rounding of the tint.
    function pixelsOf(image, colour) {
        const wanted = Qt.color(colour)
        let count = 0
        for (let y = 0; y < image.height; ++y) {
            for (let x = 0; x < image.width; ++x) {
                const p = image.pixel(x, y)
                if (Math.abs(p.r - wanted.r) < 0.02 && Math.abs(p.g - wanted.g) < 0.02
                        && Math.abs(p.b - wanted.b) < 0.02 && p.a > 0.98) {
                    ++count
                }
            }
        }
        return count
    }

    function test_lookup_data() {
        return [
            { "tag": "font glyph", "name": "eye", "glyph": "\uf06e", "source": "" },
            { "tag": "picture", "name": "rocket", "glyph": "", "source": "qrc:/qt/qml/quorvel/content/assets/images/glyphs/rocket.svg" },
        ]
    }

    function test_lookup(data) {
        verify(Icons.has(data.name))
        compare(Icons.glyph(data.name), data.glyph)
        compare(Icons.source(data.name), data.source)
    }

    function test_unknown_name_draws_nothing_and_warns() {
        ignoreWarning(/Unknown icon name: noSuchIcon/)
        compare(Icons.glyph("noSuchIcon"), "")
        ignoreWarning(/Unknown icon name: noSuchIcon/)
        compare(Icons.source("noSuchIcon"), "")
        verify(!Icons.has("noSuchIcon"))
        ignoreWarning(/Unknown icon name: noSuchIcon/)
        const glyph = make("noSuchIcon", "#EBECED", 20)
        compare(glyph.glyph, "")
        compare(glyph.isPicture, false)
        const empty = make("", "#EBECED", 20)
        compare(empty.glyph, "", "no name is no warning")
    }

    function test_every_picture_draws_in_both_colours_data() {
        return Object.keys(Icons.pictures).sort().map(name => ({ "tag": name, "name": name }))
    }

    // Each picture resolves to a resource, takes the size asked for and shows the asked colour
    // (and only as the tint: the untinted picture is white).
    function test_every_picture_draws_in_both_colours(data) {
        for (const colour of colours) {
            const glyph = make(data.name, colour, 28)
            verify(glyph.isPicture)
            compare(glyph.implicitWidth, 28)
            compare(glyph.implicitHeight, 28)
            waitForRendering(glyph)
            const image = grabImage(glyph)
            verify(pixelsOf(image, colour) > 20, data.name + " in " + colour)
            compare(pixelsOf(image, "#FFFFFF"), 0, data.name + " shows no untinted white")
        }
    }

    function test_font_glyph_takes_colour_and_size() {
        const small = make("search", "#EC4046", 16)
        const large = make("search", "#EC4046", 32)
        verify(!small.isPicture)
        compare(small.glyph, "\uf002")
        verify(large.implicitWidth > small.implicitWidth)
        waitForRendering(large)
        verify(pixelsOf(grabImage(large), "#EC4046") > 20)
    }

    function test_changing_the_name_switches_kind() {
        const glyph = make("check", "#22EBA3", 24)
        verify(!glyph.isPicture)
        glyph.name = "plusLarge"
        verify(glyph.isPicture)
        compare(glyph.glyph, "")
        waitForRendering(glyph)
        verify(pixelsOf(grabImage(glyph), "#22EBA3") > 20)
        glyph.name = "check"
        verify(!glyph.isPicture)
        compare(glyph.glyph, "\uf00c")
    }

    function test_sheet() {
        const sheet = createTemporaryObject(sheetComponent, board)
        verify(sheet !== null)
        waitForRendering(sheet)
        verify(ViewHarness.saveScreenshot(stage) !== "")
    }
}

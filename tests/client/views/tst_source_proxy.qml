import QtQuick
import QtQuick.Window
import QtTest
import quorvel

// The texture source of the shader effects, and the colourising effect.
TestCase {
    id: testCase
    name: "SourceProxy"
    when: windowShown

    Window {
        id: stage
        width: 400
        height: 160
        visible: true
        color: "#111317"
    }

    readonly property string picture: "qrc:/qt/qml/quorvel/content/assets/images/default-game-icon.png"

    Component {
        id: proxyComponent
        SourceProxy {}
    }
    Component {
        id: rectangleComponent
        Rectangle {
            width: 40
            height: 40
            color: "#808080"
        }
    }
    Component {
        id: layeredComponent
        Rectangle {
            width: 40
            height: 40
            layer.enabled: true
        }
    }
    Component {
        id: textComponent
        Text {
            text: "Ping"
        }
    }
    Component {
        id: effectSourceComponent
        ShaderEffectSource {
            width: 40
            height: 40
        }
    }
    Component {
        id: imageComponent
        Image {
            width: 40
            height: 40
            source: picture
        }
    }
    Component {
        id: imageWithChildComponent
        Image {
            width: 40
            height: 40
            source: picture
            Rectangle {
                width: 8
                height: 8
            }
        }
    }

    function make(component, properties) {
        const item = createTemporaryObject(component, stage.contentItem, properties || {})
        verify(item !== null)
        return item
    }
    function proxyOf(input, sourceRect) {
        const properties = { "input": input }
        if (sourceRect !== undefined)
            properties.sourceRect = sourceRect
        return make(proxyComponent, properties)
    }
    function wrapperOf(proxy) {
        const wrapper = ViewHarness.find(proxy, "proxySource")
        verify(wrapper !== null)
        return wrapper
    }

    // "input" passes the item through; "wrapper" hands out the proxy's own effect source over it,
    // with the rectangle given.
    function test_decision_data() {
        const none = Qt.rect(0, 0, 0, 0)
        const part = Qt.rect(5, 5, 20, 20)
        return [
            { "tag": "rectangle", "input": rectangleComponent, "output": "wrapper", "rect": none },
            { "tag": "text", "input": textComponent, "output": "wrapper", "rect": none },
            { "tag": "rectangle, empty rect", "input": rectangleComponent, "sourceRect": none, "output": "wrapper", "rect": none },
            { "tag": "rectangle with rect", "input": rectangleComponent, "sourceRect": part, "output": "wrapper", "rect": part },
            { "tag": "layered", "input": layeredComponent, "output": "input" },
            { "tag": "layered, empty rect", "input": layeredComponent, "sourceRect": none, "output": "input" },
            { "tag": "layered with rect", "input": layeredComponent, "sourceRect": part, "output": "wrapper", "rect": part },
            { "tag": "effect source", "input": effectSourceComponent, "output": "input" },
            { "tag": "effect source with rect", "input": effectSourceComponent, "sourceRect": part, "output": "input" },
            { "tag": "stretched image", "input": imageComponent, "output": "input" },
            { "tag": "stretched image with rect", "input": imageComponent, "sourceRect": part, "output": "wrapper", "rect": part },
            { "tag": "tiled image", "input": imageComponent, "properties": { "fillMode": Image.Tile }, "output": "wrapper", "rect": none },
            { "tag": "fitted image", "input": imageComponent, "properties": { "fillMode": Image.PreserveAspectFit }, "output": "wrapper", "rect": none },
            { "tag": "image with a child", "input": imageWithChildComponent, "output": "wrapper", "rect": none }
        ]
    }
    function test_decision(data) {
        const input = make(data.input, data.properties)
        const proxy = proxyOf(input, data.sourceRect)
        const wrapper = wrapperOf(proxy)
        verify(!proxy.visible)
        if (data.output === "input") {
            compare(proxy.output, input)
            compare(wrapper.live, false)
        } else {
            compare(proxy.output, wrapper)
            compare(wrapper.sourceItem, input)
            compare(wrapper.sourceRect, data.rect)
            compare(wrapper.live, true)
            compare(wrapper.hideSource, false)
            compare(wrapper.visible, false)
        }
    }

    // No item gives no output, and the wrapper keeps what it had.
    function test_no_input_data() {
        return [{ "tag": "undefined", "input": undefined }, { "tag": "null", "input": null }]
    }
    function test_no_input(data) {
        const rectangle = make(rectangleComponent)
        const proxy = proxyOf(rectangle)
        const wrapper = wrapperOf(proxy)
        compare(proxy.output, wrapper)
        proxy.input = data.input
        verify(proxy.output === data.input, String(proxy.output))
        compare(wrapper.sourceItem, rectangle)
        compare(wrapper.live, false)
        verify(proxyOf(data.input).output === data.input)
    }

    // The wrapper renders only while it is what the effect samples; moving back to an item that
    // passes through keeps its last item and rectangle but stops it.
    function test_wrapper_is_live_only_while_used() {
        const rectangle = make(rectangleComponent)
        const image = make(imageComponent)
        const proxy = proxyOf(rectangle, Qt.rect(1, 2, 3, 4))
        const wrapper = proxy.output
        compare(wrapper, wrapperOf(proxy))
        verify(wrapper.live)
        proxy.sourceRect = undefined
        compare(wrapper.sourceRect, Qt.rect(0, 0, 0, 0))
        proxy.input = image
        compare(proxy.output, image)
        compare(wrapper.live, false)
        compare(wrapper.sourceItem, rectangle)
        // A rectangle asked for later sends the same image through the wrapper.
        proxy.sourceRect = Qt.rect(0, 0, 20, 20)
        compare(proxy.output, wrapper)
        compare(wrapper.sourceItem, image)
        verify(wrapper.live)
    }

    Component {
        id: colorizedComponent
        Item {
            property alias effect: effect
            width: 40
            height: 40
            Rectangle {
                id: grey
                anchors.fill: parent
                color: "#808080"
                visible: false
            }
            Colorize {
                id: effect
                anchors.fill: parent
                source: grey
            }
        }
    }

    function test_colorize_defaults() {
        const effect = make(colorizedComponent).effect
        compare(effect.hue, 0)
        compare(effect.saturation, 1)
        compare(effect.lightness, 0)
        compare(effect.cached, false)
    }

    // A grey square takes the hue asked for: its strongest channel is that hue's.
    function test_colorize_turns_grey_to_the_hue_data() {
        return [
            { "tag": "red", "hue": 0, "channel": "r" },
            { "tag": "green", "hue": 1 / 3, "channel": "g" },
            { "tag": "blue", "hue": 2 / 3, "channel": "b" }
        ]
    }
    function test_colorize_turns_grey_to_the_hue(data) {
        const square = make(colorizedComponent, { "x": 20, "y": 20 })
        square.effect.hue = data.hue
        const strongest = () => {
            const pixel = grabImage(square).pixel(20, 20)
            const others = ["r", "g", "b"].filter(c => c !== data.channel)
            return others.every(c => pixel[data.channel] > pixel[c] + 0.2)
        }
        tryVerify(strongest, 3000, "the " + data.tag + " channel leads: " + grabImage(square).pixel(20, 20))
        // Without saturation it stays grey.
        square.effect.saturation = 0
        tryVerify(() => {
                      const pixel = grabImage(square).pixel(20, 20)
                      return Math.abs(pixel.r - pixel.g) < 0.05 && Math.abs(pixel.g - pixel.b) < 0.05
                  }, 3000, "grey again")
    }

    function test_screenshot() {
        for (let i = 0; i < 3; ++i)
            make(colorizedComponent, { "x": 20 + 60 * i, "y": 60, "effect.hue": i / 3 })
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "hues") !== "")
    }
}

import QtQuick

// Hands a shader effect something it can sample for any item. An item that already renders into
// a texture (a layered item, a plain stretched image without children, a ShaderEffectSource) is
// passed through as it is; any other item, and any sub-rectangle asked for, goes through a hidden
// ShaderEffectSource of our own, which renders only while it is the output.
Item {
    id: rootItem

    // The item to provide as a texture.
    property var input
    // What the effect should sample: input itself or the wrapper. Only evaluateInput writes it.
    property var output
    // A part of input, in input's coordinates; undefined or (0, 0, 0, 0) for all of it.
    property var sourceRect

    visible: false

    function evaluateInput() {
        // A null input is no item either: the type tests below would throw on it.
        if (input === undefined || input === null) {
            output = input
            return
        }
        const hasRect = sourceRect !== undefined && sourceRect != Qt.rect(0, 0, 0, 0)
        // An effect source can clip itself; ours would only render it again.
        const isEffectSource = isQQuickShaderEffectSource(input)
        if (hasRect && !isEffectSource) {
            proxySource.sourceItem = input
            proxySource.sourceRect = sourceRect
            output = proxySource
        } else if (isQQuickItemLayerEnabled(input)) {
            output = input
        } else if (isQQuickImage(input) && !hasTileMode(input) && !hasChildren(input)) {
            output = input
        } else if (isEffectSource) {
            output = input
        } else {
            proxySource.sourceItem = input
            proxySource.sourceRect = Qt.rect(0, 0, 0, 0)
            output = proxySource
        }
    }

    // The tests go by the properties an item has, not by its type, so any item that offers them
    // is treated alike.
    function hasProperties(item, properties) {
        return properties.every(name => item.hasOwnProperty(name))
    }

    function isQQuickItemLayerEnabled(item) {
        return Boolean(item.layer && item.layer.enabled && item.layer.enabled.toString() === "true")
    }

    function isQQuickImage(item) {
        return hasProperties(item, ["fillMode", "progress", "asynchronous", "sourceSize", "status", "smooth"])
    }

    function isQQuickShaderEffectSource(item) {
        return hasProperties(item, ["hideSource", "format", "sourceItem", "mipmap", "wrapMode", "live", "recursive", "sourceRect"])
    }

    // Children change what the item looks like beyond its own texture.
    function hasChildren(item) {
        return item.hasOwnProperty("childrenRect") && item.childrenRect.toString() !== "QRectF(0, 0, 0, 0)"
    }

    // Only a stretched image is drawn as its texture.
    function hasTileMode(item) {
        return item.hasOwnProperty("fillMode") && item.fillMode.toString() !== "0"
    }

    onInputChanged: evaluateInput()
    onSourceRectChanged: evaluateInput()
    Component.onCompleted: evaluateInput()

    ShaderEffectSource {
        id: proxySource
        objectName: "proxySource"
        hideSource: false
        smooth: true
        visible: false
        live: rootItem.input != rootItem.output
    }
}

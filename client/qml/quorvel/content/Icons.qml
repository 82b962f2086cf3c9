pragma Singleton
import QtQuick

// The one map from the icon names the views use to what draws them: a glyph of the icon font (Fork
// Awesome, whose code points follow the classic icon set) or, for the symbols that font lacks, a
// single-colour picture of our own that `IconGlyph` tints. Views name icons by meaning and never
// by code point, so a glyph can move between the two kinds without touching them.
QtObject {
    id: icons

    // The family of the icon font, for items that draw a glyph themselves.
    readonly property string family: fontLoader.name

    readonly property var glyphs: ({
            "arrowDown": "\uf063",
            "arrowLeft": "\uf060",
            "arrowRight": "\uf061",
            "arrowUp": "\uf062",
            "ban": "\uf05e",
            "bars": "\uf0c9",
            "bell": "\uf0f3",
            "bolt": "\uf0e7",
            "chartLine": "\uf201",
            "check": "\uf00c",
            "chevronDown": "\uf078",
            "chevronLeft": "\uf053",
            "chevronRight": "\uf054",
            "circle": "\uf111",
            "circleCheck": "\uf058",
            "circleXmark": "\uf057",
            "close": "\uf00d",
            "cog": "\uf013",
            "copy": "\uf0c5",
            "crosshairs": "\uf05b",
            "database": "\uf1c0",
            "ellipsisVertical": "\uf142",
            "exclamation": "\uf06a",
            // The bare mark, without the circle of "exclamation".
            "exclamationPlain": "\uf12a",
            "externalLink": "\uf08e",
            "eye": "\uf06e",
            "eyeSlash": "\uf070",
            "gamepad": "\uf11b",
            "gears": "\uf085",
            "globe": "\uf0ac",
            "heartbeat": "\uf21e",
            "history": "\uf1da",
            "home": "\uf015",
            "info": "\uf05a",
            // The bare letter, without the circle of "info".
            "infoPlain": "\uf129",
            "keyboard": "\uf11c",
            "language": "\uf1ab",
            "longArrowLeft": "\uf177",
            "longArrowRight": "\uf178",
            "mapMarker": "\uf041",
            "microchip": "\uf2db",
            "minimize": "\uf2d1",
            "minus": "\uf068",
            "play": "\uf04b",
            "plus": "\uf067",
            "powerOff": "\uf011",
            "question": "\uf059",
            "refresh": "\uf021",
            "search": "\uf002",
            "server": "\uf233",
            "signIn": "\uf090",
            "signal": "\uf012",
            "sitemap": "\uf0e8",
            "sort": "\uf0dc",
            "sliders": "\uf1de",
            "star": "\uf005",
            "stethoscope": "\uf0f1",
            "tachometer": "\uf0e4",
            "thumbtack": "\uf08d",
            "trash": "\uf1f8",
            // The font has no bare triangle; its caret is one.
            "triangleUp": "\uf0d8",
            "user": "\uf007",
            "videoCamera": "\uf03d",
            "warning": "\uf071",
            "download": "\uf019",
            "upload": "\uf093",
            // The font has no winking face; its smile stands in.
            "faceLaughWink": "\uf118",
            "chevronUp": "\uf077",
            // No anxious face either: the frown stands in.
            "faceFrown": "\uf119",
            "angleLeft": "\uf104",
            "angleRight": "\uf105",
            "filter": "\uf0b0",
            "heart": "\uf004",
            // The font's outlined heart, for a mark that is off.
            "heartOutline": "\uf08a",
            "questionMark": "\uf128",
            "comments": "\uf086",
            "signOut": "\uf08b"
        })

    // Our own pictures, by file name under assets/images/glyphs/: white shapes on a transparent
    // 28 × 28 canvas, drawn inside the middle 24 × 24 as the font's glyphs fill their em.
    readonly property var pictures: ({
            "arrowDownArrowUp": "arrow-down-arrow-up.svg",
            "arrowDownShortWide": "arrow-down-short-wide.svg",
            "arrowProgress": "arrow-progress.svg",
            "arrowUpArrowDown": "arrow-up-arrow-down.svg",
            "arrowsRotate": "arrows-rotate.svg",
            "circleBolt": "circle-bolt.svg",
            "circleX": "circle-x.svg",
            "clipboardCheck": "clipboard-check.svg",
            "communityServers": "community-servers.svg",
            "discord": "chat-bubble.svg",
            "displayChartUp": "display-chart-up.svg",
            "gaugeBolt": "gauge-bolt.svg",
            "globeWifi": "globe-wifi.svg",
            "grid": "grid.svg",
            "headset": "headset.svg",
            "ipVersion": "ip-version.svg",
            "networkWired": "network-wired.svg",
            "packets": "packets.svg",
            "plusLarge": "plus-large.svg",
            "rocket": "rocket.svg",
            "router": "router.svg",
            "signalStream": "signal-stream.svg",
            "sliderSingle": "slider-single.svg",
            "slidersDouble": "sliders-double.svg",
            "sortWideShort": "sort-wide-short.svg",
            "signalStreamSlash": "signal-stream-slash.svg",
            "windowSize": "window-size.svg",
            "xmarkLarge": "xmark-large.svg"
        })

    // Read from right to left, the icons that point along the line point the other way: "next"
    // and "back" follow the reading.
    readonly property bool mirrored: Qt.application.layoutDirection === Qt.RightToLeft
    readonly property var mirrorImages: ({
            "arrowLeft": "arrowRight",
            "arrowRight": "arrowLeft",
            "chevronLeft": "chevronRight",
            "chevronRight": "chevronLeft",
            "angleLeft": "angleRight",
            "angleRight": "angleLeft"
        })

    readonly property string picturesFolder: "qrc:/qt/qml/quorvel/content/assets/images/glyphs/"

    property FontLoader fontLoader: FontLoader {
        source: "fonts/ForkAwesome.ttf"
    }

    // Whether the name is known at all, as a glyph or as a picture.
    function has(name) {
        return glyphs[name] !== undefined || pictures[name] !== undefined
    }

    // The glyph of an icon name: "" for a name drawn as a picture, and "" with a warning for an
    // unknown name, which draws nothing rather than a wrong icon.
    function glyph(name) {
        const value = glyphs[mirrored && mirrorImages[name] !== undefined ? mirrorImages[name] : name]
        if (value !== undefined) {
            return value
        }
        if (pictures[name] === undefined) {
            console.warn("[Icons] Unknown icon name:", name)
        }
        return ""
    }

    // The resource of an icon name's picture: "" for a name drawn by the font, and "" with a
    // warning for an unknown name.
    function source(name) {
        const file = pictures[name]
        if (file !== undefined) {
            return picturesFolder + file
        }
        if (glyphs[name] === undefined) {
            console.warn("[Icons] Unknown icon name:", name)
        }
        return ""
    }
}

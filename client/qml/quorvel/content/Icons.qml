pragma Singleton
import QtQml

// The one map from the icon names the views use to glyphs of the icon font (Fork Awesome, whose
// code points follow the classic icon set).
QtObject {
    readonly property var glyphs: ({
            "check": "\uf00c",
            "close": "\uf00d",
            "home": "\uf015",
            "cog": "\uf013",
            "user": "\uf007",
            "question": "\uf059",
            "gamepad": "\uf11b",
            "signal": "\uf012",
            "sitemap": "\uf0e8",
            "globe": "\uf0ac",
            "sliders": "\uf1de",
            "tachometer": "\uf0e4",
            "server": "\uf233",
            "stethoscope": "\uf0f1",
            "bell": "\uf0f3",
            "search": "\uf002",
            "bars": "\uf0c9",
            "chevronLeft": "\uf053",
            "chevronRight": "\uf054",
            "refresh": "\uf021",
            "bolt": "\uf0e7"
        })

    // The glyph of an icon name; an unknown name draws nothing rather than a wrong icon.
    function glyph(name) {
        const value = glyphs[name]
        if (value === undefined) {
            console.warn("[Icons] Unknown icon name:", name)
            return ""
        }
        return value
    }
}

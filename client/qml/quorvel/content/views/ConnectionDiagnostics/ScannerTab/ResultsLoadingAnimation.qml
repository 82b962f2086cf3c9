import QtQuick

// A card's background: while enabled, a lighter band sweeps across it every second as the loading
// placeholder; otherwise a flat #111317. The positions keep their bindings while the sweep writes
// them; switching off lays all stops back at 0 and the card turns flat at once.
Gradient {
    id: root

    required property bool enabled
    // Whether the card is seen (Showing.seen): the band sweeps only then.
    property bool seen: true

    orientation: Gradient.Horizontal

    // The first stop has no binding to fall back to.
    onEnabledChanged: {
        if (!enabled)
            firstStop.position = 0
    }

    GradientStop {
        id: firstStop
        position: 0
        color: "#111317"

        NumberAnimation on position {
            from: -0.5
            to: 1.0
            duration: 1000
            loops: Animation.Infinite
            running: root.enabled && root.seen
        }
    }
    GradientStop {
        position: root.enabled ? 0.5 : 0
        color: root.enabled ? "#313741" : "#111317"

        NumberAnimation on position {
            from: -0.5
            to: 1.5
            duration: 1000
            loops: Animation.Infinite
            running: root.enabled && root.seen
        }
    }
    GradientStop {
        position: root.enabled ? 1 : 0
        color: "#111317"

        NumberAnimation on position {
            from: 0.0
            to: 2.0
            duration: 1000
            loops: Animation.Infinite
            running: root.enabled && root.seen
        }
    }
}

pragma Singleton
import QtQuick

// Whether an item is seen: shown itself, in a window that is shown and not minimised. Endless
// animations and visual timers run only then, so that a hidden or minimised window draws no frame.
// Callers pass the item's `visible` and `Window.visibility`, which their binding then follows.
//
// The looks that call for the eye (AttentionRounds) play a few rounds and rest; `callAttention`
// plays them again, for when the user comes back to the window.
QtObject {
    signal attentionCalled

    function seen(visible, visibility) {
        return visible && visibility !== Window.Hidden && visibility !== Window.Minimized
    }

    function callAttention() {
        attentionCalled()
    }
}

import QtQuick
import quorvel

// Drives a look that calls for the eye, a blink or a sweep: it plays `rounds` rounds when it comes
// into view and whenever the user comes back (the window shown again, another page, the pointer
// over the window: Showing.callAttention), then rests at `restPhase`, where the look is whole. A
// window left open thus draws nothing. The host binds its look to `phase`, and `seen` to whether
// the look can be seen.
QtObject {
    id: attention

    property bool seen: false
    property int rounds: 3
    // One round, in milliseconds.
    property int period: 1000
    // Where in a round the look rests, from 0 to 1.
    property real restPhase: 0
    // Where the look is in its round, from 0 to 1.
    readonly property real phase: progress - Math.floor(progress)
    readonly property bool running: cycle.running

    property real progress: restPhase

    // Plays the rounds again unless they are playing already: a pointer moving over the window
    // lets them run out rather than starting them over and over.
    function play() {
        if (seen && !cycle.running)
            cycle.restart()
    }

    onSeenChanged: seen ? play() : cycle.stop()
    Component.onCompleted: play()

    // From the rest around the rounds and back to it, so the look neither starts nor ends with a jump.
    readonly property NumberAnimation cycle: NumberAnimation {
        target: attention
        property: "progress"
        from: attention.restPhase
        to: attention.restPhase + attention.rounds
        duration: attention.rounds * attention.period
    }

    readonly property Connections calls: Connections {
        target: Showing

        function onAttentionCalled() {
            attention.play()
        }
    }
}

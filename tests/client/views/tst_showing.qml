import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import quorvel
import "fakes"

// What moves to draw the eye moves only while someone can see it (shown itself, in a window that is
// neither hidden nor minimised), a few rounds at a time.
TestCase {
    id: testCase
    name: "Showing"
    when: windowShown

    property var main: FakeMain {}
    property QtObject pagesLoader: QtObject {
        function navigate() {}
    }

    Window {
        id: stage
        width: 1000
        height: 160
        visible: true
        color: "#0B0C0F"
    }

    Component {
        id: cardComponent
        Item {
            property alias card: card
            signal optimizeClicked
            x: 20
            y: 20
            width: 960
            height: 80

            OptimizeButtonComponent {
                id: card
                anchors.fill: parent
            }
        }
    }

    Component {
        id: roundsComponent
        AttentionRounds {
            rounds: 2
            period: 200
            restPhase: 0.5
        }
    }

    // A few rounds when it comes into view or is called again, then rest where it began; a call
    // while it plays or while it is unseen changes nothing.
    function test_rounds_rest_and_play_again() {
        const rounds = createTemporaryObject(roundsComponent, testCase, { "seen": true })
        verify(rounds.running, "it plays as it comes into view")
        tryVerify(() => !rounds.running, 5000, "and rests after its rounds")
        compare([rounds.phase, rounds.progress], [0.5, 2.5], "where it began, two rounds on")
        Showing.callAttention()
        verify(rounds.running, "a call plays it again")
        tryVerify(() => rounds.progress > 1, 5000)
        Showing.callAttention()
        verify(rounds.progress > 1, "a call while it plays lets it run on")
        rounds.seen = false
        verify(!rounds.running, "unseen, it stops")
        Showing.callAttention()
        verify(!rounds.running, "and a call does not wake it")
        rounds.seen = true
        verify(rounds.running, "seen again, it plays")
    }

    function cleanup() {
        stage.show()
        tryVerify(() => stage.visibility !== Window.Hidden && stage.visibility !== Window.Minimized, 5000)
    }

    function test_seen_data() {
        return [
            { "tag": "shown in a window", "visible": true, "visibility": Window.Windowed, "seen": true },
            { "tag": "maximised", "visible": true, "visibility": Window.Maximized, "seen": true },
            { "tag": "full screen", "visible": true, "visibility": Window.FullScreen, "seen": true },
            { "tag": "hidden window", "visible": true, "visibility": Window.Hidden, "seen": false },
            { "tag": "minimised window", "visible": true, "visibility": Window.Minimized, "seen": false },
            { "tag": "item hidden", "visible": false, "visibility": Window.Windowed, "seen": false }
        ]
    }
    function test_seen(data) {
        compare(Showing.seen(data.visible, data.visibility), data.seen)
    }

    function sweeps(card) {
        const sweep = ViewHarness.find(card, "frameSweep")
        verify(sweep !== null, "frameSweep")
        return [sweep]
    }
    function allRun(list, running) {
        return list.every(sweep => sweep.running === running)
    }

    function test_sweep_follows_the_window_data() {
        return [
            { "tag": "hidden", "minimise": false },
            { "tag": "minimised", "minimise": true }
        ]
    }
    // The card's frame sweeps while seen, not at all while its window is away, and sweeps again
    // when the window comes back.
    function test_sweep_follows_the_window(data) {
        const host = createTemporaryObject(cardComponent, stage.contentItem)
        verify(host !== null)
        const list = sweeps(host.card)
        verify(allRun(list, true), "the frame sweeps in a shown window")
        if (data.minimise)
            stage.showMinimized()
        else
            stage.hide()
        tryVerify(() => allRun(list, false), 5000, "the sweep stops with the window away")
        stage.show()
        tryVerify(() => allRun(list, true), 5000, "the sweep comes back with the window")
    }

    // Hidden by its host (the bar shows recent apps instead), the card sweeps no more.
    function test_sweep_follows_the_card() {
        const host = createTemporaryObject(cardComponent, stage.contentItem)
        verify(host !== null)
        const list = sweeps(host.card)
        verify(allRun(list, true))
        host.visible = false
        verify(allRun(list, false), "a hidden card's frame rests")
        host.visible = true
        verify(allRun(list, true))
    }
}

import QtQuick
import QtQuick.Window
import QtTest
import quorvel

TestCase {
    id: testCase
    name: "LoadComponent"
    when: windowShown

    Window {
        id: stage
        width: 360
        height: 240
        visible: true
        color: "#111317"
    }

    // As the change handler places it: centred, with no size of its own, inside a box that its
    // owner shows and hides.
    Component {
        id: frameComponent
        Item {
            property alias loader: loader
            anchors.fill: parent

            LoadComponent {
                id: loader
                anchors.centerIn: parent
            }
        }
    }

    // As a dialog's content area holds it, with a caption.
    Component {
        id: filledComponent
        LoadComponent {
            anchors.fill: parent
            auxText: "Loading..."
        }
    }

    function logo(loader) {
        const item = ViewHarness.find(loader, "loadingLogo")
        verify(item !== null)
        return item
    }
    function animation(loader) {
        const item = ViewHarness.find(loader, "rotationAnimation")
        verify(item !== null)
        return item
    }
    function centreIn(item, target) {
        return item.mapToItem(target, item.width / 2, item.height / 2)
    }
    function openFrame(properties) {
        const frame = createTemporaryObject(frameComponent, stage.contentItem, properties || {})
        verify(frame !== null)
        return frame
    }

    function test_defaults() {
        const loader = openFrame().loader
        const ring = logo(loader)
        compare(ring.width, 50)
        compare(ring.height, 50)
        verify(!ViewHarness.find(loader, "textLoading").visible, "no caption")
        // Next to no box of its own (its two spacings), yet the ring is drawn whole around the
        // anchor point.
        compare(loader.implicitWidth, 0)
        compare(loader.implicitHeight, 10)
        const centre = centreIn(ring, stage.contentItem)
        fuzzyCompare(centre.x, stage.width / 2, 0.5)
        fuzzyCompare(centre.y, stage.height / 2, 0.5)
        tryVerify(() => ring.rotation > 0, 5000, "it turns while shown")
    }

    function test_created_hidden_waits_until_shown() {
        const frame = openFrame({ "visible": false })
        const ring = logo(frame.loader)
        verify(!animation(frame.loader).running)
        waitForRendering(stage.contentItem)
        compare(ring.rotation, 0)
        frame.visible = true
        verify(animation(frame.loader).running)
        tryVerify(() => ring.rotation > 0)
    }

    // Hidden through its box, the loader stops where it was; shown again it starts from the top.
    function test_hidden_ancestor_stops_and_restarts() {
        const frame = openFrame()
        const ring = logo(frame.loader)
        tryVerify(() => ring.rotation > 20, 10000)
        frame.visible = false
        verify(!animation(frame.loader).running)
        const stoppedAt = ring.rotation
        waitForRendering(stage.contentItem)
        compare(ring.rotation, stoppedAt)
        frame.visible = true
        verify(animation(frame.loader).running)
        verify(ring.rotation < stoppedAt, "starts again from 0, not " + ring.rotation)
    }

    function test_ellipse_turns_about_its_centre() {
        const frame = openFrame()
        frame.loader.imageWidth = 60
        frame.loader.imageHeight = 30
        const ring = logo(frame.loader)
        compare(ring.width, 60)
        compare(ring.height, 30)
        for (const angle of [30, 90]) {
            tryVerify(() => ring.rotation > angle, 10000)
            const centre = centreIn(ring, stage.contentItem)
            fuzzyCompare(centre.x, stage.width / 2, 0.5)
            fuzzyCompare(centre.y, stage.height / 2, 0.5)
        }
    }

    function test_resize_keeps_turning() {
        const frame = openFrame()
        const ring = logo(frame.loader)
        tryVerify(() => ring.rotation > 20, 10000)
        const before = ring.rotation
        frame.loader.imageWidth = 80
        frame.loader.imageHeight = 80
        compare(ring.width, 80)
        verify(animation(frame.loader).running)
        verify(ring.rotation >= before, "the turn goes on from " + before + ", not " + ring.rotation)
    }

    function test_caption_under_the_ring() {
        const loader = createTemporaryObject(filledComponent, stage.contentItem)
        verify(loader !== null)
        const ring = logo(loader)
        const caption = ViewHarness.find(loader, "textLoading")
        verify(caption.visible)
        compare(caption.text, "Loading...")
        compare(caption.font.pixelSize, 18)
        compare(caption.y, ring.y + ring.height + 15)
        fuzzyCompare(caption.x + caption.width / 2, ring.x + ring.width / 2, 0.5)
        // The ring sits at the middle of the loader's box.
        const centre = centreIn(ring, loader)
        fuzzyCompare(centre.y, loader.height / 2, 0.5)
        tryVerify(() => ring.rotation > 30, 10000)
        waitForRendering(stage.contentItem)
        verify(ViewHarness.saveScreenshot(stage, "caption") !== "")
    }
}
